// The start-up and clean-up of the gesture layer's objects, called by the
// toolkit's start-up after the widget set-up and by its shut-down.
#pragma once

// Registers the gesture slot names, then makes Qv_Gesture_Interactor with its
// command part "Qv_Command_in_Gesture" and the three gesture command
// prototypes. Needs the interactor set-up.
void Qv_Set_Up_Gesture_Interactor();
// Lets go of the four prototype handles; the prototypes themselves die with
// Qv_Interactor and Qv_Command.
void Qv_Clean_Up_Gesture_Interactor();
