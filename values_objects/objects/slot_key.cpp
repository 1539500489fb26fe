#include "values_objects/objects/slot_key.h"

#include <iostream>
#include <memory>
#include <unordered_map>
#include <vector>

#include "values_objects/support/copy_string.h"
#include "values_objects/support/fatal_error.h"
#include "values_objects/support/hash_table.h"
#include "values_objects/values/id_tag.h"
#include "values_objects/values/type_handler.h"
#include "values_objects/values/value.h"

namespace {

constexpr uint32_t slot_name_bucket_count = 500;

class Slot_Name_Registry {
 public:
  Qv_Slot_Key Find_Key(const char* name) const {
    const int32_t key = keys_by_name_.Get(name);
    return key < 0 ? NO_SLOT : static_cast<Qv_Slot_Key>(key);
  }

  const char* Find_Name(Qv_Slot_Key key) const {
    const auto found = names_by_key_.find(key);
    return found != names_by_key_.end() ? found->second : nullptr;
  }

  bool Has_Name(const char* name) const { return keys_by_name_.Get(name) >= 0; }

  // Enters a name that is not yet registered.
  void Enter(const char* name, Qv_Slot_Key key) {
    keys_by_name_.Set(name, key);
    // Mirror the name table's walk order: of two names of one key, the one in
    // the lower bucket is found first, and within a bucket the newer one.
    const auto [entry, added] = names_by_key_.try_emplace(key, name);
    if (!added && Bucket_Of(name) <= Bucket_Of(entry->second)) entry->second = name;
  }

  // Keeps a private copy of a name given at run time.
  const char* Keep_Copy(const char* name) {
    copied_names_.emplace_back(Qv_Copy_String(name));
    return copied_names_.back().get();
  }

  // The key the next new dynamic name gets; it wraps to 0 past 65535.
  Qv_Slot_Key next_dynamic_key = Qv_FIRST_DYNAMIC_SLOT_KEY;

 private:
  static uint32_t Bucket_Of(const char* name) {
    return Qv_Name_Hash(name, slot_name_bucket_count);
  }

  Qv_Name_Int_Table keys_by_name_{slot_name_bucket_count};  // name -> key
  std::unordered_map<Qv_Slot_Key, const char*> names_by_key_;  // key -> name found first
  std::vector<std::unique_ptr<char[]>> copied_names_;        // names registered at run time
};

// Made on first use and never destroyed, so names stay valid while statics
// are torn down.
Slot_Name_Registry& Registry() {
  static auto* registry = new Slot_Name_Registry;
  return *registry;
}

class Slot_Key_Handler : public Qv_Type_Handler {
 public:
  void Print(std::ostream& stream, const Qv_Value& value) const override {
    if (const char* name = Name_Of_Value(value)) stream << name;
  }

  const char* Name_Of_Value(const Qv_Value& value) const override {
    return Qv_Find_Slot_Name(static_cast<Qv_Slot_Key>(value.Payload()));
  }

  Qv_Value Parse(const char* text) const override {
    const Qv_Slot_Key key = Qv_Find_Slot_Key(text);
    return key != NO_SLOT ? Qv_Value::Of_Enum(Qv_SLOT_KEY_ID, key) : Qv_No_Value;
  }
};

const bool slot_key_support_registered = (Qv_Register_Slot_Key_Support(), true);

}  // namespace

void Qv_Register_Slot_Key(Qv_Slot_Key key, const char* name) {
  Slot_Name_Registry& registry = Registry();
  if (registry.Has_Name(name)) {
    std::cerr << "Slot Name, " << name << ", has been overwritten." << std::endl;
    Qv_Fatal_Error();
  }
  if (registry.Find_Name(key) != nullptr) {
    std::cerr << "Slot Key, ";
    Qv_Print_Slot_Key(std::cerr, key);
    std::cerr << ", has already been used." << std::endl;
    Qv_Fatal_Error();
  }
  registry.Enter(name, key);
}

Qv_Slot_Key Qv_Register_Slot_Name(const char* name) {
  Slot_Name_Registry& registry = Registry();
  if (registry.Has_Name(name)) return registry.Find_Key(name);
  const Qv_Slot_Key key = registry.next_dynamic_key++;
  if (key < Qv_FIRST_DYNAMIC_SLOT_KEY) {
    Qv_Fatal_Error("** Qv_Register_Slot_Name: too many slot names registered!\n");
  }
  registry.Enter(registry.Keep_Copy(name), key);
  return key;
}

Qv_Slot_Key Qv_Find_Slot_Key(const char* name) { return Registry().Find_Key(name); }

const char* Qv_Find_Slot_Name(Qv_Slot_Key key) { return Registry().Find_Name(key); }

void Qv_Print_Slot_Key(std::ostream& stream, Qv_Slot_Key key) {
  const char* name = Qv_Find_Slot_Name(key);
  stream << "<" << (name != nullptr ? name : "unnamed") << "[" << key << "]>";
}

void Qv_Register_Slot_Key_Support() {
  static Slot_Key_Handler handler;
  Qv_Register_Type_Handler(Qv_SLOT_KEY_ID, &handler);
}
