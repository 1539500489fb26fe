/*
 * Builds a shown window with a box for each test, lets virtual time pass, and notes the legs of
 * animators. Recording replaces an animator's start method by one that appends to the shared list
 * of legs and then goes on to the normal start, so it has to be set up before the run begins.
 * Objects handed to Keep are destroyed after the test, while timers are cleared on both sides of
 * it.
 */
#include "animation/effects/tests/effects_stage.h"

#include <ostream>
#include <sstream>

#include "animation/animator.h"
#include "animation/animator_slot_keys.h"
#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/loop/timers.h"
#include "graphics/shapes/standard_shapes.h"
#include "graphics/window/window_update.h"
#include "interactors/animation/animation_slot_keys.h"
#include "interactors/core/interactor_slot_keys.h"
#include "windows_layer/testing/windows_test.h"
#include "windows_layer/time/time_value.h"

namespace effects_tests {

// Static because the recording start method is a plain function with no fixture at hand; SetUp
// empties it, so that no leg of an earlier test is left.
std::vector<Leg> Effects_Stage::legs;

void PrintTo(const Leg& leg, std::ostream* stream) {
  *stream << "{" << leg.from << " to " << leg.to << " in " << leg.duration << " ms}";
}

std::string Printed(const Qv_Value& value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

namespace {

// The leg is noted before the normal start runs, so the ends and the duration are read as they
// were given to the animator.
void recording_start_do(Qv_Object animator) {
  Effects_Stage::legs.push_back({Printed(animator.Get(VALUE_1)), Printed(animator.Get(VALUE_2)),
                                 Qv_Time(animator.Get(DURATION)).Millisecond_Count()});
  Qv_Animator_Start_Do(animator);
}
Qv_Registered_Method<Qv_Object_Method_Type> recording_start_do_wrapper(recording_start_do,
                                                                       "effects_test_sub_start_do");

}  // namespace

void Effects_Stage::SetUp() {
  Qv_Clear_Timers();
  legs.clear();
  window = Keep(Qv_Window.Create("stage"));
  window.Set(LEFT, 0).Set(TOP, 0).Set(WIDTH, 200).Set(HEIGHT, 100);
  Qv_Screen.Add_Part(window);
  box = Qv_Rectangle.Create("box");
  box.Set(LEFT, 20).Set(TOP, 30).Set(WIDTH, 40).Set(HEIGHT, 50);
  // The box is not kept, as it is a part of the window and goes with it.
  window.Add_Part(box);
  Qv_Update_Display();
}

void Effects_Stage::TearDown() {
  Qv_Clear_Timers();
  // Newest first, so that the window, kept first, goes last, after what was built on it. An object
  // the test has destroyed itself is passed over.
  for (auto kept = kept_.rbegin(); kept != kept_.rend(); ++kept) {
    if (kept->Valid()) kept->Destroy();
  }
  Qv_Update_Display();
}

// Fits an animator whose normal start is Qv_Animator_Start_Do. An effect animator recorded
// directly would lose its own start method, which is why its sub-animator is recorded instead.
void Effects_Stage::Record_Legs(const Qv_Object& animator) {
  animator.Set(START_DO_METHOD, &recording_start_do_wrapper);
}

void Effects_Stage::Record_Sub_Legs(const Qv_Object& animator) {
  Record_Legs(animator.Get_Slot_Object(SUB_ANIMATOR));
}

Qv_Object Effects_Stage::Keep(Qv_Object object) {
  kept_.push_back(object);
  return object;
}

void Effects_Stage::Run_For(std::uint32_t milliseconds) {
  for (std::uint32_t step = 0; step < milliseconds; ++step) {
    Qv_Windows_Test::Advance_Clock(1);
    Qv_Fire_Due_Timers();
  }
}

// Looks at the animator before each step, so one that is already stopped gives 0. An answer equal
// to the limit does not tell whether the animator stopped, so callers check Running as well.
std::uint32_t Effects_Stage::Run_Until_Stopped(const Qv_Object& animator, std::uint32_t limit) {
  std::uint32_t taken = 0;
  for (; taken < limit && Running(animator); ++taken) Run_For(1);
  return taken;
}

bool Effects_Stage::Running(const Qv_Object& animator) {
  return static_cast<bool>(animator.Get(INTERNAL_RUNNING));
}

}  // namespace effects_tests
