// Interactor tracing and animation control for the inspector's menus: thin
// commands over the input layer's interactor trace (which writes the road
// of input events through interactors to the standard output) and over the
// timer clock that drives every animation. The settings belong to those
// layers, so switching them from one inspector window affects the whole
// program.
#pragma once

#include <string>

#include "values_objects/objects/object.h"
#include "values_objects/values/method_wrapper.h"

// Do-methods of menu item commands; each receives the item command and
// ignores it.
// All interactor tracing off and the trace list emptied.
extern Qv_Registered_Method<Qv_Object_Method_Type> trace_no_interactors;
// Trace code 1: everything.
extern Qv_Registered_Method<Qv_Object_Method_Type> trace_all_interactors;
// Trace code 2: input events.
extern Qv_Registered_Method<Qv_Object_Method_Type> trace_input_events;
// Trace code 3: slots set by interactors.
extern Qv_Registered_Method<Qv_Object_Method_Type> trace_interactor_set_slots;
// Trace code 4: interactor priorities.
extern Qv_Registered_Method<Qv_Object_Method_Type> trace_interactor_priorities;
// Trace code 5: the next interactor to run.
extern Qv_Registered_Method<Qv_Object_Method_Type> trace_next_interactor;
// Trace code 6: the short form of everything.
extern Qv_Registered_Method<Qv_Object_Method_Type> short_trace_interactors;

// Traces the object selected in the main inspector window (the selected
// item's object, else the window's own) when it is a valid object: it
// joins the trace list, and tracing of events and slot setting goes on.
void trace_this_interactor(const Qv_Object& window);
// Traces the interactor that bears the registered object name; writes
// "** Object <object> is not an Interactor" for an object of another kind
// and " ** Object <name> is not valid" for a name no valid object bears,
// each as a line on the error stream.
void trace_interactor_by_name(const std::string& name);
