// The menu commands over slot tracing: trace or break when the selected
// slot is set, show its old values beside its value, and break into the
// debugger now. The first three act on the selected slot of the command's
// window and say on the error stream when none is selected; each stops the
// program with the fatal error "inspector window not valid" without a
// window, and does nothing while the window shows no valid object.
#pragma once

#include "inspector/menus/object_commands.h"

// Switches a trace of the selected slot: on, reported on the error stream
// and shown on its value item; off again when that is all the slot had.
extern Qv_Inspector_Command trace_when_this_slot_set;
// Switches a break on the selected slot; switching it off (or on while a
// trace is on) removes the slot's trace and break records alike.
extern Qv_Inspector_Command break_when_this_slot_set;
// Switches the collecting of the selected slot's old values, shown in
// orange after its value item; off takes them off the window.
extern Qv_Inspector_Command show_old_slot_values;
// Breaks into the debugger at once (a line on the error stream without one).
extern Qv_Inspector_Command break_now;
