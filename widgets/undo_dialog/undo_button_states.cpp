/*
 * Decides when the dialog's action buttons can be pressed. The predicates start from the button's
 * command, find the handler or the chosen command through the undo helpers, and answer false when
 * what they need is absent. The last-undo and redo tests only look for an object in a handler
 * slot, the selective ones call a test method kept by the handler, and the flash and expand ones
 * look at what the chosen command modified. The formulas at the end wrap the predicates, and
 * constraints made from them go into the buttons' ACTIVE slots.
 */
#include "widgets/undo_dialog/undo_button_states.h"

#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/interactor_types.h"
#include "values_objects/lists/value_list.h"
#include "widgets/selection/selection_support.h"
#include "widgets/undo_dialog/undo_dialog_helpers.h"

using namespace qv_selection;

namespace {

// Used where an absent slot is an ordinary case: it then reads as zero, which the callers treat as
// no method or no modified object.
constexpr int quiet = missing_as_zero | Qv_Get_Bypass_Context;

// No method is called here: a valid object in the slot is itself the permission. A slot holding 0
// therefore answers false.
bool Handler_Entry_Valid(const Qv_Object& command, Qv_Slot_Key key) {
  const Qv_Object handler = qv_undo_handler_to_display(command);
  return handler.Valid() && Object_Slot(handler, key).Valid();
}

// The handler's test in the slot, asked for the chosen command; false when
// nothing is chosen, there is no handler or the slot holds no method.
template <typename Method, typename... Extra>
bool Handler_Agrees(const Qv_Object& command, Qv_Slot_Key key, Extra... extra) {
  // The chosen command is looked up first, so with nothing chosen the answer is false before the
  // handler is read.
  const Qv_Object chosen = qv_chosen_undo_command(command);
  if (!chosen.Valid()) return false;
  const Qv_Object handler = qv_undo_handler_to_display(command);
  if (!handler.Valid()) return false;
  const Method test(handler.Get(key, quiet));
  // The validity check must stay on the left, since it keeps an empty method from being called.
  // The test gets the chosen command but not the handler, whereas the matching action methods get
  // the handler first.
  return test.Is_Valid() && test(chosen, extra...);
}

// The chosen command's OBJECT_MODIFIED, or no value when nothing is chosen.
Qv_Value Chosen_Modified(const Qv_Object& command) {
  const Qv_Object chosen = qv_chosen_undo_command(command);
  return chosen.Valid() ? chosen.Get(OBJECT_MODIFIED, quiet) : Qv_No_Value;
}

// The -1 keeps a value that is not a list apart from an empty list, which gives 0. Neither passes
// the callers' tests for exactly one or for more than one element.
int List_Length(const Qv_Value& value) { return Qv_Value_List::Is_List(value) ? Qv_Value_List(value).Length() : -1; }

bool can_undo_last(const Qv_Object& command) { return Handler_Entry_Valid(command, UNDO_ALLOWED); }
bool can_redo(const Qv_Object& command) { return Handler_Entry_Valid(command, REDO_ALLOWED); }
bool something_chosen(const Qv_Object& command) { return qv_chosen_undo_command(command).Valid(); }

bool chosen_undoable(const Qv_Object& command) {
  return Handler_Agrees<Qv_Selective_Allowed_Method>(command, SELECTIVE_UNDO_ALLOWED);
}
bool chosen_repeatable(const Qv_Object& command) {
  return Handler_Agrees<Qv_Selective_Allowed_Method>(command, SELECTIVE_REPEAT_SAME_ALLOWED);
}
// Passes the same chosen command and selection value that the button's action later hands to the
// handler, so the test judges what a press would do.
bool chosen_repeatable_on_new(const Qv_Object& command) {
  return Handler_Agrees<Qv_Selective_New_Allowed_Method>(command, SELECTIVE_REPEAT_NEW_ALLOWED,
                                                         qv_current_selection_value(command));
}

// A single object answers true at once, and a list of one valid object also answers true. A list
// of three stops at the length test, and a list whose one element is no object fails at the last
// step. The length test also guards Get_Nth(0) against an empty list.
bool chosen_flashable(const Qv_Object& command) {
  const Qv_Value modified = Chosen_Modified(command);
  if (Qv_Object::Value_Is_Object(modified) && modified.Is_Nonzero()) return true;
  if (List_Length(modified) != 1) return false;
  return Qv_Object_In(Qv_Value_List(modified).Get_Nth(0)).Valid();
}

// A list of two answers true. A list of one answers false and is left to chosen_flashable, and a
// lone object has length -1, so it answers false too.
bool chosen_modified_many(const Qv_Object& command) { return List_Length(Chosen_Modified(command)) > 1; }

}  // namespace

Qv_Formula last_undoable(can_undo_last, "last_undoable");
Qv_Formula redoable(can_redo, "redoable");
Qv_Formula exists_selection(something_chosen, "exists_selection");
Qv_Formula selection_undoable(chosen_undoable, "selection_undoable");
Qv_Formula selection_repeatable(chosen_repeatable, "selection_repeatable");
Qv_Formula selection_repeatable_on_new(chosen_repeatable_on_new, "selection_repeatable_on_new");
Qv_Formula selection_flashable(chosen_flashable, "selection_flashable");
Qv_Formula selection_is_multiple(chosen_modified_many, "selection_is_multiple");
