/*
 * Exercises object handles and the objects behind them: naming, instancing, copying, parts,
 * constraints, conversion between values and handles, and reference counts. A test builds objects
 * from the fixture's fresh prototype, changes them through one handle and reads the effect through
 * another handle, an iterator, the name registry or the printed form. Ownership runs through the
 * whole set: an instance lives while a handle or value counts a reference to it, or until it or
 * its prototype is destroyed. Constraints declared inside a test body must leave their slots
 * before the body ends, because the prototype is destroyed only afterwards.
 */
#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "values_objects/objects/object_data.h"
#include "values_objects/tests/object_test_support.h"

namespace object_tests {
namespace {

using Objects = Object_Test;

// Goes through operator<<, which gives the name in angle brackets, or "NULL Object" for a null
// handle.
std::string Printed(const Qv_Object& object) {
  std::ostringstream out;
  out << object;
  return out.str();
}

// Names come in the iterator's order, which for parts put in with Add_Part is newest first.
// Move_First has to come before the first Past_End check.
std::vector<std::string> Part_Names(const Qv_Object& owner) {
  std::vector<std::string> names;
  Qv_Part_Iterator parts(owner);
  for (parts.Move_First(); !parts.Past_End(); parts.Move_Next()) names.push_back(parts.Get().Get_Name());
  return names;
}

TEST_F(Objects, RootAndGeneratedNames) {
  EXPECT_EQ(Printed(Qv_Root_Object), "<ROOT_0>");
  Qv_Object unnamed = Qv_Root_Object.Create();
  std::string name = unnamed.Get_Name();
  // rfind from position 0 can match only at the start, so this is a prefix test; the number that
  // follows is left open.
  EXPECT_EQ(name.rfind("ROOT_0_", 0), 0u);
  Qv_Object named = prototype.Create("Given");
  EXPECT_STREQ(named.Get_Name(), "Given");
  EXPECT_EQ(Printed(Qv_Object()), "NULL Object");
  // Comparing data pointers shows that the registry leads to this very object and not merely to
  // one of the same name.
  EXPECT_EQ(named.Lookup_Name("Given").Counted_Data(), named.Data());
  named.Set_Name("Renamed");
  EXPECT_EQ(Printed(named), "<Renamed>");
  // A rename has to take the old name out of the registry as well as enter the new one.
  EXPECT_FALSE(named.Lookup_Name("Given").Has_Value());
  unnamed.Destroy();
}

// Short names stay in the object and longer ones go to the heap; renaming
// between the two, or to the name the object has, keeps the registry and
// the printed name in step.
TEST_F(Objects, NamesOfAnyLengthAndRenamingToTheSameName) {
  const std::string long_name(60, 'L');
  Qv_Object object = prototype.Create("Short");
  object.Set_Name(long_name.c_str());
  EXPECT_EQ(object.Get_Name(), long_name);
  EXPECT_EQ(object.Lookup_Name(long_name.c_str()).Counted_Data(), object.Data());
  // The argument points into the name storage that the call is about to replace, so Set_Name must
  // not give up the old text before it is done with the new.
  object.Set_Name(object.Get_Name());
  EXPECT_EQ(Printed(object), "<" + long_name + ">");
  object.Set_Name("Short_Again");
  EXPECT_FALSE(object.Lookup_Name(long_name.c_str()).Has_Value());
  // The same aliasing again, this time with a name short enough to stay inside the object.
  object.Set_Name(object.Get_Name());
  EXPECT_STREQ(object.Get_Name(), "Short_Again");
  EXPECT_EQ(object.Lookup_Name("Short_Again").Counted_Data(), object.Data());
  object.Destroy();
  // The lookup goes through the root because Destroy has left the object's own handle null.
  EXPECT_FALSE(Qv_Root_Object.Lookup_Name("Short_Again").Has_Value());
}

// A generated name, the prototype's name, "_" and a number, is found and
// printed whether it stays in the object or, with a longer prototype name,
// goes to the heap; it leaves the registry with the object.
TEST_F(Objects, GeneratedNamesOfAnyLength) {
  for (std::size_t base_length : {1u, 20u, 24u, 28u, 31u, 40u, 100u}) {
    const std::string base(base_length, 'B');
    Qv_Object named = prototype.Create(base.c_str());
    Qv_Object instance = named.Create();
    // A copy of the text is needed, as the name is looked up again after the instance that owned
    // it is destroyed.
    const std::string name = instance.Get_Name();
    // At least one character must follow the underscore: for a base of 20 the name has 22 or more.
    // Without this the digit check below would pass on an empty tail, since find_first_not_of
    // gives npos there too.
    ASSERT_GT(name.size(), base_length + 1) << base_length;
    EXPECT_EQ(name.substr(0, base_length + 1), base + "_") << base_length;
    EXPECT_EQ(name.find_first_not_of("0123456789", base_length + 1), std::string::npos) << name;
    EXPECT_EQ(instance.Lookup_Name(name.c_str()).Counted_Data(), instance.Data()) << name;
    EXPECT_EQ(Printed(instance), "<" + name + ">");
    instance.Destroy();
    EXPECT_FALSE(Qv_Root_Object.Lookup_Name(name.c_str()).Has_Value()) << name;
    named.Destroy();
  }
}

// An instance made after another of its prototype was destroyed makes room
// at once for the records that one held (up to a limit), so that setting as
// many slots grows neither array; other instances are as before.
TEST_F(Objects, InstancesMakeRoomForTheRecordsOfTheLastDestroyedOne) {
  // The auto& return type matters: capacity and buffer address must be those of the object's live
  // array, not of a copy.
  const auto records_of = [](const Qv_Object& object) -> auto& {
    return static_cast<Qv_Object_Data*>(object.Data())->slots;
  };
  const auto set_slots = [](const Qv_Object& object, int count) {
    for (int i = 0; i < count; ++i) {
      // With both flags Set accepts a slot whether or not it is there, so the helper also works on
      // an object that already holds some of the keys.
      object.Set(Key(("ROOM_" + std::to_string(i)).c_str()), i, Qv_Set_May_Create | Qv_Set_May_Exist);
    }
  };
  struct Row {
    int held;
    std::size_t room;
  };
  // The first row holds fewer records than the limit and gets room for all 12; the second holds
  // 100 and gets room only up to the limit.
  for (const Row row : {Row{12, 12}, Row{100, Qv_Object_Data::Instance_Records_Limit}}) {
    Qv_Object kind = prototype.Create("Roomy_Kind");
    // This is the kind's first instance, so there is no earlier one to learn from. The temporary
    // is its only handle, so it is gone again before the next instance is made.
    EXPECT_LT(records_of(kind.Create()).Capacity(), row.room) << row.held;
    Qv_Object first = kind.Create();
    set_slots(first, row.held);
    first.Destroy();
    Qv_Object next = kind.Create();
    EXPECT_EQ(records_of(next).Capacity(), row.room) << row.held;
    // The start of the buffer is remembered because an array that grows moves to another one.
    // Filling exactly to the capacity, 12 slots in the first row, must leave the address as it
    // was.
    const Qv_Slot_Record* const* buffer = records_of(next).begin();
    set_slots(next, static_cast<int>(row.room));
    EXPECT_EQ(records_of(next).begin(), buffer) << row.held;
    EXPECT_EQ(static_cast<Qv_Object_Data*>(next.Data())->slot_keys.Capacity(), row.room) << row.held;
    // Takes the remaining instance along and frees the name, which the next row uses again.
    kind.Destroy();
  }
}

TEST_F(Objects, InstanceOfAnUnnamedPrototypeIsNamedWithAWarning) {
  Qv_Object unnamed = prototype.Create();
  // A null name takes the object out of the registry, which is the state that Create warns about.
  unnamed.Set_Name(nullptr);
  // Capturing starts just before Create and ends just after it, so the comparison sees the warning
  // and nothing else.
  testing::internal::CaptureStdout();
  Qv_Object instance = unnamed.Create();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Warning: instantiating object without a registered name!\n");
  EXPECT_EQ(std::string(instance.Get_Name()).rfind("Warning_NULL_", 0), 0u);
  std::ostringstream out;
  out << unnamed;
  // A nameless object still prints something between the brackets; what it is stays open, only
  // that it is not empty.
  EXPECT_EQ(out.str().front(), '<');
  EXPECT_NE(out.str(), "<>");
}

TEST_F(Objects, InstancesAreListedNewestFirst) {
  // The three handles must outlive the loop, since an instance is destroyed and leaves the list
  // when its last handle goes.
  Qv_Object first = prototype.Create("First");
  Qv_Object second = prototype.Create("Second");
  Qv_Object third = prototype.Create("Third");
  std::vector<std::string> names;
  Qv_Instance_Iterator instances(prototype);
  // This iterator starts in front of the first instance, so the opening Move_Next does what
  // Move_First does for parts.
  for (instances.Move_Next(); !instances.Past_End(); instances.Move_Next()) {
    names.push_back(instances.Get().Get_Name());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Third", "Second", "First"}));
}

// The part is two steps from the prototype, by way of instance, so Derives_From has to follow the
// chain; it also counts an object as deriving from itself. Ownership is a separate relation, and
// an object without an owner reports a null handle.
TEST_F(Objects, StructuralQueries) {
  Qv_Object instance = prototype.Create();
  Qv_Object owner = prototype.Create();
  Qv_Object part = instance.Create();
  owner.Add_Part(part);
  EXPECT_EQ(instance.Get_Prototype(), prototype);
  EXPECT_TRUE(part.Derives_From(prototype));
  EXPECT_TRUE(part.Derives_From(part));
  EXPECT_FALSE(prototype.Derives_From(part));
  EXPECT_TRUE(part.Contained_In(owner));
  EXPECT_FALSE(owner.Contained_In(part));
  EXPECT_EQ(part.Get_Owner_Object(), owner);
  EXPECT_EQ(owner.Get_Owner_Object(), Qv_Object());
}

// New parts go to the front, so the prototype lists B_Part before A_Part. Taking them in that
// order and putting each in front again leaves the instance with A_Part first.
TEST_F(Objects, InstancesGetPartsInTheReverseOfThePrototypesOrder) {
  prototype.Add_Part(Qv_Root_Object.Create("A_Part"));
  prototype.Add_Part(Qv_Root_Object.Create("B_Part"));
  // The false argument keeps this part from being inherited: the prototype lists three parts, the
  // instance two.
  prototype.Add_Part(Qv_Root_Object.Create("Not_Inherited"), false);
  EXPECT_EQ(Part_Names(prototype), (std::vector<std::string>{"Not_Inherited", "B_Part", "A_Part"}));
  Qv_Object instance = prototype.Create();
  std::vector<std::string> names = Part_Names(instance);
  // An ASSERT, because the lines below index the vector and must not run if it is shorter.
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0].rfind("A_Part_", 0), 0u);
  EXPECT_EQ(names[1].rfind("B_Part_", 0), 0u);
  Qv_Part_Iterator parts(instance);
  EXPECT_EQ(parts.Length(), 2);
}

// A belongs to the prototype, B and C to the original, and only C is marked LOCAL. Copy makes a
// sibling under the same prototype, so A is inherited, B is carried over and C is missing;
// Copy_Values carries C too. Both record the original under SOURCE_OF_COPY.
TEST_F(Objects, CopyIsASiblingWithoutLocalSlotsAndCopyValuesKeepsThem) {
  prototype.Add(A, 1);
  Qv_Object original = prototype.Create("Original");
  original.Add(B, 2).Add(C, 3);
  original.Set_Inherit_Rule(C, LOCAL);
  Qv_Object copy = original.Copy();
  EXPECT_EQ(copy.Get_Prototype(), prototype);
  EXPECT_EQ(copy.Get_Slot_Object(SOURCE_OF_COPY), original);
  EXPECT_EQ(int(copy.Get(B)), 2);
  EXPECT_EQ(int(copy.Get(A)), 1);
  // Asking for errors as values turns the missing slot into a value whose type can be checked.
  EXPECT_EQ(copy.Get(C, Qv_Get_Errors_As_Values).Type(), Qv_MISSING_SLOT_ERROR_ID);
  Qv_Object values = original.Copy_Values();
  EXPECT_EQ(int(values.Get(C)), 3);
  EXPECT_EQ(values.Get_Slot_Object(SOURCE_OF_COPY), original);
  // Copying a null handle is allowed and yields the root object.
  EXPECT_EQ(Qv_Object().Copy(), Qv_Root_Object);
}

TEST_F(Objects, CopiedPartsKnowTheirSources) {
  Qv_Object owner = prototype.Create();
  Qv_Object part = prototype.Create();
  owner.Add_Part(B, part);
  Qv_Object copy = owner.Copy();
  Qv_Object part_copy = copy.Get_Slot_Object(B);
  // The keyed slot of the copy must refer to the copied part; were it the original, one part would
  // have two owners.
  EXPECT_NE(part_copy, part);
  EXPECT_EQ(part_copy.Get_Owner_Object(), copy);
  EXPECT_EQ(part_copy.Get_Slot_Object(SOURCE_OF_COPY), part);
}

TEST_F(Objects, PrototypeConstraintGivesEachInstanceItsOwnInstanceConstraint) {
  int runs = 0;
  Test_Constraint formula(nullptr, [&](Qv_Slot slot, Qv_Value& value) {
    ++runs;
    value = int(slot.Owning_Object().Get(B)) * 10;
    return true;
  });
  formula.made = &made;
  prototype.Add(B, 1);
  prototype.Add(A, &formula);
  Qv_Object instance = prototype.Create();
  // The formula registers no dependency on B, so this change does not reach A: A stays at the
  // prototype's 1 * 10 = 10 until it is invalidated by hand, and then becomes 4 * 10 = 40.
  instance.Set(B, 4);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->prototype, &formula);
  EXPECT_EQ(int(prototype.Get(A)), 10);
  EXPECT_EQ(int(instance.Get(A)), 10);
  instance.Get_Slot(A).Invalidate(made[0]);  // the instance constraint computes for the instance
  EXPECT_EQ(int(instance.Get(A)), 40);
  EXPECT_EQ(int(prototype.Get(A)), 10);
  // A value computed by the instance's own constraint still counts as inherited, because nobody
  // set the slot on the instance.
  EXPECT_TRUE(instance.Slot_Is_Inherited(A));
  instance.Destroy();
  // Reading the flag after the removal is possible because the constraint's Destroy does nothing;
  // the fixture deletes it in TearDown.
  EXPECT_TRUE(made[0]->removed);
  // The formula lives on this test's stack while the prototype lasts until TearDown, so the slot
  // has to let go of it here.
  prototype.Remove_Slot(A);
  EXPECT_TRUE(formula.removed);
}

// A's demon bits and the mask share a bit (4 & 4), B's do not. So the instance gets a record of
// its own for A, while B is still found in the prototype. A's record stays marked as inherited,
// and a later Set on the prototype must be passed on to it.
TEST_F(Objects, DemonMaskGivesInstancesTheirOwnInheritedRecords) {
  prototype.Add(A, 1).Add(B, 2);
  prototype.Get_Slot(A).Set_Demon_Bits(4);
  prototype.Set_Demon_Mask(4);
  Qv_Object instance = prototype.Create();
  EXPECT_EQ(instance.Get_Slot_Locale(A), instance);
  EXPECT_EQ(instance.Get_Slot_Locale(B), prototype);
  EXPECT_TRUE(instance.Slot_Is_Inherited(A));
  prototype.Set(A, 3);
  EXPECT_EQ(int(instance.Get(A)), 3);
}

TEST_F(Objects, CopyAsksEachConstraintForACopy) {
  Test_Constraint formula(nullptr, [](Qv_Slot, Qv_Value& value) {
    value = 8;
    return true;
  });
  formula.made = &made;
  Qv_Object original = prototype.Create();
  original.Add(A, &formula);
  Qv_Object copy = original.Copy();
  // Copying a test constraint goes through its Create_Instance, so the size of made counts the
  // copies asked for.
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(int(copy.Get(A)), 8);
  Qv_Object values = original.Copy_Values();
  EXPECT_EQ(made.size(), 1u);  // no constraints in a copy of the values
  EXPECT_EQ(int(values.Get(A)), 8);
  // The formula goes out of scope with the test, before the fixture destroys the original, so it
  // is taken out of the slot first.
  original.Remove_Slot(A);
}

// The zero value stands for a null handle, and an object-typed value without data does not count
// as an object; other types stop the program. The death checks run in a child process, so the
// handle is still null after the failed assignment.
TEST_F(Objects, HandleChecksOfValues) {
  Qv_Object object = Qv_Object(Qv_Zero_Value);
  EXPECT_FALSE(object.Valid());
  EXPECT_TRUE(Qv_Object::Value_Is_Object(Qv_Value(prototype)));
  EXPECT_FALSE(Qv_Object::Value_Is_Object(Qv_Value::Empty(Qv_OBJECT_ID)));
  EXPECT_DEATH(Qv_Object bad(Qv_Value(5)),
               "\\*\\* Quarvel_Error: \\*\\* Tried to set Qv_Object with a non Qv_Object value 5\n");
  EXPECT_DEATH(object = Qv_Value(5),
               "\\*\\* Quarvel_Error: \\*\\* Tried to assign Qv_Object NULL Object with a non Qv_Object value 5\n");
  // The handle is filled first so that assigning the zero value is seen to clear it.
  object = prototype;
  object = Qv_Zero_Value;
  EXPECT_EQ(object, Qv_Object());
}

TEST_F(Objects, ObjectInValueOrSlot) {
  EXPECT_EQ(Qv_Object_In(Qv_Value(prototype)), prototype);
  // An integer, a text, the zero value and an empty object value all come back as a null handle
  // instead of stopping the program, unlike the direct conversion.
  for (const Qv_Value& other : {Qv_Zero_Value, Qv_Value(5), Qv_Value("text"), Qv_Value::Empty(Qv_OBJECT_ID)}) {
    EXPECT_EQ(Qv_Object_In(other), Qv_Object()) << other;
  }
  Qv_Object holder = prototype.Create();
  holder.Add(A, prototype).Add(B, 5);
  EXPECT_EQ(Qv_Object_In(holder, A), prototype);
  EXPECT_EQ(Qv_Object_In(holder, B), Qv_Object());
  EXPECT_EQ(Qv_Object_In(holder, C), Qv_Object());  // missing: an error value, not an object
  EXPECT_EQ(Qv_Object_In(Qv_Object(), A), Qv_Object());
  holder.Destroy();
}

TEST_F(Objects, HandlesMadeOfValuesTakeOneReferenceEach) {
  std::int32_t count = prototype.Data()->Reference_Count();
  Qv_Value value(prototype);
  Qv_Object copied(value);
  // One reference belongs to value and one to copied. Moving value into taken hands its reference
  // over, so the total stays at count + 2.
  EXPECT_EQ(prototype.Data()->Reference_Count(), count + 2);
  Qv_Object taken(std::move(value));
  EXPECT_EQ(prototype.Data()->Reference_Count(), count + 2);
  EXPECT_EQ(value.Type(), Qv_NO_VALUE_ID);  // the move leaves the no value
  EXPECT_EQ(taken, prototype);
  {
    Qv_Object from_temporary = Qv_Value(prototype);
    EXPECT_EQ(prototype.Data()->Reference_Count(), count + 3);
  }
  EXPECT_EQ(prototype.Data()->Reference_Count(), count + 2);
}

// Serves as a check of which instances are alive: an empty result means that the last one was
// destroyed. It leaves no references behind, so it can stand between count checks.
std::vector<std::string> Instance_Names(const Qv_Object& prototype) {
  std::vector<std::string> names;
  Qv_Instance_Iterator instances(prototype);
  for (instances.Move_Next(); !instances.Past_End(); instances.Move_Next()) {
    names.push_back(instances.Get().Get_Name());
  }
  return names;
}

TEST_F(Objects, AHandleTakingTheLastReferenceFromATemporaryOwnsTheObject) {
  Qv_Value value = prototype.Create("Only");  // the value is the instance's one holder
  ASSERT_EQ(value.Counted_Data()->Reference_Count(), 1);
  {
    Qv_Object taken(std::move(value));
    EXPECT_EQ(value.Type(), Qv_NO_VALUE_ID);
    EXPECT_EQ(taken.Data()->Reference_Count(), 1);
    // Data handed out with its count raised, as a constraint's attached data is.
    taken.Data()->Add_Reference();
    // The count was raised to 2 by hand; the value made from the raw pointer takes over that extra
    // reference and gives it up with the temporary, which brings it back to 1.
    EXPECT_EQ(Qv_Object(Qv_Value(taken.Data())), taken);
    EXPECT_EQ(Qv_Object(Qv_Value(taken)).Get_Name(), std::string("Only"));
    EXPECT_EQ(taken.Data()->Reference_Count(), 1);
    EXPECT_EQ(Instance_Names(prototype), std::vector<std::string>{"Only"});
  }
  EXPECT_TRUE(Instance_Names(prototype).empty()) << "the last handle's drop destroys the instance";

  // Assigned from a temporary value that holds the last reference.
  Qv_Object assigned;
  // The temporary holds the only reference, so the handle must take it over before the temporary
  // dies, or the instance would be destroyed within the statement.
  assigned = Qv_Value(prototype.Create("Assigned"));
  EXPECT_EQ(assigned.Data()->Reference_Count(), 1);
  // The handle and the temporary hold the same object, so the count is 2 for a moment; one of the
  // two must be released, and only one.
  assigned = Qv_Value(assigned);  // the same object
  EXPECT_EQ(assigned.Data()->Reference_Count(), 1);
  EXPECT_EQ(Instance_Names(prototype), std::vector<std::string>{"Assigned"});
  assigned = Qv_Value::Empty(Qv_OBJECT_ID);
  EXPECT_TRUE(Instance_Names(prototype).empty());

  // A temporary made of a temporary value: the instance lives as long as the handle.
  EXPECT_EQ(Qv_Object(Qv_Value(prototype.Create("Passing"))).Get_Name(), std::string("Passing"));
  EXPECT_TRUE(Instance_Names(prototype).empty());
}

TEST_F(Objects, MovesAndSelfAssignmentsKeepOneReferencePerHandle) {
  Qv_Object object = prototype.Create("Moved");
  // A raw pointer adds no reference, so the counts read through it are those of the handles alone.
  Qv_Object_Data* data = object.Object_Data();
  Qv_Object moved(std::move(object));
  EXPECT_EQ(object, Qv_Object());
  EXPECT_EQ(moved.Object_Data(), data);
  EXPECT_EQ(data->Reference_Count(), 1);

  Qv_Object& same = moved;
  // Moving or assigning a handle to itself must not release the data first: with a count of 1 that
  // would destroy the object.
  moved = std::move(same);
  moved = same;
  EXPECT_EQ(moved.Object_Data(), data);
  EXPECT_EQ(data->Reference_Count(), 1);

  object = std::move(moved);  // a moved-from handle takes data again
  moved = object;
  EXPECT_EQ(data->Reference_Count(), 2);
  moved = Qv_Object();
  EXPECT_EQ(data->Reference_Count(), 1);
  EXPECT_EQ(Instance_Names(prototype), std::vector<std::string>{"Moved"});
  object = std::move(moved);  // the last reference, replaced by none
  EXPECT_TRUE(Instance_Names(prototype).empty());
}

// Calls that need an object stop with a message naming the method. Each runs in its own child
// process, so the one null handle serves them all.
TEST_F(Objects, NullHandleErrors) {
  Qv_Object null_object;
  EXPECT_DEATH(null_object.Create(), "\\*\\* Quarvel Error: \\*\\* Create called on a NULL object\\.");
  EXPECT_DEATH(null_object.Get_Prototype(), "\\*\\* Get_Prototype called on a NULL object\\.");
  EXPECT_DEATH(null_object.Get_Slot(A), "\\*\\* Quarvel Error: \\*\\* Get_Slot called on a NULL object");
  EXPECT_DEATH(null_object.Get_Demons(), "\\*\\* Get_Demons called on a NULL object\\.");
}

TEST_F(Objects, PrintWithAddressAddsTheDataAddress) {
  std::ostringstream out;
  Qv_Print_Object_With_Address(out, prototype);
  // The address differs from run to run, so only the text around it is compared.
  EXPECT_EQ(out.str().rfind("<Test_Prototype> (", 0), 0u);
  EXPECT_EQ(out.str().back(), ')');
}

}  // namespace
}  // namespace object_tests
