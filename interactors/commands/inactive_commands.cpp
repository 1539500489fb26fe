/*
 * Answers whether marks on objects forbid a command or an interactor to act. Each question comes
 * down to reading one slot of the marks object, and missing slots read as zero, so an unmarked
 * object allows everything. The tests that take a command first turn it into a key, and a key of 0
 * ends them before any object is looked at. The interactor test gets its key from the caller and
 * adds the beep and the trace on refusal.
 */
#include "interactors/commands/inactive_commands.h"

#include <iostream>

#include "graphics/shapes/shape_support.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/support/fatal_error.h"

namespace {

constexpr int missing_as_zero = Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero;
constexpr int quiet_read = missing_as_zero | Qv_Get_Bypass_Context;

// The marks object's value under the key forbids it.
bool Marks_Forbid(const Qv_Value& marks, Qv_Slot_Key key) {
  return Qv_Object(marks).Get(key, missing_as_zero).Is_Nonzero();
}

}  // namespace

bool Qv_Object_Allows_Command(const Qv_Object& object, Qv_Slot_Key key) {
  const Qv_Value& marks = object.Get(INACTIVE_COMMANDS, missing_as_zero);
  return !marks.Is_Nonzero() || !Marks_Forbid(marks, key);
}

Qv_Slot_Key Qv_Inactive_Slot_Of_Command(const Qv_Object& command) {
  if (!command.Get(CHECK_INACTIVE_COMMANDS, quiet_read).Is_Nonzero()) return 0;
  const Qv_Value& key = command.Get(SLOT_FOR_THIS_COMMAND_INACTIVE, quiet_read);
  return key.Is_Nonzero() ? static_cast<Qv_Slot_Key>(static_cast<int>(key)) : 0;
}

bool Qv_Objects_Allow_Key(const Qv_Value_List& objects, Qv_Slot_Key key) {
  Qv_Value_List walk(objects);
  for (walk.Move_First(); !walk.No_Current_Item(); walk.Move_Next()) {
    const Qv_Value& marks = Qv_Object(walk.Get()).Get(INACTIVE_COMMANDS, quiet_read);
    // One forbidding object refuses the whole list and the rest are not read; an empty list falls
    // through to true.
    if (marks.Is_Nonzero() && Marks_Forbid(marks, key)) return false;
  }
  return true;
}

bool Qv_Objects_Allow_Command(const Qv_Value_List& objects, const Qv_Object& command) {
  const Qv_Slot_Key key = Qv_Inactive_Slot_Of_Command(command);
  return key == 0 || Qv_Objects_Allow_Key(objects, key);
}

bool Qv_Value_Allows_Key(const Qv_Value& value, Qv_Slot_Key key) {
  // This test has to come first: a plain 0 is neither an object nor a list and would otherwise
  // reach the fatal error below.
  if (!value.Is_Nonzero()) return true;
  if (Qv_Object::Value_Is_Object(value)) return Qv_Object_Allows_Command(Qv_Object(value), key);
  if (Qv_Value_List::Is_List(value)) return Qv_Objects_Allow_Key(Qv_Value_List(value), key);
  std::cerr << "** Quarvel_Error: " << "Wrong type value " << value << ".  Should be obj or list"
            << std::endl;
  Qv_Fatal_Error();
}

bool Qv_Value_Allows_Command(const Qv_Value& value, const Qv_Object& command) {
  const Qv_Slot_Key key = Qv_Inactive_Slot_Of_Command(command);
  return key == 0 || Qv_Value_Allows_Key(value, key);
}

bool Qv_Inter_Allows_Start(const Qv_Object& object, Qv_Slot_Key key, const Qv_Object& interactor) {
  // The interactor's own switch is tested first, so while it is zero the marks are not read at
  // all.
  if (!interactor.Get(CHECK_INACTIVE_COMMANDS, missing_as_zero).Is_Nonzero() ||
      Qv_Object_Allows_Command(object, key)) {
    return true;
  }
  if (static_cast<bool>(interactor.Get(INTER_BEEP_ON_ABORT))) Qv_Object_Beep(Qv_Object());
  if (Qv_Trace_Is_On_For(interactor)) {
    std::cout << "Inter " << interactor
              << " aborting because Qv_SLOT_FOR_THIS_COMMAND_INACTIVE of object " << object
              << std::endl;
  }
  return false;
}
