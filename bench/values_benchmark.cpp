// Benchmarks of the value layer: copying values, appending to and walking
// value lists, and looking names up in the slot-name and item-name registries.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "values_objects/lists/value_list.h"
#include "values_objects/objects/slot_key.h"
#include "values_objects/support/item_registry.h"
#include "values_objects/values/value.h"

namespace {

void Value_Copy_Int(benchmark::State& state) {
  const Qv_Value source(42);
  for (auto _ : state) {
    Qv_Value copy(source);
    // Keeps the compiler from dropping the copy, which nothing else reads.
    benchmark::DoNotOptimize(copy);
  }
}
BENCHMARK(Value_Copy_Int);

// A counted value: each copy raises and lowers the string's count.
void Value_Copy_String(benchmark::State& state) {
  const Qv_Value source("a shared text");
  for (auto _ : state) {
    Qv_Value copy(source);
    benchmark::DoNotOptimize(copy);
  }
}
BENCHMARK(Value_Copy_String);

void List_Append(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    // The list is built and destroyed inside the timed loop, so the figure covers growth from
    // empty and the release of the elements as well as the appends.
    Qv_Value_List list;
    for (int i = 0; i < count; ++i) list.Add(i);
    benchmark::DoNotOptimize(list.Length());
  }
  // Makes the reported rate count appended elements rather than whole lists, so the runs with 16
  // and 1024 can be compared.
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(List_Append)->Arg(16)->Arg(1024);

// Appending to data shared with another holder copies it once, then appends
// in place.
void List_Append_To_Shared(benchmark::State& state) {
  Qv_Value_List original;
  for (int i = 0; i < static_cast<int>(state.range(0)); ++i) original.Add(i);
  for (auto _ : state) {
    // The original stays alive through the loop, so each new list starts out sharing its data and
    // the append has to copy again. With 16 elements, each iteration ends with a list of 17 while
    // the original keeps 16.
    Qv_Value_List list = original;
    list.Add(-1);
    benchmark::DoNotOptimize(list.Length());
  }
}
BENCHMARK(List_Append_To_Shared)->Arg(16)->Arg(1024);

void List_Iterate(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Qv_Value_List list;
  for (int i = 0; i < count; ++i) list.Add(i);
  for (auto _ : state) {
    int sum = 0;
    // The position belongs to the list and stands past the end after a pass. Without Move_First
    // the next iteration would add up nothing. With 16 elements the sum is 0 + 1 + ... + 15 = 120.
    for (list.Move_First(); !list.No_Current_Item(); list.Move_Next()) {
      sum += static_cast<int>(list.Get());
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(List_Iterate)->Arg(16)->Arg(1024);

// Names like those of an application: a few hundred keys in the table.
const std::vector<std::string>& Registered_Slot_Names() {
  // The static initialiser registers the names on the first call only, before the caller's timed
  // loop, and both slot-name benchmarks share them.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> made;
    for (int i = 0; i < 400; ++i) made.push_back("BENCH_SLOT_" + std::to_string(i));
    for (const std::string& name : made) Qv_Register_Slot_Name(name.c_str());
    return made;
  }();
  return names;
}

void Slot_Name_To_Key(benchmark::State& state) {
  const std::vector<std::string>& names = Registered_Slot_Names();
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Qv_Find_Slot_Key(names[i].c_str()));
    i = (i + 1) % names.size();
  }
}
BENCHMARK(Slot_Name_To_Key);

void Slot_Key_To_Name(benchmark::State& state) {
  const std::vector<std::string>& names = Registered_Slot_Names();
  const Qv_Slot_Key first = Qv_Find_Slot_Key(names.front().c_str());
  size_t i = 0;
  for (auto _ : state) {
    // Relies on the names having received consecutive keys in order of registration: first + 7
    // stands for BENCH_SLOT_7 only then.
    benchmark::DoNotOptimize(Qv_Find_Slot_Name(static_cast<Qv_Slot_Key>(first + i)));
    i = (i + 1) % names.size();
  }
}
BENCHMARK(Slot_Key_To_Name);

// Items with stable addresses registered under names, both ways.
struct Named_Items {
  std::vector<std::string> names;
  std::vector<int> items;
};

const Named_Items& Registered_Items() {
  static const Named_Items registered = [] {
    Named_Items made;
    for (int i = 0; i < 400; ++i) made.names.push_back("bench_item_" + std::to_string(i));
    // The vector gets its full size before any address is taken, because growing it later could
    // move the items.
    made.items.resize(made.names.size());
    return made;
  }();
  // Initialised after registered, whose element addresses it hands to the registry.
  static const bool named = [] {
    for (size_t i = 0; i < registered.names.size(); ++i) {
      Qv_Register_Item_Name(&registered.items[i], registered.names[i].c_str());
    }
    return true;
  }();
  benchmark::DoNotOptimize(named);
  return registered;
}

// An iteration makes two lookups, name to item and item to name, so the reported time is for the
// pair.
void Item_Name_Lookup(benchmark::State& state) {
  const Named_Items& registered = Registered_Items();
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Qv_Find_Named_Item(registered.names[i].c_str()));
    benchmark::DoNotOptimize(Qv_Find_Item_Name(&registered.items[i]));
    i = (i + 1) % registered.names.size();
  }
}
BENCHMARK(Item_Name_Lookup);

}  // namespace
