// The commands of choice interactors: the prototypes Qv_Choice_Command and
// Choice_Internal_Command, the implementation command a choice registers for
// undo, and its undo, redo, selective undo and repeat methods. Undoing a
// choice swaps the command's VALUE and OLD_VALUE and moves the SELECTED marks
// with them, so the same method serves as redo.
#pragma once

#include "interactors/core/interactor_types.h"
#include "interactors/placement/inter_location.h"
#include "values_objects/objects/object.h"
#include "values_objects/values/value.h"

// "Qv_Choice_Command" (LABEL "Choice", with the methods below) and its plain
// instance "Choice_Internal_Command"; null before set-up.
extern Qv_Object Qv_Choice_Command;
extern Qv_Object Choice_Internal_Command;

// The command methods (self is the command).
extern const Qv_Object_Method Qv_Choice_Command_Undo;            // undo and redo
extern const Qv_Object_Method Qv_Choice_Command_Selective_Undo;
extern const Qv_Object_Method Qv_Choice_Command_Repeat_Same;
extern const Qv_Selective_Repeat_New_Method Qv_Choice_Command_Repeat_New;
// A repeat on new objects that chooses the recorded value again.
extern const Qv_Selective_Repeat_New_Method Qv_Choice_Command_Repeat_New_As_Same;

// Makes the two command prototypes; Qv_Command must exist.
void Qv_Create_Choice_Commands();

// The implementation maker of choice interactors: copies the interactor's
// VALUE (also as OBJECT_MODIFIED) and OLD_VALUE into its
// IMPLEMENTATION_COMMAND part, the no value standing for a missing slot, and
// returns that part (the null object when the interactor has none).
Qv_Object Qv_Choice_Make_Implementation(const Qv_Object& interactor,
                                        const Qv_Object& object_modified,
                                        const Qv_Inter_Location& location);

// Undoes or repeats a recorded choice for the interactor in the command's
// SAVED_OLD_OWNER. The current choice (the interactor's VALUE when selective,
// else the command's) is deselected and the target (OLD_VALUE for an undo,
// new_value for a repeat with use_new, else VALUE) selected, when the
// interactor's CHOICE_SETS_SELECTED allows; the command then records
// OLD_VALUE := current and VALUE := OBJECT_MODIFIED := target, and the
// interactor's VALUE becomes the target.
void Qv_Choice_Undo_Or_Repeat(const Qv_Object& command, bool undo, bool selective, bool use_new,
                              const Qv_Value& new_value);
