// What the animation commands share: reading their slots, the object they
// operate on with its trace line, their end action, stopping their
// interactor, and the fatal report of a misused command slot.
#pragma once

#include <string_view>

#include "interactors/animation/animation_interactor.h"
#include "values_objects/objects/object.h"
#include "values_objects/objects/slot_key.h"
#include "values_objects/values/value.h"

inline constexpr int Qv_Animation_Missing_As_Zero = Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero;
inline constexpr int Qv_Animation_Create_Or_Set = Qv_Set_May_Create | Qv_Set_May_Exist;

// A copy of the slot's value, or the zero value when the slot is missing.
inline Qv_Value Qv_Animation_Read(const Qv_Object& object, Qv_Slot_Key key) {
  return object.Get(key, Qv_Animation_Missing_As_Zero);
}
// The slot's object when it holds one, else the null object.
Qv_Object Qv_Animation_Read_Object(const Qv_Object& object, Qv_Slot_Key key);
// A slot key held as a slot-key value or as an integer.
Qv_Slot_Key Qv_Animation_Key_Of(const Qv_Value& value);
// A slot key as a slot-key value, which prints as the key's name.
inline Qv_Value Qv_Animation_Key_Value(Qv_Slot_Key key) {
  return Qv_Value::Of_Enum(Qv_SLOT_KEY_ID, key);
}
// An int or long value (not a float).
bool Qv_Animation_Is_Integer(const Qv_Value& value);

// The command's OPERATES_ON object, after the trace line "<label> <command>
// operating on <object>" when the command is traced; the null object when it
// does not hold a valid one.
Qv_Object Qv_Animation_Operated_Object(const Qv_Object& command,
                                       std::string_view label = "Animation command ");
// The command's ANIMATE_END_ACTION (zero reads as stop); a value of another
// type or a number outside the enum stops the program.
Qv_Animation_End_Action Qv_Animation_End_Action_Of(const Qv_Object& command);
// Stops the command's interactor (its SAVED_OLD_OWNER) explicitly, with the
// empty character at (0, 0) in no window, and updates the display.
void Qv_Animation_Stop_Interactor(const Qv_Object& command);

// Writes "** Quarvel_Error: " and the text as one line to the error stream
// and stops the program.
[[noreturn]] void Qv_Animation_Command_Error(std::string_view text);
