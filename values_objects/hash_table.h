// Chained hash tables with a fixed bucket count, and the text and pointer
// hashes that choose their buckets. Every lookup table of the toolkit (type
// names, type handlers, slot names, the item-name registry, window handles,
// load/save records) is one member of this family.
#pragma once

#include <cstdint>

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

// A chained table from Key to Value. Policy supplies:
//   static uint32_t Bucket(const Key&, uint32_t bucket_count);
//   static bool Matches(const Key& stored, const Key& wanted);
//   static Value Missing();          the answer of Get for a missing key
//   static void Release(Value&);     called for a value that leaves the table
//                                    (replaced, removed or cleared)
// New entries go to the head of their bucket; a bucket is searched from its
// head and the first matching entry wins.
template <typename Key, typename Value, typename Policy>
class Qv_Chained_Table {
 public:
  explicit Qv_Chained_Table(uint32_t bucket_count)
      : bucket_count_(bucket_count), buckets_(new Entry*[bucket_count]()) {}
  Qv_Chained_Table(const Qv_Chained_Table&) = delete;
  Qv_Chained_Table& operator=(const Qv_Chained_Table&) = delete;
  ~Qv_Chained_Table() {
    Clear();
    delete[] buckets_;
  }

  // Overwrites the key and value of the entry for the key (releasing the old
  // value), or adds a new entry at the head of the key's bucket.
  void Set(const Key& key, const Value& value) {
    if (Entry* entry = Find_Entry(key)) {
      Policy::Release(entry->value);
      entry->key = key;
      entry->value = value;
      return;
    }
    Entry*& head = buckets_[Policy::Bucket(key, bucket_count_)];
    head = new Entry{key, value, head};
    ++entry_count_;
  }

  Value Get(const Key& key) const {
    const Entry* entry = Find_Entry(key);
    return entry != nullptr ? entry->value : Policy::Missing();
  }

  // The value of the key's entry, made with the missing-key value when there
  // is none; the reference lives until the entry is removed or cleared.
  Value& Get_Or_Add(const Key& key) {
    if (Entry* entry = Find_Entry(key)) return entry->value;
    Entry*& head = buckets_[Policy::Bucket(key, bucket_count_)];
    head = new Entry{key, Policy::Missing(), head};
    ++entry_count_;
    return head->value;
  }

  void Remove(const Key& key) {
    for (Entry** link = &buckets_[Policy::Bucket(key, bucket_count_)]; *link != nullptr;
         link = &(*link)->next) {
      if (Policy::Matches((*link)->key, key)) {
        Entry* entry = *link;
        *link = entry->next;
        --entry_count_;
        Policy::Release(entry->value);
        delete entry;
        return;
      }
    }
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
  struct Entry {
    Key key;
    Value value;
    Entry* next;
  };

  Entry* Find_Entry(const Key& key) const {
    for (Entry* entry = buckets_[Policy::Bucket(key, bucket_count_)]; entry != nullptr;
         entry = entry->next) {
      if (Policy::Matches(entry->key, key)) return entry;
    }
    return nullptr;
  }

  uint32_t bucket_count_;     // fixed at construction
  uint32_t entry_count_ = 0;  // number of entries in all buckets
  Entry** buckets_;           // bucket_count_ chain heads, null when empty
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
