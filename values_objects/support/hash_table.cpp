/*
 * Turns texts, pointers and integers into the numbers by which the chained tables file their
 * entries. The bucket hashes mix at most four characters and decide the order in which a table is
 * walked; the index hash takes in the whole text and serves look-ups by key. Finding a name by its
 * value has no index to use, so it walks the buckets.
 */
#include "values_objects/support/hash_table.h"

#include <cstring>

namespace {

// Characters count as signed 8-bit numbers whatever the platform's char is.
int32_t Signed_Char(const char* text, size_t index) {
  return static_cast<signed char>(text[index]);
}

}  // namespace

uint32_t Qv_Registry_Hash(const char* text, uint32_t bucket_count) {
  const size_t length = text != nullptr ? std::strlen(text) : 0;
  uint32_t hash = 0;
  switch (length) {
    case 0:
      break;
    case 1:
      hash = static_cast<uint32_t>(Signed_Char(text, 0)) * 256u;
      break;
    case 2:
      hash = static_cast<uint32_t>(Signed_Char(text, 0) + Signed_Char(text, 1)) * 128u;
      break;
    case 3:
      hash = static_cast<uint32_t>(Signed_Char(text, 0) + Signed_Char(text, 1) +
                                   2 * Signed_Char(text, 2)) *
             64u;
      break;
    default:
      hash = static_cast<uint32_t>(Signed_Char(text, length - 4) + Signed_Char(text, length - 3) +
                                   Signed_Char(text, length - 2) + Signed_Char(text, length - 1)) *
             64u;
      break;
  }
  return hash % bucket_count;
}

uint32_t Qv_Name_Hash(const char* text, uint32_t bucket_count) {
  const size_t length = text != nullptr ? std::strlen(text) : 0;
  if (length == 0) return 0;
  if (length == 1) return static_cast<uint32_t>(Signed_Char(text, 0)) * 256u % bucket_count;
  // In short texts the two ends overlap: "ab" sums to 97 + 98 + 98 + 97 = 390, and 390 * 64 =
  // 24960 falls in bucket 5 of 31.
  const int32_t sum = Signed_Char(text, length - 2) + Signed_Char(text, length - 1) +
                      Signed_Char(text, 1) + Signed_Char(text, 0);
  // The cast comes before the shift so that a negative sum wraps modulo 2^32.
  return (static_cast<uint32_t>(sum) << 6) % bucket_count;
}

uint32_t Qv_Text_Index_Hash(const char* text) {
  if (text == nullptr) return 0;
  const size_t length = std::strlen(text);
  // Up to nine trailing digits, so that their number fits in 32 bits.
  size_t digits = length;
  while (digits > 0 && length - digits < 9 && text[digits - 1] >= '0' && text[digits - 1] <= '9') --digits;
  // The part before them eight bytes at a time, the last word padded with
  // zeros and marked with its length.
  uint64_t hash = 0x9E3779B97F4A7C15ull;
  size_t i = 0;
  for (; i + 8 <= digits; i += 8) {
    uint64_t word;
    std::memcpy(&word, text + i, 8);
    hash = (hash ^ word) * 0xFF51AFD7ED558CCDull;
    hash ^= hash >> 32;
  }
  // At most seven bytes remain, so the length fits in the low byte and the bytes fill the bits
  // above it.
  uint64_t last = digits - i;
  for (size_t shift = 8; i < digits; ++i, shift += 8) last |= uint64_t{static_cast<unsigned char>(text[i])} << shift;
  hash = (hash ^ last) * 0xFF51AFD7ED558CCDull;
  hash ^= hash >> 29;
  uint32_t number = 0;
  // "a1" and "a01" get the same hash here; the table's Matches tells them apart.
  for (size_t at = digits; at < length; ++at) number = number * 10 + static_cast<uint32_t>(text[at] - '0');
  return static_cast<uint32_t>(hash) + number;
}

uint32_t Qv_Index_Size_Above(uint32_t count) {
  static constexpr uint32_t primes[] = {
      31u,       67u,       137u,      277u,       557u,       1117u,      2237u,      4481u,       8963u,
      17929u,    35863u,    71741u,    143483u,    286973u,    573953u,    1147921u,   2295859u,    4591721u,
      9183457u,  18366923u, 36733847u, 73467739u, 146935499u, 293871013u, 587742049u, 1175484103u, 2350968209u};
  for (uint32_t prime : primes) {
    if (prime > count) return prime;
  }
  // A count at or above the largest prime gets that prime again.
  return primes[sizeof primes / sizeof primes[0] - 1];
}

uint32_t Qv_Pointer_Hash(const void* pointer, uint32_t bucket_count) {
  return static_cast<uint32_t>((reinterpret_cast<uintptr_t>(pointer) / 4) % bucket_count);
}

uint32_t Qv_Int_Hash(int32_t key, uint32_t bucket_count) {
  // Widened to 64 bits, the division stays signed for every bucket count: -7 among 5 buckets
  // leaves -2, hence bucket 2.
  const int64_t remainder = static_cast<int64_t>(key) % static_cast<int64_t>(bucket_count);
  return static_cast<uint32_t>(remainder < 0 ? -remainder : remainder);
}

// Null matches nothing, not even another null.
bool Qv_Name_Keys::Matches(const char* stored, const char* wanted) {
  return stored != nullptr && wanted != nullptr && std::strcmp(stored, wanted) == 0;
}

const char* Qv_Name_Int_Table::Find_Name(int32_t value) const {
  const char* found = nullptr;
  Visit_Entries([&](const char* name, int32_t entry_value) {
    if (entry_value != value) return false;
    found = name;
    // Returning true ends the walk, so the first match is kept.
    return true;
  });
  return found;
}
