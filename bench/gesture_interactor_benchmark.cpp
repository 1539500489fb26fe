// One mouse move during a long gesture stroke with its feedback polyline:
// the host's move message dispatched to the running gesture interactor,
// which appends the point (copying the list its feedback shares) and hands
// the list to the polyline. The display update is left out. The stroke
// holds N points when the move arrives; the fitted complexity shows how the
// cost grows with N.
#include <benchmark/benchmark.h>

#include "gestures/gesture_interactor.h"
#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/shapes/polygon.h"
#include "graphics/window/window_update.h"
#include "windows_layer/testing/windows_test.h"
#include "interactors/core/interactor_slot_keys.h"
#include "toolkit/start_up.h"
#include "windows_layer/drawonable/drawonable.h"
#include "windows_layer/time/event_wait.h"

namespace {

// Moves timed before the stroke is started afresh at N points.
constexpr int moves_per_stroke = 64;

struct Stroke_Scene {
  Qv_Object window, interactor;
  Qv_Host_Window host = 0;

  Stroke_Scene() {
    static const bool started = [] {
      Qv_Windows_Test::Reset();
      Qv_Start_Up();
      return true;
    }();
    (void)started;
    window = Qv_Window.Create("gesture_bench_window");
    window.Set(WIDTH, 1000).Set(HEIGHT, 700);
    const Qv_Object feedback = Qv_Polygon.Create("gesture_bench_feedback");
    feedback.Set(VISIBLE, false);
    window.Add_Part(feedback);
    interactor = Qv_Gesture_Interactor.Create("gesture_bench_inter");
    interactor.Set(FEEDBACK_OBJECT, feedback);
    window.Add_Part(interactor);
    Qv_Screen.Add_Part(window);
    Qv_Update_Display();
    host = Qv_Window_Drawonable(window)->window;
  }
  ~Stroke_Scene() { window.Destroy(); }

  // The i-th point of a wandering stroke whose every step is kept.
  static void Point(int i, int& x, int& y) {
    x = 20 + (i * 7) % 960;
    y = 20 + (i * 13) % 660;
  }
  void Move(int i) {
    int x = 0, y = 0;
    Point(i, x, y);
    Qv_Windows_Test::Move_Pointer_In(host, x, y);
    Qv_Process_Pending_Events();
  }
  // Ends the stroke in progress, if any, and starts one of the given length.
  void Restart(int points) {
    Qv_Windows_Test::Release(Qv_Windows_Test::Button::Left);
    Qv_Process_Pending_Events();
    Qv_Update_Display();
    Move(0);
    Qv_Windows_Test::Press(Qv_Windows_Test::Button::Left);
    Qv_Process_Pending_Events();
    for (int i = 1; i < points; ++i) Move(i);
  }
};

void Gesture_Move_During_Stroke(benchmark::State& state) {
  const int points = static_cast<int>(state.range(0));
  Stroke_Scene scene;
  int next = moves_per_stroke;
  for (auto _ : state) {
    if (next == moves_per_stroke) {
      state.PauseTiming();
      scene.Restart(points);
      next = 0;
      state.ResumeTiming();
    }
    scene.Move(points + next++);
  }
  scene.Restart(1);
  state.SetComplexityN(points);
}
BENCHMARK(Gesture_Move_During_Stroke)
    ->Arg(125)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

}  // namespace
