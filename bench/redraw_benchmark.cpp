// The cost of one display update in a window of N small objects (1,000 and
// 10,000), after one object moved and after every object moved. Only the
// update is timed; the moves happen with the timer paused.
#include <benchmark/benchmark.h>

#include <vector>

#include "graphics/core_prototypes.h"
#include "graphics/graphics_slot_keys.h"
#include "graphics/method_types.h"
#include "graphics/standard_styles.h"
#include "toolkit/start_up.h"
#include "graphics/window_update.h"
#include "host/testing/host_test.h"
#include "windows_layer/drawonable.h"
#include "windows_layer/event_wait.h"

namespace {

void dot_draw(Qv_Object object, Qv_Drawonable* drawonable, int x_offset, int y_offset) {
  drawonable->Draw_Rect(Qv_No_Style, Qv_Blue, static_cast<int>(object.Get(LEFT)) + x_offset,
                        static_cast<int>(object.Get(TOP)) + y_offset, static_cast<int>(object.Get(WIDTH)),
                        static_cast<int>(object.Get(HEIGHT)), 0);
}
Qv_Registered_Method<Qv_Draw_Method_Type> dot_draw_wrapper(dot_draw, "dot_draw");

// A shown 1000 by 700 window holding `count` dots of 4 by 4 on a grid.
struct Scene {
  Qv_Object window;
  std::vector<Qv_Object> dots;

  explicit Scene(int count) {
    static const bool started = [] {
      Qv_Host_Test::Reset();
      Qv_Start_Up();
      return true;
    }();
    (void)started;
    static Qv_Object prototype = [] {
      Qv_Object dot = Qv_Graphical_Object.Create("Dot");
      dot.Set(INTERNAL_DRAW_METHOD, &dot_draw_wrapper);
      return dot;
    }();
    window = Qv_Window.Create("bench_window");
    window.Set(WIDTH, 1000).Set(HEIGHT, 700);
    for (int index = 0; index < count; ++index) {
      Qv_Object dot = prototype.Create();
      dot.Set(LEFT, 10 + (index * 7) % 980).Set(TOP, 10 + (index * 7 / 980) * 6 % 680).Set(WIDTH, 4).Set(HEIGHT, 4);
      window.Add_Part(dot);
      dots.push_back(dot);
    }
    Qv_Screen.Add_Part(window);
    for (int turn = 0; turn < 3; ++turn) {
      Qv_Update_Display();
      Qv_Process_Pending_Events();
    }
  }
  ~Scene() {
    window.Destroy();
    Qv_Update_Display();
  }
};

void BM_Update_After_One_Change(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  const Qv_Object& dot = scene.dots[scene.dots.size() / 2];
  int shift = 1;
  for (auto _ : state) {
    state.PauseTiming();
    dot.Set(LEFT, static_cast<int>(dot.Get(LEFT)) + shift);
    shift = -shift;
    state.ResumeTiming();
    Qv_Update_Display();
  }
}
BENCHMARK(BM_Update_After_One_Change)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_Update_After_All_Change(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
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
