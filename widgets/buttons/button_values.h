// The values of button-like widgets and the commands that record them.
//
// A button's VALUE is 0 when off and its label-or-ID (the ID of its command
// when non-zero, else the command's LABEL) when on; OLD_VALUE holds the
// value before the last change. Its interactor's VALUE mirrors it as an
// object: the button when the button's VALUE is non-zero, else the null
// object. The interactor's command records each change, and the methods
// below undo, redo and repeat it; panels, menus and option buttons install
// the same methods.
#pragma once

#include "values_objects/constraints/formula.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/objects/object.h"
#include "values_objects/values/value.h"

// "Qv_Get_Owners_Command": for an interactor's command, the COMMAND of the
// widget that owns the interactor when that is a command, else the null object.
extern Qv_Formula Qv_Get_Owners_Command;
// "button_sel_from_value": the widget's VALUE is non-zero.
extern Qv_Formula button_sel_from_value;
// "get_button_widget_value": for an interactor, its owner when the owner's
// VALUE is non-zero, else the null object.
extern Qv_Formula get_button_widget_value;
// "Qv_Get_Label_Or_ID": the ID (when non-zero) or LABEL of the widget's
// COMMAND when that is a command; any other COMMAND value itself.
extern Qv_Formula Qv_Get_Label_Or_ID;
// "Qv_Panel_Set_Old_Owner_To_Me": the panel becomes the SAVED_OLD_OWNER of
// its COMMAND and of the commands of its GRAPHICAL_PARTS.
extern Qv_Formula Qv_Panel_Set_Old_Owner_To_Me;

// "button_inter_command_do": the DO_METHOD of a button interactor's command.
// The widget's VALUE becomes its label-or-ID when the interactor chose it,
// else 0; the command records the old and new values, and so does its
// IMPLEMENTATION_PARENT (the widget's command) when it has one.
extern Qv_Registered_Method<Qv_Object_Method_Type> button_inter_command_do;
// The widget's command (the parent of its interactor's command) records the
// widget's new value: OLD_VALUE its VALUE before, VALUE the new one. A
// cycle-value command is left alone: its VALUE is the index it steps itself
// when it runs next, and a label-or-ID or 0 written there would make it
// start from the wrong label (or from the first one on every other press).
void qv_record_value_in_parent(const Qv_Object& parent, const Qv_Value& value);

// "Qv_Widget_Inter_Command_Undo" (undo and redo: swaps the command's VALUE
// and OLD_VALUE and gives the widget the swapped value),
// "Qv_Widget_Inter_Command_Selective_Undo" (gives the widget the command's
// OLD_VALUE whatever it shows now) and
// "Qv_Widget_Inter_Command_Selective_Repeat" (gives it the command's VALUE
// again). The widget is the owner of the command's SAVED_OLD_OWNER; without
// one only the command's values change.
extern Qv_Registered_Method<Qv_Object_Method_Type> Qv_Widget_Inter_Command_Undo;
extern Qv_Registered_Method<Qv_Object_Method_Type> Qv_Widget_Inter_Command_Selective_Undo;
extern Qv_Registered_Method<Qv_Object_Method_Type> Qv_Widget_Inter_Command_Selective_Repeat;
// "button_abort_method": aborts the widget's interactor, then turns the
// widget off when it is on and on when it is off.
extern Qv_Registered_Method<Qv_Object_Method_Type> button_abort_method;

// The widget's VALUE := the item's ~LABEL_OR_ID~ when the item is a valid
// object, else 0.
void qv_set_value_from_item(const Qv_Object& widget, const Qv_Object& item);
// The owner becomes the SAVED_OLD_OWNER of the COMMAND of each listed object
// whose COMMAND is a command.
void qv_set_parts_commands_old_owner(const Qv_Value_List& objects, const Qv_Object& owner);
// The common work of the three methods above, for the widget given: undo
// (and redo) gives the widget the command's OLD_VALUE and swaps the two
// values, a selective repeat gives it VALUE again; a selective operation
// keeps what the widget shows now as the command's new OLD_VALUE.
void qv_widget_value_undo_or_repeat(const Qv_Object& command, const Qv_Object& widget, bool undo, bool selective);
