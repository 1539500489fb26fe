// Copy, Paste and Duplicate. Copy puts copies of the selected objects into
// the clipboard without changing the picture; Paste adds fresh copies of the
// clipboard's list on top of the operated group and selects them; Duplicate
// adds copies of the selected objects shifted 10 pixels right and down and
// selects them, keeping unshifted copies in START_OBJECT as the pattern for
// repeats.
//
// A run records OBJECT_MODIFIED (Copy: the copied objects bottom first;
// Paste and Duplicate: the new objects), SAVED_OLD_OBJECT_OWNER (the
// group), HAS_BEEN_UNDONE false and VALUE (their number); Paste and
// Duplicate keep the selection before them in OLD_VALUE, Copy the
// clipboard's old list in ~OLD_CLIPBOARD_OBJECTS~.
#pragma once

#include "interactors/core/interactor_types.h"
#include "values_objects/constraints/formula.h"
#include "values_objects/objects/object.h"
#include "values_objects/values/method_wrapper.h"

// "Copy_Objects_Command" ("Copy", CONTROL_c), "Paste_Objects_Command"
// ("Paste", CONTROL_v) and "Duplicate_Objects_Command" ("Duplicate",
// CONTROL_d); null before the editing-commands start-up.
extern Qv_Object Qv_Copy_Objects_Command;
extern Qv_Object Qv_Paste_Objects_Command;
extern Qv_Object Qv_Duplicate_Objects_Command;

extern Qv_Registered_Method<Qv_Object_Method_Type> copy_objects;
extern Qv_Registered_Method<Qv_Object_Method_Type> paste_objects;
extern Qv_Registered_Method<Qv_Object_Method_Type> duplicate_objects;

// Copy: undo gives the clipboard back its old list, redo stores fresh
// copies; a repeat copies the recorded objects again, a repeat on new the
// current selection.
extern Qv_Registered_Method<Qv_Object_Method_Type> copy_objects_undo;
extern Qv_Registered_Method<Qv_Object_Method_Type> copy_objects_sel_repeat;
extern Qv_Registered_Method<Qv_Selective_Repeat_New_Method_Type> copy_objects_sel_repeat_new;
// Paste and Duplicate: undo takes the new objects away and gives back the
// selection before them (a selective undo leaves the selection alone), redo
// puts them back on top and selects them. A repeated paste pastes the
// current clipboard; a repeated duplicate copies the stored pattern, and a
// duplicate repeated on new copies the current selection and stores it as
// the new pattern.
extern Qv_Registered_Method<Qv_Object_Method_Type> paste_objects_undo;
extern Qv_Registered_Method<Qv_Object_Method_Type> paste_objects_sel_undo;
extern Qv_Registered_Method<Qv_Object_Method_Type> paste_objects_sel_repeat;
extern Qv_Registered_Method<Qv_Object_Method_Type> duplicate_objects_undo;
extern Qv_Registered_Method<Qv_Object_Method_Type> duplicate_objects_sel_undo;
extern Qv_Registered_Method<Qv_Object_Method_Type> duplicate_objects_sel_repeat;
extern Qv_Registered_Method<Qv_Selective_Repeat_New_Method_Type> duplicate_objects_sel_repeat_new;

// "active_if_clipboard": the command's clipboard list is not empty.
extern Qv_Formula active_if_clipboard;

// Makes the three prototypes (editing_commands.h).
void Qv_Create_Copy_Commands();
