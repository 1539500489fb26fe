/*
 * Registers the editing commands' five method types in a fixed order; until it has run, their ids
 * are all still 0.
 */
#include "widgets/commands/editing_method_types.h"

void Qv_Register_Editing_Method_Types() {
  Qv_Register_Method_Type<Qv_Get_Widget_Property_Value_Method_Type>();
  Qv_Register_Method_Type<Qv_Get_Object_Property_Value_Method_Type>();
  Qv_Register_Method_Type<Qv_Set_Object_Property_Value_Method_Type>();
  Qv_Register_Method_Type<Qv_Handle_Loaded_Items_Method_Type>();
  Qv_Register_Method_Type<Qv_Items_To_Save_Method_Type>();
}
