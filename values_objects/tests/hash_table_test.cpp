/*
 * Checks the text and integer hashes, the chained tables built on them, the registry that pairs
 * items with names, and the string copy. The table tests pick keys that land in the same bucket,
 * because order, replacement and removal inside a chain are where mistakes would show. A missing
 * key gives the table's own default: 0, null or -1. The registry is shared by the whole process,
 * so its tests use names of their own and look up both directions, name to item and item to name,
 * which can disagree.
 */
#include "values_objects/support/hash_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/row_names.h"
#include "values_objects/support/copy_string.h"
#include "values_objects/support/item_registry.h"

namespace {

using quarvel_tests::PrintTo;

// One row per hash call: the function, its text and bucket count, and the bucket it must give.
struct Hash_Case {
  const char* name;
  uint32_t (*hash)(const char*, uint32_t);
  const char* text;
  uint32_t bucket_count;
  uint32_t expected;
};

class Text_Hash_Test : public testing::TestWithParam<Hash_Case> {};

// The expected values fix the bucket numbers themselves, since the order in which tables are
// searched and cleared follows from them. As an example, "OK" gives (79 + 75) * 128 = 19712, and
// 19712 % 2000 is 1712.
TEST_P(Text_Hash_Test, GivesTheBucket) {
  const Hash_Case& c = GetParam();
  EXPECT_EQ(c.hash(c.text, c.bucket_count), c.expected);
}

// "\xe9" is -23 as a signed 8-bit character; negative sums wrap as unsigned
// 32-bit numbers before the remainder is taken.
INSTANTIATE_TEST_SUITE_P(
    Hashes, Text_Hash_Test,
    testing::Values(
        Hash_Case{"registry_null", Qv_Registry_Hash, nullptr, 2000, 0},
        Hash_Case{"registry_empty", Qv_Registry_Hash, "", 2000, 0},
        Hash_Case{"registry_one", Qv_Registry_Hash, "A", 2000, 65 * 256 % 2000},
        Hash_Case{"registry_two", Qv_Registry_Hash, "OK", 2000, 1712},
        Hash_Case{"registry_three", Qv_Registry_Hash, "abc", 2000, (97 + 98 + 2 * 99) * 64 % 2000},
        Hash_Case{"registry_last_four", Qv_Registry_Hash, "xyzabcd", 2000,
                  (97 + 98 + 99 + 100) * 64 % 2000},
        Hash_Case{"registry_signed", Qv_Registry_Hash, "a\xe9", 2000,
                  static_cast<uint32_t>((97 - 23) * 128) % 2000},
        Hash_Case{"registry_negative", Qv_Registry_Hash, "\xe9\xe9", 2000,
                  static_cast<uint32_t>(-46 * 128) % 2000},
        Hash_Case{"name_null", Qv_Name_Hash, nullptr, 500, 0},
        Hash_Case{"name_one", Qv_Name_Hash, "A", 500, 65 * 256 % 500},
        Hash_Case{"name_two_counts_twice", Qv_Name_Hash, "ab", 500, 460},
        Hash_Case{"name_first_two_and_last_two", Qv_Name_Hash, "LEFT", 500,
                  (76 + 69 + 70 + 84) * 64 % 500},
        Hash_Case{"name_negative", Qv_Name_Hash, "\xe9x", 500,
                  (static_cast<uint32_t>(-23 + 120 + 120 - 23) << 6) % 500},
        Hash_Case{"name_wraps", Qv_Name_Hash, "\xe9\xe9\xe9", 500,
                  (static_cast<uint32_t>(-92) << 6) % 500}),
    quarvel_tests::Row_Name());

// The remainder is taken before the sign is dropped: -58 % 53 is -5, which gives bucket 5.
// Negating INT32_MIN first would overflow, while its remainder, -21, can be negated.
TEST(Int_Hash, KeysAndTheirNegativesShareABucket) {
  EXPECT_EQ(Qv_Int_Hash(5, 53), 5u);
  EXPECT_EQ(Qv_Int_Hash(-5, 53), 5u);
  EXPECT_EQ(Qv_Int_Hash(-58, 53), 5u);
  EXPECT_EQ(Qv_Int_Hash(INT32_MIN, 53), static_cast<uint32_t>(-(INT32_MIN % 53)));
}

// 5 and -5 sit in one bucket, so the table must compare whole keys. Removing one may not disturb
// the other, and removing the absent 7 does nothing.
TEST(Int_Table, SetReplacesInPlaceAndNegativeKeysStayDistinct) {
  Qv_Int_Int_Table table(53);
  table.Set(5, 50);
  table.Set(-5, -50);
  table.Set(5, 55);
  EXPECT_EQ(table.Entry_Count(), 2u);
  EXPECT_EQ(table.Get(5), 55);
  EXPECT_EQ(table.Get(-5), -50);
  EXPECT_EQ(table.Get(6), 0);

  table.Remove(5);
  table.Remove(7);
  EXPECT_EQ(table.Entry_Count(), 1u);
  EXPECT_EQ(table.Get(5), 0);
  EXPECT_EQ(table.Get(-5), -50);
}

// Thirty more keys crowd into three buckets, yet the first entry may not move, because callers
// keep the reference and write through it.
TEST(Int_Table, GetOrAddMakesAnEntryWhoseReferenceStaysValid) {
  Qv_Int_Int_Table table(3);
  int32_t& counter = table.Get_Or_Add(4);
  EXPECT_EQ(counter, 0);
  for (int key = 10; key < 40; ++key) table.Set(key, key);
  counter += 7;
  EXPECT_EQ(table.Get(4), 7);
  EXPECT_EQ(&table.Get_Or_Add(4), &counter);
  EXPECT_EQ(table.Entry_Count(), 31u);
}

TEST(Int_Ptr_Table, MissingKeysGiveNull) {
  int item = 0;
  Qv_Int_Ptr_Table table(53);
  table.Set(0xA001, &item);
  EXPECT_EQ(table.Get(0xA001), &item);
  EXPECT_EQ(table.Get(0xA002), nullptr);
}

TEST(Name_Int_Table, MissingNamesGiveMinusOneAndGetOrAddStoresIt) {
  Qv_Name_Int_Table table(500);
  // A plain lookup adds nothing, as the count of 0 on the next line shows; Get_Or_Add does store
  // the -1.
  EXPECT_EQ(table.Get("LEFT"), -1);
  EXPECT_EQ(table.Entry_Count(), 0u);
  EXPECT_EQ(table.Get_Or_Add("LEFT"), -1);
  EXPECT_EQ(table.Entry_Count(), 1u);
  table.Set("LEFT", 100);
  EXPECT_EQ(table.Get("LEFT"), 100);
  EXPECT_EQ(table.Get("left"), -1);
  EXPECT_EQ(table.Get(nullptr), -1);
}

// The table keeps the pointer and doesn't copy the text, so a name must live as long as its entry.
// Setting an equal name replaces the pointer along with the value.
TEST(Name_Int_Table, SetKeepsTheNewCallersPointer) {
  Qv_Name_Int_Table table(500);
  std::string first = "TOP";
  std::string second = "TOP";
  table.Set(first.c_str(), 1);
  table.Set(second.c_str(), 2);
  // Compares addresses, not text: the two strings are equal but have separate buffers.
  EXPECT_EQ(table.Find_Name(2), second.c_str());
}

TEST(Name_Int_Table, FindNameTakesTheLowestBucketThenTheNewestEntry) {
  // With 500 buckets: "ab" and "ba" both hash to 460, "c" to 99 * 256 % 500 = 344.
  Qv_Name_Int_Table table(500);
  table.Set("ab", 7);
  table.Set("ba", 7);
  EXPECT_STREQ(table.Find_Name(7), "ba");
  table.Set("c", 7);
  // Bucket 344 is searched before 460, so "c" wins over both older names.
  EXPECT_STREQ(table.Find_Name(7), "c");
  EXPECT_EQ(table.Find_Name(8), nullptr);
}

TEST(Chained_Table, ReleasesEveryValueThatLeaves) {
  // Static because a member function of a local class can't use the test's ordinary local
  // variables.
  static std::vector<int> released;
  struct Counting_Values : Qv_Int_Keys<int32_t, 0> {
    static void Release(int32_t& value) { released.push_back(value); }
  };
  // The vector outlives one run of the test, so a repeated run has to start it empty.
  released.clear();
  {
    Qv_Chained_Table<int32_t, int32_t, Counting_Values> table(2);
    table.Set(1, 10);
    table.Set(1, 11);  // replaced
    table.Set(2, 20);
    table.Set(3, 30);
    table.Set(4, 40);
    table.Remove(4);  // removed
    EXPECT_EQ(released, (std::vector<int>{10, 40}));
    // Key 1 kept its place in the chain when its value was replaced, so 11 is released after the
    // newer 30.
    Qv_Table_Clear(table);  // bucket 0 holds 2; bucket 1 holds 3, then 1
    EXPECT_EQ(table.Entry_Count(), 0u);
    EXPECT_EQ(released, (std::vector<int>{10, 40, 20, 30, 11}));
    table.Set(5, 50);
  }
  EXPECT_EQ(released.back(), 50);  // destruction clears
}

// Generated names share a bucket of the registry hash; the table finds each
// one all the same, removes from the middle of a bucket and keeps its order.
TEST(Chained_Table, CrowdedBucketFindsRemovesAndKeepsItsOrder) {
  std::vector<std::string> names;
  // The name hash uses the first two and last two characters, "no" and "cd" in each name, so all
  // 3000 land in bucket (110 + 111 + 99 + 100) * 64 % 500 = 380. The vector is filled before any
  // c_str() is taken, since growing it could move the characters the table points to.
  for (int i = 0; i < 3000; ++i) names.push_back("node_" + std::to_string(i) + "abcd");
  Qv_Name_Int_Table table(500);
  for (int i = 0; i < 3000; ++i) table.Set(names[i].c_str(), i);
  const uint32_t bucket = Qv_Name_Hash(names[0].c_str(), 500);
  for (int i = 0; i < 3000; i += 7) EXPECT_EQ(table.Get(names[i].c_str()), i);
  for (int i = 0; i < 3000; i += 2) table.Remove(names[i].c_str());
  EXPECT_EQ(table.Entry_Count(), 1500u);
  EXPECT_EQ(table.Get(names[10].c_str()), -1);
  EXPECT_EQ(table.Get(names[11].c_str()), 11);
  // The name was removed with the even ones above, so this makes a new entry at the head instead
  // of updating one in place.
  table.Set(names[10].c_str(), 10);
  std::vector<int> in_bucket;
  table.Visit_Entries([&](const char* name, int32_t value) {
    if (Qv_Name_Hash(name, 500) == bucket) in_bucket.push_back(value);
    // False lets the visit go on to the next entry.
    return false;
  });
  ASSERT_GE(in_bucket.size(), 2u);
  EXPECT_EQ(in_bucket.front(), 10);  // the newest entry heads its bucket
  // Starts at 2 because entry 0 is the re-added 10. The odd values follow, from 2999 downwards.
  for (std::size_t i = 2; i < in_bucket.size(); ++i) EXPECT_GT(in_bucket[i - 1], in_bucket[i]);
  Qv_Table_Clear(table);
  EXPECT_EQ(table.Get(names[11].c_str()), -1);
  table.Set(names[11].c_str(), 1);
  EXPECT_EQ(table.Get(names[11].c_str()), 1);
}

struct Item {
  int number;
};

// The second registration redirects the name to item_2 but leaves item_1's own record of it.
// Unregistering item_1 must therefore see that the name now belongs to another item and leave it
// alone.
TEST(Item_Registry, LaterPairingsLeaveStaleNamesBehind) {
  Item item_1{1};
  Item item_2{2};
  Qv_Register_Item_Name(&item_1, "shared_name_for_test");
  Qv_Register_Item_Name(&item_2, "shared_name_for_test");
  EXPECT_EQ(Qv_Find_Named_Item("shared_name_for_test"), &item_2);
  EXPECT_STREQ(Qv_Find_Item_Name(&item_1), "shared_name_for_test");

  Qv_Unregister_Item(&item_1);
  EXPECT_EQ(Qv_Find_Item_Name(&item_1), nullptr);
  EXPECT_EQ(Qv_Find_Named_Item("shared_name_for_test"), &item_2);

  Qv_Unregister_Item(&item_2);
  EXPECT_EQ(Qv_Find_Named_Item("shared_name_for_test"), nullptr);
}

// Items that keep their own names (objects) enter only the name's entry:
// an item leaving with its name takes the entry only while it names that
// item, and another text equal to the name finds it too.
TEST(Item_Registry, SelfNamedItemsLeaveOnlyTheirOwnEntry) {
  Item older{1};
  Item newer{2};
  const std::string name = "self_named_for_test";
  Qv_Register_Self_Named_Item(&older, name.c_str());
  EXPECT_EQ(Qv_Find_Named_Item(std::string(name).c_str()), &older);
  Qv_Register_Self_Named_Item(&newer, name.c_str());
  // The name already leads to newer, so older's departure may not take the entry away.
  Qv_Unregister_Self_Named_Item(&older, name.c_str());
  EXPECT_EQ(Qv_Find_Named_Item(name.c_str()), &newer);
  EXPECT_EQ(Qv_Find_Item_Name(&newer), nullptr);
  Qv_Unregister_Self_Named_Item(&newer, std::string(name).c_str());
  EXPECT_EQ(Qv_Find_Named_Item(name.c_str()), nullptr);
}

TEST(Item_Registry, AnItemsOlderNameStillFindsIt) {
  Item item{3};
  Qv_Register_Item_Name(&item, "old_name_for_test");
  Qv_Register_Item_Name(&item, "new_name_for_test");
  EXPECT_STREQ(Qv_Find_Item_Name(&item), "new_name_for_test");
  EXPECT_EQ(Qv_Find_Named_Item("old_name_for_test"), &item);
  Qv_Unregister_Item(&item);
  // Only the item's current name goes with it; the older name keeps leading to the item.
  EXPECT_EQ(Qv_Find_Named_Item("new_name_for_test"), nullptr);
  EXPECT_EQ(Qv_Find_Named_Item("old_name_for_test"), &item);
  // A null name leaves the item without one.
  Qv_Register_Item_Name(&item, nullptr);
  EXPECT_EQ(Qv_Find_Item_Name(&item), nullptr);
}

TEST(Item_Registry, NullNamesAndItemsFindNothing) {
  EXPECT_EQ(Qv_Find_Named_Item(nullptr), nullptr);
  EXPECT_EQ(Qv_Find_Item_Name(nullptr), nullptr);
  Qv_Unregister_Item(nullptr);
}

// The copy comes from new[], so the caller owns it and must use delete[]. A null text gives null,
// not an empty string.
TEST(Copy_String, CopiesIntoNewStorage) {
  const char* text = "Goodbye World!";
  char* copy = Qv_Copy_String(text);
  EXPECT_NE(copy, text);
  EXPECT_STREQ(copy, text);
  delete[] copy;
  EXPECT_EQ(Qv_Copy_String(nullptr), nullptr);
}

}  // namespace
