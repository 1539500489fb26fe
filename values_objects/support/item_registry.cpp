#include "values_objects/support/item_registry.h"

#include <cstring>

#include "values_objects/support/hash_table.h"

namespace {

constexpr uint32_t registry_bucket_count = 2000;

struct Name_To_Item {
  static uint32_t Bucket(const char* name, uint32_t n) { return Qv_Registry_Hash(name, n); }
  static bool Matches(const char* stored, const char* wanted) {
    return stored != nullptr && wanted != nullptr && std::strcmp(stored, wanted) == 0;
  }
  static const void* Missing() { return nullptr; }
  static void Release(const void*&) {}
};

struct Item_To_Name {
  static uint32_t Bucket(const void* item, uint32_t n) { return Qv_Pointer_Hash(item, n); }
  static bool Matches(const void* stored, const void* wanted) { return stored == wanted; }
  static const char* Missing() { return nullptr; }
  static void Release(const char*&) {}
};

struct Item_Registry {
  Qv_Chained_Table<const char*, const void*, Name_To_Item> items{registry_bucket_count};
  Qv_Chained_Table<const void*, const char*, Item_To_Name> names{registry_bucket_count};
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
  if (name != nullptr && registry.items.Get(name) == item) registry.items.Remove(name);
}
