// Opening the pop-up of an option button with 100 entries on the headless
// host, after it was opened once before: the press through the host queue,
// the pop-up shown over the button with the menu's interactor started on
// the current entry, and the pop-up drawn. Each run is closed by a release
// outside the pop-up, which is not timed.
//
// Target: under 3 ms after the first time.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/dot_window.h"
#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/loop/main_loop.h"
#include "graphics/window/window_update.h"
#include "interactors/commands/undo_handlers.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/lists/value_list.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/option_buttons/option_button.h"
#include "windows_layer/drawonable/drawonable.h"
#include "windows_layer/testing/windows_test.h"

namespace {

int Int(const Qv_Object& object, Qv_Slot_Key key) { return static_cast<int>(object.Get(key)); }

void Dispatch_Queued_Input() {
  while (Qv_Windows_Test::Queue_Length() > 0) Qv_Run_Event_Step(false);
  Qv_Update_Display();
}

void BM_Open_A_100_Entry_Option_Button_Opened_Before(benchmark::State& state) {
  bench_scenes::Start_Toolkit();
  Qv_Object window = Qv_Window.Create("option_bench_window");
  window.Set(WIDTH, 300).Set(HEIGHT, 200).Set(UNDO_HANDLER, Qv_Single_Undo_Object.Create());
  Qv_Value_List items;
  for (int i = 1; i <= 100; ++i) items.Add(("Entry " + std::to_string(i)).c_str());
  Qv_Object button = Qv_Option_Button.Create();
  button.Set(LEFT, 20).Set(TOP, 20).Set(ITEMS, items);
  window.Add_Part(button);
  Qv_Screen.Add_Part(window);
  Qv_Update_Display();
  const Qv_Host_Window host = Qv_Window_Drawonable(window)->window;
  const Qv_Object pop_up = button.Get_Slot_Object(INTERNAL_SUB_MENU);
  const int x = Int(button, LEFT) + Int(button, WIDTH) / 2, y = Int(button, TOP) + Int(button, HEIGHT) / 2;
  auto open = [&] {
    Qv_Windows_Test::Move_Pointer_In(host, x, y);
    Qv_Windows_Test::Press(Qv_Windows_Test::Button::Left);
    Dispatch_Queued_Input();
  };
  auto close = [&] {
    Qv_Windows_Test::Move_Pointer_In(host, 290, 190);
    Qv_Windows_Test::Release(Qv_Windows_Test::Button::Left);
    Dispatch_Queued_Input();
  };
  open();
  close();
  int shown = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Qv_Windows_Test::Move_Pointer_In(host, x, y);
    Dispatch_Queued_Input();
    state.ResumeTiming();
    Qv_Windows_Test::Press(Qv_Windows_Test::Button::Left);
    Dispatch_Queued_Input();
    state.PauseTiming();
    shown += static_cast<bool>(pop_up.Get(VISIBLE)) ? 1 : 0;
    close();
    state.ResumeTiming();
  }
  state.counters["shown"] = static_cast<double>(shown) / static_cast<double>(state.iterations());
  state.counters["entries"] =
      Qv_Value_List(pop_up.Get_Slot_Object(INTERNAL_SUB_MENU).Get(GRAPHICAL_PARTS)).Length();
  window.Destroy();
  Qv_Update_Display();
}
BENCHMARK(BM_Open_A_100_Entry_Option_Button_Opened_Before)->Unit(benchmark::kMillisecond);

}  // namespace
