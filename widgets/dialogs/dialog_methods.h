// The methods that end a dialog's wait with its result, run a dialog as a
// widget, and serve the standard OK and Cancel commands of any window.
#pragma once

#include "values_objects/values/method_wrapper.h"
#include "widgets/foundation/explicit_widget_run.h"

// Each of these receives the command that was done; the dialog is the
// WINDOW of that command's OWNER.
// "input_dialog_stop": the dialog's COMMAND takes the text field's VALUE.
extern Qv_Registered_Method<Qv_Object_Method_Type> input_dialog_stop;
// "choice_dialog_stop": the dialog's COMMAND takes the done command's ID, or
// its LABEL when it has none: the pressed button's label-or-ID, also when
// RETURN did OK without a press.
extern Qv_Registered_Method<Qv_Object_Method_Type> choice_dialog_stop;
// "input_dialog_abort": aborts the text field, then calls the
// ABORT_DO_METHOD of the dialog's COMMAND with that command.
extern Qv_Registered_Method<Qv_Object_Method_Type> input_dialog_abort;

// The DO_METHOD and ABORT_DO_METHOD that the public calls give a dialog's
// COMMAND: the wait of the command's owner ends with the dialog's VALUE
// ("do_stop_waiting_for_dialog") or with the integer 0
// ("do_abort_waiting_for_dialog").
extern Qv_Registered_Method<Qv_Object_Method_Type> do_stop_waiting_for_dialog;
extern Qv_Registered_Method<Qv_Object_Method_Type> do_abort_waiting_for_dialog;

// "Qv_Default_Pop_Up_Window_Destroy_Method": a close request ends the
// window's wait with no value; the window is hidden, not destroyed.
extern Qv_Registered_Method<Qv_Object_Method_Type> Qv_Default_Pop_Up_Window_Destroy_Method;

// "Qv_Show_Dialog_Method" (a dialog's ~WIDGET_START_METHOD~): waits for the
// dialog, not modally; the value and the result are not used.
extern Qv_Registered_Method<Qv_Explicit_Widget_Run_Method_Type> Qv_Show_Dialog_Method;
// "Qv_Finish_Dialog_Method" (a dialog's ~WIDGET_STOP_METHOD~): a non-zero
// value becomes the dialog's VALUE, and the wait ends with false.
extern Qv_Registered_Method<Qv_Explicit_Widget_Run_Method_Type> Qv_Finish_Dialog_Method;
// "Qv_Abort_Dialog_Method" (a dialog's ~WIDGET_ABORT_METHOD~): an abort from
// program code ends the wait with no value, as a close request does.
extern Qv_Registered_Method<Qv_Object_Method_Type> Qv_Abort_Dialog_Method;

// "standard_ok_method": the wait of the window of the command's
// SAVED_OLD_OWNER ends with the command's VALUE ("Lost widget" and "Lost
// window" stop the program when either is missing).
extern Qv_Registered_Method<Qv_Object_Method_Type> standard_ok_method;
// "standard_cancel_method": the wait of that window ends with no value.
extern Qv_Registered_Method<Qv_Object_Method_Type> standard_cancel_method;
