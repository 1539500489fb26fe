// The formulas that size and fill the dialog windows and tie their parts to
// the dialog's own command and VALUE.
#pragma once

#include "values_objects/constraints/formula.h"
#include "values_objects/objects/slot_key.h"

// The unnamed part key under which a dialog's group keeps its row of buttons.
inline constexpr Qv_Slot_Key DIALOG_BUTTON_PANEL = 485;

// "height_of_layout" and "width_of_layout" (a dialog window): the height
// (width) of its largest visible part plus twice TOP_OFFSET (LEFT_OFFSET),
// at least 75 (120). The parts' places are left out: the group is centred
// in the window, so its place follows the window's size.
extern Qv_Formula height_of_layout;
extern Qv_Formula width_of_layout;
// "dialog_items" (the prompt-lines map): the ITEMS of the dialog window, the
// owner of the map's owner.
extern Qv_Formula dialog_items;
// "valid_input": VALID_INPUT of the WINDOW of the owner, as a boolean.
extern Qv_Formula valid_input;
// "value_from_dialog" (the text object inside the text field): the VALUE of
// the field's window, read without a dependency on the WINDOW slot; the
// empty string without an owner or a window.
extern Qv_Formula value_from_dialog;
// "value_from_text_part" (the text dialog's COMMAND part): the VALUE of the
// text field in the dialog group of the owner's WINDOW; the empty string
// without an owner.
extern Qv_Formula value_from_text_part;
// "value_from_command" (a dialog window): the VALUE of its COMMAND, or the
// empty string when the COMMAND is no object.
extern Qv_Formula value_from_command;
// "cmd_from_dialog": the COMMAND of the WINDOW of the owner, so that a
// command whose IMPLEMENTATION_PARENT holds it makes the dialog's own command
// its parent.
extern Qv_Formula cmd_from_dialog;
