// The invalidation of formula after formula joins the validation demon's
// calls to one queue run, which the queue runs straight into the
// validation. These tests build the same graphs with the default
// validation demon, with a demon of bit 1 that logs and validates (queued
// the same way, run through its procedure) and with that demon on bit 2
// (queued and run the general way), and compare the validations the slot
// hook hears, also while validations change the queue under its run.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/row_names.h"
#include "values_objects/constraints/formula.h"
#include "values_objects/objects/demons.h"
#include "values_objects/tests/object_test_support.h"

namespace object_tests {
namespace {

using quarvel_tests::PrintTo;

struct Run_Keys {
  Qv_Slot_Key VALUE = Key("VALUE");
  Qv_Slot_Key FOLLOWED = Key("FOLLOWED");
  Qv_Slot_Key INDEX = Key("INDEX");
};

const Run_Keys& K() {
  static const Run_Keys keys;
  return keys;
}

// VALUE of the object in FOLLOWED plus 1 (FOLLOWED read past the
// context), or -1 once that object is destroyed.
int follow(const Qv_Object& self) {
  Qv_Object followed = self.Get(K().FOLLOWED, Qv_Get_Bypass_Context);
  if (!followed.Valid()) return -1;
  return int(followed.Get(K().VALUE)) + 1;
}
const Qv_Formula Follow(follow, "follow");

std::vector<std::string> events;
// Called by the hook with the index of each node validated, before it logs.
std::function<void(int)> on_validated;

int Index_In_Record(Qv_Slot slot) {
  return int(slot.Owning_Object().Get_Slot(K().INDEX).Record()->value);
}

void Log_Validation(Qv_Slot slot, int reason) {
  if (reason != Qv_Slot_Was_Validated || slot.Key() != K().VALUE) return;
  const int index = Index_In_Record(slot);
  events.push_back("validated " + std::to_string(index) + "=" + std::to_string(int(slot.Record()->value)));
  if (on_validated) on_validated(index);
}

// Logs the call and validates the slot, as the default demon does.
void Logging_Validation_Demon(Qv_Slot slot) {
  events.push_back("demon " + std::to_string(Index_In_Record(slot)));
  slot.Validate();
}

enum class Validation_Way { Default_Demon, Own_Demon_Bit_1, Own_Demon_Bit_2 };

struct Graph_Case {
  const char* name;
  // Node i follows node follows[i]; -1 is the first input, -2 the second.
  std::vector<int> follows;
};

std::vector<Graph_Case> Graph_Cases() {
  auto chain = [](int length) {
    std::vector<int> follows;
    for (int i = 0; i < length; ++i) follows.push_back(i - 1);
    return follows;
  };
  std::vector<Graph_Case> cases;
  cases.push_back({"Chain", chain(8)});
  cases.push_back({"FanOut", std::vector<int>(8, -1)});
  // Two fan-outs, the second from the second input, and a chain below
  // node 1.
  cases.push_back({"TwoFanOutsAndAChain", {-1, -1, -2, -1, -2, 1, 5, 6, -1, -2}});
  cases.push_back({"DeepChain", chain(1500)});
  return cases;
}

class Validation_Run : public Object_Test, public testing::WithParamInterface<Graph_Case> {
 protected:
  void TearDown() override {
    on_validated = nullptr;
    prototype.Get_Queue().Clear();
    Object_Test::TearDown();
  }

  // Builds the graph, validated, with the way's demons; then each step
  // sets the inputs, and the queue runs when the last node is read.
  // Returns the validations heard and the demons' calls.
  std::vector<std::string> Run(Validation_Way way, const std::function<void(int)>& side_effect = nullptr) {
    ++runs;
    events.clear();
    on_validated = nullptr;
    const std::uint16_t bits = way == Validation_Way::Own_Demon_Bit_2 ? 2 : 1;
    Qv_Demon_Set demons = Qv_Demon_Set().Duplicate();
    if (way != Validation_Way::Default_Demon) {
      demons.Install_Slot_Demon(1, nullptr, 0);
      demons.Install_Slot_Demon(bits, Logging_Validation_Demon, Qv_Demon_On_Invalidation);
    }
    Qv_Object kind = prototype.Create();
    kind.Set_Demons(demons);
    inputs = {kind.Create(), kind.Create()};
    nodes.clear();
    for (Qv_Object& input : inputs) {
      input.Add(K().INDEX, -1);
      input.Add(K().VALUE, 0);
    }
    const std::vector<int>& follows = GetParam().follows;
    for (std::size_t i = 0; i < follows.size(); ++i) {
      Qv_Object node = kind.Create();
      node.Add(K().INDEX, int(i));
      node.Add(K().FOLLOWED, follows[i] < 0 ? inputs[-1 - follows[i]] : nodes[std::size_t(follows[i])]);
      node.Add(K().VALUE, 0);
      node.Get_Slot(K().VALUE).Set_Demon_Bits(bits);
      node.Set(K().VALUE, Follow.Make_Constraint());
      node.Get(K().VALUE);
      nodes.push_back(node);
    }
    Qv_Slot_Change_Hook = Log_Validation;
    events.clear();
    on_validated = side_effect;
    std::vector<std::string> log;
    for (step = 1; step <= 3; ++step) {
      inputs[0].Set(K().VALUE, step * 10);
      inputs[1].Set(K().VALUE, step * 100);
      log.push_back("read " + std::to_string(int(nodes.back().Get(K().VALUE))));
      log.insert(log.end(), events.begin(), events.end());
      events.clear();
    }
    on_validated = nullptr;
    Qv_Slot_Change_Hook = nullptr;
    for (Qv_Object& node : nodes) node.Destroy();
    for (Qv_Object& input : inputs) input.Destroy();
    kind.Destroy();
    return log;
  }

  std::vector<Qv_Object> inputs;
  std::vector<Qv_Object> nodes;
  int runs = 0;  // Run calls so far
  int step = 0;  // of the current run

  // The validations alone, without the demons' own lines.
  static std::vector<std::string> Validations(const std::vector<std::string>& log) {
    std::vector<std::string> kept;
    for (const std::string& line : log) {
      if (line.rfind("demon ", 0) != 0) kept.push_back(line);
    }
    return kept;
  }

  // Checks that the three ways hear the same validations in the same
  // order, and that both own demons are called alike.
  void Expect_Ways_Agree(const std::function<void(int)>& side_effect = nullptr) {
    std::vector<std::string> by_default = Run(Validation_Way::Default_Demon, side_effect);
    std::vector<std::string> bit_1 = Run(Validation_Way::Own_Demon_Bit_1, side_effect);
    std::vector<std::string> bit_2 = Run(Validation_Way::Own_Demon_Bit_2, side_effect);
    EXPECT_EQ(bit_1, bit_2);
    EXPECT_EQ(by_default, Validations(bit_1));
    // Not vacuous: every node was validated in the first step at least.
    EXPECT_GT(by_default.size(), GetParam().follows.size());
  }
};

TEST_P(Validation_Run, TheWaysValidateInTheSameOrder) { Expect_Ways_Agree(); }

// The validation of the third node from the end sets the first input
// again, once a step, so that formulas validated already join the queue
// while its run is running; the first validation of node 0 destroys the
// node before the last, whose validation waits in the run.
TEST_P(Validation_Run, TheWaysAgreeWhenValidationsChangeTheQueue) {
  int destroyed_in_run = 0;
  int changed_in_step = 0;
  int changes = 0;
  Expect_Ways_Agree([&](int index) {
    if (index == 0 && destroyed_in_run != runs) {
      destroyed_in_run = runs;
      nodes[nodes.size() - 2].Destroy();
    }
    if (index == int(nodes.size()) - 3 && changed_in_step != runs * 10 + step) {
      changed_in_step = runs * 10 + step;
      ++changes;
      inputs[0].Set(K().VALUE, step * 10 + 1);
    }
  });
  EXPECT_EQ(changes, 3 * 3);
}

INSTANTIATE_TEST_SUITE_P(Graphs, Validation_Run, testing::ValuesIn(Graph_Cases()), quarvel_tests::Row_Name());

}  // namespace
}  // namespace object_tests
