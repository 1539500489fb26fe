// The method types through which the graphics layer calls behaviour stored in
// slots, and the alignment enum of windows and groups.
//
// Each method type fixes its procedure's arguments and gets its type id from
// the counter in Qv_Register_Graphics_Types. A holder made from a slot's value
// checks the id ("** Tried to assign a Qv_Draw_Method method with a non
// Qv_Draw_Method wrapper: ..." and a fatal stop on a mismatch); a holder made
// from an empty slot carries the invalid-method procedure.
#pragma once

#include <iosfwd>

#include "values_objects/objects/object.h"
#include "values_objects/values/enum_type.h"
#include "values_objects/values/method_wrapper.h"
#include "windows_layer/time/time_value.h"

class Qv_Drawonable;

// Held in the slot a timer names: (object, time elapsed since the timer's start).
struct Qv_Timer_Method_Type {
  using Procedure = void(Qv_Object object, Qv_Time elapsed);
  static constexpr const char* Name = "Qv_Timer_Method";
  static inline Qv_ID_Tag ID = 0;
};
using Qv_Timer_Method = Qv_Method_Handle<Qv_Timer_Method_Type>;

// ~DRAW_METHOD~ and ~MASK_METHOD~: (object, drawonable, x offset, y offset);
// the offsets are added to the object's coordinates to give the drawonable's.
struct Qv_Draw_Method_Type {
  using Procedure = void(Qv_Object object, Qv_Drawonable* drawonable, int x_offset, int y_offset);
  static constexpr const char* Name = "Qv_Draw_Method";
  static inline Qv_ID_Tag ID = 0;
};
using Qv_Draw_Method = Qv_Method_Handle<Qv_Draw_Method_Type>;

// ~INVALID_METHOD~ of windows and groups: (group, part, left, top, width,
// height), the rectangle in the group's coordinates. (Registered under the
// name "Qv_Invalid_Method"; the holder has another name because
// Qv_Invalid_Method is the procedure that stops on an empty holder.)
struct Qv_Invalid_Method_Type {
  using Procedure = void(Qv_Object group, Qv_Object part, int left, int top, int width, int height);
  static constexpr const char* Name = "Qv_Invalid_Method";
  static inline Qv_ID_Tag ID = 0;
};
using Qv_Invalid_Area_Method = Qv_Method_Handle<Qv_Invalid_Method_Type>;

// ~POINT_IN_OBJ_METHOD~: (object, x, y, reference), the point in the
// reference's coordinates; the object when the point is inside it, else the
// null object.
struct Qv_Point_In_Method_Type {
  using Procedure = Qv_Object(Qv_Object object, int x, int y, Qv_Object reference);
  static constexpr const char* Name = "Qv_Point_In_Method";
  static inline Qv_ID_Tag ID = 0;
};
using Qv_Point_In_Method = Qv_Method_Handle<Qv_Point_In_Method_Type>;

// ~POINT_IN_PART_METHOD~ and ~POINT_IN_LEAF_METHOD~: as the point-in method,
// plus whether the object itself and whether searchable groups may answer.
struct Qv_Point_In_Or_Self_Method_Type {
  using Procedure = Qv_Object(Qv_Object object, int x, int y, Qv_Object reference, bool want_self,
                              bool want_groups);
  static constexpr const char* Name = "Qv_Point_In_Or_Self_Method";
  static inline Qv_ID_Tag ID = 0;
};
using Qv_Point_In_Or_Self_Method = Qv_Method_Handle<Qv_Point_In_Or_Self_Method_Type>;

// ~TRANSLATE_COORDINATES_METHOD~: (object, the part the point comes from, x,
// y, out x, out y); the outputs receive the point in the owner's coordinates.
struct Qv_Translate_Coordinates_Method_Type {
  using Procedure = void(Qv_Object object, Qv_Object from_part, int x, int y, int& out_x, int& out_y);
  static constexpr const char* Name = "Qv_Translate_Coordinates_Method";
  static inline Qv_ID_Tag ID = 0;
};
using Qv_Translate_Coordinates_Method = Qv_Method_Handle<Qv_Translate_Coordinates_Method_Type>;

// ITEM_METHOD of maps: (index, item value, part object) giving the part to use.
struct Qv_Item_Method_Type {
  using Procedure = Qv_Object(int index, Qv_Value item, Qv_Object part);
  static constexpr const char* Name = "Qv_Item_Method";
  static inline Qv_ID_Tag ID = 0;
};
using Qv_Item_Method = Qv_Method_Handle<Qv_Item_Method_Type>;

// H_ALIGN and V_ALIGN of windows and groups.
enum Qv_Alignment : int {
  Qv_CENTER_ALIGN = 0,
  Qv_TOP_ALIGN = 1,
  Qv_BOTTOM_ALIGN = 2,
  Qv_LEFT_ALIGN = 3,
  Qv_RIGHT_ALIGN = 4,
};
struct Qv_Alignment_Type {
  using Enum = Qv_Alignment;
  static constexpr const char* Name = "Qv_Alignment";
  static inline Qv_ID_Tag ID = 0;
};
using Qv_Alignment_Holder = Qv_Enum_Holder<Qv_Alignment_Type>;

// An alignment as a value of the alignment type.
Qv_Value Qv_Alignment_Value(Qv_Alignment alignment);
// The constant's name, through the alignment type's handler.
std::ostream& operator<<(std::ostream& stream, Qv_Alignment alignment);

// Gives the method types above their ids, in the order they are declared,
// then registers the alignment enum. Calling it again changes nothing.
void Qv_Register_Graphics_Types();
