// The cost of one display update in a window of N small objects (1,000 and
// 10,000), after one object moved and after every object moved. Only the
// update is timed; the moves happen with the timer paused.
#include <benchmark/benchmark.h>

#include "bench/dot_window.h"

namespace {

using bench_scenes::Dot_Window;

void BM_Update_After_One_Change(benchmark::State& state) {
  Dot_Window scene(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    scene.Move_One_Dot();
    state.ResumeTiming();
    Qv_Update_Display();
  }
}
BENCHMARK(BM_Update_After_One_Change)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_Update_After_All_Change(benchmark::State& state) {
  Dot_Window scene(static_cast<int>(state.range(0)));
  int shift = 1;
  for (auto _ : state) {
    state.PauseTiming();
    for (const Qv_Object& dot : scene.dots) dot.Set(LEFT, static_cast<int>(dot.Get(LEFT)) + shift);
    shift = -shift;
    state.ResumeTiming();
    Qv_Update_Display();
  }
}
BENCHMARK(BM_Update_After_All_Change)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
