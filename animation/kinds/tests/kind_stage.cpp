/*
 * Wraps an animator's tick and interim-do methods so that a test can read afterwards what each of
 * them did. Make_Animator keeps the kind's own tick in a static member and installs the noting
 * one, which calls it and then records the result. The notes are static because registered methods
 * are plain functions with no stage at hand; SetUp therefore empties them, and the timer list, for
 * each test. Only one animator at a time can be noted, and Make_Animator has to come before
 * Running and Run_To_End.
 */
#include "animation/kinds/tests/kind_stage.h"

#include <sstream>

#include "animation/animator.h"
#include "animation/animator_slot_keys.h"
#include "animation/tests/animator_stage.h"
#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/loop/timers.h"
#include "graphics/shapes/standard_shapes.h"
#include "graphics/window/window_update.h"
#include "interactors/animation/animation_slot_keys.h"
#include "interactors/core/interactor_slot_keys.h"

namespace kind_tests {

std::vector<std::string> Kind_Stage::seen;
std::vector<std::uint32_t> Kind_Stage::elapsed;
Qv_Timer_Method Kind_Stage::tick;

std::string Printed(const Qv_Value& value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

namespace {

void noting_tick(Qv_Object animator, Qv_Time elapsed) {
  // The kind's tick goes first, so VALUE is read as that tick left it. When the tick ends a leg,
  // "end" is noted inside this call and so stands before the last value, as in 10, end, 12.
  Kind_Stage::tick(animator, elapsed);
  Kind_Stage::seen.push_back(Printed(animator.Get(VALUE)));
  Kind_Stage::elapsed.push_back(elapsed.Millisecond_Count());
}
Qv_Registered_Method<Qv_Timer_Method_Type> noting_tick_wrapper(noting_tick, "kind_test_tick");

void noting_interim_do(Qv_Object animator) {
  Kind_Stage::seen.push_back("end");
  Qv_Animator_Interim_Do(animator);
}
Qv_Registered_Method<Qv_Object_Method_Type> noting_interim_do_wrapper(noting_interim_do,
                                                                      "kind_test_interim_do");

}  // namespace

void Kind_Stage::SetUp() {
  Qv_Clear_Timers();
  seen.clear();
  elapsed.clear();
  window = Qv_Window.Create("kind_stage");
  window.Set(LEFT, 0).Set(TOP, 0).Set(WIDTH, 200).Set(HEIGHT, 100);
  Qv_Screen.Add_Part(window);
  box = Qv_Rectangle.Create("box");
  box.Set(LEFT, 0).Set(TOP, 10).Set(WIDTH, 10).Set(HEIGHT, 10);
  window.Add_Part(box);
  number_1 = Qv_Register_Slot_Name("KIND_TEST_NUMBER_1");
  number_2 = Qv_Register_Slot_Name("KIND_TEST_NUMBER_2");
  box.Add(number_1, 0).Add(number_2, 0);
  Qv_Update_Display();
}

void Kind_Stage::TearDown() {
  Qv_Clear_Timers();
  // The animator may never have been made, or the test may have destroyed it already.
  if (animator.Valid()) animator.Destroy();
  window.Destroy();
  Qv_Update_Display();
}

void Kind_Stage::Make_Animator(const Qv_Object& kind, const Qv_Value& keys) {
  animator = kind.Create("animated");
  animator.Set(OPERATES_ON, box).Set(SLOT_TO_ANIMATE, keys);
  // Has to be read before the next line replaces it, or the noting tick would call itself without
  // end.
  tick = Qv_Timer_Method(animator.Get(ANIMATION_METHOD));
  animator.Set(ANIMATION_METHOD, &noting_tick_wrapper);
  animator.Set(INTERIM_DO_METHOD, &noting_interim_do_wrapper);
}

void Kind_Stage::Run_For(std::uint32_t milliseconds) { animator_tests::Step_Clock(milliseconds); }

void Kind_Stage::Run_To_End(std::uint32_t limit) {
  for (std::uint32_t step = 0; step < limit && Running(); ++step) Run_For(1);
}

bool Kind_Stage::Running() const { return static_cast<bool>(animator.Get(INTERNAL_RUNNING)); }

}  // namespace kind_tests
