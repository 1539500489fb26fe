/*
 * Lets an accelerator key repeat a command done earlier. Marking creates a separate repeat
 * command, registers it in a window under the key, and links it and the marked command to each
 * other through INTERNAL_MARK_REPEAT_COMMAND. When the repeat command runs, repeat_other asks the
 * window's undo handler whether the repeat is allowed and then has the handler do it. Unmarking
 * takes the accelerator and the link away and destroys the repeat command. The shared prototype
 * must be created before the first marking.
 */
#include "widgets/undo_dialog/mark_command/repeat_accelerators.h"

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/shapes/shape_support.h"
#include "interactors/commands/command.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/interactor_types.h"
#include "widgets/accelerators/window_accelerators.h"
#include "widgets/foundation/widget_prototypes.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/undo_dialog/undo_dialog_slot_keys.h"

Qv_Object Qv_Repeat_Other_Command;

namespace {

constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;
constexpr int missing_as_zero = Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero;

// The slot has to exist before its inherit rule can be set, hence the order.
void Set_Local(const Qv_Object& object, Qv_Slot_Key key, const Qv_Value& value) {
  object.Set(key, value, create_or_set);
  object.Set_Inherit_Rule(key, Qv_Inherit_Rule::LOCAL);
}

// Whether the handler lets the marked command be repeated: on the selection
// when on_new, else on the same objects. A missing test refuses.
bool Repeat_Allowed(const Qv_Object& handler, const Qv_Object& marked, bool on_new, const Qv_Value& selection) {
  if (on_new) {
    const Qv_Selective_New_Allowed_Method allowed(handler.Get(SELECTIVE_REPEAT_NEW_ALLOWED, missing_as_zero));
    return allowed.Is_Valid() && allowed(marked, selection);
  }
  const Qv_Selective_Allowed_Method allowed(handler.Get(SELECTIVE_REPEAT_SAME_ALLOWED, missing_as_zero));
  return allowed.Is_Valid() && allowed(marked);
}

// The caller asks Repeat_Allowed first. A handler without the matching method does nothing here,
// with no beep.
void Repeat(const Qv_Object& handler, const Qv_Object& marked, bool on_new, const Qv_Value& selection) {
  if (on_new) {
    const Qv_Handler_Selective_Repeat_New_Method repeat(handler.Get(SELECTIVE_REPEAT_ON_NEW_METHOD, missing_as_zero));
    if (repeat.Is_Valid()) repeat(handler, marked, selection);
    return;
  }
  const Qv_Handler_Selective_Undo_Method repeat(handler.Get(SELECTIVE_REPEAT_SAME_METHOD, missing_as_zero));
  if (repeat.Is_Valid()) repeat(handler, marked);
}

void repeat_other(Qv_Object repeat) {
  const Qv_Object window = Qv_Object_In(repeat.Get(WINDOW, missing_as_zero));
  const Qv_Object handler = Qv_Object_In(window, UNDO_HANDLER, missing_as_zero);
  // Without an undo handler in the window there is nothing to repeat with, so the key does
  // nothing, silently.
  if (!handler.Valid()) return;
  // A marked command that went away with its history cannot be asked about.
  const Qv_Object marked = Qv_Object_In(repeat.Get(INTERNAL_MARK_REPEAT_COMMAND, missing_as_zero));
  const bool on_new = repeat.Get(INTERNAL_REPEAT_COMMAND_ON_NEW, missing_as_zero).Is_Nonzero();
  // The selection is read when the key is used, not when the command was marked, so the repeat
  // works on what is selected now. Without a selection widget the handler's test gets no value and
  // decides.
  Qv_Value selection = Qv_No_Value;
  if (on_new) {
    const Qv_Object widget = Qv_Object_In(repeat.Get(SELECTION_WIDGET, missing_as_zero));
    if (widget.Valid()) selection = widget.Get(VALUE, Qv_Get_Errors_As_Values);
  }
  // Validity is tested first, so the handler is not asked about a command that is gone.
  if (!marked.Valid() || !Repeat_Allowed(handler, marked, on_new, selection)) {
    Qv_Object_Beep(window);
    return;
  }
  Repeat(handler, marked, on_new, selection);
}

}  // namespace

Qv_Registered_Method<Qv_Object_Method_Type> repeat_other_do(repeat_other, "repeat_other_do");

Qv_Object qv_repeat_command_of(const Qv_Object& command) {
  const Qv_Object repeat = Qv_Object_In(command.Get(INTERNAL_MARK_REPEAT_COMMAND, missing_as_zero));
  if (!repeat.Valid()) return Qv_Object();
  // Only a link in both directions counts. If A is marked with R, then A points to R and R to A; a
  // command B that got A's slots by copying also points to R, but R points to A, so B has no
  // repeat command.
  return Qv_Object_In(repeat.Get(INTERNAL_MARK_REPEAT_COMMAND, missing_as_zero)) == command ? repeat : Qv_Object();
}

Qv_Value qv_mark_key_of(const Qv_Object& command) {
  // A link that is set but not returned marks a copy; its key belongs to the other command, so 0
  // is given instead.
  const bool copied_marks = command.Get(INTERNAL_MARK_REPEAT_COMMAND, missing_as_zero).Is_Nonzero() &&
                            !qv_repeat_command_of(command).Valid();
  return copied_marks ? Qv_Value(0) : command.Get(INTERNAL_MARK_ACCELERATOR, missing_as_zero);
}

void qv_mark_command(const Qv_Object& command, const Qv_Input_Char& key, const Qv_Object& window, bool on_new,
                     const Qv_Object& selection_widget, Qv_Object& repeat) {
  // A command already marked keeps its repeat command and its place in the window; only the key
  // and the repeat choice change, while WINDOW, SELECTION_WIDGET and the labels stay as first set.
  // The key kept on the marked command itself is written by the caller.
  if (repeat.Valid()) {
    repeat.Set(ACCELERATOR, key.Pack_As_Value(), create_or_set).Set(INTERNAL_REPEAT_COMMAND_ON_NEW, on_new, create_or_set);
    return;
  }
  repeat = Qv_Repeat_Other_Command.Create();
  repeat.Set(INTERNAL_MARK_REPEAT_COMMAND, command, create_or_set)
      .Set(ACCELERATOR, key.Pack_As_Value(), create_or_set)
      .Set(WINDOW, window, create_or_set)
      .Set(INTERNAL_REPEAT_COMMAND_ON_NEW, on_new, create_or_set)
      .Set(SELECTION_WIDGET, selection_widget, create_or_set)
      .Set(SHORT_LABEL, command.Get(SHORT_LABEL, missing_as_zero), create_or_set)
      .Set(LABEL, command.Get(LABEL, missing_as_zero), create_or_set);
  modify_label_name(repeat, SELECTIVE_REPEAT_SAME_METHOD);
  // LOCAL keeps the link from passing to instances of the command.
  Set_Local(command, INTERNAL_MARK_REPEAT_COMMAND, repeat);
  // Registered last, since the call takes no key and ACCELERATOR must already be in the repeat
  // command.
  qv_add_accelerator(repeat, window);
}

void qv_unmark_command(const Qv_Object& command) {
  // Looked up before the link is cleared, as afterwards the repeat command could no longer be
  // found. It is destroyed only after the window has let go of it.
  Qv_Object repeat = qv_repeat_command_of(command);
  if (repeat.Valid()) qv_remove_accelerator(repeat, Qv_Object_In(repeat.Get(WINDOW, missing_as_zero)));
  // Marks copied from another command are dropped; its repeat command stays.
  if (command.Get(INTERNAL_MARK_REPEAT_COMMAND, missing_as_zero).Is_Nonzero()) {
    command.Set(INTERNAL_MARK_REPEAT_COMMAND, 0, create_or_set);
  }
  if (repeat.Valid()) repeat.Destroy();
  command.Set(INTERNAL_MARK_ACCELERATOR, 0, create_or_set);
}

void Qv_Create_Repeat_Other_Command() {
  Qv_Repeat_Other_Command = Qv_Command.Create("Repeat_Other_Command");
  // Commands created from this prototype in qv_mark_command get their DO_METHOD from here.
  Qv_Repeat_Other_Command.Set(DO_METHOD, &repeat_other_do, create_or_set)
      .Set(LABEL, "Repeat_Other_Command", create_or_set)
      .Set(IMPLEMENTATION_PARENT, -1, create_or_set);
}

void Qv_Destroy_Repeat_Other_Command() { qv_destroy_prototype(Qv_Repeat_Other_Command); }
