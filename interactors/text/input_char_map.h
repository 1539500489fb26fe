// Qv_Input_Char_Map: a chained hash table from input characters to edit
// operations, behind the edit translation table. A stored key is a pattern:
// looking a character up finds the first entry of the character's bucket
// whose key matches it, so a key with wildcards is found only for the
// characters that hash to its own bucket.
#pragma once

#include <cstdint>
#include <memory>

#include "values_objects/objects/object.h"
#include "windows_layer/input/input_char.h"

// An edit operation changes a text object's string, cursor or selection.
using Qv_Edit_Operation = void (*)(const Qv_Object& text);

class Qv_Input_Char_Map {
 public:
  explicit Qv_Input_Char_Map(int bucket_count);
  Qv_Input_Char_Map(const Qv_Input_Char_Map&) = delete;
  Qv_Input_Char_Map& operator=(const Qv_Input_Char_Map&) = delete;
  ~Qv_Input_Char_Map();

  // Rebinds the first entry of the key's bucket that matches the key (it
  // takes the new key and value), or puts a new entry at the head of the
  // bucket's chain.
  void Set(const Qv_Input_Char& key, Qv_Edit_Operation value);
  // The value of the first entry of the character's bucket that matches it,
  // or null.
  Qv_Edit_Operation Get(const Qv_Input_Char& character) const;
  // A map of the same bucket count with every entry set into it, bucket by
  // bucket from the first, each chain from its head.
  std::unique_ptr<Qv_Input_Char_Map> Copy() const;
  // Frees every entry.
  void Clear();

  int Bucket_Count() const { return bucket_count_; }
  int Entry_Count() const { return entry_count_; }

  // The bucket of a character: the sign-extended code shifted left by
  // shift + 1, control + 1, meta + 1, button state + 3 and click count + 4
  // in turn in unsigned 32-bit arithmetic, modulo the bucket count.
  static std::uint32_t Hash(const Qv_Input_Char& character, int bucket_count);
  // Whether a stored key (a pattern) matches the character; the mouse-move
  // code matches only itself.
  static bool Key_Matches(const Qv_Input_Char& key, const Qv_Input_Char& character);

 private:
  struct Entry {
    Qv_Input_Char key;        // code, shift, control, meta, button state and click count
    Qv_Edit_Operation value;  // the bound operation
    Entry* next;              // the rest of the chain, or null
  };

  Entry* Find(const Qv_Input_Char& character) const;

  int bucket_count_;                  // fixed when the map is made
  int entry_count_ = 0;               // entries in all chains
  std::unique_ptr<Entry*[]> buckets_;  // bucket_count_ chain heads, null when empty
};
