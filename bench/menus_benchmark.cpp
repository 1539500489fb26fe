// Benchmarks of panels and menu bars on the headless host: in a button
// panel of 100 items, the display update after pressing one item through
// the host queue (alone, and with the press's dispatch), next to redrawing
// the whole panel; and opening a pop-down of 50 items that was
// opened before (the press through the host queue, showing the window,
// laying out and drawing its menu).
//
// A shown menu of 500 to 2,000 items cut down to two shows that destroying
// the surplus items grows linearly with their number.
//
// Targets: the update after pressing one item costs at most 1/20 of
// redrawing the panel; opening the pop-down costs under 3 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/loop/main_loop.h"
#include "graphics/window/window_update.h"
#include "interactors/commands/command.h"
#include "interactors/commands/undo_handlers.h"
#include "interactors/core/interactor_slot_keys.h"
#include "toolkit/start_up.h"
#include "values_objects/lists/value_list.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/menus/menu_prototypes.h"
#include "widgets/panels/panel_prototypes.h"
#include "windows_layer/drawonable/drawonable.h"
#include "windows_layer/testing/windows_test.h"
#include "windows_layer/time/event_wait.h"

namespace {

void Start_Once() {
  static const bool started = [] {
    Qv_Windows_Test::Reset();
    Qv_Start_Up();
    return true;
  }();
  (void)started;
}

int Int(const Qv_Object& object, Qv_Slot_Key key) { return static_cast<int>(object.Get(key)); }
Qv_Object Part(const Qv_Object& group, int n) { return Qv_Object(Qv_Value_List(group.Get(GRAPHICAL_PARTS)).Get_Nth(n)); }

void Dispatch_Queued_Input() {
  while (Qv_Windows_Test::Queue_Length() > 0) Qv_Run_Event_Step(false);
  Qv_Update_Display();
}

Qv_Value_List Numbered_Items(const char* stem, int count) {
  Qv_Value_List items;
  for (int i = 1; i <= count; ++i) items.Add((std::string(stem) + " " + std::to_string(i)).c_str());
  return items;
}

struct Window_With {
  Qv_Object window, handler;
  Window_With(const char* name, int width, int height) {
    Start_Once();
    window = Qv_Window.Create(name);
    window.Set(WIDTH, width).Set(HEIGHT, height);
    handler = Qv_Single_Undo_Object.Create();
    window.Set(UNDO_HANDLER, handler);
  }
  ~Window_With() {
    window.Destroy();
    handler.Destroy();
    Qv_Update_Display();
  }
  Window_With(const Window_With&) = delete;
  Window_With& operator=(const Window_With&) = delete;
  void Show() const {
    Qv_Screen.Add_Part(window);
    Qv_Update_Display();
  }
  Qv_Host_Window Host() const { return Qv_Window_Drawonable(window)->window; }
};

struct Panel_Window : Window_With {
  Qv_Object panel;
  Panel_Window() : Window_With("panel_bench_window", 200, 2600) {
    panel = Qv_Button_Panel.Create();
    panel.Set(ITEMS, Numbered_Items("Button", 100));
    window.Add_Part(panel);
    Show();
  }
};

// Presses item 55 of the panel; with dispatch_timed the press's dispatch
// (the interactor starting and highlighting the item) is timed with the
// display update after it, else only the update.
void Press_One_Item(benchmark::State& state, bool dispatch_timed) {
  Panel_Window scene;
  const Qv_Object item = Part(scene.panel, 55);
  Qv_Windows_Test::Move_Pointer_In(scene.Host(), Int(scene.panel, LEFT) + Int(item, LEFT) + Int(item, WIDTH) / 2,
                                   Int(scene.panel, TOP) + Int(item, TOP) + Int(item, HEIGHT) / 2);
  Dispatch_Queued_Input();
  for (auto _ : state) {
    if (!dispatch_timed) state.PauseTiming();
    Qv_Windows_Test::Press(Qv_Windows_Test::Button::Left);
    Qv_Process_Pending_Events();
    if (!dispatch_timed) state.ResumeTiming();
    Qv_Update_Display();
    state.PauseTiming();
    Qv_Windows_Test::Release(Qv_Windows_Test::Button::Left);
    Dispatch_Queued_Input();
    state.ResumeTiming();
  }
  state.counters["chosen"] = scene.panel.Get(VALUE).Is_Nonzero() ? 1 : 0;
}

void BM_Panel_Update_After_Pressing_One_Item(benchmark::State& state) { Press_One_Item(state, false); }
BENCHMARK(BM_Panel_Update_After_Pressing_One_Item)->Unit(benchmark::kMicrosecond);

void BM_Panel_Press_Dispatch_And_Update(benchmark::State& state) { Press_One_Item(state, true); }
BENCHMARK(BM_Panel_Press_Dispatch_And_Update)->Unit(benchmark::kMicrosecond);

void BM_Panel_Whole_Redraw(benchmark::State& state) {
  Panel_Window scene;
  for (auto _ : state) {
    state.PauseTiming();
    Qv_Invalidate_Area(scene.window, scene.window, Int(scene.panel, LEFT), Int(scene.panel, TOP),
                       Int(scene.panel, WIDTH), Int(scene.panel, HEIGHT));
    state.ResumeTiming();
    Qv_Update_Display();
  }
}
BENCHMARK(BM_Panel_Whole_Redraw)->Unit(benchmark::kMicrosecond);

struct Bar_Window : Window_With {
  Qv_Object file, bar;
  Bar_Window() : Window_With("bar_bench_window", 400, 300) {
    file = Qv_Command.Create();
    file.Set(LABEL, "File").Set(ITEMS, Numbered_Items("Entry", 50), Qv_Set_May_Create | Qv_Set_May_Exist);
    Qv_Value_List top;
    top.Add(Qv_Value(file));
    bar = Qv_Menu_Bar.Create();
    bar.Set(ITEMS, top);
    window.Add_Part(bar);
    Show();
  }
  ~Bar_Window() { file.Destroy(); }
};

void BM_Open_A_50_Item_Pop_Down_Opened_Before(benchmark::State& state) {
  Bar_Window scene;
  const Qv_Object item = Part(scene.bar, 0);
  const Qv_Object pop_down = item.Get_Slot_Object(INTERNAL_SUB_MENU);
  const int x = Int(item, LEFT) + Int(item, WIDTH) / 2, y = Int(item, TOP) + Int(item, HEIGHT) / 2;
  auto close = [&] {
    Qv_Windows_Test::Move_Pointer_In(scene.Host(), 390, 290);
    Qv_Windows_Test::Release(Qv_Windows_Test::Button::Left);
    Dispatch_Queued_Input();
    Qv_Windows_Test::Move_Pointer_In(scene.Host(), x, y);
    Dispatch_Queued_Input();
  };
  auto open = [&] {
    Qv_Windows_Test::Press(Qv_Windows_Test::Button::Left);
    Qv_Run_Event_Step(false);  // the press: the pop-down is shown, laid out and drawn
    Qv_Run_Event_Step(false);  // the host's repaint of the shown window
  };
  Qv_Windows_Test::Move_Pointer_In(scene.Host(), x, y);
  Dispatch_Queued_Input();
  open();
  close();
  int shown = 0;
  for (auto _ : state) {
    open();
    state.PauseTiming();
    shown += static_cast<bool>(pop_down.Get(VISIBLE)) ? 1 : 0;
    close();
    state.ResumeTiming();
  }
  state.counters["shown"] = static_cast<double>(shown) / static_cast<double>(state.iterations());
  state.counters["items"] = Qv_Value_List(pop_down.Get_Slot_Object(INTERNAL_SUB_MENU).Get(GRAPHICAL_PARTS)).Length();
}
BENCHMARK(BM_Open_A_50_Item_Pop_Down_Opened_Before)->Unit(benchmark::kMillisecond);

// A shown menu of n items cut down to two: the surplus items are destroyed
// and the menu measured and redrawn. Making the n items is not timed.
void BM_Shrink_A_Shown_Menu_To_Two_Items(benchmark::State& state) {
  Window_With scene("shrink_bench_window", 300, 400);
  const Qv_Object menu = Qv_Menu.Create();
  menu.Set(LEFT, 10).Set(TOP, 10).Set(ITEMS, Numbered_Items("Kept", 2));
  scene.window.Add_Part(menu);
  scene.Show();
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    menu.Set(ITEMS, Numbered_Items("Entry", count));
    Qv_Update_Display();
    state.ResumeTiming();
    menu.Set(ITEMS, Numbered_Items("Kept", 2));
    Qv_Update_Display();
  }
  state.counters["left"] = Qv_Value_List(menu.Get(GRAPHICAL_PARTS)).Length();
}
BENCHMARK(BM_Shrink_A_Shown_Menu_To_Two_Items)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
