/*
 * Derives the slot values that size a dialog window and tie it to the objects inside it. The two
 * layout functions measure the visible parts; the others go from a part up to its dialog, or from
 * the dialog to its command, and read one slot there. Typed text travels from the field to the
 * dialog's command through text_part_value, then to the window's VALUE through command_value,
 * while dialog_value brings that VALUE back into the field's text object. An object not yet placed
 * in a dialog gets a fallback.
 */
#include "widgets/dialogs/dialog_formulas.h"

#include <algorithm>

#include "graphics/core/graphics_slot_keys.h"
#include "values_objects/lists/value_list.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/load_save/object_records.h"
#include "values_objects/objects/object.h"
#include "widgets/foundation/widget_slot_keys.h"

namespace {

// An absent slot reads as a value that the Valid() and Is_Nonzero() tests below turn into a
// fallback.
constexpr int missing_as_zero = Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero;

constexpr int least_dialog_height = 75;
constexpr int least_dialog_width = 120;

Qv_Value Empty_String() { return Qv_Value(""); }

// The largest extent of the window's visible parts. The parts are centred
// in the window, so their places depend on its size: only their sizes count.
int Largest_Part(const Qv_Object& dialog, Qv_Slot_Key size_key) {
  const Qv_Value& parts_value = dialog.Get(GRAPHICAL_PARTS, missing_as_zero);
  // Without a list of parts the window gets its least size.
  if (!Qv_Value_List::Is_List(parts_value)) return 0;
  Qv_Value_List parts(parts_value);
  int largest = 0;
  for (parts.Move_First(); !parts.No_Current_Item(); parts.Move_Next()) {
    const Qv_Object part = Qv_Object_In(parts.Get());
    if (!part.Valid() || !part.Get(VISIBLE, missing_as_zero).Is_Nonzero()) continue;
    largest = std::max(largest, static_cast<int>(part.Get(size_key)));
  }
  return largest;
}

int layout_height(const Qv_Object& dialog) {
  // With TOP_OFFSET 5, a largest part 90 high gives 100, while one 40 high gives 50 and is raised
  // to 75.
  return std::max(least_dialog_height, Largest_Part(dialog, HEIGHT) + 2 * static_cast<int>(dialog.Get(TOP_OFFSET)));
}

int layout_width(const Qv_Object& dialog) {
  return std::max(least_dialog_width, Largest_Part(dialog, WIDTH) + 2 * static_cast<int>(dialog.Get(LEFT_OFFSET)));
}

Qv_Value items_of_dialog(const Qv_Object& map) {
  const Qv_Object group = map.Get_Owner_Object();
  const Qv_Object dialog = group.Valid() ? group.Get_Owner_Object() : Qv_Object();
  if (!dialog.Valid()) return Qv_Value(0);
  // Read without a fallback, so the dialog must have ITEMS; the empty dialog window supplies it as
  // 0.
  return dialog.Get(ITEMS);
}

bool input_is_valid(const Qv_Object& self) {
  const Qv_Object owner = self.Get_Owner_Object();
  if (!owner.Valid()) return false;
  const Qv_Object window = Qv_Object_In(owner.Get(WINDOW, missing_as_zero));
  return window.Valid() && window.Get(VALID_INPUT, missing_as_zero).Is_Nonzero();
}

Qv_Value dialog_value(const Qv_Object& text) {
  const Qv_Object owner = text.Get_Owner_Object();
  if (!owner.Valid()) return Empty_String();
  // Only the WINDOW read bypasses the context; the VALUE read below does not, so a new VALUE still
  // reaches the text.
  const Qv_Object window = Qv_Object_In(owner.Get(WINDOW, missing_as_zero | Qv_Get_Bypass_Context));
  if (!window.Valid()) return Empty_String();
  return window.Get(VALUE);
}

Qv_Value text_part_value(const Qv_Object& command) {
  // The owner here is the dialog window itself, so its own WINDOW slot is read.
  const Qv_Object owner = command.Get_Owner_Object();
  if (!owner.Valid()) return Empty_String();
  const Qv_Object window = Qv_Object_In(owner.Get(WINDOW, missing_as_zero));
  const Qv_Object group = Qv_Object_In(window, INTERNAL_DIALOG_GROUP, missing_as_zero);
  const Qv_Object field = Qv_Object_In(group, INTERNAL_TEXT_WIDGET, missing_as_zero);
  if (!field.Valid()) return Empty_String();
  return field.Get(VALUE);
}

Qv_Value command_value(const Qv_Object& dialog) {
  const Qv_Object command = Qv_Object_In(dialog.Get(COMMAND, missing_as_zero));
  if (!command.Valid()) return Empty_String();
  return command.Get(VALUE);
}

Qv_Object command_of_dialog(const Qv_Object& self) {
  const Qv_Object owner = self.Get_Owner_Object();
  // No object comes back until the command sits in a window, so a prototype command has no parent
  // yet.
  if (!owner.Valid()) return Qv_Object();
  const Qv_Object window = Qv_Object_In(owner.Get(WINDOW, missing_as_zero));
  if (!window.Valid()) return Qv_Object();
  return Qv_Object_In(window.Get(COMMAND, missing_as_zero));
}

}  // namespace

Qv_Formula height_of_layout(layout_height, "height_of_layout");
Qv_Formula width_of_layout(layout_width, "width_of_layout");
Qv_Formula dialog_items(items_of_dialog, "dialog_items");
Qv_Formula valid_input(input_is_valid, "valid_input");
Qv_Formula value_from_dialog(dialog_value, "value_from_dialog");
Qv_Formula value_from_text_part(text_part_value, "value_from_text_part");
Qv_Formula value_from_command(command_value, "value_from_command");
Qv_Formula cmd_from_dialog(command_of_dialog, "cmd_from_dialog");
