// Selecting with the selection widget: the click on an object (alone, or
// toggled with shift), the click on empty space, the rubber band, Select
// All, and the formulas that size the widget over its owner, keep its
// selection to shown objects and derive its interactors' start events.
#pragma once

#include "interactors/core/interactor_types.h"
#include "values_objects/constraints/formula.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/objects/object.h"
#include "widgets/selection/selection_method_types.h"
#include "windows_layer/input/input_char.h"

// "width_from_owner_or_zero", "height_from_owner_or_zero": the owner's
// INNER_WIDTH and INNER_HEIGHT when it is a scrolling group, else its WIDTH
// and HEIGHT; 0 without an owner.
extern Qv_Formula width_from_owner_or_zero;
extern Qv_Formula height_from_owner_or_zero;
// "set_command_and_move_old_owner": the widget becomes the SAVED_OLD_OWNER of
// its COMMAND and ~MOVE_GROW_COMMAND~ parts.
extern Qv_Formula set_command_and_move_old_owner;
// "remove_from_value_if_invalid" (the widget's LAYOUT): drops from VALUE, in
// place, the objects no longer visible up to the screen.
extern Qv_Formula remove_from_value_if_invalid;
// "return_move_inter": the owner's ~MOVE_INTERACTOR~, so that the press that
// selects may also start a move.
extern Qv_Formula return_move_inter;
// The widget's START_WHEN turned into a click, into a drag, and (for the
// grow interactor) into a plain press without shift; "LEFT_CLICK",
// "LEFT_DRAG" and "LEFT_DOWN" for an interactor without an owner.
extern Qv_Formula compute_click_start_when;
extern Qv_Formula compute_drag_start_when;
extern Qv_Formula compute_mg_start_when;
// "get_sel_widgets_impl_parent": the IMPLEMENTATION_PARENT of the COMMAND of
// the command's SELECTION_WIDGET, or no value.
extern Qv_Formula get_sel_widgets_impl_parent;

// "owner_start_where_operates_on": the widget's START_WHERE_TEST asked about
// the group it operates on.
extern Qv_Registered_Method<Qv_Where_Method_Type> owner_start_where_operates_on;
// "sel_object": the click selection.
extern Qv_Registered_Method<Qv_Mouse_Event_Method_Type> sel_object;
// "background_sel_do": the rubber band's selection.
extern Qv_Registered_Method<Qv_Current_Location_Method_Type> background_sel_do;
// "Qv_Group_Parts_Inside": the group's graphical parts lying wholly inside
// the rectangle, in part order.
extern Qv_Registered_Method<Qv_In_Region_Method_Type> Qv_Group_Parts_Inside;
// "select_all_do": the widget's VALUE becomes the GRAPHICAL_PARTS list of the
// group it operates on.
extern Qv_Registered_Method<Qv_Object_Method_Type> select_all_do;
// Undo and redo ("select_all_undo": swaps the command's VALUE and OLD_VALUE
// and gives the widget the swapped value), selective undo (the widget gets
// OLD_VALUE) and selective repeat (it gets VALUE again) of Select All. The
// widget is the command's OBJECT_MODIFIED.
extern Qv_Registered_Method<Qv_Object_Method_Type> select_all_undo;
extern Qv_Registered_Method<Qv_Object_Method_Type> select_all_selective_undo;
extern Qv_Registered_Method<Qv_Object_Method_Type> select_all_selective_repeat;

// The widget's START_WHEN as an input character: a name is parsed, an
// input character is taken; anything else stops the program.
Qv_Input_Char qv_widget_start_char(const Qv_Object& widget);
// The object of the widget's OPERATES_ON under the press.
Qv_Object qv_object_under_press(const Qv_Object& interactor, const Qv_Object& widget, const Qv_Object& window,
                                int x, int y);
