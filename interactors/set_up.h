// Start-up and clean-up of the interactor and command layer, and the
// globals it makes: the multi-window interactor list and the default start
// and stop characters that widgets pass to the explicit operations.
#pragma once

#include "interactors/priority_list.h"
#include "windows_layer/input_char.h"

// Interactors that work across windows; made empty by the set-up, never freed.
extern Qv_Priority_List* Qv_Multi_Owner_Inter_List;
// The left button going down with any click count; code 0 until set-up.
extern Qv_Input_Char Qv_Default_Start_Char;
// "ANY_MOUSE_UP"; code 0 until set-up.
extern Qv_Input_Char Qv_Default_Stop_Char;

// In this order: installs the graphics hooks that hand window input to the
// dispatch and let go of a destroyed window's interactor list, registers the
// layer's slot names, makes the multi-window list, builds the default
// characters, makes the command prototype, the interactor prototype and then
// the interactor kinds, the animation interactor last.
// Called once by Qv_Start_Up, after the graphics prototypes exist.
void Qv_Set_Up_Interactors();
// Destroys the interactor prototype with every interactor, drops pending
// deferred starts, destroys the command prototype and every command, and
// removes the graphics hooks; Qv_Shut_Down calls it after the graphics
// clean-up and before it destroys the root object.
void Qv_Clean_Up_Interactors();
