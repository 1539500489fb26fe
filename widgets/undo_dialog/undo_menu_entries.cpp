/*
 * Builds the entry commands of the undo dialog's menu and composes their texts. The formula climbs
 * from the menu to the dialog, takes the handler to display from it and walks that handler's
 * COMMAND list while counting down. For each recorded command the text is gathered from its mark
 * key, label, modified objects and value. Evaluation also has side effects: it writes a rank into
 * the recorded commands and notes a change on the menu.
 */
#include "widgets/undo_dialog/undo_menu_entries.h"

#include <sstream>
#include <string>

#include "graphics/core/graphics_slot_keys.h"
#include "interactors/commands/command.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/support/fatal_error.h"
#include "values_objects/values/shared_string.h"
#include "widgets/undo_dialog/mark_command/repeat_accelerators.h"
#include "widgets/undo_dialog/undo_dialog_slot_keys.h"
#include "windows_layer/input/input_char.h"

namespace {

constexpr int quiet = Qv_Get_Errors_As_Values | Qv_Get_Bypass_Context;
constexpr int missing_as_zero = Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero;

std::string Entry_Text(const Qv_Object& command, int number) {
  std::ostringstream text;
  qv_write_undo_entry(command, number, text, qv_mark_key_of(command));
  std::string entry = text.str();
  if (entry.size() > static_cast<std::size_t>(Qv_Undo_Entry_Most_Characters)) {
    entry.resize(Qv_Undo_Entry_Most_Characters);
  }
  return entry;
}

Qv_Value undo_menu_items(const Qv_Object& menu) {
  const Qv_Object window = Qv_Object_In(menu.Get(WINDOW, missing_as_zero));
  // This exit comes before the history is walked, so a hidden menu leaves the ranks as they were
  // and notes no change.
  if (!window.Valid() || !window.Get(VISIBLE, missing_as_zero).Is_Nonzero()) return Qv_Value(0);
  const Qv_Object group = menu.Get_Owner_Object();
  // The menu's owner is the group and the group's owner is the dialog, hence two steps up.
  const Qv_Object dialog = group.Valid() ? group.Get_Owner_Object() : Qv_Object();
  const Qv_Object handler =
      Qv_Object_In(dialog, INTERNAL_UNDO_HANDLER_TO_DISPLAY, missing_as_zero);
  if (!handler.Valid()) return Qv_Value(0);
  const Qv_Value& history_value = handler.Get(COMMAND, missing_as_zero);
  Qv_Value_List entries;
  if (Qv_Value_List::Is_List(history_value)) {
    Qv_Value_List history(history_value);
    int number = static_cast<std::int16_t>(history.Length());
    // The number drops in the loop header, so an item skipped below still uses one up: three items
    // with an invalid second one give entries 3 and 1.
    for (history.Move_First(); !history.No_Current_Item(); history.Move_Next(), --number) {
      const Qv_Object recorded = Qv_Object_In(history.Get());
      if (!recorded.Valid()) continue;
      const std::string text = Entry_Text(recorded, number);
      // The recorded command outlives the entries, so its rank slot may be new on the first
      // evaluation and already there on the next; the two flags allow both.
      recorded.Set(INTERNAL_RANK, number, Qv_Set_May_Create | Qv_Set_May_Exist);
      Qv_Object entry = Qv_Command.Create();
      entry.Set(LABEL, text.c_str(), Qv_Set_May_Create | Qv_Set_May_Exist)
          .Set(ID, recorded, Qv_Set_May_Create | Qv_Set_May_Exist);
      entries.Add(static_cast<Qv_Value>(entry));
    }
  }
  // Reached for an empty history too, which gives an empty list, while the early exits give 0.
  menu.Note_Changed(VALUE);
  return entries;
}

}  // namespace

Qv_Object qv_single_object_of(const Qv_Value& value, bool single_only) {
  if (!Qv_Value_List::Is_List(value)) return Qv_Object();
  const Qv_Value_List list(value);
  if (single_only && list.Length() != 1) return Qv_Object();
  // Guards the access to element 0 when single_only is off; with it on, the length test above has
  // already turned an empty list away.
  if (list.Length() == 0) return Qv_Object();
  return Qv_Object_In(list.Get_Nth(0));
}

Qv_Object qv_print_modified(std::ostream& stream, const Qv_Value& value) {
  Qv_Object printed = qv_single_object_of(value, true);
  if (printed.Valid()) {
    stream << printed;
    return printed;
  }
  printed = Qv_Object_In(value);
  stream << value;
  return printed;
}

std::string qv_mark_key_name(const Qv_Value& accelerator) {
  if (!accelerator.Is_Nonzero()) return "";
  // Zero was answered above, so an unmarked command does not reach this type check.
  if (accelerator.Type() != Qv_Input_Char_Type()) {
    Qv_Fatal_Error("** Tried to set an Qv_Input_Char with a non Qv_Input_Char wrapper.\n");
  }
  return Qv_Input_Char(accelerator).Name_Short_Form();
}

// Command 3 with label Cut, value 10 and one modified object that prints as A gives "3. Cut A =
// 10". If the value is that same object, the text ends after A.
void qv_write_undo_entry(const Qv_Object& command, int number, std::ostream& stream, const Qv_Value& accelerator) {
  Qv_Value label = command.Get(SHORT_LABEL, quiet | Qv_Get_Errors_As_Zero);
  // A failed read of SHORT_LABEL comes back as zero, so a missing short label and a zero one both
  // fall back to LABEL.
  if (!label.Is_Nonzero()) label = command.Get(LABEL, quiet | Qv_Get_Errors_As_Zero);
  const Qv_Value modified = command.Get(OBJECT_MODIFIED, quiet | Qv_Get_Errors_As_Zero);
  const Qv_Value value = command.Get(VALUE, quiet | Qv_Get_Errors_As_Zero);
  stream << number;
  if (accelerator.Is_Nonzero()) stream << "*(" << qv_mark_key_name(accelerator) << ")";
  stream << ". " << label << " ";
  Qv_Object printed;
  if (modified.Is_Nonzero()) printed = qv_print_modified(stream, modified);
  // Valid() is tested first so that having no object on both sides does not count as a match,
  // which would drop a plain value such as 10 from the text.
  const bool value_is_printed = printed.Valid() && Qv_Object_In(value) == printed;
  if (!value_is_printed) stream << " = " << value;
}

Qv_Formula generate_undo_menu_items(undo_menu_items, "generate_undo_menu_items");
