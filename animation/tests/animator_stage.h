// A stage for the animator tests: a rectangle in a shown window, an
// animator that moves the rectangle's LEFT, and the host's virtual clock
// moved one millisecond at a time with a timer pass after each, so that
// every tick comes exactly when it is due. The animator's ticks and leg
// starts go through recording methods; its command part and a parent
// command record the do and abort methods that reach them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "animation/animator.h"
#include "animation/animator_slot_keys.h"
#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/shapes/standard_shapes.h"
#include "graphics/loop/timers.h"
#include "graphics/window/window_update.h"
#include "windows_layer/testing/windows_test.h"
#include "interactors/animation/animation_slot_keys.h"
#include "interactors/commands/command.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/objects/object.h"
#include "windows_layer/time/time_value.h"

namespace animator_tests {

// A tick as the rectangle shows it after the tick: the tick's elapsed time
// and the rectangle's LEFT.
struct Tick {
  std::uint32_t elapsed;
  int left;
  bool operator==(const Tick&) const = default;
};
void PrintTo(const Tick& tick, std::ostream* stream);

// A leg start: its two ends (-1 for an end that is not an int) and the
// milliseconds since the run started.
struct Leg {
  int from, to;
  std::uint32_t at;
  bool operator==(const Leg&) const = default;
};
void PrintTo(const Leg& leg, std::ostream* stream);

// Moves the host's virtual clock on a millisecond at a time, with a timer
// pass after each, so that every timer fires exactly when it is due.
void Step_Clock(std::uint32_t milliseconds);

class Animator_Stage : public ::testing::Test {
 public:
  // What the recording methods saw, and the do and abort methods of the
  // commands as "<command> <method> for <SAVED_OLD_OWNER>".
  static std::vector<Tick> ticks;
  static std::vector<Leg> legs;
  static std::vector<std::string> calls;
  static Animator_Stage* current;

  Qv_Object window, box, animator, command, parent;
  std::uint32_t Since_Start() const;

 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts the animator from one value to the other and notes the time.
  void Start(const Qv_Value& from, const Qv_Value& to);
  // Moves the clock on a millisecond at a time, with a timer pass after
  // each, for that many milliseconds; or until the animator stops running.
  void Run_For(std::uint32_t milliseconds);
  void Run_To_End(std::uint32_t limit = 5000);
  bool Running() const { return static_cast<bool>(animator.Get(INTERNAL_RUNNING)); }
  int Left() const { return static_cast<int>(box.Get(LEFT)); }
 private:
  std::uint32_t started_at_ = 0;
};

}  // namespace animator_tests
