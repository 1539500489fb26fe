/*
 * Checks typed method values: a wrapper ties a plain procedure to a method type, and a handle
 * calls the procedure through that wrapper. The wrappers and one handle are built at static
 * initialisation, while the fixture registers the two method types later, before its first test.
 * The tests pass wrapper pointers through Qv_Value into handles and look them up by name. Calling
 * an empty handle or filling one with the wrong kind of value must abort, so those cases run as
 * death tests.
 */
#include "values_objects/values/method_wrapper.h"

#include <gtest/gtest.h>

#include <csignal>
#include <regex>
#include <sstream>
#include <string>

#include "values_objects/support/item_registry.h"

namespace {

struct Test_Number_Method_Type {
  using Procedure = int(int, int);
  static constexpr const char* Name = "Test_Number_Method";
  // Stays 0 until the type is registered; the fixture reads 0 as "not registered yet".
  static inline Qv_ID_Tag ID = 0;
};
using Test_Number_Method = Qv_Method_Handle<Test_Number_Method_Type>;

struct Test_Text_Method_Type {
  using Procedure = void(std::string&);
  static constexpr const char* Name = "Test_Text_Method";
  static inline Qv_ID_Tag ID = 0;
};
using Test_Text_Method = Qv_Method_Handle<Test_Text_Method_Type>;

int add_numbers(int a, int b) { return a + b; }
void append_text(std::string& text) { text += "!"; }

// Built during static initialisation, before the method types have ids.
Qv_Registered_Method<Test_Number_Method_Type> add_numbers_wrapper(add_numbers, "add_numbers");
Qv_Registered_Method<Test_Text_Method_Type> append_text_wrapper(append_text, "append_text");
// Defined after its wrapper because objects in one source file are initialised in order of
// definition.
Test_Number_Method Test_Add_Numbers(&add_numbers_wrapper);

class Method_Test : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Set-up runs again when the tests are repeated in one process, and the ids outlive a run. One
    // id is enough to test, since both types are registered together.
    if (Test_Number_Method_Type::ID == 0) {
      Qv_Register_Method_Type<Test_Number_Method_Type>();
      Qv_Register_Method_Type<Test_Text_Method_Type>();
    }
  }
  void SetUp() override { Qv_Error_Hook = nullptr; }
};

TEST_F(Method_Test, AWrapperBuiltBeforeItsTypeHasAnIdReportsTheId) {
  EXPECT_TRUE(Qv_Is_Method_ID(Test_Number_Method_Type::ID));
  // The wrapper was built while the ID was still 0, so this fails if it merely keeps the id it saw
  // then.
  EXPECT_EQ(add_numbers_wrapper.Type_ID(), Test_Number_Method_Type::ID);
  EXPECT_STREQ(Qv_Find_Type_Name(Test_Number_Method_Type::ID), "Test_Number_Method");
  EXPECT_STREQ(add_numbers_wrapper.Name(), "add_numbers");
  EXPECT_EQ(Qv_Find_Named_Item("add_numbers"), add_numbers_wrapper.Registry_Key());
}

TEST_F(Method_Test, HoldersFromWrappersAndValuesCallTheProcedure) {
  EXPECT_TRUE(Test_Add_Numbers.Is_Valid());
  EXPECT_EQ(Test_Add_Numbers(2, 3), 5);

  const Qv_Value value(&add_numbers_wrapper);
  EXPECT_EQ(value.Type(), Test_Number_Method_Type::ID);
  const Test_Number_Method from_value(value);
  EXPECT_EQ(from_value.Get_Wrapper(), &add_numbers_wrapper);
  EXPECT_EQ(from_value(4, 5), 9);

  Test_Text_Method text_method;
  text_method = Qv_Value(&append_text_wrapper);
  std::string text = "Goodbye";
  text_method(text);
  EXPECT_EQ(text, "Goodbye!");
}

TEST_F(Method_Test, NullMethodsGiveInvalidHoldersThatStopWhenCalled) {
  const Test_Number_Method empty;
  const Test_Number_Method from_null_value(Qv_Value(static_cast<const Qv_Method_Wrapper*>(nullptr)));
  // A zero value counts as a null method and gives an empty handle, whereas Qv_No_Value is refused
  // with an abort in the next test.
  const Test_Number_Method from_zero(Qv_Zero_Value);
  EXPECT_FALSE(empty.Is_Valid());
  EXPECT_FALSE(from_null_value.Is_Valid());
  EXPECT_FALSE(from_zero.Is_Valid());
  EXPECT_EQ(from_null_value.Get_Wrapper(), nullptr);
  EXPECT_EXIT(from_null_value(1, 2), testing::KilledBySignal(SIGABRT),
              "^\\*\\* Quarvel Error: \\*\\* Invalid Method \\(with procedure ptr = 0\\) called\\.\n");
}

TEST_F(Method_Test, HoldersRefuseOtherMethodTypesAndNonMethods) {
  EXPECT_EXIT(Test_Number_Method holder{Qv_Value(&append_text_wrapper)},
              testing::KilledBySignal(SIGABRT),
              "^\\*\\* Tried to assign a Test_Number_Method method with a non Test_Number_Method "
              "wrapper: append_text\n\\*\\*  Program aborted");
  EXPECT_EXIT(Test_Number_Method holder{Qv_No_Value}, testing::KilledBySignal(SIGABRT),
              "^\\*\\* Stored value of Qv_Value is not of Qv_Method_Wrapper\\* type\\.\n");
}

TEST_F(Method_Test, PrintAndValueFromName) {
  std::ostringstream out;
  out << Qv_Value(&add_numbers_wrapper);
  EXPECT_EQ(out.str(), "add_numbers");

  // The lookup is by name alone: asked through a Test_Number_Method wrapper, it still finds one of
  // the other method type.
  const Qv_Value found = add_numbers_wrapper.Value_From_Name("append_text");
  EXPECT_EQ(found.Type(), Test_Text_Method_Type::ID);
  EXPECT_EQ(static_cast<Qv_Method_Wrapper*>(found), &append_text_wrapper);
  EXPECT_EQ(add_numbers_wrapper.Value_From_Name("no_such_method").Type(), Qv_NO_VALUE_ID);
}

TEST_F(Method_Test, AnUnnamedWrapperPrintsItsProcedureInRawForm) {
  // Shares its procedure with add_numbers_wrapper, yet must not print that wrapper's name.
  const Qv_Registered_Method<Test_Number_Method_Type> unnamed(add_numbers, nullptr);
  std::ostringstream out;
  unnamed.Print(out);
  EXPECT_TRUE(std::regex_match(out.str(), std::regex("\\(Test_Number_Method\\) [0-9a-f]+")))
      << out.str();
}

}  // namespace
