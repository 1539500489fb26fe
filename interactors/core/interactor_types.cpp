/*
 * Gives the layer's value types their ids and prints its two enums. Registration has to come
 * before values of these types are stored or printed, since the ids of the method and enum types
 * are 0 until then.
 */
#include "interactors/core/interactor_types.h"

#include "interactors/dispatch/priority_list.h"
#include "interactors/placement/inter_location.h"
#include "interactors/text/edit_translation_table.h"
#include "values_objects/values/type_handler.h"

void Qv_Print_How_Set(std::ostream& stream, Qv_Choice_How_Set value) {
  Qv_Print_Typed_Value(stream, Qv_Choice_How_Set_Type::ID, static_cast<uintptr_t>(value));
}

void Qv_Print_Where_Attach(std::ostream& stream, Qv_Move_Grow_Where_Attach value) {
  Qv_Print_Typed_Value(stream, Qv_Move_Grow_Where_Attach_Type::ID, static_cast<uintptr_t>(value));
}

void Qv_Register_Interactor_Types() {
  // The first method type's id doubles as the mark that this has run: it starts at 0 and is set
  // below.
  if (Qv_Where_Method_Type::ID != 0) return;
  Qv_Priority_List::Type_ID();
  Qv_Inter_Location::Type_ID();
  Qv_Register_Method_Type<Qv_Where_Method_Type>();
  Qv_Register_Method_Type<Qv_Event_Method_Type>();
  Qv_Register_Method_Type<Qv_Custom_Gridding_Method_Type>();
  Qv_Register_Method_Type<Qv_Create_New_Object_Method_Type>();
  Qv_Register_Method_Type<Qv_Text_Edit_Method_Type>();
  Qv_Register_Method_Type<Qv_Register_Command_Method_Type>();
  Qv_Register_Method_Type<Qv_Mouse_Event_Method_Type>();
  Qv_Register_Method_Type<Qv_Current_Location_Method_Type>();
  Qv_Register_Method_Type<Qv_Text_Check_Legal_Method_Type>();
  Qv_Register_Method_Type<Qv_Inter_Internal_Method_Type>();
  Qv_Register_Method_Type<Qv_Selective_Allowed_Method_Type>();
  Qv_Register_Method_Type<Qv_Selective_New_Allowed_Method_Type>();
  Qv_Register_Method_Type<Qv_Selective_Repeat_New_Method_Type>();
  Qv_Register_Method_Type<Qv_Handler_Selective_Undo_Method_Type>();
  Qv_Register_Method_Type<Qv_Handler_Selective_Repeat_New_Method_Type>();
  // The names follow the enum values, counted from 0: Qv_CHOICE_TOGGLE is the third word and has
  // the value 2.
  Qv_Register_Enum_Type<Qv_Choice_How_Set_Type>(
      "Qv_CHOICE_SET Qv_CHOICE_CLEAR Qv_CHOICE_TOGGLE Qv_CHOICE_LIST_TOGGLE");
  // The pieces join into one string, so the blank that ends the first keeps Qv_ATTACH_SE and
  // Qv_ATTACH_S apart.
  Qv_Register_Enum_Type<Qv_Move_Grow_Where_Attach_Type>(
      "Qv_ATTACH_WHERE_HIT Qv_ATTACH_NW Qv_ATTACH_N Qv_ATTACH_NE Qv_ATTACH_E Qv_ATTACH_SE "
      "Qv_ATTACH_S Qv_ATTACH_SW Qv_ATTACH_W Qv_ATTACH_END_1 Qv_ATTACH_END_2 Qv_ATTACH_CENTER");
  Qv_Register_Edit_Translation_Table_Type();
}
