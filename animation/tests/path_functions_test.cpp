// The linear, step and style paths against numbers computed from their
// formulas by expected_numbers.py.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/row_names.h"

#include "animation/animator.h"
#include "animation/animator_slot_keys.h"
#include "animation/path_functions.h"
#include "values_objects/objects/object.h"
#include "values_objects/lists/value_list.h"
#include "windows_layer/styles/style.h"

namespace {

using quarvel_tests::PrintTo;

// A number of one of the four numeric types, made into a value in the test.
struct Number {
  char type;  // 'i' int, 'l' long, 'f' float, 'd' double
  double amount;
};

// Makes the value in the type the letter names, with double for a letter that is not listed.
// Narrowing happens here: an 'f' amount of 0.1 becomes the nearest float, about 0.1000000015, and
// the expected numbers of the rows allow for that.
Qv_Value Value_Of(const Number& number) {
  switch (number.type) {
    case 'i': return Qv_Value(static_cast<int>(number.amount));
    case 'l': return Qv_Value(static_cast<long>(number.amount));
    case 'f': return Qv_Value(static_cast<float>(number.amount));
    default: return Qv_Value(number.amount);
  }
}

class Path_Test : public ::testing::Test {
 protected:
  void SetUp() override { animator = Qv_Animator.Create(); }
  void TearDown() override { animator.Destroy(); }
  Qv_Object animator;
};

struct Linear_Row {
  const char* name;
  Number from, to;
  // From 0 to 1 along the path, or Qv_PATH_LENGTH_REQUEST, which asks for the path's length
  // instead of a point on it.
  float fraction;
  bool integer_result;
  double expected;
};

class Linear_Path : public Path_Test, public ::testing::WithParamInterface<Linear_Row> {};

TEST_P(Linear_Path, InterpolatesAndTypesTheResult) {
  const Linear_Row& row = GetParam();
  const Qv_Value result = Qv_Linear_Path(animator, Value_Of(row.from), Value_Of(row.to), row.fraction);
  // The result is an int when both ends are int or long; a float or double at either end makes it
  // a float, even for two doubles.
  EXPECT_EQ(result.Type(), row.integer_result ? Qv_INT_ID : Qv_FLOAT_ID);
  EXPECT_NEAR(static_cast<double>(result), row.expected, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Scalars, Linear_Path,
    ::testing::Values(
        Linear_Row{"IntsTruncate", {'i', 0}, {'i', 10}, 0.55f, true, 5.0},
        Linear_Row{"FloatAndIntGiveAFloat", {'f', 0}, {'i', 10}, 0.55f, false, 5.5},
        Linear_Row{"LongsGiveAnInt", {'l', 3}, {'l', -7}, 0.25f, true, 0.0},
        Linear_Row{"LongAndInt", {'l', 3}, {'i', 10}, 0.5f, true, 6.0},
        Linear_Row{"IntAndLongTruncateTowardZero", {'i', -10}, {'l', 10}, 0.3f, true, -3.0},
        Linear_Row{"Doubles", {'d', 1.5}, {'d', 2.5}, 0.5f, false, 2.0},
        Linear_Row{"IntAndDouble", {'i', 2}, {'d', 3.25}, 0.5f, false, 2.625},
        Linear_Row{"FloatAndInt", {'f', 0.1}, {'i', 7}, 0.3f, false, 2.1700000762939453},
        Linear_Row{"DoubleAndFloat", {'d', 1.5}, {'f', 2.5}, 0.5f, false, 2.0},
        Linear_Row{"TheEnd", {'i', 0}, {'i', 10}, 1.0f, true, 10.0},
        Linear_Row{"LengthOfInts", {'i', 0}, {'i', 10}, Qv_PATH_LENGTH_REQUEST, true, 10.0},
        Linear_Row{"LengthOfFloatAndInt", {'f', 2.5}, {'i', -1}, Qv_PATH_LENGTH_REQUEST, false, 3.5},
        Linear_Row{"LengthOfDoubles", {'d', 0.1}, {'d', 0.7}, Qv_PATH_LENGTH_REQUEST, false,
                   0.5999999642372131}),
    quarvel_tests::Row_Name());

Qv_Value List_Of(const std::vector<Number>& numbers) {
  Qv_Value_List list;
  for (const Number& number : numbers) list.Add(Value_Of(number));
  return list;
}

using Linear_List_Path = Path_Test;

// Each pair is typed by its own ends, so the ints give the int 5 and the floats the float 2.0. The
// third item, 9, has no partner and is dropped.
TEST_F(Linear_List_Path, WalksThePairsUntilEitherListEnds) {
  const Qv_Value_List result(Qv_Linear_Path(animator, List_Of({{'i', 0}, {'f', 1.5}, {'i', 9}}),
                                            List_Of({{'i', 10}, {'f', 2.5}}), 0.5f));
  ASSERT_EQ(result.Length(), 2);
  EXPECT_EQ(result.Get_Nth(0).Type(), Qv_INT_ID);
  EXPECT_EQ(static_cast<int>(result.Get_Nth(0)), 5);
  EXPECT_EQ(result.Get_Nth(1).Type(), Qv_FLOAT_ID);
  EXPECT_NEAR(static_cast<float>(result.Get_Nth(1)), 2.0, 1e-9);
}

// Pairs combine as the root of the summed squares: differences 3 and 4 give 5, and 3 and 2 give
// the root of 13, about 3.606, with the unpaired 9 left out. The type is double even for int
// pairs, unlike the length between two single ints.
TEST_F(Linear_List_Path, TheLengthIsADoubleOverThePairs) {
  const Qv_Value square = Qv_Linear_Path(animator, List_Of({{'i', 0}, {'i', 0}}),
                                         List_Of({{'i', 3}, {'i', 4}}), Qv_PATH_LENGTH_REQUEST);
  EXPECT_EQ(square.Type(), Qv_DOUBLE_ID);
  EXPECT_NEAR(static_cast<double>(square), 5.0, 1e-9);
  const Qv_Value uneven =
      Qv_Linear_Path(animator, List_Of({{'i', 1}, {'f', 0.5}, {'i', 9}}),
                     List_Of({{'i', 4}, {'f', 2.5}}), Qv_PATH_LENGTH_REQUEST);
  EXPECT_NEAR(static_cast<double>(uneven), 3.605551275463989, 1e-9);
}

struct Step_Row {
  const char* name;
  Number from, to;
  float fraction;
  Number expected;
};

class Step_Path : public Path_Test, public ::testing::WithParamInterface<Step_Row> {};

// The step path returns one of its ends unchanged, with that end's own type, so the type is
// compared with the expected value's and the amounts can be compared exactly.
TEST_P(Step_Path, JumpsAtTheEndOfTheLeg) {
  const Step_Row& row = GetParam();
  const Qv_Value result = Qv_Step_Path(animator, Value_Of(row.from), Value_Of(row.to), row.fraction);
  EXPECT_EQ(result.Type(), Value_Of(row.expected).Type());
  EXPECT_EQ(static_cast<double>(result), row.expected.amount);
}

// The jump comes at a fraction of 1 and holds beyond it: 0.99 still gives the first value. Length
// is the int 1 or 0 for different or equal values, and equality goes across types, so int 5 and
// float 5 are 0 apart.
INSTANTIATE_TEST_SUITE_P(
    Values, Step_Path,
    ::testing::Values(Step_Row{"FirstBeforeTheEnd", {'i', 1}, {'f', 2}, 0.99f, {'i', 1}},
                      Step_Row{"SecondAtTheEnd", {'i', 1}, {'f', 2}, 1.0f, {'f', 2}},
                      Step_Row{"SecondPastTheEnd", {'i', 1}, {'f', 2}, 1.5f, {'f', 2}},
                      Step_Row{"LengthOneForDifferentValues", {'i', 1}, {'f', 2},
                               Qv_PATH_LENGTH_REQUEST, {'i', 1}},
                      Step_Row{"LengthZeroForEqualValues", {'i', 5}, {'f', 5},
                               Qv_PATH_LENGTH_REQUEST, {'i', 0}}),
    quarvel_tests::Row_Name());

// Number has no letter for a bool, so this case stands outside the rows.
TEST_F(Path_Test, TheStepPathOfTwoTruthsHasLengthOne) {
  EXPECT_EQ(static_cast<int>(Qv_Step_Path(animator, true, false, Qv_PATH_LENGTH_REQUEST)), 1);
}

// A style of the components and thickness; the second styles of the rows
// also carry properties of their own that the path must hand on.
struct Style_Colour {
  bool empty;
  float red, green, blue;
  int thickness;
};

struct Style_Row {
  const char* name;
  bool in_rgb;
  Style_Colour from, to;
  float fraction;
  double red, green, blue;  // expected; for a length request, red holds the length
  int thickness;
};

// Copies of the default style's properties with changes.
Qv_Style_Properties Properties_With_Thickness(int thickness) {
  Qv_Style_Properties properties = Qv_Style().All_Properties();
  properties.thickness = thickness;
  return properties;
}

// The six settings below are given to the second style alone, so finding them in the result shows
// which end the path took them from.
Qv_Style_Properties Second_Style_Properties(int thickness) {
  Qv_Style_Properties properties = Properties_With_Thickness(thickness);
  properties.line_cap = 2;
  properties.line_join = 1;
  properties.line_style = 1;
  properties.dash_list = {3, 1, 2};
  properties.fill_style = 2;
  properties.fill_rule = 1;
  return properties;
}

Qv_Style Style_Of(const Style_Colour& colour, const Qv_Style_Properties& properties) {
  // An empty style drops the given properties too, thickness included. The rows use it as the
  // first style, because the checks expect the second one's properties in the result.
  if (colour.empty) return Qv_Style();
  return Qv_Style(colour.red, colour.green, colour.blue, properties);
}

class Style_Path : public Path_Test, public ::testing::WithParamInterface<Style_Row> {};

TEST_P(Style_Path, RunsColourAndThicknessAndTakesTheRestFromTheSecond) {
  const Style_Row& row = GetParam();
  // Chooses the space the colour moves in: red, green and blue when true, otherwise hue,
  // saturation and value.
  animator.Add(RGB_COLOR, row.in_rgb);
  const Qv_Style_Properties first = Properties_With_Thickness(row.from.thickness);
  const Qv_Style_Properties second = Second_Style_Properties(row.to.thickness);
  const Qv_Value result = Qv_Style_Path(animator, Style_Of(row.from, first), Style_Of(row.to, second),
                                        row.fraction);
  if (row.fraction == Qv_PATH_LENGTH_REQUEST) {
    EXPECT_EQ(result.Type(), Qv_DOUBLE_ID);
    // The tolerance grows with the expected length, since lengths here run from hundreds to
    // thousands.
    EXPECT_NEAR(static_cast<double>(result), row.red, 1e-9 * row.red);
    return;
  }
  const Qv_Style style(result);
  float red = 0;
  float green = 0;
  float blue = 0;
  style.Color_Components(red, green, blue);
  EXPECT_NEAR(red, row.red, 1e-9);
  EXPECT_NEAR(green, row.green, 1e-9);
  EXPECT_NEAR(blue, row.blue, 1e-9);
  const Qv_Style_Properties& got = style.All_Properties();
  // Thickness is cut to a whole number: 2 to 5 half way is 3.5 and gives 3.
  EXPECT_EQ(got.thickness, row.thickness);
  EXPECT_EQ(got.line_cap, second.line_cap);
  EXPECT_EQ(got.line_join, second.line_join);
  EXPECT_EQ(got.line_style, second.line_style);
  EXPECT_EQ(got.dash_list, second.dash_list);
  EXPECT_EQ(got.fill_style, second.fill_style);
  EXPECT_EQ(got.fill_rule, second.fill_rule);
}

constexpr Style_Colour No_Style{true, 0, 0, 0, 0};

// Lengths are 100 times the root of the summed squares, thickness included: the RGB row has 1,
// 0.5, 1 and 3, so 100 times the root of 11.25, about 335.4. In HSV the hue counts in degrees and
// takes the shorter way round: blue at 240 to red at 360 is 120, and with a thickness change of 4
// the length is about 12006.7. Hue 330 to 30 passes through 0, which is red. Grey has no hue, so
// it takes the other end's 30 degrees, and half way its saturation is 0.5 and its value 0.75.
INSTANTIATE_TEST_SUITE_P(
    Styles, Style_Path,
    ::testing::Values(
        Style_Row{"RgbHalfWay", true, {false, 0, 0.25f, 1, 2}, {false, 1, 0.75f, 0, 5}, 0.5f,
                  0.5f, 0.5f, 0.5f, 3},
        Style_Row{"RgbThicknessTruncated", true, {false, 0, 0.25f, 1, 6}, {false, 1, 0.75f, 0, 1},
                  0.3f, 0.30000001192092896, 0.4000000059604645, 0.699999988079071, 4},
        Style_Row{"RgbLength", true, {false, 0, 0.25f, 1, 2}, {false, 1, 0.75f, 0, 5},
                  Qv_PATH_LENGTH_REQUEST, 335.4101966249685, 0, 0, 0},
        Style_Row{"HsvBlueToRedPassesMagenta", false, {false, 0, 0, 1, 0}, {false, 1, 0, 0, 0},
                  0.5f, 1, 0, 1, 0},
        Style_Row{"HsvBlueToRedAtAQuarter", false, {false, 0, 0, 1, 0}, {false, 1, 0, 0, 0}, 0.25f,
                  0.5f, 0, 1, 0},
        Style_Row{"HsvLengthCountsTheHueInDegrees", false, {false, 0, 0, 1, 0},
                  {false, 1, 0, 0, 4}, Qv_PATH_LENGTH_REQUEST, 12006.664815842907, 0, 0, 0},
        Style_Row{"HsvAcrossZeroDegrees", false, {false, 1, 0, 0.5f, 0}, {false, 1, 0.5f, 0, 0},
                  0.5f, 1, 0, 0, 0},
        Style_Row{"HsvAcrossZeroAtAQuarter", false, {false, 1, 0, 0.5f, 0},
                  {false, 1, 0.5f, 0, 0}, 0.25f, 1, 0, 0.25f, 0},
        Style_Row{"HsvGreyTakesTheOtherHue", false, {false, 0.5f, 0.5f, 0.5f, 0},
                  {false, 1, 0.5f, 0, 0}, 0.5f, 0.75f, 0.5625f, 0.375f, 0},
        Style_Row{"AnEmptyStyleIsBlackAndThin", true, No_Style, {false, 0.5f, 1, 0, 3}, 0.5f,
                  0.25f, 0.5f, 0, 1}),
    quarvel_tests::Row_Name());

}  // namespace
