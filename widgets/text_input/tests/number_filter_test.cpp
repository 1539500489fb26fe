// The number input widget's filter as a table: integer and floating texts
// against integer ends, floating ends and no range, with the messages of
// each rejection; texts beyond the 32-bit range or overflowing a float are
// rejected; ends of different types stop the program. Then the filter in
// place: VALUE written only for an accepted number, the empty text read as
// 0, and a rejection that only beeps in the widget's window.
#include <string>

#include <gtest/gtest.h>

#include "tests/support/row_names.h"

#include "interactors/core/interactor_slot_keys.h"
#include "widgets/foundation/explicit_widget_run.h"
#include "widgets/text_input/number_filter.h"
#include "widgets/text_input/tests/text_input_scene.h"
#include "widgets/text_input/text_input_prototypes.h"

namespace {

using quarvel_tests::PrintTo;
using text_input_scene::Is_Editing;
using text_input_scene::Text;
using text_input_scene::Window_Of_Text_Widgets;

enum class Ends { none, integers, floats };

// One text read against one pair of ends. In rows with a message, value_type and value are fillers
// that the test does not look at.
struct Filter_Row {
  const char* name;
  Ends ends;
  const char* text;
  const char* message;  // empty when accepted
  Qv_ID_Tag value_type;
  // A double holds every 32-bit integer and every float exactly, so one column serves both kinds
  // of result.
  double value;
};

// The case without a range writes Qv_No_Value to both slots, so it does not rest on what the
// prototype holds. 0.5 and 2.5 are exact in binary, which keeps rounding out of the comparisons
// and messages.
void Set_Ends(const Qv_Object& widget, Ends ends) {
  switch (ends) {
    case Ends::none: widget.Set(VALUE_1, Qv_No_Value).Set(VALUE_2, Qv_No_Value); break;
    case Ends::integers: widget.Set(VALUE_1, 1).Set(VALUE_2, 10); break;
    case Ends::floats: widget.Set(VALUE_1, 0.5f).Set(VALUE_2, 2.5f); break;
  }
}

// The widget is put in no window: reading a text needs only its two end slots. Each row gets a
// fresh one, so ends set for one row cannot reach the next.
class Number_Filter_Table : public ::testing::TestWithParam<Filter_Row> {
 protected:
  Number_Filter_Table() : widget(Qv_Number_Input_Widget.Create()) {}
  ~Number_Filter_Table() override { widget.Destroy(); }
  Qv_Object widget;
};

TEST_P(Number_Filter_Table, Reads_The_Text_Against_The_Ends) {
  const Filter_Row& row = GetParam();
  Set_Ends(widget, row.ends);
  const Qv_Number_Input_Reading reading = qv_read_number_input(widget, row.text);
  EXPECT_EQ(reading.message, row.message);
  // An empty message column is what marks a row as accepted, so both outcomes are checked for
  // every row.
  EXPECT_EQ(reading.accepted, std::string(row.message).empty());
  if (reading.accepted) {
    EXPECT_EQ(reading.value.Type(), row.value_type);
    EXPECT_DOUBLE_EQ(static_cast<double>(reading.value), row.value);
  }
}

// The filter's own constants are local to its source file, so the wording is repeated here and has
// to be changed in both places.
constexpr const char* not_a_number = "Value must be a number.";
constexpr const char* not_an_integer = "Value must be an integer (no '.' or 'e').";
// The numbers come from Set_Ends, and %f prints six decimals; other ends there need other texts
// here.
constexpr const char* integer_range = "Value must be between 1 and 10";
constexpr const char* float_range = "Value must be between 0.500000 and 2.500000";

// Several texts sit just past a limit. 4294967301 is 2^32 + 5 and would fall inside 1 to 10 if cut
// to 32 bits; 2147483648 is one above the largest 32-bit integer, while -2147483648 is the
// smallest and passes. 1e39 overflows a float but not a double, 1e999 both. The empty text reads
// as 0, so it fails against 1 to 10 and passes without a range.
INSTANTIATE_TEST_SUITE_P(
    Texts, Number_Filter_Table,
    ::testing::Values(
        Filter_Row{"integer_inside", Ends::integers, "5", "", Qv_LONG_ID, 5},
        Filter_Row{"integer_at_the_low_end", Ends::integers, "1", "", Qv_LONG_ID, 1},
        Filter_Row{"integer_above", Ends::integers, "11", integer_range, 0, 0},
        Filter_Row{"negative_integer_below", Ends::integers, "-3", integer_range, 0, 0},
        Filter_Row{"float_text_for_integers", Ends::integers, "5.0", not_an_integer, 0, 0},
        Filter_Row{"exponent_text_for_integers", Ends::integers, "5e0", not_an_integer, 0, 0},
        Filter_Row{"trailing_letters", Ends::integers, "5x", not_a_number, 0, 0},
        Filter_Row{"empty_is_zero_and_below", Ends::integers, "", integer_range, 0, 0},
        Filter_Row{"beyond_32_bits_with_range", Ends::integers, "4294967301", integer_range, 0, 0},
        Filter_Row{"beyond_64_bits_with_range", Ends::integers, "99999999999999999999", integer_range, 0, 0},
        Filter_Row{"exponent_inside_float_ends", Ends::floats, "1e0", "", Qv_FLOAT_ID, 1},
        Filter_Row{"integer_inside_float_ends", Ends::floats, "2", "", Qv_LONG_ID, 2},
        Filter_Row{"integer_above_float_ends", Ends::floats, "3", float_range, 0, 0},
        Filter_Row{"float_below_float_ends", Ends::floats, "0.25", float_range, 0, 0},
        Filter_Row{"beyond_32_bits_with_float_ends", Ends::floats, "-4294967296", float_range, 0, 0},
        Filter_Row{"any_integer_without_range", Ends::none, "-2147483648", "", Qv_LONG_ID, -2147483648.0},
        Filter_Row{"any_float_without_range", Ends::none, "12.5", "", Qv_FLOAT_ID, 12.5},
        Filter_Row{"empty_without_range", Ends::none, "", "", Qv_LONG_ID, 0},
        Filter_Row{"beyond_32_bits_without_range", Ends::none, "2147483648", not_a_number, 0, 0},
        Filter_Row{"float_overflow_is_not_a_number", Ends::none, "1e39", not_a_number, 0, 0},
        Filter_Row{"huge_exponent_is_not_a_number", Ends::floats, "1e999", not_a_number, 0, 0},
        Filter_Row{"word_is_not_a_number", Ends::none, "inf", not_a_number, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct Mixed_Ends_Row {
  const char* name;
  Qv_Value low;
  Qv_Value high;
};

// The rows hold plain values and no widget, because GoogleTest builds them while registering the
// tests, before the environment has started the toolkit.
class Number_Filter_Mixed_Ends : public ::testing::TestWithParam<Mixed_Ends_Row> {};

TEST_P(Number_Filter_Mixed_Ends, Stop_The_Program_With_The_Type_Message) {
  // In this style the child process runs the test program afresh up to the death test, instead of
  // going on from a bare fork.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const Mixed_Ends_Row& row = GetParam();
  // The statement runs in the child process, so its widget never exists in the parent and needs no
  // Destroy. The .* in the pattern stands for the printed widget.
  EXPECT_DEATH(
      {
        Qv_Object widget = Qv_Number_Input_Widget.Create();
        widget.Set(VALUE_1, row.low).Set(VALUE_2, row.high);
        qv_read_number_input(widget, "1");
      },
      "Qv_VALUE_1 and Qv_VALUE_2 of .* must be int, long, float, double, or Qv_No_Value,  and the same type");
}

// The first two rows fail because the types of the ends differ. The strings have equal types and
// fail because that type is not numeric.
INSTANTIATE_TEST_SUITE_P(Ends, Number_Filter_Mixed_Ends,
                         ::testing::Values(Mixed_Ends_Row{"int_and_float", Qv_Value(1), Qv_Value(2.5f)},
                                           Mixed_Ends_Row{"int_and_no_value", Qv_Value(1), Qv_No_Value},
                                           Mixed_Ends_Row{"strings", Qv_Value("1"), Qv_Value("2")}),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs the filter through real key input in a shown window. No ends are set here, so the widget's
// defaults must let the numbers typed below pass.
class Number_Filter_In_Place : public ::testing::Test {
 protected:
  Number_Filter_In_Place() : scene("number_window") {
    widget = scene.Add(Qv_Number_Input_Widget, "N", 10, 10);
    // Without this a rejection would open the modal alert instead of only beeping.
    widget.Set(USE_ERROR_DIALOG, false);
    widget_scene::Focus(scene.window);
  }
  // Starts the widget from program code (its whole text selected), types
  // over it and commits with Return.
  void Enter(const char* text) const {
    Qv_Explicit_Widget_Start(widget, Qv_Value(0));
    // Typing nothing would leave the old text standing. As the whole text is selected, one
    // Backspace empties it.
    if (text[0] == '\0') {
      Window_Of_Text_Widgets::Tap(Qv_Windows_Test::Key_Backspace);
    } else {
      Window_Of_Text_Widgets::Type(text);
    }
    Window_Of_Text_Widgets::Return();
  }
  // Reads the displayed text object rather than VALUE, so the tests can check the two separately.
  std::string Shown() const { return Text(widget.Get_Slot_Object(INTERNAL_TEXT_WIDGET_TEXT_OBJ).Get(TEXT)); }

  Window_Of_Text_Widgets scene;
  Qv_Object widget;
};

TEST_F(Number_Filter_In_Place, An_Accepted_Number_Becomes_The_Value_And_Is_Shown) {
  // The beep counter is compared with its earlier reading, so beeps from before do not matter.
  const int beeps = Qv_Windows_Test::Beeps();
  Enter("7");
  EXPECT_FALSE(Is_Editing(widget));
  EXPECT_EQ(widget.Get(VALUE).Type(), Qv_LONG_ID);
  EXPECT_EQ(static_cast<long>(widget.Get(VALUE)), 7);
  EXPECT_EQ(Shown(), "7");
  EXPECT_EQ(Qv_Windows_Test::Beeps(), beeps);
}

TEST_F(Number_Filter_In_Place, A_Rejected_Text_Only_Beeps_And_Leaves_The_Old_Value_And_Text) {
  // Gives the widget a known number first, so that the checks below can tell a kept value from a
  // changed one.
  Enter("7");
  const int beeps = Qv_Windows_Test::Beeps();
  Enter("12x");
  EXPECT_EQ(Qv_Windows_Test::Beeps(), beeps + 1);
  EXPECT_EQ(static_cast<long>(widget.Get(VALUE)), 7);
  EXPECT_EQ(Shown(), "7");
  EXPECT_FALSE(Is_Editing(widget));
}

TEST_F(Number_Filter_In_Place, A_Number_Beyond_32_Bits_Never_Reaches_The_Value) {
  Enter("7");
  Enter("4294967303");
  EXPECT_EQ(static_cast<long>(widget.Get(VALUE)), 7);
  EXPECT_EQ(Shown(), "7");
}

// Starting from 7 shows that the 0 comes from the empty text. The shown "0" also covers the
// filter's Note_Changed call, made for this case alone.
TEST_F(Number_Filter_In_Place, The_Empty_Text_Is_Read_As_Zero_And_Shown_As_Zero) {
  Enter("7");
  Enter("");
  EXPECT_EQ(static_cast<long>(widget.Get(VALUE)), 0);
  EXPECT_EQ(Shown(), "0");
}

}  // namespace
