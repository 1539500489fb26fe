#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include "tests/support/row_names.h"
#include "values_objects/objects/slot_key.h"
#include "values_objects/support/fatal_error.h"
#include "values_objects/values/id_tag.h"
#include "values_objects/values/type_handler.h"
#include "values_objects/values/value.h"

namespace {

using quarvel_tests::PrintTo;

std::string Printed_Key(Qv_Slot_Key key) {
  std::ostringstream stream;
  Qv_Print_Slot_Key(stream, key);
  return stream.str();
}

// Runs the statement in a child process and expects it to exit with code 0;
// the child starts with a fresh registry, so it sees the first dynamic keys.
#define EXPECT_IN_FRESH_PROCESS(statement) \
  EXPECT_EXIT({ statement; std::exit(0); }, testing::ExitedWithCode(0), "")

TEST(Slot_Name_Registry, DynamicKeysStartAt30000AndRepeatNamesUseNoNumber) {
  EXPECT_IN_FRESH_PROCESS({
    if (Qv_Register_Slot_Name("Dynamic_First") != 30000) std::exit(1);
    if (Qv_Register_Slot_Name("Dynamic_First") != 30000) std::exit(2);
    if (Qv_Register_Slot_Name("Dynamic_Second") != 30001) std::exit(3);
  });
}

TEST(Slot_Name_Registry, RunTimeNamesAreCopied) {
  char buffer[] = "Made_At_Run_Time";
  const Qv_Slot_Key key = Qv_Register_Slot_Name(buffer);
  std::strcpy(buffer, "Overwritten_Text");

  EXPECT_EQ(Qv_Find_Slot_Key("Made_At_Run_Time"), key);
  EXPECT_EQ(Qv_Find_Slot_Key("Overwritten_Text"), NO_SLOT);
  EXPECT_STREQ(Qv_Find_Slot_Name(key), "Made_At_Run_Time");
  EXPECT_EQ(Qv_Register_Slot_Name("Made_At_Run_Time"), key);
}

TEST(Slot_Name_Registry, FixedKeysAreFoundBothWaysAndPrintWithTheirName) {
  Qv_Register_Slot_Key(7001, "FIXED_TEST_KEY");
  Qv_Register_Slot_Key(7002, "~INTERNAL_TEST_KEY~");

  EXPECT_EQ(Qv_Find_Slot_Key("FIXED_TEST_KEY"), 7001);
  EXPECT_EQ(Qv_Find_Slot_Key("~INTERNAL_TEST_KEY~"), 7002);
  EXPECT_EQ(Qv_Find_Slot_Key("INTERNAL_TEST_KEY"), NO_SLOT);
  EXPECT_STREQ(Qv_Find_Slot_Name(7001), "FIXED_TEST_KEY");
  EXPECT_EQ(Qv_Find_Slot_Name(7777), nullptr);
  EXPECT_EQ(Printed_Key(7001), "<FIXED_TEST_KEY[7001]>");
  EXPECT_EQ(Printed_Key(7777), "<unnamed[7777]>");
}

struct Duplicate_Case {
  const char* name;
  Qv_Slot_Key second_key;
  const char* second_name;
  const char* message;
};

class Duplicate_Fixed_Key_Test : public testing::TestWithParam<Duplicate_Case> {};

// The first registration is "DUPLICATE_TEST" under key 8001. A name check comes
// before the key check, so repeating both reports the name.
TEST_P(Duplicate_Fixed_Key_Test, StopsWithItsMessage) {
  Qv_Error_Hook = nullptr;
  const Duplicate_Case& duplicate = GetParam();
  EXPECT_EXIT(
      {
        Qv_Register_Slot_Key(8001, "DUPLICATE_TEST");
        Qv_Register_Slot_Key(duplicate.second_key, duplicate.second_name);
      },
      testing::KilledBySignal(SIGABRT), duplicate.message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Duplicate_Fixed_Key_Test,
    testing::Values(
        Duplicate_Case{"SameName", 8002, "DUPLICATE_TEST",
                       "^Slot Name, DUPLICATE_TEST, has been overwritten\\.\n\\*\\*  Program "
                       "aborted\\.\n"},
        Duplicate_Case{"SameKey", 8001, "OTHER_NAME",
                       "^Slot Key, <DUPLICATE_TEST\\[8001\\]>, has already been used\\.\n\\*\\*  "
                       "Program aborted\\.\n"},
        Duplicate_Case{"SameNameAndKey", 8001, "DUPLICATE_TEST",
                       "^Slot Name, DUPLICATE_TEST, has been overwritten\\.\n"}),
    quarvel_tests::Row_Name());

TEST(Slot_Name_Registry, NameAfterKey65535IsFatal) {
  Qv_Error_Hook = nullptr;
  EXPECT_EXIT(
      {
        Qv_Slot_Key last = 0;
        for (int i = 0; i <= 65535 - 30000; ++i) {
          last = Qv_Register_Slot_Name(("Dynamic_" + std::to_string(i)).c_str());
        }
        if (last != 65535) std::exit(1);
        Qv_Register_Slot_Name("One_Too_Many");
      },
      testing::KilledBySignal(SIGABRT),
      "^\\*\\* Quarvel Error: \\*\\* Qv_Register_Slot_Name: too many slot names registered!\n\n");
}

// A fixed key at or above 30000 can meet a dynamic key. The name found for
// such a key is the one the name table meets first walking its buckets from
// the first: "ab" lies in bucket 460, "a" in 332 and "y" in 476.
TEST(Slot_Name_Registry, KeyWithTwoNamesAnswersTheNameInTheLowerBucket) {
  struct Case {
    const char* dynamic_name;
    const char* found;
  };
  for (const Case& c : {Case{"a", "a"}, Case{"y", "ab"}}) {
    EXPECT_IN_FRESH_PROCESS({
      Qv_Register_Slot_Key(30000, "ab");
      if (Qv_Register_Slot_Name(c.dynamic_name) != 30000) std::exit(1);
      if (std::strcmp(Qv_Find_Slot_Name(30000), c.found) != 0) std::exit(2);
    }) << c.dynamic_name;
  }
}

TEST(Slot_Key_Values, PrintNameAndParseThroughTheTypeHandler) {
  Qv_Register_Slot_Key(7101, "HANDLER_TEST_KEY");
  const Qv_Type_Handler* handler = Qv_Find_Type_Handler(Qv_SLOT_KEY_ID);
  ASSERT_NE(handler, nullptr);

  std::ostringstream named;
  std::ostringstream unnamed;
  handler->Print(named, Qv_Value::Of_Enum(Qv_SLOT_KEY_ID, 7101));
  handler->Print(unnamed, Qv_Value::Of_Enum(Qv_SLOT_KEY_ID, 7102));
  EXPECT_EQ(named.str(), "HANDLER_TEST_KEY");
  EXPECT_EQ(unnamed.str(), "");
  EXPECT_STREQ(handler->Name_Of_Value(Qv_Value::Of_Enum(Qv_SLOT_KEY_ID, 7101)), "HANDLER_TEST_KEY");
  EXPECT_EQ(handler->Name_Of_Value(Qv_Value::Of_Enum(Qv_SLOT_KEY_ID, 7102)), nullptr);

  const Qv_Value parsed = handler->Parse("HANDLER_TEST_KEY");
  EXPECT_EQ(parsed.Type(), Qv_SLOT_KEY_ID);
  EXPECT_EQ(parsed.Payload(), 7101u);
  EXPECT_EQ(handler->Parse("NOT_A_SLOT_NAME").Type(), Qv_NO_VALUE_ID);
}

// Key 0 also means "not found", so even its own name parses to no value.
TEST(Slot_Key_Values, NameOfKeyZeroParsesToNoValue) {
  Qv_Register_Slot_Key(NO_SLOT, "NO_SLOT");
  EXPECT_EQ(Qv_Find_Type_Handler(Qv_SLOT_KEY_ID)->Parse("NO_SLOT").Type(), Qv_NO_VALUE_ID);
}

}  // namespace
