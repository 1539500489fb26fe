// Selective undo and repeat: a multiple undo handler can undo any command of
// its history alone, do it again on the same objects, or do it again on new
// objects. Each works on a fresh copy of the recorded chain, relabelled
// "Undo ..." or "Repeat ...", and records that copy as the newest command, so
// that it can be undone in turn; the recorded command stays where it is.
//
// The handler-level operations live in the six selective slots of the
// multiple handler (0 in the other handlers):
//   SELECTIVE_UNDO_ALLOWED          Qv_Selective_Allowed_Method (command)
//   SELECTIVE_REPEAT_SAME_ALLOWED   Qv_Selective_Allowed_Method (command)
//   SELECTIVE_REPEAT_NEW_ALLOWED    Qv_Selective_New_Allowed_Method (command, new objects)
//   SELECTIVE_UNDO_METHOD           Qv_Handler_Selective_Undo_Method (handler, command)
//   SELECTIVE_REPEAT_SAME_METHOD    Qv_Handler_Selective_Undo_Method (handler, command)
//   SELECTIVE_REPEAT_ON_NEW_METHOD  Qv_Handler_Selective_Repeat_New_Method (handler, command, new objects)
// where the command is an entry of the handler's COMMAND list and the new
// objects are one object or a value list of objects. A test is true when
// every command from the top of the chain down to the first one that has
// the operation's method agrees (its allowed slot, when it holds a
// procedure), and some command of the chain has the method. The perform
// operations assume that their test agreed.
#pragma once

#include "interactors/core/interactor_types.h"
#include "values_objects/objects/object.h"

// Command-level tests for the allowed slots of commands (registered under
// these names). The standard ones are the defaults of Qv_Command: a command
// may be undone or repeated on the same objects while everything in its
// OBJECT_MODIFIED is visible up to the screen, and repeated on new objects
// while those are visible and their inactive marks allow the command.
extern const Qv_Selective_Allowed_Method Qv_Standard_Selective_Allowed;
extern const Qv_Selective_New_Allowed_Method Qv_Standard_Selective_New_Allowed;
extern const Qv_Selective_Allowed_Method Qv_Selective_Allowed_Return_True;
extern const Qv_Selective_Allowed_Method Qv_Selective_Allowed_Return_False;
extern const Qv_Selective_New_Allowed_Method Qv_Selective_New_Allowed_Return_True;
extern const Qv_Selective_New_Allowed_Method Qv_Selective_New_Allowed_Return_False;

// Puts the six handler-level operations into the handler's selective slots.
void Qv_Set_Up_Selective_Handler_Slots(const Qv_Object& handler);

// True when the value names nothing (no value, 0, a missing slot), when it is
// an object visible up to the screen, when it is a list whose entries are all
// such objects (an empty list passes), and for any other value. A list entry
// that is not an object stops the program.
bool Qv_Objects_Usable(const Qv_Value& value);
