/*
 * Registers the selection widget's method types; their IDs start at 0, so this runs before
 * anything compares those ids.
 */
#include "widgets/selection/selection_method_types.h"

void Qv_Register_Selection_Method_Types() {
  Qv_Register_Method_Type<Qv_In_Region_Method_Type>();
  Qv_Register_Method_Type<Qv_Drop_Target_Interim_Do_Method_Type>();
  Qv_Register_Method_Type<Qv_Drop_Target_Background_Interim_Do_Method_Type>();
  Qv_Register_Method_Type<Qv_Drop_Target_Do_Method_Type>();
  Qv_Register_Method_Type<Qv_Drop_Target_Background_Do_Method_Type>();
}
