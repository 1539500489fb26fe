// The dialog prototypes and the dialogs' start-up.
//
// Every dialog is an instance of "empty_dialog_window": a window whose ITEMS
// holds the prompt lines (a Qv_Value_List of strings, or 0) and whose VALUE
// (a lasting formula reading its COMMAND part's VALUE) is its result. Its
// COMMAND part is the dialog's own command, whose DO_METHOD and
// ABORT_DO_METHOD the public calls set so that doing it ends the wait. Its
// ~DIALOG_GROUP~ part, centred in the window, stacks the prompt lines (a map
// of texts) above the dialog's widgets. The window is at least 120 by 75
// pixels and otherwise as large as its parts plus its offsets.
//
// The alert adds an OK button (RETURN is its accelerator); the text input
// dialog a text field and an OK and Cancel panel, RETURN doing OK while
// VALID_INPUT is true; the choice dialog an OK and Cancel panel whose chosen
// label is the result. The buttons' commands take the dialog's own command
// as their parent (cmd_from_dialog), so doing one does it too.
//
// The standard OK and Cancel commands end the wait of whatever window the
// widget that did them is in; the About command shows the about box.
#pragma once

#include "values_objects/objects/object.h"

// Null before the start-up.
extern Qv_Object Qv_Empty_Dialog_Window;
extern Qv_Object Qv_Alert_Dialog;
extern Qv_Object Qv_Text_Input_Dialog;
extern Qv_Object Qv_Choice_Dialog;
extern Qv_Object Qv_Standard_OK_Command;
extern Qv_Object Qv_Standard_Cancel_Command;
extern Qv_Object Qv_About_Quarvel_Command;

// Makes the twenty prototypes in order; the button, panel and text input
// prototypes must exist.
void Qv_Set_Up_Dialogs();
// Destroys the dialogs on the free lists, the about box and the prototypes
// (unless already gone), and lets go of the handles.
void Qv_Clean_Up_Dialogs();
