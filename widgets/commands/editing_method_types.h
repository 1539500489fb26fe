// The method types of the editing commands' replaceable methods. Each call
// site checks the type id of the method it reads from the slot.
#pragma once

#include "values_objects/lists/value_list.h"
#include "values_objects/objects/object.h"
#include "values_objects/values/method_wrapper.h"
#include "values_objects/values/value.h"

// GET_WIDGET_VALUE_METHOD: (command) -> the value to set.
struct Qv_Get_Widget_Property_Value_Method_Type {
  using Procedure = Qv_Value(Qv_Object command);
  static constexpr const char* Name = "Qv_Get_Widget_Property_Value_Method";
  static inline Qv_ID_Tag ID = 0;
};
using Qv_Get_Widget_Property_Value_Method = Qv_Method_Handle<Qv_Get_Widget_Property_Value_Method_Type>;

// GET_OBJECT_VALUE_METHOD: (command, object) -> the object's value.
struct Qv_Get_Object_Property_Value_Method_Type {
  using Procedure = Qv_Value(Qv_Object command, Qv_Object object);
  static constexpr const char* Name = "Qv_Get_Object_Property_Value_Method";
  static inline Qv_ID_Tag ID = 0;
};
using Qv_Get_Object_Property_Value_Method = Qv_Method_Handle<Qv_Get_Object_Property_Value_Method_Type>;

// SET_OBJECT_VALUE_METHOD: (command, object, value).
struct Qv_Set_Object_Property_Value_Method_Type {
  using Procedure = void(Qv_Object command, Qv_Object object, Qv_Value value);
  static constexpr const char* Name = "Qv_Set_Object_Property_Value_Method";
  static inline Qv_ID_Tag ID = 0;
};
using Qv_Set_Object_Property_Value_Method = Qv_Method_Handle<Qv_Set_Object_Property_Value_Method_Type>;

// HANDLE_OPEN_SAVE_METHOD of an open command: (command, the loaded list).
struct Qv_Handle_Loaded_Items_Method_Type {
  using Procedure = void(Qv_Object command, Qv_Value_List& items);
  static constexpr const char* Name = "Qv_Handle_Loaded_Items_Method";
  static inline Qv_ID_Tag ID = 0;
};
using Qv_Handle_Loaded_Items_Method = Qv_Method_Handle<Qv_Handle_Loaded_Items_Method_Type>;

// HANDLE_OPEN_SAVE_METHOD of a save command: (command) -> the list to save.
struct Qv_Items_To_Save_Method_Type {
  using Procedure = Qv_Value_List(Qv_Object command);
  static constexpr const char* Name = "Qv_Items_To_Save_Method";
  static inline Qv_ID_Tag ID = 0;
};
using Qv_Items_To_Save_Method = Qv_Method_Handle<Qv_Items_To_Save_Method_Type>;

// Gives the five types their ids, in the order above.
void Qv_Register_Editing_Method_Types();
