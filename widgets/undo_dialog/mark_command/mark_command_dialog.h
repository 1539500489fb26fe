// The Mark Command dialog: a 400 by 150 window inside the undo dialog,
// centred in it and hidden until the undo dialog's "Mark Command..." button
// shows it, modally, for the command chosen in the undo dialog's menu. It
// shows that command's entry text, a one-key field ("Accelerator key:")
// that replaces its text by the short name of each key typed and ignores
// clicks, a choice between repeating on the same objects and on the current
// selection, and the buttons OK (mark with the key, or unmark when the field
// is empty), Cancel and Remove (unmark).
//
// Its parts, by slot: ~BORDER~ (a 2-pixel frame), ~UNDO_LABEL~ (the heading),
// ACCELERATOR (the key field), ~UNDO_OPTIONS~ (the radio panel, VALUE 2 for
// the same objects, 3 for the current selection) and ~UNDO_BUTTON_PANEL~.
// Its COMMAND holds the command last shown in it. A close request ends the
// wait as Cancel does.
#pragma once

#include "interactors/core/interactor_types.h"
#include "values_objects/objects/object.h"
#include "values_objects/values/method_wrapper.h"

// "Mark Command Dialog Box", the prototype of the undo dialog's
// ~MARK_COMMAND_DIALOG_BOX~ part. Null before the start-up.
extern Qv_Object Qv_Mark_Command_Dialog_Box;

// "display_mark_window" (the undo dialog's "Mark Command..." command):
// fills the Mark Command dialog for the chosen command and waits for it.
// Nothing happens when no command is chosen.
extern Qv_Registered_Method<Qv_Object_Method_Type> display_mark_window;
// "mark_ok": an empty key field unmarks the command. A text that names no
// key, an undo dialog without a selection widget in a window, or a key that
// another command of that window already has (an alert says which) beeps
// and keeps the dialog open; otherwise the command is marked with the key.
extern Qv_Registered_Method<Qv_Object_Method_Type> mark_ok;
// "mark_cancel": ends the wait, changing nothing.
extern Qv_Registered_Method<Qv_Object_Method_Type> mark_cancel;
// "mark_remove": unmarks the command and ends the wait.
extern Qv_Registered_Method<Qv_Object_Method_Type> mark_remove;
// "single_char_method": a key replaces the whole text by its short name; a
// mouse button changes nothing.
extern Qv_Registered_Method<Qv_Text_Edit_Method_Type> single_char_method;

// "close_undo_dialog", the undo dialog's ~DESTROY_WINDOW_METHOD~: a close
// request hides the undo dialog, first ending its Mark Command dialog's wait
// as Cancel does, so that no hidden dialog is left waiting.
extern Qv_Registered_Method<Qv_Object_Method_Type> close_undo_dialog;

// Sets the VALUE of the dialog's ~UNDO_OPTIONS~ to 3 when the command's
// repeat command repeats on the current selection, else 2.
void qv_show_mark_choice(const Qv_Object& command, const Qv_Object& dialog);

// Makes Repeat_Other_Command and the Mark Command dialog; the undo dialog's
// start-up calls it before making its own prototypes.
void Qv_Set_Up_Mark_Command();
// Destroys what it made (unless already gone) and lets go of the handles.
void Qv_Clean_Up_Mark_Command();
