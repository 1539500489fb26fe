/*
 * Builds the choice command prototypes and carries out their undo, redo, selective undo and
 * repeats. The registered methods are thin wrappers that pick flags for one shared routine,
 * Qv_Choice_Undo_Or_Repeat. That routine finds the value in force and the value wanted, moves the
 * SELECTED marks from one to the other if the interactor asks for it, and records both in the
 * command and the new one in the interactor. It works on the VALUE and OLD_VALUE slots that
 * Qv_Choice_Make_Implementation copies from the interactor into its command. Qv_Command must exist
 * before the prototypes are made.
 */
#include "interactors/choice/choice_commands.h"

#include <iostream>

#include "interactors/choice/choice_value.h"
#include "interactors/commands/command.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/objects/object_forward.h"
#include "values_objects/support/fatal_error.h"
#include "values_objects/values/type_names.h"

Qv_Object Qv_Choice_Command;
Qv_Object Choice_Internal_Command;

namespace {

constexpr int missing_as_zero = Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero;
constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;

// The slot's value, or the no value when the object has no such slot.
Qv_Value Value_Or_None(const Qv_Object& object, Qv_Slot_Key key) {
  const Qv_Value& value = object.Get(key, Qv_Get_Errors_As_Values);
  // Turns an error result into the no value, so that a missing slot on the interactor does not end
  // up as an error stored in the command.
  return value.Is_Not_Error() ? value : Qv_No_Value;
}

// Sets the SELECTED mark of the one object, or of every object of the list,
// that the value names; a zero value names nothing. Any other value stops
// the program, naming the command slot it came from.
void Mark_Chosen(const Qv_Value& chosen, bool on, const Qv_Object& command,
                 const char* slot_name) {
  if (chosen.Type() == Qv_OBJECT_ID) {
    Qv_Choice_Mark(Qv_Object(chosen), SELECTED, on, Qv_Object());
  } else if (Qv_Value_List::Is_List(chosen)) {
    Qv_Value_List list(chosen);
    for (list.Move_First(); !list.No_Current_Item(); list.Move_Next()) {
      const Qv_Value& item = list.Get();
      // Items that are not objects are skipped without a message, unlike a single nonzero value of
      // a wrong type, which is fatal below.
      if (Qv_Object::Value_Is_Object(item)) Qv_Choice_Mark(Qv_Object(item), SELECTED, on, Qv_Object());
    }
  } else if (chosen.Is_Nonzero()) {
    std::cerr << "** Quarvel Error: Bad type ";
    Qv_Print_Type_Name(std::cerr, chosen.Type());
    std::cerr << " in " << slot_name << " of command " << command << std::endl;
    Qv_Fatal_Error();
  }
}

void choice_command_undo(Qv_Object command) {
  Qv_Choice_Undo_Or_Repeat(command, true, false, false, Qv_No_Value);
}
void choice_command_selective_undo(Qv_Object command) {
  Qv_Choice_Undo_Or_Repeat(command, true, true, false, Qv_No_Value);
}
void choice_command_repeat_same(Qv_Object command) {
  Qv_Choice_Undo_Or_Repeat(command, false, true, false, Qv_No_Value);
}
void choice_command_repeat_new(Qv_Object command, Qv_Value new_value) {
  Qv_Choice_Undo_Or_Repeat(command, false, true, true, new_value);
}
// Ignores the new value and passes the same flags as choice_command_repeat_same, for commands
// whose repeat on something new means repeating the old choice.
void choice_command_repeat_new_as_same(Qv_Object command, Qv_Value) {
  Qv_Choice_Undo_Or_Repeat(command, false, true, false, Qv_No_Value);
}

Qv_Registered_Method<Qv_Object_Method_Type> choice_command_undo_wrapper(choice_command_undo,
                                                                        "Qv_Choice_Command_Undo");
Qv_Registered_Method<Qv_Object_Method_Type> choice_command_selective_undo_wrapper(
    choice_command_selective_undo, "Qv_Choice_Command_Selective_Undo");
Qv_Registered_Method<Qv_Object_Method_Type> choice_command_repeat_same_wrapper(
    choice_command_repeat_same, "Qv_Choice_Command_Repeat_Same");
Qv_Registered_Method<Qv_Selective_Repeat_New_Method_Type> choice_command_repeat_new_wrapper(
    choice_command_repeat_new, "Qv_Choice_Command_Repeat_New");
Qv_Registered_Method<Qv_Selective_Repeat_New_Method_Type> choice_command_repeat_new_as_same_wrapper(
    choice_command_repeat_new_as_same, "Qv_Choice_Command_Repeat_New_As_Same");

}  // namespace

const Qv_Object_Method Qv_Choice_Command_Undo(&choice_command_undo_wrapper);
const Qv_Object_Method Qv_Choice_Command_Selective_Undo(&choice_command_selective_undo_wrapper);
const Qv_Object_Method Qv_Choice_Command_Repeat_Same(&choice_command_repeat_same_wrapper);
const Qv_Selective_Repeat_New_Method Qv_Choice_Command_Repeat_New(&choice_command_repeat_new_wrapper);
const Qv_Selective_Repeat_New_Method Qv_Choice_Command_Repeat_New_As_Same(
    &choice_command_repeat_new_as_same_wrapper);

void Qv_Create_Choice_Commands() {
  Qv_Choice_Command = Qv_Command.Create("Qv_Choice_Command");
  // Undo also serves as redo because it exchanges the command's two values: VALUE B and OLD_VALUE
  // A become A and B, and a second call brings B back.
  Qv_Choice_Command.Set(LABEL, "Choice")
      .Set(UNDO_METHOD, &choice_command_undo_wrapper)
      .Set(REDO_METHOD, &choice_command_undo_wrapper)
      .Set(SELECTIVE_UNDO_METHOD, &choice_command_selective_undo_wrapper)
      .Set(SELECTIVE_REPEAT_SAME_METHOD, &choice_command_repeat_same_wrapper)
      .Set(SELECTIVE_REPEAT_ON_NEW_METHOD, &choice_command_repeat_new_wrapper);
  Choice_Internal_Command = Qv_Choice_Command.Create("Choice_Internal_Command");
}

Qv_Object Qv_Choice_Make_Implementation(const Qv_Object& interactor, const Qv_Object&,
                                        const Qv_Inter_Location&) {
  // The slots are written into this command itself, with no copy made here, so a later call
  // overwrites what an earlier one stored. Without a command the result is a null object.
  const Qv_Object implementation = interactor.Get_Slot_Object(IMPLEMENTATION_COMMAND, missing_as_zero);
  if (!implementation.Valid()) return Qv_Object();
  const Qv_Value value = Value_Or_None(interactor, VALUE);
  implementation.Set(VALUE, value, create_or_set)
      .Set(OBJECT_MODIFIED, value, create_or_set)
      .Set(OLD_VALUE, Value_Or_None(interactor, OLD_VALUE), create_or_set);
  return implementation;
}

void Qv_Choice_Undo_Or_Repeat(const Qv_Object& command, bool undo, bool selective, bool use_new,
                              const Qv_Value& new_value) {
  const Qv_Value owner = command.Get(SAVED_OLD_OWNER, missing_as_zero);
  const Qv_Object interactor = Qv_Object_In(owner);
  const bool sets =
      interactor.Valid() && interactor.Get(CHOICE_SETS_SELECTED, missing_as_zero).Is_Nonzero();
  if (Qv_Trace_Is_On_For(interactor)) {
    std::cout << (selective ? "Selective " : "") << (undo ? "Undo" : "Repeat") << " of command "
              << command << std::endl;
  }
  Qv_Value current = Qv_Object();
  // A plain undo or repeat takes the command's own VALUE as the one in force. A selective one asks
  // the interactor, whose value may have moved on since: if the command went from A to B and the
  // interactor now holds C, selective undo clears C and brings back A. With no interactor, current
  // stays a null object.
  if (!selective) {
    current = command.Get(VALUE, missing_as_zero);
  } else if (interactor.Valid()) {
    current = interactor.Get(VALUE, missing_as_zero);
  }
  Qv_Value target;
  if (undo) {
    target = command.Get(OLD_VALUE, missing_as_zero);
  } else if (use_new) {
    target = new_value;
  } else {
    target = command.Get(VALUE, missing_as_zero);
  }
  if (sets) {
    // Clearing must come before setting, because an object may be in both values: going from A, B
    // to B, C, the reverse order would leave B unmarked.
    Mark_Chosen(current, false, command, "VALUE");
    Mark_Chosen(target, true, command, "OLD_VALUE");
  }
  Qv_Trace_Command_Slot_Set(interactor, command, OLD_VALUE, current);
  Qv_Trace_Command_Slot_Set(interactor, command, VALUE, target);
  Qv_Trace_Command_Slot_Set(interactor, interactor, VALUE, target);
  // Both values were copied into locals above, so overwriting OLD_VALUE first loses nothing.
  // Storing what was replaced as OLD_VALUE is what lets this command be undone again.
  command.Set(OLD_VALUE, current, create_or_set)
      .Set(VALUE, target, create_or_set)
      .Set(OBJECT_MODIFIED, target, create_or_set);
  // With no interactor the command's slots alone are updated.
  if (interactor.Valid()) interactor.Set(VALUE, target);
}
