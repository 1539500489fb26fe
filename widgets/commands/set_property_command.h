// The set-property command ("Change Property"): writes a value taken from
// the widget that ran it into one slot of every selected object, the parts
// of groups made by the group command instead of the groups themselves. It
// records the objects (OBJECT_MODIFIED), the new value (VALUE) and each
// object's value before (OLD_VALUE, a parallel list). A run on an empty
// selection sets IMPLEMENTATION_PARENT to -1 and so is not recorded.
//
// Three replaceable methods: GET_WIDGET_VALUE_METHOD gives the new value,
// GET_OBJECT_VALUE_METHOD reads an object's value and
// SET_OBJECT_VALUE_METHOD writes it. The defaults read the slot named by
// SLOT_FOR_VALUE (FILL_STYLE on the prototype) of the object in the holding
// widget's VALUE, and read and write that slot of the objects.
#pragma once

#include "interactors/core/interactor_types.h"
#include "values_objects/objects/object.h"
#include "values_objects/values/method_wrapper.h"
#include "widgets/commands/editing_method_types.h"

// "Set_Property_Command"; null before the editing-commands start-up.
extern Qv_Object Qv_Graphics_Set_Property_Command;

extern Qv_Registered_Method<Qv_Object_Method_Type> set_property;
// Undo (and redo) applies the recorded old values and swaps VALUE and
// OLD_VALUE. Selective undo applies the old values and records the values
// found; a repeat applies VALUE again and records the values found; a
// repeat on new first makes the new objects OBJECT_MODIFIED.
extern Qv_Registered_Method<Qv_Object_Method_Type> property_undo;
extern Qv_Registered_Method<Qv_Object_Method_Type> property_sel_undo;
extern Qv_Registered_Method<Qv_Object_Method_Type> property_sel_repeat;
extern Qv_Registered_Method<Qv_Selective_Repeat_New_Method_Type> property_sel_repeat_new;

// The defaults. The widget value stops with "Widget's value is not an
// object" when the holder's VALUE is no object.
extern Qv_Registered_Method<Qv_Get_Widget_Property_Value_Method_Type> default_widget_value_method;
extern Qv_Registered_Method<Qv_Get_Object_Property_Value_Method_Type> default_get_object_value_method;
extern Qv_Registered_Method<Qv_Set_Object_Property_Value_Method_Type> default_set_object_value_method;

// Makes the prototype (editing_commands.h).
void Qv_Create_Set_Property_Command();
