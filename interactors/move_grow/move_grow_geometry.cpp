/*
 * Turns pointer positions into the places a dragged object should take. At the start of a drag the
 * object's box or line ends are saved in OLD_VALUE, and when the attach point depends on where the
 * object was hit, that point or its offsets are stored on the interactor. Each later step brings
 * the pointer into the owner's coordinates and, by GROWING and AS_LINE, picks one of four
 * calculations that read those slots again. The start must therefore run before the steps.
 */
#include "interactors/move_grow/move_grow_geometry.h"

#include <cmath>
#include <iostream>
#include <sstream>
#include <string>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/point_in.h"
#include "graphics/core/slot_reading.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/placement/gridding.h"
#include "interactors/placement/location_slots.h"
#include "values_objects/objects/object_forward.h"
#include "values_objects/support/fatal_error.h"
#include "values_objects/values/enum_type.h"

namespace {

using Where_Attach = Qv_Enum_Holder<Qv_Move_Grow_Where_Attach_Type>;

constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;

// Streams an attach point by its name.
struct Attach_Name {
  Qv_Move_Grow_Where_Attach attach;
};
std::ostream& operator<<(std::ostream& stream, Attach_Name name) {
  Qv_Print_Where_Attach(stream, name.attach);
  return stream;
}

// Reads the point that Set_Where_Hit stored, so it has a meaning only after the drag's start has
// chosen one.
Qv_Move_Grow_Where_Attach Where_Hit_Attach(const Qv_Object& interactor) {
  return Where_Attach(Qv_Quiet_Slot(interactor, INTERNAL_WHERE_HIT_WHERE_ATTACH));
}

// WHERE_ATTACH, or the point chosen at the start when that is
// Qv_ATTACH_WHERE_HIT.
Qv_Move_Grow_Where_Attach Grow_Attach(const Qv_Object& interactor) {
  const Qv_Move_Grow_Where_Attach attach = Qv_Where_Attach_Of(interactor);
  return attach == Qv_ATTACH_WHERE_HIT ? Where_Hit_Attach(interactor) : attach;
}

// The sign depends on the operation. For a move the offsets are pointer minus origin and are
// subtracted later; for growing a box they are edge minus pointer and are added later. A change on
// one side needs the same change on the other.
void Set_Offsets(const Qv_Object& interactor, int x_offset, int y_offset) {
  interactor.Set(X_OFFSET, x_offset, create_or_set).Set(Y_OFFSET, y_offset, create_or_set);
}

void Set_Where_Hit(const Qv_Object& interactor, Qv_Move_Grow_Where_Attach attach) {
  interactor.Set(INTERNAL_WHERE_HIT_WHERE_ATTACH, Qv_Value(Where_Attach(attach)), create_or_set);
}

// "** Quarvel_Error: Bad Qv_WHERE_ATTACH <attach> for <operation> on inter
// <interactor>", then the object error on WHERE_ATTACH.
[[noreturn]] void Bad_Attach(const Qv_Object& interactor, Qv_Move_Grow_Where_Attach attach,
                             const char* operation) {
  std::cerr << "** Quarvel_Error: " << "Bad Qv_WHERE_ATTACH " << Attach_Name{attach} << " for "
            << operation << " on inter " << interactor << std::endl;
  Qv_Abort_On_Object(interactor, WHERE_ATTACH);
}

// Answers the ends as they were when the drag started, not as they are now, so rounding and
// gridding in one step do not carry over into the next.
void Old_Ends(const Qv_Object& interactor, int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2) {
  Qv_Inter_Location::From_Value(interactor.Get(OLD_VALUE)).Get_Points(x1, y1, x2, y2);
}

// A corner belongs to two of these four tests, NW being both west and north. The centre and the
// line ends belong to none.
bool Is_West(Qv_Move_Grow_Where_Attach a) {
  return a == Qv_ATTACH_NW || a == Qv_ATTACH_W || a == Qv_ATTACH_SW;
}
bool Is_East(Qv_Move_Grow_Where_Attach a) {
  return a == Qv_ATTACH_NE || a == Qv_ATTACH_E || a == Qv_ATTACH_SE;
}
bool Is_North(Qv_Move_Grow_Where_Attach a) {
  return a == Qv_ATTACH_NW || a == Qv_ATTACH_N || a == Qv_ATTACH_NE;
}
bool Is_South(Qv_Move_Grow_Where_Attach a) {
  return a == Qv_ATTACH_SW || a == Qv_ATTACH_S || a == Qv_ATTACH_SE;
}

// One side of a rectangle following the mouse coordinate v. The low side
// (west, north) moves up to the minimum before the high side; the high side
// follows with a size of v - low, at least the minimum.
void Follow(bool low_side, bool high_side, int v, int minimum, int& start, int& size) {
  if (low_side) {
    // The far edge stays fixed. With start 10, size 30 and minimum 5 the end is 40: v = 20 gives
    // start 20 and size 20, while v = 38 would leave only 2, so start becomes 35 and size 5.
    const int end = start + size;
    start = end - v > minimum ? v : end - minimum;
    size = end - start;
  } else if (high_side) {
    // Here start stays fixed. With start 10 and minimum 5, v = 40 gives size 30, and v = 3 gives
    // -7, which is raised to 5.
    size = v - start;
    if (size < minimum) size = minimum;
  }
}

}  // namespace

Qv_Move_Grow_Where_Attach Qv_Where_Attach_Of(const Qv_Object& interactor) {
  Where_Attach attach(Qv_ATTACH_WHERE_HIT);
  attach = Qv_Quiet_Slot(interactor, WHERE_ATTACH);
  return attach;
}

void Qv_Line_Attach_Point(const Qv_Object& interactor, int x, int y, int x1, int y1, int x2,
                          int y2) {
  if (!Qv_Quiet_Bool(interactor, GROWING)) {
    // Measured from the first end, whichever part of the line was hit, because calc_line_position
    // places that end and derives the other.
    Set_Offsets(interactor, x - x1, y - y1);
    return;
  }
  // The factor 1LL makes the products 64 bits wide: a distance of 50000 squares to 2500000000, too
  // much for a 32-bit int. Squares are enough for a comparison, so no root is taken.
  const long long first = 1LL * (x - x1) * (x - x1) + 1LL * (y - y1) * (y - y1);
  const long long second = 1LL * (x - x2) * (x - x2) + 1LL * (y - y2) * (y - y2);
  // A tie goes to the second end. No offsets are stored for a growing line, since
  // calc_move_line_end works from the pointer itself.
  const Qv_Move_Grow_Where_Attach attach = first < second ? Qv_ATTACH_END_1 : Qv_ATTACH_END_2;
  Set_Where_Hit(interactor, attach);
  if (Qv_Trace_Is_On_For(interactor)) {
    std::cout << "Calculated attach point for line is endpoint " << Attach_Name{attach}
              << std::endl;
  }
}

void Qv_Rect_Attach_Point(const Qv_Object& interactor, int x, int y, int left, int top, int width,
                          int height) {
  if (!Qv_Quiet_Bool(interactor, GROWING)) {
    Set_Offsets(interactor, x - left, y - top);
    return;
  }
  // The box is split into thirds with integer division. For left 10 and width 100, w3 is 33, so x
  // below 43 is west, x above 76 is east and 43 to 76 is the middle.
  const int w3 = width / 3;
  const int h3 = height / 3;
  // -1 west or north, 0 middle, 1 east or south.
  int column = 0, x_offset = 0;
  if (x > left + 2 * w3) {
    column = 1;
    // The distance from the pointer to the edge being dragged, so that the edge does not jump to
    // the pointer at the first step. With left 10, width 100 and x = 90 it is 20.
    x_offset = left + width - x;
  } else if (x < left + w3) {
    column = -1;
    x_offset = left - x;
  }
  int row = 0, y_offset = 0;
  if (y > top + 2 * h3) {
    row = 1;
    y_offset = top + height - y;
  } else if (y < top + h3) {
    row = -1;
    y_offset = top - y;
  }
  // Rows run from north to south and columns from west to east. The middle cell has no side of its
  // own and uses the NW corner.
  static constexpr Qv_Move_Grow_Where_Attach by_cell[3][3] = {
      {Qv_ATTACH_NW, Qv_ATTACH_N, Qv_ATTACH_NE},
      {Qv_ATTACH_W, Qv_ATTACH_NW, Qv_ATTACH_E},
      {Qv_ATTACH_SW, Qv_ATTACH_S, Qv_ATTACH_SE},
  };
  const Qv_Move_Grow_Where_Attach attach = by_cell[row + 1][column + 1];
  // The middle cell got zero offsets above, but it drags the NW corner, so it needs the distances
  // to that corner or the corner would jump to the pointer.
  if (row == 0 && column == 0) {
    x_offset = left - x;
    y_offset = top - y;
  }
  Set_Offsets(interactor, x_offset, y_offset);
  Set_Where_Hit(interactor, attach);
  if (Qv_Trace_Is_On_For(interactor)) {
    std::cout << "Calculated attach point for non-line is " << Attach_Name{attach} << std::endl;
  }
}

void calc_position(const Qv_Object& interactor, const Qv_Object& object, int x, int y, int& left,
                   int& top) {
  const Qv_Move_Grow_Where_Attach attach = Qv_Where_Attach_Of(interactor);
  const int width = object.Get(WIDTH);
  const int height = object.Get(HEIGHT);
  switch (attach) {
    case Qv_ATTACH_WHERE_HIT:
      // Takes off the distances that Qv_Rect_Attach_Point stored at the start, which keeps the
      // same spot of the object under the pointer.
      left = x - static_cast<int>(interactor.Get(X_OFFSET));
      top = y - static_cast<int>(interactor.Get(Y_OFFSET));
      break;
    case Qv_ATTACH_NW: case Qv_ATTACH_N: case Qv_ATTACH_NE: case Qv_ATTACH_E:
    case Qv_ATTACH_SE: case Qv_ATTACH_S: case Qv_ATTACH_SW: case Qv_ATTACH_W:
    case Qv_ATTACH_CENTER:
      // East and south use the last pixel inside the box, hence the + 1. For width 50 and x = 100,
      // west gives left 100, east gives 51 (51 + 50 - 1 = 100), and the other points are centred
      // at 75.
      left = Is_West(attach) ? x : Is_East(attach) ? x - width + 1 : x - width / 2;
      top = Is_North(attach) ? y : Is_South(attach) ? y - height + 1 : y - height / 2;
      break;
    default:
      // Reached with a line end as WHERE_ATTACH, which has no meaning for a box.
      Bad_Attach(interactor, attach, "move");
  }
  // Gridding is applied to the resulting corner and not to the pointer, so it is the object's left
  // and top that land on the grid.
  Qv_Gridding(interactor, object.Get_Owner_Object(), left, top, left, top);
  if (Qv_Trace_Is_On_For(interactor)) {
    std::cout << "    calc_position attach=" << Attach_Name{attach} << " x,y=(" << x << "," << y
              << ") out_x,out_y=(" << left << "," << top << ")" << std::endl;
  }
}

void calc_line_position(const Qv_Object& interactor, const Qv_Object& reference, int x, int y,
                        int& x1, int& y1, int& x2, int& y2) {
  int32_t ox1, oy1, ox2, oy2;
  Old_Ends(interactor, ox1, oy1, ox2, oy2);
  // These differences keep the line's length and slope while it moves. For old ends (10,10) and
  // (40,30) they are 30 and 20, so END_2 at (100,100) puts the first end at (70,80).
  const int dx = ox2 - ox1;
  const int dy = oy2 - oy1;
  const Qv_Move_Grow_Where_Attach attach = Qv_Where_Attach_Of(interactor);
  switch (attach) {
    case Qv_ATTACH_WHERE_HIT:
      // Only the attached end is gridded; the other is derived from it afterwards, as gridding
      // both could change the line's shape.
      Qv_Gridding(interactor, reference, x - static_cast<int>(interactor.Get(X_OFFSET)),
                  y - static_cast<int>(interactor.Get(Y_OFFSET)), x1, y1);
      x2 = x1 + dx;
      y2 = y1 + dy;
      break;
    case Qv_ATTACH_END_1:
      Qv_Gridding(interactor, reference, x, y, x1, y1);
      x2 = x1 + dx;
      y2 = y1 + dy;
      break;
    case Qv_ATTACH_END_2:
      Qv_Gridding(interactor, reference, x, y, x2, y2);
      x1 = x2 - dx;
      y1 = y2 - dy;
      break;
    default: {
      std::ostringstream message;
      message << "Bad Qv_WHERE_ATTACH " << Attach_Name{attach} << " for move on inter "
              << interactor;
      Qv_Fatal_Error(message.str());
    }
  }
  if (Qv_Trace_Is_On_For(interactor)) {
    std::cout << "    calc_line_position attach=" << Attach_Name{attach} << " x,y=(" << x << ","
              << y << ") out_x,out_y,out_x2,out_y2=(" << x1 << "," << y1 << "," << x2 << ","
              << y2 << ")" << std::endl;
  }
}

void calc_size(const Qv_Object& interactor, const Qv_Object& object, int x, int y, int& left,
               int& top, int& width, int& height) {
  const Qv_Move_Grow_Where_Attach attach = Grow_Attach(interactor);
  // The range test relies on the box's eight outer points lying together in the enumeration, from
  // NW to W. The centre and the line ends are refused.
  if (attach < Qv_ATTACH_NW || attach > Qv_ATTACH_W) Bad_Attach(interactor, attach, "grow");
  int gx = x, gy = y;
  // Offsets apply only when the point was chosen by the hit. With a fixed WHERE_ATTACH the edge
  // goes to the pointer itself, and offsets left in the slots must not be used.
  if (Qv_Where_Attach_Of(interactor) == Qv_ATTACH_WHERE_HIT) {
    gx += static_cast<int>(interactor.Get(X_OFFSET));
    gy += static_cast<int>(interactor.Get(Y_OFFSET));
  }
  Qv_Gridding(interactor, object.Get_Owner_Object(), gx, gy, gx, gy);
  // Starts from the object's present box, so whatever the attach point does not move keeps its
  // value: with N, left and width come out as read.
  left = object.Get(LEFT);
  top = object.Get(TOP);
  width = object.Get(WIDTH);
  height = object.Get(HEIGHT);
  // The two directions are handled separately, so a corner changes both and a side only one, each
  // with its own minimum.
  Follow(Is_West(attach), Is_East(attach), gx, Qv_Quiet_Int(interactor, MINIMUM_WIDTH), left,
         width);
  Follow(Is_North(attach), Is_South(attach), gy, Qv_Quiet_Int(interactor, MINIMUM_HEIGHT), top,
         height);
  if (Qv_Trace_Is_On_For(interactor)) {
    std::cout << "    calc_size attach=" << Attach_Name{attach} << " x,y=(" << x << "," << y
              << ") out x,y,width,height=(" << left << "," << top << "," << width << ","
              << height << ")" << std::endl;
  }
}

void calc_move_line_end(const Qv_Object& interactor, const Qv_Object& reference, int x, int y,
                        int& x1, int& y1, int& x2, int& y2) {
  const Qv_Move_Grow_Where_Attach attach = Grow_Attach(interactor);
  if (attach != Qv_ATTACH_END_1 && attach != Qv_ATTACH_END_2) {
    std::cerr << "** Quarvel_Error: " << "Bad Qv_WHERE_ATTACH " << Attach_Name{attach}
              << " for move line end on inter " << interactor << std::endl;
    Qv_Abort_On_Object(interactor, WHERE_ATTACH);
  }
  int gx = x, gy = y;
  Qv_Gridding(interactor, reference, x, y, gx, gy);
  int32_t ox1, oy1, ox2, oy2;
  Old_Ends(interactor, ox1, oy1, ox2, oy2);
  const bool first_moves = attach == Qv_ATTACH_END_1;
  // The end that is not dragged comes from OLD_VALUE and is passed through unchanged.
  const int fixed_x = first_moves ? ox2 : ox1;
  const int fixed_y = first_moves ? oy2 : oy1;
  int end_x = gx, end_y = gy;
  const int minimum = Qv_Quiet_Int(interactor, MINIMUM_LENGTH);
  // A minimum of zero means no limit.
  if (minimum != 0) {
    // Widened before subtracting, so that neither the differences nor their squares are computed
    // in int.
    const long long dx = static_cast<long long>(gx) - fixed_x;
    const long long dy = static_cast<long long>(gy) - fixed_y;
    const double distance = std::sqrt(static_cast<double>(dx * dx + dy * dy));
    if (distance < minimum) {
      if (distance == 0) {
        // With the pointer exactly on the fixed end there is no direction to stretch in, so the
        // end goes diagonally right and down: minimum 10 adds about 7.07 to each coordinate, and
        // (50,50) becomes (57,57).
        const double diagonal = minimum / std::sqrt(2.0);
        end_x = static_cast<int>(gx + diagonal);
        end_y = static_cast<int>(gy + diagonal);
      } else {
        // Stretches the line along its direction to the minimum. With the fixed end at (0,0), the
        // pointer at (3,4) and minimum 10, the distance is 5 and the end becomes (6,8). The casts
        // cut off fractions, so the result can fall slightly short.
        end_x = fixed_x + static_cast<int>(static_cast<double>(dx * minimum) / distance);
        end_y = fixed_y + static_cast<int>(static_cast<double>(dy * minimum) / distance);
      }
    }
  }
  if (first_moves) {
    x1 = end_x, y1 = end_y, x2 = fixed_x, y2 = fixed_y;
  } else {
    x1 = fixed_x, y1 = fixed_y, x2 = end_x, y2 = end_y;
  }
  if (Qv_Trace_Is_On_For(interactor)) {
    std::cout << "    calc_move_line_end attach=" << Attach_Name{attach} << " x,y=(" << x << ","
              << y << ") out x1,y1,x2,y2=(" << x1 << "," << y1 << "," << x2 << "," << y2 << ")"
              << std::endl;
  }
}

void Qv_Move_Grow_Compute_Location(const Qv_Object& interactor, const Qv_Object& object, int x,
                                   int y, const Qv_Object& event_window,
                                   Qv_Inter_Location& location) {
  const Qv_Object reference = object.Get_Owner_Object();
  if (event_window != reference) {
    if (Qv_Trace_Is_On_For(interactor)) {
      std::cout << "Translating coordinates from " << event_window << " to " << reference
                << std::endl;
    }
    // The calculations below compare the pointer with the object's own slots, which are in its
    // owner's coordinates.
    Qv_Convert_Coordinates(event_window, x, y, reference, x, y);
  }
  const bool growing = Qv_Quiet_Bool(interactor, GROWING);
  const bool as_line = Qv_Quiet_Bool(interactor, AS_LINE);
  int a = 0, b = 0, c = 0, d = 0;
  if (growing && as_line) {
    calc_move_line_end(interactor, reference, x, y, a, b, c, d);
    location.Set_Location(as_line, reference, a, b, c, d, false);
  } else if (growing) {
    calc_size(interactor, object, x, y, a, b, c, d);
    location.Set_Location(as_line, reference, a, b, c, d, false);
  } else if (as_line) {
    calc_line_position(interactor, reference, x, y, a, b, c, d);
    location.Set_Location(true, reference, a, b, c, d, false);
  } else {
    calc_position(interactor, object, x, y, a, b);
    // A moved box sets only its corner and keeps the width and height already in the location. The
    // location must therefore hold data, since Set_Position stops the program on a null one.
    location.Set_Position(false, reference, a, b, false);
  }
}

Qv_Inter_Location Qv_Move_Grow_Start_Location(const Qv_Object& interactor, const Qv_Object& object,
                                              int x, int y, const Qv_Object& event_window) {
  Qv_Inter_Location old_value = Qv_Unshared_Location_Slot(interactor, OLD_VALUE);
  // Remembers whether the slot already had a record, which decides below between announcing a
  // change and setting the slot.
  const bool in_place = old_value.Get_Data() != nullptr;
  const Qv_Object owner = object.Get_Owner_Object();
  const bool where_hit = Qv_Where_Attach_Of(interactor) == Qv_ATTACH_WHERE_HIT;
  // The pointer is used only to work out the hit point, so with a fixed attach point it is not
  // converted.
  if (where_hit) Qv_Convert_Coordinates(event_window, x, y, owner, x, y);
  const Qv_Slot_Key line_keys[4] = {X1, Y1, X2, Y2};
  const Qv_Slot_Key rect_keys[4] = {LEFT, TOP, WIDTH, HEIGHT};
  const bool as_line = Qv_Quiet_Bool(interactor, AS_LINE);
  const Qv_Slot_Key* keys = as_line ? line_keys : rect_keys;
  const int a = object.Get(keys[0]), b = object.Get(keys[1]);
  const int c = object.Get(keys[2]), d = object.Get(keys[3]);
  // Writes into the slot's own record when there is one, otherwise into a new record that only
  // old_value holds so far.
  old_value.Set_Location(as_line, owner, a, b, c, d, false);
  if (where_hit) {
    if (as_line) {
      Qv_Line_Attach_Point(interactor, x, y, a, b, c, d);
    } else {
      Qv_Rect_Attach_Point(interactor, x, y, a, b, c, d);
    }
  }
  if (in_place) {
    // The record was changed behind the slot's back, so whatever depends on OLD_VALUE has to be
    // told.
    interactor.Note_Changed(OLD_VALUE);
  } else {
    interactor.Set(OLD_VALUE, old_value, create_or_set);
  }
  Qv_Set_Location_Slot(interactor, INTERIM_VALUE, old_value);
  // Answered from the slot, so the caller gets the record INTERIM_VALUE holds, complete with the
  // width and height that later moves rely on.
  return Qv_Inter_Location::From_Value(interactor.Get(INTERIM_VALUE));
}
