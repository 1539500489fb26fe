/*
 * Turns the text typed over a value item of an inspector window into a slot value.
 * inspector_edit_item_value gathers the text, the slot key, the window and the inspected object
 * from the item, and Store_Edited_Text chooses the conversion by the type of the slot's current
 * value. Its result says whether the window is rebuilt, so that what is shown agrees with what is
 * stored. A refusal leaves the slot unchanged and asks for the rebuild, which puts the old value's
 * text back.
 */
#include "inspector/value_editing.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/slot_reading.h"
#include "graphics/shapes/shape_support.h"
#include "inspector/inspector_slot_keys.h"
#include "inspector/inspector_window.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/support/item_registry.h"
#include "values_objects/values/method_wrapper.h"
#include "values_objects/values/shared_string.h"
#include "values_objects/values/type_handler.h"
#include "values_objects/values/type_names.h"
#include "values_objects/values/wrapper.h"

namespace {

std::string Type_Name(Qv_ID_Tag id) {
  std::ostringstream name;
  Qv_Print_Type_Name(name, id);
  return name.str();
}

// The registered item of the name when it is of the type.
const Qv_Tagged_Item* Named_Item_Of_Type(const std::string& name, Qv_ID_Tag type) {
  const auto* item = static_cast<const Qv_Tagged_Item*>(Qv_Find_Named_Item(name.c_str()));
  // The type is compared before the item is handed on, so an item registered under the name but of
  // another type counts as not found.
  return item != nullptr && item->Type_ID() == type ? item : nullptr;
}

bool Is_Integer_Kind(Qv_ID_Tag type) { return type == Qv_INT_ID || type == Qv_LONG_ID || type == Qv_BOOL_ID; }
bool Is_Float_Kind(Qv_ID_Tag type) { return type == Qv_FLOAT_ID || type == Qv_DOUBLE_ID; }

void Refuse(const Qv_Object& item, const std::string& message) {
  Qv_Object_Beep(item);
  std::cout << message << std::flush;
}

// Stores the text into the slot by the kind of its current value; true when
// the window is to be rebuilt.
bool Store_Edited_Text(const Qv_Object& item, const Qv_Object& object, Qv_Slot_Key key, const std::string& text) {
  const Qv_Value current = object.Get(key, Qv_Get_Errors_As_Values);
  const Qv_ID_Tag type = current.Type();
  if (Qv_Value_List::Is_List(current)) {
    std::cout << "** Can't edit value lists yet.\n" << std::flush;
    return false;
  }
  if (Qv_Is_Wrapper_ID(type)) {
    if (text == "NULL") {
      // The empty value is made with the slot's own type, so that a later edit can take the
      // wrapper path again and accept a name.
      object.Set(key, Qv_Value::Empty(type));
      return false;
    }
    const auto* wrapper = dynamic_cast<const Qv_Wrapper*>(Named_Item_Of_Type(text, type));
    if (wrapper == nullptr) {
      Refuse(item, "** Sorry, that is not a valid wrapper name!\n");
    } else {
      auto* held = const_cast<Qv_Wrapper*>(wrapper);
      held->Add_Reference();
      object.Set(key, Qv_Value(held));
    }
    return true;
  }
  if (Is_Integer_Kind(type) || Is_Float_Kind(type)) {
    // Parsing stops at the first character that is not a digit, so "12abc" is stored as 12; the
    // rebuild then shows the number that was kept.
    object.Set(key, Qv_Inspector_Parse_Integer(text));
    return true;
  }
  if (type == Qv_STRING_ID) {
    // The string is stored as typed and the item shows it already, so no rebuild is needed.
    object.Set(key, text.c_str());
    return false;
  }
  if (Qv_Is_Method_ID(type)) {
    const auto* method = dynamic_cast<const Qv_Method_Wrapper*>(Named_Item_Of_Type(text, type));
    if (method == nullptr) {
      Refuse(item, "** Sorry, that is not a valid method name!\n");
    } else {
      object.Set(key, Qv_Value(method));
    }
    return true;
  }
  if (Qv_Is_Enum_ID(type)) {
    const Qv_Type_Handler* handler = Qv_Find_Type_Handler(type);
    if (handler == nullptr) {
      Refuse(item, "** Sorry, slot type of " + Type_Name(type) + " is ENUM but not registered\n");
      return true;
    }
    const Qv_Value parsed = handler->Parse(text.c_str());
    if (parsed.Has_Value()) {
      object.Set(key, parsed);
    } else {
      Refuse(item, "** Sorry, could not parse " + text + " as a " + Type_Name(type) + "\n");
    }
    return true;
  }
  Refuse(item,
         "** Sorry, only editing of int and string values supported for now; slot type = " + Type_Name(type) + "\n");
  return true;
}

}  // namespace

int Qv_Inspector_Parse_Integer(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])) != 0) ++at;
  bool negative = false;
  // One sign at most is stepped over: in "--5" the second sign ends the number before any digit,
  // which gives 0.
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  // This is 2147483648, the magnitude of the lowest 32-bit integer and one more than the highest.
  constexpr std::int64_t limit = static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + 1;
  std::int64_t magnitude = 0;
  for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0; ++at) {
    // Clamping after each digit keeps the 64-bit product far from overflow, however many digits
    // the text has.
    magnitude = std::min(limit, magnitude * 10 + (text[at] - '0'));
  }
  // The positive side has one value less: "3000000000" clamps to 2147483648 and becomes
  // 2147483647, while "-3000000000" becomes -2147483648.
  const std::int64_t number = negative ? -magnitude : std::min(magnitude, limit - 1);
  return static_cast<int>(number);
}

void inspector_edit_item_value(const Qv_Object& item) {
  if (!item.Valid()) return;
  const Qv_String typed(item.Get(TEXT));
  const std::string text = typed.Text() != nullptr ? typed.Text() : "";
  // Done ahead of the checks below, so it takes effect even when the inspected object is no longer
  // valid.
  item.Set(CURSOR_INDEX, -1);
  const Qv_Slot_Key key = static_cast<Qv_Slot_Key>(Qv_Quiet_Int(item, INSPECTING_SLOT));
  const Qv_Object window = Qv_Quiet_Object(item.Get_Owner_Object(), WINDOW);
  const Qv_Object object = Qv_Quiet_Object(window, INSPECTING_OBJECT);
  if (!object.Valid()) return;
  if (Store_Edited_Text(item, object, key, text)) refresh_inspector_window(window, object, 0);
}
