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

// The place of an element's cache line in the order of frees: its distance
// from the lowest line, in which lines 1 GB apart share a place (blocks
// from mappings of their own may lie that far from the heap's).
std::uintptr_t Line_From(const void* lowest, const void* element) {
  return ((reinterpret_cast<std::uintptr_t>(element) >> 6) - (reinterpret_cast<std::uintptr_t>(lowest) >> 6)) &
         0xFFFFFF;
}

// Allocates count elements, frees them shuffled inside an ordered-frees
// scope and allocates count again: the same elements, lowest line first.
std::vector<void*> Reused_After_Ordered_Frees(Qv_Pool& pool, int count, unsigned seed) {
  std::vector<void*> elements;
  for (int i = 0; i < count; ++i) elements.push_back(pool.Allocate());
  std::vector<void*> freed = elements;
  std::mt19937 random(seed);
  std::shuffle(freed.begin(), freed.end(), random);
  {
    Qv_Pool::Ordered_Frees scope;
    for (void* element : freed) pool.Free(element);
  }
  std::vector<void*> reused;
  for (int i = 0; i < count; ++i) reused.push_back(pool.Allocate());
  EXPECT_EQ(std::set<void*>(reused.begin(), reused.end()), std::set<void*>(elements.begin(), elements.end()));
  return reused;
}

// Inside an ordered-frees scope nothing freed is reused; the nested scope's
// end frees nothing; after the outermost one every freed element comes back,
// the lowest address first (elements this large lie on lines of their own).
TEST(Pool, OrderedFreesWaitForTheOutermostScopeAndComeBackLowestFirst) {
  constexpr std::size_t Element_Size = 256 * 1024;  // eight to a 2 MB region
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
  EXPECT_TRUE(std::is_sorted(reused.begin(), reused.end(), std::less<>()));
  pool.Free(reused[0]);
  EXPECT_EQ(pool.Allocate(), reused[0]);  // outside a scope: last freed, first reused
}

// Small elements, many to a line, in blocks of many sizes (from the heap
// and from mappings of their own): they come back line by line.
TEST(Pool, OrderedFreesOfSmallElementsComeBackLineByLine) {
  Qv_Pool pool(sizeof(Record));
  for (unsigned seed : {1u, 2u}) {
    const std::vector<void*> reused = Reused_After_Ordered_Frees(pool, 50000, seed);
    const void* lowest = *std::min_element(reused.begin(), reused.end(), std::less<>());
    for (std::size_t i = 1; i < reused.size(); ++i) {
      ASSERT_LE(Line_From(lowest, reused[i - 1]), Line_From(lowest, reused[i]))
          << "element " << i << ", round " << seed;
    }
  }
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

// Small buffers come from pools by size: a freed one is taken again for any
// size of its class and not for another class; every size up to the limit
// and beyond gives a usable buffer of its own; a null one is ignored.
TEST(Pool, SmallBuffersComeFromPoolsBySize) {
  void* sixteen = Qv_Allocate_Buffer(16);
  Qv_Free_Buffer(sixteen, 16);
  EXPECT_EQ(Qv_Allocate_Buffer(9), sixteen);
  Qv_Free_Buffer(sixteen, 9);
  EXPECT_NE(Qv_Allocate_Buffer(17), sixteen);
  void* two_hundred = Qv_Allocate_Buffer(200);
  Qv_Free_Buffer(two_hundred, 200);
  EXPECT_EQ(Qv_Allocate_Buffer(Qv_Pooled_Buffer_Limit), two_hundred);
  Qv_Free_Buffer(two_hundred, Qv_Pooled_Buffer_Limit);

  std::vector<std::pair<unsigned char*, std::size_t>> buffers;
  for (std::size_t size = 1; size <= Qv_Pooled_Buffer_Limit + 40; size += 13) {
    auto* buffer = static_cast<unsigned char*>(Qv_Allocate_Buffer(size));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(buffer) % alignof(void*), 0u) << size;
    std::fill(buffer, buffer + size, static_cast<unsigned char>(size));
    buffers.emplace_back(buffer, size);
  }
  for (const auto& [buffer, size] : buffers) {
    EXPECT_EQ(std::count(buffer, buffer + size, static_cast<unsigned char>(size)), static_cast<long>(size)) << size;
    Qv_Free_Buffer(buffer, size);
  }
  Qv_Free_Buffer(nullptr, 16);
}

}  // namespace
