// The widget demo: a window of three bordered areas filled blue, green and
// orange; the first two follow the default look, the third always shows the
// Motif look. Typing Control+Shift+Alt+L steps the default look (Windows,
// Macintosh, Motif); Control+P and Control+> run commands through their
// window accelerators, which print a line each and are recorded for undo.
// Below them, a panel of radio buttons sets the VALUE of scroll bars in both
// orientations and of up-down counters, one of each in every look, beside
// an option button and a right-button pop-up menu (option_demo.h). A second
// window shows a menu bar and panels (menu_window.h), a third a scrolling
// group over a large grid (scrolling_window.h), a fourth a form with Tab
// between its fields, a dialog and the about box (form_window.h). F1 over
// any widget opens an inspector window on it. Closing the windows ends the
// program.
//
// With the argument --scripted (on the headless host) the program types
// the keys itself, checks the pixels before and after the look changes,
// chooses 100 in the panel and checks that the bars follow, chooses in the
// pop-up and the option button, runs the scripts of the menu, scrolling and
// form windows, then types F1 over a panel item, goes through the menus and
// keys of the inspector window it opens until Control+Q closes it, closes
// its own window, and exits with 0 when every check held. Each
// step waits until the input of the one before has been delivered, so a
// slow or busy build runs the same steps in the same order.
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <vector>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/standard_styles.h"
#include "graphics/loop/main_loop.h"
#include "graphics/redraw/stacking.h"
#include "graphics/window/window_update.h"
#include "windows_layer/testing/windows_test.h"
#include "inspector/inspector_slot_keys.h"
#include "inspector/inspector_window.h"
#include "interactors/commands/command.h"
#include "interactors/commands/undo_handlers.h"
#include "interactors/core/interactor_slot_keys.h"
#include "toolkit/start_up.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/objects/object.h"
#include "values_objects/constraints/formula.h"
#include "values_objects/values/method_wrapper.h"
#include "values_objects/values/shared_string.h"
#include "widgets/accelerators/window_accelerators.h"
#include "widgets/demo/form_window.h"
#include "widgets/demo/inspector_script.h"
#include "widgets/demo/menu_window.h"
#include "widgets/demo/option_demo.h"
#include "widgets/demo/scrolling_window.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/looks/border_rectangle.h"
#include "widgets/looks/widget_look.h"
#include "widgets/panels/panel_prototypes.h"
#include "widgets/scroll_bars/scroll_bar_prototypes.h"
#include "windows_layer/drawonable/drawonable.h"
#include "windows_layer/entry/application_main.h"

namespace {

constexpr int area_top = 20;
constexpr int area_size = 80;
constexpr int area_lefts[] = {20, 120, 220};

int accelerated_runs = 0;

// Prints "accelerator <key>: <label>" for the command its key ran.
void print_accelerated_command(Qv_Object command) {
  ++accelerated_runs;
  std::cout << "accelerator " << Qv_Input_Char(command.Get(ACCELERATOR)) << ": "
            << Qv_String(command.Get(LABEL)).Text() << std::endl;
}
Qv_Registered_Method<Qv_Object_Method_Type> print_accelerated_command_wrapper(print_accelerated_command,
                                                                              "print_accelerated_command");

void Add_Accelerated_Command(const Qv_Object& window, const char* label, const char* key) {
  Qv_Object command = Qv_Command.Create();
  command.Set(LABEL, label)
      .Set(ACCELERATOR, Qv_Input_Char(key).Pack_As_Value())
      .Set(DO_METHOD, &print_accelerated_command_wrapper);
  window.Add_Part(command);
  qv_add_accelerator(command, window);
}

// ---- the scroll bars ----------------------------------------------------------

constexpr int bars_top = 130;
constexpr int vertical_lefts[] = {120, 150, 180};  // Motif, Windows, Macintosh
constexpr Qv_Widget_Look looks[] = {Qv_MOTIF_LOOK, Qv_WINDOWS_LOOK, Qv_MACINTOSH_LOOK};

Qv_Object value_panel;
Qv_Object windows_vertical_bar;

// The number of the panel's chosen label, 50 while none is chosen.
int value_from_panel(const Qv_Object&) {
  const Qv_Value& chosen = value_panel.Get(VALUE);
  if (chosen.Type() != Qv_STRING_ID) return 50;
  return std::atoi(Qv_String(chosen).Text());
}
Qv_Formula demo_value_from_panel(value_from_panel, "demo_value_from_panel");

void Add_Scroll_Bars(const Qv_Object& window) {
  Qv_Value_List items;
  for (const char* label : {"0", "50", "100"}) items.Add(label);
  value_panel = Qv_Radio_Button_Panel.Create("demo_value_panel");
  value_panel.Set(LEFT, 20).Set(TOP, bars_top).Set(ITEMS, items);
  window.Add_Part(value_panel);
  auto add = [&](const Qv_Object& prototype, int look, int left, int top) {
    Qv_Object bar = prototype.Create();
    bar.Set(LEFT, left).Set(TOP, top).Set(WIDGET_LOOK, Qv_Widget_Look_Value(looks[look]));
    bar.Set(VALUE, demo_value_from_panel.Make_Constraint());
    window.Add_Part(bar);
    return bar;
  };
  for (int look = 0; look < 3; ++look) {
    const Qv_Object bar = add(Qv_Vertical_Scroll_Bar, look, vertical_lefts[look], bars_top);
    if (looks[look] == Qv_WINDOWS_LOOK) windows_vertical_bar = bar;
    add(Qv_Horizontal_Scroll_Bar, look, 220, bars_top + 30 * look).Set(WIDTH, 180);
    add(Qv_Vertical_Up_Down_Counter, look, 220 + 40 * look, bars_top + 110);
  }
}

Qv_Object Make_Demo_Window() {
  Qv_Object window = Qv_Window.Create("widget_demo_window");
  window.Set(TITLE, "Widget demo").Set(LEFT, 60).Set(TOP, 60).Set(WIDTH, 420).Set(HEIGHT, 350);
  window.Set(UNDO_HANDLER, Qv_Multiple_Undo_Object.Create("widget_demo_history"));
  const Qv_Style* fills[] = {&Qv_Motif_Blue, &Qv_Motif_Green, &Qv_Motif_Orange};
  for (int i = 0; i < 3; ++i) {
    Qv_Object area = Qv_Border_Rectangle.Create();
    area.Set(LEFT, area_lefts[i]).Set(TOP, area_top).Set(WIDTH, area_size).Set(HEIGHT, area_size);
    area.Set(FILL_STYLE, *fills[i]);
    if (i == 2) area.Set(WIDGET_LOOK, Qv_Widget_Look_Value(Qv_MOTIF_LOOK));
    window.Add_Part(area);
  }
  Add_Accelerated_Command(window, "hello from the widget demo", "CONTROL_p");
  Add_Accelerated_Command(window, "to the top", "CONTROL_>");
  Add_Scroll_Bars(window);
  Add_Option_Demo(window);
  Qv_Screen.Add_Part(window);
  return window;
}

// ---- the scripted run -------------------------------------------------------

constexpr Script_Check Check = Script_Check_Holds;

// The top-left corner of each area: the look shows there (Windows: the back
// shade, Macintosh: black, Motif: the highlight).
struct Corners {
  Qv_Host_Colour colour[3];
};

Corners Corners_Of(Qv_Host_Window window) {
  Corners corners{};
  for (int i = 0; i < 3; ++i) corners.colour[i] = Qv_Windows_Test::Pixel(window, area_lefts[i], area_top);
  return corners;
}

void Type_Look_Key() {
  Qv_Windows_Test::Hold(Qv_Windows_Test::Key_Control);
  Qv_Windows_Test::Hold(Qv_Windows_Test::Key_Alt);
  Qv_Windows_Test::Type("L");
  Qv_Windows_Test::Let_Go(Qv_Windows_Test::Key_Alt);
  Qv_Windows_Test::Let_Go(Qv_Windows_Test::Key_Control);
  std::cout << "typed the look-cycling key" << std::endl;
}

void Type_Accelerators() {
  Qv_Windows_Test::Hold(Qv_Windows_Test::Key_Control);
  Qv_Windows_Test::Type("p>");
  Qv_Windows_Test::Let_Go(Qv_Windows_Test::Key_Control);
  std::cout << "typed CONTROL_p and CONTROL_>" << std::endl;
}

// The middle of the panel's item, in the window.
Qv_Windows_Test::Point Panel_Item_Center(int item) {
  const Qv_Object button(Qv_Value_List(value_panel.Get(GRAPHICAL_PARTS)).Get_Nth(item));
  return {static_cast<int>(value_panel.Get(LEFT)) + static_cast<int>(button.Get(LEFT)) +
              static_cast<int>(button.Get(WIDTH)) / 2,
          static_cast<int>(value_panel.Get(TOP)) + static_cast<int>(button.Get(TOP)) +
              static_cast<int>(button.Get(HEIGHT)) / 2};
}

// Clicks the middle of the panel's item.
void Choose_In_Panel(Qv_Host_Window host, int item) {
  const Qv_Object button(Qv_Value_List(value_panel.Get(GRAPHICAL_PARTS)).Get_Nth(item));
  const Qv_Windows_Test::Point center = Panel_Item_Center(item);
  Qv_Windows_Test::Click(host, center.x, center.y);
  std::cout << "chose " << Qv_String(button.Get(INTERNAL_LABEL_OR_ID)).Text() << " in the panel" << std::endl;
}

// Adds the steps of the first window: the look-cycling key and the pixels
// before and after, the accelerators, a choice in the panel and the bars
// that follow it, then the option button and the pop-up.
void Script_Demo_Window(const Qv_Object& window, Script_Steps& script) {
  const Qv_Host_Window host = Qv_Window_Drawonable(window)->window;
  static Corners before, after;
  script.Then([host] { Qv_Windows_Test::Click(host, 5, 5); });
  script.Then([host] {
    before = Corners_Of(host);
    Type_Look_Key();
  });
  script.Then([host] {
    after = Corners_Of(host);
    Check(after.colour[0] == 0x000000 && after.colour[1] == 0x000000,
          "the default-look areas are drawn in the Macintosh look");
    Check(before.colour[0] != after.colour[0] && before.colour[1] != after.colour[1],
          "the cycling key changed the drawn pixels");
    Check(before.colour[2] == after.colour[2], "the area with a constant look stays");
    Type_Accelerators();
  });
  script.Then([host, window] {
    Check(accelerated_runs == 2, "each accelerator ran its command once");
    const Qv_Object history = window.Get_Slot_Object(UNDO_HANDLER);
    Check(Qv_Value_List(history.Get(COMMAND)).Length() == 2, "the window's undo handler recorded both commands");
    Choose_In_Panel(host, 2);
  });
  script.Then([host] {
    Check(static_cast<int>(windows_vertical_bar.Get(VALUE)) == 100, "the panel's choice set the bars' value");
    // The indicator's box has a black bottom edge: at rows 115 and 183 of
    // the bar for the values 50 and 100.
    Check(Qv_Windows_Test::Pixel(host, vertical_lefts[1] + 8, bars_top + 183) == 0x000000,
          "the Windows bar shows its indicator at the second end");
    Check(Qv_Windows_Test::Pixel(host, vertical_lefts[1] + 8, bars_top + 115) != 0x000000,
          "the indicator left the middle of the Windows bar");
  });
  Script_Option_Demo(window, script, Check);
}

// Adds the last steps: F1 over a panel item opens an inspector window on
// it, whose menus and keys are used (inspector_script.h) until it is
// closed, and then the first window is closed.
void Script_Inspector(const Qv_Object& window, Script_Steps& script) {
  const Qv_Host_Window host = Qv_Window_Drawonable(window)->window;
  script.Then([window] { Qv_To_Top(window); });  // the window on top takes the keys
  script.Then([host] {
    Qv_Windows_Test::Move_Pointer_In(host, Panel_Item_Center(0).x, Panel_Item_Center(0).y);
    Qv_Windows_Test::Tap(Qv_Windows_Test::Key_F1);
    std::cout << "typed F1 over the panel's first item" << std::endl;
  });
  script.When([] { return !Qv_Inspector_Windows().empty(); }, [] {
    const std::vector<Qv_Object>& inspectors = Qv_Inspector_Windows();
    Check(inspectors.size() == 1, "F1 opened one inspector window");
    const Qv_Object inspected = inspectors[0].Get_Slot_Object(INSPECTING_OBJECT);
    Check(inspected == value_panel || inspected.Contained_In(value_panel),
          "the inspector window shows the widget under the mouse");
  });
  Script_Inspector_Menus(script, Check);
  script.Then([host] {
    std::cout << "closing the window" << std::endl;
    Qv_Windows_Test::Request_Close(host);
  });
}

// The whole run, one window after the other, each step waiting for the one
// before: the first window, the menu, scrolling and form windows, and last
// the inspector window opened over the first window.
void Script(const Qv_Object& window, const Qv_Object& menu_window, const Qv_Object& scrolling_window,
            const Qv_Object& form_window) {
  Qv_Update_Display();
  Script_Steps script(Check);
  Script_Demo_Window(window, script);
  Script_Menu_Demo(menu_window, script, Check);
  Script_Scrolling_Demo(scrolling_window, script, Check);
  Script_Form_Demo(form_window, script, Check);
  Script_Inspector(window, script);
  script.Run();
}

}  // namespace

int main(int argc, char** argv) {
  const bool scripted = argc > 1 && std::strcmp(argv[1], "--scripted") == 0;
  Qv_Start_Up();
  Qv_Object window = Make_Demo_Window();
  const Qv_Object menu_window = Make_Menu_Demo_Window();
  const Qv_Object scrolling_window = Make_Scrolling_Demo_Window();
  const Qv_Object form_window = Make_Form_Demo_Window();
  if (scripted) {
    Script(window, menu_window, scrolling_window, form_window);
  }
  Qv_Run_Main_Loop();
  window = Qv_Object();
  value_panel = Qv_Object();
  windows_vertical_bar = Qv_Object();
  Qv_Shut_Down();
  if (!scripted) return 0;
  return Script_Verdict();
}
