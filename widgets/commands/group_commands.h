// Group and Ungroup. Group puts the selected objects into a new group made
// from the command's ITEM_PROTOTYPE and marked ~CREATED_GROUP~, which takes
// the stacking place of the topmost of them, with their coordinates made
// relative to it, and selects it. Ungroup dissolves selected created groups:
// their parts return to the enclosing group where the group lay, with
// absolute coordinates again, and become the selection; each dissolved group
// keeps its former parts in its own ~OBJECT_MODIFIED_PLACES~ so that undo
// rebuilds the same group object.
//
// Group records OBJECT_MODIFIED (the grouped objects, bottom first),
// SAVED_OLD_OBJECT_OWNER, ~OBJECT_MODIFIED_PLACES~, HAS_BEEN_UNDONE and
// VALUE (the new group); Ungroup the same with the dissolved groups and
// VALUE the freed parts, group by group.
#pragma once

#include "interactors/core/interactor_types.h"
#include "values_objects/constraints/formula.h"
#include "values_objects/objects/object.h"
#include "values_objects/values/method_wrapper.h"

// "Group_Objects_Command" ("Group", CONTROL_p) and "Ungroup_Objects_Command"
// ("Ungroup", CONTROL_h); null before the editing-commands start-up.
extern Qv_Object Qv_Group_Objects_Command;
extern Qv_Object Qv_Ungroup_Objects_Command;

extern Qv_Registered_Method<Qv_Object_Method_Type> group_objects;
extern Qv_Registered_Method<Qv_Object_Method_Type> ungroup_objects;
// Undo takes the objects out of the group again and puts them back at their
// places (a selective undo on top); redo puts them into the same group, on
// top; a repeat groups (or ungroups) the recorded objects again, a repeat on
// new the current selection.
extern Qv_Registered_Method<Qv_Object_Method_Type> group_objects_undo;
extern Qv_Registered_Method<Qv_Object_Method_Type> group_objects_sel_undo;
extern Qv_Registered_Method<Qv_Object_Method_Type> group_objects_sel_repeat;
extern Qv_Registered_Method<Qv_Selective_Repeat_New_Method_Type> group_objects_sel_repeat_new;
extern Qv_Registered_Method<Qv_Object_Method_Type> ungroup_objects_undo;
extern Qv_Registered_Method<Qv_Object_Method_Type> ungroup_objects_sel_undo;
extern Qv_Registered_Method<Qv_Object_Method_Type> ungroup_objects_sel_repeat;
extern Qv_Registered_Method<Qv_Selective_Repeat_New_Method_Type> ungroup_objects_sel_repeat_new;

// Group: undone alone while every grouped object is visible and still in
// the created group; repeated while they are visible and direct parts of
// the operated group again.
extern Qv_Registered_Method<Qv_Selective_Allowed_Method_Type> group_selective_undo_allowed;
extern Qv_Registered_Method<Qv_Selective_Allowed_Method_Type> group_selective_repeat_allowed;
// Ungroup: undone alone while the freed parts are visible direct parts of
// the operated group; repeated while none of them is (they were regrouped);
// repeated on new objects that are all created groups the command may
// act on.
extern Qv_Registered_Method<Qv_Selective_Allowed_Method_Type> ungroup_selective_undo_allowed;
extern Qv_Registered_Method<Qv_Selective_Allowed_Method_Type> ungroup_selective_repeat_allowed;
extern Qv_Registered_Method<Qv_Selective_New_Allowed_Method_Type> ungroup_selective_repeat_new_allowed;

// "ungroup_active": something is selected, all of it created groups the
// command may act on.
extern Qv_Formula ungroup_active;

// Makes the two prototypes (editing_commands.h).
void Qv_Create_Group_Commands();
