// The inspector's name dialogs: text input dialogs, made on first use and
// kept, that ask for the name of an object to inspect or of an interactor
// to trace. Their OK (and RETURN) act only while the text names a
// registered object of the right kind.
#pragma once

#include "inspector/menus/object_commands.h"
#include "values_objects/constraints/formula.h"
#include "values_objects/objects/object.h"
#include "values_objects/values/value.h"

// "Qv_Inspect_By_Name" and "Qv_Inter_Trace_By_Name", at (100, 100); each
// goes onto the screen when first asked, and is hidden between questions.
// Null until first used.
extern Qv_Object Qv_Inspect_By_Name;
extern Qv_Object Qv_Inter_Trace_By_Name;
// Makes both dialogs.
void make_name_dialogs();
enum class Qv_Name_Dialog { Object_To_Inspect, Interactor_To_Trace };
// Makes the dialogs when that one is not there yet, tells it the main window
// it asks for, starts its text field so that typing goes into it at once
// and waits modally for its answer: the typed name, or no string when it was
// cancelled or closed.
Qv_Value Qv_Ask_Name_In_Dialog(Qv_Name_Dialog which, const Qv_Object& main_window);
// Lets go of the dialogs (they die with the screen).
void Qv_Forget_Name_Dialogs();

// "dialog_entry_is_valid" (on a dialog): its VALUE is the name of a
// registered item.
extern Qv_Formula dialog_entry_is_valid;
// "dialog_entry_is_valid_inter": its VALUE names a valid interactor.
extern Qv_Formula dialog_entry_is_valid_inter;

// "inspect_obj_named" (Objects menu): asks for an object's name and shows the
// object in the command's window, or opens the inspector on it when that
// window is gone; "** That's not a valid object name." on the error stream
// for a name no object bears. Works without a window.
extern Qv_Inspector_Command inspect_obj_named;
// "trace_inter_named" (Interactors menu): asks for an interactor's name and
// traces that interactor; says on the error stream when the name is no valid
// object's or names an object that is no interactor.
extern Qv_Inspector_Command trace_inter_named;
