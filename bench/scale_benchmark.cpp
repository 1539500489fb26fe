// How the costs grow with the size of the model, for N = 1,000 to 1,000,000:
// creating and destroying N instances; building a chain of N formulas, one
// propagation through it and its destruction; the same for a fan-out of N
// formulas that read one input; and one display update after one dot moved
// among N dots. Then three shapes that used to grow faster than N: a chain
// validated lazily from a read of its end, instances each with a formula of
// its own made from the prototype's, and objects destroyed while their
// demons wait in a blocked queue. The per_element counter is the time of a
// round divided by N, after one untimed round.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/dot_window.h"
#include "values_objects/constraints/constraint_context.h"
#include "values_objects/constraints/formula.h"
#include "values_objects/objects/demons.h"
#include "values_objects/objects/object.h"
#include "values_objects/objects/slot_key.h"

namespace {

Qv_Slot_Key Value_Key() {
  bench_scenes::Start_Toolkit();
  static const Qv_Slot_Key key = Qv_Register_Slot_Name("VALUE");
  return key;
}

Qv_Slot_Key Other_Key() {
  bench_scenes::Start_Toolkit();
  static const Qv_Slot_Key key = Qv_Register_Slot_Name("OTHER");
  return key;
}

// VALUE of the object in the formula's attached data, plus 1.
int follow(const Qv_Object&) {
  Qv_Object followed(Qv_Value(Qv_Current_Context->Get_Data()));
  return int(followed.Get(Value_Key())) + 1;
}
const Qv_Formula Follow(follow, "follow");

const Qv_Object& Node_Prototype() {
  static const Qv_Object prototype = [] {
    Qv_Object made = Qv_Root_Object.Create("Scale_Node");
    made.Add(Value_Key(), 0).Add(Other_Key(), 0);
    return made;
  }();
  return prototype;
}

// A new node whose VALUE follows the other object; the formula's attached
// data holds a reference to it.
Qv_Object Follower_Of(const Qv_Object& followed) {
  Qv_Object node = Node_Prototype().Create();
  Qv_Formula follower = Follow;
  followed.Data()->Add_Reference();
  follower.Set_Data(followed.Data());
  node.Set(Value_Key(), follower.Make_Constraint());
  follower.Set_Data(nullptr);
  node.Get(Value_Key());
  return node;
}

// Times the rounds and gives their time per element. One round runs
// untimed first, so that every size is timed with the memory its rounds use
// already taken from the system: at 1,000 elements the first touch of fresh
// pages is spread over thousands of rounds, at 1,000,000 the timed round
// would be the first and only one.
template <typename Round>
void Time_Rounds(benchmark::State& state, Round round) {
  round();
  for (auto _ : state) round();
  state.counters["per_element"] =
      benchmark::Counter(static_cast<double>(state.range(0)),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Create_And_Destroy(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  std::vector<Qv_Object> nodes;
  nodes.reserve(count);
  Time_Rounds(state, [&] {
    for (std::size_t i = 0; i < count; ++i) nodes.push_back(Node_Prototype().Create());
    // The oldest goes first: the farthest from the head of the instance list.
    for (Qv_Object& node : nodes) node = Qv_Object();
    nodes.clear();
  });
}

// Builds the chain holding only its last node, propagates a change of the
// input through it, and drops the last node, which releases the chain.
void BM_Chain(benchmark::State& state) {
  const auto count = state.range(0);
  Qv_Object input = Node_Prototype().Create();
  int value = 0;
  Time_Rounds(state, [&] {
    Qv_Object last = input;
    for (std::int64_t i = 0; i < count; ++i) last = Follower_Of(last);
    input.Set(Value_Key(), ++value);
    benchmark::DoNotOptimize(int(last.Get(Value_Key())));
    last = Qv_Object();
  });
}

// A fan-out of N formulas of one input: the input changes, then the last is
// read, or (demons_wait) the validations wait in the blocked demon queue
// while the followers are destroyed, as when objects go while demons run,
// each destroyed object taking its own entries out of the queue.
void Fan_Out_Round(benchmark::State& state, bool demons_wait) {
  const auto count = static_cast<std::size_t>(state.range(0));
  Qv_Object input = Node_Prototype().Create();
  Qv_Demon_Queue queue = input.Get_Queue();
  std::vector<Qv_Object> nodes;
  nodes.reserve(count);
  int value = 0;
  Time_Rounds(state, [&] {
    for (std::size_t i = 0; i < count; ++i) nodes.push_back(Follower_Of(input));
    if (demons_wait) queue.Block_Invoke();
    input.Set(Value_Key(), ++value);
    if (!demons_wait) benchmark::DoNotOptimize(int(nodes.back().Get(Value_Key())));
    for (Qv_Object& node : nodes) node = Qv_Object();
    nodes.clear();
    if (demons_wait) {
      queue.Unblock_Invoke();
      queue.Invoke();
    }
  });
}

void BM_Fan_Out(benchmark::State& state) { Fan_Out_Round(state, false); }

// A chain whose formulas are validated only when read: the read of the last
// node after the input changed computes the whole chain from that read.
void BM_Lazy_Chain_Read(benchmark::State& state) {
  const auto count = state.range(0);
  Qv_Object input = Node_Prototype().Create();
  int value = 0;
  Time_Rounds(state, [&] {
    Qv_Object last = input;
    for (std::int64_t i = 0; i < count; ++i) {
      last = Follower_Of(last);
      last.Get_Slot(Value_Key()).Set_Demon_Bits(0);
    }
    input.Set(Value_Key(), ++value);
    benchmark::DoNotOptimize(int(last.Get(Value_Key())));
    last = Qv_Object();
  });
}

// OTHER of the object, plus 1.
int other_plus_one(const Qv_Object& self) { return int(self.Get(Other_Key())) + 1; }
const Qv_Formula Other_Plus_One(other_plus_one, "other_plus_one");

// N instances of a prototype whose VALUE is a formula, each with a formula
// of its own (made by its first read), destroyed oldest first, so that each
// formula leaves its prototype's list of instance formulas from the far end.
void BM_Instance_Formulas(benchmark::State& state) {
  static const Qv_Object prototype = [] {
    Qv_Object made = Qv_Root_Object.Create("Scale_Formula_Node");
    made.Add(Other_Key(), 1).Add(Value_Key(), Other_Plus_One.Make_Constraint());
    return made;
  }();
  const auto count = static_cast<std::size_t>(state.range(0));
  std::vector<Qv_Object> nodes;
  nodes.reserve(count);
  Time_Rounds(state, [&] {
    for (std::size_t i = 0; i < count; ++i) {
      nodes.push_back(prototype.Create());
      benchmark::DoNotOptimize(int(nodes.back().Get(Value_Key())));
    }
    for (Qv_Object& node : nodes) node = Qv_Object();
    nodes.clear();
  });
}

void BM_Destroy_With_Waiting_Demons(benchmark::State& state) { Fan_Out_Round(state, true); }

// Only the update is timed; the move happens with the timer paused.
void BM_Update_After_One_Change(benchmark::State& state) {
  bench_scenes::Dot_Window scene(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    scene.Move_One_Dot();
    state.ResumeTiming();
    Qv_Update_Display();
  }
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_Create_And_Destroy)->Apply(Sizes);
BENCHMARK(BM_Chain)->Apply(Sizes);
BENCHMARK(BM_Fan_Out)->Apply(Sizes);
BENCHMARK(BM_Lazy_Chain_Read)->Apply(Sizes);
BENCHMARK(BM_Instance_Formulas)->Apply(Sizes);
BENCHMARK(BM_Destroy_With_Waiting_Demons)->Apply(Sizes);
BENCHMARK(BM_Update_After_One_Change)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
