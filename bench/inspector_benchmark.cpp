// Benchmarks of the inspector on an object with 200 slots: opening a window
// on it (the view built and drawn once), a rebuild of that view reusing its
// items, the automatic refresh of one shown value, editing one value in
// place with the rebuild and display update that follow, and a slot set
// with the inspector's hook installed (no records, no windows) next to one
// without. Then the dependency tree of a constraint whose formulas read
// three slots each, six formulas deep, laid out in its detail window.
//
// Targets: opening under 20 ms, a rebuild under 5 ms, one refresh under
// 20 us, the hooked set at most 10% slower than the plain one, an edit with
// its rebuild under 10 ms, and the tree laid out under 20 ms.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/window/window_update.h"
#include "inspector/details/detail_views.h"
#include "inspector/inspector_slot_keys.h"
#include "inspector/inspector_window.h"
#include "inspector/slot_tracing.h"
#include "inspector/value_editing.h"
#include "values_objects/constraints/formula.h"
#include "values_objects/lists/value_list.h"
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

// The first item of the window's view that shows the key's slot and whose
// slot of the other key holds something other than zero.
Qv_Object View_Item(const Qv_Object& window, Qv_Slot_Key slot, Qv_Slot_Key holding) {
  const Qv_Value_List items(window.Get_Slot_Object(GROUP_OBJECT).Get(GRAPHICAL_PARTS));
  constexpr int quiet = Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero;
  for (int index = 0; index < items.Length(); ++index) {
    const Qv_Object item(items.Get_Nth(index));
    if (static_cast<int>(item.Get(INSPECTING_SLOT, quiet)) == static_cast<int>(slot) &&
        item.Get(holding, quiet).Payload() != 0) {
      return item;
    }
  }
  return Qv_Object();
}

// The text typed over the value item of the first slot, stored, the view
// rebuilt (an integer is shown as it was parsed) and the window redrawn.
void Edit_One_Value_And_Rebuild(benchmark::State& state) {
  const Qv_Object& object = Two_Hundred_Slots();
  const Qv_Object window = make_inspector_window(object, 10, 10, 0);
  Qv_Update_Display();
  const Qv_Object value_item = View_Item(window, First_Key(), INSPECTING_VALUE);
  if (!value_item.Valid()) state.SkipWithError("no value item for the first slot");
  int value = 0;
  for (auto _ : state) {
    value_item.Set(TEXT, std::to_string(++value % 1000).c_str());
    inspector_edit_item_value(value_item);
    Qv_Update_Display();
  }
  if (static_cast<int>(object.Get(First_Key())) != value % 1000) state.SkipWithError("the edit was not stored");
  Close_All();
}
BENCHMARK(Edit_One_Value_And_Rebuild)->Unit(benchmark::kMillisecond);

constexpr int Tree_Depth = 6;
constexpr int Tree_Fan_Out = 3;

Qv_Slot_Key Tree_Value() { return Qv_Register_Slot_Name("TREE_VALUE"); }
Qv_Slot_Key Tree_Child(int index) { return Qv_Register_Slot_Name(("TREE_CHILD_" + std::to_string(index)).c_str()); }

// The sum of the children's values; the children themselves are read
// without a dependency, so that the formula depends on three slots.
int sum_of_children(const Qv_Object& self) {
  int sum = 0;
  for (int index = 0; index < Tree_Fan_Out; ++index) {
    sum += static_cast<int>(self.Get_Slot_Object(Tree_Child(index), Qv_Get_Bypass_Context).Get(Tree_Value()));
  }
  return sum;
}
const Qv_Formula sum_of_children_formula(sum_of_children, "sum_of_children");

// A node whose value is a formula over three child nodes, down to leaves
// of plain values `depth` formulas below.
Qv_Object Tree_Node(int depth) {
  Qv_Object node = Qv_Root_Object.Create();
  if (depth == 0) {
    node.Add(Tree_Value(), 1);
    return node;
  }
  for (int index = 0; index < Tree_Fan_Out; ++index) node.Add(Tree_Child(index), Tree_Node(depth - 1));
  node.Add(Tree_Value(), sum_of_children_formula.Make_Constraint());
  return node;
}

void Destroy_Tree(Qv_Object node) {
  for (int index = 0; index < Tree_Fan_Out; ++index) {
    const Qv_Value& child = node.Get(Tree_Child(index), Qv_Get_Errors_As_Values);
    if (Qv_Object::Value_Is_Object(child)) Destroy_Tree(Qv_Object(child));
  }
  node.Destroy();
}

// The top node's formula selected in its window, and its dependency tree
// laid out into the detail window (the detail window made beforehand).
void Lay_Out_Constraint_Tree(benchmark::State& state) {
  Two_Hundred_Slots();
  const Qv_Object top = Tree_Node(Tree_Depth);
  if (static_cast<int>(top.Get(Tree_Value())) != 729) state.SkipWithError("the tree's formulas did not run");
  const Qv_Object window = make_inspector_window(top, 10, 10, 0);
  Qv_Update_Display();
  const Qv_Object constraint_item = View_Item(window, Tree_Value(), INSPECTING_CONSTRAINT);
  if (!constraint_item.Valid()) state.SkipWithError("no constraint item for the top formula");
  select_view_item(window, constraint_item);
  inspect_constraints(window);
  Qv_Update_Display();
  for (auto _ : state) inspect_constraints(window);
  state.counters["items"] = Qv_Value_List(window.Get_Slot_Object(CONSTRAINT_DEP_WINDOW).Get(GRAPHICAL_PARTS)).Length();
  Close_All();
  Destroy_Tree(top);
}
BENCHMARK(Lay_Out_Constraint_Tree)->Unit(benchmark::kMillisecond);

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
