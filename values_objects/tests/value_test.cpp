/*
 * Checks how a Qv_Value stores, copies, converts, compares and prints what it holds, through small
 * tests and through tables of named rows. A table row carries lambdas that build its values, and
 * one parameterised test body runs them and checks the result against the expectations in the same
 * row. Tests on shared data watch the reference count that several values have in common, so the
 * order of their copies, assignments and checks matters. Tests for refused operations run the
 * operation in a child process and match both the SIGABRT and the message text. Comparison is
 * treated as one-sided: the type of the left operand picks the rule, so swapping the operands can
 * change the answer.
 */
#include "values_objects/values/value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <functional>
#include <limits>
#include <sstream>
#include <string>

#include "tests/support/row_names.h"
#include "values_objects/support/fatal_error.h"
#include "values_objects/values/double_data.h"
#include "values_objects/values/shared_string.h"
#include "values_objects/values/type_handler.h"

namespace {

using quarvel_tests::PrintTo;

// Only the address is used, as a distinct non-null procedure to store, compare and print; the
// tests do not call it.
void Some_Procedure() {}

std::string Printed(const Qv_Value& value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// Reads the count without adding to it, so the expected numbers are exactly the holders alive at
// that point. The pointer is used unchecked, so pass only values that hold counted data.
int32_t Count_Of(const Qv_Value& value) { return value.Counted_Data()->Reference_Count(); }

// Construction --------------------------------------------------------------

struct Construction_Case {
  const char* name;
  // Being a function, it builds the value while the test body runs and not while the table is set
  // up. Rows that return constants such as Qv_Zero_Value therefore read them after static
  // initialisation, and counted data is created anew for a row that constructs it.
  std::function<Qv_Value()> make;
  Qv_ID_Tag id;
  // Compared at full pointer width, so stray upper bits fail the test. The char '\xe9' must be
  // stored as 0xe9 and not sign-extended to 0xffffffe9.
  uintptr_t payload;
};

class Construction_Test : public testing::TestWithParam<Construction_Case> {};

TEST_P(Construction_Test, GivesIdAndPayload) {
  const Qv_Value value = GetParam().make();
  EXPECT_EQ(value.Type(), GetParam().id);
  EXPECT_EQ(value.Payload(), GetParam().payload);
}

// Inline payloads are 32-bit patterns: negative numbers do not spread into the
// upper half of the pointer-wide payload.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Construction_Test,
    testing::Values(
        Construction_Case{"default", [] { return Qv_Value(); }, 0, 0},
        Construction_Case{"int", [] { return Qv_Value(-1); }, 2, 0xffffffffu},
        Construction_Case{"long", [] { return Qv_Value(-2L); }, 3, 0xfffffffeu},
        Construction_Case{"long_out_of_range", [] { return Qv_Value(1L << 40); }, 3, 0x80000000u},
        Construction_Case{"bool", [] { return Qv_Value(true); }, 4, 1},
        Construction_Case{"float", [] { return Qv_Value(1.5f); }, 5, 0x3fc00000u},
        Construction_Case{"char_high_bit", [] { return Qv_Value('\xe9'); }, 7, 0xe9},
        Construction_Case{"void_pointer",
                          [] { return Qv_Value(reinterpret_cast<void*>(uintptr_t{0x1234})); }, 9,
                          0x1234},
        Construction_Case{"null_wrapper", [] { return Qv_Value(static_cast<Qv_Wrapper*>(nullptr)); },
                          0xA000, 0},
        Construction_Case{"null_text", [] { return Qv_Value(static_cast<const char*>(nullptr)); },
                          0x8008, 0},
        Construction_Case{"null_string", [] { return Qv_Value(Qv_No_String); }, 0x8008, 0},
        Construction_Case{"null_method",
                          [] { return Qv_Value(static_cast<const Qv_Method_Wrapper*>(nullptr)); },
                          0x3000, 0},
        Construction_Case{"enum", [] { return Qv_Value::Of_Enum(0x4321, 3); }, 0x4321, 3},
        Construction_Case{"error", [] { return Qv_Value::Empty(Qv_MISSING_SLOT_ERROR_ID); },
                          0x1002, 0},
        Construction_Case{"zero_constant", [] { return Qv_Zero_Value; }, 1, 0},
        Construction_Case{"no_value_constant", [] { return Qv_No_Value; }, 0, 0}),
    quarvel_tests::Row_Name());

TEST(Value, ProcedurePayloadIsTheProcedure) {
  const Qv_Value value(&Some_Procedure);
  EXPECT_EQ(value.Type(), Qv_PROCEDURE_ID);
  EXPECT_EQ(value.Payload(), reinterpret_cast<uintptr_t>(&Some_Procedure));
}

// The value starts with two nonzero bytes so that leftovers would show. Storing true must replace
// the whole payload: writing just the low byte would leave 0x7f01 instead of 1, and equality with
// another true would then fail. The later char assignment checks the same thing, since 'a' must
// also leave nothing of the earlier content.
TEST(Value, ATrueBoolAlwaysHoldsOne) {
  Qv_Value value(0x7f7f);
  value = true;
  EXPECT_EQ(value.Payload(), 1u);
  EXPECT_FALSE(value != Qv_Value(true));
  value = 'a';
  EXPECT_EQ(value.Payload(), static_cast<uintptr_t>('a'));
}

// Two values share one text, so the count is 2. Set_Empty must give up one reference and leave an
// error id with a zero payload, which brings the count down to 1. Clear then drops the last
// reference, after which there is no data left to count and only the type can be checked.
TEST(Value, ClearAndSetEmptyReleaseTheData) {
  Qv_Value text("abc");
  Qv_Value other = text;
  EXPECT_EQ(Count_Of(other), 2);
  text.Set_Empty(Qv_INVALID_FORMULA_ERROR_ID);
  EXPECT_EQ(text.Type(), Qv_INVALID_FORMULA_ERROR_ID);
  EXPECT_EQ(text.Payload(), 0u);
  EXPECT_EQ(Count_Of(other), 1);
  other.Clear();
  EXPECT_EQ(other.Type(), Qv_NO_VALUE_ID);
}

// Reference counts ----------------------------------------------------------

TEST(Value, CopiesShareCountedDataAndAssignmentsReplaceIt) {
  Qv_Value first(2.5);
  Qv_Value second = first;
  EXPECT_EQ(first.Counted_Data(), second.Counted_Data());
  EXPECT_EQ(Count_Of(first), 2);

  // Assignment must swap the data that second refers to, not write 4.0 into the shared object. If
  // it wrote in place, first would change from 2.5 to 4.0 and the count would stay at 2.
  second = 4.0;
  EXPECT_EQ(Count_Of(first), 1);
  EXPECT_EQ(static_cast<double>(first), 2.5);
  EXPECT_EQ(static_cast<double>(second), 4.0);
}

// The value holds the only reference here. An assignment that released the old data before taking
// the new would destroy the text it is about to keep, so self-assignment has to leave both the
// text and the count of 1 intact.
TEST(Value, AssigningAValueToItselfOrToASharerKeepsTheData) {
  Qv_Value value("kept");
  const Qv_Value& same = value;
  value = same;
  EXPECT_EQ(Printed(value), "kept");
  EXPECT_EQ(Count_Of(value), 1);

  // Both sides already share one object, so taking a reference and releasing one must balance out
  // at 2. A count that drifted too low would only show once the sharer lets go, which is why the
  // text is printed again after that.
  Qv_Value sharer = value;
  value = sharer;
  EXPECT_EQ(Count_Of(value), 2);
  sharer = Qv_No_Value;
  EXPECT_EQ(Printed(value), "kept");
}

TEST(Value, WrapperConversionHandsOutAReference) {
  Qv_Value value(1.25);
  // The cast adds a reference that belongs to the caller, raising the count from 1 to 2. It has to
  // be handed on or released, or the data would outlive its last value.
  auto* data = static_cast<Qv_Wrapper*>(value);
  EXPECT_EQ(data->Reference_Count(), 2);
  const Qv_Value adopted(data);  // takes over that reference
  EXPECT_EQ(Count_Of(value), 2);
  EXPECT_TRUE(adopted == value);
}

// Conversions ---------------------------------------------------------------

TEST(Value, NumericConversions) {
  // An int can be read from a long, a bool or the zero constant. Floating-point content is refused
  // for int, although long accepts it; the failing rows further down cover that side.
  EXPECT_EQ(static_cast<int>(Qv_Value(7L)), 7);
  EXPECT_EQ(static_cast<int>(Qv_Value(true)), 1);
  EXPECT_EQ(static_cast<int>(Qv_Zero_Value), 0);
  // Fractions are cut toward zero, not rounded down: 2.9 gives 2 and -2.9 gives -2, where a floor
  // would give -3.
  EXPECT_EQ(static_cast<long>(Qv_Value(2.9f)), 2);
  EXPECT_EQ(static_cast<long>(Qv_Value(-2.9f)), -2);
  EXPECT_EQ(static_cast<long>(Qv_Value(-2.9)), -2);
  // The payload of -7 is the 32-bit pattern 0xfffffff9. Reading it back has to restore the sign,
  // since plain widening would give 4294967289.
  EXPECT_EQ(static_cast<long>(Qv_Value(-7)), -7);
  EXPECT_EQ(static_cast<float>(Qv_Value(3)), 3.0f);
  EXPECT_EQ(static_cast<float>(Qv_Value(0.1)), 0.1f);
  // The widened 0.1f is not the same number as the double 0.1, so the expectation goes through
  // float as well.
  EXPECT_EQ(static_cast<double>(Qv_Value(0.1f)), static_cast<double>(0.1f));
  EXPECT_EQ(static_cast<double>(Qv_Value(-4)), -4.0);
  EXPECT_EQ(static_cast<double>(Qv_Zero_Value), 0.0);
  EXPECT_EQ(static_cast<char>(Qv_Value('\xe9')), '\xe9');
  EXPECT_EQ(static_cast<char>(Qv_Zero_Value), '\0');
}

// INT32_MIN is the single answer for NaN and for numbers beyond either end of the 32-bit range,
// even where long itself is wider. The limit is exact: 2147483647.0 still converts, while
// 2147483648.0f, one above it, does not. A genuine INT32_MIN therefore cannot be told apart from a
// failed conversion. Constructing from an oversized long such as 1L << 40 stores the same pattern,
// 0x80000000.
TEST(Value, LongOfNaNOrOutOfRangeIsInt32Min) {
  constexpr long int32_min = std::numeric_limits<int32_t>::min();
  EXPECT_EQ(static_cast<long>(Qv_Value(std::nan(""))), int32_min);
  EXPECT_EQ(static_cast<long>(Qv_Value(3.0e9)), int32_min);
  EXPECT_EQ(static_cast<long>(Qv_Value(-3.0e9f)), int32_min);
  EXPECT_EQ(static_cast<long>(Qv_Value(2147483647.0)), 2147483647L);
  EXPECT_EQ(static_cast<long>(Qv_Value(2147483648.0f)), int32_min);
}

// Zero in several forms reads as a null pointer, but the accepted forms differ by target. Int 0
// and false both give a null Qv_Wrapper*, whereas false is refused for Qv_Method_Wrapper*. For
// void*, an int is taken as the address itself, so 12 becomes address 12.
TEST(Value, PointerConversions) {
  EXPECT_EQ(static_cast<Qv_Wrapper*>(Qv_Zero_Value), nullptr);
  EXPECT_EQ(static_cast<Qv_Wrapper*>(Qv_Value(0)), nullptr);
  EXPECT_EQ(static_cast<Qv_Wrapper*>(Qv_Value(false)), nullptr);
  EXPECT_EQ(static_cast<Qv_Method_Wrapper*>(Qv_Value(static_cast<void*>(nullptr))), nullptr);
  EXPECT_EQ(static_cast<Qv_Method_Wrapper*>(Qv_Zero_Value), nullptr);
  int target = 0;
  EXPECT_EQ(static_cast<void*>(Qv_Value(&target)), &target);
  EXPECT_EQ(static_cast<void*>(Qv_Value(12)), reinterpret_cast<void*>(uintptr_t{12}));
}

// Truth follows the content for numbers and chars, and presence for strings: an empty text is true
// because it has data, while a null string is false. A double has to be judged by its number,
// because its data pointer is non-null even for 0.0.
TEST(Value, TruthOfEveryKind) {
  EXPECT_FALSE(static_cast<bool>(Qv_Zero_Value));
  EXPECT_TRUE(static_cast<bool>(Qv_Value(-3)));
  EXPECT_FALSE(static_cast<bool>(Qv_Value(0.0f)));
  EXPECT_TRUE(static_cast<bool>(Qv_Value(0.5)));
  EXPECT_FALSE(static_cast<bool>(Qv_Value('\0')));
  EXPECT_TRUE(static_cast<bool>(Qv_Value("")));
  EXPECT_FALSE(static_cast<bool>(Qv_Value(Qv_No_String)));
  EXPECT_TRUE(static_cast<bool>(Qv_Value::Of_Enum(0x4321, 1)));
  EXPECT_FALSE(static_cast<bool>(Qv_Value(static_cast<Qv_Wrapper*>(nullptr))));
}

struct Failed_Conversion_Case {
  const char* name;
  std::function<Qv_Value()> make;
  // Does nothing but the cast and discards the result, so an abort can only come from building the
  // value or converting it.
  std::function<void(const Qv_Value&)> convert;
  // A regular expression matched against what the child process writes to standard error, not a
  // literal text.
  const char* expected;
};

class Failed_Conversion_Test : public testing::TestWithParam<Failed_Conversion_Case> {};

TEST_P(Failed_Conversion_Test, WritesTwoLinesAndStops) {
  // The hook is program-wide and the child process inherits it, so it is cleared first to make the
  // outcome independent of tests that ran earlier.
  Qv_Error_Hook = nullptr;
  const Failed_Conversion_Case& c = GetParam();
  // The value is built and converted inside the child, so the abort does not end the test run. A
  // conversion that returns normally fails the row, because death by SIGABRT is required as well
  // as the message.
  EXPECT_EXIT(c.convert(c.make()), testing::KilledBySignal(SIGABRT), c.expected);
}

// Joins adjacent string literals, so both arguments must be literals, and regular expression
// characters in them need escaping, as in "Qv_Wrapper\\*". With "int" and "float" it expects "**
// Stored value of Qv_Value is not of int type.", then "** It contains a value of type float.",
// then "**  Program aborted". The leading ^ demands that nothing is written before the first line.
#define QV_FAILED(target, type) \
  "^\\*\\* Stored value of Qv_Value is not of " target " type\\.\n\\*\\* It contains a value of type " type "\\.\n\\*\\*  Program aborted"

// These rows mark where the accepted conversions end. Int 0 converts to a Qv_Wrapper* but 5 does
// not, and an enum is refused even with payload 0. A string is not parsed, so "1.5" gives no
// double. A bool reads as int yet not as float, and a char reads neither as long nor the other way
// round from int.
INSTANTIATE_TEST_SUITE_P(
    Conversions, Failed_Conversion_Test,
    testing::Values(
        Failed_Conversion_Case{"int_of_float", [] { return Qv_Value(1.0f); },
                               [](const Qv_Value& v) { (void)static_cast<int>(v); },
                               QV_FAILED("int", "float")},
        Failed_Conversion_Case{"int_of_double", [] { return Qv_Value(1.0); },
                               [](const Qv_Value& v) { (void)static_cast<int>(v); },
                               QV_FAILED("int", "Qv_Double")},
        Failed_Conversion_Case{"long_of_char", [] { return Qv_Value('c'); },
                               [](const Qv_Value& v) { (void)static_cast<long>(v); },
                               QV_FAILED("long", "char")},
        Failed_Conversion_Case{"bool_of_no_value", [] { return Qv_No_Value; },
                               [](const Qv_Value& v) { (void)static_cast<bool>(v); },
                               QV_FAILED("bool", "NO VALUE")},
        Failed_Conversion_Case{"bool_of_error",
                               [] { return Qv_Value::Empty(Qv_MISSING_SLOT_ERROR_ID); },
                               [](const Qv_Value& v) { (void)static_cast<bool>(v); },
                               QV_FAILED("bool", "Missing_Slot_Error")},
        Failed_Conversion_Case{"float_of_bool", [] { return Qv_Value(true); },
                               [](const Qv_Value& v) { (void)static_cast<float>(v); },
                               QV_FAILED("float", "bool")},
        Failed_Conversion_Case{"double_of_string", [] { return Qv_Value("1.5"); },
                               [](const Qv_Value& v) { (void)static_cast<double>(v); },
                               QV_FAILED("double", "Qv_String")},
        Failed_Conversion_Case{"char_of_int", [] { return Qv_Value(65); },
                               [](const Qv_Value& v) { (void)static_cast<char>(v); },
                               QV_FAILED("char", "int")},
        Failed_Conversion_Case{"wrapper_of_nonzero_int", [] { return Qv_Value(5); },
                               [](const Qv_Value& v) { (void)static_cast<Qv_Wrapper*>(v); },
                               QV_FAILED("Qv_Wrapper\\*", "int")},
        Failed_Conversion_Case{"wrapper_of_enum", [] { return Qv_Value::Of_Enum(0x4014, 0); },
                               [](const Qv_Value& v) { (void)static_cast<Qv_Wrapper*>(v); },
                               QV_FAILED("Qv_Wrapper\\*", "Qv_Value_Type")},
        Failed_Conversion_Case{"method_of_no_value", [] { return Qv_No_Value; },
                               [](const Qv_Value& v) { (void)static_cast<Qv_Method_Wrapper*>(v); },
                               QV_FAILED("Qv_Method_Wrapper\\*", "NO VALUE")},
        Failed_Conversion_Case{"method_of_false", [] { return Qv_Value(false); },
                               [](const Qv_Value& v) { (void)static_cast<Qv_Method_Wrapper*>(v); },
                               QV_FAILED("Qv_Method_Wrapper\\*", "bool")}),
    quarvel_tests::Row_Name());

// Equality ------------------------------------------------------------------

struct Comparison_Case {
  const char* name;
  std::function<Qv_Value()> left;
  std::function<Qv_Value()> right;
  bool equal;    // left == right
  bool unequal;  // left != right
};

class Comparison_Test : public testing::TestWithParam<Comparison_Case> {};

// Both operators are checked because != is not the negation of ==. Int 5 against long 5 expects
// true from both: the numbers match, but the types differ. In this table, operands of different
// types expect != to be true, and operands of the same type expect the two answers to be opposite.
TEST_P(Comparison_Test, LeftOperandDecides) {
  const Qv_Value left = GetParam().left();
  const Qv_Value right = GetParam().right();
  EXPECT_EQ(left == right, GetParam().equal);
  EXPECT_EQ(left != right, GetParam().unequal);
}

// The static makes both operands hold the same data object, whereas two separate Qv_Value("ab")
// calls create two objects whose text has to be compared.
Qv_Value Shared_Text() {
  static const Qv_Value text("same data");
  return text;
}

// Each group of rows fixes the rule of one left type. An int accepts numbers but no bool, so 1 ==
// true is false, while a bool compares truth, so true == 7 is true. A char accepts only a char, so
// 'x' does not equal 120. Void pointers and enums compare payloads whatever the right type is. The
// zero constant does not equal int 0. A double on the left refuses an int, although an int on the
// left accepts a double. Null strings, wrappers, methods and procedures match other null or zero
// payloads.
INSTANTIATE_TEST_SUITE_P(
    Table, Comparison_Test,
    testing::Values(
        Comparison_Case{"int_long", [] { return Qv_Value(5); }, [] { return Qv_Value(5L); }, true,
                        true},
        Comparison_Case{"int_float", [] { return Qv_Value(2); }, [] { return Qv_Value(2.0f); }, true,
                        true},
        Comparison_Case{"int_double", [] { return Qv_Value(2); }, [] { return Qv_Value(2.0); },
                        true, true},
        Comparison_Case{"int_bool", [] { return Qv_Value(1); }, [] { return Qv_Value(true); },
                        false, true},
        Comparison_Case{"bool_int", [] { return Qv_Value(true); }, [] { return Qv_Value(7); }, true,
                        true},
        Comparison_Case{"bool_string", [] { return Qv_Value(true); }, [] { return Qv_Value(""); },
                        true, true},
        Comparison_Case{"false_null_wrapper", [] { return Qv_Value(false); },
                        [] { return Qv_Value(static_cast<Qv_Wrapper*>(nullptr)); }, true, true},
        Comparison_Case{"bool_zero", [] { return Qv_Value(false); }, [] { return Qv_Zero_Value; },
                        false, true},
        Comparison_Case{"bool_no_value", [] { return Qv_Value(false); }, [] { return Qv_No_Value; },
                        false, true},
        Comparison_Case{"float_int", [] { return Qv_Value(3.0f); }, [] { return Qv_Value(3); }, true,
                        true},
        Comparison_Case{"float_double", [] { return Qv_Value(0.5f); }, [] { return Qv_Value(0.5); },
                        true, true},
        Comparison_Case{"float_bool", [] { return Qv_Value(1.0f); }, [] { return Qv_Value(true); },
                        false, true},
        Comparison_Case{"char_char", [] { return Qv_Value('x'); }, [] { return Qv_Value('x'); },
                        true, false},
        Comparison_Case{"char_int", [] { return Qv_Value('x'); }, [] { return Qv_Value(120); },
                        false, true},
        Comparison_Case{"pointer_any_type", [] { return Qv_Value(static_cast<void*>(nullptr)); },
                        [] { return Qv_Value(false); }, true, true},
        Comparison_Case{"enum_any_type", [] { return Qv_Value::Of_Enum(0x4321, 2); },
                        [] { return Qv_Value(2); }, true, true},
        Comparison_Case{"enum_same", [] { return Qv_Value::Of_Enum(0x4321, 2); },
                        [] { return Qv_Value::Of_Enum(0x4321, 2); }, true, false},
        Comparison_Case{"zero_zero", [] { return Qv_Zero_Value; }, [] { return Qv_Zero_Value; },
                        true, false},
        Comparison_Case{"zero_int_zero", [] { return Qv_Zero_Value; }, [] { return Qv_Value(0); },
                        false, true},
        Comparison_Case{"none_none", [] { return Qv_No_Value; }, [] { return Qv_No_Value; }, true,
                        false},
        Comparison_Case{"strings_equal_text", [] { return Qv_Value("ab"); },
                        [] { return Qv_Value("ab"); }, true, false},
        Comparison_Case{"strings_same_data", Shared_Text, Shared_Text, true, false},
        Comparison_Case{"strings_differ", [] { return Qv_Value("ab"); },
                        [] { return Qv_Value("aB"); }, false, true},
        Comparison_Case{"string_vs_double", [] { return Qv_Value("1"); },
                        [] { return Qv_Value(1.0); }, false, true},
        Comparison_Case{"doubles_equal", [] { return Qv_Value(1.5); }, [] { return Qv_Value(1.5); },
                        true, false},
        Comparison_Case{"double_int", [] { return Qv_Value(2.0); }, [] { return Qv_Value(2); },
                        false, true},
        Comparison_Case{"null_string_zero_int", [] { return Qv_Value(Qv_No_String); },
                        [] { return Qv_Value(0); }, true, true},
        Comparison_Case{"null_wrapper_null_string",
                        [] { return Qv_Value(static_cast<Qv_Wrapper*>(nullptr)); },
                        [] { return Qv_Value(Qv_No_String); }, true, true},
        Comparison_Case{"procedure_null_int", [] { return Qv_Value(static_cast<Qv_Generic_Procedure*>(nullptr)); },
                        [] { return Qv_Value(0); }, true, true},
        Comparison_Case{"procedure_same", [] { return Qv_Value(&Some_Procedure); },
                        [] { return Qv_Value(&Some_Procedure); }, true, false},
        Comparison_Case{"null_method_null_procedure",
                        [] { return Qv_Value(static_cast<const Qv_Method_Wrapper*>(nullptr)); },
                        [] { return Qv_Value(static_cast<Qv_Generic_Procedure*>(nullptr)); }, true,
                        true},
        Comparison_Case{"same_errors", [] { return Qv_Value::Empty(Qv_MISSING_SLOT_ERROR_ID); },
                        [] { return Qv_Value::Empty(Qv_MISSING_SLOT_ERROR_ID); }, true, false},
        Comparison_Case{"different_errors",
                        [] { return Qv_Value::Empty(Qv_MISSING_SLOT_ERROR_ID); },
                        [] { return Qv_Value::Empty(Qv_INVALID_FORMULA_ERROR_ID); }, false, true},
        Comparison_Case{"unused_simple_id", [] { return Qv_Value::Of_Enum(0x4321, 0); },
                        [] { return Qv_Value::Empty(6); }, true, true}),
    quarvel_tests::Row_Name());

// Plain operands follow the same left-hand rules as the table, without being wrapped in a Qv_Value
// by the caller.
TEST(Value, ComparisonWithPlainOperands) {
  EXPECT_TRUE(Qv_Value(3L) == 3);
  EXPECT_TRUE(Qv_Value(true) == 5);
  EXPECT_FALSE(Qv_Value(5) == true);  // an int on the left accepts numbers only
  EXPECT_TRUE(Qv_Value(2) == 2.0f);
  EXPECT_TRUE(Qv_Value('q') == 'q');
  EXPECT_TRUE(Qv_Value(static_cast<void*>(nullptr)) == 0);
  // The reverse of the line above fails: a void pointer on the left compares payloads, but an int
  // on the left does not accept a void pointer, even a null one.
  EXPECT_FALSE(Qv_Value(0) == static_cast<void*>(nullptr));
  EXPECT_TRUE(Qv_Value(&Some_Procedure) == &Some_Procedure);
  EXPECT_TRUE(Qv_Value(static_cast<Qv_Generic_Procedure*>(nullptr)) == 0);
  EXPECT_TRUE(Qv_Value(static_cast<const Qv_Method_Wrapper*>(nullptr)) == 0);
  EXPECT_FALSE(Qv_Value(0) == static_cast<const Qv_Method_Wrapper*>(nullptr));
}

TEST(Value, ComparisonWithAWrapper) {
  const Qv_Value text("same");
  Qv_Value other_text("same");
  // Borrowed without adding a reference, so other_text must stay alive and unchanged while the
  // pointer is in use.
  const Qv_Wrapper* other_data = other_text.Counted_Data();
  EXPECT_TRUE(text == text.Counted_Data());
  // The pointers differ, so this holds only if the texts are compared.
  EXPECT_TRUE(text == other_data);
  EXPECT_FALSE(text != other_data);
  EXPECT_FALSE(text == static_cast<const Qv_Wrapper*>(nullptr));
  // A null Qv_Wrapper* counts as zero for an int on the left, unlike the null void and method
  // pointers in the test above.
  EXPECT_TRUE(Qv_Value(0) == static_cast<const Qv_Wrapper*>(nullptr));
  EXPECT_FALSE(Qv_Value(1) == static_cast<const Qv_Wrapper*>(nullptr));
  EXPECT_FALSE(Qv_Value(1.0f) == other_data);
  EXPECT_TRUE(Qv_Value(1.0f) != other_data);
}

// Tests ---------------------------------------------------------------------

struct Test_Case {
  const char* name;
  std::function<Qv_Value()> make;
  // Judged by the number or by the presence of data, not by the raw payload bits: -0.0f has the
  // bit pattern 0x80000000 and must still answer false.
  bool nonzero;
  // True for zeros and null strings too, since those are values; in this table only the missing
  // value and the error answer false.
  bool has_value;
  // Needed next to has_value to separate the two empty cases: a missing value is not an error, but
  // both have no value.
  bool not_error;
};

class Value_Tests_Test : public testing::TestWithParam<Test_Case> {};

TEST_P(Value_Tests_Test, Answers) {
  const Qv_Value value = GetParam().make();
  EXPECT_EQ(value.Is_Nonzero(), GetParam().nonzero);
  EXPECT_EQ(value.Has_Value(), GetParam().has_value);
  EXPECT_EQ(value.Is_Not_Error(), GetParam().not_error);
}

// An empty text is nonzero and a null string is not, which matches their conversion to bool. The
// last row has payload 1 but the simple id 6, and expects false for nonzero, so a nonzero payload
// alone is not enough.
INSTANTIATE_TEST_SUITE_P(
    Table, Value_Tests_Test,
    testing::Values(
        Test_Case{"no_value", [] { return Qv_No_Value; }, false, false, true},
        Test_Case{"zero", [] { return Qv_Zero_Value; }, false, true, true},
        Test_Case{"int_zero", [] { return Qv_Value(0); }, false, true, true},
        Test_Case{"int", [] { return Qv_Value(-1); }, true, true, true},
        Test_Case{"negative_zero_float", [] { return Qv_Value(-0.0f); }, false, true, true},
        Test_Case{"double", [] { return Qv_Value(0.25); }, true, true, true},
        Test_Case{"double_zero", [] { return Qv_Value(0.0); }, false, true, true},
        Test_Case{"empty_text", [] { return Qv_Value(""); }, true, true, true},
        Test_Case{"null_string", [] { return Qv_Value(Qv_No_String); }, false, true, true},
        Test_Case{"enum_zero", [] { return Qv_Value::Of_Enum(0x4321, 0); }, false, true, true},
        Test_Case{"error", [] { return Qv_Value::Empty(Qv_GET_ON_NULL_OBJECT_ERROR_ID); }, false,
                  false, false},
        Test_Case{"unused_simple_id", [] { return Qv_Value::Of_Enum(6, 1); }, false, true, true}),
    quarvel_tests::Row_Name());

// Printing ------------------------------------------------------------------

struct Print_Case {
  const char* name;
  std::function<Qv_Value()> make;
  const char* expected;
};

class Print_Test : public testing::TestWithParam<Print_Case> {};

TEST_P(Print_Test, Writes) {
  std::ostringstream out;
  // The number after the value shows whether printing restored the stream. If the hexadecimal mode
  // used for pointers and enums leaked out, 42 would appear as 2a.
  out << GetParam().make() << " " << 42;
  EXPECT_EQ(out.str(), std::string(GetParam().expected) + " 42");
}

// Doubles use the default stream precision of six significant digits, so 3.14159265 prints as
// 3.14159. An enum whose type has no handler falls back to its type id and payload, both in
// hexadecimal: id 0x4fe1 with payload 31 gives "(Type_4fe1) 1f". Errors use the same shape with
// their name in place of the id, and null data prints as "(NULL)" whichever pointer type it has.
INSTANTIATE_TEST_SUITE_P(
    Forms, Print_Test,
    testing::Values(
        Print_Case{"no_value", [] { return Qv_No_Value; }, "NONE (No value)"},
        Print_Case{"zero", [] { return Qv_Zero_Value; }, "ZERO VALUE"},
        Print_Case{"int", [] { return Qv_Value(-12); }, "-12"},
        Print_Case{"long", [] { return Qv_Value(12L); }, "12"},
        Print_Case{"bool", [] { return Qv_Value(true); }, "1"},
        Print_Case{"float", [] { return Qv_Value(0.1f); }, "0.1"},
        Print_Case{"double", [] { return Qv_Value(3.14159265); }, "3.14159"},
        Print_Case{"char", [] { return Qv_Value('Q'); }, "Q"},
        Print_Case{"void_pointer",
                   [] { return Qv_Value(reinterpret_cast<void*>(uintptr_t{255})); }, "(void*) ff"},
        Print_Case{"string", [] { return Qv_Value("Goodbye World!"); }, "Goodbye World!"},
        Print_Case{"null_string", [] { return Qv_Value(Qv_No_String); }, "(NULL)"},
        Print_Case{"null_wrapper", [] { return Qv_Value(static_cast<Qv_Wrapper*>(nullptr)); },
                   "(NULL)"},
        Print_Case{"null_method",
                   [] { return Qv_Value(static_cast<const Qv_Method_Wrapper*>(nullptr)); },
                   "(NULL)"},
        Print_Case{"error", [] { return Qv_Value::Empty(Qv_MISSING_SLOT_ERROR_ID); },
                   "(Missing_Slot_Error) 0"},
        Print_Case{"enum_without_handler", [] { return Qv_Value::Of_Enum(0x4fe1, 31); },
                   "(Type_4fe1) 1f"},
        Print_Case{"value_type", [] { return Qv_Value::Of_Enum(Qv_VALUE_TYPE_ID, 0xA000); },
                   "Type_a000"},
        Print_Case{"unused_class", [] { return Qv_Value::Of_Enum(0x5001, 10); }, "(Type_5001) a"}),
    quarvel_tests::Row_Name());

TEST(Value, ProcedurePrintsItsAddressInHexadecimal) {
  std::ostringstream expected;
  // The address is not fixed between runs, so the expected text is built from it here. Going back
  // to decimal before the 10 makes a leaked hexadecimal mode visible, as it would print a.
  expected << std::hex << reinterpret_cast<uintptr_t>(&Some_Procedure) << std::dec << " " << 10;
  std::ostringstream out;
  out << Qv_Value(&Some_Procedure) << " " << 10;
  EXPECT_EQ(out.str(), expected.str());
}

TEST(Value, AnUnprintableSimpleTypeStops) {
  Qv_Error_Hook = nullptr;
  std::ostringstream out;
  // Id 11 is shown as b because the message writes type ids in hexadecimal. Printing happens in
  // the child process, so the stream in this process stays empty.
  EXPECT_EXIT(out << Qv_Value::Of_Enum(11, 0), testing::KilledBySignal(SIGABRT),
              "^\\*\\* This value cannot be printed, type = Type_b\\.\n\\*\\*  Program aborted");
}

// A raw address may be stored under an uncounted type id and comes back unchanged. Under a counted
// type the value would have to keep a reference count, which a plain int does not have, so the
// call must stop before such a value exists.
TEST(Value, OfPointerRefusesCountedTypes) {
  Qv_Error_Hook = nullptr;
  int target = 0;
  const Qv_Value pointer = Qv_Value::Of_Pointer(0x4fe2, &target);
  EXPECT_EQ(static_cast<void*>(pointer), &target);
  EXPECT_EXIT(Qv_Value::Of_Pointer(0xAFE3, &target), testing::KilledBySignal(SIGABRT),
              "^\\*\\* Qv_Value::Of_Pointer: the counted type Type_afe3 needs a wrapper\\.\n");
}

}  // namespace
