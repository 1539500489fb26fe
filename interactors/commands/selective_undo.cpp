/*
 * Provides the tests and operations with which a multiple undo handler undoes or repeats one
 * recorded command. The three handler-level tests share one walk down the implementation chain and
 * differ only in the slots they ask. The three perform operations have the chain copied and the
 * method run on the copies, then push the returned top copy onto the history. They do not repeat
 * the tests, so a caller has to ask the matching allowed slot first. The command-level tests are
 * the procedures that commands can hold in their own allowed slots.
 */
#include "interactors/commands/selective_undo.h"

#include "interactors/commands/command.h"
#include "interactors/commands/inactive_commands.h"
#include "interactors/commands/undo_handlers.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/where_tests.h"
#include "values_objects/lists/value_list.h"

namespace {

constexpr int quiet_read = Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero | Qv_Get_Bypass_Context;

// --- command-level tests ---------------------------------------------------

bool standard_selective_allowed(Qv_Object command) {
  // A null command is refused before its slot is read. A command whose OBJECT_MODIFIED is missing
  // or 0 passes, because Qv_Objects_Usable accepts a value that names nothing.
  if (!command.Valid()) return false;
  return Qv_Objects_Usable(command.Get(OBJECT_MODIFIED, quiet_read));
}

bool standard_selective_new_allowed(Qv_Object command, Qv_Value new_objects) {
  // Visibility is tested first, so marks are not read for hidden objects. A value such as the
  // integer 5 passes the first test; the second then stops the program if the command has an
  // inactive key, and returns true if it has none.
  return Qv_Objects_Usable(new_objects) && Qv_Value_Allows_Command(new_objects, command);
}

bool selective_allowed_return_true(Qv_Object) { return true; }
bool selective_allowed_return_false(Qv_Object) { return false; }
bool selective_new_allowed_return_true(Qv_Object, Qv_Value) { return true; }
bool selective_new_allowed_return_false(Qv_Object, Qv_Value) { return false; }

// The wrappers are at namespace scope because the method constants and the handler slots are given
// their addresses, which must stay good while the program runs. They are defined above those
// constants, so they are constructed before them.
Qv_Registered_Method<Qv_Selective_Allowed_Method_Type> standard_selective_allowed_wrapper(
    standard_selective_allowed, "Qv_Standard_Selective_Allowed");
Qv_Registered_Method<Qv_Selective_New_Allowed_Method_Type> standard_selective_new_allowed_wrapper(
    standard_selective_new_allowed, "Qv_Standard_Selective_New_Allowed");
Qv_Registered_Method<Qv_Selective_Allowed_Method_Type> selective_allowed_return_true_wrapper(
    selective_allowed_return_true, "Qv_Selective_Allowed_Return_True");
Qv_Registered_Method<Qv_Selective_Allowed_Method_Type> selective_allowed_return_false_wrapper(
    selective_allowed_return_false, "Qv_Selective_Allowed_Return_False");
Qv_Registered_Method<Qv_Selective_New_Allowed_Method_Type> selective_new_allowed_return_true_wrapper(
    selective_new_allowed_return_true, "Qv_Selective_New_Allowed_Return_True");
Qv_Registered_Method<Qv_Selective_New_Allowed_Method_Type>
    selective_new_allowed_return_false_wrapper(selective_new_allowed_return_false,
                                               "Qv_Selective_New_Allowed_Return_False");

// --- handler-level tests ---------------------------------------------------

// Walks down the chain from the recorded top command: every command down to
// the first one that has the operation's method must agree; a chain without
// the method anywhere is refused.
template <typename Agrees, typename Has_Method>
bool Chain_Allows(const Qv_Object& top, Agrees agrees, Has_Method has_method) {
  for (Qv_Object current = top; current.Valid();) {
    // Agreement is asked before the method is looked for, so the command that has the method must
    // agree too. In a chain A, B, C where only B has the method, A and B are asked and C is never
    // reached; if A disagrees, B is not asked either.
    if (!agrees(current)) return false;
    if (has_method(current)) return true;
    const Qv_Value& child = current.Get(INTERNAL_IMPLEMENTATION_CHILD, quiet_read);
    // A child value that is not an object, such as 0, marks the bottom of the chain: no command
    // had the method, so there is nothing to run.
    if (!Qv_Object::Value_Is_Object(child)) return false;
    current = Qv_Object(child);
  }
  return false;
}

// The allowed slot's answer; a slot without a procedure agrees.
bool Allowed_Slot_Agrees(const Qv_Object& command, Qv_Slot_Key allowed_key) {
  const Qv_Selective_Allowed_Method allowed(command.Get(allowed_key, Qv_Get_Bypass_Context));
  // Validity must be tested before the call, since a slot holding 0 gives a method with no
  // procedure to call.
  return !allowed.Is_Valid() || allowed(command);
}

bool Has_Object_Method(const Qv_Object& command, Qv_Slot_Key method_key) {
  return Qv_Object_Method(command.Get(method_key, Qv_Get_Bypass_Context)).Is_Valid();
}

bool handler_selective_undo_allowed(Qv_Object command) {
  return Chain_Allows(
      command,
      [](const Qv_Object& c) { return Allowed_Slot_Agrees(c, SELECTIVE_UNDO_ALLOWED); },
      [](const Qv_Object& c) { return Has_Object_Method(c, SELECTIVE_UNDO_METHOD); });
}

bool handler_selective_repeat_same_allowed(Qv_Object command) {
  return Chain_Allows(
      command,
      [](const Qv_Object& c) { return Allowed_Slot_Agrees(c, SELECTIVE_REPEAT_SAME_ALLOWED); },
      [](const Qv_Object& c) { return Has_Object_Method(c, SELECTIVE_REPEAT_SAME_METHOD); });
}

bool handler_selective_new_allowed(Qv_Object command, Qv_Value new_objects) {
  return Chain_Allows(
      command,
      [&new_objects](const Qv_Object& c) {
        // The same new objects are put to each command on the way down. This slot's procedure
        // takes two arguments, so Allowed_Slot_Agrees, which passes the command alone, cannot be
        // used here.
        const Qv_Selective_New_Allowed_Method allowed(
            c.Get(SELECTIVE_REPEAT_NEW_ALLOWED, Qv_Get_Bypass_Context));
        return !allowed.Is_Valid() || allowed(c, new_objects);
      },
      [](const Qv_Object& c) {
        // The method is read as Qv_Selective_Repeat_New_Method because its procedure also receives
        // the new objects; Has_Object_Method looks for the other method type.
        return Qv_Selective_Repeat_New_Method(
                   c.Get(SELECTIVE_REPEAT_ON_NEW_METHOD, Qv_Get_Bypass_Context))
            .Is_Valid();
      });
}

// --- handler-level operations ----------------------------------------------

void handler_perform_selective_undo(Qv_Object handler, Qv_Object command) {
  // The command runs before anything is recorded. The result is already a fresh copy, so it is
  // pushed with copy false; a second copy would leave the first without an owner. With history C,
  // B, A, undoing B gives B', C, B, A, where B' is the relabelled copy. Pushing also destroys any
  // chain waiting for redo.
  Qv_Add_To_History(handler, Qv_Perform_Command_Method(command, SELECTIVE_UNDO_METHOD, true, 0),
                    false);
}

void handler_perform_selective_repeat(Qv_Object handler, Qv_Object command) {
  // The key selects both the method run on the copies and the "Repeat " prefix put on the top
  // copy's label.
  Qv_Add_To_History(
      handler, Qv_Perform_Command_Method(command, SELECTIVE_REPEAT_SAME_METHOD, true, 0), false);
}

void handler_perform_selective_repeat_on_new(Qv_Object handler, Qv_Object command,
                                             Qv_Value new_objects) {
  // Here the last argument matters: the new objects are handed on to the commands' methods, where
  // the other two operations pass an unused 0.
  Qv_Add_To_History(
      handler,
      Qv_Perform_Command_Method(command, SELECTIVE_REPEAT_ON_NEW_METHOD, true, new_objects),
      false);
}

Qv_Registered_Method<Qv_Selective_Allowed_Method_Type> handler_selective_undo_allowed_wrapper(
    handler_selective_undo_allowed, "handler_selective_undo_allowed");
Qv_Registered_Method<Qv_Selective_Allowed_Method_Type>
    handler_selective_repeat_same_allowed_wrapper(handler_selective_repeat_same_allowed,
                                                  "handler_selective_repeat_same_allowed");
Qv_Registered_Method<Qv_Selective_New_Allowed_Method_Type> handler_selective_new_allowed_wrapper(
    handler_selective_new_allowed, "handler_selective_new_allowed");
Qv_Registered_Method<Qv_Handler_Selective_Undo_Method_Type> handler_perform_selective_undo_wrapper(
    handler_perform_selective_undo, "handler_perform_selective_undo");
Qv_Registered_Method<Qv_Handler_Selective_Undo_Method_Type>
    handler_perform_selective_repeat_wrapper(handler_perform_selective_repeat,
                                             "handler_perform_selective_repeat");
Qv_Registered_Method<Qv_Handler_Selective_Repeat_New_Method_Type>
    handler_perform_selective_repeat_on_new_wrapper(handler_perform_selective_repeat_on_new,
                                                    "handler_perform_selective_repeat_on_new");

}  // namespace

const Qv_Selective_Allowed_Method Qv_Standard_Selective_Allowed(&standard_selective_allowed_wrapper);
const Qv_Selective_New_Allowed_Method Qv_Standard_Selective_New_Allowed(
    &standard_selective_new_allowed_wrapper);
const Qv_Selective_Allowed_Method Qv_Selective_Allowed_Return_True(
    &selective_allowed_return_true_wrapper);
const Qv_Selective_Allowed_Method Qv_Selective_Allowed_Return_False(
    &selective_allowed_return_false_wrapper);
const Qv_Selective_New_Allowed_Method Qv_Selective_New_Allowed_Return_True(
    &selective_new_allowed_return_true_wrapper);
const Qv_Selective_New_Allowed_Method Qv_Selective_New_Allowed_Return_False(
    &selective_new_allowed_return_false_wrapper);

void Qv_Set_Up_Selective_Handler_Slots(const Qv_Object& handler) {
  // The same six keys are used on commands and on handlers with different signatures:
  // SELECTIVE_UNDO_METHOD of a command takes the command alone, while here it takes the handler
  // and the command. These values replace the zeros that Qv_Undo_Handler holds, so handlers made
  // from this one can find the operations.
  handler.Set(SELECTIVE_UNDO_METHOD, &handler_perform_selective_undo_wrapper)
      .Set(SELECTIVE_REPEAT_SAME_METHOD, &handler_perform_selective_repeat_wrapper)
      .Set(SELECTIVE_REPEAT_ON_NEW_METHOD, &handler_perform_selective_repeat_on_new_wrapper)
      .Set(SELECTIVE_UNDO_ALLOWED, &handler_selective_undo_allowed_wrapper)
      .Set(SELECTIVE_REPEAT_SAME_ALLOWED, &handler_selective_repeat_same_allowed_wrapper)
      .Set(SELECTIVE_REPEAT_NEW_ALLOWED, &handler_selective_new_allowed_wrapper);
}

bool Qv_Objects_Usable(const Qv_Value& value) {
  if (!value.Is_Nonzero()) return true;
  if (Qv_Object::Value_Is_Object(value)) return Qv_Visible_On_Screen(Qv_Object(value));
  // A nonzero value that is neither an object nor a list has no visibility to judge, so it passes;
  // a caller that needs objects must check the type itself.
  if (!Qv_Value_List::Is_List(value)) return true;
  Qv_Value_List objects(value);
  for (objects.Move_First(); !objects.No_Current_Item(); objects.Move_Next()) {
    // One hidden object makes the whole list unusable: for visible, hidden, visible the walk ends
    // at the second entry.
    if (!Qv_Visible_On_Screen(Qv_Object(objects.Get()))) return false;
  }
  return true;
}
