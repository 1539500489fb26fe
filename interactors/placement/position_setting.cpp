/*
 * Writes positions into the slots of objects and converts them between owners where needed.
 * Setting from a location reduces the conversion to one offset, which Qv_Set_Position_Slots adds
 * to each point it stores, while line-to-line copying converts both end points separately. The
 * slot-setting trace code controls the printed messages, except in Qv_Trace_Visible_Set, which
 * leaves that test to its caller.
 */
#include "interactors/placement/position_setting.h"

#include <iostream>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/point_in.h"
#include "interactors/core/inter_trace.h"
#include "values_objects/objects/object_forward.h"

void Qv_Set_Position_From_Location(const Qv_Object& object, const Qv_Inter_Location& location,
                                   bool set_size) {
  bool as_line = false;
  Qv_Object reference;
  int32_t a = 0, b = 0, c = 0, d = 0;
  location.Get_Location(as_line, reference, a, b, c, d);
  const bool traced = Qv_Trace_Code_Is_On(Qv_TRACE_SETTING_SLOTS);
  const Qv_Object owner = object.Get_Owner_Object();
  int ox = 0, oy = 0;
  if (reference != owner) {
    if (traced) {
      std::cout << "Translating set coordinates from " << reference << " to " << owner
                << std::endl;
    }
    // Converting the reference's origin gives its position in the owner's coordinates, which
    // serves as the offset for the whole location. If it comes out as 5,-3, a left of 20 and a top
    // of 10 are stored as 25 and 7. When the reference is the owner, the offset stays 0,0.
    Qv_Convert_Coordinates(reference, 0, 0, owner, ox, oy);
  }
  if (traced) std::cout << "++Object setting obj position=" << object << std::endl;
  Qv_Set_Position_Slots(object, a, b, c, d, set_size, as_line, ox, oy);
}

void Qv_Set_Position_Slots(const Qv_Object& object, int a, int b, int c, int d, bool set_size,
                           bool as_line, int ox, int oy) {
  if (Qv_Trace_Code_Is_On(Qv_TRACE_SETTING_SLOTS)) {
    std::cout << " setting obj=" << object;
    if (as_line) {
      std::cout << " X1=" << a + ox << " Y1=" << b + oy << " X2=" << c + ox << " Y2=" << d + oy;
    } else {
      std::cout << " LEFT=" << a + ox << " TOP=" << b + oy;
      if (set_size) std::cout << " WIDTH=" << c << " HEIGHT=" << d;
    }
    std::cout << std::endl;
  }
  if (as_line) {
    object.Set(X1, a + ox, Qv_SET_WITHOUT_ANIMATION);
    object.Set(Y1, b + oy, Qv_SET_WITHOUT_ANIMATION);
    // The offset applies to the second end point as well; moving only the first would change the
    // line's length and slope.
    object.Set(X2, c + ox, Qv_SET_WITHOUT_ANIMATION);
    object.Set(Y2, d + oy, Qv_SET_WITHOUT_ANIMATION);
    return;
  }
  object.Set(LEFT, a + ox, Qv_SET_WITHOUT_ANIMATION);
  object.Set(TOP, b + oy, Qv_SET_WITHOUT_ANIMATION);
  if (set_size) {
    // Width and height are distances, so they are stored without the offset.
    object.Set(WIDTH, c, Qv_SET_WITHOUT_ANIMATION);
    object.Set(HEIGHT, d, Qv_SET_WITHOUT_ANIMATION);
  }
}

void Qv_Copy_Line_Position(const Qv_Object& line, const Qv_Object& other) {
  const Qv_Object from = other.Get_Owner_Object();
  const Qv_Object to = line.Get_Owner_Object();
  // All four values are read before any slot of the line is set, so a set cannot influence a value
  // still to be read, even if both arguments are the same object.
  int x1 = other.Get(X1), y1 = other.Get(Y1), x2 = other.Get(X2), y2 = other.Get(Y2);
  Qv_Convert_Coordinates(from, x1, y1, to, x1, y1);
  Qv_Convert_Coordinates(from, x2, y2, to, x2, y2);
  line.Set(X1, x1);
  line.Set(Y1, y1);
  line.Set(X2, x2);
  line.Set(Y2, y2);
}

void Qv_Trace_Visible_Set(const Qv_Object& interactor, const Qv_Object& object, bool value) {
  std::cout << "++Object " << interactor << " setting Qv_VISIBLE of " << object << " to "
            << (value ? "true\n" : "false\n");
}

void Qv_Set_Feedback_Visible(const Qv_Object& interactor, const Qv_Object& feedback, bool visible) {
  if (Qv_Trace_Code_Is_On(Qv_TRACE_SETTING_SLOTS)) {
    Qv_Trace_Visible_Set(interactor, feedback, visible);
  }
  feedback.Set(VISIBLE, visible);
}
