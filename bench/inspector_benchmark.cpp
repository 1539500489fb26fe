// Benchmarks of the inspector on an object with 200 slots: opening a window
// on it (the view built and drawn once), a rebuild of that view reusing its
// items, the automatic refresh of one shown value, and a slot set with the
// inspector's hook installed (no records, no windows) next to one without.
//
// Targets: opening under 20 ms, a rebuild under 5 ms, one refresh under
// 20 us, and the hooked set at most 10% slower than the plain one.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "graphics/window/window_update.h"
#include "inspector/inspector_window.h"
#include "inspector/slot_tracing.h"
#include "toolkit/start_up.h"
#include "values_objects/objects/object.h"
#include "windows_layer/testing/windows_test.h"

namespace {

constexpr int Slot_Count = 200;

const Qv_Object& Two_Hundred_Slots() {
  static const Qv_Object object = [] {
    Qv_Windows_Test::Reset();
    Qv_Start_Up();
    Qv_Object made = Qv_Root_Object.Create("bench_inspected");
    for (int index = 0; index < Slot_Count; ++index) {
      made.Add(Qv_Register_Slot_Name(("BENCH_INSPECT_" + std::to_string(index)).c_str()), index);
    }
    return made;
  }();
  return object;
}

Qv_Slot_Key First_Key() { return Qv_Register_Slot_Name("BENCH_INSPECT_0"); }

void Close_All() {
  for (const Qv_Object& window : std::vector<Qv_Object>(Qv_Inspector_Windows())) kill_window(window);
  Qv_Update_Display();
}

void Open_Window_On_200_Slots(benchmark::State& state) {
  const Qv_Object& object = Two_Hundred_Slots();
  for (auto _ : state) {
    make_inspector_window(object, 10, 10, 0);
    Qv_Update_Display();
    state.PauseTiming();
    Close_All();
    state.ResumeTiming();
  }
}
BENCHMARK(Open_Window_On_200_Slots)->Unit(benchmark::kMillisecond);

void Rebuild_Reusing_Items(benchmark::State& state) {
  const Qv_Object& object = Two_Hundred_Slots();
  const Qv_Object window = make_inspector_window(object, 10, 10, 0);
  Qv_Update_Display();
  for (auto _ : state) refresh_inspector_window(window, object, 0);
  Close_All();
}
BENCHMARK(Rebuild_Reusing_Items)->Unit(benchmark::kMillisecond);

void Refresh_One_Shown_Value(benchmark::State& state) {
  const Qv_Object& object = Two_Hundred_Slots();
  make_inspector_window(object, 10, 10, 0);
  Qv_Update_Display();
  int value = 0;
  for (auto _ : state) object.Set(First_Key(), ++value);
  Close_All();
}
BENCHMARK(Refresh_One_Shown_Value)->Unit(benchmark::kMicrosecond);

// A slot set with the inspector's hook (no records, no windows), and with
// no hook at all.
void Slot_Set(benchmark::State& state, bool hooked) {
  const Qv_Object& object = Two_Hundred_Slots();
  const auto saved = Qv_Slot_Change_Hook;
  Qv_Slot_Change_Hook = hooked ? Qv_Slot_Trace_Hook : nullptr;
  int value = 0;
  for (auto _ : state) object.Set(First_Key(), ++value);
  Qv_Slot_Change_Hook = saved;
}
BENCHMARK_CAPTURE(Slot_Set, with_hook, true);
BENCHMARK_CAPTURE(Slot_Set, without_hook, false);

}  // namespace
