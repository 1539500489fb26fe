/*
 * Ends the waits that the dialog calls start and decides what result they give. A button or RETURN
 * command first runs a stop method, which stores the answer in the dialog's own COMMAND; its
 * IMPLEMENTATION_PARENT then leads on to that COMMAND, whose DO_METHOD finishes the wait with the
 * window's VALUE. Cancelling text input calls the COMMAND's ABORT_DO_METHOD directly instead. The
 * remaining methods finish a wait in one step, for a close request, a dialog run as a widget, or
 * the standard commands.
 */
#include "widgets/dialogs/dialog_methods.h"

#include "graphics/core/graphics_slot_keys.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/dispatch/modal_wait.h"
#include "values_objects/objects/object.h"
#include "values_objects/support/fatal_error.h"
#include "widgets/dialogs/dialog_formulas.h"
#include "widgets/foundation/widget_slot_keys.h"

namespace {

constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;
constexpr int missing_as_zero = Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero;

// The dialog a command inside it belongs to: the WINDOW of its OWNER.
Qv_Object Dialog_Of(const Qv_Object& command) {
  // Going through WINDOW makes the depth of the owner irrelevant: commands under the button row
  // and under the RETURN interactor reach the same dialog.
  const Qv_Object owner = command.Get_Owner_Object();
  return Qv_Object_In(owner, WINDOW, missing_as_zero);
}

Qv_Object Group_Part(const Qv_Object& dialog, Qv_Slot_Key key) {
  const Qv_Object group = Qv_Object_In(dialog.Get(INTERNAL_DIALOG_GROUP, missing_as_zero));
  return Qv_Object_In(group, key, missing_as_zero);
}

// The field's editing ends with the dialog, as Cancel aborts it, so that its
// interactor does not run on between uses. The dialog command's VALUE keeps
// its formula, so that it follows the field again on the next use.
void stop_input_dialog(Qv_Object command) {
  const Qv_Object dialog = Dialog_Of(command);
  const Qv_Object field = Group_Part(dialog, INTERNAL_TEXT_WIDGET);
  // The stop must come before the field's VALUE is read below, so that the value taken is the one
  // the finished edit leaves.
  Qv_Explicit_Widget_Stop(field, Qv_Value(0));
  dialog.Get_Slot_Object(COMMAND).Set(VALUE, field.Get(VALUE), create_or_set | Qv_SET_KEEPS_FORMULA);
}

// The result is the label-or-ID of the command done, which is what the
// button panel holds after a press; RETURN does the OK command through its
// accelerator without a press, which leaves the panel as it was.
void stop_choice_dialog(Qv_Object command) {
  const Qv_Value& id = command.Get(ID, missing_as_zero);
  // An ID of 0 counts as no ID. A command with the label "OK" and no ID therefore answers "OK";
  // with ID 7 it answers 7.
  const Qv_Value chosen = id.Is_Nonzero() ? id : command.Get(LABEL, missing_as_zero);
  // A plain set will do, because the choice dialog's command has no formula on VALUE, unlike that
  // of the text input dialog.
  Dialog_Of(command).Get_Slot_Object(COMMAND).Set(VALUE, chosen, create_or_set);
}

void abort_input_dialog(Qv_Object command) {
  const Qv_Object dialog = Dialog_Of(command);
  // The field is aborted first, while the dialog is still waiting; the abort method called below
  // ends that wait.
  Qv_Explicit_Widget_Abort(Group_Part(dialog, INTERNAL_TEXT_WIDGET));
  const Qv_Object dialog_command = dialog.Get_Slot_Object(COMMAND);
  const Qv_Object_Method abort(dialog_command.Get(ABORT_DO_METHOD, missing_as_zero));
  abort(dialog_command);
}

void stop_waiting_for_dialog(Qv_Object command) {
  // This runs on the dialog's own COMMAND, whose owner is the dialog, so no WINDOW lookup is
  // needed. VALUE follows that command by formula and so already holds what the stop method
  // stored.
  const Qv_Object dialog = command.Get_Owner_Object();
  if (!dialog.Valid()) return;
  Qv_Finish_Pop_Up_Waiting(dialog, dialog.Get(VALUE, Qv_Get_Errors_As_Values));
}

void abort_waiting_for_dialog(Qv_Object command) {
  const Qv_Object dialog = command.Get_Owner_Object();
  // The integer 0 keeps Cancel apart from an empty answer, which is a string; Ask_File_Name relies
  // on the type to tell them apart.
  if (dialog.Valid()) Qv_Finish_Pop_Up_Waiting(dialog, 0);
}

void pop_up_window_destroy(Qv_Object window) {
  // A text field still being edited is not touched here; Wait_For aborts it once the wait has
  // returned.
  if (window.Valid()) Qv_Finish_Pop_Up_Waiting(window, Qv_No_Value);
}

void show_dialog(Qv_Object dialog, Qv_Value) {
  Qv_Value result;
  Qv_Pop_Up_Window_And_Wait(dialog, result, false);
}

void finish_dialog(Qv_Object dialog, Qv_Value value) {
  // A zero value leaves VALUE as it was. The wait itself ends with false either way, so the answer
  // has to be read from VALUE.
  if (value.Is_Nonzero()) dialog.Set(VALUE, value, create_or_set);
  if (!dialog.Valid()) return;
  const Qv_Object window = Qv_Object_In(dialog.Get(WINDOW, missing_as_zero));
  if (window.Valid()) Qv_Finish_Pop_Up_Waiting(window, false);
}

void abort_dialog(Qv_Object dialog) {
  if (dialog.Valid()) Qv_Finish_Pop_Up_Waiting(dialog, Qv_No_Value);
}

void standard_ok(Qv_Object command) {
  // These commands find their window through SAVED_OLD_OWNER, not through their present owner as
  // Dialog_Of does.
  const Qv_Object widget = Qv_Object_In(command.Get(SAVED_OLD_OWNER, missing_as_zero));
  if (!widget.Valid()) Qv_Fatal_Error("Lost widget");
  const Qv_Object window = Qv_Object_In(widget.Get(WINDOW, missing_as_zero));
  if (!window.Valid()) Qv_Fatal_Error("Lost window");
  // Qv_Standard_OK_Command holds true in VALUE, so the wait gives true unless the command was
  // given another VALUE.
  Qv_Finish_Pop_Up_Waiting(window, command.Get(VALUE, Qv_Get_Errors_As_Values));
}

void standard_cancel(Qv_Object command) {
  const Qv_Object widget = Qv_Object_In(command.Get(SAVED_OLD_OWNER, missing_as_zero));
  // The command's VALUE is not consulted, so changing it does not change the result of a cancel.
  Qv_Finish_Pop_Up_Waiting(Qv_Object_In(widget.Get(WINDOW, missing_as_zero)), Qv_No_Value);
}

}  // namespace

// The functions above are local to this file; other code reaches them by putting the addresses of
// these wrappers into method slots.
Qv_Registered_Method<Qv_Object_Method_Type> input_dialog_stop(stop_input_dialog, "input_dialog_stop");
Qv_Registered_Method<Qv_Object_Method_Type> choice_dialog_stop(stop_choice_dialog, "choice_dialog_stop");
Qv_Registered_Method<Qv_Object_Method_Type> input_dialog_abort(abort_input_dialog, "input_dialog_abort");
Qv_Registered_Method<Qv_Object_Method_Type> do_stop_waiting_for_dialog(stop_waiting_for_dialog,
                                                                       "do_stop_waiting_for_dialog");
Qv_Registered_Method<Qv_Object_Method_Type> do_abort_waiting_for_dialog(abort_waiting_for_dialog,
                                                                        "do_abort_waiting_for_dialog");
Qv_Registered_Method<Qv_Object_Method_Type> Qv_Default_Pop_Up_Window_Destroy_Method(
    pop_up_window_destroy, "Qv_Default_Pop_Up_Window_Destroy_Method");
Qv_Registered_Method<Qv_Explicit_Widget_Run_Method_Type> Qv_Show_Dialog_Method(show_dialog, "Qv_Show_Dialog_Method");
Qv_Registered_Method<Qv_Explicit_Widget_Run_Method_Type> Qv_Finish_Dialog_Method(finish_dialog,
                                                                                 "Qv_Finish_Dialog_Method");
Qv_Registered_Method<Qv_Object_Method_Type> Qv_Abort_Dialog_Method(abort_dialog, "Qv_Abort_Dialog_Method");
Qv_Registered_Method<Qv_Object_Method_Type> standard_ok_method(standard_ok, "standard_ok_method");
Qv_Registered_Method<Qv_Object_Method_Type> standard_cancel_method(standard_cancel, "standard_cancel_method");
