/*
 * Creates the undo handler prototypes and carries out recording, undo and redo for them. The
 * single handler keeps one chain in COMMAND and runs undo and redo on it where it is. The multiple
 * handler moves a chain between the front of its COMMAND list and LAST_UNDONE_COMMAND, so that
 * each chain sits in one place and is destroyed once. Registering a command that has a parent only
 * links it, so the lower commands must be offered before their top command, whose copy then takes
 * them along. A destroy demon frees the chains a handler still holds.
 */
#include "interactors/commands/undo_handlers.h"

#include "interactors/commands/command.h"
#include "interactors/commands/selective_undo.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/interactor_types.h"
#include "values_objects/constraints/formula.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/support/fatal_error.h"

Qv_Object Qv_Undo_Handler;
Qv_Object Qv_Single_Undo_Object;
Qv_Object Qv_Multiple_Undo_Object;

namespace {

// The recorded command of a single handler, or the null object.
Qv_Object Single_Command(const Qv_Object& handler) { return Qv_Object(handler.Get(COMMAND)); }

// The history of a multiple handler, made the handler's own unshared data
// first, so that a change in place reaches nobody else holding the list.
Qv_Value_List Own_History(const Qv_Object& handler) {
  // Unsharing has to precede the read: a list taken earlier would still refer to the shared data.
  handler.Unshare_Slot_Value(COMMAND);
  return Qv_Value_List(handler.Get(COMMAND));
}

// Puts the entry at the front of the handler's own history.
void Push_History_Entry(const Qv_Object& handler, const Qv_Object& entry) {
  Qv_Value_List history = Own_History(handler);
  // An empty history can mean that COMMAND still holds 0, with no list in the slot to change, so
  // the new list has to be stored. A list with entries is changed in place, which is no Set, so
  // the change is announced for the formulas that read COMMAND.
  if (history.Is_Empty()) {
    history.Add(entry, false, true);
    handler.Set(COMMAND, history);
  } else {
    history.Add(entry, false, false);
    handler.Note_Changed(COMMAND);
  }
}

// Destroys the chain waiting for redo, when there is one, and stores the
// next one (0 for none).
void Replace_Last_Undone(const Qv_Object& handler, const Qv_Value& next) {
  Qv_Object last_undone(handler.Get(LAST_UNDONE_COMMAND));
  // The old chain is destroyed before the next is stored, so the next one must not be the chain
  // already waiting here.
  if (last_undone.Valid()) Qv_Destroy_Command_Chain(last_undone);
  handler.Set(LAST_UNDONE_COMMAND, next);
}

// --- single handler ------------------------------------------------------

bool single_undo_register_command(Qv_Object handler, Qv_Object command) {
  // For a child C of P, this sets the link from P to C and returns false, meaning not recorded.
  // When P is offered afterwards, it has no parent and is copied together with C.
  if (Qv_Note_Implementation_Child(command)) return false;
  const Qv_Object recorded = Single_Command(handler);
  // The old record goes before the new copy is made, so the offered command must not belong to the
  // recorded chain.
  if (recorded.Valid()) Qv_Destroy_Command_Chain(recorded);
  handler.Set(COMMAND, Qv_Copy_Command_Chain(command));
  return true;
}

void single_perform_undo(Qv_Object handler) {
  const Qv_Object recorded = Single_Command(handler);
  if (!recorded.Valid()) Qv_Fatal_Error("No last command to undo for Single Undo Handler");
  // The recorded commands themselves are run, not copies, and the chain stays in COMMAND, where a
  // later redo finds it.
  Qv_Perform_Command_Method(recorded, UNDO_METHOD, false, 0);
}

void single_perform_redo(Qv_Object handler) {
  const Qv_Object recorded = Single_Command(handler);
  if (!recorded.Valid()) Qv_Fatal_Error("No last command to Redo for Single Redo Handler");
  Qv_Perform_Command_Method(recorded, REDO_METHOD, false, 0);
}

// This one form serves both UNDO_ALLOWED and REDO_ALLOWED, since undo and redo act on the same
// recorded command; neither answer changes after an undo.
Qv_Object single_undo_allowed_form(const Qv_Object& handler) { return Single_Command(handler); }

// --- multiple handler ----------------------------------------------------

bool multiple_undo_register_command(Qv_Object handler, Qv_Object command) {
  if (Qv_Note_Implementation_Child(command)) return false;
  Qv_Add_To_History(handler, command, true);
  return true;
}

void multiple_perform_undo(Qv_Object handler) {
  Qv_Value_List history = Own_History(handler);
  if (history.Is_Empty()) Qv_Fatal_Error("Command list is empty for Multiple Undo Handler");
  history.Move_First();
  const Qv_Object entry(history.Get());
  // The entry leaves the list before its methods run, and the handle taken above keeps hold of it.
  // With history C, B and D waiting for redo, an undo runs C, destroys D and leaves B in the
  // history and C waiting, so only one undo can be redone.
  history.Delete(false);
  Qv_Perform_Command_Method(entry, UNDO_METHOD, false, 0);
  Replace_Last_Undone(handler, entry);
  // The list was changed in place, so the change is announced here, once the entry has its new
  // home in LAST_UNDONE_COMMAND.
  handler.Note_Changed(COMMAND);
}

void multiple_perform_redo(Qv_Object handler) {
  const Qv_Object entry(handler.Get(LAST_UNDONE_COMMAND));
  if (!entry.Valid()) Qv_Fatal_Error("No last command to Redo for Multiple Redo Handler");
  Qv_Perform_Command_Method(entry, REDO_METHOD, false, 0);
  Push_History_Entry(handler, entry);
  // The slot is cleared directly, because Replace_Last_Undone would destroy the chain that has
  // just gone back into the history.
  handler.Set(LAST_UNDONE_COMMAND, 0);
}

Qv_Object multiple_undo_allowed_form(const Qv_Object& handler) {
  const Qv_Value_List history(handler.Get(COMMAND));
  if (history.Is_Empty()) return Qv_Object();
  // Entries count from 0 and the newest is in front, so entry 0 is what an undo would take. The
  // list is only read, so it need not be unshared.
  return Qv_Object(history.Get_Nth(0));
}

Qv_Object multiple_redo_allowed_form(const Qv_Object& handler) {
  return Qv_Object(handler.Get(LAST_UNDONE_COMMAND));
}

Qv_Registered_Method<Qv_Register_Command_Method_Type> single_undo_register_command_wrapper(
    single_undo_register_command, "single_undo_register_command");
Qv_Registered_Method<Qv_Object_Method_Type> single_perform_undo_wrapper(single_perform_undo,
                                                                        "single_perform_undo");
Qv_Registered_Method<Qv_Object_Method_Type> single_perform_redo_wrapper(single_perform_redo,
                                                                        "single_perform_redo");
Qv_Registered_Method<Qv_Register_Command_Method_Type> multiple_undo_register_command_wrapper(
    multiple_undo_register_command, "multiple_undo_register_command");
Qv_Registered_Method<Qv_Object_Method_Type> multiple_perform_undo_wrapper(multiple_perform_undo,
                                                                          "multiple_perform_undo");
Qv_Registered_Method<Qv_Object_Method_Type> multiple_perform_redo_wrapper(multiple_perform_redo,
                                                                          "multiple_perform_redo");

const Qv_Formula single_undo_allowed_formula(single_undo_allowed_form, "single_undo_allowed_form");
const Qv_Formula multiple_undo_allowed_formula(multiple_undo_allowed_form,
                                               "multiple_undo_allowed_form");
const Qv_Formula multiple_redo_allowed_formula(multiple_redo_allowed_form,
                                               "multiple_redo_allowed_form");

// Destroys a recorded command chain unless it is a part of some object,
// which then holds it.
void Drop_Recorded(const Qv_Value& value) {
  if (!Qv_Object::Value_Is_Object(value)) return;
  const Qv_Object command(value);
  if (command.Valid() && !command.Get_Owner_Object(Qv_Get_Errors_As_Values).Valid()) {
    Qv_Destroy_Command_Chain(command);
  }
}

// A handler owns the chains it recorded: they go with it.
void undo_handler_destroy_demon(Qv_Object handler) {
  // Errors are read as values because a handler can lack a slot: LAST_UNDONE_COMMAND is added to
  // the multiple handler only. Drop_Recorded passes over whatever is not an object, including 0.
  const Qv_Value recorded = handler.Get(COMMAND, Qv_Get_Errors_As_Values);
  if (Qv_Value_List::Is_List(recorded)) {
    const Qv_Value_List history(recorded);
    for (int i = 0; i < history.Length(); ++i) Drop_Recorded(history.Get_Nth(i));
  } else {
    Drop_Recorded(recorded);
  }
  Drop_Recorded(handler.Get(LAST_UNDONE_COMMAND, Qv_Get_Errors_As_Values));
}

}  // namespace

void Qv_Set_Up_Undo_Handlers() {
  Qv_Undo_Handler = Qv_Root_Object.Create("Qv_Undo_Handler");
  for (Qv_Slot_Key key : {REGISTER_COMMAND, PERFORM_UNDO, PERFORM_REDO, UNDO_ALLOWED, REDO_ALLOWED,
                          COMMAND, SELECTIVE_UNDO_METHOD, SELECTIVE_REPEAT_SAME_METHOD,
                          SELECTIVE_REPEAT_ON_NEW_METHOD, SELECTIVE_UNDO_ALLOWED,
                          SELECTIVE_REPEAT_SAME_ALLOWED, SELECTIVE_REPEAT_NEW_ALLOWED}) {
    // With a 0 in each slot, a handler that lacks an operation answers with a method without a
    // procedure, which callers can test.
    Qv_Undo_Handler.Add(key, 0);
  }
  // The demon goes into a duplicate, because installing it in the root's own set would change the
  // demons of Qv_Root_Object.
  Qv_Demon_Set demons = Qv_Root_Object.Get_Demons().Duplicate();
  demons.Install_Object_Demon(Qv_Destroy_Demon, undo_handler_destroy_demon);
  Qv_Undo_Handler.Set_Demons(demons);

  Qv_Single_Undo_Object = Qv_Undo_Handler.Create("Qv_Single_Undo_Object");
  Qv_Single_Undo_Object.Set(REGISTER_COMMAND, &single_undo_register_command_wrapper)
      .Set(PERFORM_UNDO, &single_perform_undo_wrapper)
      .Set(PERFORM_REDO, &single_perform_redo_wrapper)
      .Set(UNDO_ALLOWED, single_undo_allowed_formula.Make_Constraint())
      .Set(REDO_ALLOWED, single_undo_allowed_formula.Make_Constraint());

  Qv_Multiple_Undo_Object = Qv_Undo_Handler.Create("Qv_Multiple_Undo_Object");
  Qv_Multiple_Undo_Object.Set(REGISTER_COMMAND, &multiple_undo_register_command_wrapper)
      .Set(PERFORM_UNDO, &multiple_perform_undo_wrapper)
      .Set(PERFORM_REDO, &multiple_perform_redo_wrapper)
      .Set(UNDO_ALLOWED, multiple_undo_allowed_formula.Make_Constraint())
      .Set(REDO_ALLOWED, multiple_redo_allowed_formula.Make_Constraint())
      .Add(LAST_UNDONE_COMMAND, 0);
  // Only the multiple handler gets these; the single handler keeps the zeros of the prototype.
  Qv_Set_Up_Selective_Handler_Slots(Qv_Multiple_Undo_Object);
}

void Qv_Clean_Up_Undo_Handlers() {
  // The test lets this run when nothing was set up or after an earlier clean-up. The handles are
  // then reset so that none refers to a destroyed object.
  if (Qv_Undo_Handler.Valid()) Qv_Undo_Handler.Destroy();
  Qv_Undo_Handler = Qv_Object();
  Qv_Single_Undo_Object = Qv_Object();
  Qv_Multiple_Undo_Object = Qv_Object();
}

void Qv_Add_To_History(const Qv_Object& handler, const Qv_Object& command, bool copy) {
  // The copy is made before the redo chain is destroyed, so with copy true the command may be the
  // one waiting there. With copy false it must be another chain, which the history owns from now
  // on.
  Push_History_Entry(handler, copy ? Qv_Copy_Command_Chain(command) : command);
  Replace_Last_Undone(handler, 0);
}
