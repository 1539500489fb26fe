// The main event loop: each turn fires the due timers, updates the display
// and waits for the next window message or timer deadline.
#pragma once

#include "windows_layer/time/main_loop_flag.h"

// Turns while Qv_Main_Loop_Running is set (it does not set it itself).
void Qv_Run_Main_Loop();
// One turn on demand: fire, update, then wait at most 100 ms (wait) or only
// dispatch what is pending, and update again. Answers Qv_Main_Loop_Running.
bool Qv_Run_Event_Step(bool wait);
// Clears Qv_Main_Loop_Running and wakes the wait; the loop ends after the
// current turn.
void Qv_Stop_Main_Loop();
