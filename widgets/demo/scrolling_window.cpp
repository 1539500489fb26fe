/*
 * Builds a window with a scrolling group over a grid of coloured boxes, and scripts a held scroll
 * arrow, a drag of the indicator and an undo. Make_Scrolling_Demo_Window fills the file-wide
 * handle group, from which the steps read the scroller and the offset, so it must run before them.
 * Offsets and pixels pass from step to step in static variables, because each step is a separate
 * callback that runs later. The last step empties the handle and asks for the window to close.
 */
#include "widgets/demo/scrolling_window.h"

#include <cstdint>
#include <iostream>
#include <vector>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/point_in.h"
#include "graphics/core/standard_styles.h"
#include "graphics/shapes/standard_shapes.h"
#include "graphics/window/window_update.h"
#include "interactors/commands/undo_handlers.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/values/shared_string.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/looks/widget_look.h"
#include "widgets/scrolling/scrolling_group_prototype.h"
#include "windows_layer/drawonable/drawonable.h"
#include "windows_layer/testing/windows_test.h"
#include "windows_layer/time/time_value.h"

namespace {

// 20 cells of 40 make the content 800 each way, and boxes of 30 leave gaps of 10 between them.
constexpr int grid_columns = 20, grid_rows = 20, box_pitch = 40, box_size = 30;

Qv_Object group;

Qv_Object Make_Grid_Group() {
  Qv_Object scrolling = Qv_Scrolling_Group.Create("demo_scrolling_group");
  scrolling.Set(LEFT, 10).Set(TOP, 10).Set(WIDTH, 280).Set(HEIGHT, 220);
  scrolling.Set(WIDGET_LOOK, Qv_Widget_Look_Value(Qv_MOTIF_LOOK));
  // The inner area is larger than the group's 280 by 220, so there is something to scroll in both
  // directions.
  scrolling.Set(INNER_WIDTH, grid_columns * box_pitch).Set(INNER_HEIGHT, grid_rows * box_pitch);
  scrolling.Set(INNER_FILL_STYLE, Qv_White).Set(COMMAND, 0);
  const Qv_Style* fills[] = {&Qv_Red, &Qv_Green, &Qv_Blue, &Qv_Yellow, &Qv_Cyan};
  for (int row = 0; row < grid_rows; ++row) {
    for (int column = 0; column < grid_columns; ++column) {
      Qv_Object box = Qv_Rectangle.Create();
      // The 5 centres a box of 30 in its cell of 40. The last column starts at 5 + 19 * 40 = 765
      // and ends at 795, within the 800.
      box.Set(LEFT, 5 + column * box_pitch).Set(TOP, 5 + row * box_pitch).Set(WIDTH, box_size).Set(HEIGHT, box_size);
      // The colour moves on by one per column and by three per row, so boxes side by side or one
      // above the other differ: row 0 begins with red, row 1 with yellow.
      box.Set(FILL_STYLE, *fills[(row * 3 + column) % 5]);
      scrolling.Add_Part(box);
    }
  }
  return scrolling;
}

Qv_Host_Window Host(const Qv_Object& window) { return Qv_Window_Drawonable(window)->window; }

// The middle of an object, in the window's coordinates, moved down by `down`.
void Point_In_Window(const Qv_Object& object, const Qv_Object& window, int down, int& x, int& y) {
  // The point is first taken in the object's own coordinates and then converted, because the
  // scroller's parts lie inside other groups and their LEFT and TOP are not the window's.
  Qv_Convert_Coordinates(object, static_cast<int>(object.Get(WIDTH)) / 2,
                         static_cast<int>(object.Get(HEIGHT)) / 2 + down, window, x, y);
}

Qv_Object Vertical_Scroller() { return group.Get_Slot_Object(INTERNAL_V_SCROLLER); }
int Offset() { return static_cast<int>(group.Get(Y_OFFSET)); }
int History_Length(const Qv_Object& window) {
  return Qv_Value_List(window.Get_Slot_Object(UNDO_HANDLER).Get(COMMAND)).Length();
}

// A row of the inner area's pixels.
std::vector<Qv_Host_Colour> Shown_Row(Qv_Host_Window host) {
  // Takes 240 pixels, x from 20 to 259 at y 100, all inside the group, which spans 10 to 290
  // across and 10 to 230 down.
  std::vector<Qv_Host_Colour> row;
  for (int x = 20; x < 260; ++x) row.push_back(Qv_Windows_Test::Pixel(host, x, 100));
  return row;
}

}  // namespace

Qv_Object Make_Scrolling_Demo_Window() {
  Qv_Object window = Qv_Window.Create("scrolling_demo_window");
  window.Set(TITLE, "Scrolling demo").Set(LEFT, 490).Set(TOP, 320).Set(WIDTH, 300).Set(HEIGHT, 240);
  window.Set(UNDO_HANDLER, Qv_Multiple_Undo_Object.Create("scrolling_demo_history"));
  group = Make_Grid_Group();
  window.Add_Part(group);
  Qv_Screen.Add_Part(window);
  return window;
}

void Script_Scrolling_Demo(const Qv_Object& window, Script_Steps& script, Script_Check check) {
  const Qv_Host_Window host = Host(window);
  // These are static because the steps run after this function has returned, when its ordinary
  // locals are gone.
  static std::vector<Qv_Host_Colour> unscrolled;
  static int held_to = 0, dragged_to = 0;
  static std::uint32_t held_since = 0;
  script.Then([host, window] {
    unscrolled = Shown_Row(host);
    int x = 0, y = 0;
    Point_In_Window(Vertical_Scroller().Get_Slot_Object(INTERNAL_SCROLL_ARROW2), window, 0, x, y);
    Qv_Windows_Test::Move_Pointer_In(host, x, y);
    Qv_Windows_Test::Press(Qv_Windows_Test::Button::Left);
    // The time is taken right after the press, and the next step measures the hold from it.
    held_since = Qv_Time::Current().Millisecond_Count();
    std::cout << "holding the down arrow" << std::endl;
  });
  // Held for a second and, however slowly the repeats come, six of them.
  const auto held_long_enough = [] {
    // Both must hold: a second has passed, and the offset has reached 60, which is six steps of
    // 10.
    return Qv_Time::Current().Millisecond_Count() - held_since >= 1000 && Offset() >= 60;
  };
  // With Then the release would come as soon as the press was delivered; When keeps the button
  // down until the condition holds.
  script.When(held_long_enough, [] {
    Qv_Windows_Test::Release(Qv_Windows_Test::Button::Left);
    std::cout << "released the down arrow" << std::endl;
  });
  script.Then([host, window, check] {
    held_to = Offset();
    std::cout << "scrolled to " << held_to << std::endl;
    check(held_to >= 60 && held_to % 10 == 0, "holding the arrow for a second scrolled by several steps");
    check(Shown_Row(host) != unscrolled, "the content moved in the window");
    const Qv_Value_List history(window.Get_Slot_Object(UNDO_HANDLER).Get(COMMAND));
    // The length is tested first, so entry 0 is looked at only when there is one. A single record
    // is expected although the arrow repeated many times.
    check(history.Length() == 1 &&
              std::string(Qv_String(Qv_Object(history.Get_Nth(0)).Get(LABEL)).Text()) == "Scroll Vertical",
          "the hold was recorded once, as Scroll Vertical");
    int x = 0, y = 0;
    Point_In_Window(Vertical_Scroller().Get_Slot_Object(INTERNAL_SCROLL_INDICATOR), window, 0, x, y);
    Qv_Windows_Test::Move_Pointer_In(host, x, y);
    Qv_Windows_Test::Press(Qv_Windows_Test::Button::Left);
  });
  script.Then([host, window] {
    int x = 0, y = 0;
    // Aims 40 pixels below the indicator's middle with the button still down. The release waits
    // for the next step, so that the drag is delivered first.
    Point_In_Window(Vertical_Scroller().Get_Slot_Object(INTERNAL_SCROLL_INDICATOR), window, 40, x, y);
    Qv_Windows_Test::Move_Pointer_In(host, x, y);
  });
  script.Then([] {
    Qv_Windows_Test::Release(Qv_Windows_Test::Button::Left);
    std::cout << "dragged the indicator" << std::endl;
  });
  script.Then([window, check] {
    dragged_to = Offset();
    std::cout << "scrolled to " << dragged_to << std::endl;
    check(dragged_to > held_to, "the drag scrolled further");
    check(History_Length(window) == 2, "the drag was recorded");
    const Qv_Object history = window.Get_Slot_Object(UNDO_HANDLER);
    // The method is read from the handler's PERFORM_UNDO slot and called with the handler as its
    // argument.
    Qv_Object_Method(history.Get(PERFORM_UNDO))(history);
  });
  script.Then([host, check] {
    // Only the drag is undone, so the offset returns to where the hold left it and not to 0.
    check(Offset() == held_to, "the undo scrolled back to where the hold ended");
    // The handle is emptied before the close is requested; Vertical_Scroller and Offset can't be
    // used after this.
    group = Qv_Object();
    std::cout << "closing the scrolling window" << std::endl;
    Qv_Windows_Test::Request_Close(host);
  });
}
