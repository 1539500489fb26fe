/*
 * Gives the tick procedures one tolerant way to read their slots and one way to fail. Reads go
 * through Qv_Animation_Read, where a missing slot arrives as zero, and the helpers turn the value
 * into an object, a key or an end action. Qv_Animation_Command_Error does not return, so code
 * after a failed check can rely on that check.
 */
#include "interactors/animation/animation_command_support.h"

#include <iostream>
#include <sstream>

#include "interactors/animation/animation_slot_keys.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/dispatch/explicit_operations.h"
#include "values_objects/support/fatal_error.h"
#include "windows_layer/input/input_char.h"

Qv_Object Qv_Animation_Read_Object(const Qv_Object& object, Qv_Slot_Key key) {
  return Qv_Object_In(Qv_Animation_Read(object, key));
}

Qv_Slot_Key Qv_Animation_Key_Of(const Qv_Value& value) {
  if (value.Type() == Qv_SLOT_KEY_ID) return static_cast<Qv_Slot_Key>(value.Payload());
  return static_cast<Qv_Slot_Key>(static_cast<int>(value));
}

bool Qv_Animation_Is_Integer(const Qv_Value& value) {
  return value.Type() == Qv_INT_ID || value.Type() == Qv_LONG_ID;
}

Qv_Object Qv_Animation_Operated_Object(const Qv_Object& command, std::string_view label) {
  const Qv_Object object = Qv_Animation_Read_Object(command, OPERATES_ON);
  // Traced before the validity test, so a command without an object to work on still shows up in
  // the trace.
  if (Qv_Trace_Is_On_For(command)) {
    std::cout << label << command << " operating on " << object << std::endl;
  }
  return object.Valid() ? object : Qv_Object();
}

Qv_Animation_End_Action Qv_Animation_End_Action_Of(const Qv_Object& command) {
  Qv_Animation_End_Action_Holder action(Qv_ANIMATION_STOP);
  action = Qv_Animation_Read(command, ANIMATE_END_ACTION);
  const int number = static_cast<int>(static_cast<Qv_Animation_End_Action>(action));
  // The check relies on stop being the lowest and bounce the highest number of the enum; an action
  // added outside these two would be reported as bad.
  if (number < Qv_ANIMATION_STOP || number > Qv_ANIMATION_BOUNCE) {
    std::ostringstream text;
    text << "Bad Qv_ANIMATE_END_ACTION " << number << " in " << command;
    Qv_Animation_Command_Error(text.str());
  }
  return action;
}

void Qv_Animation_Stop_Interactor(const Qv_Object& command) {
  Qv_Explicit_Stop(Qv_Animation_Read_Object(command, SAVED_OLD_OWNER), Qv_Object(), Qv_Input_Char(),
                   Qv_Object(), 0, 0, true);
}

void Qv_Animation_Command_Error(std::string_view text) {
  std::cerr << "** Quarvel_Error: " << text << std::endl;
  Qv_Fatal_Error();
}
