// One pass of the timer list that ticks 1,000 running animators, each
// moving the LEFT of a rectangle of its own; the time per tick is the pass
// divided by 1,000. The display update that follows each pass (the redraw
// of the moved rectangles) is not timed.
#include <benchmark/benchmark.h>

#include <vector>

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
#include "windows_layer/time/time_value.h"

namespace {

constexpr int Animators = 1000;

void BM_Timer_Pass_Ticking_Animators(benchmark::State& state) {
  static const bool started = [] {
    Qv_Windows_Test::Reset();
    Qv_Start_Up();
    return true;
  }();
  (void)started;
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
    animators.push_back(animator);
  }
  // At the default velocity of 200 pixels a second, with a tick every 25 ms:
  // the runs outlast the benchmark.
  for (const Qv_Object& animator : animators) Qv_Start_Animator(animator, 0, 100000);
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
    if (left == 0 || static_cast<int>(animator.Get(VALUE)) != left) {
      state.SkipWithError("an animator missed a tick");
      break;
    }
  }
  Qv_Clear_Timers();
  for (Qv_Object& animator : animators) animator.Destroy();
  window.Destroy();
  Qv_Update_Display();
}
BENCHMARK(BM_Timer_Pass_Ticking_Animators)->Unit(benchmark::kMicrosecond)->Iterations(400);

}  // namespace
