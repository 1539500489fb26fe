/*
 * Binds edit operations to input-character patterns in hash chains that the map owns. Set and Get
 * both go through Find, which hashes the character to one bucket and walks that chain until
 * Key_Matches accepts an entry, so other buckets are not searched. Copy rebuilds a map through
 * Set, and the destructor frees the entries through Clear.
 */
#include "interactors/text/input_char_map.h"

namespace {

// The key as stored: the any-modifier bit is not part of it.
Qv_Input_Char Stored_Key(const Qv_Input_Char& key) {
  return Qv_Input_Char::Unpacked(key.Packed() & ~(std::uint32_t{1} << 19));
}

}  // namespace

Qv_Input_Char_Map::Qv_Input_Char_Map(int bucket_count)
    : bucket_count_(bucket_count), buckets_(new Entry*[static_cast<std::size_t>(bucket_count)]()) {}

Qv_Input_Char_Map::~Qv_Input_Char_Map() { Clear(); }

std::uint32_t Qv_Input_Char_Map::Hash(const Qv_Input_Char& character, int bucket_count) {
  // The step through int16 makes a code with its top bit set negative, so its upper 16 bits become
  // ones. With shift, control and meta all off, a code of 97 is 97 * 8 = 776 before the button
  // state and click count shift it further.
  auto hash = static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<std::int16_t>(character.Code())));
  hash <<= (character.Shift() ? 1 : 0) + 1;
  hash <<= (character.Control() ? 1 : 0) + 1;
  hash <<= (character.Meta() ? 1 : 0) + 1;
  hash <<= character.Button_State() + 3;
  hash <<= character.Click_Count() + 4;
  return hash % static_cast<std::uint32_t>(bucket_count);
}

bool Qv_Input_Char_Map::Key_Matches(const Qv_Input_Char& key, const Qv_Input_Char& character) {
  if (key.Code() == Qv_CODE_MOUSE_MOVED || character.Code() == Qv_CODE_MOUSE_MOVED) {
    return key.Code() == character.Code() && key.Match_Pattern(character);
  }
  return key.Match_Pattern(character);
}

Qv_Input_Char_Map::Entry* Qv_Input_Char_Map::Find(const Qv_Input_Char& character) const {
  for (Entry* entry = buckets_[Hash(character, bucket_count_)]; entry != nullptr; entry = entry->next) {
    if (Key_Matches(entry->key, character)) return entry;
  }
  return nullptr;
}

void Qv_Input_Char_Map::Set(const Qv_Input_Char& key, Qv_Edit_Operation value) {
  if (Entry* entry = Find(key)) {
    entry->key = Stored_Key(key);
    entry->value = value;
    return;
  }
  // The reference lets the new entry take the old head as its next and then become the head
  // itself.
  Entry*& head = buckets_[Hash(key, bucket_count_)];
  head = new Entry{Stored_Key(key), value, head};
  ++entry_count_;
}

Qv_Edit_Operation Qv_Input_Char_Map::Get(const Qv_Input_Char& character) const {
  const Entry* entry = Find(character);
  return entry != nullptr ? entry->value : nullptr;
}

std::unique_ptr<Qv_Input_Char_Map> Qv_Input_Char_Map::Copy() const {
  auto copy = std::make_unique<Qv_Input_Char_Map>(bucket_count_);
  for (int bucket = 0; bucket < bucket_count_; ++bucket) {
    for (const Entry* entry = buckets_[bucket]; entry != nullptr; entry = entry->next) {
      copy->Set(entry->key, entry->value);
    }
  }
  return copy;
}

void Qv_Input_Char_Map::Clear() {
  for (int bucket = 0; bucket < bucket_count_; ++bucket) {
    Entry* entry = buckets_[bucket];
    while (entry != nullptr) {
      // The link is read before the entry that holds it is freed.
      Entry* next = entry->next;
      delete entry;
      entry = next;
    }
    // Null heads leave an empty map that Set can fill again.
    buckets_[bucket] = nullptr;
  }
  entry_count_ = 0;
}
