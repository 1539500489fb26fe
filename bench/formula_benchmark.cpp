// Formula propagation: after one change, the time per re-evaluated formula
// in a chain of 10,000 formulas (each reads the one before it) and in a
// fan-out (10,000 formulas read one input), and the memory a formula and a
// dependency take.
//
// Every formula runs the same procedure: it reads VALUE of the object in its
// attached data and adds 1. Slots keep demon bit 1, so a change is
// propagated through the demon queue, which the next Get runs.
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <vector>

#include <benchmark/benchmark.h>

#include "values_objects/constraints/constraint_context.h"
#include "values_objects/constraints/formula.h"
#include "values_objects/objects/object.h"
#include "values_objects/objects/slot_key.h"

namespace {

// Bytes of the heap in use, mapped blocks included.
std::size_t Heap_In_Use() {
  struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

Qv_Slot_Key Value_Key() {
  static const Qv_Slot_Key key = Qv_Register_Slot_Name("VALUE");
  return key;
}

// The object a formula follows: its attached data.
Qv_Object Followed() { return Qv_Object(Qv_Value(Qv_Current_Context->Get_Data())); }

int follow(const Qv_Object&) { return int(Followed().Get(Value_Key())) + 1; }

// Reads the followed slot twice: two dependency records.
int follow_twice(const Qv_Object&) {
  Qv_Object followed = Followed();
  return int(followed.Get(Value_Key())) + int(followed.Get(Value_Key()));
}

const Qv_Formula Follow(follow, "follow");
const Qv_Formula Follow_Twice(follow_twice, "follow_twice");

constexpr int Formula_Count = 10000;

enum class Shape { Chain, Fan_Out };

// One input object and Formula_Count objects whose VALUE slots hold
// formulas: each follows the object before it (chain) or the input (fan-out).
class Graph {
 public:
  Graph(Shape shape, const Qv_Formula& formula) {
    prototype_ = Qv_Root_Object.Create("Formula_Graph_Node");
    input_ = prototype_.Create();
    input_.Add(Value_Key(), 0);
    objects_.reserve(Formula_Count);
    for (int i = 0; i < Formula_Count; ++i) {
      Qv_Object object = prototype_.Create();
      object.Add(Value_Key(), 0);
      objects_.push_back(object);
    }
    std::size_t before = Heap_In_Use();
    for (int i = 0; i < Formula_Count; ++i) {
      const Qv_Object& followed = shape == Shape::Chain && i > 0 ? objects_[i - 1] : input_;
      Qv_Formula follower = formula;
      followed.Data()->Add_Reference();
      follower.Set_Data(followed.Data());
      objects_[i].Set(Value_Key(), follower.Make_Constraint());
      follower.Set_Data(nullptr);
      // The first run makes the dependency records; running each formula
      // at once keeps the demon queue short, so that its entries do not
      // count as formula memory.
      objects_[i].Get(Value_Key());
    }
    bytes_for_formulas_ = Heap_In_Use() - before;
  }
  ~Graph() { prototype_.Destroy(); }

  // Changes the input and reads the last formula, which runs the queue.
  int Change_And_Read(int value) {
    input_.Set(Value_Key(), value);
    return objects_.back().Get(Value_Key());
  }
  std::size_t Bytes_For_Formulas() const { return bytes_for_formulas_; }

 private:
  Qv_Object prototype_;
  Qv_Object input_;
  std::vector<Qv_Object> objects_;
  std::size_t bytes_for_formulas_ = 0;
};

void Propagate(benchmark::State& state, Shape shape) {
  Graph graph(shape, Follow);
  int value = 0;
  for (auto _ : state) benchmark::DoNotOptimize(graph.Change_And_Read(++value));
  // Re-evaluated formulas per second (the time per formula is its inverse).
  state.SetItemsProcessed(state.iterations() * Formula_Count);
}

void BM_Chain_Propagation(benchmark::State& state) { Propagate(state, Shape::Chain); }
void BM_Fan_Out_Propagation(benchmark::State& state) { Propagate(state, Shape::Fan_Out); }

// Heap bytes that the formulas of a fan-out take per formula, with their
// dependency records and list nodes and the growth of the record pools.
// Each graph is built in a child process, so that both start from the same
// fresh pools.
double Bytes_Per_Formula(const Qv_Formula& formula) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return -1;
  pid_t child = fork();
  if (child == 0) {
    double bytes = static_cast<double>(Graph(Shape::Fan_Out, formula).Bytes_For_Formulas()) / Formula_Count;
    _exit(write(pipe_ends[1], &bytes, sizeof bytes) == sizeof bytes ? 0 : 1);
  }
  double bytes = -1;
  if (read(pipe_ends[0], &bytes, sizeof bytes) != sizeof bytes) bytes = -1;
  waitpid(child, nullptr, 0);
  close(pipe_ends[0]);
  close(pipe_ends[1]);
  return bytes;
}

// The second formula reads its slot twice: what one more dependency adds.
void BM_Memory(benchmark::State& state) {
  double one = 0;
  double two = 0;
  for (auto _ : state) {
    one = Bytes_Per_Formula(Follow);
    two = Bytes_Per_Formula(Follow_Twice);
  }
  state.counters["bytes_per_formula"] = one;
  state.counters["bytes_per_extra_dependency"] = two - one;
}

}  // namespace

BENCHMARK(BM_Memory)->Iterations(1);
BENCHMARK(BM_Chain_Propagation);
BENCHMARK(BM_Fan_Out_Propagation);
