// Interactors made in the tests from the root object, with every slot the
// state machine and the dispatch read, and state methods that log each call
// and keep ~CURRENT_STATE~ the way an interactor kind does: start enters the
// running state (or stays waiting when not CONTINUOUS), outside and back
// inside switch between 2 and 1, stop waits again, a stop outside aborts and
// abort leaves 3.
#pragma once

#include <string>
#include <vector>

#include "values_objects/objects/object.h"
#include "windows_layer/input/input_char.h"
#include "windows_layer/input/input_event.h"

namespace interactor_tests {

// "<interactor> <what>[ over <object>]" for each state method called, in order.
std::vector<std::string>& State_Log();

// The character of the name, except that "MOUSE_MOVED" gives a move as the
// window system reports it (button state 0, click count 1).
Qv_Input_Char Test_Char(const char* name);
// An event of the test character at (x, y) with no surface.
Qv_Input_Event Test_Event(const char* name, int x, int y);

// An interactor that starts on a left press anywhere in its owner (which
// may be null), stops on any release and aborts on CONTROL_g; its running
// where-test is true.
Qv_Object Recording_Interactor(const char* name, const Qv_Object& owner);

// A running where-test that hits the owner while x is below 100.
void Use_Left_Half_Running_Test(const Qv_Object& interactor);

// The stored ~CURRENT_STATE~ (without the read-back of an aborted state).
int Stored_State(const Qv_Object& interactor);

}  // namespace interactor_tests
