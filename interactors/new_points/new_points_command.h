// The internal command of the new-points interactor: what one creation did,
// recorded for undo, redo and repeat. A recorded command holds the created
// object (OBJECT_MODIFIED and VALUE), a copy of it made at registration as
// the model for repeats (START_OBJECT), the final location (INTERIM_VALUE and
// AS_LINE), the interactor (SAVED_OLD_OWNER) and, while HAS_BEEN_UNDONE is
// true, the owner the object was taken out of (SAVED_OLD_OBJECT_OWNER).
// Undo takes the object out of its owner and keeps it alive; redo puts the
// same object back; a repeat asks the create method for another object.
#pragma once

#include "interactors/placement/inter_location.h"
#include "values_objects/objects/object.h"

// "Qv_New_Points_Internal_Command", an instance of Qv_Command; null before
// Qv_Create_New_Points_Command.
extern Qv_Object Qv_New_Points_Internal_Command;

// Makes Qv_New_Points_Internal_Command with its methods and its destroy
// demon; needs Qv_Command.
void Qv_Create_New_Points_Command();

// The command's methods: undo and redo (one procedure, which takes the
// object out or puts it back), selective undo, and repeat on the same
// objects.
void Qv_New_Points_Command_Undo(Qv_Object command);
void Qv_New_Points_Command_Selective_Undo(Qv_Object command);
void Qv_New_Points_Command_Repeat_Same(Qv_Object command);
// The common work of the three methods. An object that is out goes back
// into SAVED_OLD_OBJECT_OWNER (unless it has found an owner since); an undo
// takes it out of its owner; otherwise a repeat makes a new object from the
// saved copy at the saved location, which becomes the command's (and its
// implementation parent's) object. HAS_BEEN_UNDONE then flips, and is false
// after a repeat that made an object.
void Qv_New_Points_Undo_Or_Repeat(const Qv_Object& command, bool undo, bool selective);
// Destroy demon of the command: a command that dies while its object is out
// takes the object with it, unless the object has an owner again (other
// copies of the command may have put it back).
void Qv_New_Points_Destroy_Demon(Qv_Object command);

// Calls the command's CREATE_NEW_OBJECT_METHOD when it has one, else the
// interactor's, with (interactor, location, old object), and answers the
// new object; the null object when neither has a procedure. A slot value of
// another method type stops the program.
Qv_Object Qv_New_Points_Call_Create_Method(const Qv_Object& interactor, const Qv_Object& command,
                                           const Qv_Inter_Location& location,
                                           const Qv_Object& old_object);
// Fills the interactor's IMPLEMENTATION_COMMAND part for the undo
// registration from the interactor's VALUE (the new object, with a copy of
// it in START_OBJECT when there is one), its AS_LINE and the location; the
// part is not undone. Answers the part (null when the interactor has none).
Qv_Object Qv_New_Points_Make_Implementation_Command(const Qv_Object& interactor,
                                                    const Qv_Object& object,
                                                    const Qv_Inter_Location& location);
