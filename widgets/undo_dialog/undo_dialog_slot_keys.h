// The undo dialog's slot keys: dynamic keys registered by name at static
// initialisation, in this order, so their numbers are fixed for a program.
#pragma once

#include "values_objects/objects/slot_key.h"

// On the dialog window.
extern const Qv_Slot_Key INTERNAL_UNDO_HANDLER_TO_DISPLAY;  // the undo handler shown, or 0
extern const Qv_Slot_Key INTERNAL_UNDO_LABEL;               // the heading
extern const Qv_Slot_Key INTERNAL_UNDO_SCROLL_GROUP;        // the scrolling group holding the menu
extern const Qv_Slot_Key INTERNAL_UNDO_BUTTON_PANEL;        // the row of action buttons
// On the scrolling group: the menu of recorded commands.
extern const Qv_Slot_Key INTERNAL_UNDO_MENU_OF_COMMANDS;
// On the dialog window: a scrolling group whose scrolling may be recorded, or 0.
extern const Qv_Slot_Key INTERNAL_SCROLLING_GROUP;
extern const Qv_Slot_Key INTERNAL_UNDO_OPTIONS;  // the two check boxes
// On a recorded command: its accelerator key, an input character value.
extern const Qv_Slot_Key INTERNAL_MARK_ACCELERATOR;
extern const Qv_Slot_Key INTERNAL_MARK_COMMAND_DIALOG_BOX;
extern const Qv_Slot_Key INTERNAL_MARK_REPEAT_COMMAND;
extern const Qv_Slot_Key INTERNAL_REPEAT_COMMAND_ON_NEW;
extern const Qv_Slot_Key INTERNAL_BORDER;
// On a Show_Undo_DB command: the undo dialog it shows.
extern const Qv_Slot_Key UNDO_DIALOG_BOX;
