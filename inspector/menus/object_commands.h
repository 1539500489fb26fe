// The commands of the inspector window's Objects and Edit menus: inspecting
// the selected object here or in a new window, going back in the window's
// history, rebuilding, flashing, closing one or every inspector window,
// quitting, and removing the selected slot; and the registered commands that
// only say they are not implemented yet. Each receives its item command and
// acts on the window whose menu bar holds it.
#pragma once

#include "values_objects/objects/object.h"
#include "values_objects/values/method_wrapper.h"

using Qv_Inspector_Command = Qv_Registered_Method<Qv_Object_Method_Type>;

// Objects. Those that need the window stop the program with the fatal error
// "window not valid" without one; a missing selection is complained about
// ("** No object selected") with a beep.
extern Qv_Inspector_Command inspect_obj_this_win;  // shows the selected object in the window
extern Qv_Inspector_Command inspect_obj_new_win;   // ... in a new window 50 pixels lower right
extern Qv_Inspector_Command inspect_previous_command;  // "inspect_previous": back in the history
extern Qv_Inspector_Command refresh_display;       // rebuilds the view
extern Qv_Inspector_Command flash_object;          // flashes the selected object
extern Qv_Inspector_Command done_this;             // closes the window
extern Qv_Inspector_Command done_all;              // closes every main inspector window
// Edit: removes the selected slot from the shown object and rebuilds;
// nothing without a selected slot.
extern Qv_Inspector_Command remove_slot;

// Registered, in no menu: each complains "** Sorry, not implemented yet".
extern Qv_Inspector_Command find_slot;
extern Qv_Inspector_Command add_new_slot;
extern Qv_Inspector_Command sort_by_recently_set;
extern Qv_Inspector_Command trace_when_this_method_called;
extern Qv_Inspector_Command break_when_this_method_called;
extern Qv_Inspector_Command trace_break_more_choices;
