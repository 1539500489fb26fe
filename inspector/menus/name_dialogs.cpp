/*
 * Asks for an object's name in a dialog and then inspects or traces that object. A menu command
 * calls Qv_Ask_Name_In_Dialog, which makes the dialogs on first use, starts the text field and
 * waits for the answer. While the user types, a formula on the dialog judges the entry; the
 * command looks the name up again once the answer is back. Both dialogs are kept in globals and
 * reused.
 */
#include "inspector/menus/name_dialogs.h"

#include <iostream>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/slot_reading.h"
#include "inspector/inspector_set_up.h"
#include "inspector/inspector_slot_keys.h"
#include "inspector/inspector_window.h"
#include "inspector/interactor_tracing.h"
#include "inspector/menus/command_window.h"
#include "interactors/core/interactor_prototype.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/support/item_registry.h"
#include "values_objects/values/shared_string.h"
#include "widgets/dialogs/dialog_calls.h"
#include "widgets/dialogs/dialog_prototypes.h"
#include "widgets/foundation/explicit_widget_run.h"
#include "widgets/foundation/widget_slot_keys.h"

Qv_Object Qv_Inspect_By_Name;
Qv_Object Qv_Inter_Trace_By_Name;

namespace {

constexpr int Create_Or_Set = Qv_Set_May_Create | Qv_Set_May_Exist;
constexpr int Dialog_Corner = 100;

Qv_Object Text_Field_Of(const Qv_Object& dialog) {
  // Read without error flags, so the dialog must already have its group and text widget.
  return dialog.Get_Slot_Object(INTERNAL_DIALOG_GROUP).Get_Slot_Object(INTERNAL_TEXT_WIDGET);
}

// The dialog's text, empty when it holds no string: the VALUE of the
// dialog's field, the text being typed.
const char* Entry_Of(const Qv_Object& dialog) {
  const Qv_Value& value = Text_Field_Of(dialog).Get(VALUE, Qv_Get_Errors_As_Values);
  // The field may hold no string yet, and the formulas run on it all the same; an empty string
  // then makes the entry invalid.
  if (value.Type() != Qv_STRING_ID) return "";
  const char* text = Qv_String(value).Text();
  return text != nullptr ? text : "";
}

// The valid object the name is registered for, or empty.
Qv_Object Object_Named(const char* name) {
  // An empty name is turned away before the lookup, as is the null a string without text may give.
  if (name == nullptr || *name == '\0') return Qv_Object();
  const Qv_Value named = Qv_Root_Object.Lookup_Name(name);
  return Qv_Object::Value_Is_Object(named) && Qv_Object(named).Valid() ? Qv_Object(named) : Qv_Object();
}

bool entry_is_registered(const Qv_Object& dialog) {
  const char* entry = Entry_Of(dialog);
  // Accepts whatever is registered under the name, object or not. An entry can therefore pass here
  // and still be refused by inspect_named_object.
  return *entry != '\0' && Qv_Find_Named_Item(entry) != nullptr;
}

bool entry_is_interactor(const Qv_Object& dialog) {
  const Qv_Object object = Object_Named(Entry_Of(dialog));
  return object.Valid() && Qv_Interactor.Valid() && object.Derives_From(Qv_Interactor);
}

Qv_Object Make_Name_Dialog(const char* name, const char* prompt, const Qv_Formula& valid) {
  Qv_Object dialog = Qv_Text_Input_Dialog.Create(name);
  Qv_Value_List lines;
  lines.Add(prompt);
  // The prompt is the dialog's only line, and VALID_INPUT is a formula, so the verdict follows the
  // text.
  dialog.Set(ITEMS, Qv_Value(lines), Create_Or_Set)
      .Set(VALID_INPUT, valid.Make_Constraint(), Create_Or_Set)
      .Set(LEFT, Dialog_Corner)
      .Set(TOP, Dialog_Corner);
  return dialog;
}

void inspect_named_object(Qv_Object command) {
  const Qv_Object window = command_inspector_window(command);
  const Qv_Value answer = Qv_Ask_Name_In_Dialog(Qv_Name_Dialog::Object_To_Inspect, window);
  // An answer that is not a string means no name was given, and the command ends without a
  // message.
  if (answer.Type() != Qv_STRING_ID) return;
  const Qv_Object object = Object_Named(Qv_String(answer).Text());
  if (!object.Valid()) {
    std::cerr << "** That's not a valid object name." << std::endl;
  } else if (window.Valid() && Qv_Quiet_Object(window, OWNER).Valid()) {
    show_object_in_window(window, object, 0);
  } else {
    Qv_Open_Inspector(object, 0);
  }
}

void trace_named_interactor(Qv_Object command) {
  const Qv_Value answer =
      Qv_Ask_Name_In_Dialog(Qv_Name_Dialog::Interactor_To_Trace, command_inspector_window(command));
  // No check of the object here: trace_interactor_by_name looks the name up and reports a bad one
  // itself.
  if (answer.Type() == Qv_STRING_ID) trace_interactor_by_name(Qv_String(answer).Text());
}

}  // namespace

Qv_Formula dialog_entry_is_valid(entry_is_registered, "dialog_entry_is_valid");
Qv_Formula dialog_entry_is_valid_inter(entry_is_interactor, "dialog_entry_is_valid_inter");
Qv_Inspector_Command inspect_obj_named(inspect_named_object, "inspect_obj_named");
Qv_Inspector_Command trace_inter_named(trace_named_interactor, "trace_inter_named");

void make_name_dialogs() {
  Qv_Inspect_By_Name = Make_Name_Dialog("Qv_Inspect_By_Name", "Name of object to inspect:", dialog_entry_is_valid);
  Qv_Inter_Trace_By_Name =
      Make_Name_Dialog("Qv_Inter_Trace_By_Name", "Name of interactor to trace:", dialog_entry_is_valid_inter);
}

Qv_Value Qv_Ask_Name_In_Dialog(Qv_Name_Dialog which, const Qv_Object& main_window) {
  // A reference to the global, not a copy: when make_name_dialogs fills the globals below, `asked`
  // refers to the new dialog at once.
  const Qv_Object& asked = which == Qv_Name_Dialog::Object_To_Inspect ? Qv_Inspect_By_Name : Qv_Inter_Trace_By_Name;
  if (!asked.Valid()) make_name_dialogs();
  // Written on every call, with 0 for no window, so that a reused dialog does not keep the window
  // of the previous question.
  asked.Set(MAIN_INSPECTOR_WINDOW, main_window.Valid() ? Qv_Value(main_window) : Qv_Value(0), Create_Or_Set);
  // The field is started before the next call, which returns only when the dialog has been
  // answered.
  Qv_Explicit_Widget_Start(Text_Field_Of(asked), Qv_Value());
  return Qv_Pop_Up_Dialog_And_Wait(asked, true);
}

void Qv_Forget_Name_Dialogs() {
  // Emptying the handles also makes the next question build new dialogs.
  Qv_Inspect_By_Name = Qv_Object();
  Qv_Inter_Trace_By_Name = Qv_Object();
}
