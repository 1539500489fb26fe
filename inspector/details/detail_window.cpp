/*
 * Finds the window of one kind in the main window's slot for that kind, or makes and stores it
 * there, then sizes, places and raises it once filled. The caller constructs a Qv_Detail_Window,
 * lays out its items and calls place_detail_window last, because the size is read from the
 * finished layout.
 */
#include "inspector/details/detail_window.h"

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/point_in.h"
#include "graphics/core/slot_reading.h"
#include "graphics/redraw/stacking.h"
#include "graphics/window/window_methods.h"
#include "inspector/inspector_keys.h"
#include "inspector/inspector_mouse.h"
#include "inspector/inspector_slot_keys.h"
#include "inspector/inspector_window.h"

namespace {

constexpr int Gap_Left_Of_Item = 30;
constexpr int Rise_Above_Item = 24;
constexpr int Overlap_Of_Main_Window = 10;

Qv_Object Made_Detail_Window(const Qv_Object& main_window, Qv_Slot_Key kind) {
  Qv_Object window = Qv_Window.Create();
  window.Set(FILL_STYLE, Qv_Inspector_Light_Grey());
  window.Set(MAIN_INSPECTOR_WINDOW, main_window, Qv_Set_May_Create);
  window.Set(INTERNAL_DESTROY_WINDOW_METHOD, Qv_Window_Hide_Method.Get_Wrapper());
  window.Set(GROUP_OBJECT, window, Qv_Set_May_Create);
  Qv_Add_Inspector_Keyboard(window);
  Qv_Add_Inspector_Mouse(window, false);
  Qv_Screen.Add_Part(window);
  main_window.Set(kind, window);
  return window;
}

Qv_Object Detail_Window_Of(const Qv_Object& main_window, Qv_Slot_Key kind) {
  const Qv_Object existing = Qv_Quiet_Object(main_window, kind);
  return existing.Valid() ? existing : Made_Detail_Window(main_window, kind);
}

}  // namespace

// Initialisation follows the declaration order: reuse_ needs window_, and layout_ needs both, so
// the members must not be reordered.
Qv_Detail_Window::Qv_Detail_Window(const Qv_Object& main_window, Qv_Slot_Key kind)
    : window_(Detail_Window_Of(main_window, kind)),
      object_(Qv_Quiet_Object(main_window, INSPECTING_OBJECT)),
      reuse_(window_),
      layout_(window_, reuse_) {}

void place_detail_window(Qv_Detail_Window& detail, const char* title, const Qv_Object& main_window,
                         const Qv_Object& item) {
  const Qv_Object& window = detail.Window();
  const Qv_View_Size size = detail.Layout().Size();
  window.Set(TITLE, title).Set(ICON_TITLE, title).Set(VISIBLE, true);
  window.Set(WIDTH, size.widest + 5).Set(HEIGHT, size.height + 2);
  int x = 0;
  int y = 0;
  // With content 200 wide, x is 230 left of the item. An item at screen x 100 gives -130, so the
  // window moves to the main window's right edge: left 50 and width 400 give 440.
  Qv_Convert_Coordinates(item, -Gap_Left_Of_Item - size.widest, -Rise_Above_Item, Qv_Screen, x, y);
  if (x < 0) {
    x = Qv_Quiet_Int(main_window, LEFT) + Qv_Quiet_Int(main_window, WIDTH) - Overlap_Of_Main_Window;
  }
  if (y < 0) y = 0;
  window.Set(LEFT, x).Set(TOP, y);
  Qv_To_Top(window);
}

Qv_Object inherited_from(const Qv_Object& object, Qv_Slot_Key key) {
  // The object itself is tested first, so a slot of its own returns the object.
  for (Qv_Object holder = object; holder.Valid(); holder = holder.Get_Prototype()) {
    if (!holder.Slot_Is_Inherited(key)) return holder;
  }
  return Qv_Object();
}
