// Qv_Key_Index: an open-addressed table from slot key to the position of
// the key in an object's array of own records. Objects with many records of
// their own (widgets and their prototypes) keep one, so that finding an own
// record takes one or two probes however many records the object has;
// objects with few records scan their key array instead.
#pragma once

#include <cstddef>
#include <cstdint>

#include "values_objects/objects/slot_key.h"

class Qv_Key_Index {
 public:
  // Objects with at least this many records keep an index.
  static constexpr std::size_t Min_Keys = 17;
  // Positions are kept in 16 bits (0 marks an empty entry). An object has
  // no more records than there are keys other than OWNER.
  static constexpr std::size_t Max_Keys = 0xFFFF;

  // An index of the keys, each at its position in the array; count is at
  // least Min_Keys.
  static Qv_Key_Index* Make(const Qv_Slot_Key* keys, std::size_t count);
  static void Free(Qv_Key_Index* index);
  // Enters keys[count - 1], just appended, at its position; returns the
  // index to keep, a larger one made from the keys when this one was half
  // full.
  static Qv_Key_Index* Add_Last(Qv_Key_Index* index, const Qv_Slot_Key* keys, std::size_t count);

  // The position of the key among the keys, or -1.
  std::ptrdiff_t Find(unsigned key, const Qv_Slot_Key* keys) const {
    const std::uint16_t* entries = Entries();
    for (std::uint32_t place = Home(key);; place = (place + 1) & mask_) {
      const std::uint32_t entry = entries[place];
      if (entry == 0) return -1;
      if (keys[entry - 1] == key) return static_cast<std::ptrdiff_t>(entry) - 1;
    }
  }

 private:
  explicit Qv_Key_Index(std::uint32_t capacity_bits);
  // Multiplicative hashing spreads the runs of neighbouring keys that
  // subsystems register over the whole table.
  std::uint32_t Home(unsigned key) const { return (key * 0x9E3779B1u) >> shift_; }
  void Enter(const Qv_Slot_Key* keys, std::size_t position);
  std::uint16_t* Entries() { return reinterpret_cast<std::uint16_t*>(this + 1); }
  const std::uint16_t* Entries() const { return reinterpret_cast<const std::uint16_t*>(this + 1); }

  std::uint32_t mask_;   // entries - 1 (entries: a power of two)
  std::uint32_t shift_;  // 32 - log2(entries)
  // Followed by the entries: position + 1, or 0 when empty.
};
