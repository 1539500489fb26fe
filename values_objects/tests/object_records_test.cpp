/*
 * Checks how objects and groups are written as text records and built again from them. Tests save
 * instances of two registered prototypes, or supply text by hand, and compare what loads. In the
 * text, D opens a numbered record, R refers back to one, P names a registered value and N is a
 * null object. An object's body is its prototype, then a value for each key in SLOTS_TO_SAVE; a
 * group adds a part count and the parts. Clearing the records restarts the numbering, so it comes
 * between a save and a load.
 */
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "values_objects/lists/value_list.h"
#include "values_objects/load_save/object_records.h"
#include "values_objects/objects/object.h"
#include "values_objects/tests/load_save_test_support.h"

namespace load_save_tests {
namespace {

// Keys held by the saved objects (left unnamed: start-up names them).
constexpr Qv_Slot_Key X = 100;
constexpr Qv_Slot_Key Y = 101;

// The order of the keys matters: the values in an object's body carry no key and are matched to
// this list by position.
Qv_Value Key_List(std::vector<int> keys) {
  Qv_Value_List list;
  for (int key : keys) list.Add(key);
  return list;
}

// A savable prototype P1 (keys X and Y) and a savable group prototype G1
// (key X), both registered in the context.
class Object_Records : public Load_Save_Test {
 protected:
  // Instances find their save method and key list through the prototype, so both go there. The
  // zeros for X and Y give them slots to override, and are what a loaded object shows for a key
  // its record did not carry.
  void SetUp() override {
    Load_Save_Test::SetUp();
    Qv_Object_Error_Hook = nullptr;
    prototype = Qv_Root_Object.Create("Record_Prototype");
    prototype.Add(SAVE_OBJECT_METHOD, Qv_Value(Qv_Standard_Save_Object.Get_Wrapper()));
    prototype.Add(SLOTS_TO_SAVE, Key_List({X, Y}));
    prototype.Add(X, 0).Add(Y, 0);
    context.Register_Named_Value("P1", prototype);
    group_prototype = Qv_Root_Object.Create("Record_Group");
    group_prototype.Add(SAVE_OBJECT_METHOD, Qv_Value(Qv_Standard_Save_Group.Get_Wrapper()));
    group_prototype.Add(SLOTS_TO_SAVE, Key_List({X}));
    group_prototype.Add(X, 0);
    group_prototype.Add(GRAPHICAL_PARTS, Qv_Value(Qv_Value_List()));
    context.Register_Named_Value("G1", group_prototype);
  }
  // The records can still refer to loaded instances, so they are cleared before the prototypes
  // those instances came from are destroyed.
  void TearDown() override {
    context.Clear_Records();
    prototype.Destroy();
    group_prototype.Destroy();
  }

  Qv_Object Instance(int x, int y) const {
    Qv_Object instance = prototype.Create();
    instance.Set(X, x).Set(Y, y);
    return instance;
  }

  // A group with the parts in its part list and its GRAPHICAL_PARTS.
  Qv_Object Group_Of(const std::vector<Qv_Object>& parts) const {
    // The two orders differ: for parts 1, 2, 3 the list holds 1, 2, 3, while a part iterator gives
    // 3, 2, 1.
    Qv_Object group = group_prototype.Create();
    Qv_Value_List list;
    for (const Qv_Object& part : parts) {
      group.Add_Part(part);
      list.Add(Qv_Value(part));
    }
    group.Set(GRAPHICAL_PARTS, Qv_Value(list), Qv_Set_May_Create);
    return group;
  }

  // Tests compare this count before and after a failed load to find instances left behind.
  static int Instance_Count(const Qv_Object& of) {
    int count = 0;
    Qv_Instance_Iterator instances(of);
    for (instances.Move_First(); !instances.Past_End(); instances.Move_Next()) ++count;
    return count;
  }

  Qv_Object prototype;
  Qv_Object group_prototype;
};

TEST_F(Object_Records, AnObjectIsItsPrototypeByNameAndItsSlotsToSave) {
  const Qv_Object object = Instance(10, 20);
  context.Clear_Records();
  std::ostringstream stream;
  // Four ints take the numbers 0 to 3, so the object must be record 4 and its slot values 5 and 6.
  // The prototype, written by name, uses up no number.
  for (int i = 0; i < 4; ++i) context.Save(stream, Qv_Value(i));
  const std::string before = stream.str();
  context.Save(stream, object);
  EXPECT_EQ(stream.str().substr(before.size()), "D4\nQv_STANDARD_SAVE\nPP1\nD5\nQv_INT\n10\nD6\nQv_INT\n20\n");

  std::istringstream in(stream.str());
  context.Clear_Records();
  // The ints come first in the stream and have to be read before the object's record is reached.
  for (int i = 0; i < 4; ++i) context.Load(in);
  const Qv_Object loaded = context.Load(in);
  ASSERT_FALSE(in.fail());
  ASSERT_TRUE(loaded.Valid());
  EXPECT_NE(loaded, object);
  EXPECT_EQ(loaded.Get_Prototype(), prototype);
  EXPECT_EQ(static_cast<int>(loaded.Get(X)), 10);
  EXPECT_EQ(static_cast<int>(loaded.Get(Y)), 20);
}

// The Y of second leads back to first while the body of first is still being written, so saving
// must end in a reference instead of recursing, and loading must resolve it to an object that is
// not finished yet.
TEST_F(Object_Records, ObjectsReferringToEachOtherLoadBackAsOneStructure) {
  Qv_Object first = Instance(1, 0);
  Qv_Object second = Instance(2, 0);
  first.Set(Y, second);
  second.Set(Y, first);
  const Qv_Object loaded = Loaded(Saved(first));
  ASSERT_TRUE(loaded.Valid());
  const Qv_Object other = loaded.Get(Y);
  ASSERT_TRUE(other.Valid());
  EXPECT_EQ(static_cast<int>(other.Get(X)), 2);
  EXPECT_EQ(Qv_Object(other.Get(Y)), loaded);
  // The slots hold each other; setting them apart frees both.
  first.Set(Y, 0);
  second.Set(Y, 0);
  other.Set(Y, 0);
  loaded.Set(Y, 0);
}

TEST_F(Object_Records, AGroupLoadsBackWithNewPartsInTheSavedOrder) {
  const Qv_Object group = Group_Of({Instance(1, 1), Instance(2, 2), Instance(3, 3)});
  group.Set(X, 7);
  const std::string text = Saved(group);
  const Qv_Object loaded = Loaded(text);
  ASSERT_TRUE(loaded.Valid());
  EXPECT_EQ(loaded.Get_Prototype(), group_prototype);
  EXPECT_EQ(static_cast<int>(loaded.Get(X)), 7);
  // Parts are listed newest first.
  std::vector<int> order;
  // Reading 3, 2, 1 here means the load added the parts as 1, 2, 3, the order in which Group_Of
  // added them.
  Qv_Part_Iterator parts(loaded);
  for (parts.Move_First(); !parts.Past_End(); parts.Move_Next()) {
    EXPECT_EQ(parts.Get().Get_Prototype(), prototype);
    order.push_back(static_cast<int>(parts.Get().Get(X)));
  }
  EXPECT_EQ(order, (std::vector<int>{3, 2, 1}));
}

TEST_F(Object_Records, ALoadSwapPrototypeInstantiatesItsItemPrototypeWithItsOwnKeys) {
  Qv_Load_Object_Swap = Qv_Root_Object.Create("Test_Load_Object_Swap");
  Qv_Object swapper = Qv_Load_Object_Swap.Create("Swapper");
  swapper.Add(ITEM_PROTOTYPE, prototype);
  // The swapper lists only Y although the prototype lists X and Y. The single value 5 in the text
  // therefore goes to Y, and X keeps the prototype's 0.
  swapper.Add(SLOTS_TO_SAVE, Key_List({Y}));
  context.Register_Named_Value("S1", swapper);

  const Qv_Object loaded = Loaded("D0\nQv_STANDARD_SAVE\nPS1\nD1\nQv_INT\n5\n");
  ASSERT_TRUE(loaded.Valid());
  EXPECT_EQ(loaded.Get_Prototype(), prototype);
  EXPECT_EQ(static_cast<int>(loaded.Get(Y)), 5);
  EXPECT_EQ(static_cast<int>(loaded.Get(X)), 0);
  Qv_Load_Object_Swap.Destroy();
}

// The text opens at D4 with no records 0 to 3 before it, so references have to follow the written
// numbers and not a count of the records read.
TEST_F(Object_Records, RecordsInsideABodyReferToTheNumbersTheyWereWrittenWith) {
  // Object 4 holds object 5 in X; inside the body of 4, R4 is the object
  // being read and R5 the object read within it.
  const Qv_Object loaded = Loaded(
      "D4\nQv_STANDARD_SAVE\nPP1\n"
      "D5\nQv_STANDARD_SAVE\nPP1\nD6\nQv_INT\n1\nR4\n"
      "R5\n");
  ASSERT_TRUE(loaded.Valid());
  const Qv_Object inner = loaded.Get(X);
  ASSERT_TRUE(inner.Valid());
  EXPECT_EQ(inner.Get_Prototype(), prototype);
  EXPECT_EQ(static_cast<int>(inner.Get(X)), 1);
  EXPECT_EQ(Qv_Object(inner.Get(Y)), loaded);
  EXPECT_EQ(Qv_Object(loaded.Get(Y)), inner);
  // The two loaded objects hold each other, so the cycle is broken by hand to free them.
  loaded.Set(Y, 0);
  inner.Set(Y, 0);
}

// A list of keys without data, or an empty one, saves no slots and loads
// back as no slots, for objects, groups and load-swap prototypes alike.
TEST_F(Object_Records, SlotsToSaveWithoutDataOrEmptyLoadAsNoKeys) {
  Qv_Load_Object_Swap = Qv_Root_Object.Create("Test_Load_Object_Swap");
  Qv_Load_Object_Swap.Add(ITEM_PROTOTYPE, Qv_Object());
  // The swapper sets no key list of its own and gets this one, without data, by inheritance.
  Qv_Load_Object_Swap.Add(SLOTS_TO_SAVE, Qv_No_Value_List);
  Qv_Object swapper = Qv_Load_Object_Swap.Create("Swapper");
  swapper.Set(ITEM_PROTOTYPE, prototype);
  context.Register_Named_Value("S1", swapper);
  for (const Qv_Value& keys : {Qv_Value(Qv_No_Value_List), Key_List({})}) {
    prototype.Set(SLOTS_TO_SAVE, keys);
    group_prototype.Set(SLOTS_TO_SAVE, keys);
    const Qv_Object object = Instance(3, 4);
    const Qv_Object loaded = Loaded(Saved(object));
    ASSERT_TRUE(loaded.Valid());
    EXPECT_EQ(loaded.Get_Prototype(), prototype);
    // The 3 set in X was not saved, so the loaded object shows the prototype's 0.
    EXPECT_EQ(static_cast<int>(loaded.Get(X)), 0);
    const Qv_Object group = Loaded(Saved(Group_Of({Instance(1, 1)})));
    ASSERT_TRUE(group.Valid());
    EXPECT_EQ(group.Get_Prototype(), group_prototype);
    Qv_Part_Iterator parts(group);
    int part_count = 0;
    for (parts.Move_First(); !parts.Past_End(); parts.Move_Next()) ++part_count;
    EXPECT_EQ(part_count, 1);
  }
  // Starts as true so that the check below passes only if the load itself reports success.
  bool failed = true;
  const Qv_Object swapped = Loaded("D0\nQv_STANDARD_SAVE\nPS1\n", &failed);
  EXPECT_FALSE(failed);
  ASSERT_TRUE(swapped.Valid());
  EXPECT_EQ(swapped.Get_Prototype(), prototype);
  Qv_Load_Object_Swap.Destroy();
}

// Records that must hold objects but do not, and object bodies that break
// off, fail without stopping the program and leave no instance behind.
TEST_F(Object_Records, MalformedObjectRecordsFailAndDestroyWhatTheyBuilt) {
  // A part with a living owner, registered by name so that a record can offer it to a second
  // group. Both are made before the counts are taken, so they belong to the baseline.
  const Qv_Object owned_part = Instance(0, 0);
  const Qv_Object owner = Group_Of({owned_part});
  context.Register_Named_Value("Owned_Part", owned_part);
  const int instances_before = Instance_Count(prototype);
  const int groups_before = Instance_Count(group_prototype);
  // Some cases fail only after part of the structure exists. In the last one the count promises 2
  // parts and the text ends after the first, so both that part and the group must go.
  const struct {
    const char* name;
    const char* text;
  } cases[] = {
      {"prototype record is an int", "D0\nQv_STANDARD_SAVE\nD1\nQv_INT\n3\nD2\nQv_INT\n1\n"},
      {"prototype record is a list", "D0\nQv_STANDARD_SAVE\nD1\nQv_VALUE_LIST\n0\n"},
      {"prototype record is a null object", "D0\nQv_STANDARD_SAVE\nN\n"},
      {"prototype never registered", "D0\nQv_STANDARD_SAVE\nPNobody\n"},
      {"slot values missing", "D0\nQv_STANDARD_SAVE\nPP1\nD1\nQv_INT\n10\n"},
      {"slot value unreadable", "D0\nQv_STANDARD_SAVE\nPP1\nD1\nQv_INT\n10\nD2\nQv_INT\n?\n"},
      {"group count negative", "D0\nQv_STANDARD_SAVE_GROUP\nPG1\nD1\nQv_INT\n1\n-1\n"},
      {"group part is an int", "D0\nQv_STANDARD_SAVE_GROUP\nPG1\nD1\nQv_INT\n1\n1\nD2\nQv_INT\n4\n"},
      {"group part is the group", "D0\nQv_STANDARD_SAVE_GROUP\nPG1\nD1\nQv_INT\n1\n1\nR0\n"},
      {"group part is its prototype", "D0\nQv_STANDARD_SAVE_GROUP\nPG1\nD1\nQv_INT\n1\n1\nPG1\n"},
      {"group part already owned", "D0\nQv_STANDARD_SAVE_GROUP\nPG1\nD1\nQv_INT\n1\n1\nPOwned_Part\n"},
      {"group part is a registered prototype", "D0\nQv_STANDARD_SAVE_GROUP\nPG1\nD1\nQv_INT\n1\n1\nPP1\n"},
      {"registered prototype before a bad part",
       "D0\nQv_STANDARD_SAVE_GROUP\nPG1\nD1\nQv_INT\n1\n2\nPP1\nD2\nQv_INT\n4\n"},
      {"group parts cut short",
       "D0\nQv_STANDARD_SAVE_GROUP\nPG1\nD1\nQv_INT\n1\n2\n"
       "D2\nQv_STANDARD_SAVE\nPP1\nD3\nQv_INT\n1\nD4\nQv_INT\n2\n"},
  };
  for (const auto& c : cases) {
    bool failed = false;
    const Qv_Value loaded = Loaded(c.text, &failed);
    EXPECT_TRUE(failed) << c.name;
    EXPECT_FALSE(loaded.Has_Value()) << c.name;
    // The records may still refer to what the failed load made, so they are cleared before
    // instances are counted.
    context.Clear_Records();
    EXPECT_EQ(Instance_Count(prototype), instances_before) << c.name;
    EXPECT_EQ(Instance_Count(group_prototype), groups_before) << c.name;
  }
  // Undoing a failed group must not touch objects it did not build: the part stays with its first
  // owner, and P1, named as a part in two cases, is neither destroyed nor left owned.
  EXPECT_EQ(owned_part.Get_Owner_Object(), owner);
  EXPECT_TRUE(prototype.Valid());
  EXPECT_FALSE(prototype.Get_Owner_Object().Valid());
}

// Such an object could not be saved again: the saver writes prototypes by
// their registered names only.
TEST_F(Object_Records, APrototypeThatIsAnObjectRecordFailsTheRecord) {
  // Both texts carry on with everything the outer record would need, so the failure cannot come
  // from running out of input. In the first, D1 is a complete object with values 1 and 2, and D4
  // and D5 would fill the outer object.
  const struct {
    const char* name;
    const char* text;
  } cases[] = {
      {"object", "D0\nQv_STANDARD_SAVE\nD1\nQv_STANDARD_SAVE\nPP1\nD2\nQv_INT\n1\nD3\nQv_INT\n2\n"
                 "D4\nQv_INT\n1\nD5\nQv_INT\n2\n"},
      {"group", "D0\nQv_STANDARD_SAVE_GROUP\nD1\nQv_STANDARD_SAVE_GROUP\nPG1\nD2\nQv_INT\n1\n0\n"
                "D3\nQv_INT\n1\n0\n"},
  };
  for (const auto& c : cases) {
    bool failed = false;
    EXPECT_FALSE(Loaded(c.text, &failed).Has_Value()) << c.name;
    EXPECT_TRUE(failed) << c.name;
  }
}

// A type check returns null to accept a value, or a message to refuse it.
const char* Ints_Only(const Qv_Value& value) { return value.Type() == Qv_INT_ID ? nullptr : "Not an int"; }

TEST_F(Object_Records, AValueThatTheSlotsTypeCheckRefusesFailsTheRecord) {
  // The check goes into a duplicate, which leaves the demon set the prototype had before
  // unchanged. Only X is given check number 1; Y stays unchecked.
  Qv_Demon_Set demons = prototype.Get_Demons().Duplicate();
  demons.Install_Type_Check(1, Ints_Only);
  prototype.Set_Demons(demons);
  prototype.Get_Slot(X).Set_Type_Check(1);
  const int instances_before = Instance_Count(prototype);

  bool failed = false;
  EXPECT_FALSE(Loaded("D0\nQv_STANDARD_SAVE\nPP1\nD1\nQv_STRING\n1\na\nD2\nQv_INT\n2\n", &failed).Has_Value());
  EXPECT_TRUE(failed);
  context.Clear_Records();
  EXPECT_EQ(Instance_Count(prototype), instances_before);

  // The same string record that was refused in X loads here, because it now stands second and
  // lands in Y.
  const Qv_Object loaded = Loaded("D0\nQv_STANDARD_SAVE\nPP1\nD1\nQv_INT\n1\nD2\nQv_STRING\n1\na\n", &failed);
  EXPECT_FALSE(failed);
  EXPECT_TRUE(loaded.Get(Y) == Qv_Value("a"));
}

// Covers three ways to be unsavable: a save method but no registered name for the object or its
// prototype, no save method at all, and a load method in the save slot. Each death runs in a child
// process, so the objects still exist here and are destroyed at the end.
TEST_F(Object_Records, SavingAnObjectThatCannotBeSavedStops) {
  Qv_Object unnamed_prototype = Qv_Root_Object.Create("Unregistered_Prototype");
  unnamed_prototype.Add(SAVE_OBJECT_METHOD, Qv_Value(Qv_Standard_Save_Object.Get_Wrapper()));
  const Qv_Object orphan = unnamed_prototype.Create("Orphan");
  Qv_Object no_method = Qv_Root_Object.Create("Without_Method");
  std::ostringstream out;
  EXPECT_DEATH(context.Save(out, orphan),
               "^\\*\\* Quarvel_Error: Neither object .*Orphan.* or its prototype .*Unregistered_Prototype.* have "
               "been registered for save for Qv_Standard_Save_Object\n");
  EXPECT_DEATH(context.Save(out, no_method),
               "^\\*\\* Quarvel_Error: Object .*Without_Method.* does not have a save method in its "
               "Qv_SAVE_OBJECT_METHOD slot\n");
  Qv_Object wrong_method = Qv_Root_Object.Create("Wrong_Method");
  wrong_method.Add(SAVE_OBJECT_METHOD, Qv_Value(Qv_Standard_Load_Object.Get_Wrapper()));
  EXPECT_DEATH(context.Save(out, wrong_method),
               "^\\*\\* Tried to assign a Qv_Save_Object_Method method with a non Qv_Save_Object_Method "
               "wrapper: Qv_Standard_Load_Object\n");
  EXPECT_EQ(out.str(), "");
  unnamed_prototype.Destroy();
  no_method.Destroy();
  wrong_method.Destroy();
}

// Start-up fills the default context, and shut-down destroys the registered
// prototypes before the context lets go of them at exit.
TEST(Default_Load_Save_Context, HoldsTheStandardRegistrationsAndOutlivesItsPrototypes) {
  Qv_Error_Hook = nullptr;
  Qv_Register_Standard_Load_Save_Methods(Qv_Default_Load_Save_Context);
  Qv_Object prototype = Qv_Root_Object.Create("Default_Context_Prototype");
  prototype.Add(SAVE_OBJECT_METHOD, Qv_Value(Qv_Standard_Save_Object.Get_Wrapper()));
  prototype.Add(SLOTS_TO_SAVE, Key_List({X}));
  prototype.Add(X, 4);
  Qv_Default_Load_Save_Context.Register_Named_Value("Default_P", prototype);

  Qv_Default_Load_Save_Context.Clear_Records();
  std::stringstream file;
  // The instance never sets X, so the 4 in the text is the value it inherits from its prototype.
  Qv_Default_Load_Save_Context.Save(file, prototype.Create());
  EXPECT_EQ(file.str(), "D0\nQv_STANDARD_SAVE\nPDefault_P\nD1\nQv_INT\n4\n");
  Qv_Default_Load_Save_Context.Clear_Records();
  const Qv_Object loaded = Qv_Default_Load_Save_Context.Load(file);
  EXPECT_EQ(loaded.Get_Prototype(), prototype);
  // Lets go of the loaded object's record before its prototype is destroyed; this context is
  // global and lives on after the test.
  Qv_Default_Load_Save_Context.Clear_Records();
  prototype.Destroy();
}

}  // namespace
}  // namespace load_save_tests
