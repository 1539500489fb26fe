// Interactor tracing: the switches that say which interactors and which
// classes of messages write a running account to the standard output, and the
// tests every tracing site asks before it writes.
#pragma once

#include "values_objects/lists/value_list.h"
#include "values_objects/objects/object.h"

// Trace codes kept in Qv_Inter_Trace_List.
enum Qv_Inter_Trace_Code : int {
  Qv_TRACE_NONE = 0,        // switches all tracing off; never stays in the list
  Qv_TRACE_EVERYTHING = 1,  // every trace test is true
  Qv_TRACE_EVENTS = 2,      // events of traced interactors (recorded, read by no test)
  Qv_TRACE_SETTING_SLOTS = 3,  // slots set by the kinds and commands
  Qv_TRACE_PRIORITIES = 4,  // window interactor lists, registration, modal blocking
  Qv_TRACE_NEXT_INTERACTOR = 5,  // arms the trace of the next interactor to run
  Qv_TRACE_SHORT = 6,       // one line per state transition
};

// Trace codes (integers) and traced interactors (objects), in the order added.
extern Qv_Value_List Qv_Inter_Trace_List;
// False at start; only code 0 switches it back off.
extern bool Qv_Inter_Tracing_On;
// Set by code 5 until the next interactor starts or runs.
extern bool Qv_Trace_Next_Pending;

// 0 clears and switches off; 1 and 6 replace the list; 5 arms the
// next-interactor trace; any other code is appended. All but 5 print the
// settings.
void Qv_Trace_Interactors(int code);
// Appends the interactor and, when missing, the codes 2 and 3.
void Qv_Trace_One_Interactor(const Qv_Object& interactor);
void Qv_Stop_Tracing_Interactors();
// Tracing is on and the list holds 1 or the code.
bool Qv_Trace_Code_Is_On(int code);
// Tracing is on and the list holds 1 or the interactor.
bool Qv_Trace_Is_On_For(const Qv_Object& interactor);
// Writes what is traced to the standard output and flushes it.
void Qv_Print_Trace_Settings();
// Called when an interactor starts or runs: traces it when code 5 is armed.
void Qv_Trace_If_Next_Interactor(const Qv_Object& interactor);

// With trace code 3 on: "++ Object <interactor> setting <slot name> of
// <object> to <value>" and a line end, for a slot that a kind or a command
// is about to set.
void Qv_Trace_Command_Slot_Set(const Qv_Object& interactor, const Qv_Object& object,
                               Qv_Slot_Key key, const Qv_Value& value);
