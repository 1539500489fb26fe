/*
 * Changes slots on short prototype chains through Remove_Slot, Disinherit_Slot and
 * Set_Inherit_Rule, then reads them back from the changed object and the instances below it.
 * Removing an own record lets the prototype's value show again, while disinheriting leaves the
 * slot missing although an ancestor still has it. The rule changes run as a table of transitions
 * in which -1 stands for a missing slot. Prototype, keys and the list of made constraints come
 * from the shared fixture, and each test builds its own instances.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/row_names.h"
#include "values_objects/tests/object_test_support.h"

namespace object_tests {
namespace {

using quarvel_tests::PrintTo;

using Slot_Removal = Object_Test;

// Three levels are needed here: the value 5 in the middle hides the prototype's 1 from both the
// middle and the object below. After the removal both read 1, and setting the prototype to 2 then
// reaches the bottom, so no stale 5 or 1 may stay behind on the way.
TEST_F(Slot_Removal, RemovingAnOwnValueShowsThePrototypesValueToTheObjectAndItsInstances) {
  prototype.Add(A, 1);
  Qv_Object middle = prototype.Create();
  middle.Set(A, 5);
  Qv_Object below = middle.Create();
  // Taken before the removal, so the test also covers a slot handle already in use, not just fresh
  // lookups by key.
  Qv_Slot inherited = below.Get_Slot(A);
  EXPECT_EQ(int(inherited.Get()), 5);
  middle.Remove_Slot(A);
  EXPECT_EQ(int(middle.Get(A)), 1);
  EXPECT_EQ(int(inherited.Get()), 1);
  prototype.Set(A, 2);
  EXPECT_EQ(int(below.Get(A)), 2);
}

TEST_F(Slot_Removal, RemovingASlotNoPrototypeHasPassesTheLossDown) {
  prototype.Add(A, 1);
  Qv_Object instance = prototype.Create();
  Qv_Slot inherited = instance.Get_Slot(A);
  prototype.Remove_Slot(A);
  EXPECT_EQ(inherited.Get().Type(), Qv_MISSING_SLOT_ERROR_ID);
  EXPECT_DEATH(Qv_Object().Remove_Slot(A), "\\*\\* Quarvel Error: \\*\\* Remove_Slot called on a NULL object\\.");
}

// The prototype's formula is copied for each of the two objects below it, which gives two entries
// in made. Disinheriting at the upper instance must remove both copies, its own and the one below,
// yet leave the prototype's formula working and still giving 3.
TEST_F(Slot_Removal, DisinheritLeavesMissingAndRemovesInstanceConstraintsOnly) {
  Test_Constraint formula(nullptr, [](Qv_Slot, Qv_Value& value) {
    value = 3;
    return true;
  });
  formula.made = &made;
  prototype.Add(A, &formula);
  Qv_Object instance = prototype.Create();
  Qv_Object below = instance.Create();
  ASSERT_EQ(made.size(), 2u);
  EXPECT_EQ(int(instance.Get(A)), 3);
  instance.Disinherit_Slot(A);
  EXPECT_EQ(instance.Get(A, Qv_Get_Errors_As_Values).Type(), Qv_MISSING_SLOT_ERROR_ID);
  EXPECT_EQ(below.Get(A, Qv_Get_Errors_As_Values).Type(), Qv_MISSING_SLOT_ERROR_ID);
  EXPECT_TRUE(made[0]->removed);
  EXPECT_TRUE(made[1]->removed);
  EXPECT_FALSE(formula.removed);
  EXPECT_EQ(int(prototype.Get(A)), 3);
  // The formula is a local variable while the prototype belongs to the fixture, so the slot is
  // removed before the formula goes out of scope.
  prototype.Remove_Slot(A);
}

// The same loss with a plain value instead of a formula: the prototype keeps its 1 while both
// objects below it read missing.
TEST_F(Slot_Removal, DisinheritingASlotAnAncestorHolds) {
  prototype.Add(A, 1);
  Qv_Object instance = prototype.Create();
  Qv_Object below = instance.Create();
  instance.Disinherit_Slot(A);
  EXPECT_EQ(instance.Get(A, Qv_Get_Errors_As_Values).Type(), Qv_MISSING_SLOT_ERROR_ID);
  EXPECT_EQ(below.Get(A, Qv_Get_Errors_As_Values).Type(), Qv_MISSING_SLOT_ERROR_ID);
  EXPECT_EQ(int(prototype.Get(A)), 1);
  instance.Disinherit_Slot(B);  // not visible: nothing happens
}

// One transition between two rules, with the int the instance reads at three moments.
// InheritToCopy, for example, reads 7, 7 and 7: the prototype's later 50 no longer reaches the
// instance.
struct Rule_Change {
  const char* name;
  Qv_Inherit_Rule from;
  Qv_Inherit_Rule to;
  int instance_before;   // value the instance reads before the change (-1: missing)
  int instance_after;    // value the instance reads after the change (-1: missing)
  int after_prototype_set;  // value the instance reads after the prototype is set to 50 (-1: missing)
};

class Inherit_Rule_Changes : public Object_Test, public testing::WithParamInterface<Rule_Change> {};

// Turns an error value into -1, so no row may use -1 as a real slot value.
int Read(const Qv_Object& object, Qv_Slot_Key key) {
  const Qv_Value& value = object.Get(key, Qv_Get_Errors_As_Values);
  return value.Is_Not_Error() ? int(value) : -1;
}

TEST_P(Inherit_Rule_Changes, InstancesFollowTheNewRule) {
  const Rule_Change& c = GetParam();
  prototype.Add(A, 7);
  prototype.Set_Inherit_Rule(A, c.from);
  // Created after the starting rule is set, so that the instance comes into being under that rule
  // and not under the default one.
  Qv_Object instance = prototype.Create();
  // An inheriting instance that read the slot through a formula holds its own inherited record.
  if (c.from == INHERIT || c.from == COPY) instance.Get_Slot(A);
  EXPECT_EQ(Read(instance, A), c.instance_before);
  prototype.Set_Inherit_Rule(A, c.to);
  EXPECT_EQ(prototype.Get_Slot(A).Inherit_Rule(), c.to);
  EXPECT_EQ(Read(instance, A), c.instance_after);
  prototype.Set(A, 50);
  EXPECT_EQ(Read(instance, A), c.after_prototype_set);
}

// Starting from COPY, the instance keeps 7 whatever follows, since the value is its own. Changing
// INHERIT or STATIC to LOCAL hides the slot at once. A change to COPY holds the instance at 7 only
// when it starts from INHERIT; from LOCAL or STATIC the instance still follows the prototype to
// 50.
INSTANTIATE_TEST_SUITE_P(
    AllTransitions, Inherit_Rule_Changes,
    testing::Values(Rule_Change{"LocalToInherit", LOCAL, INHERIT, -1, 7, 50},
                    Rule_Change{"LocalToCopy", LOCAL, COPY, -1, 7, 50},
                    Rule_Change{"LocalToStatic", LOCAL, STATIC, -1, 7, 50},
                    Rule_Change{"InheritToLocal", INHERIT, LOCAL, 7, -1, -1},
                    Rule_Change{"InheritToCopy", INHERIT, COPY, 7, 7, 7},
                    Rule_Change{"InheritToStatic", INHERIT, STATIC, 7, 7, 50},
                    Rule_Change{"CopyToLocal", COPY, LOCAL, 7, 7, 7},
                    Rule_Change{"CopyToInherit", COPY, INHERIT, 7, 7, 7},
                    Rule_Change{"CopyToStatic", COPY, STATIC, 7, 7, 7},
                    Rule_Change{"StaticToLocal", STATIC, LOCAL, 7, -1, -1},
                    Rule_Change{"StaticToInherit", STATIC, INHERIT, 7, 7, 50},
                    Rule_Change{"StaticToCopy", STATIC, COPY, 7, 7, 50}),
    quarvel_tests::Row_Name());

// The instance never touches the slot before the rule changes, unlike in the table above. The
// change itself must therefore hand it the current 1; otherwise the last read would follow the
// prototype and give 2.
TEST_F(Slot_Removal, CopyToInheritGivesInstancesWithoutARecordTheCurrentValue) {
  prototype.Add(A, 1);
  prototype.Set_Inherit_Rule(A, COPY);
  Qv_Object instance = prototype.Create();
  prototype.Set_Inherit_Rule(A, INHERIT);
  prototype.Set(A, 2);
  EXPECT_EQ(int(instance.Get(A)), 1);
}

TEST_F(Slot_Removal, StaticToAnotherRuleDropsTheDependants) {
  std::vector<std::string> log;
  Test_Constraint watcher(&log);
  prototype.Add(A, 1);
  prototype.Set_Inherit_Rule(A, STATIC);
  prototype.Get_Slot(A).Add_Dependency(&watcher);
  // Drops whatever adding the dependency logged, so that the comparison sees just the calls made
  // by the rule change, in their order.
  log.clear();
  prototype.Set_Inherit_Rule(A, INHERIT);
  EXPECT_EQ(log, (std::vector<std::string>{"Invalidated A", "Dependency_Removed A"}));
}

// The instance sees A through its prototype but has no record of its own, and being visible is not
// enough for setting a rule.
TEST_F(Slot_Removal, SetInheritRuleNeedsAnOwnSlot) {
  prototype.Add(A, 1);
  Qv_Object instance = prototype.Create();
  EXPECT_DEATH(instance.Set_Inherit_Rule(A, COPY),
               "\\*\\* Set_Inherit_Rule: slot does not exist or is not local  Object = <Test_Prototype_[0-9]+>");
}

}  // namespace
}  // namespace object_tests
