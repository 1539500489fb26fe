// Command objects: the prototype Qv_Command from which every command
// descends, and the implementation chain that links a low-level command to
// the higher-level command it implements (IMPLEMENTATION_PARENT upward,
// ~IMPLEMENTATION_CHILD~ downward). A recorded chain is a top command, whose
// IMPLEMENTATION_PARENT is 0, and the commands below it.
#pragma once

#include "interactors/core/interactor_types.h"
#include "values_objects/objects/object.h"
#include "values_objects/objects/slot_key.h"
#include "values_objects/values/value.h"

// The command prototype, "Qv_Command"; null before Qv_Set_Up_Commands.
extern Qv_Object Qv_Command;

// Creates Qv_Command with its slots; the slot names must be registered.
void Qv_Set_Up_Commands();
// Destroys Qv_Command and every command made from it.
void Qv_Clean_Up_Commands();

// The UNDO_HANDLER of the object's WINDOW, or the null object when either is
// missing or zero.
Qv_Object Qv_Undo_Handler_Of(const Qv_Object& object);
// Runs the DO_METHOD of each command up the IMPLEMENTATION_PARENT chain and
// offers each to the handler through the register method (which may be
// without a procedure). A DO_METHOD that sets ~COMMAND_IS_ABORTING~ stops the
// walk: that command is not registered and none above it runs.
void Qv_Do_Parent_Commands(const Qv_Object& command, const Qv_Object& handler,
                           const Qv_Register_Command_Method& register_method);
// Links the command into its parent's ~IMPLEMENTATION_CHILD~ (unless that is
// -2); true whenever the command's IMPLEMENTATION_PARENT is nonzero.
bool Qv_Note_Implementation_Child(const Qv_Object& command);
// Puts "Undo " (SELECTIVE_UNDO_METHOD) or "Repeat " (the two repeat slots)
// before the SHORT_LABEL, or the LABEL when SHORT_LABEL is 0, when it is a
// string. Any other slot stops the program.
void modify_label_name(const Qv_Object& command, Qv_Slot_Key key);
// Runs the method slot on the lowest command of the chain below the command
// first, then on each parent up to the top. With copy_first the chain is
// copied (and the top copy relabelled) first and the copies are run. The
// new value is passed to SELECTIVE_REPEAT_ON_NEW_METHOD only. Returns the
// top command that was run.
Qv_Object Qv_Perform_Command_Method(const Qv_Object& command, Qv_Slot_Key key, bool copy_first,
                                    const Qv_Value& new_value);
// A copy of the command and every command below it, linked both ways; the
// originals are not changed. Returns the top copy.
Qv_Object Qv_Copy_Command_Chain(const Qv_Object& command);
// Destroys the command and every command below it.
void Qv_Destroy_Command_Chain(const Qv_Object& command);
