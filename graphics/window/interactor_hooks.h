// The two points where graphics hands a window to the interactor layer above
// it: input that arrived in the window, and the window's destruction. The
// interactor set-up installs both hooks and its clean-up removes them; while
// none is installed, input is dropped and a destroyed window has no
// interactor list to let go.
#pragma once

#include "values_objects/objects/object_forward.h"

struct Qv_Input_Event;

// Called by the window event handler with each input event of a window.
using Qv_Window_Input_Hook_Procedure = void (*)(const Qv_Object& window, const Qv_Input_Event& event);
extern Qv_Window_Input_Hook_Procedure Qv_Window_Input_Hook;

// Called by the window destroy demon once the window's drawonable and update
// record are gone.
using Qv_Window_Destroyed_Hook_Procedure = void (*)(const Qv_Object& window);
extern Qv_Window_Destroyed_Hook_Procedure Qv_Window_Destroyed_Hook;
