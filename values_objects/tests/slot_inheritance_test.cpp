/*
 * These tests follow slot values from a prototype to the objects created from it, and check who is
 * told when a slot changes. The fixture supplies the prototype and the keys; a test adds slots,
 * creates instances, writes on one level and reads on another. Change demons wait in a queue until
 * Invoke, while the change hook and dependants are checked straight after the write. Callbacks
 * record into static variables, which a lambda can use without a capture. Fatal errors are checked
 * in death tests, whose child process leaves the fixture's objects untouched.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/row_names.h"
#include "values_objects/objects/object.h"
#include "values_objects/objects/slot_record.h"
#include "values_objects/tests/object_test_support.h"

namespace object_tests {
namespace {

using quarvel_tests::PrintTo;

using Slots = Object_Test;

// The grandchild reads through two levels. Once the instance has its own 5, the prototype's later
// 3 stops there, and the grandchild follows the instance while its own slot still counts as
// inherited.
TEST_F(Slots, InheritedValueFollowsThePrototypeUntilTheInstanceSetsItsOwn) {
  prototype.Add(A, 1);
  Qv_Object instance = prototype.Create();
  Qv_Object grandchild = instance.Create();
  EXPECT_EQ(int(grandchild.Get(A)), 1);
  prototype.Set(A, 2);
  EXPECT_EQ(int(instance.Get(A)), 2);
  EXPECT_EQ(int(grandchild.Get(A)), 2);
  instance.Set(A, 5);
  prototype.Set(A, 3);
  EXPECT_EQ(int(instance.Get(A)), 5);
  EXPECT_EQ(int(grandchild.Get(A)), 5);
  EXPECT_FALSE(instance.Slot_Is_Inherited(A));
  EXPECT_TRUE(grandchild.Slot_Is_Inherited(A));
}

TEST_F(Slots, MaterialisedInheritedRecordIsUpdatedAndRunsItsChangeDemons) {
  static std::vector<int> seen;
  seen.clear();
  // The demon goes into a duplicate, which then replaces the prototype's set, so the set returned
  // by Get_Demons is not itself changed.
  Qv_Demon_Set demons = prototype.Get_Demons().Duplicate();
  demons.Install_Slot_Demon(2, [](Qv_Slot slot) { seen.push_back(int(slot.Get())); }, Qv_Demon_On_Change);
  prototype.Set_Demons(demons);
  prototype.Add(A, 1);
  Qv_Object instance = prototype.Create();
  Qv_Slot slot = instance.Get_Slot(A);  // an inherited copy in the instance
  // This matches the number the demon was installed under. Only the instance's record is given it
  // here, which is why the demon is expected to run once, with 7.
  slot.Set_Demon_Bits(2);
  EXPECT_TRUE(slot.Is_Inherited());
  prototype.Set(A, 7);
  EXPECT_EQ(int(slot.Get()), 7);
  // Set only queues the demon; nothing is recorded in seen until the queue is invoked.
  prototype.Get_Queue().Invoke();
  EXPECT_EQ(seen, std::vector<int>{7});
  instance.Set(A, 8);
  prototype.Set(A, 9);
  EXPECT_EQ(int(instance.Get(A)), 8);
}

// The object that was never written has no value of its own to keep, so it still reads the
// prototype's new 2.
TEST_F(Slots, CopySlotKeepsTheInstancesOwnValue) {
  prototype.Add(A, 1);
  prototype.Set_Inherit_Rule(A, COPY);
  Qv_Object with_record = prototype.Create();
  Qv_Object without_record = prototype.Create();
  with_record.Set(A, 10);
  prototype.Set(A, 2);
  EXPECT_EQ(int(with_record.Get(A)), 10);
  EXPECT_EQ(int(without_record.Get(A)), 2);
}

// Under COPY, the object below keeps reading 1 after the middle one is set to 5. Under the default
// rule it would follow to 5, as the grandchild does in the first test.
TEST_F(Slots, FirstSetOfAnInheritedCopySlotGivesInstancesTheOldValue) {
  prototype.Add(A, 1);
  prototype.Set_Inherit_Rule(A, COPY);
  Qv_Object middle = prototype.Create();
  Qv_Object below = middle.Create();
  middle.Set(A, 5);
  EXPECT_EQ(int(middle.Get(A)), 5);
  EXPECT_EQ(int(below.Get(A)), 1);
}

// A write through the instance lands in the prototype, because both names lead to one and the same
// slot.
TEST_F(Slots, StaticSlotIsSharedWithThePrototype) {
  prototype.Add(A, 1);
  prototype.Set_Inherit_Rule(A, STATIC);
  Qv_Object instance = prototype.Create();
  instance.Set(A, 4);
  EXPECT_EQ(int(prototype.Get(A)), 4);
  EXPECT_EQ(instance.Get_Slot(A), prototype.Get_Slot(A));
}

TEST_F(Slots, LocalSlotIsInvisibleToInstances) {
  prototype.Add(A, 1);
  prototype.Set_Inherit_Rule(A, LOCAL);
  Qv_Object instance = prototype.Create();
  EXPECT_EQ(int(prototype.Get(A)), 1);
  // To the instance a LOCAL slot is simply missing: an error value when errors are asked for as
  // values, otherwise a stop.
  EXPECT_EQ(instance.Get(A, Qv_Get_Errors_As_Values).Type(), Qv_MISSING_SLOT_ERROR_ID);
  EXPECT_DEATH(instance.Get(A), "\\*\\* Slot does not exist  Object = <Test_Prototype_[0-9]+>, Slot = <A\\[[0-9]+\\]>\\.");
  instance.Add(A, 2);  // the slot is not there for the instance, so Add works
  EXPECT_EQ(int(instance.Get(A)), 2);
}

TEST_F(Slots, SetOfAnEqualValueTellsDependantsAndHookButQueuesNoChangeDemon) {
  static int demon_runs = 0;
  static std::vector<int> hook_reasons;
  demon_runs = 0;
  hook_reasons.clear();
  Qv_Demon_Set demons = prototype.Get_Demons().Duplicate();
  demons.Install_Slot_Demon(1, [](Qv_Slot) { ++demon_runs; }, Qv_Demon_On_Change);
  prototype.Set_Demons(demons);
  prototype.Add(A, 3);
  // Adding the slot may already have queued the demon, so the queue is emptied and the counter
  // reset before the write under test.
  prototype.Get_Queue().Invoke();
  demon_runs = 0;
  std::vector<std::string> log;
  Test_Constraint watcher(&log);
  prototype.Get_Slot(A).Add_Dependency(&watcher);
  // Drops whatever attaching the watcher logged, so that the log holds only the effect of Set.
  log.clear();
  Qv_Slot_Change_Hook = [](Qv_Slot, int reason) { hook_reasons.push_back(reason); };
  prototype.Set(A, 3);
  prototype.Get_Queue().Invoke();
  EXPECT_EQ(demon_runs, 0);
  EXPECT_EQ(log, std::vector<std::string>{"Changed A 3->3 (set)"});
  EXPECT_EQ(hook_reasons, std::vector<int>{Qv_Slot_Was_Set});
  prototype.Set(A, 4);
  prototype.Get_Queue().Invoke();
  EXPECT_EQ(demon_runs, 1);
  // The watcher is a local and ends before the prototype does, so the slot that refers to it is
  // removed first.
  prototype.Remove_Slot(A);
}

TEST_F(Slots, HookReasonsMarkChangesPassedToInstances) {
  static std::vector<int> reasons;
  reasons.clear();
  prototype.Add(A, 1);
  Qv_Object instance = prototype.Create();
  // Asking for the slot gives the instance a record of its own, to which changes can be passed
  // down.
  instance.Get_Slot(A);
  Qv_Slot_Change_Hook = [](Qv_Slot, int reason) { reasons.push_back(reason); };
  prototype.Set(A, 2);
  prototype.Note_Changed(A);
  // For each change the passed-down report comes first and the prototype's own second, with the
  // same reason apart from the added flag.
  EXPECT_EQ(reasons, (std::vector<int>{Qv_Slot_Was_Set | Qv_Slot_Passed_Down, Qv_Slot_Was_Set,
                                       Qv_Slot_Changed_In_Place | Qv_Slot_Passed_Down, Qv_Slot_Changed_In_Place}));
}

TEST_F(Slots, HookHearsValidationsAndFreedRecords) {
  static std::vector<int> reasons;
  reasons.clear();
  // The constraint supplies the slot's value, 2, and does so when the slot is read: the hook hears
  // of a validation on Get.
  Test_Constraint formula(nullptr, [](Qv_Slot, Qv_Value& value) {
    value = 2;
    return true;
  });
  prototype.Add(A, &formula);
  // The hook is set after Add, so the list holds only the reports from reading and removing the
  // slot.
  Qv_Slot_Change_Hook = [](Qv_Slot, int reason) { reasons.push_back(reason); };
  prototype.Get(A);
  prototype.Remove_Slot(A);
  EXPECT_EQ(reasons, (std::vector<int>{Qv_Slot_Was_Validated, Qv_Slot_Record_Freed}));
}

// One write to try: whether the slot is there beforehand, which call is used, with what flags, and
// the message pattern if it must stop the program.
struct Flagged_Write {
  const char* name;
  bool exists;
  bool use_add;
  int flags;
  const char* death;  // null: the write succeeds
};

// WithParamInterface adds only the parameter, since Object_Test already brings the gtest base
// class.
class Set_And_Add_Flags : public Object_Test, public testing::WithParamInterface<Flagged_Write> {};

TEST_P(Set_And_Add_Flags, CreateOrOverwriteOnlyWhenAllowed) {
  const Flagged_Write& c = GetParam();
  if (c.exists) prototype.Add(A, 1);
  // One lambda serves both outcomes: it runs in a death test's child process if the write must
  // fail, and directly if it must succeed.
  auto write = [&] {
    if (c.use_add) {
      prototype.Add(A, 9, c.flags);
    } else {
      prototype.Set(A, 9, c.flags);
    }
  };
  if (c.death != nullptr) {
    EXPECT_DEATH(write(), c.death);
  } else {
    write();
    EXPECT_EQ(int(prototype.Get(A)), 9);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Set_And_Add_Flags,
    testing::Values(
        Flagged_Write{"SetMissing", false, false, 0,
                      "\\*\\* Set called on slot which is not there\\.  Use Add instead  Object = <Test_Prototype>"},
        Flagged_Write{"AddExisting", true, true, 0,
                      "\\*\\* Add called on slot which is already there\\.  Use Set instead  Object = <Test_Prototype>"},
        Flagged_Write{"SetExisting", true, false, 0, nullptr},
        Flagged_Write{"AddMissing", false, true, 0, nullptr},
        Flagged_Write{"SetWithCreateFlag", false, false, Qv_Set_May_Create, nullptr},
        Flagged_Write{"AddWithExistFlag", true, true, Qv_Set_May_Exist, nullptr}),
    quarvel_tests::Row_Name());

TEST_F(Slots, WritesThatAreRefused) {
  EXPECT_DEATH(prototype.Add(OWNER, 1),
               "\\*\\* Cannot set Qv_OWNER slot directly; use Add_Part or Set_Part  Object = <Test_Prototype>");
  // Get can return error values in place of a slot's content, so a stored one could not be told
  // from a failed read.
  EXPECT_DEATH(prototype.Add(A, Qv_Value::Empty(Qv_MISSING_SLOT_ERROR_ID)),
               "\\*\\* Trying to set the error value: .* into a slot\\.\n\\*\\*   Object = <Test_Prototype>");
  EXPECT_DEATH(Qv_Object().Set(A, 1), "\\*\\* Quarvel Error: \\*\\* Set called on a NULL object\\.");
  EXPECT_DEATH(Qv_Object().Add(A, 1), "\\*\\* Quarvel Error: \\*\\* Add called on a NULL object\\.");
}

struct Missing_Read {
  const char* name;
  int flags;
  Qv_ID_Tag result;  // 0: the read stops the program
};

class Get_Flags : public Object_Test, public testing::WithParamInterface<Missing_Read> {};

TEST_P(Get_Flags, MissingSlotInTheDefaultContext) {
  const Missing_Read& c = GetParam();
  if (c.result == 0) {
    EXPECT_DEATH(prototype.Get(A, c.flags), "\\*\\* Slot does not exist  Object = <Test_Prototype>, Slot = <A\\[");
  } else {
    EXPECT_EQ(prototype.Get(A, c.flags).Type(), c.result);
  }
}

// The second flag bit works only together with the first: 1 returns the error as a value, 3
// returns zero, but 2 alone still stops the program like no flags at all.
INSTANTIATE_TEST_SUITE_P(Cases, Get_Flags,
                         testing::Values(Missing_Read{"NoFlags", 0, 0},
                                         Missing_Read{"ErrorsAsValues", 1, Qv_MISSING_SLOT_ERROR_ID},
                                         Missing_Read{"ErrorsAsZero", 3, Qv_ZERO_ID},
                                         Missing_Read{"ZeroFlagAloneStops", 2, 0}),
                         quarvel_tests::Row_Name());

TEST_F(Slots, GetOnTheNullObject) {
  // The null object has an error type of its own, distinct from that of a missing slot.
  EXPECT_EQ(Qv_Object().Get(A, Qv_Get_Errors_As_Values).Type(), Qv_GET_ON_NULL_OBJECT_ERROR_ID);
  EXPECT_DEATH(Qv_Object().Get(A), "\\*\\* Get called on NULL object  Object = NULL Object, Slot = <A\\[");
}

TEST_F(Slots, ObjectErrorHookSeesTheObjectAndKeyBeforeTheStop) {
  Qv_Object_Error_Hook = [](Qv_Object object, Qv_Slot_Key key) {
    // The hook writes to standard error because that is the output the death test matches; its
    // text must come after the error message and before the abort line.
    std::cerr << "hook " << object << " " << key << std::endl;
  };
  EXPECT_DEATH(prototype.Get(A), "Slot = <A\\[[0-9]+\\]>\\.\nhook <Test_Prototype> " + std::to_string(A) +
                                     "\n\\*\\*  Program aborted\\.");
}

TEST_F(Slots, GetSlotObjectReadsObjectsAndRefusesOtherValues) {
  Qv_Object other = prototype.Create("Other");
  prototype.Add(A, other);
  prototype.Add(B, 5);
  EXPECT_EQ(prototype.Get_Slot_Object(A), other);
  // With errors as values, a missing slot reads as the null object, since the return type has no
  // room for an error value.
  EXPECT_EQ(prototype.Get_Slot_Object(C, Qv_Get_Errors_As_Values), Qv_Object());
  EXPECT_DEATH(prototype.Get_Slot_Object(B), "\\*\\* Slot does not contain a value of type Object  Object = ");
}

TEST_F(Slots, ReadOnlySlotNeedsTheOverrideFlag) {
  prototype.Add(A, 1);
  Qv_Slot slot = prototype.Get_Slot(A);
  // The mark is put straight into the record's flags after Add has stored the first value. From
  // then on a plain Set stops, and the override flag lets one through.
  slot.Record()->flags |= 0x40;
  EXPECT_DEATH(prototype.Set(A, 2), "\\*\\* \\*\\* Slot is Read Only\\.  Object = <Test_Prototype>");
  prototype.Set(A, 2, Qv_Set_Override_Read_Only);
  EXPECT_EQ(int(prototype.Get(A)), 2);
}

TEST_F(Slots, TypeCheckRefusesValuesAndMissingChecksMeanNoCheck) {
  Qv_Demon_Set demons = prototype.Get_Demons().Duplicate();
  // A check returns null to accept a value, or the text that goes into the fatal message.
  demons.Install_Type_Check(3, [](const Qv_Value& value) -> const char* {
    return value.Type() == Qv_INT_ID ? nullptr : "an int is wanted";
  });
  // Checks are numbered from 1: installing number 3 makes the count 3 and leaves the lower places
  // empty.
  EXPECT_EQ(demons.Type_Check_Count(), 3);
  EXPECT_EQ(demons.Type_Check(1), nullptr);
  prototype.Set_Demons(demons);
  prototype.Add(A, 1);
  prototype.Get_Slot(A).Set_Type_Check(3);
  prototype.Set(A, 2);
  EXPECT_DEATH(prototype.Set(A, 2.5f), "\\*\\* an int is wanted  Object = <Test_Prototype>");
  // Number 1 lies inside the table but is empty, and 9 lies beyond its 3 entries; in both cases
  // the float refused above is stored.
  for (std::uint16_t empty_or_absent : {std::uint16_t{1}, std::uint16_t{9}}) {
    prototype.Get_Slot(A).Set_Type_Check(empty_or_absent);
    prototype.Set(A, 2.5f);
    EXPECT_EQ(float(prototype.Get(A)), 2.5f);
  }
}

TEST_F(Slots, NoteChangedTellsDependantsAndInheritingInstances) {
  std::vector<std::string> log;
  Test_Constraint watcher(&log);
  prototype.Add(A, 1);
  Qv_Object instance = prototype.Create();
  // The watcher hangs on the instance's slot while the change is noted on the prototype, so the
  // log entry proves that the notice was passed down.
  Qv_Dependant_Node* node = instance.Get_Slot(A).Add_Dependency(&watcher);
  log.clear();
  prototype.Note_Changed(A);
  EXPECT_EQ(log, std::vector<std::string>{"Changed_In_Place A"});
  EXPECT_DEATH(prototype.Note_Changed(B), "\\*\\* Slot does not exist  Object = <Test_Prototype>");
  EXPECT_DEATH(Qv_Object().Note_Changed(A), "\\*\\* Note_Changed called on NULL object  Object = NULL Object");
  // Detaches the local watcher before it goes out of scope, as the instance's slot still refers to
  // it.
  instance.Get_Slot(A).Remove_Dependency(node);
}

TEST_F(Slots, UnshareGivesTheSlotItsOwnCopyAndInheritingInstancesFollow) {
  prototype.Add(A, "text");
  // This second reference makes the text shared, so there is something for Unshare_Slot_Value to
  // separate.
  Qv_Value shared = prototype.Get(A);
  EXPECT_FALSE(prototype.Slot_Value_Is_Unshared(A));
  Qv_Object instance = prototype.Create();
  Qv_Slot inherited = instance.Get_Slot(A);
  prototype.Unshare_Slot_Value(A);
  // Kept as a bare pointer, because another Qv_Value would hold a reference and make the slot's
  // value shared again.
  Qv_Wrapper* unshared = prototype.Get(A).Counted_Data();
  EXPECT_NE(unshared, shared.Counted_Data());
  EXPECT_EQ(shared.Counted_Data()->Reference_Count(), 1);  // only the local copy holds the old text
  EXPECT_EQ(inherited.Get().Counted_Data(), unshared);
  instance.Set(A, "own");
  // With its own text the instance no longer holds the prototype's, which leaves the prototype as
  // the only holder. A slot that is not there, such as B, answers false instead of stopping.
  EXPECT_TRUE(prototype.Slot_Value_Is_Unshared(A));
  EXPECT_FALSE(instance.Slot_Value_Is_Unshared(B));
}

TEST_F(Slots, UnsharingAnObjectValueKeepsTheObject) {
  Qv_Object other = prototype.Create("Kept");
  prototype.Add(A, other);
  // The extra holder makes the value shared. Unlike a text, an object keeps its identity through
  // the unsharing and is not replaced by a copy.
  Qv_Value holder = prototype.Get(A);
  prototype.Unshare_Slot_Value(A);
  EXPECT_EQ(prototype.Get_Slot_Object(A), other);
}

TEST_F(Slots, SlotIteratorListsEachVisibleKeyOnce) {
  prototype.Add(A, 1).Add(B, 2).Add(C, 3);
  prototype.Set_Inherit_Rule(C, LOCAL);
  Qv_Object instance = prototype.Create();
  instance.Set(B, 5);
  instance.Add(Key("D"), 4);
  std::vector<Qv_Slot_Key> keys;
  Qv_Slot_Iterator slots(instance);
  for (slots.Move_First(); !slots.Past_End(); slots.Move_Next()) keys.push_back(slots.Get());
  // The instance's own keys come first, then the inherited ones. B is listed once although both
  // levels have it, and C is left out as LOCAL.
  EXPECT_EQ(keys, (std::vector<Qv_Slot_Key>{B, Key("D"), A}));
}

}  // namespace
}  // namespace object_tests

namespace object_tests {
namespace {

TEST_F(Slots, LookupFindsEveryKeyAmongMany) {
  std::vector<Qv_Slot_Key> keys;
  for (int i = 0; i < 21; ++i) keys.push_back(Key(("MANY_" + std::to_string(i)).c_str()));
  for (int i = 0; i < 21; ++i) prototype.Add(keys[i], i);
  Qv_Object instance = prototype.Create();
  // Only even keys get a value in the instance, in falling order, so its records differ from the
  // prototype's in both number and order.
  for (int i = 20; i >= 0; i -= 2) instance.Set(keys[i], 100 + i);
  prototype.Remove_Slot(keys[3]);
  for (int i = 0; i < 21; ++i) {
    // Key 4 gives 104 from the instance, key 5 gives 5 from the prototype, and key 3, removed
    // there and never set in the instance, gives -1, which no stored value equals.
    int expected = i == 3 ? -1 : (i % 2 == 0 ? 100 + i : i);
    const Qv_Value& value = instance.Get(keys[i], Qv_Get_Errors_As_Values);
    EXPECT_EQ(value.Is_Not_Error() ? int(value) : -1, expected) << "key " << i;
  }
}

TEST_F(Slots, OverloadsStoreTheirTypes) {
  // Static, so that the address handed to the prototype's slot stays good after the test body
  // ends.
  static Qv_Registered_Method<Qv_Object_Method_Type> method([](Qv_Object) {}, "test_object_method");
  Qv_Register_Method_Type<Qv_Object_Method_Type>();
  prototype.Add(A, 5L).Add(B, Qv_String("shared")).Add(C, &method);
  EXPECT_EQ(prototype.Get(A).Type(), Qv_LONG_ID);
  EXPECT_EQ(prototype.Get(B).Type(), Qv_STRING_ID);
  EXPECT_EQ(prototype.Get(C).Type(), Qv_Object_Method_Type::ID);
  Qv_Object_Method held(prototype.Get(C));
  EXPECT_TRUE(held.Is_Valid());
  // The method does nothing; the call shows that one read back from a slot can still be run on an
  // object.
  held(prototype);
  prototype.Add(Key("CHAR"), 'x');
  EXPECT_EQ(prototype.Get(Key("CHAR")).Type(), Qv_CHAR_ID);
}

}  // namespace
}  // namespace object_tests
