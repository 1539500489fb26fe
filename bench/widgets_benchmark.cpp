// Benchmarks of the widget foundation: colours records for many widgets
// over a few fill styles, a record lookup in the cache, and matching a key
// against the accelerators registered in a window.
//
// Targets: 1,000 widgets over 10 styles compute 10 records (the counter
// records_computed), a record lookup under 100 ns, and matching a key
// against 100 registered accelerators under 5 us.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/groups/aggregates.h"
#include "windows_layer/testing/windows_test.h"
#include "interactors/commands/command.h"
#include "interactors/core/interactor_slot_keys.h"
#include "toolkit/start_up.h"
#include "values_objects/lists/value_list.h"
#include "widgets/accelerators/window_accelerators.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/looks/border_rectangle.h"
#include "widgets/looks/computed_colors.h"
#include "windows_layer/input/input_char.h"

namespace {

void Start_Toolkit_Once() {
  static const bool started = [] {
    Qv_Windows_Test::Reset();
    Qv_Start_Up();
    return true;
  }();
  (void)started;
}

std::vector<Qv_Style> Ten_Styles() {
  std::vector<Qv_Style> styles;
  for (int i = 0; i < 10; ++i) styles.emplace_back(0.1f * i, 0.5f, 1.0f - 0.1f * i);
  return styles;
}

// Makes 1,000 bordered areas over 10 fill styles and reads each one's
// colours record, as their first drawing does.
void Records_For_A_Thousand_Widgets(benchmark::State& state) {
  Start_Toolkit_Once();
  const std::vector<Qv_Style> styles = Ten_Styles();
  uint64_t computed = 0;
  for (auto _ : state) {
    Qv_Object group = Qv_Group.Create();
    const uint64_t made_before = Qv_Computed_Colors_Records_Made();
    for (int i = 0; i < 1000; ++i) {
      Qv_Object area = Qv_Border_Rectangle.Create();
      area.Set(FILL_STYLE, styles[i % 10]);
      group.Add_Part(area);
      benchmark::DoNotOptimize(area.Get(INTERNAL_STYLE_RECORD).Payload());
    }
    computed = Qv_Computed_Colors_Records_Made() - made_before;
    group.Destroy();
  }
  state.counters["records_computed"] = static_cast<double>(computed);
}
BENCHMARK(Records_For_A_Thousand_Widgets)->Unit(benchmark::kMillisecond);

void Record_Lookup(benchmark::State& state) {
  Start_Toolkit_Once();
  const std::vector<Qv_Style> styles = Ten_Styles();
  std::vector<Computed_Colors_Record> held;
  for (const Qv_Style& style : styles) held.push_back(Computed_Colors_Record::For_Style(style));
  int i = 0;
  for (auto _ : state) {
    const Computed_Colors_Record record = Computed_Colors_Record::For_Style(styles[i++ % 10]);
    benchmark::DoNotOptimize(record.Data());
  }
}
BENCHMARK(Record_Lookup);

// 100 distinct accelerators: Control and Meta with each letter, with F1 to
// F20, and Shift with F1 to F8.
std::vector<std::string> Hundred_Accelerator_Names() {
  std::vector<std::string> names;
  for (const char* modifier : {"CONTROL_", "META_"}) {
    for (char letter = 'a'; letter <= 'z'; ++letter) names.push_back(modifier + std::string(1, letter));
    for (int f = 1; f <= 20; ++f) names.push_back(modifier + std::string("F") + std::to_string(f));
  }
  for (int f = 1; f <= 8; ++f) names.push_back("SHIFT_F" + std::to_string(f));
  return names;
}

// The key looked for matches none of the registered accelerators, so every
// one of them is tried.
void Match_Key_Among_100_Accelerators(benchmark::State& state) {
  Start_Toolkit_Once();
  Qv_Object window = Qv_Window.Create("bench_accelerators");
  std::vector<Qv_Object> commands;
  for (const std::string& name : Hundred_Accelerator_Names()) {
    Qv_Object command = Qv_Command.Create();
    command.Set(ACCELERATOR, Qv_Input_Char(name.c_str()).Pack_As_Value());
    qv_add_accelerator(command, window);
    commands.push_back(command);
  }
  const Qv_Input_Char key("CONTROL_META_z");
  for (auto _ : state) benchmark::DoNotOptimize(qv_find_accelerator_command(key, window).Data());
  state.counters["registered"] = static_cast<double>(Qv_Value_List(window.Get(INTERNAL_ACCELERATOR_LIST)).Length() - 1);
  window.Destroy();
  for (Qv_Object& command : commands) command.Destroy();
}
BENCHMARK(Match_Key_Among_100_Accelerators);

}  // namespace
