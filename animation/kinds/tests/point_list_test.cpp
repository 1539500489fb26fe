// The point-list animator: the start and end lists it makes for each kind
// of change of a point list, the points moving between them, and the
// programs it stops.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "tests/support/row_names.h"

#include "animation/animator.h"
#include "animation/animator_slot_keys.h"
#include "animation/kinds/animator_kinds.h"
#include "animation/kinds/point_list_animator.h"
#include "animation/kinds/tests/kind_stage.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/lists/point_list.h"

namespace kind_tests {
namespace {

using quarvel_tests::PrintTo;
using ::testing::ElementsAre;

Qv_Point_List Points(std::initializer_list<std::pair<float, float>> points) {
  Qv_Point_List list;
  for (const auto& [x, y] : points) list.Add(x, y);
  return list;
}

// Shared by rows of both suites below, so a change here changes their expected starts, ends and
// lengths.
const Qv_Point_List two_apart = Points({{0, 0}, {10, 0}});

// The expected start and end are the lists after padding: they have equal lengths, so each point
// has one partner to move to or from.
struct Point_Lists_Row {
  const char* name;
  Qv_Value from, to;
  std::string start, end;
  float length;  // of the longest way; 0 while an end has no value
};

class Point_Lists : public Kind_Stage, public ::testing::WithParamInterface<Point_Lists_Row> {};

// No run is started: reading the INTERNAL_ slots and PATH_LENGTH is enough to get the lists worked
// out from VALUE_1 and VALUE_2.
TEST_P(Point_Lists, MatchTheOldListToTheNew) {
  const Point_Lists_Row& row = GetParam();
  Make_Animator(Qv_Point_List_Animator, static_cast<int>(number_1));
  animator.Set(VALUE_1, row.from).Set(VALUE_2, row.to);
  EXPECT_EQ(Printed(animator.Get(INTERNAL_POINT_VALUE_1)), row.start);
  EXPECT_EQ(Printed(animator.Get(INTERNAL_POINT_VALUE_2)), row.end);
  EXPECT_FLOAT_EQ(static_cast<float>(animator.Get(PATH_LENGTH)), row.length);
}

// A list facing nothing pairs with its centre, in whole numbers: from -9 to 0 the width 9 halves
// to 4 and gives -5. An extra point inside the list pairs with the midpoint of its neighbours,
// (5,5) with (5,0). The pairs after the extra point are taken as they come, so (10,0) goes to
// (99,99), sqrt(89 * 89 + 99 * 99) = 133.124 away. With a second mismatch, or more than one point
// of difference in length, copies of the first point pad the front of the shorter list.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Point_Lists,
    ::testing::Values(
        Point_Lists_Row{"TheSameList", two_apart, two_apart, "LIST(2) [(0,0) (10,0)]",
                        "LIST(2) [(0,0) (10,0)]", 0},
        Point_Lists_Row{"FromNothingEveryPointStartsAtTheCentre", 0,
                        Points({{0, 0}, {10, 0}, {10, 20}}), "LIST(3) [(5,10) (5,10) (5,10)]",
                        "LIST(3) [(0,0) (10,0) (10,20)]", 11.18034f},
        Point_Lists_Row{"FromNoValueAsFromNothing", Qv_No_Value, Points({{-9, 0}, {0, 3}}),
                        "LIST(2) [(-5,1) (-5,1)]", "LIST(2) [(-9,0) (0,3)]", 0},
        Point_Lists_Row{"ToNothingTheCentreOfRoundedExtentsHalvedAsIntegers",
                        Points({{0.4f, 0}, {8.6f, 0}, {8.6f, 5}}), Qv_Point_List(),
                        "LIST(3) [(0.4,0) (8.6,0) (8.6,5)]", "LIST(3) [(4,2) (4,2) (4,2)]",
                        5.4918122f},
        Point_Lists_Row{"OneMoreAtTheFrontStartsAsACopyOfTheFirst", two_apart,
                        Points({{-10, 0}, {0, 0}, {10, 0}}), "LIST(3) [(0,0) (0,0) (10,0)]",
                        "LIST(3) [(-10,0) (0,0) (10,0)]", 10},
        Point_Lists_Row{"OneMoreInTheMiddleStartsAtTheMidpoint", two_apart,
                        Points({{0, 0}, {5, 5}, {10, 0}}), "LIST(3) [(0,0) (5,0) (10,0)]",
                        "LIST(3) [(0,0) (5,5) (10,0)]", 5},
        Point_Lists_Row{"OneMoreAtTheEndStartsAsACopyOfTheLast", two_apart,
                        Points({{0, 0}, {10, 0}, {20, 5}}), "LIST(3) [(0,0) (10,0) (10,0)]",
                        "LIST(3) [(0,0) (10,0) (20,5)]", 11.18034f},
        Point_Lists_Row{"ThePairAfterTheExtraPointIsNotCompared", Points({{0, 0}, {10, 0}, {20, 0}}),
                        Points({{0, 0}, {5, 5}, {99, 99}, {20, 0}}),
                        "LIST(4) [(0,0) (5,0) (10,0) (20,0)]", "LIST(4) [(0,0) (5,5) (99,99) (20,0)]",
                        133.12401f},
        Point_Lists_Row{"OneFewerAtTheFrontEndsAsACopyOfTheFirst",
                        Points({{-10, 0}, {0, 0}, {10, 0}}), two_apart,
                        "LIST(3) [(-10,0) (0,0) (10,0)]", "LIST(3) [(0,0) (0,0) (10,0)]", 10},
        Point_Lists_Row{"OneFewerInTheMiddleEndsAtTheMidpoint", Points({{0, 0}, {5, 5}, {10, 0}}),
                        two_apart, "LIST(3) [(0,0) (5,5) (10,0)]", "LIST(3) [(0,0) (5,0) (10,0)]", 5},
        Point_Lists_Row{"OneFewerAtTheEndEndsAsACopyOfTheLast", Points({{0, 0}, {10, 0}, {20, 5}}),
                        two_apart, "LIST(3) [(0,0) (10,0) (20,5)]", "LIST(3) [(0,0) (10,0) (10,0)]",
                        11.18034f},
        Point_Lists_Row{"OneMoreWithTwoMismatchesPadsTheFront", two_apart,
                        Points({{1, 1}, {2, 2}, {3, 3}}), "LIST(3) [(0,0) (0,0) (10,0)]",
                        "LIST(3) [(1,1) (2,2) (3,3)]", 7.6157732f},
        Point_Lists_Row{"MoreThanOneMorePadsTheShorterFront", two_apart,
                        Points({{0, 0}, {1, 0}, {2, 0}, {10, 0}}),
                        "LIST(4) [(0,0) (0,0) (0,0) (10,0)]", "LIST(4) [(0,0) (1,0) (2,0) (10,0)]", 2},
        Point_Lists_Row{"EqualLengthsStayAsTheyAre", two_apart, Points({{3, 4}, {10, 0}}),
                        "LIST(2) [(0,0) (10,0)]", "LIST(2) [(3,4) (10,0)]", 5}),
    quarvel_tests::Row_Name());

TEST_F(Kind_Stage, AGrownPolygonMovesOnlyItsNewPoint) {
  Make_Animator(Qv_Point_List_Animator, static_cast<int>(number_1));
  animator.Set(DURATION, Qv_Value(Qv_Time(100)));
  Qv_Start_Animator(animator, two_apart, Points({{0, 0}, {5, 5}, {10, 0}}));
  // The ticks at 0, 26 and 51 ms stand at 0, 0.26 and 0.51 of the 100 ms, so the new point rises
  // to 5 * 0.26 = 1.3 and 5 * 0.51 = 2.55. The outer points have partners equal to themselves and
  // stay put.
  Run_For(51);
  EXPECT_THAT(seen, ElementsAre("LIST(3) [(0,0) (5,0) (10,0)]", "LIST(3) [(0,0) (5,1.3) (10,0)]",
                                "LIST(3) [(0,0) (5,2.55) (10,0)]"));
  Run_To_End();
  EXPECT_EQ(Printed(box.Get(number_1)), "LIST(3) [(0,0) (5,5) (10,0)]");
  // Four ticks on the way, at 0, 26, 51 and 76 ms, then "end" and the final list.
  EXPECT_EQ(seen.size(), 6u);
}

struct Stopping_Row {
  const char* name;
  Qv_Value from, to;
  // A regular expression looked for in the error output of the dying program, hence the escaped
  // asterisks.
  const char* message;
};

class Point_Lists_Stop : public Kind_Stage, public ::testing::WithParamInterface<Stopping_Row> {};

TEST_P(Point_Lists_Stop, WhenAValueIsNoPointList) {
  const Stopping_Row& row = GetParam();
  Make_Animator(Qv_Point_List_Animator, static_cast<int>(number_1));
  // The statement runs in a child process, so the sets inside it leave this process's animator as
  // it was for TearDown. The read stands inside as well, since it asks for the lists and so meets
  // the value that is none.
  EXPECT_DEATH(
      {
        animator.Set(VALUE_1, row.from).Set(VALUE_2, row.to);
        animator.Get(INTERNAL_POINT_VALUE_1);
      },
      row.message);
}

// Each side has its own message, which prints the value it met. A 0 passes as nothing in the rows
// of Point_Lists, while 5 is a wrong value and stops the program.
INSTANTIATE_TEST_SUITE_P(
    Values, Point_Lists_Stop,
    ::testing::Values(
        Stopping_Row{"OldValue", 5, two_apart, "\\*\\* Quarvel_Error: Old value not a list, = 5\n"},
        Stopping_Row{"NewValue", two_apart, "square",
                     "\\*\\* Quarvel_Error: New value not a list, = square\n"}),
    quarvel_tests::Row_Name());

// Calls the search directly, with two equal lists: the pairs (0,0) and (10,0) match, and the new
// list is used up before an extra point is found. Callers have to hand in lists that do differ by
// such a point.
TEST(Point_List_Extra_Point, ALongerListWithoutAPointLeftStopsTheProgram) {
  EXPECT_DEATH(Qv_Find_Extra_Point(two_apart, Points({{0, 0}, {10, 0}})),
               "\\*\\* Quarvel_Error: newp at end after loop LIST\\(2\\) \\[\\(0,0\\) \\(10,0\\)\\] "
               "old LIST\\(2\\) \\[\\(0,0\\) \\(10,0\\)\\]\n");
}

}  // namespace
}  // namespace kind_tests
