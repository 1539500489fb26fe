// The state of an interactor, kept in its ~CURRENT_STATE~ slot (LOCAL, so
// each interactor has its own).
#pragma once

#include "values_objects/objects/object.h"

enum Qv_Inter_State : int {
  Qv_INTER_WAITING = 0,         // waiting for a start event
  Qv_INTER_RUNNING = 1,         // running with the pointer inside
  Qv_INTER_RUNNING_OUTSIDE = 2, // running with the pointer outside
  Qv_INTER_ABORTED = 3,         // aborted; read back as waiting
  Qv_INTER_IGNORING = 4,        // set by programs only: every event is passed by
};

// The stored state. An aborted state, a missing slot or a value that is not
// an integer reads as waiting and is written back as 0 (creating the slot).
int Qv_Get_Inter_State(const Qv_Object& interactor);
