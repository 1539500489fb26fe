// Qv_Pointer_Multimap: a flat multimap from one pointer to another, for an
// index that many pairs enter and leave one at a time (the demon queue's
// entries by slot record). The pairs lie in one array of at most half full
// places, found by linear probing from a hash of the key's address; a
// removed pair's place is filled by shifting the following pairs of its run
// back, so that no place is ever marked as removed and look-ups stay short.
// Adding and removing allocate nothing until the array doubles.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

template <typename Key, typename Value>
class Qv_Pointer_Multimap {
 public:
  // Room for this many pairs without growing.
  void Reserve(std::size_t count) {
    if (count * 2 > places_.size()) Rehash(std::bit_ceil(std::max<std::size_t>(count * 2, minimum_places)));
  }

  void Insert(const Key* key, Value* value) {
    Reserve(count_ + 1);
    Place_New(Pair{key, value});
    ++count_;
  }

  // Removes the one pair of the key and the value; nothing when there is none.
  void Erase(const Key* key, Value* value) {
    if (places_.empty()) return;
    for (std::size_t at = Home(key);; at = Next(at)) {
      if (places_[at].value == nullptr) return;
      if (places_[at].key == key && places_[at].value == value) {
        Close_Gap(at);
        --count_;
        return;
      }
    }
  }

  // Removes one pair of the key and returns its value, or null when the key
  // has none: one look-up where Find_Any and Erase take two.
  Value* Take_Any(const Key* key) {
    if (places_.empty()) return nullptr;
    for (std::size_t at = Home(key); places_[at].value != nullptr; at = Next(at)) {
      if (places_[at].key != key) continue;
      Value* value = places_[at].value;
      Close_Gap(at);
      --count_;
      return value;
    }
    return nullptr;
  }

  // One of the values of the key, or null when it has none.
  Value* Find_Any(const Key* key) const {
    if (places_.empty()) return nullptr;
    for (std::size_t at = Home(key); places_[at].value != nullptr; at = Next(at)) {
      if (places_[at].key == key) return places_[at].value;
    }
    return nullptr;
  }

 private:
  // A place is free when its value is null.
  struct Pair {
    const Key* key = nullptr;
    Value* value = nullptr;
  };

  static constexpr std::size_t minimum_places = 16;

  std::size_t Mask() const { return places_.size() - 1; }
  std::size_t Next(std::size_t at) const { return (at + 1) & Mask(); }

  // Keys within one block of 4 KB keep their order in one run of 256
  // places, picked by Fibonacci hashing of the block's address: keys
  // allocated side by side and looked up in turn then read neighbouring
  // places instead of one far place each, while blocks spread over the array.
  std::size_t Home(const Key* key) const {
    const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key));
    const std::uint64_t block = address >> 12;
    const std::uint64_t within = (address >> 4) & 0xFF;
    return static_cast<std::size_t>(((block * 0x9E3779B97F4A7C15ull) >> shift_) ^ within) & Mask();
  }

  void Place_New(const Pair& pair) {
    std::size_t at = Home(pair.key);
    while (places_[at].value != nullptr) at = Next(at);
    places_[at] = pair;
  }

  void Rehash(std::size_t place_count) {
    std::vector<Pair> old(place_count);
    old.swap(places_);
    shift_ = 64 - std::countr_zero(place_count);
    for (const Pair& pair : old) {
      if (pair.value != nullptr) Place_New(pair);
    }
  }

  // Empties the place at gap, moving back each later pair of the run whose
  // home does not lie cyclically between the gap and the pair's place.
  void Close_Gap(std::size_t gap) {
    for (std::size_t at = Next(gap); places_[at].value != nullptr; at = Next(at)) {
      const std::size_t home = Home(places_[at].key);
      const bool stays = gap <= at ? (gap < home && home <= at) : (gap < home || home <= at);
      if (stays) continue;
      places_[gap] = places_[at];
      gap = at;
    }
    places_[gap] = Pair{};
  }

  std::vector<Pair> places_;
  std::size_t count_ = 0;
  int shift_ = 64;
};
