/*
 * Checks the tie between owners and their parts: adding, replacing, removing, copying and
 * destroying, with and without a key, and the demons that run at each step. The demons append a
 * line to one shared list; a test clears it right before the step it is about and then compares
 * text and order exactly. The demons are installed on the prototype before any owner or part is
 * made from it, so the objects in these tests report to the same list.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/row_names.h"
#include "values_objects/tests/object_test_support.h"

namespace object_tests {
namespace {

using quarvel_tests::PrintTo;

// The demons carry no state of their own, so they report here. SetUp empties it, as it would
// otherwise keep the lines of an earlier test.
std::vector<std::string> events;

// Notices pass a null handle where there is no old or new partner, and that has no name to ask
// for.
std::string Name_Of(const Qv_Object& object) { return object.Valid() ? object.Get_Name() : "null"; }

// Adding P to O, which had no such part, gives "parts O null P".
void Parts_Changed(Qv_Object owner, Qv_Object old_part, Qv_Object new_part) {
  events.push_back("parts " + Name_Of(owner) + " " + Name_Of(old_part) + " " + Name_Of(new_part));
}

// The part's side of the same change: adding P to O gives "owner P null O".
void Owner_Changed(Qv_Object part, Qv_Object old_owner, Qv_Object new_owner) {
  events.push_back("owner " + Name_Of(part) + " " + Name_Of(old_owner) + " " + Name_Of(new_owner));
}

void Destroyed(Qv_Object object) { events.push_back("destroy " + Name_Of(object)); }

class Parts : public Object_Test {
 protected:
  void SetUp() override {
    Object_Test::SetUp();
    events.clear();
    // Installing on a duplicate leaves the set that the prototype came with unchanged for other
    // objects.
    Qv_Demon_Set demons = prototype.Get_Demons().Duplicate();
    demons.Install_Part_Demon(Qv_Parts_Changed_Demon, Parts_Changed);
    demons.Install_Part_Demon(Qv_Owner_Changed_Demon, Owner_Changed);
    demons.Install_Object_Demon(Qv_Destroy_Demon, Destroyed);
    prototype.Set_Demons(demons);
    owner = prototype.Create("O");
  }

  Qv_Object owner;
};

TEST_F(Parts, KeyedPartIsTheOwnersSlot) {
  Qv_Object part = prototype.Create("P");
  owner.Add_Part(A, part);
  EXPECT_EQ(owner.Get_Slot_Object(A), part);
  EXPECT_EQ(part.Get_Key(), A);
  EXPECT_TRUE(owner.Is_Part_Slot(A));
  // Adding tells the owner first and then the part; removing, below, runs the other way round.
  EXPECT_EQ(events, (std::vector<std::string>{"parts O null P", "owner P null O"}));
  events.clear();
  owner.Remove_Part(A);
  EXPECT_EQ(events, (std::vector<std::string>{"owner P O null", "parts O P null"}));
  // Key 0 is what an object that is no longer a keyed part reports.
  EXPECT_EQ(part.Get_Key(), 0);
  EXPECT_EQ(owner.Get(A, Qv_Get_Errors_As_Values).Type(), Qv_MISSING_SLOT_ERROR_ID);
  EXPECT_EQ(part.Get_Owner_Object(), Qv_Object());
}

// The new part is fully in place before the old one is detached, and the old one is destroyed only
// after both sides have heard of the detachment. The test's handle to it remains but is no longer
// valid.
TEST_F(Parts, SetPartReplacesAndDestroysTheOldPart) {
  Qv_Object old_part = prototype.Create("P");
  Qv_Object new_part = prototype.Create("Q");
  owner.Add_Part(A, old_part);
  events.clear();
  owner.Set_Part(A, new_part);
  EXPECT_EQ(owner.Get_Slot_Object(A), new_part);
  EXPECT_FALSE(old_part.Valid());
  EXPECT_EQ(events, (std::vector<std::string>{"parts O null Q", "owner Q null O", "owner P O null", "parts O P null",
                                              "destroy P"}));
}

// Set_Part needs the key to exist but accepts a plain value there; Add_Part is the call for a new
// key.
TEST_F(Parts, SetPartOverAPlainValueAndOnAMissingKey) {
  owner.Add(A, 5);
  Qv_Object part = prototype.Create("P");
  owner.Set_Part(A, part);
  EXPECT_EQ(owner.Get_Slot_Object(A), part);
  EXPECT_DEATH(owner.Set_Part(B, prototype.Create()),
               "\\*\\* Set_Part called on slot which is not there\\.  Use Add_Part instead  Object = <O>");
}

TEST_F(Parts, AddingAnOwnedPartStopsUntilItIsRemoved) {
  Qv_Object other = prototype.Create("Other");
  Qv_Object part = prototype.Create("P");
  owner.Add_Part(part);
  EXPECT_DEATH(other.Add_Part(part), "\\*\\* Attempted to add object, <P>, to another owner <Other>\\.\n"
                                     "\\*\\* Object's owner is <O>\\.\n");
  EXPECT_DEATH(other.Add_Part(B, part),
               "\\*\\* Attempted to add object, <P>, to object, <Other>, when it already has owner, [0-9a-f]+\\.\n");
  // Removing only ends the ownership. The part stays alive through the test's handle and can go to
  // another owner.
  owner.Remove_Part(part);
  other.Add_Part(part);
  EXPECT_EQ(part.Get_Owner_Object(), other);
}

// The refusal depends on what the key holds: a plain slot and a part slot each have their own
// message.
TEST_F(Parts, KeyedAddRefusesKeysThatAreThere) {
  owner.Add(A, 1);
  owner.Add_Part(B, prototype.Create("P"));
  EXPECT_DEATH(owner.Add_Part(A, prototype.Create()),
               "\\*\\* Add_Part can only be called with slots that are not already in the object\\.  But Object <O> "
               "already has slot <A\\[[0-9]+\\]>\\.\n");
  EXPECT_DEATH(owner.Add_Part(B, prototype.Create()),
               "\\*\\* Add_Part called on part slot which is already there\\.  Use Set_Part instead  Object = <O>");
  EXPECT_DEATH(Qv_Object().Add_Part(prototype), "\\*\\* Quarvel Error: Add_Part called on a NULL object");
}

TEST_F(Parts, DestroyingAPrototypeDestroysInstancesNewestFirstThenItsParts) {
  Qv_Object older = owner.Create("Older");
  Qv_Object newer = owner.Create("Newer");
  Qv_Object part = prototype.Create("Part");
  // Added after both instances were made, so neither has a copy of it and the list below shows a
  // single part.
  owner.Add_Part(part);
  events.clear();
  owner.Destroy();
  EXPECT_FALSE(older.Valid());
  EXPECT_FALSE(newer.Valid());
  EXPECT_FALSE(part.Valid());
  EXPECT_EQ(part.Data()->Reference_Count(), 1);  // the owner's reference was released once
  EXPECT_EQ(events, (std::vector<std::string>{"destroy Newer", "destroy Older", "destroy O", "destroy Part"}));
  // Destroy clears the handle it is called through; the other handles keep pointing at the dead
  // data and report it as not valid.
  EXPECT_EQ(owner, Qv_Object());
}

// An owner of few parts and one of many (whose destruction holds the freed
// records back and returns them in order at its end): the same destroy
// demons in the same order, no waiting demon of a destroyed part runs, and
// the objects made afterwards keep their values and run their demons.
struct Parts_Count {
  const char* name;
  int count;
};

class Parts_Of_Owner : public Parts, public testing::WithParamInterface<Parts_Count> {};

void Change_Noted(Qv_Slot slot) { events.push_back("change " + Name_Of(slot.Owning_Object())); }

TEST_P(Parts_Of_Owner, DestructionRunsTheDemonsOfEveryPartOnceAndFreesThemForNewObjects) {
  const int count = GetParam().count;
  // The handle refers to the set in use, so what is installed through it takes effect without
  // another Set_Demons.
  Qv_Demon_Set demons = prototype.Get_Demons();
  demons.Install_Slot_Demon(2, Change_Noted, Qv_Demon_On_Change);
  Qv_Demon_Queue queue = prototype.Get_Queue();
  std::vector<std::string> expected{"destroy O"};
  std::vector<Qv_Object> parts;
  for (int i = 0; i < count; ++i) {
    // The reference holds only until the vector grows, so it is not used beyond this round.
    Qv_Object& part = parts.emplace_back(prototype.Create(("P" + std::to_string(i)).c_str()));
    part.Add(A, i);
    part.Get_Slot(A).Set_Demon_Bits(2);
    owner.Add_Part(part);
    // Inserting right behind the owner's line reverses the creation order: with three parts the
    // list is O, P2, P1, P0.
    expected.insert(expected.begin() + 1, "destroy P" + std::to_string(i));  // newest part first
  }
  queue.Invoke();
  // The changes made so far are worked off first; with the queue blocked, the changes that follow
  // stay waiting while their objects are destroyed.
  queue.Block_Invoke();
  for (const Qv_Object& part : parts) part.Set(A, -1);
  events.clear();
  owner.Destroy();
  EXPECT_EQ(events, expected);
  // Drops the last handles to the dead parts, so that their records are free before the new
  // objects are made.
  parts.clear();
  std::vector<Qv_Object> made;
  for (int i = 0; i < count; ++i) {
    made.push_back(prototype.Create());
    made.back().Add(A, i).Add(B, -i);
    // The bits go on after B has its value, so creating B queues nothing and the single Set below
    // accounts for the one expected line. A demon left over from a destroyed part would add
    // another.
    made.back().Get_Slot(B).Set_Demon_Bits(2);
  }
  made.front().Set(B, 7);
  events.clear();
  queue.Unblock_Invoke();
  queue.Invoke();
  EXPECT_EQ(events, (std::vector<std::string>{"change " + Name_Of(made.front())}));
  for (int i = 0; i < count; ++i) EXPECT_EQ(int(made[i].Get(A)), i);
}

INSTANTIATE_TEST_SUITE_P(Counts, Parts_Of_Owner,
                         testing::Values(Parts_Count{"Few", 3}, Parts_Count{"ManyFreedInOrder", 1500}),
                         quarvel_tests::Row_Name());

TEST_F(Parts, SecondDestroyThroughAnotherHandleOnlyReleases) {
  Qv_Object part = prototype.Create("P");
  owner.Add_Part(part);
  Qv_Object same = part;
  part.Destroy();
  EXPECT_FALSE(same.Valid());
  // Destroying a part directly also takes it out of its owner's list.
  EXPECT_EQ(Qv_Part_Iterator(owner).Length(), 0);
  events.clear();
  // The object is already dead, so no demon runs a second time; the call just lets go of the
  // reference and clears the handle.
  same.Destroy();
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(same, Qv_Object());
}

TEST_F(Parts, ReleasingTheLastHandleDestroysAnObjectWithItsParts) {
  Qv_Object part = prototype.Create("P");
  {
    Qv_Object transient = prototype.Create("T");
    transient.Add_Part(part);
  }
  // The owner's only handle ended with the block, which destroyed it and its part, although the
  // test still holds a handle to the part.
  EXPECT_FALSE(part.Valid());
  EXPECT_EQ(part.Get_Owner_Object(Qv_Get_Errors_As_Values), Qv_Object());
}

TEST_F(Parts, OwnerDependantsHearTheChangesOfOwnership) {
  std::vector<std::string> log;
  Test_Constraint watcher(&log);
  Qv_Object part = prototype.Create("P");
  part.Get_Slot(OWNER).Add_Dependency(&watcher);
  // Only the two ownership changes are to be counted, so anything logged while the dependency was
  // set up is dropped.
  log.clear();
  owner.Add_Part(part);
  owner.Remove_Part(part);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].rfind("Changed 10 ", 0), 0u);  // OWNER has no registered name here
  EXPECT_NE(log[0].find("-><O>"), std::string::npos);
  EXPECT_NE(log[1].find("<O>->"), std::string::npos);
  // The watcher is local, so the part must go while it still exists; this also ends the
  // dependency, which the count confirms.
  part.Destroy();
  EXPECT_EQ(watcher.dependency_removals, 1);
}

TEST_F(Parts, DetachFromOwnerAndCopyDemons) {
  // Static, because the demon below is a lambda without captures; it is cleared since it would
  // survive a repeated run.
  static std::vector<std::string> copies;
  copies.clear();
  Qv_Demon_Set demons = prototype.Get_Demons();
  demons.Install_Object_Demon(Qv_Copy_Demon, [](Qv_Object object) { copies.push_back(object.Get_Name()); });
  Qv_Object part = prototype.Create("P");
  owner.Add_Part(part);
  Qv_Object copy = owner.Copy("O_Copy");
  // The part's copy reports before the owner's, and only the owner's copy gets the name given to
  // Copy.
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_EQ(copies[0].rfind("Test_Prototype_", 0), 0u);  // a copy is named after its prototype
  EXPECT_EQ(copies[1], "O_Copy");
  events.clear();
  part.Detach_From_Owner();
  EXPECT_EQ(events, (std::vector<std::string>{"owner P O null", "parts O P null"}));
  part.Detach_From_Owner();  // no owner: nothing happens
  EXPECT_EQ(events.size(), 2u);
}

// Overwriting a part slot ends the part's life even though the test still holds a handle to it;
// Remove_Part is the way to keep it.
TEST_F(Parts, SettingAPartSlotToAValueDetachesAndDestroysThePart) {
  Qv_Object part = prototype.Create("P");
  owner.Add_Part(A, part);
  owner.Set(A, 3);
  EXPECT_FALSE(part.Valid());
  EXPECT_EQ(int(owner.Get(A)), 3);
}

}  // namespace
}  // namespace object_tests
