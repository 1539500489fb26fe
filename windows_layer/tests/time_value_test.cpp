/*
 * Tests a millisecond time held as an unsigned 32-bit count behind a shared handle. Arithmetic
 * wraps and comparisons are unsigned. Copies of a handle, and values made from one, refer to the
 * same data, so an in-place change is visible through all of them. Checks against the clock use
 * the host test clock, which is reset first and moved by hand.
 */
#include "windows_layer/time/time_value.h"

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "host/system/clock.h"
#include "host/testing/host_test.h"
#include "values_objects/values/type_names.h"
#include "values_objects/values/value.h"

namespace {

template <typename T>
std::string Printed(const T& item) {
  std::ostringstream stream;
  stream << item;
  return stream.str();
}

TEST(Time, PrintsItsCount) {
  EXPECT_EQ(Printed(Qv_Time(5)), "5 milliseconds");
  EXPECT_EQ(Printed(Qv_Time()), "0 milliseconds");
  EXPECT_TRUE(Qv_Time().Holds_Zero());
  // A null handle holds no data: it prints as null but still counts as zero.
  const Qv_Time null_time(Qv_Zero_Value);
  EXPECT_EQ(Printed(null_time), "(Qv_Time)NULL");
  EXPECT_TRUE(null_time.Holds_Zero());
}

// The wrap keeps differences correct when the count has rolled over: 0xFFFFFFFB is 5 short of the
// wrap, so going from there to 5 gives 10. Subtracting the later time gives a huge count, as 3 - 5
// becomes 2 to the 32nd minus 2.
TEST(Time, ArithmeticWrapsRoundTwoToThe32nd) {
  struct Case {
    const char* what;
    Qv_Time result;
    std::uint32_t count;
  };
  const Case cases[] = {
      {"earlier minus later", Qv_Time(3) - Qv_Time(5), 4294967294u},
      {"later minus earlier across the wrap", Qv_Time(5) - Qv_Time(0xFFFFFFFBu), 10},
      {"sum of times past the wrap", Qv_Time(0xFFFFFFF0u) + Qv_Time(0x20), 0x10},
      {"milliseconds added past the wrap", Qv_Time(0xFFFFFFFFu) + 1u, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.result.Millisecond_Count(), c.count) << c.what;
}

TEST(Time, ComparisonsAreUnsigned) {
  // Read as a signed number this count would be -1 and sort below zero.
  const Qv_Time latest(4294967295u);
  const Qv_Time zero(0);
  EXPECT_TRUE(latest > zero);
  EXPECT_FALSE(zero > latest);
  EXPECT_TRUE(zero < latest);
  EXPECT_FALSE(Qv_Time(7) < Qv_Time(7));
  EXPECT_FALSE(Qv_Time(7) > Qv_Time(7));
}

TEST(Time, SumsAreNewDataWhilePlusEqualsChangesTheSharedData) {
  Qv_Time start(10);
  const Qv_Time sharing = start;
  const Qv_Time sum = start + 5u;
  EXPECT_EQ(sum.Millisecond_Count(), 15u);
  EXPECT_EQ(start.Millisecond_Count(), 10u);
  EXPECT_NE(sum.Get_Data(), start.Get_Data());

  // The addition changes the data in place, so the other handle moves from 10 to 17 as well. The
  // earlier sum has data of its own.
  start += Qv_Time(7);
  EXPECT_EQ(start.Millisecond_Count(), 17u);
  EXPECT_EQ(sharing.Millisecond_Count(), 17u);

  Qv_Time null_time(Qv_Zero_Value);
  // A null handle starts from zero and receives data of its own.
  null_time += Qv_Time(3);
  EXPECT_EQ(null_time.Millisecond_Count(), 3u);
}

// The comparison is strict: a time equal to the clock has not passed yet, and one millisecond
// later it has.
TEST(Time, HasPassedComparesWithTheClock) {
  Qv_Host_Test::Reset();
  const Qv_Time now = Qv_Time::Current();
  EXPECT_EQ(now.Millisecond_Count(), Qv_Host_Clock());
  EXPECT_FALSE(now.Has_Passed());
  Qv_Host_Test::Advance_Clock(1);
  EXPECT_TRUE(now.Has_Passed());
  EXPECT_FALSE((now + 10u).Has_Passed());
}

TEST(Time, ValuesShareTheDataAndCompareCounts) {
  EXPECT_STREQ(Qv_Find_Type_Name(Qv_Time_Type()), "Qv_Time");
  EXPECT_EQ(Qv_Time_Type() & 0xF000, 0xA000);

  const Qv_Time time(42);
  const Qv_Value value = time;
  EXPECT_EQ(value.Type(), Qv_Time_Type());
  EXPECT_EQ(Printed(value), "42 milliseconds");
  Qv_Time back(value);
  EXPECT_EQ(back.Get_Data(), time.Get_Data());

  // Equality looks at the counts, so two values with separate data for 42 are equal.
  EXPECT_TRUE(value == Qv_Value(Qv_Time(42)));
  EXPECT_FALSE(value != Qv_Value(Qv_Time(42)));
  EXPECT_TRUE(value != Qv_Value(Qv_Time(43)));

  back = Qv_Zero_Value;
  EXPECT_EQ(back.Get_Data(), nullptr);
}

// The message ends with the refused value as printed, here 5.
TEST(TimeDeathTest, AValueOfAnotherTypeStops) {
  EXPECT_DEATH(Qv_Time{Qv_Value(5)},
               "^\\*\\* Tried to set a Qv_Time with a non Qv_Time wrapper: 5\n");
}

}  // namespace
