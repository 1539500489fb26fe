// Reading animator slots that may be missing, and calling the methods that
// animators keep in slots.
#pragma once

#include <utility>

#include "values_objects/values/method_wrapper.h"
#include "values_objects/objects/object.h"
#include "values_objects/objects/slot_key.h"
#include "values_objects/values/value.h"

// The slot's value, or the no value when the slot is missing.
inline Qv_Value Qv_Animator_Read(const Qv_Object& object, Qv_Slot_Key key) {
  const Qv_Value& value = object.Get(key, Qv_Get_Errors_As_Values);
  return value.Is_Not_Error() ? value : Qv_No_Value;
}

// Calls the method of the type in the animator's slot with the animator and
// the arguments; nothing when the slot holds no method. A missing slot, or
// a method of another type, stops the program.
template <typename Method_Type, typename... Arguments>
void Qv_Animator_Call(const Qv_Object& animator, Qv_Slot_Key key, Arguments&&... arguments) {
  const Qv_Method_Handle<Method_Type> method(animator.Get(key));
  if (method.Is_Valid()) method(animator, std::forward<Arguments>(arguments)...);
}

