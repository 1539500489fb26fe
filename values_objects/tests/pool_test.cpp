#include "values_objects/support/pool.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct Record {
  void* link;
  std::int64_t a;
  std::int64_t b;
};

TEST(Pool, FirstBlockHoldsOneElementAndLaterBlocksDouble) {
  Qv_Pool pool(sizeof(Record));
  const std::size_t first_size = pool.Newest_Block_Size();
  EXPECT_EQ(pool.Newest_Block_Capacity(), 1u);
  EXPECT_GE(first_size, sizeof(void*) + sizeof(Record));
  EXPECT_LT(first_size / 2, sizeof(void*) + sizeof(Record));

  pool.Allocate();  // the one element of the first block
  EXPECT_EQ(pool.Newest_Block_Size(), first_size);
  EXPECT_EQ(pool.Used_In_Newest_Block(), 1u);

  std::size_t size = first_size;
  for (int block = 0; block < 5; ++block) {
    pool.Allocate();  // starts the next block
    size *= 2;
    EXPECT_EQ(pool.Newest_Block_Size(), size);
    EXPECT_EQ(pool.Newest_Block_Capacity(), (size - sizeof(void*)) / sizeof(Record));
    EXPECT_EQ(pool.Used_In_Newest_Block(), 1u);
    while (pool.Used_In_Newest_Block() < pool.Newest_Block_Capacity()) pool.Allocate();
  }
}

TEST(Pool, FreedElementsAreReusedLastFreedFirst) {
  Qv_Pool pool(sizeof(Record));
  void* a = pool.Allocate();
  void* b = pool.Allocate();
  void* c = pool.Allocate();
  pool.Free(a);
  pool.Free(c);
  EXPECT_EQ(pool.Allocate(), c);
  EXPECT_EQ(pool.Allocate(), a);
  void* fresh = pool.Allocate();
  EXPECT_NE(fresh, a);
  EXPECT_NE(fresh, b);
  EXPECT_NE(fresh, c);
}

// Inside an ordered-frees scope nothing freed is reused; the nested scope's
// end frees nothing; after the outermost one every freed element comes back,
// the elements of one 2 MB region one after another.
TEST(Pool, OrderedFreesWaitForTheOutermostScopeAndComeBackByRegion) {
  constexpr std::size_t Element_Size = 256 * 1024;  // eight to a region
  constexpr int Count = 64;
  Qv_Pool pool(Element_Size);
  std::vector<void*> elements;
  for (int i = 0; i < Count; ++i) elements.push_back(pool.Allocate());
  std::vector<void*> freed = elements;
  std::mt19937 random(3);
  std::shuffle(freed.begin(), freed.end(), random);
  {
    Qv_Pool::Ordered_Frees outer;
    {
      Qv_Pool::Ordered_Frees inner;
      for (int i = 0; i < Count / 2; ++i) pool.Free(freed[i]);
    }
    for (int i = Count / 2; i < Count; ++i) pool.Free(freed[i]);
    void* fresh = pool.Allocate();
    EXPECT_EQ(std::count(elements.begin(), elements.end(), fresh), 0);
  }
  std::vector<void*> reused;
  for (int i = 0; i < Count; ++i) reused.push_back(pool.Allocate());
  EXPECT_EQ(std::set<void*>(reused.begin(), reused.end()), std::set<void*>(elements.begin(), elements.end()));
  auto region = [](const void* element) { return reinterpret_cast<std::uintptr_t>(element) >> 21; };
  std::set<std::uintptr_t> finished;
  for (int i = 1; i < Count; ++i) {
    if (region(reused[i]) == region(reused[i - 1])) continue;
    EXPECT_TRUE(finished.insert(region(reused[i - 1])).second) << "element " << i;
    EXPECT_EQ(finished.count(region(reused[i])), 0u) << "element " << i;
  }
  pool.Free(reused[0]);
  EXPECT_EQ(pool.Allocate(), reused[0]);  // outside a scope: last freed, first reused
}

TEST(Pool, ElementsAreDistinctUsableAndAligned) {
  Qv_Pool pool(sizeof(Record));
  std::set<Record*> seen;
  std::vector<Record*> records;
  for (int i = 0; i < 300; ++i) {
    auto* record = new (pool.Allocate()) Record{nullptr, i, -i};
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(record) % alignof(Record), 0u);
    EXPECT_TRUE(seen.insert(record).second);
    records.push_back(record);
  }
  for (int i = 0; i < 300; ++i) EXPECT_EQ(records[i]->a, i);
}

TEST(Pool, TinyElementsStillHoldTheFreeLink) {
  Qv_Pool pool(1);
  EXPECT_EQ(pool.Element_Size(), sizeof(void*));
  void* a = pool.Allocate();
  void* b = pool.Allocate();
  pool.Free(a);
  pool.Free(b);
  EXPECT_EQ(pool.Allocate(), b);
  EXPECT_EQ(pool.Allocate(), a);
}

TEST(Pool, ReleaseFreesOnceAndASecondReleaseDoesNothing) {
  Qv_Pool pool(sizeof(Record));
  for (int i = 0; i < 20; ++i) pool.Allocate();
  pool.Release();
  EXPECT_TRUE(pool.Is_Released());
  pool.Release();
  EXPECT_TRUE(pool.Is_Released());
}

}  // namespace
