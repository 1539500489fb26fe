// Benchmarks of buttons in a window of 100 (10 rows of 10 check boxes): the
// display update after one button's VALUE changed, next to the update after
// every button's VALUE changed (the whole window redrawn), and a
// press-release cycle through the host queue (dispatch, the do-methods, the
// undo record and the display update).
//
// Targets: the update after one change costs at most 1/20 of the update
// after all changed; a press-release cycle costs under 100 us.
#include <benchmark/benchmark.h>

#include <vector>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/loop/main_loop.h"
#include "graphics/window/window_update.h"
#include "windows_layer/testing/windows_test.h"
#include "interactors/commands/undo_handlers.h"
#include "interactors/core/interactor_slot_keys.h"
#include "toolkit/start_up.h"
#include "widgets/buttons/button_prototypes.h"
#include "windows_layer/drawonable/drawonable.h"

namespace {

struct Button_Window {
  Qv_Object window;
  Qv_Object handler;
  std::vector<Qv_Object> buttons;

  Button_Window() {
    static const bool started = [] {
      Qv_Windows_Test::Reset();
      Qv_Start_Up();
      return true;
    }();
    (void)started;
    window = Qv_Window.Create("button_bench_window");
    window.Set(WIDTH, 1000).Set(HEIGHT, 400);
    handler = Qv_Single_Undo_Object.Create();
    window.Set(UNDO_HANDLER, handler);
    for (int row = 0; row < 10; ++row) {
      for (int column = 0; column < 10; ++column) {
        Qv_Object button = Qv_Checkbox.Create();
        button.Set(LEFT, column * 100).Set(TOP, row * 40);
        button.Get_Slot_Object(COMMAND).Set(LABEL, "Option");
        window.Add_Part(button);
        buttons.push_back(button);
      }
    }
    Qv_Screen.Add_Part(window);
    Qv_Update_Display();
  }
  ~Button_Window() {
    window.Destroy();
    handler.Destroy();
    Qv_Update_Display();
  }
  Button_Window(const Button_Window&) = delete;
  Button_Window& operator=(const Button_Window&) = delete;

  static void Toggle(const Qv_Object& button) {
    button.Set(VALUE, button.Get(VALUE).Is_Nonzero() ? Qv_Value(0) : Qv_Value(1));
  }
};

void BM_Update_After_One_Button_Changed(benchmark::State& state) {
  Button_Window scene;
  for (auto _ : state) {
    state.PauseTiming();
    Button_Window::Toggle(scene.buttons[55]);
    state.ResumeTiming();
    Qv_Update_Display();
  }
}
BENCHMARK(BM_Update_After_One_Button_Changed)->Unit(benchmark::kMicrosecond);

void BM_Update_After_All_Buttons_Changed(benchmark::State& state) {
  Button_Window scene;
  for (auto _ : state) {
    state.PauseTiming();
    for (const Qv_Object& button : scene.buttons) Button_Window::Toggle(button);
    state.ResumeTiming();
    Qv_Update_Display();
  }
}
BENCHMARK(BM_Update_After_All_Buttons_Changed)->Unit(benchmark::kMicrosecond);

void BM_Press_Release_Cycle(benchmark::State& state) {
  Button_Window scene;
  const Qv_Host_Window host = Qv_Window_Drawonable(scene.window)->window;
  const Qv_Object& button = scene.buttons[55];
  const int x = static_cast<int>(button.Get(LEFT)) + 5;
  const int y = static_cast<int>(button.Get(TOP)) + static_cast<int>(button.Get(HEIGHT)) / 2;
  Qv_Windows_Test::Move_Pointer_In(host, x, y);
  while (Qv_Windows_Test::Queue_Length() > 0) Qv_Run_Event_Step(false);
  for (auto _ : state) {
    Qv_Windows_Test::Press(Qv_Windows_Test::Button::Left);
    Qv_Windows_Test::Release(Qv_Windows_Test::Button::Left);
    while (Qv_Windows_Test::Queue_Length() > 0) Qv_Run_Event_Step(false);
    Qv_Update_Display();
  }
  state.counters["value_set"] = button.Get(VALUE).Is_Nonzero() ? 1 : 0;
}
BENCHMARK(BM_Press_Release_Cycle)->Unit(benchmark::kMicrosecond);

}  // namespace
