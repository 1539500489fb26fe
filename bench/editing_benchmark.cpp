// The editing commands on large groups: ordering 10,000 selected parts of a
// 10,000-part group by stacking order when the selection lists them in
// reverse, and Duplicate of 1,000 objects followed by its undo.
//
// Targets: the ordering under 20 ms; Duplicate of 1,000 with its undo under
// 50 ms.
#include <benchmark/benchmark.h>

#include "bench/dot_window.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/standard_styles.h"
#include "graphics/groups/aggregates.h"
#include "graphics/shapes/standard_shapes.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/lists/value_list.h"
#include "widgets/commands/copy_commands.h"
#include "widgets/commands/editing_support.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/selection/selection_widget.h"

namespace {

// A group of rectangles, a selection widget over it and the parts listed
// top first.
struct Parts_Scene {
  Qv_Object group;
  Qv_Object widget;
  Qv_Value_List reversed;

  explicit Parts_Scene(int count) {
    bench_scenes::Start_Toolkit();
    group = Qv_Group.Create();
    group.Set(LEFT, 0).Set(TOP, 0).Set(WIDTH, 1000).Set(HEIGHT, 1000);
    for (int i = 0; i < count; ++i) {
      Qv_Object box = Qv_Rectangle.Create();
      box.Set(LEFT, i % 100 * 9).Set(TOP, i / 100 * 9).Set(WIDTH, 6).Set(HEIGHT, 6).Set(FILL_STYLE, Qv_Blue);
      group.Add_Part(box);
      reversed.Add(box, false, false);
    }
    widget = Qv_Selection_Widget.Create();
    widget.Set(OPERATES_ON, group);
  }
  ~Parts_Scene() {
    widget.Destroy();
    group.Destroy();
  }
  Parts_Scene(const Parts_Scene&) = delete;
  Parts_Scene& operator=(const Parts_Scene&) = delete;
};

void BM_Sort_10000_Selected_Listed_In_Reverse(benchmark::State& state) {
  Parts_Scene scene(10000);
  int sorted = 0;
  for (auto _ : state) sorted = Qv_Sort_By_Stacking_Order(scene.reversed, scene.group).Length();
  state.counters["sorted"] = sorted;
}
BENCHMARK(BM_Sort_10000_Selected_Listed_In_Reverse)->Unit(benchmark::kMillisecond);

void BM_Duplicate_1000_And_Undo(benchmark::State& state) {
  Parts_Scene scene(1000);
  Qv_Object command = Qv_Duplicate_Objects_Command.Create();
  command.Set(SELECTION_WIDGET, scene.widget);
  const Qv_Object_Method duplicate(&duplicate_objects);
  const Qv_Object_Method undo(&duplicate_objects_undo);
  for (auto _ : state) {
    state.PauseTiming();
    scene.widget.Set(VALUE, scene.reversed);
    state.ResumeTiming();
    duplicate(command);
    undo(command);
    state.PauseTiming();
    for (const Qv_Value_List& made : {Qv_Value_List(command.Get(OBJECT_MODIFIED)), Qv_Value_List(command.Get(START_OBJECT))}) {
      for (int i = 0; i < made.Length(); ++i) Qv_Object(made.Get_Nth(i)).Destroy();
    }
    state.ResumeTiming();
  }
  state.counters["parts"] = Qv_Value_List(scene.group.Get(GRAPHICAL_PARTS)).Length();
  command.Destroy();
}
BENCHMARK(BM_Duplicate_1000_And_Undo)->Unit(benchmark::kMillisecond);

}  // namespace
