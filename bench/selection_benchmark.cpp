// The selection widget over a group of 10,000 rectangles (a grid of 100 by
// 100 squares of 6 pixels, 9 apart): a click that selects one object (the
// press and release through the host queue, the hit test among the parts,
// the handles made for it and the display update), alternating between two
// objects so that every click changes the selection; and Select All with
// the display update that follows (10,000 handles parts drawn).
//
// Targets: a click selecting one object under 2 ms; Select All with its
// update under 100 ms.
#include <benchmark/benchmark.h>

#include "bench/dot_window.h"
#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/standard_styles.h"
#include "graphics/groups/aggregates.h"
#include "graphics/loop/main_loop.h"
#include "graphics/shapes/standard_shapes.h"
#include "graphics/window/window_update.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/lists/value_list.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/selection/selecting.h"
#include "widgets/selection/selection_widget.h"
#include "windows_layer/drawonable/drawonable.h"
#include "windows_layer/testing/windows_test.h"
#include "windows_layer/time/event_wait.h"

namespace {

constexpr int side = 100;  // objects per row and per column
constexpr int pitch = 9;

struct Canvas_Window {
  Qv_Object window;
  Qv_Object group;
  Qv_Object widget;

  Canvas_Window() {
    bench_scenes::Start_Toolkit();
    window = Qv_Window.Create();
    window.Set(WIDTH, side * pitch + 20).Set(HEIGHT, side * pitch + 20);
    group = Qv_Group.Create();
    group.Set(LEFT, 0).Set(TOP, 0).Set(WIDTH, side * pitch + 20).Set(HEIGHT, side * pitch + 20);
    for (int row = 0; row < side; ++row) {
      for (int column = 0; column < side; ++column) {
        Qv_Object box = Qv_Rectangle.Create();
        box.Set(LEFT, 10 + column * pitch).Set(TOP, 10 + row * pitch).Set(WIDTH, 6).Set(HEIGHT, 6);
        box.Set(FILL_STYLE, Qv_Blue);
        group.Add_Part(box);
      }
    }
    window.Add_Part(group);
    widget = Qv_Selection_Widget.Create();
    widget.Set(OPERATES_ON, group);
    window.Add_Part(widget);
    Qv_Screen.Add_Part(window);
    for (int turn = 0; turn < 3; ++turn) {
      Qv_Update_Display();
      Qv_Process_Pending_Events();
    }
  }
  ~Canvas_Window() {
    window.Destroy();
    Qv_Update_Display();
  }
  Canvas_Window(const Canvas_Window&) = delete;
  Canvas_Window& operator=(const Canvas_Window&) = delete;

  int Selected() const { return Qv_Value_List(widget.Get(VALUE)).Length(); }
};

void Click(Qv_Host_Window host, int x, int y) {
  Qv_Windows_Test::Move_Pointer_In(host, x, y);
  Qv_Windows_Test::Press(Qv_Windows_Test::Button::Left);
  Qv_Windows_Test::Release(Qv_Windows_Test::Button::Left);
  while (Qv_Windows_Test::Queue_Length() > 0) Qv_Run_Event_Step(false);
  Qv_Update_Display();
}

void BM_Click_Selects_One_Of_10000(benchmark::State& state) {
  Canvas_Window scene;
  if (Qv_Window_Drawonable(scene.window) == nullptr) state.SkipWithError("the window has no surface");
  const Qv_Host_Window host = Qv_Window_Drawonable(scene.window)->window;
  // Two objects in the middle of the grid, one row apart.
  const int x = 10 + 50 * pitch + 3;
  int y = 10 + 50 * pitch + 3;
  for (auto _ : state) {
    Click(host, x, y);
    y = y == 10 + 50 * pitch + 3 ? y + pitch : y - pitch;
  }
  state.counters["selected"] = scene.Selected();
}
BENCHMARK(BM_Click_Selects_One_Of_10000)->Unit(benchmark::kMicrosecond);

void BM_Select_All_Of_10000_With_Update(benchmark::State& state) {
  Canvas_Window scene;
  if (Qv_Window_Drawonable(scene.window) == nullptr) state.SkipWithError("the window has no surface");
  Qv_Object command = Qv_Select_All_Command.Create();
  command.Set(SELECTION_WIDGET, scene.widget);
  const Qv_Object_Method select_all(&select_all_do);
  int selected = 0;
  for (auto _ : state) {
    state.PauseTiming();
    scene.widget.Set(VALUE, Qv_Value_List());
    Qv_Update_Display();
    state.ResumeTiming();
    select_all(command);
    Qv_Update_Display();
    state.PauseTiming();
    selected = scene.Selected();
    state.ResumeTiming();
  }
  state.counters["selected"] = selected;
  command.Destroy();
}
BENCHMARK(BM_Select_All_Of_10000_With_Update)->Unit(benchmark::kMillisecond);

}  // namespace
