// The printed forms the inspector shows, cut as its fixed text buffers
// would cut them: 249 characters for value texts, 99 for object names.
#pragma once

#include <cstddef>
#include <string>

#include "values_objects/objects/object.h"

inline constexpr std::size_t Qv_Inspector_Text_Room = 249;
inline constexpr std::size_t Qv_Inspector_Object_Text_Room = 99;

// The value's printed form, cut to the room.
std::string Qv_Inspector_Value_Text(const Qv_Value& value, std::size_t room = Qv_Inspector_Text_Room);
// The object's printed form ("NULL Object" for an empty handle), cut to the room.
std::string Qv_Inspector_Object_Text(const Qv_Object& object, std::size_t room = Qv_Inspector_Object_Text_Room);
// An address in the console streams' pointer form.
std::string Qv_Inspector_Address_Text(const void* address);
// The key's registered name, or "[" number "]" without one.
std::string Qv_Inspector_Key_Name(Qv_Slot_Key key);
