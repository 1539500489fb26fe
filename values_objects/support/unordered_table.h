// Qv_Unordered_Table: the member of the hash-table family for a table whose
// entries nobody walks in an order (the item-name registry). It has the
// family's Set, Get and Remove, but no buckets: the entries lie in one array,
// a removed entry's place is taken by the next new one, and an index by the
// full hash of the key holds their positions, chained per index slot. Keys
// made one after another then sit side by side in both the array and the
// index, so that registering or dropping a million of them in turn walks
// memory in small steps, and growing the index reads the array in order.
#pragma once

#include <cstdint>
#include <vector>

#include "values_objects/support/fatal_error.h"
#include "values_objects/support/hash_table.h"

// Policy supplies Matches, Missing and Release as for Qv_Chained_Table, and
// optionally Index_Hash.
template <typename Key, typename Value, typename Policy>
class Qv_Unordered_Table
    : public Qv_Table_Set_And_Get<Qv_Unordered_Table<Key, Value, Policy>, Key, Value, Policy> {
 public:
  Qv_Unordered_Table() = default;
  Qv_Unordered_Table(const Qv_Unordered_Table&) = delete;
  Qv_Unordered_Table& operator=(const Qv_Unordered_Table&) = delete;

  // Set and Get come from Qv_Table_Set_And_Get.

  void Remove(const Key& key) {
    Remove_If(key, [](const Value&) { return true; });
  }

  // Removes the key's entry when it holds the value.
  void Remove_If_Value(const Key& key, const Value& value) {
    Remove_If(key, [&](const Value& held) { return held == value; });
  }

  uint32_t Entry_Count() const { return entry_count_; }

 private:
  friend Qv_Table_Set_And_Get<Qv_Unordered_Table, Key, Value, Policy>;

  // Positions are below 2^31; a free entry's next has the top bit set and
  // holds the next free position in the rest.
  static constexpr uint32_t none = 0x7FFFFFFF;
  static constexpr uint32_t free_bit = 0x80000000;

  struct Entry {
    Key key;
    Value value;
    uint32_t hash;  // Qv_Index_Hash_Of the key
    uint32_t next;  // next entry of the same index slot, or none
  };

  // Removes the key's entry when removable(its value) is true.
  template <typename Removable>
  void Remove_If(const Key& key, Removable removable) {
    if (index_.empty()) return;
    const uint32_t hash = Qv_Index_Hash_Of<Key, Policy>(key);
    for (uint32_t* link = &index_[hash % index_.size()]; *link != none; link = &entries_[*link].next) {
      Entry& entry = entries_[*link];
      if (entry.hash != hash || !Policy::Matches(entry.key, key)) continue;
      if (!removable(entry.value)) return;
      const uint32_t position = *link;
      *link = entry.next;
      Policy::Release(entry.value);
      entry.next = free_bit | first_free_;
      first_free_ = position;
      --entry_count_;
      return;
    }
  }

  const Entry* Find_Entry(const Key& key, uint32_t hash) const {
    if (index_.empty()) return nullptr;
    for (uint32_t position = index_[hash % index_.size()]; position != none; position = entries_[position].next) {
      const Entry& entry = entries_[position];
      if (entry.hash == hash && Policy::Matches(entry.key, key)) return &entry;
    }
    return nullptr;
  }
  Entry* Find_Entry(const Key& key, uint32_t hash) {
    return const_cast<Entry*>(static_cast<const Qv_Unordered_Table*>(this)->Find_Entry(key, hash));
  }

  void Add_Entry(const Key& key, const Value& value, uint32_t hash) {
    if (entry_count_ + 1 > index_.size() / 2) Grow_Index();
    uint32_t position = first_free_;
    if (position != none) {
      first_free_ = entries_[position].next & ~free_bit;
    } else {
      if (entries_.size() >= none) Qv_Fatal_Error("a table of names holds too many entries");
      position = static_cast<uint32_t>(entries_.size());
      entries_.emplace_back();
    }
    uint32_t& slot = index_[hash % index_.size()];
    entries_[position] = {key, value, hash, slot};
    slot = position;
    ++entry_count_;
  }

  // About doubles the index and files every entry anew, in array order.
  void Grow_Index() {
    index_.assign(Qv_Index_Size_Above(static_cast<uint32_t>(index_.size())), none);
    for (uint32_t position = 0; position < entries_.size(); ++position) {
      Entry& entry = entries_[position];
      if ((entry.next & free_bit) != 0) continue;
      uint32_t& slot = index_[entry.hash % index_.size()];
      entry.next = slot;
      slot = position;
    }
  }

  std::vector<Entry> entries_;   // in use and free, in the order their places were first taken
  std::vector<uint32_t> index_;  // first position of each slot's chain, or none; a prime at least twice the entry count
  uint32_t first_free_ = none;   // the last freed entry, taken next
  uint32_t entry_count_ = 0;     // entries in use
};
