// Qv_Interactor: the prototype from which every interactor descends, with
// its default when-slots, where-tests, generic state methods, registration
// formulas and its command part Qv_Command_in_Interactor. Every interactor
// keeps its own ~CURRENT_STATE~, ~LAST_WINDOW~, ~LAST_WINDOWS~ and OLD_VALUE
// (their inherit rule is LOCAL).
#pragma once

#include "values_objects/objects/object.h"
#include "values_objects/objects/slot_key.h"
#include "windows_layer/input/input_char.h"
#include "windows_layer/input/input_event.h"

// The default START_WHEN of Qv_Interactor, which widgets also pass to the
// explicit operations: the left button going down with any click count;
// code 0 until the interactor set-up.
extern Qv_Input_Char Qv_Default_Start_Char;
// The default STOP_WHEN, "ANY_MOUSE_UP"; code 0 until the interactor set-up.
extern Qv_Input_Char Qv_Default_Stop_Char;

// "Qv_Interactor", an instance of the root object; null before
// Qv_Create_Interactor_Prototype and after Qv_Destroy_Interactor_Prototype.
extern Qv_Object Qv_Interactor;
// "Qv_Command_in_Interactor", the instance of Qv_Command in the COMMAND part
// of Qv_Interactor; every interactor gets its own instance of it.
extern Qv_Object Qv_Command_in_Interactor;

// Makes Qv_Command_in_Interactor and then Qv_Interactor. Needs Qv_Command,
// the default start and stop characters and the interactor slot names.
void Qv_Create_Interactor_Prototype();
// Destroys Qv_Interactor with every interactor and its command part, and
// lets go of both handles.
void Qv_Destroy_Interactor_Prototype();

// Calls the state method that Qv_Interactor holds in the slot with the same
// arguments: the generic work (state, priority, move requests) on which each
// interactor kind's own state method of that slot builds. A value of another
// method type there stops the program.
void Qv_Call_Generic_State_Method(Qv_Slot_Key key, const Qv_Object& interactor,
                                  const Qv_Object& object, const Qv_Object& window,
                                  const Qv_Input_Event& event);
