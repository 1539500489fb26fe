/*
 * Checks a growable array of ints by appending runs of numbers and comparing capacity, count and
 * contents after the steps. The expectations spell out the policy: a full array doubles, and a
 * removal halves the capacity once the new count is below a third of it, though never below the
 * buffer inside the array. The third is an integer division, which decides the borderline cases.
 */
#include "tests/support/row_names.h"
#include "values_objects/support/growable_array.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

using quarvel_tests::PrintTo;

template <std::size_t Inline_Count>
std::vector<int> Contents(const Qv_Growable_Array<int, Inline_Count>& array) {
  return std::vector<int>(array.begin(), array.end());
}

// Adds to what is already there and restarts at 0 on each call: Fill with 2 and then with 5 leaves
// 0, 1, 0, 1, 2, 3, 4.
template <std::size_t Inline_Count>
void Fill(Qv_Growable_Array<int, Inline_Count>& array, int count) {
  for (int i = 0; i < count; ++i) array.Append(i);
}

// Appends 0 to count-1 and gives the capacity after each append.
template <std::size_t Inline_Count>
std::vector<std::size_t> Capacities_While_Appending(Qv_Growable_Array<int, Inline_Count>& array, int count) {
  std::vector<std::size_t> capacities;
  for (int i = 0; i < count; ++i) {
    array.Append(i);
    capacities.push_back(array.Capacity());
  }
  return capacities;
}

// Only an append that finds the array full grows it: the 2nd, 3rd, 5th and 9th, giving 2, 4, 8 and
// 16.
TEST(GrowableArray, StartsWithOneElementAndDoublesWhenFull) {
  Qv_Growable_Array<int> array;
  EXPECT_EQ(array.Capacity(), 1u);
  EXPECT_EQ(array.Count(), 0u);
  EXPECT_EQ(Capacities_While_Appending(array, 9), (std::vector<std::size_t>{1, 2, 4, 4, 8, 8, 8, 8, 16}));
  EXPECT_EQ(Contents(array), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(GrowableArray, ReserveMakesRoomAtOnceAndNeverShrinks) {
  Qv_Growable_Array<int> array;
  Fill(array, 2);
  // Takes exactly the size asked for, not the next power of two, so the later doubling goes from 7
  // to 14.
  array.Reserve(7);
  EXPECT_EQ(array.Capacity(), 7u);
  Fill(array, 5);  // seven elements: no growth
  EXPECT_EQ(array.Capacity(), 7u);
  array.Append(9);  // full: doubles from there
  EXPECT_EQ(array.Capacity(), 14u);
  array.Reserve(3);
  EXPECT_EQ(array.Capacity(), 14u);
  EXPECT_EQ(Contents(array), (std::vector<int>{0, 1, 0, 1, 2, 3, 4, 9}));
}

// The first append fills the only slot, so the second grows the array while its argument comes
// from the array itself. The 7 must survive the loss of its old slot.
TEST(GrowableArray, AppendingAnElementOfTheArrayWhileItGrows) {
  Qv_Growable_Array<int> array;
  array.Append(7);
  array.Append(array[0]);  // the buffer moves during this append
  EXPECT_EQ(Contents(array), (std::vector<int>{7, 7}));
}

struct Removal {
  const char* name;
  int count;           // elements 0..count-1 appended
  std::size_t capacity_before;
  std::size_t index;
  std::size_t capacity_after;
  std::vector<int> remaining;
};

class GrowableArrayRemove : public testing::TestWithParam<Removal> {};

TEST_P(GrowableArrayRemove, KeepsOrderAndShrinksBelowAThird) {
  const Removal& c = GetParam();
  Qv_Growable_Array<int> array;
  Fill(array, c.count);
  ASSERT_EQ(array.Capacity(), c.capacity_before);
  array.Remove(c.index);
  EXPECT_EQ(array.Capacity(), c.capacity_after);
  EXPECT_EQ(Contents(array), c.remaining);
}

// The rule compares the count after the removal with capacity / 3: 4 of 8 against 2, 1 of 2
// against 0, 0 of 1 against 0. No row here shrinks.
INSTANTIATE_TEST_SUITE_P(
    Cases, GrowableArrayRemove,
    testing::Values(
        Removal{"ThreeOfEightStaysAtEight", 5, 8, 0, 8, {1, 2, 3, 4}},
        Removal{"IndexAtCountChangesNothing", 5, 8, 5, 8, {0, 1, 2, 3, 4}},
        Removal{"IndexPastCountChangesNothing", 3, 4, 9, 4, {0, 1, 2}},
        Removal{"LastOfTwoKeepsCapacityTwo", 2, 2, 1, 2, {0}},
        Removal{"MiddleKeepsOrder", 4, 4, 1, 4, {0, 2, 3}},
        Removal{"OnlyElementKeepsCapacityOne", 1, 1, 0, 1, {}}),
    quarvel_tests::Row_Name());

TEST(GrowableArray, ShrinkRuleWithEightSlots) {
  Qv_Growable_Array<int> array;
  Fill(array, 5);  // capacity 8
  array.Remove(4);
  array.Remove(3);  // count 3, capacity 8
  ASSERT_EQ(array.Count(), 3u);
  array.Remove(1);  // 2 is not below 8 / 3
  EXPECT_EQ(array.Capacity(), 8u);
  EXPECT_EQ(Contents(array), (std::vector<int>{0, 2}));
  array.Remove(0);  // 1 is below 8 / 3: halved
  EXPECT_EQ(array.Capacity(), 4u);
  EXPECT_EQ(Contents(array), (std::vector<int>{2}));
}

TEST(GrowableArray, ShrinkingCopiesAroundTheRemovedElement) {
  Qv_Growable_Array<int> array;
  Fill(array, 17);  // capacity 32
  while (array.Count() > 10) array.Remove(array.Count() - 1);
  // Ten elements are not below 32 / 3 = 10, so nothing has shrunk yet. The next removal must close
  // the gap and change buffers in one step.
  ASSERT_EQ(array.Capacity(), 32u);
  array.Remove(4);  // 9 is below 32 / 3
  EXPECT_EQ(array.Capacity(), 16u);
  EXPECT_EQ(Contents(array), (std::vector<int>{0, 1, 2, 3, 5, 6, 7, 8, 9}));
}

// An array with a buffer of four inside: it grows from four, and removals
// shrink it back to that buffer, never below.
TEST(GrowableArray, InsideBufferOfFourIsTheSmallestCapacity) {
  Qv_Growable_Array<int, 4> array;
  EXPECT_EQ(array.Capacity(), 4u);
  EXPECT_EQ(Capacities_While_Appending(array, 9), (std::vector<std::size_t>{4, 4, 4, 4, 8, 8, 8, 8, 16}));
  while (array.Count() > 1) array.Remove(0);
  // The 16 slots became 8 when 4 elements were left (16 / 3 = 5), and 4 when 1 was left (8 / 3 =
  // 2).
  EXPECT_EQ(array.Capacity(), 4u);
  EXPECT_EQ(Contents(array), (std::vector<int>{8}));
  // Count 0 is below 4 / 3 = 1, yet the capacity stays, because the inside buffer is the floor.
  array.Remove(0);
  EXPECT_EQ(array.Capacity(), 4u);
  EXPECT_EQ(array.Count(), 0u);
  array.Reserve(3);
  EXPECT_EQ(array.Capacity(), 4u);
  Fill(array, 6);
  EXPECT_EQ(Contents(array), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST(GrowableArray, FreeMarksTheArrayFreed) {
  Qv_Growable_Array<int> array;
  Fill(array, 3);
  EXPECT_FALSE(array.Is_Freed());
  array.Free();
  EXPECT_TRUE(array.Is_Freed());
  EXPECT_EQ(array.Count(), 0u);
  // A second Free is allowed and leaves the array marked as freed.
  array.Free();
  EXPECT_TRUE(array.Is_Freed());
}

}  // namespace
