// A shown window holding one menu in a chosen look, the window positions of
// its items, and the pixels there.
#pragma once

#include <cstring>

#include "widgets/looks/widget_look.h"
#include "widgets/menus/menu_prototypes.h"
#include "widgets/panels/tests/panel_test_scene.h"
#include "windows_layer/drawonable/drawonable.h"
#include "windows_layer/styles/font.h"

namespace menu_scene {

using panel_scene::Item;
using panel_scene::Items;

// The inherited panel is the menu itself. Positions and sizes are read from its slots at each
// call, so after changing the menu a test has to settle before asking again.
class Window_Of_Menu : public panel_scene::Window_Of_Panel {
 public:
  Window_Of_Menu(const char* name, const Qv_Value_List& items, Qv_Widget_Look look)
      : Window_Of_Panel(name, Qv_Menu, items) {
    // The look is set only after the base class has made the menu, so the scene settles here
    // before a test reads any geometry.
    panel.Set(WIDGET_LOOK, Qv_Widget_Look_Value(look));
    widget_scene::Settle();
  }
  // Item n's rectangle in window coordinates.
  int Left(int n) const { return Int(panel, LEFT) + Int(Item(panel, n), LEFT); }
  // An item's TOP counts from the menu's corner: a menu at 10 with an item at 2 gives 12.
  int Top(int n) const { return Int(panel, TOP) + Int(Item(panel, n), TOP); }
  int Width(int n) const { return Int(Item(panel, n), WIDTH); }
  int Height(int n) const { return Int(Item(panel, n), HEIGHT); }
  Qv_Host_Colour Pixel(int x, int y) const { return widget_scene::Pixel(window, x, y); }
  // How many pixels of the colour lie in the rectangle.
  int Count(Qv_Host_Colour colour, int left, int top, int width, int height) const {
    // The right and lower edges are excluded, so a width or height of 0 counts nothing.
    int count = 0;
    for (int y = top; y < top + height; ++y) {
      for (int x = left; x < left + width; ++x) count += Pixel(x, y) == colour ? 1 : 0;
    }
    return count;
  }
  int Text_Width(const char* text) const { return Extents(text).width; }
  int Ascent() const { return Extents("W").ascent; }

  static int Int(const Qv_Object& object, Qv_Slot_Key key) { return static_cast<int>(object.Get(key)); }

 private:
  struct Measured {
    int width = 0;
    int ascent = 0;
  };
  Measured Extents(const char* text) const {
    Measured measured;
    int descent = 0, left_bearing = 0, right_bearing = 0;
    // Measured with the menu's own FONT on its window's drawonable, so expected sizes follow
    // whatever font the menu uses. The length leaves out the closing zero.
    Qv_Window_Drawonable(window)->Text_Extents(Qv_Font(panel.Get(FONT)), text, static_cast<int>(std::strlen(text)),
                                               measured.width, measured.ascent, descent, left_bearing,
                                               right_bearing);
    return measured;
  }
};

}  // namespace menu_scene
