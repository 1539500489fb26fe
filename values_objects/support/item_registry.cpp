#include "values_objects/support/item_registry.h"

#include <cstring>

#include "values_objects/support/unordered_table.h"

namespace {

struct Name_To_Item {
  // An object leaving the registry names itself with the text it was
  // registered with, which then matches without a comparison.
  static bool Matches(const char* stored, const char* wanted) {
    return stored == wanted || (stored != nullptr && wanted != nullptr && std::strcmp(stored, wanted) == 0);
  }
  static const void* Missing() { return nullptr; }
  static void Release(const void*&) {}
};

struct Item_To_Name {
  static bool Matches(const void* stored, const void* wanted) { return stored == wanted; }
  static const char* Missing() { return nullptr; }
  static void Release(const char*&) {}
};

// Nothing walks the registry, and its keys are unique, so the order of
// entries a bucket would keep can never be seen: both directions are
// unordered tables, which a million generated names in turn do not scatter.
struct Item_Registry {
  Qv_Unordered_Table<const char*, const void*, Name_To_Item> items;
  Qv_Unordered_Table<const void*, const char*, Item_To_Name> names;
};

// Made on first use, so static initialisers of any file may register names;
// never destroyed, so registrations stay valid while statics are torn down.
Item_Registry& Registry() {
  static Item_Registry* registry = new Item_Registry;
  return *registry;
}

}  // namespace

void Qv_Register_Item_Name(const void* item, const char* name) {
  if (name == nullptr) return;
  Item_Registry& registry = Registry();
  registry.items.Set(name, item);
  registry.names.Set(item, name);
}

const char* Qv_Find_Item_Name(const void* item) {
  if (item == nullptr) return nullptr;
  return Registry().names.Get(item);
}

void* Qv_Find_Named_Item(const char* name) {
  if (name == nullptr) return nullptr;
  return const_cast<void*>(Registry().items.Get(name));
}

void Qv_Unregister_Item(const void* item) {
  if (item == nullptr) return;
  Item_Registry& registry = Registry();
  const char* name = registry.names.Get(item);
  registry.names.Remove(item);
  if (name != nullptr) registry.items.Remove_If_Value(name, item);
}

void Qv_Register_Self_Named_Item(const void* item, const char* name) {
  if (name != nullptr) Registry().items.Set(name, item);
}

void Qv_Unregister_Self_Named_Item(const void* item, const char* name) {
  if (item != nullptr && name != nullptr) Registry().items.Remove_If_Value(name, item);
}
