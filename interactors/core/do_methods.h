// How interactors run the do-methods of themselves and of their command
// part, and how a finished command reaches the window's undo handler. A
// do-method slot holds nothing, an object method (self), a mouse-event method
// (self, x, y, window, character) or a current-location method (self, object
// modified, location).
#pragma once

#include "interactors/placement/inter_location.h"
#include "values_objects/objects/object.h"
#include "values_objects/objects/slot_key.h"
#include "windows_layer/input/input_char.h"

// A kind's own procedure (not a registered method) that fills the
// interactor's IMPLEMENTATION_COMMAND part for the undo history and returns
// it, or the null object when there is nothing to record.
using Qv_Implementation_Maker = Qv_Object (*)(const Qv_Object& interactor,
                                              const Qv_Object& object_modified,
                                              const Qv_Inter_Location& location);

// Calls the method in the object's slot with the arguments its type takes.
// Nothing happens for an object that is not valid or a slot without a
// nonzero value; a method of another type, or a location method without a
// location, stops the program.
void Qv_Call_Command_Method(const Qv_Object& object, Qv_Slot_Key key, int x, int y,
                            const Qv_Object& window, const Qv_Input_Char& character,
                            const Qv_Object& object_modified, const Qv_Inter_Location& location);

// Calls the slot's method on the interactor, then on the command unless the
// interactor was aborted meanwhile (abort-do methods always reach the
// command). False when the interactor is gone or aborted afterwards, so the
// caller stops.
bool Qv_Inter_Run_Do_Slot(const Qv_Object& interactor, const Qv_Object& command, Qv_Slot_Key key,
                          int x, int y, const Qv_Object& window, const Qv_Input_Char& character,
                          const Qv_Object& object_modified, const Qv_Inter_Location& location);

// Runs the DO_METHOD of the interactor and the command and, unless that
// aborted the interactor, registers the command for undo.
void Qv_Inter_Do_And_Register(const Qv_Object& interactor, const Qv_Object& command, int x, int y,
                              const Qv_Object& window, const Qv_Input_Char& character,
                              const Qv_Object& object_modified,
                              const Qv_Inter_Location& location, Qv_Implementation_Maker maker);

// Registers with the undo handler of the interactor's window (when it has a
// register procedure) the implementation command the maker gives, linked
// below the command, and then the command; then runs and registers the
// commands above the command.
void Qv_Register_For_Undo(const Qv_Object& interactor, const Qv_Object& command,
                          const Qv_Object& object_modified, const Qv_Inter_Location& location,
                          Qv_Implementation_Maker maker);

// Copies VALUE, OBJECT_MODIFIED and OLD_VALUE of the interactor (the no
// value for a missing one) into its COMMAND part.
void Qv_Copy_Values_To_Command(const Qv_Object& interactor);
