/*
 * Checks how constraints and dependants attached to an object's slot behave when the slot is
 * invalidated, set, given a computed value, removed or destroyed. Each test puts scripted
 * constraints on a slot, provokes one event, and reads the outcome back through the slot's value,
 * call counters, log strings or the slot's iterators. Logs and counters are reset after the setup,
 * so they hold the tested event alone. The constraints are mostly locals that the slot holds by
 * pointer, while the fixture's prototype outlives the test body, so a slot still holding one at
 * the end is removed, or the dependency is, before the locals go.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/row_names.h"
#include "values_objects/constraints/constraint_context.h"
#include "values_objects/constraints/formula.h"
#include "values_objects/tests/object_test_support.h"

namespace object_tests {
namespace {

using quarvel_tests::PrintTo;
using Constraint_Slots = Object_Test;

// Builds a callback that supplies a fixed number and counts its calls. The counter's address is
// copied into the callback, so the counter must live as long as the constraint holding it; with
// null nothing is counted.
Test_Constraint::Compute Gives(int number, int* asked = nullptr) {
  return [number, asked](Qv_Slot, Qv_Value& value) {
    if (asked != nullptr) ++*asked;
    value = number;
    return true;
  };
}

// The order of invalidation decides, not the order of adding: second then first gives 1, first
// then second gives 2. Both constraints are asked on the read either way.
TEST_F(Constraint_Slots, TheLastConstraintToInvalidateSuppliesTheValue) {
  int first_asked = 0;
  int second_asked = 0;
  Test_Constraint first(nullptr, Gives(1, &first_asked));
  Test_Constraint second(nullptr, Gives(2, &second_asked));
  first.overridden_by_sets = second.overridden_by_sets = false;
  prototype.Add(A, 0);
  Qv_Slot slot = prototype.Get_Slot(A);
  slot.Set_Demon_Bits(0);  // validated by reads only
  slot.Add_Constraint(&first);
  slot.Add_Constraint(&second);
  // This read settles whatever adding the constraints left pending, and the counters are zeroed
  // after it, so the counts of 1 below belong to the two invalidations alone.
  prototype.Get(A);
  first_asked = second_asked = 0;
  slot.Invalidate(&second);
  slot.Invalidate(&first);
  EXPECT_EQ(int(prototype.Get(A)), 1);
  EXPECT_EQ(first_asked, 1);
  EXPECT_EQ(second_asked, 1);  // asked too, its value dropped
  slot.Invalidate(&first);
  slot.Invalidate(&second);
  EXPECT_EQ(int(prototype.Get(A)), 2);
  prototype.Remove_Slot(A);
}

// Invalidates its own slot again while the slot is being invalidated: the
// node must not be linked into the invalid list twice.
class Reinvalidating : public Test_Constraint {
 public:
  using Test_Constraint::Test_Constraint;
  // Must be assigned before the first notice arrives, since Invalidated uses it in place of the
  // slot it is handed.
  Qv_Slot own;
  // Runs inside the notice that own is giving. If each nested call began a new notice, the two
  // would call each other without end.
  void Invalidated(Qv_Slot, Qv_Constraint*) override { own.Invalidate(this); }
};

// The constraint invalidates itself from outside twice and from inside as well, with the other one
// in between. Its last call is the latest, so its 4 wins over 9, and it is still asked only once.
TEST_F(Constraint_Slots, InvalidatingAgainDuringInvalidationKeepsTheListFinite) {
  int asked = 0;
  Reinvalidating echo(nullptr, Gives(4, &asked));
  Test_Constraint other(nullptr, Gives(9));
  echo.overridden_by_sets = other.overridden_by_sets = false;
  prototype.Add(A, 0);
  Qv_Slot slot = prototype.Get_Slot(A);
  slot.Set_Demon_Bits(0);
  echo.own = slot;
  slot.Add_Constraint(&other);
  slot.Add_Constraint(&echo);
  slot.Get_Value();
  prototype.Get(A);
  slot.Add_Dependency(&echo);  // echo hears its own slot's invalidation
  asked = 0;
  slot.Invalidate(&echo);  // echo re-invalidates from inside: it goes second, after itself
  slot.Invalidate(&other);
  slot.Invalidate(&echo);
  EXPECT_EQ(int(prototype.Get(A)), 4);
  EXPECT_EQ(asked, 1);
  prototype.Remove_Slot(A);
}

// An Explicit_Set only names a direct set as a cause. Adding it as a constraint or a dependant
// leaves both lists empty, so this slot needs no removal before the local goes.
TEST_F(Constraint_Slots, ExplicitSetNeverEntersAListAndNarrowChecksTheKind) {
  Explicit_Set set(Qv_SET_KEEPS_FORMULA);
  prototype.Add(A, 1);
  Qv_Slot slot = prototype.Get_Slot(A);
  slot.Add_Constraint(&set);
  slot.Add_Dependency(&set);
  Qv_Constraint_Iterator constraints(slot);
  // An iterator starts before the first entry, so Move_Next comes before the first Get; a null
  // from Get marks the end.
  constraints.Move_Next();
  EXPECT_EQ(constraints.Get(), nullptr);
  Qv_Dependency_Iterator dependants(slot);
  dependants.Move_Next();
  EXPECT_EQ(dependants.Get(), nullptr);
  EXPECT_EQ(Explicit_Set::Narrow(&set)->Set_Flags(), Qv_SET_KEEPS_FORMULA);
  EXPECT_STREQ(set.Get_Name(), "**EXPLICIT SET**");
  Test_Constraint other;
  EXPECT_FALSE(Explicit_Set::Test(&other));
  // The fatal error ends a child process that GoogleTest starts for the statement, so the test
  // itself goes on. The message is matched as a regular expression, hence the escaped asterisks
  // and full stops.
  EXPECT_DEATH(Explicit_Set::Narrow(&other),
               "\\*\\* Quarvel Error: Constraint narrowed to Explicit_Set type is not an Explicit_Set\\.");
  EXPECT_DEATH(slot.Add_Constraint(nullptr), "\\*\\* \\*\\* NULL constraint added to slot\\.\n  Object = ");
  EXPECT_DEATH(slot.Add_Dependency(nullptr), "\\*\\* \\*\\* NULL dependency added to slot\\.\n  Object = ");
}

// Keeps the flags of every direct set it hears of.
class Flag_Recorder : public Test_Constraint {
 public:
  std::vector<int> flags;
  // Test comes before Narrow because narrowing a constraint of another kind is a fatal error.
  // Changes with other causes leave no entry.
  void Changed(Qv_Slot, Qv_Constraint* cause, const Qv_Value&, const Qv_Value&) override {
    if (Explicit_Set::Test(cause)) flags.push_back(Explicit_Set::Narrow(cause)->Set_Flags());
  }
};

TEST_F(Constraint_Slots, ADirectSetHandsTheAnimationFlagsToTheDependants) {
  Flag_Recorder recorder;
  prototype.Add(A, 1);
  prototype.Get_Slot(A).Add_Dependency(&recorder);
  const int with_and_bypass = Qv_SET_WITH_ANIMATION | Qv_SET_BYPASSES_ANIMATION;
  prototype.Set(A, 2, Qv_SET_WITH_ANIMATION);
  prototype.Set(A, 3, Qv_SET_BYPASSES_ANIMATION);
  prototype.Set(A, 4, with_and_bypass | Qv_Set_May_Exist);
  // An assertion that stops the test, since the lines below index three entries.
  ASSERT_EQ(recorder.flags.size(), 3u);
  // The mask limits the comparison to the animation flags; Qv_Set_May_Exist, passed with the third
  // set, must not show among them.
  EXPECT_EQ(recorder.flags[0] & 0xF0000, Qv_SET_WITH_ANIMATION);
  EXPECT_EQ(recorder.flags[1] & 0xF0000, Qv_SET_BYPASSES_ANIMATION);
  EXPECT_EQ(recorder.flags[2] & 0xF0000, with_and_bypass);
  prototype.Remove_Slot(A);
}

// A set removes a constraint whose overridden_by_sets is left on, and A then keeps the 10. With it
// off, the constraint stays in B through the set of 20.
TEST_F(Constraint_Slots, SetRemovesConstraintsItOverridesAndKeepsTheOthers) {
  std::vector<std::string> log;
  Test_Constraint removable(&log, Gives(1));
  Test_Constraint lasting(&log, Gives(2));
  lasting.overridden_by_sets = false;
  prototype.Add(A, &removable);
  prototype.Add(B, &lasting);
  EXPECT_EQ(int(prototype.Get(A)), 1);
  EXPECT_EQ(int(prototype.Get(B)), 2);
  prototype.Set(A, 10);
  prototype.Set(B, 20);
  EXPECT_TRUE(removable.removed);
  EXPECT_FALSE(lasting.removed);
  EXPECT_EQ(int(prototype.Get(A)), 10);
  // Invalidating through the kept constraint has it asked again, so the read gives its 2 in place
  // of the 20.
  prototype.Get_Slot(B).Invalidate(&lasting);
  EXPECT_EQ(int(prototype.Get(B)), 2);
  // Only B still holds a local constraint; the set has already taken the other one out of A.
  prototype.Remove_Slot(B);
}

// Setting a constraint on the prototype makes one further constraint, recorded in made, for the
// instance that inherits the slot. The instance with its own value of 99 gets none, so made holds
// one entry.
TEST_F(Constraint_Slots, ConstraintPutIntoAPrototypeReachesInheritingInstances) {
  prototype.Add(A, 1);
  Qv_Object instance = prototype.Create();
  Qv_Object own_value = prototype.Create();
  own_value.Set(A, 99);
  // The instance reads the plain inherited 1 first, so the 5 below shows that a constraint
  // arriving later still reaches it.
  instance.Get(A);
  Test_Constraint formula(nullptr, Gives(5));
  formula.made = &made;
  prototype.Set(A, &formula);
  EXPECT_EQ(int(instance.Get(A)), 5);
  EXPECT_EQ(int(own_value.Get(A)), 99);
  ASSERT_EQ(made.size(), 1u);
  Qv_Constraint_Iterator constraints(instance.Get_Slot(A));
  constraints.Move_Next();
  EXPECT_EQ(constraints.Get(), made[0]);
  prototype.Remove_Slot(A);
}

// The writer is never added to the slot; it serves only as the cause. The log entry lacks the
// "(set)" that a direct set leaves, which tells the two kinds of change apart.
TEST_F(Constraint_Slots, StoredComputedValueTellsDependantsWithItsCause) {
  std::vector<std::string> log;
  Test_Constraint watcher(&log);
  Test_Constraint writer;
  prototype.Add(A, 1);
  Qv_Slot slot = prototype.Get_Slot(A);
  Qv_Dependant_Node* node = slot.Add_Dependency(&watcher);
  log.clear();
  slot.Store_Computed_Value(Qv_Value(6), &writer);
  EXPECT_EQ(int(prototype.Get(A)), 6);
  EXPECT_EQ(log, std::vector<std::string>{"Changed A 1->6"});
  slot.Remove_Dependency(node);
}

TEST_F(Constraint_Slots, AConstraintLeavesASlotGivenOnlyItself) {
  std::vector<std::string> log;
  Test_Constraint leaving(&log, Gives(3));
  Test_Constraint staying(&log, Gives(4));
  // Neither constraint is dropped by a set, so both can be in the slot together.
  staying.overridden_by_sets = leaving.overridden_by_sets = false;
  prototype.Add(A, 1);
  prototype.Set(A, static_cast<Qv_Constraint*>(&staying));
  prototype.Set(A, static_cast<Qv_Constraint*>(&leaving));
  Qv_Slot slot = prototype.Get_Slot(A);
  slot.Add_Dependency(&leaving);
  slot.Add_Dependency(&staying);
  log.clear();
  slot.Remove_Dependency(&leaving);
  slot.Remove_Constraint(&leaving);
  EXPECT_EQ(log, (std::vector<std::string>{"Dependency_Removed A", "Constraint_Removed A"}));
  // Asked again, or for a slot that never held it, nothing happens.
  slot.Remove_Dependency(&leaving);
  slot.Remove_Constraint(&leaving);
  prototype.Add(B, 1);
  prototype.Get_Slot(B).Remove_Constraint(&staying);
  // The repeated removals, and the one from B, where the constraint never was, notify nobody: the
  // log still has its two entries, and the constraint's place in A is untouched.
  EXPECT_EQ(log.size(), 2u);
  EXPECT_FALSE(staying.removed);
  Qv_Constraint_Iterator constraints(slot);
  constraints.Move_Next();
  EXPECT_EQ(constraints.Get(), &staying);
  constraints.Move_Next();
  EXPECT_EQ(constraints.Get(), nullptr);
  Qv_Dependency_Iterator dependants(slot);
  dependants.Move_Next();
  EXPECT_EQ(dependants.Get(), &staying);
  prototype.Remove_Slot(A);
}

// Kept outside the test because the demon is a plain function with nowhere to carry state; the
// test clears it first.
std::vector<Qv_Slot_Key> demon_runs;
void Record_Demon(Qv_Slot slot) { demon_runs.push_back(slot.Key()); }

// The bit marks the demon as queued for one slot: a second request for A is refused while the
// first waits, yet B accepts the same bit. Removing B's slot drops its entry, so only A is
// recorded.
TEST_F(Constraint_Slots, ADemonQueuedForASlotRunsOnceAndLeavesWithAFreedRecord) {
  demon_runs.clear();
  prototype.Add(A, 1);
  prototype.Add(B, 2);
  constexpr std::uint16_t bit = 0x4000;
  EXPECT_TRUE(prototype.Get_Slot(A).Queue_Demon(Record_Demon, bit));
  EXPECT_FALSE(prototype.Get_Slot(A).Queue_Demon(Record_Demon, bit));
  EXPECT_TRUE(prototype.Get_Slot(B).Queue_Demon(Record_Demon, bit));
  prototype.Remove_Slot(B);
  prototype.Get(A);
  EXPECT_EQ(demon_runs, std::vector<Qv_Slot_Key>{A});
  // Run, the bit may be queued again.
  EXPECT_TRUE(prototype.Get_Slot(A).Queue_Demon(Record_Demon, bit));
  prototype.Get(A);
  EXPECT_EQ(demon_runs.size(), 2u);
}

// The callback reads the slot being validated. The inner read returns the old 1 instead of asking
// the constraint again, so the outer one yields 1 + 1 = 2.
TEST_F(Constraint_Slots, ReadingItsOwnSlotWhileValidatingGivesTheOldValue) {
  Qv_Object object = prototype.Create();
  object.Add(A, 1);
  Test_Constraint incrementer(nullptr, [](Qv_Slot slot, Qv_Value& value) {
    value = int(slot.Owning_Object().Get(slot.Key())) + 1;
    return true;
  });
  object.Set(A, &incrementer);
  EXPECT_EQ(int(object.Get(A)), 2);
  object.Remove_Slot(A);
}

TEST_F(Constraint_Slots, DestroyingTheObjectWhileItsSlotIsValidated) {
  // Static, so that the callback can reach the object without capturing it.
  static Qv_Object doomed;
  doomed = prototype.Create();
  Test_Constraint destroyer(nullptr, [](Qv_Slot, Qv_Value& value) {
    doomed.Destroy();
    value = 3;
    return true;
  });
  doomed.Add(A, &destroyer);
  Qv_Object held = doomed;
  // The callback destroys the object and then supplies 3. That value is lost with the slot, and
  // the read through the second handle reports a missing slot, returned as a value because of the
  // flag.
  EXPECT_EQ(held.Get(A, Qv_Get_Errors_As_Values).Type(), Qv_MISSING_SLOT_ERROR_ID);
  EXPECT_FALSE(held.Valid());
  EXPECT_TRUE(destroyer.removed);
}

TEST_F(Constraint_Slots, DefaultContextIsCurrentAndScopesRestore) {
  EXPECT_EQ(Qv_Current_Context, &Qv_Default_Context);
  EXPECT_EQ(Qv_Default_Context.ID(), 0);
  EXPECT_EQ(Qv_Default_Context.Get_Data(), nullptr);
  {
    Qv_Default_Constraint_Context other;
    // The inner braces end the scope, which puts the former context back. It is declared after the
    // context it installs and so is destroyed first.
    Qv_Context_Scope scope(other);
    EXPECT_EQ(Qv_Current_Context, &other);
  }
  EXPECT_EQ(Qv_Current_Context, &Qv_Default_Context);
}

}  // namespace
}  // namespace object_tests

namespace object_tests {
namespace {

// Removes another dependant of the slot when it is told of a change, as a
// formula that stops reading the slot in a run during the notice would.
class Removing_Dependant : public Test_Constraint {
 public:
  using Test_Constraint::Test_Constraint;
  Qv_Slot slot;
  Qv_Dependant_Node* victim = nullptr;
  void Changed(Qv_Slot changed, Qv_Constraint* cause, const Qv_Value& old_value, const Qv_Value& new_value) override {
    Test_Constraint::Changed(changed, cause, old_value, new_value);
    // The exchange clears the field before the call, so a later change cannot remove the same node
    // twice.
    if (victim != nullptr) slot.Remove_Dependency(std::exchange(victim, nullptr));
  }
};

TEST_F(Constraint_Slots, DependantRemovedDuringANoticeIsSkippedAndUnlinkedAfterwards) {
  std::vector<std::string> log;
  std::vector<std::string> victim_log;
  prototype.Add(A, 1);
  Qv_Slot slot = prototype.Get_Slot(A);
  Test_Constraint victim(&victim_log);
  Removing_Dependant remover(&log);
  remover.slot = slot;
  // A new dependant goes to the front of the list, so the victim is added first to stand behind
  // the remover and still be waiting when the remover is told.
  remover.victim = slot.Add_Dependency(&victim);
  Qv_Dependant_Node* remover_node = slot.Add_Dependency(&remover);  // first in the list
  log.clear();
  victim_log.clear();
  prototype.Set(A, 2);
  EXPECT_EQ(log, std::vector<std::string>{"Changed A 1->2 (set)"});
  // No "Changed" entry: the victim was skipped by the notice already under way and heard only of
  // its removal.
  EXPECT_EQ(victim_log, std::vector<std::string>{"Dependency_Removed A"});
  Qv_Dependency_Iterator dependants(slot);
  dependants.Move_Next();
  EXPECT_EQ(dependants.Get(), &remover);
  dependants.Move_Next();
  EXPECT_EQ(dependants.Get(), nullptr);
  slot.Remove_Dependency(remover_node);
}

// A chain of formulas on one object, each slot one more than the one before.
int b_from_a(const Qv_Object& self) { return int(self.Get(Key("A"))) + 1; }
int c_from_b(const Qv_Object& self) { return int(self.Get(Key("B"))) + 1; }
int d_from_c(const Qv_Object& self) { return int(self.Get(Key("C"))) + 1; }
const Qv_Formula B_From_A(b_from_a, "b_from_a");
const Qv_Formula C_From_B(c_from_b, "c_from_b");
const Qv_Formula D_From_C(d_from_c, "d_from_c");

// Told of an invalidation deep in the chain: removes a later dependant of a
// slot above it, or invalidates that slot through another of its constraints.
class Reaching_Up : public Test_Constraint {
 public:
  using Test_Constraint::Test_Constraint;
  // The slot to act on, higher in the chain than the one that reports the invalidation. With both
  // pointers below left null the constraint merely logs.
  Qv_Slot above;
  Qv_Dependant_Node* victim = nullptr;
  Qv_Constraint* other = nullptr;
  void Invalidated(Qv_Slot slot, Qv_Constraint* cause) override {
    Test_Constraint::Invalidated(slot, cause);
    // Each pointer is cleared before its call, so the action happens once even if the call leads
    // to another notice here.
    if (victim != nullptr) above.Remove_Dependency(std::exchange(victim, nullptr));
    if (other != nullptr) above.Invalidate(std::exchange(other, nullptr));
  }
};

struct Reach_Case {
  const char* name;
  bool removes_dependant;  // else it invalidates the slot through another constraint
};

class Reaching_Into_A_Chain : public Object_Test, public testing::WithParamInterface<Reach_Case> {};

// The slots that a chain of formulas is telling stay marked as being told
// while a constraint below them runs: a dependant it removes from one of
// them is skipped and unlinked afterwards, and a constraint it invalidates
// there goes after the formula that invalidated the slot first.
TEST_P(Reaching_Into_A_Chain, TheSlotsAboveAreStillBeingTold) {
  const bool removes = GetParam().removes_dependant;
  const Qv_Slot_Key D = Key("D");
  std::vector<std::string> victim_log;
  std::vector<std::string> other_log;
  std::vector<std::string> reacher_log;
  Test_Constraint victim(&victim_log);
  Test_Constraint other(&other_log, Gives(99));
  // Must survive the set that puts the formula into C below.
  other.overridden_by_sets = false;
  Reaching_Up reacher(&reacher_log);
  // With A at 1 the chain gives B 2, C 3 and D 4; setting A to 2 later gives 3, 4 and 5.
  prototype.Add(A, 1);
  prototype.Add(B, B_From_A.Make_Constraint());
  prototype.Add(C, 0);
  Qv_Slot c = prototype.Get_Slot(C);
  c.Add_Constraint(&other);
  prototype.Set(C, C_From_B.Make_Constraint());
  EXPECT_EQ(int(prototype.Get(C)), 3);
  Qv_Dependant_Node* victim_node = c.Add_Dependency(&victim);
  prototype.Add(D, D_From_C.Make_Constraint());  // its node goes before the victim's
  EXPECT_EQ(int(prototype.Get(D)), 4);
  // Hung on the last slot, so it is told while C is still in the middle of telling its own
  // dependants.
  prototype.Get_Slot(D).Add_Dependency(&reacher);
  reacher.above = c;
  if (removes) {
    reacher.victim = victim_node;
  } else {
    reacher.other = &other;
  }
  victim_log.clear();
  other_log.clear();
  reacher_log.clear();
  prototype.Set(A, 2);
  EXPECT_EQ(reacher_log, std::vector<std::string>{"Invalidated D"});
  EXPECT_EQ(int(prototype.Get(D)), 5);
  // C is 4 and not 99 in both cases: a constraint invalidated from within the notice ranks behind
  // the formula that began it, although it was invalidated later.
  EXPECT_EQ(int(prototype.Get(C)), 4);
  if (removes) {
    EXPECT_EQ(victim_log, std::vector<std::string>{"Dependency_Removed C"});
    Qv_Dependency_Iterator dependants(c);
    dependants.Move_Next();
    EXPECT_TRUE(Formula_Constraint::Test(dependants.Get()));
    dependants.Move_Next();
    EXPECT_EQ(dependants.Get(), nullptr);
  } else {
    // One "Invalidated" entry although C was invalidated twice: the nested call started no second
    // notice.
    EXPECT_EQ(victim_log, (std::vector<std::string>{"Invalidated C", "Changed C 3->4"}));
    EXPECT_EQ(other_log, std::vector<std::string>{"Get C"});  // asked too, its value dropped
    // Here the victim is still linked, and it is a local, so its node has to leave the slot.
    c.Remove_Dependency(victim_node);
  }
  prototype.Get_Slot(D).Remove_Dependency(&reacher);
  prototype.Remove_Slot(D);
  prototype.Remove_Slot(C);
}

// The last argument names the cases. GoogleTest requires those names to be unique and made of
// letters, digits and underscores, which a new row must respect.
INSTANTIATE_TEST_SUITE_P(Notices, Reaching_Into_A_Chain,
                         testing::Values(Reach_Case{"removes_a_later_dependant", true},
                                         Reach_Case{"invalidates_through_another_constraint", false}),
                         quarvel_tests::Row_Name());

}  // namespace
}  // namespace object_tests
