// Chains of formulas and webs far longer than the depth the stack allows
// for recursion: their propagation and their destruction, and the order of
// the demons either way.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/row_names.h"
#include "values_objects/constraints/constraint_context.h"
#include "values_objects/constraints/formula.h"
#include "values_objects/constraints/web.h"
#include "values_objects/objects/object_data.h"
#include "values_objects/tests/object_test_support.h"

namespace object_tests {
namespace {

using quarvel_tests::PrintTo;

Qv_Slot_Key Value_Key() {
  static const Qv_Slot_Key key = Key("VALUE");
  return key;
}

Qv_Slot_Key Keep_Key() {
  static const Qv_Slot_Key key = Key("KEEP");
  return key;
}

// Reads VALUE of the object in the formula's attached data, plus 1.
int follow(const Qv_Object&) {
  Qv_Object followed(Qv_Value(Qv_Current_Context->Get_Data()));
  return int(followed.Get(Value_Key())) + 1;
}

const Qv_Formula Follow(follow, "follow");

// Puts into VALUE of the object a formula that follows the other object;
// the formula's attached data holds the only lasting reference to it.
void Follow_Object(const Qv_Object& object, const Qv_Object& followed) {
  Qv_Formula follower = Follow;
  followed.Data()->Add_Reference();
  follower.Set_Data(followed.Data());
  object.Add(Value_Key(), follower.Make_Constraint());
  follower.Set_Data(nullptr);
  object.Get(Value_Key());
}

std::vector<std::string> events;

class Long_Chains : public Object_Test {
 protected:
  void SetUp() override {
    Object_Test::SetUp();
    events.clear();
    demons = prototype.Get_Demons().Duplicate();
    prototype.Set_Demons(demons);
  }
  void TearDown() override {
    prototype.Get_Queue().Clear();
    Object_Test::TearDown();
  }

  Qv_Demon_Set demons;
};

// A chain n1..nL after an input, with two branches a1-a2 and b1-b2 (made
// later) that follow nL. Each node also holds a leaf object kI in KEEP.
struct Chain_Case {
  const char* name;
  int length;
};

class Demon_Order : public Long_Chains, public testing::WithParamInterface<Chain_Case> {};

TEST_P(Demon_Order, ChangeDemonsRunInInvalidationOrderAndDestroyDemonsInReleaseOrder) {
  const int length = GetParam().length;
  demons.Install_Slot_Demon(2, [](Qv_Slot slot) { events.push_back(slot.Owning_Object().Get_Name()); },
                            Qv_Demon_On_Change);
  demons.Install_Object_Demon(Qv_Destroy_Demon, [](Qv_Object object) { events.push_back(object.Get_Name()); });
  Qv_Object input = prototype.Create("input");
  input.Add(Value_Key(), 0);
  auto node = [&](const std::string& name, const Qv_Object& followed) {
    Qv_Object object = prototype.Create(name.c_str());
    Follow_Object(object, followed);
    object.Get_Slot(Value_Key()).Set_Demon_Bits(3);
    return object;
  };
  std::vector<std::string> chain_names;
  std::vector<std::string> keep_names;
  Qv_Object last = input;
  for (int i = 1; i <= length; ++i) {
    Qv_Object next = node("n" + std::to_string(i), last);
    next.Add(Keep_Key(), prototype.Create(("k" + std::to_string(i)).c_str()));
    chain_names.push_back("n" + std::to_string(i));
    keep_names.push_back("k" + std::to_string(i));
    last = next;
  }
  Qv_Object a2 = node("a2", node("a1", last));
  Qv_Object b2 = node("b2", node("b1", last));
  last = Qv_Object();
  prototype.Get_Queue().Invoke();
  events.clear();

  input.Set(Value_Key(), 1);
  EXPECT_EQ(int(a2.Get(Value_Key())), length + 3);
  std::vector<std::string> changed = chain_names;
  changed.insert(changed.end(), {"b1", "b2", "a1", "a2"});
  EXPECT_EQ(events, changed);

  events.clear();
  a2 = Qv_Object();
  EXPECT_EQ(events, (std::vector<std::string>{"a2", "a1"}));
  events.clear();
  b2 = Qv_Object();
  std::vector<std::string> destroyed = {"b2", "b1"};
  destroyed.insert(destroyed.end(), chain_names.rbegin(), chain_names.rend());
  destroyed.insert(destroyed.end(), keep_names.begin(), keep_names.end());
  EXPECT_EQ(events, destroyed);
  EXPECT_EQ(input.Get_Slot(Value_Key()).Record()->dependants, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Lengths, Demon_Order,
                         testing::Values(Chain_Case{"Short", 4}, Chain_Case{"BeyondTheDepthOfRecursion", 2500}),
                         quarvel_tests::Row_Name());

// A chain whose slots have no validation demon: after the input changes,
// the read of its end computes it, finishing the deepest node first.
class Lazy_Read_Order : public Long_Chains, public testing::WithParamInterface<Chain_Case> {};

TEST_P(Lazy_Read_Order, ChangeDemonsRunFromTheDeepestNodeUp) {
  const int length = GetParam().length;
  demons.Install_Slot_Demon(2, [](Qv_Slot slot) { events.push_back(slot.Owning_Object().Get_Name()); },
                            Qv_Demon_On_Change);
  Qv_Object input = prototype.Create("input");
  input.Add(Value_Key(), 0);
  std::vector<std::string> chain_names;
  std::vector<Qv_Object> chain;
  Qv_Object last = input;
  for (int i = 1; i <= length; ++i) {
    chain.push_back(prototype.Create(("n" + std::to_string(i)).c_str()));
    Follow_Object(chain.back(), last);
    chain.back().Get_Slot(Value_Key()).Set_Demon_Bits(2);
    chain_names.push_back("n" + std::to_string(i));
    last = chain.back();
  }
  prototype.Get_Queue().Invoke();
  events.clear();

  input.Set(Value_Key(), 1);
  prototype.Get_Queue().Invoke();
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(int(last.Get(Value_Key())), length + 1);
  prototype.Get_Queue().Invoke();
  EXPECT_EQ(events, chain_names);
  EXPECT_EQ(int(chain[length / 2].Get(Value_Key())), length / 2 + 2);
}

INSTANTIATE_TEST_SUITE_P(Lengths, Lazy_Read_Order,
                         testing::Values(Chain_Case{"Short", 4}, Chain_Case{"BeyondTheDepthOfRecursion", 2500}),
                         quarvel_tests::Row_Name());

TEST_F(Long_Chains, MillionFormulasReadLazilyFromTheEndAreComputed) {
  constexpr int Length = 1000000;
  Qv_Object input = prototype.Create();
  input.Add(Value_Key(), 0);
  Qv_Object last = input;
  for (int i = 0; i < Length; ++i) {
    Qv_Object next = prototype.Create();
    Follow_Object(next, last);
    next.Get_Slot(Value_Key()).Set_Demon_Bits(0);
    last = next;
  }
  input.Set(Value_Key(), 1);
  EXPECT_EQ(int(last.Get(Value_Key())), Length + 1);
  input.Set(Value_Key(), 5);
  EXPECT_EQ(int(last.Get(Value_Key())), Length + 5);
  last = Qv_Object();
  EXPECT_EQ(input.Get_Slot(Value_Key()).Record()->dependants, nullptr);
}

TEST_F(Long_Chains, MillionFormulasPropagateAndAreDestroyedWhenTheLastHandleGoes) {
  constexpr int Length = 1000000;
  static int destroyed = 0;
  destroyed = 0;
  demons.Install_Object_Demon(Qv_Destroy_Demon, [](Qv_Object) { ++destroyed; });
  Qv_Object input = prototype.Create();
  input.Add(Value_Key(), 0);
  Qv_Object last = input;
  for (int i = 0; i < Length; ++i) {
    Qv_Object next = prototype.Create();
    Follow_Object(next, last);
    last = next;
  }
  input.Set(Value_Key(), 1);
  EXPECT_EQ(int(last.Get(Value_Key())), Length + 1);
  last = Qv_Object();
  EXPECT_EQ(destroyed, Length);
  EXPECT_EQ(input.Get_Slot(Value_Key()).Record()->dependants, nullptr);
}

// --- Chains through webs ------------------------------------------------------------

// The keys of the web chains, registered at first use.
struct Web_Chain_Keys {
  Qv_Slot_Key INPUT = Key("INPUT");
  Qv_Slot_Key PREVIOUS = Key("PREVIOUS");
  Qv_Slot_Key NEXT = Key("NEXT");
  Qv_Slot_Key COPY = Key("COPY");
};

const Web_Chain_Keys& W() {
  static const Web_Chain_Keys keys;
  return keys;
}

bool made_through_value(Qv_Slot slot) { return slot.Key() == Value_Key(); }

// A web following the object in PREVIOUS: its input is that object's
// VALUE, its output its own VALUE, which it sets to the input plus 1. The
// followed object names its follower in NEXT.
void declare_following(Qv_Slot slot, Qv_Web_Init& init) {
  Qv_Object self = slot.Owning_Object();
  init.Note_Input(self.Get(W().PREVIOUS, Qv_Get_Bypass_Context), Value_Key());
  init.Add_Output(self, Value_Key());
}

void keep_following(Qv_Web_Events& events) {
  events.Move_First();
  Qv_Object followed = events.Get().Owning_Object();
  Qv_Object self = followed.Get(W().NEXT, Qv_Get_Bypass_Context);
  self.Set(Value_Key(), int(followed.Get(Value_Key())) + 1);
}

const Qv_Web Following_Web(made_through_value, declare_following, keep_following);

// A web of one object: VALUE is INPUT plus 1.
void declare_adding(Qv_Slot slot, Qv_Web_Init& init) {
  Qv_Object self = slot.Owning_Object();
  init.Note_Input(self, W().INPUT);
  init.Add_Output(self, Value_Key());
}

void keep_adding(Qv_Web_Events& events) {
  events.Move_First();
  Qv_Object self = events.Get().Owning_Object();
  self.Set(Value_Key(), int(self.Get(W().INPUT)) + 1);
}

const Qv_Web Adding_Web(made_through_value, declare_adding, keep_adding);

// Puts into VALUE of the object a web that follows the other object. The
// slots of both ways get no validation demon.
void Web_Follow(const Qv_Object& object, const Qv_Object& followed) {
  object.Add(W().PREVIOUS, followed);
  followed.Add(W().NEXT, object);
  object.Add(Value_Key(), 0);
  object.Set(Value_Key(), Following_Web.Make_Constraint());
  object.Get(Value_Key());
  object.Get_Slot(Value_Key()).Set_Demon_Bits(0);
}

// Puts into INPUT of the object a formula following the other object, and
// into VALUE a web adding 1 to INPUT.
void Formula_And_Web_Follow(const Qv_Object& object, const Qv_Object& followed) {
  Qv_Formula follower = Follow;
  followed.Data()->Add_Reference();
  follower.Set_Data(followed.Data());
  object.Add(W().INPUT, follower.Make_Constraint());
  follower.Set_Data(nullptr);
  object.Add(Value_Key(), 0);
  object.Set(Value_Key(), Adding_Web.Make_Constraint());
  object.Get(Value_Key());
  object.Get_Slot(W().INPUT).Set_Demon_Bits(0);
  object.Get_Slot(Value_Key()).Set_Demon_Bits(0);
}

struct Web_Chain_Case {
  const char* name;
  int links;
  void (*follow)(const Qv_Object& object, const Qv_Object& followed);
  int added_per_link;
};

class Web_Chains : public Long_Chains, public testing::WithParamInterface<Web_Chain_Case> {};

// Slots without a validation demon: the read of the end validates the
// whole chain, from the deepest link up.
TEST_P(Web_Chains, DeepChainReadLazilyFromTheEndIsComputed) {
  const Web_Chain_Case& c = GetParam();
  Qv_Object input = prototype.Create();
  input.Add(Value_Key(), 0);
  std::vector<Qv_Object> chain;
  chain.reserve(c.links);
  Qv_Object last = input;
  for (int i = 0; i < c.links; ++i) {
    chain.push_back(prototype.Create());
    c.follow(chain.back(), last);
    last = chain.back();
  }
  prototype.Get_Queue().Invoke();
  for (int value : {1, 7}) {
    input.Set(Value_Key(), value);
    EXPECT_EQ(int(last.Get(Value_Key())), value + c.links * c.added_per_link);
    EXPECT_EQ(int(chain[c.links / 2].Get(Value_Key())), value + (c.links / 2 + 1) * c.added_per_link);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Links, Web_Chains,
    testing::Values(Web_Chain_Case{"ShortWebs", 4, Web_Follow, 1},
                    Web_Chain_Case{"ShortFormulasAndWebs", 4, Formula_And_Web_Follow, 2},
                    Web_Chain_Case{"DeepWebs", 300000, Web_Follow, 1},
                    Web_Chain_Case{"DeepFormulasAndWebs", 200000, Formula_And_Web_Follow, 2}),
    quarvel_tests::Row_Name());

// A web of two outputs following the object in PREVIOUS: its input is that
// object's COPY, and it sets its own VALUE and COPY to the input plus 1.
// COPY, declared last, is invalidated first, and the next web follows it.
void declare_copying(Qv_Slot slot, Qv_Web_Init& init) {
  Qv_Object self = slot.Owning_Object();
  init.Note_Input(self.Get(W().PREVIOUS, Qv_Get_Bypass_Context), W().COPY);
  init.Add_Output(self, Value_Key());
  init.Add_Output(self, W().COPY);
}

void keep_copying(Qv_Web_Events& events) {
  events.Move_First();
  Qv_Object followed = events.Get().Owning_Object();
  Qv_Object self = followed.Get(W().NEXT, Qv_Get_Bypass_Context);
  const int value = int(followed.Get(W().COPY)) + 1;
  self.Set(Value_Key(), value);
  self.Set(W().COPY, value);
}

const Qv_Web Copying_Web(made_through_value, declare_copying, keep_copying);

class Web_Invalidation_Order : public Long_Chains, public testing::WithParamInterface<Chain_Case> {};

// Each output's dependants are told before the web's next output is
// invalidated, however deep the chain: the invalidation demons queue every
// COPY down the chain, then the VALUEs from the deepest up.
TEST_P(Web_Invalidation_Order, EachOutputsDependantsAreToldBeforeTheNextOutput) {
  const int length = GetParam().length;
  demons.Install_Slot_Demon(
      2,
      [](Qv_Slot slot) {
        events.push_back(slot.Owning_Object().Get_Name() + std::string(slot.Key() == W().COPY ? ".COPY" : ".VALUE"));
      },
      Qv_Demon_On_Invalidation);
  Qv_Object input = prototype.Create("input");
  input.Add(W().COPY, 0);
  std::vector<Qv_Object> chain;
  std::vector<std::string> expected;
  Qv_Object last = input;
  for (int i = 1; i <= length; ++i) {
    Qv_Object object = prototype.Create(("n" + std::to_string(i)).c_str());
    object.Add(W().PREVIOUS, last);
    last.Add(W().NEXT, object);
    object.Add(W().COPY, 0);
    object.Add(Value_Key(), 0);
    object.Set(Value_Key(), Copying_Web.Make_Constraint());
    object.Get(Value_Key());
    object.Get_Slot(Value_Key()).Set_Demon_Bits(2);
    object.Get_Slot(W().COPY).Set_Demon_Bits(2);
    expected.push_back("n" + std::to_string(i) + ".COPY");
    chain.push_back(object);
    last = object;
  }
  for (int i = length; i >= 1; --i) expected.push_back("n" + std::to_string(i) + ".VALUE");
  prototype.Get_Queue().Invoke();
  events.clear();

  input.Set(W().COPY, 1);
  prototype.Get_Queue().Invoke();
  EXPECT_EQ(events, expected);
  EXPECT_EQ(int(last.Get(Value_Key())), length + 1);
  EXPECT_EQ(int(chain[length / 2].Get(W().COPY)), length / 2 + 2);
}

INSTANTIATE_TEST_SUITE_P(Lengths, Web_Invalidation_Order,
                         testing::Values(Chain_Case{"Short", 4}, Chain_Case{"BeyondTheDepthOfRecursion", 2500}),
                         quarvel_tests::Row_Name());

}  // namespace
}  // namespace object_tests
