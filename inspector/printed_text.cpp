/*
 * Turns values, objects and addresses into inspector strings through a string stream, and slot
 * keys into names; a text shorter than its room comes back whole.
 */
#include "inspector/printed_text.h"

#include <sstream>

std::string Qv_Inspector_Value_Text(const Qv_Value& value, std::size_t room) {
  std::ostringstream text;
  value.Print(text);
  return text.str().substr(0, room);
}

std::string Qv_Inspector_Object_Text(const Qv_Object& object, std::size_t room) {
  std::ostringstream text;
  text << object;
  return text.str().substr(0, room);
}

std::string Qv_Inspector_Key_Name(Qv_Slot_Key key) {
  const char* name = Qv_Find_Slot_Name(key);
  // Key 12 without a name gives "[12]".
  return name != nullptr ? std::string(name) : "[" + std::to_string(key) + "]";
}

std::string Qv_Inspector_Address_Text(const void* address) {
  std::ostringstream text;
  text << address;
  return text.str();
}
