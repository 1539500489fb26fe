// Formulas are told of changes and run by the slot machinery directly;
// every other constraint goes through the constraint interface. These
// tests build the same graphs with formulas and with a constraint that
// computes what the formula computes but is told through the interface,
// and compare the values and the order of the demons.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/row_names.h"
#include "values_objects/constraints/constraint_context.h"
#include "values_objects/constraints/formula.h"
#include "values_objects/tests/object_test_support.h"

namespace object_tests {
namespace {

using quarvel_tests::PrintTo;

struct Path_Keys {
  Qv_Slot_Key VALUE = Key("VALUE");
  Qv_Slot_Key FIRST = Key("FIRST");
  Qv_Slot_Key SECOND = Key("SECOND");
  Qv_Slot_Key INDEX = Key("INDEX");
};

const Path_Keys& K() {
  static const Path_Keys keys;
  return keys;
}

// VALUE of the object in FIRST, plus VALUE of the object in SECOND when
// there is one, plus 1. The object slots are read past the context, so
// that only the VALUE slots are dependencies.
int follow(const Qv_Object& self) {
  Qv_Object first = self.Get(K().FIRST, Qv_Get_Bypass_Context);
  Qv_Object second = self.Get(K().SECOND, Qv_Get_Bypass_Context);
  int sum = int(first.Get(K().VALUE)) + 1;
  if (second.Valid()) sum += int(second.Get(K().VALUE));
  return sum;
}

const Qv_Formula Follow(follow, "follow");

// Computes VALUE as follow does, from dependencies it adds itself, and
// invalidates its slot on every notice from them: the way of a constraint
// that is not a formula.
class Interface_Follower final : public Qv_Constraint {
 public:
  explicit Interface_Follower(std::vector<Qv_Slot> followed) : followed_(std::move(followed)) {}

  Qv_ID_Tag ID() const override { return 0x3000 | 0x0ABD; }
  const char* Name() const override { return nullptr; }
  void Print(std::ostream& out) const override { out << "interface follower"; }
  void Destroy() override { delete this; }
  // Reads as the formula does, through Get (which runs a waiting queue
  // first), but in the default context, so that a formula whose read
  // validates this slot records nothing of this run.
  bool Get(Qv_Slot, Qv_Value& value, bool&) override {
    Qv_Context_Scope direct(Qv_Default_Context);
    int sum = 1;
    for (const Qv_Slot& slot : followed_) sum += int(slot.Owning_Object().Get(K().VALUE));
    value = sum;
    return true;
  }
  void Invalidated(Qv_Slot, Qv_Constraint*) override { own_.Invalidate(this); }
  void Changed_In_Place(Qv_Slot, Qv_Constraint*) override { own_.Invalidate(this); }
  void Changed(Qv_Slot, Qv_Constraint*, const Qv_Value& old_value, const Qv_Value& new_value) override {
    if (old_value != new_value) own_.Invalidate(this);
  }
  void Slot_Event(const bool&, Qv_Slot) override {}
  Qv_Constraint* Get_Prototype() override { return nullptr; }
  bool Is_Instance_Of(Qv_Constraint* other) override { return other == this; }
  Qv_Constraint* Constraint_Added(Qv_Slot slot) override {
    own_ = slot;
    for (const Qv_Slot& followed : followed_) followed.Add_Dependency(this);
    return this;
  }
  Qv_Constraint* Dependency_Added(Qv_Slot) override { return this; }
  void Constraint_Removed(Qv_Slot) override {
    for (const Qv_Slot& followed : followed_) {
      if (!followed.Is_Null()) followed.Remove_Dependency(static_cast<Qv_Constraint*>(this));
    }
    delete this;
  }
  void Dependency_Removed(Qv_Slot slot) override {
    for (Qv_Slot& followed : followed_) {
      if (followed == slot) followed = Qv_Slot();
    }
  }
  bool Is_Overridden_By(Qv_Slot, Qv_Constraint* other) override { return Explicit_Set::Test(other); }
  Qv_Constraint* Create_Instance(Qv_Slot, Qv_Slot) override { return nullptr; }
  Qv_Constraint* Copy(Qv_Slot, Qv_Slot) override { return nullptr; }
  const char* Get_Name() override { return "interface follower"; }

 private:
  std::vector<Qv_Slot> followed_;
  Qv_Slot own_;
};

std::vector<std::string> events;

// Demon bits of the VALUE slots: 1 validates through the queue, 2 logs the
// change, 4 logs the invalidation.
constexpr std::uint16_t Eager_Bits = 1 | 2 | 4;
constexpr std::uint16_t Lazy_Bits = 2 | 4;

std::string Index_Of(Qv_Slot slot) {
  return std::to_string(int(slot.Owning_Object().Get(K().INDEX)));
}

// Logs the slot change hook's validations of VALUE slots with the value
// each finds there. The node's index is read from its record, so that the
// hook runs no queue.
void Log_Validation_Hook(Qv_Slot slot, int reason) {
  if (reason != Qv_Slot_Was_Validated || slot.Key() != K().VALUE) return;
  const Qv_Slot_Record* index = slot.Owning_Object().Get_Slot(K().INDEX).Record();
  events.push_back("validated " + std::to_string(int(index->value)) + "=" + std::to_string(int(slot.Record()->value)));
}

// Node i follows first[i] and, unless it is -1, second[i]; -1 as first is
// the input. kinds[i] is 'F' for a formula, 'I' for an interface follower.
struct Path_Case {
  const char* name;
  std::vector<int> first;
  std::vector<int> second;
  std::string kinds;
  std::uint16_t demon_bits;
};

std::vector<Path_Case> Graph_Cases() {
  std::vector<Path_Case> cases;
  auto chain = [](int length) {
    std::vector<int> first;
    for (int i = 0; i < length; ++i) first.push_back(i - 1);
    return first;
  };
  auto every_third = [](int length) {
    std::string kinds;
    for (int i = 0; i < length; ++i) kinds += i % 3 == 1 ? 'I' : 'F';
    return kinds;
  };
  cases.push_back({"Chain", chain(5), std::vector<int>(5, -1), "FFFFF", Eager_Bits});
  cases.push_back({"MixedChain", chain(5), std::vector<int>(5, -1), "FIFIF", Eager_Bits});
  cases.push_back({"LazyMixedChain", chain(5), std::vector<int>(5, -1), "IFFIF", Lazy_Bits});
  cases.push_back({"FanOut", {-1, -1, -1, -1}, {-1, -1, -1, -1}, "FFFF", Eager_Bits});
  cases.push_back({"MixedFanOut", {-1, -1, -1, -1}, {-1, -1, -1, -1}, "FIIF", Eager_Bits});
  // 0 and 1 follow the input, 2 adds them, 3 follows 2 and 0.
  cases.push_back({"Diamond", {-1, -1, 0, 2}, {-1, -1, 1, 0}, "FFFF", Eager_Bits});
  cases.push_back({"MixedDiamond", {-1, -1, 0, 2}, {-1, -1, 1, 0}, "FIFI", Eager_Bits});
  cases.push_back({"LazyDiamond", {-1, -1, 0, 2}, {-1, -1, 1, 0}, "FFFF", Lazy_Bits});
  // Deeper than the invalidation recurses: the rest goes through the walk.
  cases.push_back({"DeepChain", chain(1500), std::vector<int>(1500, -1), std::string(1500, 'F'), Eager_Bits});
  cases.push_back({"DeepMixedChain", chain(1500), std::vector<int>(1500, -1), every_third(1500), Eager_Bits});
  cases.push_back({"DeepLazyChain", chain(1500), std::vector<int>(1500, -1), every_third(1500), Lazy_Bits});
  return cases;
}

class Formula_Paths : public Object_Test, public testing::WithParamInterface<Path_Case> {
 protected:
  void SetUp() override {
    Object_Test::SetUp();
    events.clear();
    Qv_Demon_Set demons = prototype.Get_Demons().Duplicate();
    demons.Install_Slot_Demon(
        2, [](Qv_Slot slot) { events.push_back(Index_Of(slot) + "=" + std::to_string(int(slot.Get()))); },
        Qv_Demon_On_Change);
    demons.Install_Slot_Demon(4, [](Qv_Slot slot) { events.push_back("invalid " + Index_Of(slot)); },
                              Qv_Demon_On_Invalidation);
    demons.Install_Type_Check(Logging_Type_Check, [](const Qv_Value& value) -> const char* {
      events.push_back("checked " + std::to_string(int(value)));
      return nullptr;
    });
    prototype.Set_Demons(demons);
  }
  void TearDown() override {
    Qv_Slot_Change_Hook = saved_hook_;
    prototype.Get_Queue().Clear();
    Object_Test::TearDown();
  }

  // Builds the graph with the given kinds, changes the input a few times
  // and reads the nodes; returns the demons' events and the values read.
  // demon_bits, when given, replace the graph's demon bits; type_checked
  // gives the VALUE slots the logging type check.
  std::vector<std::string> Run(const std::string& kinds, int demon_bits = -1, bool type_checked = false) {
    const Path_Case& graph = GetParam();
    const auto bits = static_cast<std::uint16_t>(demon_bits < 0 ? graph.demon_bits : demon_bits);
    events.clear();
    Qv_Object input = prototype.Create();
    input.Add(K().INDEX, -1);
    input.Add(K().VALUE, 0);
    input.Get_Slot(K().VALUE).Set_Demon_Bits(bits);
    std::vector<Qv_Object> nodes;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
      Qv_Object node = prototype.Create();
      node.Add(K().INDEX, int(i));
      Qv_Object first = graph.first[i] < 0 ? input : nodes[std::size_t(graph.first[i])];
      Qv_Object second = graph.second[i] < 0 ? Qv_Object() : nodes[std::size_t(graph.second[i])];
      node.Add(K().FIRST, first);
      node.Add(K().SECOND, second);
      node.Add(K().VALUE, 0);
      node.Get_Slot(K().VALUE).Set_Demon_Bits(bits);
      if (type_checked) node.Get_Slot(K().VALUE).Set_Type_Check(Logging_Type_Check);
      if (kinds[i] == 'F') {
        node.Set(K().VALUE, Follow.Make_Constraint());
      } else {
        std::vector<Qv_Slot> followed{first.Get_Slot(K().VALUE)};
        if (second.Valid()) followed.push_back(second.Get_Slot(K().VALUE));
        node.Set(K().VALUE, new Interface_Follower(followed));
      }
      // Both kinds take their dependencies now, so that every dependant
      // list holds its nodes in the same order.
      node.Get(K().VALUE);
      nodes.push_back(node);
    }
    std::vector<std::string> log;
    auto read = [&](const Qv_Object& node) {
      log.insert(log.end(), events.begin(), events.end());
      events.clear();
      log.push_back("read " + std::to_string(int(node.Get(K().VALUE))));
      log.insert(log.end(), events.begin(), events.end());
      events.clear();
    };
    read(nodes.back());
    for (int value : {5, 5, 7}) {
      input.Set(K().VALUE, value);
      read(nodes.back());
    }
    input.Set(K().VALUE, 9);
    for (const Qv_Object& node : nodes) read(node);
    input.Set(K().VALUE, 10);
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) read(*node);
    prototype.Get_Queue().Invoke();
    log.insert(log.end(), events.begin(), events.end());
    for (Qv_Object& node : nodes) node.Destroy();
    input.Destroy();
    return log;
  }

  static constexpr std::uint16_t Logging_Type_Check = 1;
  Qv_Slot_Change_Hook_Procedure saved_hook_ = Qv_Slot_Change_Hook;
};

TEST_P(Formula_Paths, FormulasGiveTheValuesAndDemonOrderOfTheInterfacePath) {
  const std::string& kinds = GetParam().kinds;
  std::vector<std::string> direct = Run(kinds);
  std::vector<std::string> through_interface = Run(std::string(kinds.size(), 'I'));
  EXPECT_EQ(direct, through_interface);
  // Not vacuous: demons ran besides the reads.
  EXPECT_GT(direct.size(), 4 + 2 * kinds.size());
}

// With a slot change hook, as the toolkit installs one, and without the
// logging demons (a formula's slot watched by a change demon takes the
// general way): the hook hears the same validations in the same order,
// each with the value stored.
TEST_P(Formula_Paths, FormulasTellTheSlotHookAsTheInterfacePathDoes) {
  const std::string& kinds = GetParam().kinds;
  const int validation_bit = GetParam().demon_bits & 1;
  Qv_Slot_Change_Hook = Log_Validation_Hook;
  std::vector<std::string> direct = Run(kinds, validation_bit);
  std::vector<std::string> through_interface = Run(std::string(kinds.size(), 'I'), validation_bit);
  EXPECT_EQ(direct, through_interface);
  // Not vacuous: the hook heard the last node's validations.
  const std::string last = "validated " + std::to_string(kinds.size() - 1) + "=";
  EXPECT_NE(std::find_if(direct.begin(), direct.end(),
                         [&](const std::string& event) { return event.rfind(last, 0) == 0; }),
            direct.end());
}

// A formula's int slot with a type check, watched only by the validation
// demon: the check hears each changed value where the interface path's
// does.
TEST_P(Formula_Paths, FormulasRunTheTypeChecksOfTheInterfacePath) {
  const std::string& kinds = GetParam().kinds;
  const int validation_bit = GetParam().demon_bits & 1;
  std::vector<std::string> direct = Run(kinds, validation_bit, true);
  std::vector<std::string> through_interface = Run(std::string(kinds.size(), 'I'), validation_bit, true);
  EXPECT_EQ(direct, through_interface);
  // Not vacuous: every change of every node was checked.
  EXPECT_GE(std::count_if(direct.begin(), direct.end(),
                          [](const std::string& event) { return event.rfind("checked ", 0) == 0; }),
            4 * static_cast<std::ptrdiff_t>(kinds.size()));
}

INSTANTIATE_TEST_SUITE_P(Graphs, Formula_Paths, testing::ValuesIn(Graph_Cases()), quarvel_tests::Row_Name());

}  // namespace
}  // namespace object_tests
