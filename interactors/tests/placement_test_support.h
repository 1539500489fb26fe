// Scene helpers for the tests of moving, growing and placing objects:
// windows on the screen, groups and rectangles at given places, and the
// place of an object read back as one comparable record.
#pragma once

#include <ostream>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/groups/aggregates.h"
#include "graphics/shapes/standard_shapes.h"
#include "graphics/window/window_update.h"
#include "values_objects/objects/object.h"

namespace interactor_tests {

inline Qv_Object Placed(const Qv_Object& prototype, const char* name, int left, int top, int width,
                        int height, const Qv_Object& owner) {
  Qv_Object object = prototype.Create(name);
  object.Set(LEFT, left).Set(TOP, top).Set(WIDTH, width).Set(HEIGHT, height);
  if (owner.Valid()) owner.Add_Part(object);
  return object;
}

// A window on the screen, shown after the next display update.
inline Qv_Object Shown_Window(const char* name, int left, int top, int width, int height) {
  Qv_Object window = Placed(Qv_Window, name, left, top, width, height, Qv_Screen);
  Qv_Update_Display();
  return window;
}

inline Qv_Object Line_In(const char* name, int x1, int y1, int x2, int y2, const Qv_Object& owner) {
  Qv_Object line = Qv_Line.Create(name);
  line.Set(X1, x1).Set(Y1, y1).Set(X2, x2).Set(Y2, y2);
  owner.Add_Part(line);
  return line;
}

struct Box {
  int left, top, width, height;
  bool operator==(const Box&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const Box& box) {
  return out << "(" << box.left << "," << box.top << "," << box.width << "," << box.height << ")";
}
inline Box Box_Of(const Qv_Object& object) {
  return {object.Get(LEFT), object.Get(TOP), object.Get(WIDTH), object.Get(HEIGHT)};
}
inline Box Ends_Of(const Qv_Object& line) {
  return {line.Get(X1), line.Get(Y1), line.Get(X2), line.Get(Y2)};
}

}  // namespace interactor_tests
