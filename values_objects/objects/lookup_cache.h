// The inherited-lookup cache: for a prototype and a key, the nearest record
// of the key at or above that prototype, so that reading a slot an object
// inherits does not walk its prototypes every time. All answers are dropped
// at once (a generation count) by every change that can alter one: a record
// added to or removed from any object's array, an object leaving its
// prototype, a destroyed object's arrays freed (its place may be reused).
// The record's rule is not part of the answer: a reader asks it each time.
#pragma once

#include <cstddef>
#include <cstdint>

#include "values_objects/objects/object_forward.h"
#include "values_objects/objects/slot_key.h"

namespace qv_objects {

struct Inherited_Lookup {
  const Qv_Object_Data* start;  // the prototype the walk starts from
  Qv_Slot_Record* record;       // the nearest record, or null
  std::uint64_t generation;     // the generation it was found in
  Qv_Slot_Key key;
};

inline constexpr std::size_t Inherited_Lookup_Bits = 8;
// Generation 0 marks the empty entries; counting starts at 1.
inline std::uint64_t lookup_generation = 1;
inline Inherited_Lookup inherited_lookups[std::size_t{1} << Inherited_Lookup_Bits];

inline void Forget_Inherited_Lookups() { ++lookup_generation; }

inline Inherited_Lookup& Inherited_Lookup_Of(const Qv_Object_Data* start, Qv_Slot_Key key) {
  // Objects lie hundreds of bytes apart and the keys of one object are
  // mostly neighbours: multiplying their sum spreads both over the table.
  const auto place = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(start) >> 6) + key;
  return inherited_lookups[(place * 0x9E3779B1u) >> (32 - Inherited_Lookup_Bits)];
}

inline bool Holds_Answer(const Inherited_Lookup& lookup, const Qv_Object_Data* start, Qv_Slot_Key key) {
  return lookup.start == start && lookup.key == key && lookup.generation == lookup_generation;
}

}  // namespace qv_objects
