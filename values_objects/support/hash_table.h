// Chained hash tables with a fixed bucket count, and the text and pointer
// hashes that choose their buckets. Every lookup table of the toolkit (type
// names, type handlers, slot names, window handles, load/save records) is one
// member of this family; the item-name registry, which nothing walks, keeps
// its two directions in the family's unordered member (unordered_table.h).
#pragma once

#include <cstdint>
#include <type_traits>

// Bucket of a text among n buckets, by the text's length L (null counts as
// L = 0), with characters taken as signed 8-bit numbers and the 32-bit sum
// read as unsigned: L = 0 gives 0; L = 1: c0 * 256; L = 2: (c0 + c1) * 128;
// L = 3: (c0 + c1 + 2 * c2) * 64; L >= 4: (sum of the last four) * 64.
uint32_t Qv_Registry_Hash(const char* text, uint32_t bucket_count);

// Bucket of a text among n buckets: 0 for the empty or null text, c0 * 256 for
// one character, otherwise (c[L-2] + c[L-1] + c1 + c0) << 6; characters are
// signed 8-bit numbers, the 32-bit result is read as unsigned.
uint32_t Qv_Name_Hash(const char* text, uint32_t bucket_count);

// Bucket of a pointer among n buckets: (address / 4) modulo n.
uint32_t Qv_Pointer_Hash(const void* pointer, uint32_t bucket_count);

// Bucket of a signed integer: the absolute value of the remainder taken with
// the key's sign, so a key and its negative share a bucket.
uint32_t Qv_Int_Hash(int32_t key, uint32_t bucket_count);

// Hashes for the index by which a table finds an entry without walking its
// bucket. Keys made one after another give neighbouring hashes, so that
// making or dropping many of them in turn walks the index in small steps
// instead of touching it all over: addresses are divided by 16 (heap blocks
// lie at least that far apart), numbers are taken as they are, and a text
// gives a hash of the part before its trailing digits, mixed eight bytes at
// a time, plus the number those digits make ("node_1041" and "node_1042"
// are neighbours; a null text gives 0). The index has a prime number of slots, so that keys at any
// stride fill it evenly.
uint32_t Qv_Text_Index_Hash(const char* text);
inline uint32_t Qv_Number_Index_Hash(uint64_t number) { return static_cast<uint32_t>(number ^ (number >> 32)); }
// The first prime number of index slots above count (the primes roughly double).
uint32_t Qv_Index_Size_Above(uint32_t count);

// The index hash of a table's key: the policy's Index_Hash when it has one,
// else the text, pointer or number hash above by the key's type.
template <typename Key, typename Policy>
uint32_t Qv_Index_Hash_Of(const Key& key) {
  if constexpr (requires { Policy::Index_Hash(key); }) {
    return Policy::Index_Hash(key);
  } else if constexpr (std::is_same_v<Key, const char*>) {
    return Qv_Text_Index_Hash(key);
  } else if constexpr (std::is_pointer_v<Key>) {
    return Qv_Number_Index_Hash(reinterpret_cast<uintptr_t>(key) >> 4);
  } else {
    return Qv_Number_Index_Hash(static_cast<uint64_t>(key));
  }
}

// The Set and Get of every member of the family, on the member's own
// Find_Entry (the entry of a key with the given index hash, or null) and
// Add_Entry; the key's index hash is computed once for each.
template <typename Table, typename Key, typename Value, typename Policy>
class Qv_Table_Set_And_Get {
 public:
  // Overwrites the key and value of the entry for the key (releasing the old
  // value), or adds a new entry.
  void Set(const Key& key, const Value& value) {
    Table& table = static_cast<Table&>(*this);
    const uint32_t hash = Qv_Index_Hash_Of<Key, Policy>(key);
    if (auto* entry = table.Find_Entry(key, hash)) {
      Policy::Release(entry->value);
      entry->key = key;
      entry->value = value;
      return;
    }
    table.Add_Entry(key, value, hash);
  }

  Value Get(const Key& key) const {
    const auto* entry = static_cast<const Table&>(*this).Find_Entry(key, Qv_Index_Hash_Of<Key, Policy>(key));
    return entry != nullptr ? entry->value : Policy::Missing();
  }
};

// A chained table from Key to Value. Policy supplies:
//   static uint32_t Bucket(const Key&, uint32_t bucket_count);
//   static bool Matches(const Key& stored, const Key& wanted);
//   static Value Missing();          the answer of Get for a missing key
//   static void Release(Value&);     called for a value that leaves the table
//                                    (replaced, removed or cleared)
//   static uint32_t Index_Hash(const Key&);  optional for text, number and
//                                    pointer keys: a full hash of the key,
//                                    equal for keys that match
// New entries go to the head of their bucket; a bucket is searched from its
// head and the first matching entry wins. Keys are unique (Set overwrites),
// so the table finds an entry through a second, growing index by the full
// hash instead of walking its bucket: a weak bucket hash or a small bucket
// count keeps its buckets and their order, and every look-up stays short.
template <typename Key, typename Value, typename Policy>
class Qv_Chained_Table
    : public Qv_Table_Set_And_Get<Qv_Chained_Table<Key, Value, Policy>, Key, Value, Policy> {
 public:
  explicit Qv_Chained_Table(uint32_t bucket_count)
      : bucket_count_(bucket_count), buckets_(new Entry*[bucket_count]()) {}
  Qv_Chained_Table(const Qv_Chained_Table&) = delete;
  Qv_Chained_Table& operator=(const Qv_Chained_Table&) = delete;
  ~Qv_Chained_Table() {
    Clear();
    delete[] buckets_;
  }

  // Set (a new entry goes to the head of the key's bucket) and Get come
  // from Qv_Table_Set_And_Get.

  // The value of the key's entry, made with the missing-key value when there
  // is none; the reference lives until the entry is removed or cleared.
  Value& Get_Or_Add(const Key& key) {
    const uint32_t hash = Index_Hash(key);
    if (Entry* entry = Find_Entry(key, hash)) return entry->value;
    return Add_Entry(key, Policy::Missing(), hash)->value;
  }

  void Remove(const Key& key) {
    Entry* entry = Find_Entry(key, Index_Hash(key));
    if (entry == nullptr) return;
    if (entry->previous != nullptr) {
      entry->previous->next = entry->next;
    } else {
      buckets_[entry->bucket] = entry->next;
    }
    if (entry->next != nullptr) entry->next->previous = entry->previous;
    Entry** link = &index_[entry->index_hash % index_size_];
    while (*link != entry) link = &(*link)->next_alike;
    *link = entry->next_alike;
    --entry_count_;
    Policy::Release(entry->value);
    delete entry;
  }

  // Releases and frees every entry, bucket by bucket from the first.
  void Clear() {
    for (uint32_t bucket = 0; bucket < bucket_count_; ++bucket) {
      while (Entry* entry = buckets_[bucket]) {
        buckets_[bucket] = entry->next;
        Policy::Release(entry->value);
        delete entry;
      }
    }
    entry_count_ = 0;
    delete[] index_;
    index_ = nullptr;
    index_size_ = 0;
  }

  // Calls visit(key, value) for every entry, buckets from the first and each
  // chain from its head; stops early when visit returns true.
  template <typename Visit>
  void Visit_Entries(Visit visit) const {
    for (uint32_t bucket = 0; bucket < bucket_count_; ++bucket) {
      for (const Entry* entry = buckets_[bucket]; entry != nullptr; entry = entry->next) {
        if (visit(entry->key, entry->value)) return;
      }
    }
  }

  uint32_t Bucket_Count() const { return bucket_count_; }
  uint32_t Entry_Count() const { return entry_count_; }

 private:
  friend Qv_Table_Set_And_Get<Qv_Chained_Table, Key, Value, Policy>;

  struct Entry {
    Key key;
    Value value;
    Entry* next;        // towards the bucket's oldest entry
    Entry* previous;    // towards its head; null at the head
    Entry* next_alike;  // next entry of the same index slot
    uint32_t bucket;
    uint32_t index_hash;
  };

  static uint32_t Index_Hash(const Key& key) { return Qv_Index_Hash_Of<Key, Policy>(key); }

  Entry* Find_Entry(const Key& key, uint32_t hash) const {
    if (index_ == nullptr) return nullptr;
    for (Entry* entry = index_[hash % index_size_]; entry != nullptr; entry = entry->next_alike) {
      if (entry->index_hash == hash && Policy::Matches(entry->key, key)) return entry;
    }
    return nullptr;
  }

  Entry* Add_Entry(const Key& key, const Value& value, uint32_t hash) {
    if (entry_count_ + 1 > index_size_ / 2) Grow_Index();
    uint32_t bucket = Policy::Bucket(key, bucket_count_);
    Entry*& head = buckets_[bucket];
    Entry* entry = new Entry{key, value, head, nullptr, nullptr, bucket, hash};
    if (head != nullptr) head->previous = entry;
    head = entry;
    ++entry_count_;
    Entry*& slot = index_[entry->index_hash % index_size_];
    entry->next_alike = slot;
    slot = entry;
    return entry;
  }

  // About doubles the index and files every entry anew.
  void Grow_Index() {
    delete[] index_;
    index_size_ = Qv_Index_Size_Above(index_size_);
    index_ = new Entry*[index_size_]();
    for (uint32_t bucket = 0; bucket < bucket_count_; ++bucket) {
      for (Entry* entry = buckets_[bucket]; entry != nullptr; entry = entry->next) {
        Entry*& slot = index_[entry->index_hash % index_size_];
        entry->next_alike = slot;
        slot = entry;
      }
    }
  }

  uint32_t bucket_count_;     // fixed at construction
  uint32_t entry_count_ = 0;  // number of entries in all buckets
  Entry** buckets_;           // bucket_count_ chain heads, null when empty
  Entry** index_ = nullptr;   // index_size_ slots by the index hash; null while empty
  uint32_t index_size_ = 0;   // a prime at least twice the entry count
};

// Clears a table of the family: every value is released and every entry freed.
template <typename Key, typename Value, typename Policy>
void Qv_Table_Clear(Qv_Chained_Table<Key, Value, Policy>& table) {
  table.Clear();
}

// Policy pieces shared by the members below.
template <typename Value, Value missing>
struct Qv_Plain_Values {
  static Value Missing() { return missing; }
  static void Release(Value&) {}
};

template <typename Value, Value missing>
struct Qv_Int_Keys : Qv_Plain_Values<Value, missing> {
  static uint32_t Bucket(int32_t key, uint32_t n) { return Qv_Int_Hash(key, n); }
  static bool Matches(int32_t stored, int32_t wanted) { return stored == wanted; }
};

struct Qv_Name_Keys : Qv_Plain_Values<int32_t, -1> {
  static uint32_t Bucket(const char* key, uint32_t n) { return Qv_Name_Hash(key, n); }
  static bool Matches(const char* stored, const char* wanted);
};

// Integer keys to pointers; a missing key gives null.
using Qv_Int_Ptr_Table = Qv_Chained_Table<int32_t, void*, Qv_Int_Keys<void*, nullptr>>;

// Integer keys to integers; a missing key gives 0.
using Qv_Int_Int_Table = Qv_Chained_Table<int32_t, int32_t, Qv_Int_Keys<int32_t, 0>>;

// Texts (the caller's pointer is kept, not copied) to integers; a missing
// name gives -1. Names compare exactly and case-sensitively.
class Qv_Name_Int_Table : public Qv_Chained_Table<const char*, int32_t, Qv_Name_Keys> {
 public:
  using Qv_Chained_Table::Qv_Chained_Table;

  // The first name, buckets from the first and each chain from its head,
  // whose value equals the given one; null when there is none.
  const char* Find_Name(int32_t value) const;
};
