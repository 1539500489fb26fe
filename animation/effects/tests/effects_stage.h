// A stage for the tests of the animators that run other animators: a shown
// window of 200 by 100 with a rectangle, the host's virtual clock moved one
// millisecond at a time with a timer pass after each (so every tick comes
// exactly when it is due), and a recording start method for animators
// that notes each leg they begin.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "values_objects/objects/object.h"
#include "values_objects/values/value.h"

namespace effects_tests {

// A leg a sub-animator began: its two ends as printed, and its DURATION.
struct Leg {
  std::string from, to;
  std::uint32_t duration;
  bool operator==(const Leg&) const = default;
};
void PrintTo(const Leg& leg, std::ostream* stream);

// A value as the toolkit prints it.
std::string Printed(const Qv_Value& value);

class Effects_Stage : public ::testing::Test {
 public:
  static std::vector<Leg> legs;

 protected:
  Qv_Object window, box;

  void SetUp() override;
  void TearDown() override;

  // The animator, or its sub-animator, notes each leg it begins in legs.
  static void Record_Legs(const Qv_Object& animator);
  static void Record_Sub_Legs(const Qv_Object& animator);
  // The object is destroyed at the end of the test.
  Qv_Object Keep(Qv_Object object);
  // Moves the clock on a millisecond at a time, with a timer pass after each.
  static void Run_For(std::uint32_t milliseconds);
  // The same until the animator stops running, at most for the limit;
  // answers the milliseconds it took.
  static std::uint32_t Run_Until_Stopped(const Qv_Object& animator, std::uint32_t limit = 10000);
  static bool Running(const Qv_Object& animator);

 private:
  std::vector<Qv_Object> kept_;
};

}  // namespace effects_tests
