// The editor demo's selective undo dialog: an instance of the undo dialog
// below the editor window, hidden until the Edit menu's
// "Undo/Redo/Repeat..." shows it. It lists the history of the window's
// undo handler and takes the selection of the canvas that holds it.
#pragma once

#include "values_objects/constraints/formula.h"
#include "values_objects/objects/object.h"

// Puts a hidden undo dialog on the screen for the window's UNDO_HANDLER,
// its SELECTION_WIDGET computed by the formula, and gives back the command
// that shows it: an instance of Show_Undo_DB holding it in UNDO_DIALOG_BOX.
Qv_Object Make_Editor_Undo_Dialog_Command(const Qv_Object& window, const Qv_Formula& selection_widget);
// Destroys the dialogs made so far, with the window they belong to.
void Destroy_Editor_Undo_Dialogs();
