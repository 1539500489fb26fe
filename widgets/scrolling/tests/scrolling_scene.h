// A shown window holding one scrolling group, and readers of the group's
// inner area and scrollers.
#pragma once

#include <ostream>

#include "graphics/core/graphics_slot_keys.h"
#include "values_objects/objects/object.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/looks/widget_look.h"
#include "widgets/scrolling/scrolling_group_prototype.h"
#include "widgets/test_support/widget_scene.h"

namespace scrolling_scene {

inline int Int(const Qv_Object& object, Qv_Slot_Key key) { return static_cast<int>(object.Get(key)); }

// Tests compare it as a whole: the defaulted == checks all four fields, and GoogleTest finds
// PrintTo by argument-dependent lookup, so a failed comparison shows readable numbers.
struct Rect {
  int left, top, width, height;
  bool operator==(const Rect&) const = default;
  friend void PrintTo(const Rect& rect, std::ostream* out) {
    *out << "(" << rect.left << ", " << rect.top << ", " << rect.width << ", " << rect.height << ")";
  }
};

// Left and top count from the group's own corner, not the window's: a group at (10, 20) whose
// inner area starts at (1, 1) shows it from (11, 21) in the window.
inline Rect Inner_Area(const Qv_Object& group) {
  return {Int(group, INTERNAL_CLIP_LEFT), Int(group, INTERNAL_CLIP_TOP), Int(group, INTERNAL_CLIP_WIDTH),
          Int(group, INTERNAL_CLIP_HEIGHT)};
}
inline Rect Rect_Of(const Qv_Object& object) {
  return {Int(object, LEFT), Int(object, TOP), Int(object, WIDTH), Int(object, HEIGHT)};
}
inline Qv_Object Vertical_Scroller(const Qv_Object& group) { return group.Get_Slot_Object(INTERNAL_V_SCROLLER); }
inline Qv_Object Horizontal_Scroller(const Qv_Object& group) {
  return group.Get_Slot_Object(INTERNAL_H_SCROLLER);
}

class Window_With_Group {
 public:
  explicit Window_With_Group(const char* name, Qv_Widget_Look look = Qv_MOTIF_LOOK, int width = 300,
                             int height = 240)
      : window(widget_scene::Shown_Window(name, 20, 20, width, height)) {
    group = Qv_Scrolling_Group.Create();
    group.Set(LEFT, 10).Set(TOP, 20).Set(WIDGET_LOOK, Qv_Widget_Look_Value(look));
    window.Add_Part(group);
    // Settled once with the group in place; whatever a test sets afterwards needs its own Settle
    // before pixels are read.
    widget_scene::Settle();
  }
  ~Window_With_Group() {
    // A test may have destroyed the window itself, so it is destroyed here only while still valid.
    if (window.Valid()) window.Destroy();
    widget_scene::Settle();
  }
  // A copy would hold the same window, and the first of the two to go would destroy it for the
  // other.
  Window_With_Group(const Window_With_Group&) = delete;
  Window_With_Group& operator=(const Window_With_Group&) = delete;

  Qv_Object window;
  Qv_Object group;
};

}  // namespace scrolling_scene
