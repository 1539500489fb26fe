// Quiet slot reads of the graphics layer: a missing slot or an error reads
// as zero, and a running formula records no dependency on the slot.
#pragma once

#include "values_objects/objects/object.h"
#include "windows_layer/drawonable/drawonable.h"

inline constexpr int Qv_Quiet_Get =
    Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero | Qv_Get_Bypass_Context;

inline const Qv_Value& Qv_Quiet_Slot(const Qv_Object& object, Qv_Slot_Key key) {
  return object.Get(key, Qv_Quiet_Get);
}
inline int Qv_Quiet_Int(const Qv_Object& object, Qv_Slot_Key key) {
  return static_cast<int>(object.Get(key, Qv_Quiet_Get));
}
inline bool Qv_Quiet_Bool(const Qv_Object& object, Qv_Slot_Key key) {
  return static_cast<bool>(object.Get(key, Qv_Quiet_Get));
}
inline Qv_Object Qv_Quiet_Object(const Qv_Object& object, Qv_Slot_Key key) {
  return Qv_Object_In(object.Get(key, Qv_Quiet_Get));
}

// The drawonable a slot holds (~DRAWONABLE~, ~OFFSCREEN_DRAWONABLE~), or null
// when the slot is missing or holds any kind of zero.
inline Qv_Drawonable* Qv_Drawonable_In(const Qv_Object& object, Qv_Slot_Key key) {
  const Qv_Value& value = object.Get(key, Qv_Quiet_Get);
  return value.Payload() == 0 ? nullptr : Qv_Drawonable_From_Value(value);
}
