// A shown window holding scroll bars, and readers of their parts' places.
#pragma once

#include "graphics/core/graphics_slot_keys.h"
#include "values_objects/objects/object.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/looks/box_drawing.h"
#include "widgets/looks/widget_look.h"
#include "widgets/test_support/widget_scene.h"

namespace scroll_bar_scene {

inline int Int(const Qv_Object& object, Qv_Slot_Key key) { return static_cast<int>(object.Get(key)); }

// The place counts from whatever holds the object: a Motif bar added at (10, 10) reads (10, 10) in
// its window, while its first arrow reads (4, 4) within the bar.
inline Qv_Widget_Rect Rect_Of(const Qv_Object& object) {
  return {Int(object, LEFT), Int(object, TOP), Int(object, WIDTH), Int(object, HEIGHT)};
}

inline Qv_Object Part(const Qv_Object& bar, Qv_Slot_Key key) { return bar.Get_Slot_Object(key); }

class Window_Of_Bars {
 public:
  explicit Window_Of_Bars(const char* name, int width = 400, int height = 260)
      : window(widget_scene::Shown_Window(name, 20, 20, width, height)) {}
  ~Window_Of_Bars() {
    // A window already destroyed by the test is skipped.
    if (window.Valid()) window.Destroy();
    widget_scene::Settle();
  }
  // A copied scene would hold the same window, and both destructors would try to destroy it.
  Window_Of_Bars(const Window_Of_Bars&) = delete;
  Window_Of_Bars& operator=(const Window_Of_Bars&) = delete;

  // An instance of the prototype at (left, top) in the look, settled.
  Qv_Object Add(const Qv_Object& prototype, Qv_Widget_Look look, int left, int top) const {
    Qv_Object bar = prototype.Create();
    // WIDTH and HEIGHT stay unset, since thickness follows the look: a vertical bar comes out 20
    // wide in Motif, 16 in Windows.
    bar.Set(LEFT, left).Set(TOP, top).Set(WIDGET_LOOK, Qv_Widget_Look_Value(look));
    window.Add_Part(bar);
    widget_scene::Settle();
    // The caller's handle names the bar in the window, so a later Set on it changes what is shown.
    return bar;
  }

  Qv_Object window;
};

}  // namespace scroll_bar_scene
