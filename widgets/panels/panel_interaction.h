// How a button panel is operated: the where-test that picks the item under
// the pointer, the do-method that turns the interactor's choice into the
// panel's VALUE and hands the action on to the item's or the panel's
// command, and the panel's abort and start from program code.
#pragma once

#include "interactors/core/interactor_types.h"
#include "values_objects/objects/object.h"
#include "widgets/foundation/explicit_widget_run.h"

// "Qv_In_Active_Widget_Part": the topmost part of the panel at the point
// when the point lies inside the panel and its owners and the part is not
// inactive; else the null object.
extern Qv_Registered_Method<Qv_Where_Method_Type> Qv_In_Active_Widget_Part;
// "Qv_Inter_For_Panel_Do", the DO_METHOD of the panel interactor's command:
// the panel's OLD_VALUE := its VALUE, its VALUE := the labels-or-IDs of the
// interactor's choice; the command records both; then the parent is the
// command of the item last under the pointer when it has one (its new value
// the item's label-or-ID when chosen, else 0), else the panel's command (its
// new value the panel's); the parent records its old and new value and
// becomes the command's IMPLEMENTATION_PARENT (the null object when there
// is none, so the chain ends here).
extern Qv_Registered_Method<Qv_Object_Method_Type> Qv_Inter_For_Panel_Do;
// "button_panel_abort_method": aborts the panel's interactor and puts back
// the panel's OLD_VALUE.
extern Qv_Registered_Method<Qv_Object_Method_Type> button_panel_abort_method;
// "widget_first_member_start_method": a non-zero value becomes the panel's
// VALUE; then the interactor starts on the first item (the null object for
// a panel without items).
extern Qv_Registered_Method<Qv_Explicit_Widget_Run_Method_Type> widget_first_member_start_method;

// The panel's VALUE := the labels-or-IDs of the interactor's VALUE (a list
// of items gives a list in the same order, one item its label-or-ID, else 0).
void qv_panel_value_from_inter(const Qv_Object& interactor);
// Whether the interactor's VALUE is the item or a list holding it.
bool qv_item_is_chosen(const Qv_Object& interactor, const Qv_Object& item);
