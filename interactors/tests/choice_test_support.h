// Helpers for the choice tests: a value described by the names of the
// objects it holds, and the state of an object's selection marks.
#pragma once

#include <string>

#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/objects/object.h"
#include "values_objects/objects/object_forward.h"

namespace choice_tests {

inline std::string Name_Of(const Qv_Object& object) {
  if (!object.Valid()) return "null";
  const char* name = object.Get_Name();
  return name != nullptr ? name : "?";
}

// "A" for an object named A, "null" for the null object, "[A B]" for a list
// (also "[]" for a list without data), "zero" for any zero, else "other".
inline std::string Describe(const Qv_Value& value) {
  if (value.Type() == Qv_OBJECT_ID) return Name_Of(Qv_Object(value));
  if (Qv_Value_List::Is_List(value) ||
      (value.Payload() == 0 && Qv_ID_Class(value.Type()) == Qv_WRAPPER_CLASS)) {
    const Qv_Value_List list(value);
    std::string text = "[";
    for (int i = 0; i < list.Length(); ++i) {
      if (i > 0) text += " ";
      text += Describe(list.Get_Nth(i));
    }
    return text + "]";
  }
  if (!value.Is_Nonzero()) return "zero";
  return "other";
}

inline std::string Describe_Slot(const Qv_Object& object, Qv_Slot_Key key) {
  return Describe(object.Get(key, Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero));
}

// "on", "off" or "-" (never written) for the mark of the object.
inline std::string Mark(const Qv_Object& object, Qv_Slot_Key mark) {
  const Qv_Value& value = object.Get(mark, Qv_Get_Errors_As_Values);
  if (!value.Has_Value()) return "-";
  return value.Is_Nonzero() ? "on" : "off";
}

}  // namespace choice_tests
