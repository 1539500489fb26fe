/*
 * Covers the 16-bit type ids, the names and handlers registered for them, and the fatal report
 * that stops the program. An id joins class bits with a number from one shared counter. Printing,
 * naming and parsing start from the id, through its handler if it has one and in a raw hexadecimal
 * form if not. Names, handlers, the counter and the error hook are global to the process, so tests
 * take fresh ids, and those that end in an abort or exit run in a child process.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/row_names.h"
#include "values_objects/support/fatal_error.h"
#include "values_objects/values/type_handler.h"
#include "values_objects/values/type_names.h"
#include "values_objects/values/value.h"

namespace {

using quarvel_tests::PrintTo;

struct Fixed_Name_Case {
  Qv_ID_Tag id;
  const char* name;
};

class Fixed_Type_Name_Test : public testing::TestWithParam<Fixed_Name_Case> {};

// Nothing is registered in the body: the names must already be there from static initialisation.
TEST_P(Fixed_Type_Name_Test, IsRegisteredBeforeAnyUse) {
  EXPECT_STREQ(Qv_Find_Type_Name(GetParam().id), GetParam().name);
}

// The later of two registrations for one id wins: 0 is "NO VALUE" rather than
// "Simple", and the counted double and string end with their wrapper names.
INSTANTIATE_TEST_SUITE_P(
    Fixed_Ids, Fixed_Type_Name_Test,
    testing::Values(Fixed_Name_Case{0, "NO VALUE"}, Fixed_Name_Case{1, "ZERO"},
                    Fixed_Name_Case{2, "int"}, Fixed_Name_Case{3, "long"},
                    Fixed_Name_Case{4, "bool"}, Fixed_Name_Case{5, "float"},
                    Fixed_Name_Case{7, "char"}, Fixed_Name_Case{9, "void*"},
                    Fixed_Name_Case{10, "Qv_Generic_Procedure*"},
                    Fixed_Name_Case{0x8006, "Qv_Double"}, Fixed_Name_Case{0x8008, "Qv_String"},
                    Fixed_Name_Case{0x1001, "Invalid_Formula_Error"},
                    Fixed_Name_Case{0x1002, "Missing_Slot_Error"},
                    Fixed_Name_Case{0x1003, "Get_On_Null_Object_Error"},
                    Fixed_Name_Case{0x4014, "Qv_Value_Type"},
                    Fixed_Name_Case{0x4015, "Qv_Slot_Key"}, Fixed_Name_Case{0x1000, "error"},
                    Fixed_Name_Case{0x2000, "wrapper"}, Fixed_Name_Case{0x3000, "method"},
                    Fixed_Name_Case{0x4000, "enum"}));

// An argument with class bits alone takes the next number, whatever the class. If the wrapper gets
// 500, the method gets 501 and the enum 502. The fixed request between them already carries number
// bits, 0xA7F3 in all, so it comes back as it is and uses up no number.
TEST(Unique_ID, ClassesShareOneCounterAndFixedIdsLeaveItAlone) {
  const Qv_ID_Tag wrapper = Qv_Get_Unique_ID_Tag("Test_Wrapper_Type", Qv_COUNTED_WRAPPER);
  const Qv_ID_Tag fixed = Qv_Get_Unique_ID_Tag("Test_Fixed_Type", 0xA7F0 | 0x0123);
  const Qv_ID_Tag method = Qv_Get_Unique_ID_Tag("Test_Method_Type", Qv_METHOD_CLASS);
  const Qv_ID_Tag enumeration = Qv_Get_Unique_ID_Tag(nullptr, Qv_ENUM_CLASS);

  EXPECT_EQ(wrapper & ~Qv_NUMBER_MASK, Qv_COUNTED_WRAPPER);
  // A lower bound and not an exact number, because earlier tests in the same process may already
  // have moved the counter.
  EXPECT_GE(wrapper & Qv_NUMBER_MASK, 500);
  EXPECT_EQ(fixed, 0xA7F0 | 0x0123);
  EXPECT_EQ(method, Qv_METHOD_CLASS | ((wrapper & Qv_NUMBER_MASK) + 1));
  EXPECT_EQ(enumeration, Qv_ENUM_CLASS | ((wrapper & Qv_NUMBER_MASK) + 2));

  EXPECT_STREQ(Qv_Find_Type_Name(wrapper), "Test_Wrapper_Type");
  EXPECT_STREQ(Qv_Find_Type_Name(fixed), "Test_Fixed_Type");
  EXPECT_STREQ(Qv_Find_Type_Name(method), "Test_Method_Type");
  EXPECT_EQ(Qv_Find_Type_Name(enumeration), nullptr);
}

// No id is taken from the counter during static initialisation, so the first
// request of a run gets the counter's first number whatever the link order.
TEST(Unique_ID, TheFirstRequestOfARunGetsNumber500) {
  // The expected id is 0xA1F4. This needs a child whose counter is untouched: one that inherited
  // the state of the running process would also inherit the numbers taken by earlier tests.
  EXPECT_EXIT(std::exit(Qv_Get_Unique_ID_Tag(nullptr, Qv_COUNTED_WRAPPER) == (0xA000 | 500) ? 0 : 1),
              testing::ExitedWithCode(0), "");
}

TEST(Unique_ID, ExhaustingTheTwelveBitNumbersIsFatal) {
  Qv_Error_Hook = nullptr;
  EXPECT_EXIT(
      {
        for (;;) {
          // Twelve bits end at 4095. If the counter ran on, 4096 joined to 0xA000 would give
          // 0xB000, an id of another class; the check below turns that into exit code 3, which
          // fails the test.
          const Qv_ID_Tag id = Qv_Get_Unique_ID_Tag(nullptr, Qv_COUNTED_WRAPPER);
          if ((id & ~Qv_NUMBER_MASK) != Qv_COUNTED_WRAPPER) std::exit(3);  // spilled into class bits
        }
      },
      testing::KilledBySignal(SIGABRT),
      "^\\*\\* Quarvel Error: \\*\\*\\* Qv_Get_Unique_ID_Tag: overflow!  Too many tags!\n");
}

// The id starts without a name. Registering a fixed tag hands the id back, so the call can serve
// as an initialiser, and a later registration simply replaces the name.
TEST(Type_Names, RegisteringAgainReplacesAndFixedTagsReturnTheirId) {
  const Qv_ID_Tag id = Qv_Get_Unique_ID_Tag(nullptr, Qv_ENUM_CLASS);
  EXPECT_EQ(Qv_Register_Fixed_ID_Tag("First_Name", id), id);
  Qv_Register_Type_Name(id, "Second_Name");
  EXPECT_STREQ(Qv_Find_Type_Name(id), "Second_Name");
}

TEST(Type_Names, PrintingNamesAndRawPayloads) {
  std::ostringstream out;
  Qv_Print_Type_Name(out, Qv_STRING_ID);
  out << "|";
  Qv_Print_Type_Name(out, 0x0ABC);
  out << "|";
  Qv_Print_Raw_Payload(out, 255, Qv_INT_ID);
  // Payloads print in hexadecimal, so 255 appears as ff. This plain 255 checks that the stream is
  // back in decimal afterwards.
  out << " " << 255 << "|";
  Qv_Print_Raw_Payload(out, 0xffffffffu, 0x0ABC);
  EXPECT_EQ(out.str(), "Qv_String|Type_abc|(int) ff 255|(Type_abc) ffffffff");
}

// A payload held outside a value, printed as a value of its id.
TEST(Type_Handlers, PrintTypedValueUsesTheHandlerOrTheRawForm) {
  std::ostringstream out;
  // The payload is itself a type id, which the handler prints as that type's name. The second call
  // uses an id without a handler, so 16 comes out as hexadecimal 10.
  Qv_Print_Typed_Value(out, Qv_VALUE_TYPE_ID, Qv_INT_ID);
  out << "|";
  Qv_Print_Typed_Value(out, 0x0ABD, 16);
  EXPECT_EQ(out.str(), "int|(Type_abd) 10");
}

TEST(Type_Handlers, ValueTypeValuesNameTheirTypeAndCannotBeParsed) {
  Qv_Type_Handler* handler = Qv_Find_Type_Handler(Qv_VALUE_TYPE_ID);
  ASSERT_NE(handler, nullptr);
  EXPECT_STREQ(handler->Name_Of_Value(Qv_Value::Of_Enum(Qv_VALUE_TYPE_ID, Qv_DOUBLE_ID)),
               "Qv_Double");
  // Parsing a type name is refused with a message on stderr, which has to be captured before the
  // call.
  testing::internal::CaptureStderr();
  const Qv_Value parsed = handler->Parse("int");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "**Sorry, no mapping from type names to Qv_ID_Tags\n");
  EXPECT_EQ(parsed.Type(), Qv_NO_VALUE_ID);
}

TEST(Type_Handlers, RegisteringReplacesTheHandler) {
  const Qv_ID_Tag id = Qv_Get_Unique_ID_Tag("Replaced_Handler_Type", Qv_ENUM_CLASS);
  EXPECT_EQ(Qv_Find_Type_Handler(id), nullptr);
  Qv_Type_Handler first;
  Qv_Type_Handler second;
  Qv_Register_Type_Handler(id, &first);
  Qv_Register_Type_Handler(id, &second);
  EXPECT_EQ(Qv_Find_Type_Handler(id), &second);

  // The base handler prints the raw form, names nothing and parses nothing.
  std::ostringstream out;
  // 26 is 1a in hexadecimal, after the registered name of the type.
  second.Print(out, Qv_Value::Of_Enum(id, 26));
  EXPECT_EQ(out.str(), "(Replaced_Handler_Type) 1a");
  EXPECT_EQ(second.Name_Of_Value(Qv_Value::Of_Enum(id, 0)), nullptr);
  EXPECT_EQ(second.Parse("x").Type(), Qv_NO_VALUE_ID);
}

struct Enum_Split_Case {
  const char* name;
  const char* names;
  std::vector<std::string> expected;
};

class Enum_Split_Test : public testing::TestWithParam<Enum_Split_Case> {};

// The constructor registers the handler under its id, so the lookup finds it without a further
// call. A name's position in the list is the number of its enum value.
TEST_P(Enum_Split_Test, SplitsAtEverySingleBlank) {
  const Enum_Split_Case& c = GetParam();
  const Qv_ID_Tag id = Qv_Get_Unique_ID_Tag(nullptr, Qv_ENUM_CLASS);
  Qv_Enum_Handler handler(c.names, id);
  EXPECT_EQ(Qv_Find_Type_Handler(id), &handler);
  ASSERT_EQ(handler.Name_Count(), static_cast<int32_t>(c.expected.size()));
  for (int32_t i = 0; i < handler.Name_Count(); ++i) {
    EXPECT_EQ(handler.Name_Of_Value(Qv_Value::Of_Enum(id, i)), c.expected[i]) << i;
  }
}

// Each blank ends a name, so a list with n blanks gives n + 1 names. "ON  OFF" has two blanks and
// gives three names, the middle one empty; a blank at the end likewise adds an empty last name.
INSTANTIATE_TEST_SUITE_P(
    Names, Enum_Split_Test,
    testing::Values(Enum_Split_Case{"three_words", "LEFT CENTER RIGHT", {"LEFT", "CENTER", "RIGHT"}},
                    Enum_Split_Case{"double_blank", "ON  OFF", {"ON", "", "OFF"}},
                    Enum_Split_Case{"trailing_blank", "ON OFF ", {"ON", "OFF", ""}},
                    Enum_Split_Case{"one_word", "ONLY", {"ONLY"}}),
    quarvel_tests::Row_Name());

class Enum_Handler_Test : public testing::Test {
 protected:
  // Must stay declared before handler_, whose initialiser reads it: members are built in order of
  // declaration.
  Qv_ID_Tag id_ = Qv_Get_Unique_ID_Tag("Test_Alignment", Qv_ENUM_CLASS);
  Qv_Enum_Handler handler_{"LEFT CENTER RIGHT", id_};

  std::string Printed(int32_t number) {
    std::ostringstream out;
    out << Qv_Value::Of_Enum(id_, number);
    return out.str();
  }
};

// Three names make 0 to 2 legal, so 3 is the first number without a name. Illegal numbers print in
// signed decimal, which is why -1 appears as -1 and not as a large unsigned payload.
TEST_F(Enum_Handler_Test, PrintsNamesAndMarksIllegalValues) {
  EXPECT_EQ(Printed(0), "LEFT");
  EXPECT_EQ(Printed(2), "RIGHT");
  EXPECT_EQ(Printed(5), "(Test_Alignment)5 (ILLEGAL VALUE)");
  EXPECT_EQ(Printed(-1), "(Test_Alignment)-1 (ILLEGAL VALUE)");
  EXPECT_EQ(handler_.Name_Of_Value(Qv_Value::Of_Enum(id_, 3)), nullptr);
}

// Neither another case nor a shortened name matches, and a null text gives no value.
TEST_F(Enum_Handler_Test, ParsesExactNamesOnly) {
  const Qv_Value center = handler_.Parse("CENTER");
  EXPECT_EQ(center.Type(), id_);
  EXPECT_EQ(center.Payload(), 1u);
  EXPECT_EQ(handler_.Parse("center").Type(), Qv_NO_VALUE_ID);
  EXPECT_EQ(handler_.Parse("CENTE").Type(), Qv_NO_VALUE_ID);
  EXPECT_EQ(handler_.Parse(nullptr).Type(), Qv_NO_VALUE_ID);
}

// The fatal report ---------------------------------------------------------

int hook_calls = 0;

// Runs in the child of a death test, where the counter it raises is not the parent's. The line on
// stderr is what the parent can check.
void Counting_Hook() {
  ++hook_calls;
  std::cerr << "hook called" << std::endl;
}

// The anchors at both ends of the pattern pin the whole output, so an extra line before or after
// would fail.
TEST(Fatal_Error, WithoutHookWritesThreeLinesReadsACharacterAndAborts) {
  Qv_Error_Hook = nullptr;
  EXPECT_EXIT(Qv_Fatal_Error("Something broke"), testing::KilledBySignal(SIGABRT),
              "^\\*\\* Quarvel Error: Something broke\n"
              "\\*\\*  Program aborted\\.\n"
              "\\(press return to exit\\)\n$");
}

TEST(Fatal_Error, TheHookRunsAfterTheMessageLine) {
  Qv_Error_Hook = Counting_Hook;
  EXPECT_EXIT(Qv_Fatal_Error("Hooked"), testing::KilledBySignal(SIGABRT),
              "^\\*\\* Quarvel Error: Hooked\nhook called\n\\*\\*  Program aborted\\.\n");
  // The hook is global and would otherwise stay set for the tests that follow.
  Qv_Error_Hook = nullptr;
}

// For callers that have printed their own report: without an argument, no "Quarvel Error" line is
// added to theirs.
TEST(Fatal_Error, WithoutMessageWritesOnlyTheClosingLines) {
  Qv_Error_Hook = nullptr;
  EXPECT_EXIT(
      {
        std::cerr << "** Caller's own line" << std::endl;
        Qv_Fatal_Error();
      },
      testing::KilledBySignal(SIGABRT),
      "^\\*\\* Caller's own line\n\\*\\*  Program aborted\\.\n\\(press return to exit\\)\n$");
}

// Holds when the tests run without a debugger; under one, the first expectation fails.
TEST(Fatal_Error, TheDebuggerBreakReturnsWithoutADebugger) {
  EXPECT_FALSE(Qv_Debugger_Attached());
  Qv_Break_Into_Debugger_If_Attached();
}

// The hook is set inside the statement, so it changes in the child alone and needs no reset here.
TEST(Fatal_Error, TheDefaultHookDoesNothingWithoutADebugger) {
  EXPECT_EXIT(
      {
        Qv_Error_Hook = Qv_Break_Into_Debugger_If_Attached;
        Qv_Fatal_Error("Default hook");
      },
      testing::KilledBySignal(SIGABRT), "\\*\\*  Program aborted\\.\n\\(press return to exit\\)\n$");
}

}  // namespace
