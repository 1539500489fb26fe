/*
 * Runs the method slots of interactors and their commands and passes completed commands on to
 * undo. The slot is called on the interactor first and on the command second, and the interactor's
 * state is read again after each call, because a method may abort the interaction or destroy the
 * interactor. If DO_METHOD ends without an abort, registration offers the implementation command,
 * then the command, and last runs the parent commands.
 */
#include "interactors/core/do_methods.h"

#include <iostream>

#include "graphics/core/slot_reading.h"
#include "interactors/commands/command.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/interactor_types.h"
#include "values_objects/objects/object_forward.h"

namespace {

// Both flags together let a Set succeed whether or not the command already has the slot.
constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;
constexpr Qv_Slot_Key copied_to_command[] = {VALUE, OBJECT_MODIFIED, OLD_VALUE};

void Write_Slot_Name(std::ostream& stream, Qv_Slot_Key key) {
  if (const char* name = Qv_Find_Slot_Name(key)) {
    stream << name;
  } else {
    Qv_Print_Slot_Key(stream, key);
  }
}

// The interactor's state as stored, or the no value when it has none.
const Qv_Value& Stored_State(const Qv_Object& interactor) {
  return interactor.Get(INTERNAL_CURRENT_STATE, Qv_Get_Errors_As_Values);
}

bool Is_Aborted_State(const Qv_Value& state) {
  // The type is tested before the conversion, so a missing state is not converted; it counts as
  // not aborted, and callers test Has_Value separately.
  return state.Type() == Qv_INT_ID && static_cast<int>(state) == 3;
}

}  // namespace

void Qv_Call_Command_Method(const Qv_Object& object, Qv_Slot_Key key, int x, int y,
                            const Qv_Object& window, const Qv_Input_Char& character,
                            const Qv_Object& object_modified, const Qv_Inter_Location& location) {
  if (!object.Valid()) return;
  const Qv_Value method = Qv_Quiet_Slot(object, key);
  if (!method.Is_Nonzero()) return;
  if (Qv_Trace_Is_On_For(object)) {
    std::cout << "%%Executing ";
    Write_Slot_Name(std::cout, key);
    std::cout << " of " << object << "=" << method << std::endl;
  }
  const Qv_ID_Tag type = method.Type();
  // The type of the stored value decides which arguments the procedure gets: the object alone, the
  // mouse event data, or the modified object with its location. A value of the right type without
  // a procedure is skipped.
  if (type == Qv_Object_Method_Type::ID) {
    const Qv_Object_Method procedure(method);
    if (procedure.Is_Valid()) procedure(object);
  } else if (type == Qv_Mouse_Event_Method_Type::ID) {
    const Qv_Mouse_Event_Method procedure(method);
    if (procedure.Is_Valid()) procedure(object, x, y, window, character);
  } else if (type == Qv_Current_Location_Method_Type::ID) {
    // Only location methods need the location, so callers may pass an unset one for slots holding
    // the other types.
    if (!Qv_Handle_Is_Set(location)) {
      Qv_Report_Object_Error("Method of type Current_Location_Method but no data points", object,
                             key);
    }
    const Qv_Current_Location_Method procedure(method);
    if (procedure.Is_Valid()) procedure(object, object_modified, location);
  } else {
    Qv_Report_Object_Error(
        "Wrong type method: can only accept methods of types Qv_Object_Method, "
        "Qv_Mouse_Event_Method, or Qv_Current_Location_Method.",
        object, key);
  }
}

bool Qv_Inter_Run_Do_Slot(const Qv_Object& interactor, const Qv_Object& command, Qv_Slot_Key key,
                          int x, int y, const Qv_Object& window, const Qv_Input_Char& character,
                          const Qv_Object& object_modified, const Qv_Inter_Location& location) {
  Qv_Call_Command_Method(interactor, key, x, y, window, character, object_modified, location);
  if (interactor.Valid()) {
    const Qv_Value state = Stored_State(interactor);
    // If the interactor's method left state 3, the command's method is skipped, except for
    // ABORT_DO_METHOD, which has to reach the command although the state is already aborted. The
    // function still returns false in that case.
    if (state.Has_Value() && (!Is_Aborted_State(state) || key == ABORT_DO_METHOD)) {
      Qv_Call_Command_Method(command, key, x, y, window, character, object_modified, location);
    }
  }
  // The command's method ran in between, so neither the interactor's validity nor its state can be
  // carried over from above.
  if (!interactor.Valid()) return false;
  const Qv_Value state = Stored_State(interactor);
  return state.Has_Value() && !Is_Aborted_State(state);
}

void Qv_Inter_Do_And_Register(const Qv_Object& interactor, const Qv_Object& command, int x, int y,
                              const Qv_Object& window, const Qv_Input_Char& character,
                              const Qv_Object& object_modified,
                              const Qv_Inter_Location& location, Qv_Implementation_Maker maker) {
  if (Qv_Inter_Run_Do_Slot(interactor, command, DO_METHOD, x, y, window, character,
                           object_modified, location)) {
    Qv_Register_For_Undo(interactor, command, object_modified, location, maker);
  }
}

void Qv_Register_For_Undo(const Qv_Object& interactor, const Qv_Object& command,
                          const Qv_Object& object_modified, const Qv_Inter_Location& location,
                          Qv_Implementation_Maker maker) {
  const Qv_Object handler = Qv_Undo_Handler_Of(interactor);
  // Without a handler this stays a method without a procedure, and the parent commands at the end
  // still run, just unrecorded.
  Qv_Register_Command_Method register_command;
  if (handler.Valid()) register_command = Qv_Quiet_Slot(handler, REGISTER_COMMAND);
  // The command is registered whenever the handler can take it; only the
  // implementation command needs a maker.
  if (handler.Valid() && register_command.Is_Valid()) {
    if (maker != nullptr) {
      const Qv_Object implementation = maker(interactor, object_modified, location);
      if (implementation.Valid()) {
        // The parent is set before registering, because the standard handlers look at it to tell a
        // command to be linked from one to be recorded. Offering the implementation command first
        // puts it in the command's chain by the time that chain is copied. A null result from the
        // maker skips only this part.
        implementation.Set(IMPLEMENTATION_PARENT, command, create_or_set);
        implementation.Set(SAVED_OLD_OWNER, interactor, create_or_set);
        register_command(handler, implementation);
      }
    }
    if (command.Valid()) register_command(handler, command);
  }
  if (command.Valid()) Qv_Do_Parent_Commands(command, handler, register_command);
}

void Qv_Copy_Values_To_Command(const Qv_Object& interactor) {
  const Qv_Object command = Qv_Quiet_Object(interactor, COMMAND);
  if (!command.Valid()) return;
  for (Qv_Slot_Key key : copied_to_command) {
    const Qv_Value value = interactor.Get(key, Qv_Get_Errors_As_Values);
    // A value the interactor lacks is written as Qv_No_Value, so that nothing from an earlier run
    // stays in the command.
    command.Set(key, value.Has_Value() ? value : Qv_No_Value, create_or_set);
  }
}
