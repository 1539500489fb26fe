// The internal command of the move-grow interactor: what one move or grow
// did, recorded for undo, redo, selective undo and repeat. A recorded
// command holds OBJECT_MODIFIED (the object), GROWING, OLD_VALUE (its place
// before, in its owner's coordinates then) and VALUE (its place after, in its
// final owner's coordinates). Undo puts the object back into the owner and
// place of OLD_VALUE and exchanges OLD_VALUE and VALUE, so the same method
// redoes it; a repeat puts the object at the recorded final place.
#pragma once

#include "interactors/placement/inter_location.h"
#include "values_objects/objects/object.h"
#include "values_objects/values/value.h"

// "Qv_Move_Grow_Interal_Command" (so spelled), an instance of Qv_Command;
// null before Qv_Create_Move_Grow_Command.
extern Qv_Object Qv_Move_Grow_Interal_Command;

// Makes Qv_Move_Grow_Interal_Command with its methods; needs Qv_Command.
void Qv_Create_Move_Grow_Command();

// The command's methods: undo and redo (one procedure), selective undo,
// repeat on the same object, and repeat on a new object (which must be an
// object, else the program stops).
void Qv_Move_Grow_Command_Undo(Qv_Object command);
void Qv_Move_Grow_Command_Selective_Undo(Qv_Object command);
void Qv_Move_Grow_Command_Repeat_Same(Qv_Object command);
void Qv_Move_Grow_Command_Repeat_New(Qv_Object command, Qv_Value new_object);
// The common work of the four methods; with use_new the new object replaces
// OBJECT_MODIFIED first. A selective undo first records the object's present
// place into VALUE, a selective repeat into OLD_VALUE.
void Qv_Move_Grow_Undo_Or_Repeat(const Qv_Object& command, bool undo, bool selective, bool use_new,
                                 const Qv_Object& new_object);

// Fills the interactor's IMPLEMENTATION_COMMAND part for the undo
// registration: OBJECT_MODIFIED, GROWING, VALUE (the location in the
// object's owner's coordinates; a location that cannot be put there stops
// the program) and OLD_VALUE (the interactor's). Answers the part, or the
// part's null value unchanged when the interactor has none.
Qv_Object Qv_Move_Grow_Make_Implementation(const Qv_Object& interactor, const Qv_Object& object,
                                           const Qv_Inter_Location& location);
