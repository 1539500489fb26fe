// The selective undo dialog and its start-up.
//
// "Undo Dialog Box" (Qv_Undo_Dialog_Box) is a 425 by 400 window listing the
// commands recorded by the undo handler in its ~UNDO_HANDLER_TO_DISPLAY~:
// a heading, a scrolling group (~UNDO_SCROLL_GROUP~) holding the menu of
// recorded commands (~UNDO_MENU_OF_COMMANDS~, a toggling menu whose VALUE is
// the chosen recorded command), the check panel ~UNDO_OPTIONS~ ("Record
// Selections", "Record Scrolling") and a row of nine action buttons that
// wraps at the window's width. Its own UNDO_HANDLER is 0, so nothing done in
// it is recorded; closing it hides it. The application sets the handler,
// SELECTION_WIDGET and ~SCROLLING_GROUP~ on its instance.
//
// "Show_Undo_DB" (Qv_Show_Undo_Dialog_Box_Command) shows the dialog in its
// UNDO_DIALOG_BOX slot, which the application adds to its instance, and
// brings it to the top.
#pragma once

#include "values_objects/objects/object.h"
#include "values_objects/values/method_wrapper.h"

// Null before the start-up.
extern Qv_Object Qv_Undo_Dialog_Box;
extern Qv_Object Qv_Show_Undo_Dialog_Box_Command;

// "do_dismiss": hides the window of the widget that did the command.
extern Qv_Registered_Method<Qv_Object_Method_Type> do_dismiss;
// "toggle_record_scrolling": sets COMMAND of the dialog's ~SCROLLING_GROUP~
// to 0 (record scrolling) when the box is ticked, else -1.
extern Qv_Registered_Method<Qv_Object_Method_Type> toggle_record_scrolling;
// "toggle_record_selections": sets IMPLEMENTATION_PARENT of the COMMAND of
// the dialog's SELECTION_WIDGET to 0 when ticked, else -1.
extern Qv_Registered_Method<Qv_Object_Method_Type> toggle_record_selections;
// "qv_show_undo_box": makes the command's UNDO_DIALOG_BOX visible and
// raises it.
extern Qv_Registered_Method<Qv_Object_Method_Type> qv_show_undo_box;

// Makes the prototypes; runs last among the widget start-ups.
void Qv_Set_Up_Undo_Dialog();
// Destroys the prototypes (unless already gone) and lets go of the handles.
void Qv_Clean_Up_Undo_Dialog();
