// One arrow step of a scrolling group's vertical scroller and the display
// update that shows it, with 1,000 and with 10,000 content boxes (the
// argument) in a grid whose visible part is always about 50 boxes. The
// down arrow is held through the host queue; each iteration moves the
// virtual clock on by REPEAT_DELAY, so the repeat's timer makes one step
// (the animator's value, the scroller's and the group's commands, the new
// offset), and then updates the display. Near the end of the content the
// arrow is released and the group scrolled back with the timer paused.
//
// Target: the step with 10,000 boxes costs at most twice the step with
// 1,000: the cost follows the visible area, not the content.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/dot_window.h"
#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/point_in.h"
#include "graphics/loop/timers.h"
#include "graphics/shapes/standard_shapes.h"
#include "graphics/window/window_update.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/scrolling/scrolling_group_prototype.h"
#include "windows_layer/testing/windows_test.h"
#include "windows_layer/time/event_wait.h"

namespace {

constexpr int pitch = 40, box = 30;

struct Grid_Window {
  Qv_Object window;
  Qv_Object group;
  int arrow_x = 0, arrow_y = 0;

  explicit Grid_Window(int count) {
    bench_scenes::Start_Toolkit();
    window = Qv_Window.Create();
    window.Set(WIDTH, 320).Set(HEIGHT, 320);
    group = Qv_Scrolling_Group.Create();
    group.Set(LEFT, 10).Set(TOP, 10).Set(WIDTH, 300).Set(HEIGHT, 300);
    const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
    const int rows = (count + columns - 1) / columns;
    group.Set(INNER_WIDTH, columns * pitch).Set(INNER_HEIGHT, rows * pitch);
    for (int i = 0; i < count; ++i) {
      Qv_Object part = Qv_Rectangle.Create();
      part.Set(LEFT, 5 + (i % columns) * pitch).Set(TOP, 5 + (i / columns) * pitch);
      part.Set(WIDTH, box).Set(HEIGHT, box).Set(FILL_STYLE, Qv_Blue);
      group.Add_Part(part);
    }
    window.Add_Part(group);
    Qv_Screen.Add_Part(window);
    Settle();
    const Qv_Object arrow = group.Get_Slot_Object(INTERNAL_V_SCROLLER).Get_Slot_Object(INTERNAL_SCROLL_ARROW2);
    Qv_Convert_Coordinates(arrow, 6, 6, window, arrow_x, arrow_y);
  }
  ~Grid_Window() {
    window.Destroy();
    Qv_Update_Display();
  }

  static void Settle() {
    for (int turn = 0; turn < 3; ++turn) {
      Qv_Process_Pending_Events();
      Qv_Update_Display();
    }
  }
  void Press() const {
    Qv_Windows_Test::Move_Pointer_In(Qv_Window_Drawonable(window)->window, arrow_x, arrow_y);
    Qv_Windows_Test::Press(Qv_Windows_Test::Button::Left);
    Settle();
    // Past the initial delay: from here on every REPEAT_DELAY makes one step.
    Qv_Windows_Test::Advance_Clock(501);
    Qv_Fire_Due_Timers();
    Qv_Update_Display();
  }
  void Release() const {
    Qv_Windows_Test::Release(Qv_Windows_Test::Button::Left);
    Settle();
  }
};

void BM_Scrolling_Group_Arrow_Step(benchmark::State& state) {
  Grid_Window scene(static_cast<int>(state.range(0)));
  if (Qv_Window_Drawonable(scene.window) == nullptr) state.SkipWithError("the window has no surface");
  const Qv_Object scroller = scene.group.Get_Slot_Object(INTERNAL_V_SCROLLER);
  const int last = static_cast<int>(scroller.Get(VALUE_2)) - 20;
  scene.Press();
  for (auto _ : state) {
    if (static_cast<int>(scene.group.Get(Y_OFFSET)) >= last) {
      state.PauseTiming();
      scene.Release();
      scene.group.Set(Y_OFFSET, 0);
      Qv_Update_Display();
      scene.Press();
      state.ResumeTiming();
    }
    Qv_Windows_Test::Advance_Clock(50);
    Qv_Fire_Due_Timers();
    Qv_Update_Display();
  }
  scene.Release();
}
BENCHMARK(BM_Scrolling_Group_Arrow_Step)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
