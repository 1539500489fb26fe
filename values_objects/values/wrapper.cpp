/*
 * Names and values for data held by pointer. Printing an item looks its address up in the item
 * registry, while Qv_Value_Of_Named_Item goes from a name back to a value. The rest are the
 * defaults a Qv_Wrapper subclass inherits for destruction, copy on write, equality and lookup by
 * name.
 */
#include "values_objects/values/wrapper.h"

#include <ostream>

#include "values_objects/support/item_registry.h"
#include "values_objects/values/method_wrapper.h"
#include "values_objects/values/type_names.h"

const char* Qv_Tagged_Item::Name() const { return Qv_Find_Item_Name(Registry_Key()); }

void Qv_Tagged_Item::Print(std::ostream& stream) const {
  if (const char* name = Name()) {
    stream << name;
  } else {
    Qv_Print_Raw_Payload(stream, reinterpret_cast<uintptr_t>(this), Type_ID());
  }
}

Qv_Value Qv_Value_Of_Named_Item(const char* name) {
  auto* item = static_cast<Qv_Tagged_Item*>(Qv_Find_Named_Item(name));
  if (auto* wrapper = dynamic_cast<Qv_Wrapper*>(item)) {
    wrapper->Add_Reference();
    return Qv_Value(wrapper);
  }
  if (auto* method = dynamic_cast<Qv_Method_Wrapper*>(item)) return Qv_Value(method);
  return Qv_No_Value;
}

void Qv_Wrapper::Destroy() { delete this; }

Qv_Wrapper* Qv_Wrapper::Make_Unique() {
  if (Reference_Count() <= 1) return this;
  // The caller gives up its share before the copy: a count of 3 goes from -3 to -2, leaving two
  // holders on this data.
  ++negated_count_;
  return Copy();
}

bool Qv_Wrapper::Equals(const Qv_Wrapper& other) const { return this == &other; }

Qv_Value Qv_Wrapper::Value_From_Name(const char* name) const {
  return Qv_Value_Of_Named_Item(name);
}
