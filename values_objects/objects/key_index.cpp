// The key index of objects with many records: making it, entering keys and
// growing it.
#include "values_objects/objects/key_index.h"

#include <cstring>
#include <new>

#include "values_objects/support/fatal_error.h"

Qv_Key_Index::Qv_Key_Index(std::uint32_t capacity_bits)
    : mask_((std::uint32_t{1} << capacity_bits) - 1), shift_(32 - capacity_bits) {
  std::memset(Entries(), 0, (std::size_t{mask_} + 1) * sizeof(std::uint16_t));
}

namespace {

void Check_Count(std::size_t count) {
  if (count > Qv_Key_Index::Max_Keys) Qv_Fatal_Error("** Too many slots in one object.");
}

}  // namespace

Qv_Key_Index* Qv_Key_Index::Make(const Qv_Slot_Key* keys, std::size_t count) {
  Check_Count(count);
  // At most half the entries are used, so that a probe for a missing key
  // soon meets an empty one.
  std::uint32_t bits = 1;
  while ((std::size_t{1} << bits) < 2 * count) ++bits;
  void* memory = ::operator new(sizeof(Qv_Key_Index) + (std::size_t{1} << bits) * sizeof(std::uint16_t));
  auto* index = new (memory) Qv_Key_Index(bits);
  for (std::size_t position = 0; position < count; ++position) index->Enter(keys, position);
  return index;
}

void Qv_Key_Index::Free(Qv_Key_Index* index) { ::operator delete(index); }

Qv_Key_Index* Qv_Key_Index::Add_Last(Qv_Key_Index* index, const Qv_Slot_Key* keys, std::size_t count) {
  Check_Count(count);
  if (2 * count > std::size_t{index->mask_} + 1) {
    Free(index);
    return Make(keys, count);
  }
  index->Enter(keys, count - 1);
  return index;
}

void Qv_Key_Index::Enter(const Qv_Slot_Key* keys, std::size_t position) {
  std::uint16_t* entries = Entries();
  std::uint32_t place = Home(keys[position]);
  while (entries[place] != 0) place = (place + 1) & mask_;
  entries[place] = static_cast<std::uint16_t>(position + 1);
}
