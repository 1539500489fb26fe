// The timing functions against numbers computed from their formulas by
// expected_numbers.py.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/row_names.h"

#include "animation/animator.h"
#include "animation/animator_slot_keys.h"
#include "animation/timing_functions.h"
#include "values_objects/objects/object.h"
#include "windows_layer/time/time_value.h"

namespace {

using quarvel_tests::PrintTo;

struct Timing_Row {
  const char* name;
  // A pointer to the global function object, which is first read through it in the test body.
  const Qv_Timing_Function* function;
  std::uint32_t duration;  // the animator's DURATION in ms; 0 leaves the fresh 0 ms
  std::uint32_t initial_delay;
  float sharpness_1, sharpness_2;
  // Milliseconds since the leg's timer started, so for the delayed function this includes the
  // delay.
  std::uint32_t elapsed;
  double expected;
};

class Timing_Function : public ::testing::TestWithParam<Timing_Row> {
 protected:
  // Each row gets a new animator, so no duration, delay or sharpness carries over from another
  // row.
  void SetUp() override { animator = Qv_Animator.Create(); }
  void TearDown() override { animator.Destroy(); }
  Qv_Object animator;
};

TEST_P(Timing_Function, GivesTheFractionOfTheLeg) {
  const Timing_Row& row = GetParam();
  // Rows with a duration of 0 set nothing and rely on the 0 ms that a fresh animator has in
  // CURRENT_DURATION.
  if (row.duration != 0) animator.Set(DURATION, Qv_Value(Qv_Time(row.duration)));
  animator.Add(INITIAL_DELAY, Qv_Value(Qv_Time(row.initial_delay)));
  animator.Add(SHARPNESS_1, row.sharpness_1);
  animator.Add(SHARPNESS_2, row.sharpness_2);
  // The timing functions read CURRENT_DURATION, not DURATION. Checking it first keeps a wrong
  // duration from being reported as a wrong fraction.
  ASSERT_EQ(Qv_Time(animator.Get(CURRENT_DURATION)).Millisecond_Count(), row.duration);
  const float fraction = (*row.function)(animator, Qv_Time(row.elapsed));
  // The tolerance is smaller than the gap between neighbouring floats at each non-zero expected
  // value, so the result has to be the very float listed: a third is 0.3333333432674408, not
  // 0.3333333333.
  EXPECT_NEAR(fraction, row.expected, 1e-9);
}

// The address of a global is a constant, so these pointers are valid even before the objects they
// point to have been constructed.
const Qv_Timing_Function* const linear = &Qv_Linear_Timing;
const Qv_Timing_Function* const delayed = &Qv_Delayed_Timing;
const Qv_Timing_Function* const slow = &Qv_Slow_In_Slow_Out;

// The rows sit on both sides of the end: 299 of 300 ms gives 299 / 300, while 300 ms and later
// give 1. With a zero duration even 0 ms elapsed counts as the end.
INSTANTIATE_TEST_SUITE_P(
    Linear, Timing_Function,
    ::testing::Values(Timing_Row{"AtTheStart", linear, 300, 0, 0, 0, 0, 0.0},
                      Timing_Row{"AThirdOfTheWay", linear, 300, 0, 0, 0, 100, 0.3333333432674408},
                      Timing_Row{"JustBeforeTheEnd", linear, 300, 0, 0, 0, 299, 0.996666669845581},
                      Timing_Row{"AtTheEnd", linear, 300, 0, 0, 0, 300, 1.0},
                      Timing_Row{"PastTheEnd", linear, 300, 0, 0, 0, 1000, 1.0},
                      Timing_Row{"ZeroDurationAtOnce", linear, 0, 0, 0, 0, 0, 1.0},
                      Timing_Row{"ZeroDurationLater", linear, 0, 0, 0, 0, 40, 1.0}),
    quarvel_tests::Row_Name());

// The leg ends at delay plus duration, 100 + 300 = 400 ms. At 250 ms, 150 of the 300 ms after the
// delay have passed, which gives 0.5.
INSTANTIATE_TEST_SUITE_P(
    Delayed, Timing_Function,
    ::testing::Values(Timing_Row{"WithinTheDelay", delayed, 300, 100, 0, 0, 50, 0.0},
                      Timing_Row{"AtTheEndOfTheDelay", delayed, 300, 100, 0, 0, 100, 0.0},
                      Timing_Row{"HalfWayAfterTheDelay", delayed, 300, 100, 0, 0, 250, 0.5},
                      Timing_Row{"JustBeforeTheEnd", delayed, 300, 100, 0, 0, 399, 0.996666669845581},
                      Timing_Row{"AtTheEnd", delayed, 300, 100, 0, 0, 400, 1.0},
                      Timing_Row{"LongAfter", delayed, 300, 100, 0, 0, 5000, 1.0}),
    quarvel_tests::Row_Name());

// Equal sharpnesses give 0.5 at the middle, whatever their size, because (s1 + s2) / 2 - s1 is
// then 0. For 1 and 3 at the middle the inner term is 4 * 0.5 - 1 = 1, so the result is 2 atan(1)
// / (atan(3) + atan(1)), about 0.772.
INSTANTIATE_TEST_SUITE_P(
    SlowInSlowOut, Timing_Function,
    ::testing::Values(Timing_Row{"EqualSharpTwoAtTheMiddle", slow, 300, 0, 2, 2, 150, 0.5},
                      Timing_Row{"EqualSoftAtTheMiddle", slow, 300, 0, 0.5f, 0.5f, 150, 0.5},
                      Timing_Row{"EqualSharpAtAQuarter", slow, 300, 0, 2, 2, 75, 0.14530593156814575},
                      Timing_Row{"SlowEndAtAQuarter", slow, 300, 0, 1, 3, 75, 0.3860505223274231},
                      Timing_Row{"SlowEndAtTheMiddle", slow, 300, 0, 1, 3, 150, 0.7721010446548462},
                      Timing_Row{"SlowStartAtTheMiddle", slow, 300, 0, 5, 0.5f, 150, 0.12020846456289291},
                      Timing_Row{"SlowEndAtThreeQuarters", slow, 300, 0, 0.5f, 4, 225, 0.949840784072876},
                      Timing_Row{"ZeroAtTheStart", slow, 300, 0, 3, 1, 0, 0.0},
                      Timing_Row{"OneAtTheEnd", slow, 300, 0, 3, 1, 300, 1.0}),
    quarvel_tests::Row_Name());

}  // namespace
