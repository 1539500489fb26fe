// Start-up and clean-up of the interactor and command layer.
#pragma once

// In this order: installs the graphics hooks that hand window input to the
// dispatch and let go of a destroyed window's interactor list, registers the
// layer's slot names, makes the multi-window list, builds the default
// characters, makes the command and undo-handler prototypes, the interactor
// prototype and then the interactor kinds, the animation interactor last.
// Called once by Qv_Start_Up, after the graphics prototypes exist.
void Qv_Set_Up_Interactors();
// Destroys the interactor prototype with every interactor, drops pending
// deferred starts, destroys the command prototype and every command, and
// removes the graphics hooks; Qv_Shut_Down calls it after the graphics
// clean-up and before it destroys the root object.
void Qv_Clean_Up_Interactors();
