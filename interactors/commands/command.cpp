/*
 * Defines the base command and walks the chains that commands form through IMPLEMENTATION_PARENT
 * and INTERNAL_IMPLEMENTATION_CHILD. A do runs upwards from a command's parent, registering each
 * one, while undo and repeat go down to the lowest child first and run their method on the way
 * back up. For a selective operation the chain can be copied first, so the recorded commands stay
 * as they were. Downward walks depend on the child links that Qv_Note_Implementation_Child sets,
 * and upward walks on the parent links.
 */
#include "interactors/commands/command.h"

#include <iostream>
#include <string>

#include "interactors/commands/selective_undo.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/objects/object_forward.h"
#include "values_objects/support/fatal_error.h"
#include "values_objects/values/shared_string.h"

Qv_Object Qv_Command;

namespace {

constexpr int missing_as_zero = Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero;
constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;

// The slot's value, or the zero value when the slot is missing.
const Qv_Value& Read(const Qv_Object& object, Qv_Slot_Key key) {
  return object.Get(key, missing_as_zero);
}

// The slot's object when it holds a nonzero object, else the null object.
Qv_Object Read_Object(const Qv_Object& object, Qv_Slot_Key key) {
  return Qv_Object_In(Read(object, key));
}

// Also false while Qv_Command itself is not valid, so nothing counts as a command before set-up or
// after clean-up.
bool Is_Command(const Qv_Object& object) {
  return object.Valid() && Qv_Command.Valid() && object.Derives_From(Qv_Command);
}

const char* Perform_Trace_Text(Qv_Slot_Key key) {
  switch (key) {
    case UNDO_METHOD: return "%%Executing Qv_UNDO_METHOD";
    case REDO_METHOD: return "%%Executing Qv_REDO_METHOD";
    case SELECTIVE_UNDO_METHOD: return "%%Executing Qv_SELECTIVE_UNDO_METHOD";
    case SELECTIVE_REPEAT_SAME_METHOD: return "%%Executing Qv_SELECTIVE_REPEAT_SAME_METHOD";
    case SELECTIVE_REPEAT_ON_NEW_METHOD: return "%%Executing Qv_SELECTIVE_REPEAT_ON_NEW_METHOD";
    default: return "%%Executing";
  }
}

// Copies the command with every slot's current value, tracing the copy.
Qv_Object Copy_Command(const Qv_Object& command) {
  Qv_Object copy = command.Copy_Values();
  if (Qv_Trace_Is_On_For(command)) {
    std::cout << "  Copying command obj " << command << " to " << copy << std::endl;
  }
  return copy;
}

// Replaces each child below the top by its copy, linking the copies both
// ways, and returns the lowest command.
Qv_Object Copy_Chain_Below(const Qv_Object& top) {
  Qv_Object current = top;
  // A copy carries its original's slot values, so its child slot still names the original child.
  // For a chain A, B, C the first round copies B and links it with the copied A; the copied B
  // still names C, which the next round replaces. The originals keep their own links.
  for (Qv_Object child = Read_Object(current, INTERNAL_IMPLEMENTATION_CHILD); child.Valid();
       child = Read_Object(current, INTERNAL_IMPLEMENTATION_CHILD)) {
    Qv_Object child_copy = Copy_Command(child);
    current.Set(INTERNAL_IMPLEMENTATION_CHILD, child_copy, create_or_set);
    child_copy.Set(IMPLEMENTATION_PARENT, current, create_or_set);
    current = child_copy;
  }
  return current;
}

// Runs one command's method from the slot. The repeat on new objects has its own method type and
// is the only one to receive new_value. A slot without a method is no error: the call returns and
// the caller goes on to the parent.
void Run_Method_Slot(const Qv_Object& command, Qv_Slot_Key key, const Qv_Value& new_value) {
  const bool traced = Qv_Trace_Is_On_For(command);
  if (traced) std::cout << Perform_Trace_Text(key) << " of " << command;
  const Qv_Value& value = command.Get(key);
  if (key == SELECTIVE_REPEAT_ON_NEW_METHOD) {
    const Qv_Selective_Repeat_New_Method method(value);
    if (!method.Is_Valid()) {
      if (traced) std::cout << " but no method" << std::endl;
      return;
    }
    if (traced) std::cout << "=" << value << std::endl;
    method(command, new_value);
  } else {
    const Qv_Object_Method method(value);
    if (!method.Is_Valid()) {
      if (traced) std::cout << " but no method" << std::endl;
      return;
    }
    if (traced) std::cout << "=" << value << std::endl;
    method(command);
  }
}

}  // namespace

void Qv_Set_Up_Commands() {
  Qv_Command = Qv_Root_Object.Create("Qv_Command");
  const Qv_Object& c = Qv_Command;
  // Zero stands for no method. Adding the slots here lets commands inherit them, so
  // Run_Method_Slot can read its slot without the missing-slot flags.
  c.Add(DO_METHOD, 0);
  c.Add(UNDO_METHOD, 0);
  c.Add(REDO_METHOD, 0);
  c.Add(SELECTIVE_UNDO_METHOD, 0);
  c.Add(SELECTIVE_REPEAT_SAME_METHOD, 0);
  c.Add(SELECTIVE_REPEAT_ON_NEW_METHOD, 0);
  c.Add(SELECTIVE_UNDO_ALLOWED, Qv_Standard_Selective_Allowed.Get_Wrapper());
  c.Add(SELECTIVE_REPEAT_SAME_ALLOWED, Qv_Standard_Selective_Allowed.Get_Wrapper());
  c.Add(SELECTIVE_REPEAT_NEW_ALLOWED, Qv_Standard_Selective_New_Allowed.Get_Wrapper());
  c.Add(START_DO_METHOD, 0);
  c.Add(INTERIM_DO_METHOD, 0);
  c.Add(ABORT_DO_METHOD, 0);
  c.Add(LABEL, "A command");
  c.Add(SHORT_LABEL, 0);
  c.Add(ACTIVE, true);
  c.Add(DEFAULT, false);
  c.Add(IMPLEMENTATION_PARENT, 0);
  c.Add(INTERNAL_IMPLEMENTATION_CHILD, 0);
  c.Add(COMPOSITE_PARENT, 0);
  c.Add(INTERNAL_COMPOSITE_CHILDREN, 0);
  c.Add(VALUE, 0);
  c.Add(OLD_VALUE, 0);
  c.Add(OBJECT_MODIFIED, 0);
  c.Add(SAVED_OLD_OWNER, 0);
  c.Add(SAVED_OLD_OBJECT_OWNER, 0);
  c.Add(CHECK_INACTIVE_COMMANDS, true);
  c.Add(ID, Qv_No_Value);
  c.Add(ITEMS, 0);
  c.Add(ACCELERATOR, 0);
  c.Add(HAS_BEEN_UNDONE, false);
  // The saved owner belongs to one command alone, so instances do not inherit it.
  c.Set_Inherit_Rule(SAVED_OLD_OWNER, Qv_Inherit_Rule::LOCAL);
}

void Qv_Clean_Up_Commands() {
  if (Qv_Command.Valid()) Qv_Command.Destroy();
  Qv_Command = Qv_Object();
}

// The handler is found through the object's window. A missing or null link on the way gives the
// null object, which callers have to expect.
Qv_Object Qv_Undo_Handler_Of(const Qv_Object& object) {
  if (!object.Valid()) return Qv_Object();
  const Qv_Object window = Read_Object(object, WINDOW);
  if (!window.Valid()) return Qv_Object();
  return Read_Object(window, UNDO_HANDLER);
}

// Starts with the parent, so the command passed in is neither run nor registered here. The walk
// ends at the first parent that is not a command.
void Qv_Do_Parent_Commands(const Qv_Object& command, const Qv_Object& handler,
                           const Qv_Register_Command_Method& register_method) {
  Qv_Object current = command;
  while (true) {
    current = Read_Object(current, IMPLEMENTATION_PARENT);
    if (!Is_Command(current)) return;
    const Qv_Value& value = Read(current, DO_METHOD);
    // The type is tested before the conversion, as the slot may hold zero. A parent without a
    // method is still registered below, and the walk goes on.
    if (value.Type() == Qv_Object_Method_Type::ID && Qv_Object_Method(value).Is_Valid()) {
      const Qv_Object_Method method(value);
      // Cleared before the call so that an abort left from an earlier run is not taken for a new
      // one. If the method sets it, neither this command nor those above it are registered.
      current.Set(INTERNAL_COMMAND_IS_ABORTING, false, create_or_set);
      if (Qv_Trace_Is_On_For(current)) {
        std::cout << "%%Executing Qv_DO_METHOD of " << current << "=" << value << std::endl;
      }
      method(current);
      if (!current.Valid() || Read(current, INTERNAL_COMMAND_IS_ABORTING).Is_Nonzero()) return;
    }
    if (register_method.Is_Valid()) register_method(handler, current);
  }
}

// The result tells whether the parent slot holds anything nonzero, not whether a link was made: a
// parent value that is not a command also gives true.
bool Qv_Note_Implementation_Child(const Qv_Object& command) {
  const Qv_Value& parent_value = Read(command, IMPLEMENTATION_PARENT);
  if (!parent_value.Is_Nonzero()) return false;
  if (Qv_Object::Value_Is_Object(parent_value)) {
    const Qv_Object parent(parent_value);
    if (Is_Command(parent)) {
      const Qv_Value& child = Read(parent, INTERNAL_IMPLEMENTATION_CHILD);
      // A child slot holding the integer -2 marks a parent that refuses the link; it is left as it
      // is, so walks down from that parent do not reach this command.
      const bool never_linked = child.Type() == Qv_INT_ID && static_cast<int>(child) == -2;
      if (!never_linked) parent.Set(INTERNAL_IMPLEMENTATION_CHILD, command, create_or_set);
    }
  }
  return true;
}

// Puts the prefix before the label in use, SHORT_LABEL when it is nonzero and LABEL otherwise.
// With SHORT_LABEL zero and LABEL "Choice", a selective undo gives "Undo Choice". A label that is
// not a string, such as an object, stays unchanged.
void modify_label_name(const Qv_Object& command, Qv_Slot_Key key) {
  Qv_Slot_Key label_key = SHORT_LABEL;
  if (!Read(command, SHORT_LABEL).Is_Nonzero()) label_key = LABEL;
  const Qv_Value label = Read(command, label_key);
  if (label.Type() != Qv_STRING_ID) return;
  const char* prefix = nullptr;
  switch (key) {
    case SELECTIVE_UNDO_METHOD: prefix = "Undo "; break;
    case SELECTIVE_REPEAT_SAME_METHOD:
    case SELECTIVE_REPEAT_ON_NEW_METHOD: prefix = "Repeat "; break;
    // Other slots stop the program, so Qv_Perform_Command_Method may be asked for a copy only with
    // the three selective methods.
    default: Qv_Fatal_Error("Bad slot in modify_label_name");
  }
  const Qv_String text(label);
  const std::string relabelled = std::string(prefix) + (text.Text() != nullptr ? text.Text() : "");
  command.Set(label_key, relabelled.c_str(), create_or_set);
}

// Runs the method over a whole chain and returns the top: the new copy with copy_first, else the
// command passed in. Only the top copy is relabelled; the copies below keep their labels.
Qv_Object Qv_Perform_Command_Method(const Qv_Object& command, Qv_Slot_Key key, bool copy_first,
                                    const Qv_Value& new_value) {
  Qv_Object top = command;
  if (copy_first) {
    top = Copy_Command(command);
    modify_label_name(top, key);
  }
  Qv_Object current = copy_first ? Copy_Chain_Below(top) : top;
  if (!copy_first) {
    for (Qv_Object child = Read_Object(current, INTERNAL_IMPLEMENTATION_CHILD); child.Valid();
         child = Read_Object(current, INTERNAL_IMPLEMENTATION_CHILD)) {
      current = child;
    }
  }
  // The lowest child runs first and its parents follow. The loop ends where a command has no
  // parent, so parents above the command passed in run too.
  while (current.Valid()) {
    Run_Method_Slot(current, key, new_value);
    // The method may have destroyed its command, and then the parent link can no longer be read.
    if (!current.Valid()) break;
    current = Read_Object(current, IMPLEMENTATION_PARENT);
  }
  return top;
}

// Links the copies as Copy_Chain_Below does, but runs no method, changes no label and writes no
// trace.
Qv_Object Qv_Copy_Command_Chain(const Qv_Object& command) {
  Qv_Object top = command.Copy_Values();
  Qv_Object current = top;
  for (Qv_Object child = Read_Object(current, INTERNAL_IMPLEMENTATION_CHILD); child.Valid();
       child = Read_Object(current, INTERNAL_IMPLEMENTATION_CHILD)) {
    Qv_Object child_copy = child.Copy_Values();
    current.Set(INTERNAL_IMPLEMENTATION_CHILD, child_copy, create_or_set);
    child_copy.Set(IMPLEMENTATION_PARENT, current, create_or_set);
    current = child_copy;
  }
  return top;
}

void Qv_Destroy_Command_Chain(const Qv_Object& command) {
  Qv_Object current = command;
  while (current.Valid()) {
    // The child has to be read before Destroy, which takes the link away. Only this command and
    // those below it go; a parent above is not touched.
    Qv_Object child = Read_Object(current, INTERNAL_IMPLEMENTATION_CHILD);
    current.Destroy();
    current = child;
  }
}
