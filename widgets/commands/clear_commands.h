// Clear, Clear All and Cut: they take objects out of the group a selection
// widget operates on without destroying them, keeping each object's place
// (the part right above it) so that an undo puts it back exactly there.
// Cut also puts copies of the removed objects into the clipboard.
//
// A run records OBJECT_MODIFIED (the removed objects, bottom first),
// SAVED_OLD_OBJECT_OWNER (the group), ~OBJECT_MODIFIED_PLACES~, VALUE (their
// number), OLD_VALUE (Clear All: the selection before it, else the null
// object), HAS_BEEN_UNDONE false and, for Cut, ~OLD_CLIPBOARD_OBJECTS~. The
// selection becomes empty.
#pragma once

#include "interactors/core/interactor_types.h"
#include "values_objects/constraints/formula.h"
#include "values_objects/objects/object.h"
#include "values_objects/values/method_wrapper.h"

// "Delete_Objects_Command" ("Clear", DELETE), "Delete_All_Objects_Command"
// ("Clear All", CONTROL_DELETE) and "Cut_Objects_Command" ("Cut",
// CONTROL_x); null before the editing-commands start-up.
extern Qv_Object Qv_Delete_Objects_Command;
extern Qv_Object Qv_Delete_All_Objects_Command;
extern Qv_Object Qv_Cut_Objects_Command;

// "delete_objects", "delete_all_objects", "cut_objects".
extern Qv_Registered_Method<Qv_Object_Method_Type> delete_objects;
extern Qv_Registered_Method<Qv_Object_Method_Type> delete_all_objects;
extern Qv_Registered_Method<Qv_Object_Method_Type> cut_objects;

// The undo family of Clear and Clear All, and that of Cut. Undo puts the
// objects back at their places (and Cut the clipboard's old list), redo
// takes them out again; a selective undo adds the objects still ownerless on
// top and leaves the clipboard alone; a repeat removes the recorded objects
// again, a repeat on new the current selection.
extern Qv_Registered_Method<Qv_Object_Method_Type> delete_objects_undo;
extern Qv_Registered_Method<Qv_Object_Method_Type> delete_objects_sel_undo;
extern Qv_Registered_Method<Qv_Object_Method_Type> delete_objects_sel_repeat;
extern Qv_Registered_Method<Qv_Selective_Repeat_New_Method_Type> delete_objects_sel_repeat_new;
extern Qv_Registered_Method<Qv_Object_Method_Type> cut_objects_undo;
extern Qv_Registered_Method<Qv_Object_Method_Type> cut_objects_sel_undo;
extern Qv_Registered_Method<Qv_Object_Method_Type> cut_objects_sel_repeat;
extern Qv_Registered_Method<Qv_Selective_Repeat_New_Method_Type> cut_objects_sel_repeat_new;

// "Qv_Delete_Selective_Undo_Allowed": while some removed object is not
// visible on the screen (not all have come back).
extern Qv_Registered_Method<Qv_Selective_Allowed_Method_Type> Qv_Delete_Selective_Undo_Allowed;

// "active_if_any": the operated group has parts and none forbids the
// command.
extern Qv_Formula active_if_any;

// Makes the three prototypes (editing_commands.h).
void Qv_Create_Clear_Commands();
