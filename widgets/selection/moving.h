// Moving and growing the selected objects. The move interactor drags the
// selected object, or an invisible proxy rectangle standing for several,
// with a dashed feedback outline; at the release the objects move (also
// into a group shown by another selection widget listed in
// MULTI_SELECTIONS, which then takes over the selection) unless a drop
// target takes them. The grow interactor resizes an object by a handle.
// Both record what they did in commands under the widget's
// ~MOVE_GROW_COMMAND~.
#pragma once

#include "interactors/core/interactor_types.h"
#include "values_objects/constraints/formula.h"
#include "values_objects/values/method_wrapper.h"

// "Qv_Compute_MG_Feedback_Object": the owner widget's line or rectangle
// feedback (by the interactor's AS_LINE), made for the widget from the
// prototype's on first use.
extern Qv_Formula Qv_Compute_MG_Feedback_Object;
// "get_owners_move_grow_command": the ~MOVE_GROW_COMMAND~ of the widget
// holding the command's interactor.
extern Qv_Formula get_owners_move_grow_command;
// "qv_operates_list": the OPERATES_ON groups of the widgets listed in the
// widget's MULTI_SELECTIONS, or false when it lists none.
extern Qv_Formula qv_operates_list;
// "move_or_grow_label": "Grow" while GROWING, else "Move".
extern Qv_Formula move_or_grow_label;

extern Qv_Registered_Method<Qv_Current_Location_Method_Type> grow_start_do;
extern Qv_Registered_Method<Qv_Object_Method_Type> new_points_start_do;
// "owner_start_where_or_fake": a selected object under the press, or the
// placed proxy rectangle when several are selected.
extern Qv_Registered_Method<Qv_Where_Method_Type> owner_start_where_or_fake;
// "sel_move_start_do": refuses, with a beep, a move of objects that forbid
// moving.
extern Qv_Registered_Method<Qv_Current_Location_Method_Type> sel_move_start_do;
extern Qv_Registered_Method<Qv_Current_Location_Method_Type> sel_move_inter_interim_do;
extern Qv_Registered_Method<Qv_Current_Location_Method_Type> sel_move_do;
// "copy_values_for_grow": the grow's values into ~MOVE_GROW_COMMAND~.
extern Qv_Registered_Method<Qv_Object_Method_Type> copy_values_for_grow;
// "sel_grow_repeat_new": a grow is not repeated on other objects: beep and
// "** Sorry Do Again Grow not supported ".
extern Qv_Registered_Method<Qv_Selective_Repeat_New_Method_Type> sel_grow_repeat_new;
