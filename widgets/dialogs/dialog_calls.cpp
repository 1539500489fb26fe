#include "widgets/dialogs/dialog_calls.h"

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "interactors/core/inter_state.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/dispatch/modal_wait.h"
#include "widgets/dialogs/dialog_methods.h"
#include "widgets/dialogs/dialog_prototypes.h"
#include "widgets/foundation/explicit_widget_run.h"
#include "widgets/foundation/widget_slot_keys.h"

namespace {

constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;
constexpr int missing_as_zero = Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero;

Qv_Value_List alert_free_list;
Qv_Value_List text_input_free_list;

// The first idle dialog of the list, taken off it, or a new instance.
Qv_Object Take_Dialog(Qv_Value_List& free_list, const Qv_Object& prototype) {
  if (free_list.Length() == 0) return prototype.Create();
  const Qv_Object dialog(free_list.Get_Nth(0));
  free_list.Move_Nth(0);
  free_list.Delete();
  return dialog;
}

void Give_Back_Dialog(Qv_Value_List& free_list, const Qv_Object& dialog) {
  if (!dialog.Valid()) return;
  const Qv_Object owner = dialog.Get_Owner_Object();
  if (owner.Valid()) owner.Remove_Part(dialog);
  free_list.Add(static_cast<Qv_Value>(dialog), true, false);
}

void Set_Waiting_Methods(const Qv_Object& command) {
  command.Set(DO_METHOD, &do_stop_waiting_for_dialog, create_or_set)
      .Set(ABORT_DO_METHOD, &do_abort_waiting_for_dialog, create_or_set);
}

void Show_On_Screen(const Qv_Object& dialog, int x, int y) {
  Qv_Screen.Add_Part(dialog);
  qv_place_dialog(dialog, x, y);
}

Qv_Object Text_Field_Of(const Qv_Object& dialog) {
  return dialog.Get_Slot_Object(INTERNAL_DIALOG_GROUP).Get_Slot_Object(INTERNAL_TEXT_WIDGET);
}

// Waits for the dialog and answers its result. However the dialog ended (a
// close box or program code ends it without OK or Cancel), a field of it
// still being edited is aborted, so that its interactor does not wait on in
// the hidden dialog.
Qv_Value Wait_For(const Qv_Object& dialog, bool modal) {
  Qv_Value result;
  Qv_Pop_Up_Window_And_Wait(dialog, result, modal);
  if (!dialog.Valid()) return result;
  const Qv_Object group = Qv_Object_In(dialog.Get(INTERNAL_DIALOG_GROUP, missing_as_zero));
  const Qv_Object field = Qv_Object_In(group, INTERNAL_TEXT_WIDGET, missing_as_zero);
  if (!field.Valid()) return result;
  const Qv_Object interactor = Qv_Object_In(field.Get(INTERNAL_INTERACTOR, missing_as_zero));
  if (interactor.Valid() && Qv_Get_Inter_State(interactor) != Qv_INTER_WAITING) Qv_Explicit_Widget_Abort(field);
  return result;
}

Qv_String Ask_File_Name(const char* prompt, const Qv_String& default_name) {
  Qv_Value_List lines;
  lines.Add(prompt);
  const Qv_Value answer = Qv_Ask_Text_In_Dialog(lines, default_name, Qv_CENTER_DIALOG, Qv_CENTER_DIALOG, true);
  if (answer.Type() == Qv_STRING_ID) return Qv_String(answer);
  return Qv_String("");
}

void Release(Qv_Value_List& free_list) {
  for (int i = 0; i < free_list.Length(); ++i) {
    Qv_Object dialog(free_list.Get_Nth(i));
    if (dialog.Valid()) dialog.Destroy();
  }
  free_list.Make_Empty();
}

}  // namespace

void qv_place_dialog(const Qv_Object& dialog, int x, int y) {
  if (x == Qv_CENTER_DIALOG) {
    x = (static_cast<int>(Qv_Screen.Get(WIDTH)) - static_cast<int>(dialog.Get(WIDTH))) / 2;
  }
  if (y == Qv_CENTER_DIALOG) {
    y = (static_cast<int>(Qv_Screen.Get(HEIGHT)) - static_cast<int>(dialog.Get(HEIGHT))) / 2;
  }
  dialog.Set(LEFT, x).Set(TOP, y);
}

void Qv_Display_Alert(const Qv_Value_List& lines, int x, int y, bool modal) {
  const Qv_Object dialog = Take_Dialog(alert_free_list, Qv_Alert_Dialog);
  dialog.Set(ITEMS, static_cast<Qv_Value>(lines), create_or_set);
  Set_Waiting_Methods(dialog.Get_Slot_Object(COMMAND));
  Show_On_Screen(dialog, x, y);
  Qv_Value result;
  Qv_Pop_Up_Window_And_Wait(dialog, result, modal);
  Give_Back_Dialog(alert_free_list, dialog);
}

void Qv_Display_Alert_Text(const Qv_String& message, int x, int y, bool modal) {
  Qv_Value_List lines;
  lines.Add(message);
  Qv_Display_Alert(lines, x, y, modal);
}

Qv_Value Qv_Ask_Text_In_Dialog(const Qv_Value_List& prompt_lines, const Qv_String& initial_text, int x, int y,
                               bool modal) {
  const Qv_String initial = initial_text.Text() != nullptr ? initial_text : Qv_String("");
  const Qv_Object dialog = Take_Dialog(text_input_free_list, Qv_Text_Input_Dialog);
  dialog.Set(ITEMS, static_cast<Qv_Value>(prompt_lines), create_or_set);
  Set_Waiting_Methods(dialog.Get_Slot_Object(COMMAND));
  // The answer reaches the dialog's VALUE through its command's VALUE, which
  // a reused dialog still holds from the last answer: it starts from the
  // initial text too, so that typing the last answer again changes it. Its
  // formula stays, so that it follows the field while the user types.
  dialog.Get_Slot_Object(COMMAND).Set(VALUE, initial, create_or_set | Qv_SET_KEEPS_FORMULA);
  dialog.Set(VALUE, initial, create_or_set);
  Show_On_Screen(dialog, x, y);
  Qv_Explicit_Widget_Start(Text_Field_Of(dialog), Qv_Value(initial.Text()));
  const Qv_Value result = Wait_For(dialog, modal);
  Give_Back_Dialog(text_input_free_list, dialog);
  return result;
}

Qv_Value Qv_Pop_Up_Dialog_And_Wait(const Qv_Object& dialog, bool modal) {
  const Qv_Object command = Qv_Object_In(dialog, COMMAND, missing_as_zero);
  if (command.Valid()) Set_Waiting_Methods(command);
  return Wait_For(dialog, modal);
}

Qv_String Qv_Ask_File_Name_For_Read(const Qv_String& default_name) {
  return Ask_File_Name("Type filename for Read:", default_name);
}

Qv_String Qv_Ask_File_Name_For_Write(const Qv_String& default_name) {
  return Ask_File_Name("Type filename for Write:", default_name);
}

const Qv_Value_List& qv_idle_alert_dialogs() { return alert_free_list; }
const Qv_Value_List& qv_idle_text_input_dialogs() { return text_input_free_list; }

void qv_release_dialog_free_lists() {
  Release(alert_free_list);
  Release(text_input_free_list);
}
