/*
 * Checks an enum type registered at run time: its values carry the type's ID and a number, print
 * and parse by name, and convert back through a holder. The suite registers the type once before
 * its tests, since the ID they use is zero until then. Values of other types must end the program
 * with a message.
 */
#include "values_objects/values/enum_type.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sstream>

namespace {

enum Test_Direction : int32_t { Test_NORTH, Test_EAST, Test_SOUTH, Test_WEST };

struct Test_Direction_Type {
  using Enum = Test_Direction;
  static constexpr const char* Name = "Test_Direction";
  static inline Qv_ID_Tag ID = 0;
};
using Test_Direction_Holder = Qv_Enum_Holder<Test_Direction_Type>;

class Enum_Type_Test : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (Test_Direction_Type::ID == 0) {
      // The names stand in the order of the enumerators, so that Test_SOUTH, number 2, prints as
      // the third name.
      Qv_Register_Enum_Type<Test_Direction_Type>("Test_NORTH Test_EAST Test_SOUTH Test_WEST");
    }
  }
  void SetUp() override { Qv_Error_Hook = nullptr; }
};

TEST_F(Enum_Type_Test, ValuesCarryTheNumberAndPrintTheirName) {
  EXPECT_TRUE(Qv_Is_Enum_ID(Test_Direction_Type::ID));
  EXPECT_STREQ(Qv_Find_Type_Name(Test_Direction_Type::ID), "Test_Direction");

  const Qv_Value value = Test_Direction_Holder(Test_SOUTH);
  EXPECT_EQ(value.Type(), Test_Direction_Type::ID);
  std::ostringstream out;
  out << value;
  EXPECT_EQ(out.str(), "Test_SOUTH");

  const Qv_Value parsed = Qv_Find_Type_Handler(Test_Direction_Type::ID)->Parse("Test_WEST");
  EXPECT_EQ(static_cast<Test_Direction>(Test_Direction_Holder(parsed)), Test_WEST);
}

TEST_F(Enum_Type_Test, HoldersAcceptTheTypeAndTheZeroValue) {
  const Qv_Value east = Test_Direction_Holder(Test_EAST);
  Test_Direction_Holder holder(east);
  EXPECT_EQ(holder, Test_EAST);
  holder = Qv_Zero_Value;
  // The zero value is accepted without carrying the enum's ID and reads as enumerator 0.
  EXPECT_EQ(holder, Test_NORTH);
}

TEST_F(Enum_Type_Test, OtherTypesStopWithTheSetOrAssignMessage) {
  // A plain 2 is refused although it is Test_SOUTH's number: the type decides.
  EXPECT_EXIT(Test_Direction_Holder{Qv_Value(2)}, testing::KilledBySignal(SIGABRT),
              "^\\*\\* Tried to set a Test_Direction enum with a non Test_Direction wrapper: 2\n"
              "\\*\\*  Program aborted");
  Test_Direction_Holder holder(Test_NORTH);
  EXPECT_EXIT(holder = Qv_Value("east"), testing::KilledBySignal(SIGABRT),
              "^\\*\\* Tried to assign a Test_Direction enum with a non Test_Direction wrapper: "
              "east\n");
}

}  // namespace
