// The method types through which animators call their timing functions,
// path functions and interrupt methods, and the type id of animation
// constraints. A holder made from a slot's value checks the method type
// ("** Tried to assign a Qv_Timing_Function method with a non
// Qv_Timing_Function wrapper: ..." and a fatal stop on a mismatch).
#pragma once

#include "values_objects/values/method_wrapper.h"
#include "values_objects/objects/object.h"
#include "values_objects/values/value.h"
#include "windows_layer/time/time_value.h"

// TIMING_FUNCTION: (animator, time since the leg's timer started) -> the
// fraction of the leg done, 0 at its start and at least 1 at its end.
struct Qv_Timing_Function_Type {
  using Procedure = float(Qv_Object animator, Qv_Time elapsed);
  static constexpr const char* Name = "Qv_Timing_Function";
  static inline Qv_ID_Tag ID = 0;
};
using Qv_Timing_Function = Qv_Method_Handle<Qv_Timing_Function_Type>;

// PATH_FUNCTION: (animator, value 1, value 2, fraction) -> the value that
// far along the way; the fraction Qv_PATH_LENGTH_REQUEST asks for the
// length of the way instead, as a number.
struct Qv_Path_Function_Type {
  using Procedure = Qv_Value(Qv_Object animator, Qv_Value value_1, Qv_Value value_2,
                             float fraction);
  static constexpr const char* Name = "Qv_Path_Function";
  static inline Qv_ID_Tag ID = 0;
};
using Qv_Path_Function = Qv_Method_Handle<Qv_Path_Function_Type>;
inline constexpr float Qv_PATH_LENGTH_REQUEST = -1.0f;

// INTERRUPT_METHOD: (animator, new target) while the animator runs.
struct Qv_Anim_Update_Method_Type {
  using Procedure = void(Qv_Object animator, Qv_Value new_value);
  static constexpr const char* Name = "Qv_Anim_Update_Method";
  static inline Qv_ID_Tag ID = 0;
};
using Qv_Anim_Update_Method = Qv_Method_Handle<Qv_Anim_Update_Method_Type>;

// The type id of animation constraints ("Animation_Constraint", method
// class); 0 until the types are registered.
extern Qv_ID_Tag Qv_Animation_Constraint_ID;

// Gives Qv_Timing_Function, Qv_Path_Function, Animation_Constraint and
// Qv_Anim_Update_Method their ids, in this order; calling it again changes
// nothing.
void Qv_Register_Animation_Types();
