/*
 * Registers the slot names the undo dialog uses and keeps the resulting keys as constants. The
 * registrations run from top to bottom before the program uses the dialog, so inserting or moving
 * a line can change the numbers of the keys after it. Static objects in other files should not
 * rely on these keys being ready.
 */
#include "widgets/undo_dialog/undo_dialog_slot_keys.h"

const Qv_Slot_Key INTERNAL_UNDO_HANDLER_TO_DISPLAY = Qv_Register_Slot_Name("~UNDO_HANDLER_TO_DISPLAY~");
const Qv_Slot_Key INTERNAL_UNDO_LABEL = Qv_Register_Slot_Name("~UNDO_LABEL~");
const Qv_Slot_Key INTERNAL_UNDO_SCROLL_GROUP = Qv_Register_Slot_Name("~UNDO_SCROLL_GROUP~");
const Qv_Slot_Key INTERNAL_UNDO_BUTTON_PANEL = Qv_Register_Slot_Name("~UNDO_BUTTON_PANEL~");
const Qv_Slot_Key INTERNAL_UNDO_MENU_OF_COMMANDS = Qv_Register_Slot_Name("~UNDO_MENU_OF_COMMANDS~");
const Qv_Slot_Key INTERNAL_SCROLLING_GROUP = Qv_Register_Slot_Name("~SCROLLING_GROUP~");
const Qv_Slot_Key INTERNAL_UNDO_OPTIONS = Qv_Register_Slot_Name("~UNDO_OPTIONS~");
const Qv_Slot_Key INTERNAL_MARK_ACCELERATOR = Qv_Register_Slot_Name("~MARK_ACCELERATOR~");
const Qv_Slot_Key INTERNAL_MARK_COMMAND_DIALOG_BOX = Qv_Register_Slot_Name("~MARK_COMMAND_DIALOG_BOX~");
const Qv_Slot_Key INTERNAL_MARK_REPEAT_COMMAND = Qv_Register_Slot_Name("~MARK_REPEAT_COMMAND~");
const Qv_Slot_Key INTERNAL_REPEAT_COMMAND_ON_NEW = Qv_Register_Slot_Name("~REPEAT_COMMAND_ON_NEW~");
const Qv_Slot_Key INTERNAL_BORDER = Qv_Register_Slot_Name("~BORDER~");
// Unlike the keys above, this one is registered under a name without tildes, the same as its
// constant.
const Qv_Slot_Key UNDO_DIALOG_BOX = Qv_Register_Slot_Name("UNDO_DIALOG_BOX");
