/*
 * Turns each point of a creation into the four numbers of a location, for a rectangle or a line.
 * Qv_New_Points_Compute_Location is the entry: it brings the point into the first point's
 * reference object, lets one of the two shape functions work out the numbers and writes them into
 * the caller's location. The interactor's slots carry the state between calls, so a call for a
 * first point must come before one for a later point.
 */
#include "interactors/new_points/new_points_geometry.h"

#include <cmath>
#include <cstdlib>
#include <iostream>

#include "graphics/core/point_in.h"
#include "graphics/core/slot_reading.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_slot_keys.h"

namespace {

constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;

// Whether a first point may count as too small: only when a second point is
// still to come.
bool First_Point_Can_Be_Too_Small(const Qv_Object& interactor) {
  return Qv_Quiet_Int(interactor, HOW_MANY_POINTS) != 1;
}

void Trace_Too_Small(const Qv_Object& interactor, const char* shape) {
  if (Qv_Trace_Is_On_For(interactor)) std::cout << "-- " << shape << " too small" << std::endl;
}

}  // namespace

void Qv_New_Points_Rect_From_Point(const Qv_Object& interactor, bool first, int x, int y,
                                   bool& too_small, int& left, int& top, int& width, int& height) {
  const int min_width = Qv_Quiet_Int(interactor, MINIMUM_WIDTH);
  const int min_height = Qv_Quiet_Int(interactor, MINIMUM_HEIGHT);
  const bool flip = Qv_Quiet_Bool(interactor, FLIP_IF_CHANGE_SIDES);
  const bool abort = Qv_Quiet_Bool(interactor, ABORT_IF_TOO_SMALL);
  too_small = false;
  if (first) {
    left = x;
    top = y;
    interactor.Set(FIRST_X, x, create_or_set).Set(FIRST_Y, y, create_or_set);
    width = min_width;
    height = min_height;
    if (abort && (min_width != 0 || min_height != 0) && First_Point_Can_Be_Too_Small(interactor)) {
      too_small = true;
      Trace_Too_Small(interactor, "rectangle");
    }
    return;
  }
  const int first_x = Qv_Quiet_Int(interactor, FIRST_X);
  const int first_y = Qv_Quiet_Int(interactor, FIRST_Y);
  width = x - first_x;
  height = y - first_y;
  if (flip) {
    width = std::abs(width);
    height = std::abs(height);
  }
  // Without flipping, a point left of or above the first one gives a negative size, which falls
  // below a minimum of zero or more, so it is raised or rejected here.
  if (abort) {
    if (width < min_width || height < min_height) {
      too_small = true;
      Trace_Too_Small(interactor, "rectangle");
    }
  } else {
    if (width < min_width) width = min_width;
    if (height < min_height) height = min_height;
  }
  if (flip) {
    // The size may have been raised by now, so the origin is measured back from the first point:
    // first x 100, x 95 and minimum 20 give width 20 and left 80, with the right edge still at
    // 100.
    left = x < first_x ? first_x - width : first_x;
    top = y < first_y ? first_y - height : first_y;
  } else {
    left = first_x;
    top = first_y;
  }
}

void Qv_New_Points_Line_From_Point(const Qv_Object& interactor, bool first, int x, int y,
                                   bool& too_small, int& x1, int& y1, int& x2, int& y2) {
  const int min_length = Qv_Quiet_Int(interactor, MINIMUM_LENGTH);
  const bool abort = Qv_Quiet_Bool(interactor, ABORT_IF_TOO_SMALL);
  too_small = false;
  if (first) {
    x1 = x;
    y1 = y;
    x2 = x + min_length;
    y2 = y;
    if (abort && min_length != 0 && First_Point_Can_Be_Too_Small(interactor)) {
      too_small = true;
      Trace_Too_Small(interactor, "line");
    }
    return;
  }
  int32_t first_x = 0, first_y = 0, unused_x = 0, unused_y = 0;
  // The first end can be read back from INTERIM_VALUE because each later line stores it again
  // unchanged. A flipped rectangle moves its origin, so rectangles need FIRST_X and FIRST_Y
  // instead.
  Qv_Inter_Location::From_Value(interactor.Get(INTERIM_VALUE))
      .Get_Points(first_x, first_y, unused_x, unused_y);
  x1 = first_x;
  y1 = first_y;
  x2 = x;
  y2 = y;
  if (min_length == 0) return;
  const double dx = static_cast<double>(x2) - x1;
  const double dy = static_cast<double>(y2) - y1;
  const double length = std::sqrt(dx * dx + dy * dy);
  if (length >= min_length) return;
  if (abort) {
    too_small = true;
    Trace_Too_Small(interactor, "line");
  }
  // A zero length has no direction, and the divisions below would divide by zero.
  if (length == 0) {
    x2 = x1 + min_length;
    y2 = y1;
  } else {
    // Scales both parts by min_length / length: from (0, 0) with minimum 10, the point (3, 4) has
    // length 5 and the end becomes (6, 8).
    x2 = x1 + static_cast<int>(min_length * dx / length);
    y2 = y1 + static_cast<int>(min_length * dy / length);
  }
}

void Qv_New_Points_Compute_Location(const Qv_Object& interactor, Qv_Object& reference, bool first,
                                    int x, int y, bool& too_small, Qv_Inter_Location& location) {
  if (first) {
    interactor.Set(INTERNAL_INITIAL_REF_OBJECT, reference, create_or_set);
  } else {
    const Qv_Object initial = Qv_Quiet_Object(interactor, INTERNAL_INITIAL_REF_OBJECT);
    // The recorded first point is in the initial object's coordinates, so a later point must be
    // converted before it is combined with it.
    if (reference != initial) {
      Qv_Convert_Coordinates(reference, x, y, initial, x, y);
      reference = initial;
    }
  }
  const bool as_line = Qv_Quiet_Bool(interactor, AS_LINE);
  int a = 0, b = 0, c = 0, d = 0;
  if (as_line) {
    Qv_New_Points_Line_From_Point(interactor, first, x, y, too_small, a, b, c, d);
  } else {
    Qv_New_Points_Rect_From_Point(interactor, first, x, y, too_small, a, b, c, d);
  }
  location.Set_Location(as_line, reference, a, b, c, d, false);
}
