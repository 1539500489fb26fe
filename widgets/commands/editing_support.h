// What the editing commands share: finding the selection widget a command
// acts on, ordering a selection by stacking order, copying objects into a
// group's coordinates, the clipboard, taking parts out of a group and
// putting them back where they were, and the activity formula of the
// commands that need a selection.
#pragma once

#include "values_objects/constraints/formula.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/objects/object.h"

// The shared clipboard object, "Global_Clipboard": its VALUE is the list of
// copies stored by the last cut or copy of every command whose CLIPBOARD is
// 0. Null before the editing-commands start-up.
extern Qv_Object Qv_Global_Clipboard;

// The command's SELECTION_WIDGET when nonzero, else that of the widget
// holding it (SAVED_OLD_OWNER, missing on a command never placed in a
// widget), else the null object.
Qv_Object Qv_Selection_Widget_Of(const Qv_Object& command);

// The selection as the group draws it, bottom first. A selection lying
// inside one part of the group is ordered within that part. A selected
// object found neither among the parts nor inside one stops the program.
Qv_Value_List Qv_Sort_By_Stacking_Order(const Qv_Value_List& selection, const Qv_Object& group);
// The widget's VALUE ordered in its OPERATES_ON group, and that group.
struct Qv_Sorted_Selection {
  Qv_Value_List objects;
  Qv_Object group;
};
Qv_Sorted_Selection Qv_Sorted_Selection_Of(const Qv_Object& widget);

// The part right above the object in the group, or the null object when it
// is the topmost part or not a part at all.
Qv_Object Qv_Next_Part_After(const Qv_Object& object, const Qv_Object& group);

// New ownerless copies of the objects, each moved by the offset in LEFT and
// TOP and, when the target is valid and is not the original's owner,
// converted from that owner's coordinates into the target's (kept as they
// are when no conversion is possible).
Qv_Value_List Qv_Copy_List_With_Offset(const Qv_Value_List& objects, const Qv_Object& target, int offset);

// The command's CLIPBOARD object when valid, else Global_Clipboard.
Qv_Object Qv_Clipboard_Of(const Qv_Object& command);
// Puts copies of the objects (in the operated group's coordinates) into the
// command's clipboard and keeps the list they replace in the command's
// ~OLD_CLIPBOARD_OBJECTS~; Qv_Restore_Clipboard puts that list back.
void Qv_Store_Copies_In_Clipboard(const Qv_Object& command, const Qv_Value_List& objects);
void Qv_Restore_Clipboard(const Qv_Object& command);

// Removes each object from the group, in list order.
void Qv_Remove_Parts_From_Group(const Qv_Object& group, const Qv_Value_List& objects);
// Adds each ownerless object on top of the group, in list order.
void Qv_Add_Back_Parts(const Qv_Object& group, const Qv_Value_List& objects);
// From the last object to the first: adds it when re_add and it has no
// owner, then puts it right below its remembered place when that is still
// its sibling, else on top. Lists of different lengths stop the program.
void Qv_Put_Back_Parts(const Qv_Object& group, const Qv_Value_List& objects, const Qv_Value_List& places,
                       bool re_add);

// "Qv_Active_If_Selection": the selection of the command's widget is not
// empty and no selected object's inactive marks forbid the command.
extern Qv_Formula Qv_Active_If_Selection;

// Before a repeat on the same objects: the widget's selection becomes the
// command's OBJECT_MODIFIED again.
void Qv_Select_Modified_Objects(const Qv_Object& command, const Qv_Object& widget);

// An instance of Qv_Command under the name with its LABEL, ACCELERATOR (the
// input character of that name, none for nullptr), ACTIVE (the formula, or
// true for nullptr), DO_METHOD and a SELECTION_WIDGET of 0.
Qv_Object Qv_Make_Editing_Prototype(const char* name, const char* label, const char* accelerator,
                                    const Qv_Formula* active, const Qv_Value& do_method);
// The undo-family slots of a prototype; Qv_No_Value leaves the slot as
// Qv_Command holds it. The undo method goes into UNDO_METHOD and
// REDO_METHOD alike.
struct Qv_Undo_Family {
  Qv_Value undo;
  Qv_Value selective_undo;
  Qv_Value selective_undo_allowed;
  Qv_Value repeat_same;
  Qv_Value repeat_same_allowed;
  Qv_Value repeat_on_new;
  Qv_Value repeat_new_allowed;
};
void Qv_Set_Undo_Family(const Qv_Object& prototype, const Qv_Undo_Family& family);
