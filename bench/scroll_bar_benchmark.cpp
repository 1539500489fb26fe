// The cost of showing a scroll bar's new VALUE against redrawing the whole
// bar, for a vertical bar of the default size (200 high) in each look
// (first argument 0 Motif, 1 Windows, 2 Macintosh). The value moves back
// and forth between 50 and 50 + the second argument: a small step (1), a
// large step (10) and a jump (40), whose old and new indicator places the
// update covers with one rectangle. The first pair of benchmarks times
// only the display update, the change and the invalidation made with the
// timer paused; the second pair times them too, without pausing.
//
// Target: the update after a VALUE change costs at most 1/3 of redrawing
// the bar.
#include <benchmark/benchmark.h>

#include "bench/dot_window.h"
#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/window/window_update.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/looks/widget_look.h"
#include "widgets/scroll_bars/scroll_bar_prototypes.h"
#include "windows_layer/time/event_wait.h"

namespace {

struct Bar_Window {
  Qv_Object window;
  Qv_Object bar;

  explicit Bar_Window(int look) {
    bench_scenes::Start_Toolkit();
    window = Qv_Window.Create();
    window.Set(WIDTH, 100).Set(HEIGHT, 240);
    bar = Qv_Vertical_Scroll_Bar.Create();
    bar.Set(LEFT, 20).Set(TOP, 20).Set(WIDGET_LOOK, Qv_Widget_Look_Value(static_cast<Qv_Widget_Look>(look)));
    window.Add_Part(bar);
    Qv_Screen.Add_Part(window);
    for (int turn = 0; turn < 3; ++turn) {
      Qv_Update_Display();
      Qv_Process_Pending_Events();
    }
  }
  ~Bar_Window() {
    window.Destroy();
    Qv_Update_Display();
  }
};

// The VALUE moves back and forth by the step. With timer_paused only the
// display update is timed; otherwise the change is timed with it (pausing
// and resuming the timer read the thread's CPU clock, a system call whose
// cost is a large share of an update this small).
void Update_After_Value_Change(benchmark::State& state, bool timer_paused) {
  Bar_Window scene(static_cast<int>(state.range(0)));
  if (Qv_Window_Drawonable(scene.window) == nullptr) state.SkipWithError("the window has no surface");
  const int step = static_cast<int>(state.range(1));
  int value = 50;
  for (auto _ : state) {
    if (timer_paused) state.PauseTiming();
    value = value == 50 ? 50 + step : 50;
    scene.bar.Set(VALUE, value);
    if (timer_paused) state.ResumeTiming();
    Qv_Update_Display();
  }
}

void BM_Scroll_Bar_Update_After_Value_Change(benchmark::State& state) { Update_After_Value_Change(state, true); }
BENCHMARK(BM_Scroll_Bar_Update_After_Value_Change)
    ->ArgsProduct({{0, 1, 2}, {1, 10, 40}})
    ->Unit(benchmark::kMicrosecond);

void BM_Scroll_Bar_Value_Change_With_Update(benchmark::State& state) { Update_After_Value_Change(state, false); }
BENCHMARK(BM_Scroll_Bar_Value_Change_With_Update)
    ->ArgsProduct({{0, 1, 2}, {1, 10, 40}})
    ->Unit(benchmark::kMicrosecond);

// The whole bar is invalidated (with the timer paused, or timed as the
// change is above) and redrawn.
void Whole_Redraw(benchmark::State& state, bool timer_paused) {
  Bar_Window scene(static_cast<int>(state.range(0)));
  if (Qv_Window_Drawonable(scene.window) == nullptr) state.SkipWithError("the window has no surface");
  const Qv_Object& bar = scene.bar;
  for (auto _ : state) {
    if (timer_paused) state.PauseTiming();
    Qv_Invalidate_Area(scene.window, bar, static_cast<int>(bar.Get(LEFT)), static_cast<int>(bar.Get(TOP)),
                       static_cast<int>(bar.Get(WIDTH)), static_cast<int>(bar.Get(HEIGHT)));
    if (timer_paused) state.ResumeTiming();
    Qv_Update_Display();
  }
}

void BM_Scroll_Bar_Whole_Redraw(benchmark::State& state) { Whole_Redraw(state, true); }
BENCHMARK(BM_Scroll_Bar_Whole_Redraw)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_Scroll_Bar_Invalidation_With_Whole_Redraw(benchmark::State& state) { Whole_Redraw(state, false); }
BENCHMARK(BM_Scroll_Bar_Invalidation_With_Whole_Redraw)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
