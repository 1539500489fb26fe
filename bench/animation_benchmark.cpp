// One pass of the timer list that ticks 1,000 running animators, each
// moving the LEFT of a rectangle of its own, with direct writes and through
// an animation constraint in each LEFT; the time per tick is the pass
// divided by 1,000. The display update that follows each pass (the redraw
// of the moved rectangles) is not timed. And a set of a slot that holds the
// animation constraint of an animator that is not active, against a set of
// the same slot without one.
#include <benchmark/benchmark.h>

#include <vector>

#include "animation/animation_constraint.h"
#include "animation/animator.h"
#include "animation/animator_slot_keys.h"
#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/shapes/standard_shapes.h"
#include "graphics/loop/timers.h"
#include "graphics/window/window_update.h"
#include "windows_layer/testing/windows_test.h"
#include "interactors/animation/animation_slot_keys.h"
#include "interactors/core/interactor_slot_keys.h"
#include "toolkit/start_up.h"
#include "values_objects/objects/slot_key.h"
#include "windows_layer/time/time_value.h"

namespace {

constexpr int Animators = 1000;

void Start_Once() {
  static const bool started = [] {
    Qv_Windows_Test::Reset();
    Qv_Start_Up();
    return true;
  }();
  (void)started;
}

// Argument 0: the animators write LEFT directly; 1: through a constraint.
void BM_Timer_Pass_Ticking_Animators(benchmark::State& state) {
  Start_Once();
  const bool through_constraints = state.range(0) == 1;
  Qv_Object window = Qv_Window.Create("bench_window");
  window.Set(WIDTH, 1000).Set(HEIGHT, 700);
  Qv_Screen.Add_Part(window);
  std::vector<Qv_Object> animators;
  for (int index = 0; index < Animators; ++index) {
    Qv_Object box = Qv_Rectangle.Create();
    box.Set(LEFT, 0).Set(TOP, index % 700).Set(WIDTH, 4).Set(HEIGHT, 1);
    window.Add_Part(box);
    Qv_Object animator = Qv_Animator.Create();
    animator.Set(OPERATES_ON, box).Set(SLOT_TO_ANIMATE, static_cast<int>(LEFT));
    if (through_constraints) box.Set(LEFT, Qv_Get_Animation_Constraint(animator));
    animators.push_back(animator);
  }
  // At the default velocity of 200 pixels a second, with a tick every 25 ms:
  // the runs outlast the benchmark. Through constraints, the set of LEFT
  // starts the animator when the demon queue runs.
  for (const Qv_Object& animator : animators) {
    if (through_constraints) {
      Qv_Object(animator.Get(OPERATES_ON)).Set(LEFT, 100000);
    } else {
      Qv_Start_Animator(animator, 0, 100000);
    }
  }
  Qv_Update_Display();
  for (auto _ : state) {
    state.PauseTiming();
    Qv_Windows_Test::Advance_Clock(25);
    state.ResumeTiming();
    Qv_Fire_Due_Timers();
    state.PauseTiming();
    Qv_Update_Display();
    state.ResumeTiming();
  }
  // Seconds per tick: every pass ticks each animator once.
  state.counters["per_tick"] = benchmark::Counter(
      Animators, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  // Every animator ticked in every pass: each is as far as the others.
  const int left = static_cast<int>(animators.front().Get(VALUE));
  for (const Qv_Object& animator : animators) {
    const Qv_Object box(animator.Get(OPERATES_ON));
    if (left == 0 || static_cast<int>(animator.Get(VALUE)) != left ||
        static_cast<int>(box.Get(LEFT)) != left) {
      state.SkipWithError("an animator missed a tick");
      break;
    }
  }
  Qv_Clear_Timers();
  for (Qv_Object& animator : animators) animator.Destroy();
  window.Destroy();
  Qv_Update_Display();
}
BENCHMARK(BM_Timer_Pass_Ticking_Animators)
    ->ArgName("through_constraints")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(400);

// Argument 0: a plain slot; 1: the slot holds the animation constraint of
// an animator whose ACTIVE is false, so each set is taken at once.
void BM_Set_Of_A_Slot(benchmark::State& state) {
  Start_Once();
  const bool animated = state.range(0) == 1;
  const Qv_Slot_Key key = Qv_Register_Slot_Name("BENCH_ANIMATED_NUMBER");
  Qv_Object object = Qv_Root_Object.Create();
  object.Add(key, 0);
  Qv_Object animator = Qv_Animator.Create();
  animator.Set(ACTIVE, false);
  if (animated) object.Set(key, Qv_Get_Animation_Constraint(animator));
  int value = 0;
  for (auto _ : state) object.Set(key, ++value);
  if (static_cast<int>(object.Get(key)) != value || static_cast<bool>(animator.Get(INTERNAL_RUNNING))) {
    state.SkipWithError("a set was not taken at once");
  }
  object.Destroy();
  animator.Destroy();
}
BENCHMARK(BM_Set_Of_A_Slot)->ArgName("animated")->Arg(0)->Arg(1);

}  // namespace
