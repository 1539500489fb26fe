/*
 * Registers the animation method types and the constraint's type id, taking a nonzero timing
 * function id as the sign that this is done.
 */
#include "animation/animation_types.h"

#include "values_objects/values/type_names.h"

Qv_ID_Tag Qv_Animation_Constraint_ID = 0;

void Qv_Register_Animation_Types() {
  if (Qv_Timing_Function_Type::ID != 0) return;
  Qv_Register_Method_Type<Qv_Timing_Function_Type>();
  Qv_Register_Method_Type<Qv_Path_Function_Type>();
  Qv_Animation_Constraint_ID = Qv_Get_Unique_ID_Tag("Animation_Constraint", Qv_METHOD_CLASS);
  Qv_Register_Method_Type<Qv_Anim_Update_Method_Type>();
}
