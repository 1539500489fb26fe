/*
 * Checks reference counting through a handle class made for a small test wrapper: copying,
 * assigning, adopting, moving out of values, and the errors that end the process. New data starts
 * with one reference, which the first handle or value takes over without raising the count; copies
 * add one, and a handle that goes away gives one back. The tests read the count directly, while a
 * global tally of living boxes shows whether data was destroyed at the right moment. The fixture
 * zeroes that tally before a test and expects zero once the test's handles are gone.
 */
#include "values_objects/values/handle.h"

#include <gtest/gtest.h>

#include <csignal>
#include <regex>
#include <sstream>
#include <string>
#include <utility>

#include "values_objects/support/fatal_error.h"
#include "values_objects/support/item_registry.h"
#include "values_objects/values/shared_string.h"
#include "values_objects/values/type_names.h"
#include "values_objects/values/wrapper.h"

namespace {

// A small counted wrapper type with a handle class, as later subsystems
// declare theirs.
Qv_ID_Tag Box_Type_ID() {
  // The tag is requested once and kept, so the data and the traits report the same ID; the type
  // check in the handles depends on that.
  static const Qv_ID_Tag id = Qv_Get_Unique_ID_Tag("Test_Box", Qv_COUNTED_WRAPPER);
  return id;
}

int boxes_alive = 0;

class Box_Data : public Qv_Wrapper {
 public:
  explicit Box_Data(int contents) : contents_(contents) { ++boxes_alive; }
  // Copies must be tallied too, as the destructor lowers the tally for them as well. Without this,
  // Make_Unique would drive it below zero.
  Box_Data(const Box_Data& other) : Qv_Wrapper(other), contents_(other.contents_) { ++boxes_alive; }

  int contents_;

  Qv_ID_Tag Type_ID() const override { return Box_Type_ID(); }

 protected:
  // Protected, so the tests can't delete a box or put one on the stack; its life ends through its
  // reference count.
  ~Box_Data() override { --boxes_alive; }
  Qv_Wrapper* Copy() const override { return new Box_Data(*this); }
};

// What the handle template needs to know about the type: the ID to check against and the name that
// appears in its error messages.
struct Box_Traits {
  static Qv_ID_Tag Type_ID() { return Box_Type_ID(); }
  static constexpr const char* Class_Name = "Test_Box";
};

using Box = Qv_Typed_Handle<Box_Data, Box_Traits>;

class Handle_Test : public testing::Test {
 protected:
  void SetUp() override {
    boxes_alive = 0;
    // The exit tests expect the message and SIGABRT, so no hook set elsewhere may step in.
    Qv_Error_Hook = nullptr;
  }
  // Runs after the test body's handles are destroyed. A positive tally means a reference was never
  // given back, a negative one that a box was destroyed too often.
  void TearDown() override { EXPECT_EQ(boxes_alive, 0) << "a box leaked or was freed early"; }
};

TEST_F(Handle_Test, CopiesShareAndTheLastReleaseDestroys) {
  {
    Box first(new Box_Data(7));
    Box second = first;
    EXPECT_EQ(first.Get_Data()->Reference_Count(), 2);
    EXPECT_TRUE(Qv_Handle_Equal(first, second));
    EXPECT_FALSE(Qv_Handle_Not_Equal(first, second));
    Qv_Handle_Release(second);
    EXPECT_FALSE(Qv_Handle_Is_Set(second));
    EXPECT_EQ(first.Get_Data()->Reference_Count(), 1);
    EXPECT_EQ(boxes_alive, 1);
  }
  EXPECT_EQ(boxes_alive, 0);
}

// If assignment released the old data before adding the new reference, a self-assignment at count
// 1 would destroy the box it is about to keep.
TEST_F(Handle_Test, SelfAssignmentAndAssignmentOfASharerKeepTheData) {
  Box box(new Box_Data(1));
  const Box& same = box;
  box = same;
  EXPECT_EQ(box.Get_Data()->Reference_Count(), 1);
  EXPECT_EQ(box.Get_Data()->contents_, 1);

  Box sharer = box;
  box = sharer;
  EXPECT_EQ(box.Get_Data()->Reference_Count(), 2);
}

// Equality compares which data the handles point to, not what it contains.
TEST_F(Handle_Test, HandlesOfEqualButSeparateDataAreNotEqual) {
  Box first(new Box_Data(3));
  Box second(new Box_Data(3));
  EXPECT_FALSE(Qv_Handle_Equal(first, second));
  EXPECT_TRUE(Qv_Handle_Not_Equal(first, second));
}

TEST_F(Handle_Test, AdoptTakesOverTheReferenceAndReleasesTheOldData) {
  Box box(new Box_Data(1));
  // Adopting adds no reference: the new box keeps the count of 1 it was made with, and the old box
  // goes at once.
  Qv_Handle_Adopt(box, new Box_Data(2));
  EXPECT_EQ(boxes_alive, 1);
  EXPECT_EQ(box.Get_Data()->contents_, 2);
  EXPECT_EQ(box.Get_Data()->Reference_Count(), 1);
}

TEST_F(Handle_Test, ValuesCarryTheDataBothWays) {
  Box box(new Box_Data(5));
  Qv_Value value = box;
  EXPECT_EQ(value.Type(), Box_Type_ID());
  EXPECT_EQ(box.Get_Data()->Reference_Count(), 2);

  Box from_value(value);
  EXPECT_TRUE(Qv_Handle_Equal(box, from_value));
  EXPECT_EQ(box.Get_Data()->Reference_Count(), 3);

  Box assigned;
  assigned = value;
  EXPECT_EQ(box.Get_Data()->Reference_Count(), 4);

  // Without data there is no wrapper to ask for its type, so the value reports the general wrapper
  // ID instead of the box's.
  const Qv_Value null_value = Box();
  EXPECT_EQ(null_value.Type(), Qv_COUNTED_WRAPPER);
}

// Qv_Handle_Take_From_Value, as a handle class's rvalue paths call it.
void Take(Box& box, Qv_Value&& value) {
  Qv_Handle_Take_From_Value(box, std::move(value), Box_Type_ID(), Box_Traits::Class_Name);
}

// Moving must leave the count as it was: value and box hold 2 before the first take, taken and box
// hold 2 after it. The emptied value then has no reference to give back.
TEST_F(Handle_Test, TakingFromAValueMovesItsReferenceIntoTheHandle) {
  Box box(new Box_Data(5));
  Qv_Value value = box;
  Box taken;
  Take(taken, std::move(value));
  EXPECT_EQ(value.Type(), Qv_NO_VALUE_ID);
  EXPECT_EQ(box.Get_Data()->Reference_Count(), 2);

  Qv_Value again = box;
  // The count is 3 before this call. The reference moves over and the handle's old one is
  // released, which gives 2.
  Take(taken, std::move(again));  // the same data: the handle's old reference goes
  EXPECT_EQ(again.Type(), Qv_NO_VALUE_ID);
  EXPECT_TRUE(Qv_Handle_Equal(taken, box));
  EXPECT_EQ(box.Get_Data()->Reference_Count(), 2);

  // A null payload leaves the value as it is and the handle without data.
  Qv_Value null_value = Box();
  Take(taken, std::move(null_value));
  EXPECT_FALSE(Qv_Handle_Is_Set(taken));
  EXPECT_EQ(null_value.Type(), Qv_COUNTED_WRAPPER);
  EXPECT_EQ(box.Get_Data()->Reference_Count(), 1);

  Qv_Value text("not a box");
  EXPECT_EXIT(Take(taken, std::move(text)), testing::KilledBySignal(SIGABRT),
              "^\\*\\* Tried to set a Test_Box with a non Test_Box wrapper: not a box\n");
}

TEST_F(Handle_Test, ATemporaryValueHoldingTheLastReferenceHandsItOver) {
  {
    Box box;
    Take(box, Qv_Value(static_cast<Qv_Wrapper*>(new Box_Data(4))));
    EXPECT_EQ(box.Get_Data()->Reference_Count(), 1);
    Take(box, Qv_Value(static_cast<Qv_Wrapper*>(new Box_Data(6))));  // the first box's last reference goes
    EXPECT_EQ(boxes_alive, 1);
    EXPECT_EQ(box.Get_Data()->contents_, 6);
    EXPECT_EQ(box.Get_Data()->Reference_Count(), 1);
  }
  EXPECT_EQ(boxes_alive, 0);
}

// The payload is looked at before the type, so an int 0 gives a null handle, while the int 12 in
// the next test stops the program.
TEST_F(Handle_Test, NullPayloadsIncludingZeroGiveANullHandle) {
  Box box(new Box_Data(5));
  box = Qv_Zero_Value;
  EXPECT_FALSE(Qv_Handle_Is_Set(box));
  const Box from_int(Qv_Value(0));
  EXPECT_FALSE(Qv_Handle_Is_Set(from_int));
}

TEST_F(Handle_Test, SettingFromAnotherWrapperTypeStops) {
  EXPECT_EXIT(Box box(Qv_Value("not a box")), testing::KilledBySignal(SIGABRT),
              "^\\*\\* Tried to set a Test_Box with a non Test_Box wrapper: not a box\n"
              "\\*\\*  Program aborted");
  Box box;
  EXPECT_EXIT(box = Qv_Value(12), testing::KilledBySignal(SIGABRT),
              "^\\*\\* Tried to set a Test_Box with a non Test_Box wrapper: 12\n");
}

// Data that outlives its count: releasing it again must be noticed instead of
// driving the count negative.
class Static_Box_Data : public Box_Data {
 public:
  // Undoes the base constructor's increment, so that this data stays out of the leak check.
  Static_Box_Data() : Box_Data(0) { --boxes_alive; }
  // Reaching count 0 leaves the object in place, which lets the test release it once more.
  void Destroy() override {}
};

TEST_F(Handle_Test, ReleasingDataWhoseCountIsZeroIsReportedAsTwice) {
  EXPECT_EXIT(
      {
        static Static_Box_Data data;
        Box first(&data);
        Qv_Handle_Init_Null(first);
        data.Release_Reference();  // count 0, the data stays
        Box second(&data);
      },
      testing::KilledBySignal(SIGABRT), "^\\*\\* Quarvel Error: \\*\\* Tried to delete a Test_Box twice\\.\n");
  EXPECT_EXIT(
      {
        static Static_Box_Data data;
        data.Release_Reference();
        Box box(&data);
        Qv_Handle_Release(box);
      },
      testing::KilledBySignal(SIGABRT), "^\\*\\* Quarvel Error: \\*\\* Tried to delete a Test_Box twice\\.\n");
}

TEST_F(Handle_Test, ADroppedSharedReferenceLowersTheCountAndTheLastIsLeftToTheCaller) {
  Box box(new Box_Data(1));
  Box sharer = box;
  Box_Data* data = box.Get_Data();
  EXPECT_TRUE(data->Drop_Shared_Reference());
  Qv_Handle_Init_Null(sharer);  // its reference is gone
  EXPECT_EQ(data->Reference_Count(), 1);

  // The count goes from 1 to 0 here and the false tells the caller that the last reference was
  // dropped. Nothing is destroyed, so raising it back to 1 lets the handle release the box
  // normally.
  EXPECT_FALSE(data->Drop_Shared_Reference());
  data->Add_Reference();  // the caller raises the count back before the checked release
  EXPECT_EQ(data->Reference_Count(), 1);
  EXPECT_EQ(boxes_alive, 1);
}

TEST_F(Handle_Test, MakeUniqueCopiesOnlySharedData) {
  Box box(new Box_Data(9));
  Box_Data* data = box.Get_Data();
  EXPECT_EQ(data->Make_Unique(), data);

  Box sharer = box;
  // The original's count drops from 2 to 1 and the copy starts with 1, so box no longer owns a
  // share of the original.
  Qv_Wrapper* unique = data->Make_Unique();
  ASSERT_NE(unique, data);
  EXPECT_EQ(data->Reference_Count(), 1);
  EXPECT_EQ(unique->Reference_Count(), 1);
  EXPECT_EQ(static_cast<Box_Data*>(unique)->contents_, 9);
  // Releasing box here instead would take the original to 0 while sharer still uses it.
  Qv_Handle_Init_Null(box);  // the reference moved to the copy
  Qv_Handle_Adopt(box, unique);
  EXPECT_FALSE(Qv_Handle_Equal(box, sharer));
}

TEST_F(Handle_Test, UnnamedWrappersPrintTheirTypeAndAddressNamedOnesTheirName) {
  Box box(new Box_Data(1));
  std::ostringstream unnamed;
  unnamed << Qv_Value(box);
  EXPECT_TRUE(std::regex_match(unnamed.str(), std::regex("\\(Test_Box\\) [0-9a-f]+")))
      << unnamed.str();

  Qv_Register_Item_Name(box.Get_Data()->Registry_Key(), "the_box");
  std::ostringstream named;
  named << Qv_Value(box);
  EXPECT_EQ(named.str(), "the_box");
  EXPECT_STREQ(box.Get_Data()->Name(), "the_box");

  // The generic value-from-name answers the registered wrapper, counted.
  const Qv_Value found = box.Get_Data()->Value_From_Name("the_box");
  // The value found by name holds its own reference, so the count rises from 1 to 2.
  EXPECT_EQ(found.Counted_Data(), box.Get_Data());
  EXPECT_EQ(box.Get_Data()->Reference_Count(), 2);
  EXPECT_EQ(box.Get_Data()->Value_From_Name("no_such_box").Type(), Qv_NO_VALUE_ID);
  // The key comes from the box, so the entry is taken out while the box is still alive.
  Qv_Unregister_Item(box.Get_Data()->Registry_Key());
}

}  // namespace
