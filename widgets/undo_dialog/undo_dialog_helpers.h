// How the undo dialog's formulas and methods find what they work on. Each of
// them gets the command of a widget of the dialog (a button of the button
// row, a check box): that command's SAVED_OLD_OWNER is the panel holding the
// widget, and the panel's OWNER is the dialog window.
#pragma once

#include "values_objects/objects/object.h"

// The dialog window of the panel that holds the command, or no object.
Qv_Object qv_undo_dialog_of(const Qv_Object& command);
// The dialog's ~UNDO_HANDLER_TO_DISPLAY~, or no object.
Qv_Object qv_undo_handler_to_display(const Qv_Object& command);
// The recorded command chosen in the dialog's menu (the menu's VALUE), or no
// object when none is chosen.
Qv_Object qv_chosen_undo_command(const Qv_Object& command);
// The VALUE of the dialog's SELECTION_WIDGET (the objects selected now), or
// no value when the dialog has no selection widget.
Qv_Value qv_current_selection_value(const Qv_Object& command);
// Tells everything that reads the chosen command to read it again: the
// menu's VALUE is noted as changed.
void qv_refresh_undo_menu(const Qv_Object& command);
