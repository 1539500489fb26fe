// Undo and Redo, which drive the undo handler of the window being edited
// and are never recorded themselves, and To Top and To Bottom, which raise
// the selected objects above (or lower them below) the other parts of their
// group in their old relative order, remembering each object's place
// (~OBJECT_MODIFIED_PLACES~) for the undo.
#pragma once

#include "interactors/core/interactor_types.h"
#include "values_objects/constraints/formula.h"
#include "values_objects/objects/object.h"
#include "values_objects/values/method_wrapper.h"

// "Undo_Command" ("Undo", CONTROL_z), "Redo_Command" ("Redo",
// CONTROL_SHIFT_Z), "To_Top_Objects_Command" ("To Top", CONTROL_>) and
// "To_Bottom_Objects_Command" ("To Bottom", CONTROL_<); null before the
// editing-commands start-up.
extern Qv_Object Qv_Undo_Command;
extern Qv_Object Qv_Redo_Command;
extern Qv_Object Qv_To_Top_Objects_Command;
extern Qv_Object Qv_To_Bottom_Objects_Command;

// The UNDO_HANDLER of the window of the command's selection widget, else
// of the widget holding the command; the null object when there is none.
Qv_Object Qv_Editing_Undo_Handler_Of(const Qv_Object& command);

// Undo or redo through the handler when it has something to undo or redo.
extern Qv_Registered_Method<Qv_Object_Method_Type> undo_cmd_do_undo;
extern Qv_Registered_Method<Qv_Object_Method_Type> redo_cmd_do_redo;
// Whether the handler found has something to undo, or to redo.
extern Qv_Formula undo_cmd_active;
extern Qv_Formula redo_cmd_active;

extern Qv_Registered_Method<Qv_Object_Method_Type> to_top_objects;
extern Qv_Registered_Method<Qv_Object_Method_Type> to_bottom_objects;
// Undo puts each object back below its remembered neighbour (on top when
// that has left the group), redo moves them again; a repeat moves the
// recorded objects again, a repeat on new the current selection.
extern Qv_Registered_Method<Qv_Object_Method_Type> to_top_objects_undo;
extern Qv_Registered_Method<Qv_Object_Method_Type> to_top_objects_sel_repeat;
extern Qv_Registered_Method<Qv_Selective_Repeat_New_Method_Type> to_top_objects_sel_repeat_new;
extern Qv_Registered_Method<Qv_Object_Method_Type> to_bottom_objects_undo;
extern Qv_Registered_Method<Qv_Object_Method_Type> to_bottom_objects_sel_repeat;
extern Qv_Registered_Method<Qv_Selective_Repeat_New_Method_Type> to_bottom_objects_sel_repeat_new;

// Make the prototypes (editing_commands.h): Undo and Redo, then To Top and
// To Bottom.
void Qv_Create_Undo_Redo_Commands();
void Qv_Create_Stacking_Commands();
