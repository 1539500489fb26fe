// The velocity web and the timer interval, as sequences of sets whose
// results expected_numbers.py computed from the web's rules.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/row_names.h"

#include "animation/animator.h"
#include "animation/animator_slot_keys.h"
#include "animation/path_functions.h"
#include "interactors/animation/animation_slot_keys.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/objects/object.h"
#include "windows_layer/time/time_value.h"

namespace {

using quarvel_tests::PrintTo;

enum class Change { Path, Velocity, Duration, Mode };

// One set and what the six slots hold after it.
struct Web_Step {
  Change change;
  double amount;  // the path's length (VALUE_1 is 0), a velocity, a duration in ms, or a mode
  float velocity;
  std::uint32_t duration;
  float current_velocity;
  std::uint32_t current_duration;
  // The mode is the key number of the slot that rules: 250 for VELOCITY, 251 for DURATION.
  int mode;
  std::uint32_t repeat_delay;
};

struct Web_Sequence {
  const char* name;
  std::vector<Web_Step> steps;
};

std::uint32_t Milliseconds_In(const Qv_Object& animator, Qv_Slot_Key key) {
  return Qv_Time(animator.Get(key)).Millisecond_Count();
}

void Expect_Speeds(const Qv_Object& animator, const Web_Step& step, const std::string& what) {
  // Adds the step's label to each failure below, since the same checks run after every step of a
  // sequence.
  SCOPED_TRACE(what);
  EXPECT_NEAR(static_cast<float>(animator.Get(VELOCITY)), step.velocity, 1e-9);
  EXPECT_EQ(Milliseconds_In(animator, DURATION), step.duration);
  EXPECT_NEAR(static_cast<float>(animator.Get(CURRENT_VELOCITY)), step.current_velocity, 1e-9);
  EXPECT_EQ(Milliseconds_In(animator, CURRENT_DURATION), step.current_duration);
  EXPECT_EQ(static_cast<int>(animator.Get(INTERNAL_TIMING_MODE)), step.mode);
  EXPECT_EQ(Milliseconds_In(animator, REPEAT_DELAY), step.repeat_delay);
}

void Apply(const Qv_Object& animator, const Web_Step& step) {
  switch (step.change) {
    case Change::Path:
      // With VALUE_1 at 0, the amount given to VALUE_2 is the path length that the expected
      // numbers are based on.
      animator.Set(VALUE_1, 0);
      animator.Set(VALUE_2, static_cast<int>(step.amount));
      break;
    case Change::Velocity:
      animator.Set(VELOCITY, static_cast<float>(step.amount));
      break;
    case Change::Duration:
      animator.Set(DURATION, Qv_Value(Qv_Time(static_cast<std::uint32_t>(step.amount))));
      break;
    case Change::Mode:
      // Sets the mode without giving a new velocity or duration, so the web has to recompute from
      // the values already in the slots.
      animator.Set(INTERNAL_TIMING_MODE, static_cast<int>(step.amount));
      break;
  }
}

class Velocity_Web : public ::testing::TestWithParam<Web_Sequence> {};

TEST_P(Velocity_Web, KeepsVelocityDurationAndIntervalConsistent) {
  Qv_Object animator = Qv_Animator.Create();
  // Expect_Speeds reads only the expected values, so the change and amount given here have no
  // effect. A fresh animator has a velocity of 200, whose interval of 1000 / 200 = 5 ms is raised
  // to the minimum of 25.
  Expect_Speeds(animator, Web_Step{Change::Path, 0, 200, 0, 200, 0, 250, 25}, "fresh");
  int number = 0;
  // Each step acts on the state the previous one left, so steps can't be reordered or removed
  // without new expected values for those after them.
  for (const Web_Step& step : GetParam().steps) {
    Apply(animator, step);
    Expect_Speeds(animator, step, "step " + std::to_string(++number));
  }
  animator.Destroy();
}

// In the first sequence a length of 50 at velocity 200 takes 50 * 1000 / 200 = 250 ms. A DURATION
// of 1000 ms then gives a current velocity of 50 and clears VELOCITY, and a VELOCITY of 100 gives
// 500 ms and clears DURATION. In the second, the float nearest 0.001 lies slightly above it, so 10
// * 1000 / v falls just short of 10,000,000 and is truncated to 9999999; the interval becomes
// 999999 in the same way. The last sequence has intervals of 1000 / 7 = 142 and 1000 / 30 = 33 ms,
// both above the minimum.
INSTANTIATE_TEST_SUITE_P(
    Sequences, Velocity_Web,
    ::testing::Values(
        Web_Sequence{"DurationThenVelocity",
                     {{Change::Path, 50, 200, 0, 200, 250, 250, 25},
                      {Change::Duration, 1000, 0, 1000, 50, 1000, 251, 25},
                      {Change::Velocity, 100, 100, 0, 100, 500, 250, 25},
                      {Change::Path, 150, 100, 0, 100, 1500, 250, 25}}},
        Web_Sequence{"SlowAndNonPositiveVelocities",
                     {{Change::Path, 10, 200, 0, 200, 50, 250, 25},
                      {Change::Velocity, 4, 4, 0, 4, 2500, 250, 250},
                      {Change::Velocity, 0.001, 0.0010000000474974513f, 0, 0.0010000000474974513f,
                       9999999, 250, 999999},
                      {Change::Velocity, 0, 0, 0, 0, 0, 250, 25},
                      {Change::Path, 30, 0, 0, 0, 0, 250, 25},
                      {Change::Velocity, -5, -5, 0, -5, 0, 250, 25},
                      {Change::Path, 40, -5, 0, -5, 0, 250, 25}}},
        Web_Sequence{"DurationModeAndAZeroDuration",
                     {{Change::Path, 30, 200, 0, 200, 150, 250, 25},
                      {Change::Duration, 600, 0, 600, 50, 600, 251, 25},
                      {Change::Path, 90, 0, 600, 150, 600, 251, 25},
                      {Change::Duration, 0, 0, 0, 0, 0, 251, 25},
                      {Change::Path, 60, 0, 0, 0, 0, 251, 25},
                      {Change::Mode, 250, 0, 0, 0, 0, 250, 25}}},
        Web_Sequence{"IntervalsAboveTheMinimum",
                     {{Change::Path, 3, 200, 0, 200, 15, 250, 25},
                      {Change::Velocity, 7, 7, 0, 7, 428, 250, 142},
                      {Change::Velocity, 30, 30, 0, 30, 100, 250, 33}}}),
    quarvel_tests::Row_Name());

// Each animator can tell its timer interval before its first run, also when
// that run leaves PATH_LENGTH as it was.
struct Fresh_Animator {
  const char* name;
  // A function rather than an object, so the animator is made when the test runs and not when the
  // table of rows is built.
  Qv_Object (*make)();
  float current_velocity;
  std::uint32_t current_duration;
  std::uint32_t repeat_delay;
};

Qv_Object Prototype_Itself() { return Qv_Animator; }
Qv_Object An_Instance() { return Qv_Animator.Create(); }
Qv_Object An_Instance_Of_An_Instance() { return Qv_Animator.Create().Create(); }
Qv_Object A_Copy() {
  Qv_Object original = Qv_Animator.Create();
  // At 20 units per second the interval is 1000 / 20 = 50 ms. It differs from the default 25, so
  // the row shows that the copy's interval follows the copied velocity.
  original.Set(VELOCITY, 20.0f);
  return original.Copy();
}
// A kind that blinks between two truths by a step path of length 1 and a
// DURATION set after it was made: 500 ms a leg, so a velocity of 2.
Qv_Object A_Blinking_Kind() {
  Qv_Object kind = Qv_Animator.Create();
  kind.Set(PATH_FUNCTION, Qv_Step_Path.Get_Wrapper());
  kind.Set(DURATION, Qv_Value(Qv_Time(500)));
  kind.Set(VALUE_1, true);
  kind.Set(VALUE_2, false);
  return kind;
}
// Nothing is set on the instance itself, so its velocity, duration and interval have to come from
// what its kind holds.
Qv_Object An_Instance_Of_The_Blinking_Kind() { return A_Blinking_Kind().Create(); }

class Fresh_Animators : public ::testing::TestWithParam<Fresh_Animator> {};

TEST_P(Fresh_Animators, HaveAVelocityADurationAndAnInterval) {
  const Fresh_Animator& row = GetParam();
  // One row returns Qv_Animator itself, so this body must not destroy the object it gets.
  const Qv_Object animator = row.make();
  EXPECT_NEAR(static_cast<float>(animator.Get(CURRENT_VELOCITY)), row.current_velocity, 1e-9);
  EXPECT_EQ(Milliseconds_In(animator, CURRENT_DURATION), row.current_duration);
  EXPECT_EQ(Milliseconds_In(animator, REPEAT_DELAY), row.repeat_delay);
}

// The default velocity of 200 gives the minimum interval of 25 ms. The blinking kinds cover a
// length of 1 in 500 ms, so their velocity is 1 * 1000 / 500 = 2 and their interval 1000 / 2 = 500
// ms.
INSTANTIATE_TEST_SUITE_P(
    Prototypes, Fresh_Animators,
    ::testing::Values(Fresh_Animator{"TheAnimatorPrototype", Prototype_Itself, 200, 0, 25},
                      Fresh_Animator{"AnInstance", An_Instance, 200, 0, 25},
                      Fresh_Animator{"AnInstanceOfAnInstance", An_Instance_Of_An_Instance, 200, 0, 25},
                      Fresh_Animator{"ACopy", A_Copy, 20, 0, 50},
                      Fresh_Animator{"ABlinkingKind", A_Blinking_Kind, 2, 500, 500},
                      Fresh_Animator{"AnInstanceOfABlinkingKind", An_Instance_Of_The_Blinking_Kind,
                                     2, 500, 500}),
    quarvel_tests::Row_Name());

}  // namespace
