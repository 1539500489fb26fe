/*
 * Runs what the dialog's action buttons do when pressed. A press gives a function here the
 * button's command. The undo helpers lead from that command to the handler shown and, for the
 * selective actions, to the command chosen in the menu. The handler's method for the action is
 * then called and the menu noted as changed. Flashing stands apart: it leaves the history as it
 * is, so it neither calls the handler nor refreshes the menu.
 */
#include "widgets/undo_dialog/undo_button_actions.h"

#include <iostream>

#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/interactor_types.h"
#include "widgets/undo_dialog/undo_dialog_helpers.h"
#include "widgets/undo_dialog/undo_menu_entries.h"

Qv_Flash_Object_Procedure Qv_Undo_Dialog_Flash_Hook = nullptr;

namespace {

// The slot is read without error flags, unlike the read in Perform_Chosen. The refresh runs even
// when there is no handler.
void Perform_Last(const Qv_Object& command, Qv_Slot_Key key) {
  const Qv_Object handler = qv_undo_handler_to_display(command);
  if (handler.Valid()) Qv_Object_Method(handler.Get(key))(handler);
  qv_refresh_undo_menu(command);
}

void undo_last(Qv_Object command) { Perform_Last(command, PERFORM_UNDO); }
void redo_undone(Qv_Object command) { Perform_Last(command, PERFORM_REDO); }

// Calls the handler's selective method in the slot with the chosen command
// and the extra arguments, when a command is chosen and there is a handler.
template <typename Method, typename... Extra>
void Perform_Chosen(const Qv_Object& command, Qv_Slot_Key key, bool skip_empty, Extra... extra) {
  // Both lookups come before the call, so the method gets the command that was chosen when the
  // button was pressed, whatever the call then does to the history.
  const Qv_Object chosen = qv_chosen_undo_command(command);
  const Qv_Object handler = qv_undo_handler_to_display(command);
  if (chosen.Valid() && handler.Valid()) {
    // With these flags a missing slot reads as zero and gives an empty method instead of an error
    // at the read. skip_empty then decides: true passes over the empty method, false calls it all
    // the same.
    const Method method(handler.Get(key, Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero));
    if (method.Is_Valid() || !skip_empty) method(handler, chosen, extra...);
  }
  qv_refresh_undo_menu(command);
}

void undo_this(Qv_Object command) {
  Perform_Chosen<Qv_Handler_Selective_Undo_Method>(command, SELECTIVE_UNDO_METHOD, false);
}
void repeat_this(Qv_Object command) {
  Perform_Chosen<Qv_Handler_Selective_Undo_Method>(command, SELECTIVE_REPEAT_SAME_METHOD, true);
}
void repeat_this_on_new(Qv_Object command) {
  Perform_Chosen<Qv_Handler_Selective_Repeat_New_Method>(command, SELECTIVE_REPEAT_ON_NEW_METHOD, false,
                                                         qv_current_selection_value(command));
}

// OBJECT_MODIFIED may hold an object itself or some other value, such as a list. An object is used
// directly; everything else, a null object included, goes through qv_single_object_of, and the
// hook is called only if that yields an object.
void flash(Qv_Object command) {
  const Qv_Object chosen = qv_chosen_undo_command(command);
  if (!chosen.Valid() || Qv_Undo_Dialog_Flash_Hook == nullptr) return;
  const Qv_Value modified = chosen.Get(OBJECT_MODIFIED, Qv_Get_Errors_As_Values);
  const Qv_Object object = Qv_Object::Value_Is_Object(modified) && modified.Is_Nonzero()
                               ? Qv_Object(modified)
                               : qv_single_object_of(modified, true);
  if (object.Valid()) Qv_Undo_Dialog_Flash_Hook(object, std::cout);
}

}  // namespace

Qv_Registered_Method<Qv_Object_Method_Type> do_undo_last(undo_last, "do_undo_last");
Qv_Registered_Method<Qv_Object_Method_Type> qv_do_redo(redo_undone, "qv_do_redo");
Qv_Registered_Method<Qv_Object_Method_Type> do_undo_this(undo_this, "do_undo_this");
Qv_Registered_Method<Qv_Object_Method_Type> do_repeat_this(repeat_this, "do_repeat_this");
Qv_Registered_Method<Qv_Object_Method_Type> do_repeat_this_on_new(repeat_this_on_new, "do_repeat_this_on_new");
Qv_Registered_Method<Qv_Object_Method_Type> do_flash(flash, "do_flash");
