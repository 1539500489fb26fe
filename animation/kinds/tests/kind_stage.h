// A stage for the animator kinds: a rectangle in a shown window, with two
// number slots of its own besides its geometry, and an instance of a kind
// that animates slots of the rectangle, run on the
// host's virtual clock a millisecond at a time. Every tick and every end of
// a leg is noted in `seen`: the printed VALUE after the tick, and "end";
// `elapsed` has the elapsed time of each tick.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "graphics/core/method_types.h"
#include "values_objects/objects/object.h"
#include "values_objects/objects/slot_key.h"
#include "values_objects/values/value.h"

namespace kind_tests {

class Kind_Stage : public ::testing::Test {
 public:
  static std::vector<std::string> seen;
  static std::vector<std::uint32_t> elapsed;
  static Qv_Timer_Method tick;  // the kind's own tick, called by the noting one

 protected:
  void SetUp() override;
  void TearDown() override;

  // An instance of the kind that animates the key (or list of keys) of the
  // box, its ticks and leg ends noted.
  void Make_Animator(const Qv_Object& kind, const Qv_Value& keys);
  // Moves the clock on a millisecond at a time, with a timer pass after
  // each; Run_To_End stops early once the animator stops running.
  void Run_For(std::uint32_t milliseconds);
  void Run_To_End(std::uint32_t limit = 5000);
  bool Running() const;

  Qv_Object window, box, animator;
  // The box's own slots, holding 0 at the start.
  Qv_Slot_Key number_1 = 0, number_2 = 0;
};

// The value as the toolkit prints it.
std::string Printed(const Qv_Value& value);

}  // namespace kind_tests
