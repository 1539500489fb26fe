// Benchmarks of the object system: slot Get (own and inherited through a
// chain of prototypes), Set of a slot without dependants, creating and
// destroying instances, and demon-queue runs. Objects have 10 slots.
//
// Targets on the reference machine: an own Get within 15 ns, an inherited
// Get through 3 prototypes within 30 ns, a Set without dependants within
// 60 ns, and at most 64 bytes per slot record (reported as counters).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "values_objects/objects/object.h"
#include "values_objects/objects/object_data.h"
#include "values_objects/objects/slot_key.h"
#include "values_objects/objects/slot_record.h"

namespace {

constexpr int Slots_Per_Object = 10;

std::vector<Qv_Slot_Key> Bench_Keys() {
  std::vector<Qv_Slot_Key> keys;
  for (int i = 0; i < Slots_Per_Object; ++i) {
    keys.push_back(Qv_Register_Slot_Name(("BENCH_" + std::to_string(i)).c_str()));
  }
  return keys;
}

Qv_Object Object_With_Slots(const Qv_Object& prototype, const std::vector<Qv_Slot_Key>& keys) {
  Qv_Object object = prototype.Create();
  for (int i = 0; i < Slots_Per_Object; ++i) object.Add(keys[i], i);
  return object;
}

void Report_Memory(benchmark::State& state) {
  state.counters["bytes_per_slot_record"] = sizeof(Qv_Slot_Record);
  state.counters["bytes_per_object"] =
      sizeof(Qv_Object_Data) + Slots_Per_Object * (sizeof(Qv_Slot_Record) + 2 * (sizeof(Qv_Slot_Record*) + sizeof(Qv_Slot_Key)));
}

void Get_Own_Slot(benchmark::State& state) {
  std::vector<Qv_Slot_Key> keys = Bench_Keys();
  Qv_Object object = Object_With_Slots(Qv_Root_Object, keys);
  const Qv_Slot_Key key = keys[Slots_Per_Object - 1];  // the last of the array: the longest search
  for (auto _ : state) benchmark::DoNotOptimize(&object.Get(key));
  Report_Memory(state);
  object.Destroy();
}
BENCHMARK(Get_Own_Slot);

void Get_Inherited_Through_Three_Prototypes(benchmark::State& state) {
  std::vector<Qv_Slot_Key> keys = Bench_Keys();
  Qv_Object top = Object_With_Slots(Qv_Root_Object, keys);
  Qv_Object chain = top;
  for (int level = 0; level < 3; ++level) {
    chain = chain.Create();
    for (int i = 0; i < Slots_Per_Object; ++i) chain.Add(Qv_Register_Slot_Name(("BENCH_LEVEL_" + std::to_string(level) + "_" + std::to_string(i)).c_str()), i);
  }
  const Qv_Slot_Key key = keys[Slots_Per_Object - 1];
  for (auto _ : state) benchmark::DoNotOptimize(&chain.Get(key));
  top.Destroy();
}
BENCHMARK(Get_Inherited_Through_Three_Prototypes);

void Set_Without_Dependants(benchmark::State& state) {
  std::vector<Qv_Slot_Key> keys = Bench_Keys();
  Qv_Object object = Object_With_Slots(Qv_Root_Object, keys);
  const Qv_Slot_Key key = keys[Slots_Per_Object - 1];
  int value = 0;
  for (auto _ : state) object.Set(key, ++value);
  object.Destroy();
}
BENCHMARK(Set_Without_Dependants);

void Create_And_Destroy_Instance(benchmark::State& state) {
  std::vector<Qv_Slot_Key> keys = Bench_Keys();
  Qv_Object prototype = Object_With_Slots(Qv_Root_Object, keys);
  for (auto _ : state) {
    Qv_Object instance = prototype.Create("Bench_Instance");
    instance.Set(keys[0], 5);
    instance.Destroy();
  }
  Report_Memory(state);
  prototype.Destroy();
}
BENCHMARK(Create_And_Destroy_Instance);

void Demon_Slot(Qv_Slot slot) { benchmark::DoNotOptimize(slot.Key()); }

// Sets every slot of one object, then runs the queue: one change demon per slot.
void Demon_Queue_Run(benchmark::State& state) {
  std::vector<Qv_Slot_Key> keys = Bench_Keys();
  Qv_Object prototype = Qv_Root_Object.Create("Bench_Demon_Prototype");
  Qv_Demon_Set demons = prototype.Get_Demons().Duplicate();
  demons.Install_Slot_Demon(2, Demon_Slot, Qv_Demon_On_Change);
  prototype.Set_Demons(demons);
  Qv_Object object = Object_With_Slots(prototype, keys);
  for (Qv_Slot_Key key : keys) object.Get_Slot(key).Set_Demon_Bits(2);
  Qv_Demon_Queue queue = object.Get_Queue();
  int value = 0;
  for (auto _ : state) {
    ++value;
    for (Qv_Slot_Key key : keys) object.Set(key, value);
    queue.Invoke();
  }
  state.SetItemsProcessed(state.iterations() * Slots_Per_Object);
  prototype.Destroy();
}
BENCHMARK(Demon_Queue_Run);

}  // namespace
