/*
 * Builds the move-grow command and carries out its undo and repeat methods. The four methods
 * differ only in the flags they pass to one common procedure, which picks the object, records its
 * present place when selective, and then sets owner and position from the stored locations. The
 * part filled at the end of a drag supplies those locations, and its values must be in the
 * coordinates of the owners they name.
 */
#include "interactors/move_grow/move_grow_command.h"

#include <iostream>

#include "graphics/core/slot_reading.h"
#include "interactors/commands/command.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/interactor_types.h"
#include "interactors/placement/location_slots.h"
#include "interactors/placement/multi_owners.h"
#include "interactors/placement/position_setting.h"
#include "values_objects/support/fatal_error.h"
#include "values_objects/values/method_wrapper.h"

Qv_Object Qv_Move_Grow_Interal_Command;

namespace {

constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;

// The command's slots hold the addresses of these wrappers, so they need to live as long as the
// program, not just as long as the set-up call.
const Qv_Registered_Method<Qv_Object_Method_Type> undo_wrapper(Qv_Move_Grow_Command_Undo,
                                                                "Qv_Move_Grow_Command_Undo");
const Qv_Registered_Method<Qv_Object_Method_Type> selective_undo_wrapper(
    Qv_Move_Grow_Command_Selective_Undo, "Qv_Move_Grow_Command_Selective_Undo");
const Qv_Registered_Method<Qv_Object_Method_Type> repeat_same_wrapper(
    Qv_Move_Grow_Command_Repeat_Same, "Qv_Move_Grow_Command_Repeat_Same");
const Qv_Registered_Method<Qv_Selective_Repeat_New_Method_Type> repeat_new_wrapper(
    Qv_Move_Grow_Command_Repeat_New, "Qv_Move_Grow_Command_Repeat_New");

}  // namespace

void Qv_Create_Move_Grow_Command() {
  Qv_Move_Grow_Interal_Command = Qv_Command.Create("Qv_Move_Grow_Interal_Command");
  const Qv_Object& c = Qv_Move_Grow_Interal_Command;
  c.Set(LABEL, "Move_Grow");
  c.Set(UNDO_METHOD, &undo_wrapper);
  c.Set(REDO_METHOD, &undo_wrapper);
  c.Set(SELECTIVE_UNDO_METHOD, &selective_undo_wrapper);
  c.Set(SELECTIVE_REPEAT_SAME_METHOD, &repeat_same_wrapper);
  c.Set(SELECTIVE_REPEAT_ON_NEW_METHOD, &repeat_new_wrapper);
  c.Add(GROWING, 0);
}

void Qv_Move_Grow_Command_Undo(Qv_Object command) {
  Qv_Move_Grow_Undo_Or_Repeat(command, true, false, false, Qv_Object());
}

void Qv_Move_Grow_Command_Selective_Undo(Qv_Object command) {
  Qv_Move_Grow_Undo_Or_Repeat(command, true, true, false, Qv_Object());
}

void Qv_Move_Grow_Command_Repeat_Same(Qv_Object command) {
  Qv_Move_Grow_Undo_Or_Repeat(command, false, true, false, Qv_Object());
}

void Qv_Move_Grow_Command_Repeat_New(Qv_Object command, Qv_Value new_object) {
  // Checked before the value is converted to an object in the call below.
  if (!Qv_Object::Value_Is_Object(new_object)) {
    Qv_Report_Object_Error("Qv_Move_Grow_Command_Repeat_New called with non-object", command, 0);
  }
  Qv_Move_Grow_Undo_Or_Repeat(command, false, true, true, Qv_Object(new_object));
}

void Qv_Move_Grow_Undo_Or_Repeat(const Qv_Object& command, bool undo, bool selective, bool use_new,
                                 const Qv_Object& new_object) {
  Qv_Object object;
  if (use_new) {
    object = new_object;
    // Stored in the command so that a later undo acts on the new object and not on the one first
    // modified.
    command.Set(OBJECT_MODIFIED, object, create_or_set);
  } else {
    object = Qv_Quiet_Object(command, OBJECT_MODIFIED);
  }
  const Qv_Object saved_owner = Qv_Quiet_Object(command, SAVED_OLD_OWNER);
  if (saved_owner.Valid() && Qv_Trace_Is_On_For(saved_owner)) {
    std::cout << (selective ? "Selective " : "") << (undo ? "Undo" : "Redo") << " command "
              << command << " on obj " << object << std::endl;
  }
  // Nothing has been exchanged yet, so a command whose object is not valid keeps its two locations
  // as they were.
  if (!object.Valid()) return;
  // The command's own copies, changed in place: other holders of the
  // recorded locations keep them.
  Qv_Inter_Location old_value = Qv_Unshared_Location_Slot(command, OLD_VALUE);
  Qv_Inter_Location value = Qv_Unshared_Location_Slot(command, VALUE);
  const bool growing = Qv_Quiet_Bool(command, GROWING);
  // This must run before the object is moved, or its present place would be lost. If a move from
  // 10 to 50 was recorded and the object now stands at 70, a selective undo writes 70 into VALUE,
  // puts the object at 10, and the swap leaves 70 in OLD_VALUE, ready to be restored.
  if (selective) Qv_Location_From_Object(object, undo ? value : old_value);
  if (undo) {
    // The owner comes first, because the numbers set next are coordinates within that owner.
    Qv_Move_Object_To_Location_Owner(object, old_value);
    Qv_Set_Position_From_Location(object, old_value, growing);
    old_value.Swap_With(value, false);
  } else {
    Qv_Move_Object_To_Location_Owner(object, value);
    Qv_Set_Position_From_Location(object, value, growing);
  }
  // The records were changed in place, without setting the slots, so the change has to be
  // announced by hand. A plain redo along this path changes neither location.
  if (undo || selective) {
    command.Note_Changed(OLD_VALUE);
    command.Note_Changed(VALUE);
  }
}

Qv_Object Qv_Move_Grow_Make_Implementation(const Qv_Object& interactor, const Qv_Object& object,
                                           const Qv_Inter_Location& location) {
  const Qv_Object part = Qv_Quiet_Object(interactor, IMPLEMENTATION_COMMAND);
  if (!part.Valid()) return part;
  part.Set(OBJECT_MODIFIED, object, create_or_set);
  part.Set(GROWING, Qv_Quiet_Bool(interactor, GROWING), create_or_set);
  // Translated as a copy, so the caller's location keeps its own reference and numbers.
  Qv_Inter_Location in_owner = location.Copy();
  // The owner is read at this moment, so the object must already be in its final owner when this
  // is called.
  if (!in_owner.Translate_To(object.Get_Owner_Object())) {
    std::cerr << "** Quarvel_Error: " << "Can't translate data to owner of " << object
              << std::endl;
    Qv_Fatal_Error();
  }
  Qv_Set_Location_Slot(part, VALUE, in_owner);
  Qv_Set_Location_Slot(part, OLD_VALUE,
                       Qv_Inter_Location::From_Value(interactor.Get(OLD_VALUE)));
  return part;
}
