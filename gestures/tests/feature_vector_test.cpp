/*
 * Checks the record of a pen stroke: the numbers it accumulates point by point and the feature
 * vector computed from them. A table of strokes is fed in twice, once through Add_Point and once
 * as a point list, and both ways end in Expect_Features, so they are held to the same expected
 * numbers. The single tests then cover the accessors, the moment at which features stop changing,
 * and how handles share, copy and release one counted record. Accumulated and Elements turn a
 * stroke and a vector into std::vector, so that whole sets of numbers can be compared at once.
 */
#include "gestures/feature_vector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <csignal>
#include <utility>
#include <vector>

#include "tests/support/row_names.h"
#include "values_objects/lists/point_list.h"
#include "values_objects/support/fatal_error.h"
#include "values_objects/values/value.h"

namespace {

using quarvel_tests::PrintTo;

struct Stroke_Case {
  const char* name;
  std::vector<std::pair<int, int>> points;
  // Points left after the stroke has dropped some of those given; exactly 1 makes the stroke a
  // dot.
  int kept;
  bool exact_sign;  // false for a straight reversal, whose turn may be kept as +pi or -pi
  double features[Qv_FEATURE_COUNT];
};

// Each row's features were worked out independently by feature_fixtures.py.
const Stroke_Case Stroke_Cases[] = {
#include "gestures/tests/feature_fixtures.inc"
};

void PrintTo(const Stroke_Case& row, std::ostream* stream) { *stream << row.name; }

class Feature_Fixture : public testing::TestWithParam<Stroke_Case> {};

void Expect_Features(const Qv_Feature_Vector& stroke, const Stroke_Case& row) {
  const Qv_Vector& features = stroke.Features();
  // Checked before the loop so that no index runs past the vector. A failure here leaves only this
  // helper, and the calling test carries on.
  ASSERT_EQ(features.Length(), Qv_FEATURE_COUNT);
  for (int i = 0; i < Qv_FEATURE_COUNT; ++i) {
    // The total angle is the one feature whose sign can be ambiguous. Taking +pi against -pi
    // directly would miss by 2 pi, so such a row compares absolute values for it, while its other
    // features still keep their signs.
    const bool signed_angle = i == Qv_FEATURE_TOTAL_ANGLE;
    const double actual = row.exact_sign || !signed_angle ? features[i] : std::fabs(features[i]);
    const double expected = row.exact_sign || !signed_angle ? row.features[i] : std::fabs(row.features[i]);
    EXPECT_NEAR(actual, expected, 1e-9) << Qv_Feature_Names[i];
  }
  EXPECT_EQ(stroke.Is_Dot(), row.kept == 1);
}

TEST_P(Feature_Fixture, PointByPointGivesTheWorkedOutFeatures) {
  const Stroke_Case& row = GetParam();
  Qv_Feature_Vector stroke;
  for (const auto& [x, y] : row.points) stroke.Add_Point(x, y);
  Expect_Features(stroke, row);
}

TEST_P(Feature_Fixture, APointListGivesTheSameFeatures) {
  const Stroke_Case& row = GetParam();
  Qv_Point_List list;
  // Coordinates a little off the whole numbers: the list rounds them on reading.
  for (const auto& [x, y] : row.points) list.Add(static_cast<float>(x) + 0.4f, static_cast<float>(y) - 0.5f);
  // A y of 15 went into the list as 14.5 and an x of 10 as 10.4. Getting the same features back
  // needs 15 and 10, so halves must round up rather than down or to the even number.
  const Qv_Feature_Vector stroke(list);
  Expect_Features(stroke, row);
  EXPECT_TRUE(stroke.Points() == list);
}

INSTANTIATE_TEST_SUITE_P(Strokes, Feature_Fixture, testing::ValuesIn(Stroke_Cases),
                         quarvel_tests::Row_Name());

Qv_Feature_Vector Stroke_Of(std::initializer_list<std::pair<int, int>> points) {
  Qv_Feature_Vector stroke;
  for (const auto& [x, y] : points) stroke.Add_Point(x, y);
  return stroke;
}

// The order here is the order of the expected numbers in the accessor test, and a failure names
// only the position: accessor 13, for instance, is the total length. A new accessor also changes
// the count of 17 zeros expected of a new stroke.
std::vector<double> Accumulated(const Qv_Feature_Vector& v) {
  return {v.Start_X(), v.Start_Y(), v.Initial_Sin(), v.Initial_Cos(), v.Dx2(),     v.Dy2(),
          v.Magsq2(),  v.End_X(),   v.End_Y(),       v.Min_X(),       v.Max_X(),   v.Min_Y(),
          v.Max_Y(),   v.Total_Length(), v.Total_Angle(), v.Abs_Angle(), v.Sharpness()};
}

std::vector<double> Elements(const Qv_Vector& vector) { return {vector.begin(), vector.end()}; }

TEST(Feature_Vector, AccessorsGiveTheAccumulatedStroke) {
  // East 10, a dropped point, then south 20 and west 4: the box runs from
  // x 6 to 10 and y -5 to 20.
  const Qv_Feature_Vector stroke = Stroke_Of({{0, -5}, {10, -5}, {11, -4}, {10, 15}, {6, 15}});
  // With y growing downwards, a turn from east to south is clockwise and counts as negative, as
  // does the next one from south to west.
  const double turn_south = -M_PI / 2;
  const double turn_west = -M_PI / 2;
  // The initial direction runs from the first kept point to the third, (0, -5) to (10, 15): dx 10,
  // dy 20, length sqrt(500). The length is 10 + 20 + 4 = 34, without the dropped (11, -4). The two
  // turns add up to -pi, their absolute values to pi, and their squares to 2 * pi^2 / 4.
  const std::vector<double> expected = {0, -5, 20 / std::sqrt(500.0), 10 / std::sqrt(500.0), -4, 0, 16, 6,
                                        15, 0, 10, -5, 15, 34, turn_south + turn_west, M_PI, M_PI * M_PI / 2};
  const std::vector<double> actual = Accumulated(stroke);
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-12) << "accessor " << i;
  EXPECT_FALSE(stroke.Is_Dot());
}

TEST(Feature_Vector, ANewStrokeHasOnlyZerosAndIsNoDot) {
  const Qv_Feature_Vector stroke;
  // A dot needs one kept point, so a stroke with none is not a dot.
  EXPECT_FALSE(stroke.Is_Dot());
  EXPECT_EQ(Elements(stroke.Features()), std::vector<double>(Qv_FEATURE_COUNT, 0.0));
  EXPECT_EQ(Accumulated(stroke), std::vector<double>(17, 0.0));
  // A value without data reads the same way.
  const Qv_Feature_Vector from_zero(Qv_Value::Empty(Qv_ZERO_ID));
  // The handle holds no record at all here, and Features() must still return a full vector of
  // zeros rather than read through the null pointer.
  EXPECT_EQ(from_zero.Get_Data(), nullptr);
  EXPECT_EQ(Elements(from_zero.Features()), std::vector<double>(Qv_FEATURE_COUNT, 0.0));
}

TEST(Feature_Vector, FeaturesAreFrozenAfterTheFirstComputation) {
  Qv_Feature_Vector stroke = Stroke_Of({{0, 0}, {10, 0}});
  // This first call to Features() is what fixes the vector. The later point still reaches the
  // running sums, 10 + 30 = 40, but the feature for the length stays at 10.
  const std::vector<double> first = Elements(stroke.Features());
  stroke.Add_Point(10, 30);
  EXPECT_EQ(stroke.Total_Length(), 40.0);
  EXPECT_EQ(Elements(stroke.Features()), first);
  EXPECT_EQ(first[Qv_FEATURE_TOTAL_LENGTH], 10.0);
}

TEST(Feature_Vector, MakeUniqueKeepsEveryNumberButNotThePoints) {
  Qv_Point_List list;
  for (int i = 0; i < 5; ++i) list.Add(static_cast<float>(10 * i), static_cast<float>(i * i));
  Qv_Feature_Vector stroke(list);
  const std::vector<double> features = Elements(stroke.Features());
  // The second handle makes the record shared, so Make_Unique has to return a new one instead of
  // the same pointer.
  const Qv_Feature_Vector sharer = stroke;

  Qv_Wrapper* unique = stroke.Get_Data()->Make_Unique();
  ASSERT_NE(unique, stroke.Get_Data());
  EXPECT_EQ(stroke.Get_Data()->Reference_Count(), 1);
  Qv_Feature_Vector copy(static_cast<Qv_Feature_Vector_Data*>(unique));
  // The handle still points at the old record although Make_Unique has given up its reference. Its
  // destructor would otherwise release the one reference left, which belongs to the sharer.
  Qv_Handle_Init_Null(stroke);  // its reference moved to the copy

  EXPECT_EQ(Accumulated(copy), Accumulated(sharer));
  // The count of kept points is a number of its own and survives the copy, although the copy's
  // point list is empty.
  EXPECT_EQ(copy.Get_Data()->count, 5);
  EXPECT_EQ(copy.Points().Length(), 0);
  EXPECT_EQ(sharer.Points().Length(), 5);
  // The copy's features are computed already: a new point leaves them.
  copy.Add_Point(100, 100);
  EXPECT_EQ(Elements(copy.Features()), features);
  EXPECT_NE(&copy.Features(), &sharer.Features());
}

TEST(Feature_Vector, AddingToASharedStrokeCopiesItFirst) {
  Qv_Feature_Vector stroke = Stroke_Of({{0, 0}, {10, 0}});
  const Qv_Feature_Vector sharer = stroke;
  // The record has two holders, so the point goes into a fresh copy: 10 + 10 = 20 there, still 10
  // for the sharer, which is left as the only holder of the old record.
  stroke.Add_Point(10, 10);
  EXPECT_NE(stroke.Get_Data(), sharer.Get_Data());
  EXPECT_EQ(sharer.Total_Length(), 10.0);
  EXPECT_EQ(stroke.Total_Length(), 20.0);
  EXPECT_EQ(sharer.Get_Data()->Reference_Count(), 1);
}

TEST(Feature_Vector, ValuesShareTheRecord) {
  const Qv_Feature_Vector stroke = Stroke_Of({{0, 0}, {10, 0}});
  const Qv_Value value = stroke;
  EXPECT_EQ(value.Type(), Qv_Feature_Vector::Type_ID());
  const Qv_Feature_Vector back(value);
  EXPECT_EQ(back.Get_Data(), stroke.Get_Data());
  // One reference each for stroke, value and back.
  EXPECT_EQ(stroke.Get_Data()->Reference_Count(), 3);
}

// A record that outlives its count, so that a second release can be seen.
class Lasting_Record : public Qv_Feature_Vector_Data {
 public:
  void Destroy() override {}
};

TEST(Feature_Vector_Death, MisuseStopsWithItsMessage) {
  // With no hook set, the error ends the process with the SIGABRT that both checks expect. Each
  // statement runs in a child process, so the test itself lives on.
  Qv_Error_Hook = nullptr;
  EXPECT_EXIT(
      {
        static Lasting_Record record;
        record.Release_Reference();  // count 0, the record stays
        Qv_Feature_Vector twice(&record);
      },
      testing::KilledBySignal(SIGABRT), "^\\*\\* Quarvel Error: \\*\\* Tried to delete a Qv_Feature_Vector twice\\.\n");
  EXPECT_EXIT(Qv_Feature_Vector(Qv_Value("text")), testing::KilledBySignal(SIGABRT),
              "^\\*\\* Tried to set a Qv_Feature_Vector with a non Qv_Feature_Vector wrapper: text\n");
}

}  // namespace
