// What a command of an inspector window's menu bar acts on: the main
// window whose bar holds it, that window's selected item and the item's
// object, and the registered formulas that enable the menu items as the
// selection and the history of the window change.
#pragma once

#include <string_view>

#include "values_objects/constraints/formula.h"
#include "values_objects/objects/object.h"

// The inspector window whose menu bar holds the item command: the command's
// menu item, its menu, the menu's pop-down window, the bar item that
// pop-down serves and that item's window. Empty when a step is no valid
// object (a command outside any window, say).
Qv_Object command_inspector_window(const Qv_Object& command);
// The same, stopping the program with the fatal error given when there is
// no window.
Qv_Object command_inspector_window_or_fatal(const Qv_Object& command, std::string_view fatal_message);
// The window's selected item, empty without a window or a selection.
Qv_Object selected_item_of_command(const Qv_Object& command);
// The object the selected item shows, empty without one.
Qv_Object selected_object_of_command(const Qv_Object& command);

// Complains "** Sorry, not implemented yet" on the command's window; fatal
// "window not valid" without one.
void not_implemented(const Qv_Object& command);

// The enabling formulas, evaluated on an item command. The window's
// SELECTED_ANY and INSPECT_OBJ_LIST are read with dependencies, the slots
// of the selected item without.
// "object_selected": the selected item shows a valid object.
extern Qv_Formula object_selected;
// "inter_object_selected": that object is an interactor.
extern Qv_Formula inter_object_selected;
// "constraint_selected": the selected item shows a constraint.
extern Qv_Formula constraint_selected;
// "is_there_previous": the window's history holds more than one object.
extern Qv_Formula is_there_previous;
// "slot_selected": the selected item names a slot.
extern Qv_Formula slot_selected;
// "method_slot_selected": the selected item is a value item whose slot holds
// a method. No menu item uses it.
extern Qv_Formula method_slot_selected;
