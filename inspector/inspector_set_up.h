// The inspector's front door: its start-up with the three hot keys every
// window of the application gets (F1 inspects the object under the mouse,
// F2 names it, F3 asks on the console for an object's name), opening
// inspector windows, and the offer to inspect when an object error is about
// to stop the program.
#pragma once

#include "values_objects/objects/object.h"

// Installs the slot-set hook, the object-error hook and the undo dialog's
// flashing hook; makes the hot-key interactor prototypes and the menu bar of
// inspector windows on the first call, and on every call adds one more
// instance of each hot key to the screen.
void Qv_Set_Up_Inspector();
// Lets go of the prototype handles and the window list, and empties the
// object-error and flashing hooks.
void Qv_Clean_Up_Inspector();

// Writes "~~~ Inspecting object ..." on standard output, empties the modal
// window list and opens a main inspector window on the object with the slot
// of the key selected (0: none).
void Qv_Open_Inspector(const Qv_Object& object, Qv_Slot_Key key);
// Opens the inspector on the object (the screen when it is not valid) and
// runs a main loop of its own until it is stopped.
void Qv_Open_Inspector_And_Run(const Qv_Object& object, Qv_Slot_Key key);
// The object-error hook: asks on the error stream whether to enter the
// inspector and reads the answer from standard input; "y" or "Y" runs the
// inspector, anything else (end of input too) lets the program stop.
void Qv_Ask_To_Inspect_On_Error(Qv_Object object, Qv_Slot_Key key);
