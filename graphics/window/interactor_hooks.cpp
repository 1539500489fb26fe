/*
 * Both hooks start null, so callers must test before calling.
 */
#include "graphics/window/interactor_hooks.h"

Qv_Window_Input_Hook_Procedure Qv_Window_Input_Hook = nullptr;
Qv_Window_Destroyed_Hook_Procedure Qv_Window_Destroyed_Hook = nullptr;
