/*
 * These tests pin down Qv_Point_List and Qv_Point_Array: rounding, printing, identity as values,
 * extents, editing around a current point, and the messages with which misuse stops the program.
 * List_Of builds a list from plain pairs and Points reads one back, so most tests compare whole
 * sequences of coordinates. Copies of a list share their data, and several tests depend on which
 * holder sees a change. Misuse is run in a death test, since it ends the process.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/row_names.h"
#include "values_objects/lists/point_list.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/support/fatal_error.h"
#include "values_objects/values/id_tag.h"
#include "values_objects/values/type_names.h"
#include "values_objects/values/value.h"

namespace {

using quarvel_tests::PrintTo;

using Float_Points = std::vector<std::pair<float, float>>;

// Points are added at the tail, so the list has the order of the pairs. The result has no current
// point: a caller must move to one before Get.
Qv_Point_List List_Of(const Float_Points& points) {
  Qv_Point_List list;
  for (const auto& [x, y] : points) list.Add(x, y);
  return list;
}

// The points from the head, as stored.
Float_Points Points(Qv_Point_List list) {
  // The list comes in by value, so this walk moves the copy's current point and not the caller's.
  // Tests rely on that when they call Get on their own list afterwards.
  Float_Points points;
  for (list.Move_First(); !list.No_Current_Item(); list.Move_Next()) {
    float x = 0;
    float y = 0;
    list.Get(x, y);
    points.emplace_back(x, y);
  }
  return points;
}

template <typename Printable>
std::string Printed(const Printable& printable) {
  std::ostringstream stream;
  stream << printable;
  return stream.str();
}

// Halves go up, towards positive infinity, so 2.5 gives 3 but -2.5 gives -2 and -0.5 gives 0. NaN
// and values outside the int range give INT32_MIN.
TEST(Point_List, RoundsEachCoordinateToTheNearestIntegerUpward) {
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float stored;
    int rounded;
  };
  const Case cases[] = {
      {2.5f, 3},   {-2.5f, -2}, {0.49f, 0},        {-0.51f, -1},
      {-0.5f, 0},  {7.0f, 7},   {nan, INT32_MIN},  {3e9f, INT32_MIN},
      {-3e9f, INT32_MIN},
  };
  for (const Case& c : cases) {
    // The same number goes into both coordinates, so one row checks both outputs of Get as well as
    // the free rounding function.
    Qv_Point_List list = List_Of({{c.stored, c.stored}});
    list.Move_First();
    int x = 0;
    int y = 0;
    list.Get(x, y);
    EXPECT_EQ(x, c.rounded) << c.stored;
    EXPECT_EQ(y, c.rounded) << c.stored;
    EXPECT_EQ(Qv_Round_Coordinate(c.stored), c.rounded) << c.stored;
  }
}

TEST(Point_List, PrintsItsForms) {
  // A point list held as an item of another list prints in its own full form inside the outer
  // brackets.
  Qv_Value_List holder;
  holder.Add(List_Of({{1, 2}}));

  EXPECT_EQ(Printed(Qv_Point_List()), "EMPTY LIST");
  EXPECT_EQ(Printed(List_Of({{1, 2}, {3, 4}})), "LIST(2) [(1,2) (3,4)]");
  EXPECT_EQ(Printed(List_Of({{1.5f, -2.25f}})), "LIST(1) [(1.5,-2.25)]");
  EXPECT_EQ(Printed(holder), "LIST(1) [LIST(1) [(1,2)]]");
}

TEST(Point_List, ValuesCarryTheRegisteredTypeAndCompareByIdentity) {
  const Qv_Point_List list = List_Of({{1, 2}});
  const Qv_Value value = list;
  // This value shares the list's data, while equal_points has the same coordinates in data of its
  // own. Comparison tells the two apart because it looks at the data's identity and not at the
  // points.
  const Qv_Value same_data = list;
  const Qv_Value equal_points = List_Of({{1, 2}});

  EXPECT_EQ(value.Type(), Qv_Point_List::Point_List_Type_ID());
  EXPECT_STREQ(Qv_Find_Type_Name(value.Type()), "Qv_Point_List");
  // With the number bits masked off, what is left of the type is the kind, here a counted wrapper.
  EXPECT_EQ(value.Type() & ~Qv_NUMBER_MASK, Qv_COUNTED_WRAPPER);
  EXPECT_TRUE(Qv_Point_List::Is_Point_List(value));
  // A list that was never given a point does not count as a point list once it is turned into a
  // value.
  EXPECT_FALSE(Qv_Point_List::Is_Point_List(Qv_Value(Qv_Point_List())));

  EXPECT_TRUE(value == same_data);
  EXPECT_FALSE(value == equal_points);
  EXPECT_TRUE(value != equal_points);
  EXPECT_TRUE(Qv_Point_List(value) == list);
  EXPECT_FALSE(Qv_Point_List(equal_points) == list);
}

TEST(Point_List, ExtentsCoverTheRoundedPoints) {
  // The outputs start at -1, a value the first case does not expect, so an output left unwritten
  // would show.
  int left = -1;
  int top = -1;
  int right = -1;
  int bottom = -1;
  List_Of({{0.4f, 0.6f}}).Get_Extents(left, top, right, bottom);
  EXPECT_EQ((std::vector<int>{left, top, right, bottom}), (std::vector<int>{0, 1, 0, 1}));

  // Rounding comes before the comparison: -1.5 becomes -1 and is the left edge, 9.5 becomes 10 and
  // is the bottom. The right and bottom edges are the largest coordinates themselves, not one past
  // them.
  List_Of({{3, -4}, {-1.5f, 9.5f}, {2, 2}}).Get_Extents(left, top, right, bottom);
  EXPECT_EQ((std::vector<int>{left, top, right, bottom}), (std::vector<int>{-1, -4, 3, 10}));

  // Without points the outputs stay as they were.
  Qv_Point_List().Get_Extents(left, top, right, bottom);
  EXPECT_EQ((std::vector<int>{left, top, right, bottom}), (std::vector<int>{-1, -4, 3, 10}));
}

TEST(Point_List, InsertAndAddPlaceByCurrentPoint) {
  // The list grows from (1,1) (2,2) to (0,0) (1,1) (2,2), then gets (9,9) in front and (8,8)
  // behind. Moving to the last point and one back therefore lands on (2,2).
  Qv_Point_List list = List_Of({{1, 1}, {2, 2}});
  list.Add(0, 0, false);     // at the head
  list.Insert(9, 9, true);   // nothing current: at the head
  list.Insert(8, 8, false);  // nothing current: at the tail
  list.Move_Last();
  list.Move_Prev();          // (2, 2)
  list.Insert(3, 3, false);  // before it
  list.Insert(4, 4, true);   // after it
  EXPECT_EQ(Points(list), (Float_Points{{9, 9}, {0, 0}, {1, 1}, {3, 3}, {2, 2}, {4, 4}, {8, 8}}));
  // Neither insertion moved the current point, so (3,3) and (4,4) ended up on either side of
  // (2,2), which is still current here.
  float x = 0;
  float y = 0;
  list.Get(x, y);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(2.0f, 2.0f));
}

TEST(Point_List, ScaleAndTranslateMoveEveryPoint) {
  Qv_Point_List scaled = List_Of({{11, 12}, {10, 10}, {9.5f, 8}});
  // Each distance from the centre (10,10) is doubled: 12 lies 2 above it and becomes 14, 9.5 lies
  // 0.5 below it and becomes 9. A point on the centre stays.
  scaled.Scale(2, 2, 10, 10);
  EXPECT_EQ(Points(scaled), (Float_Points{{12, 14}, {10, 10}, {9, 6}}));

  Qv_Point_List moved = List_Of({{1.5f, 2}});
  moved.Translate(-3, 4);
  EXPECT_EQ(Points(moved), (Float_Points{{-1.5f, 6}}));

  // Changing a list without data must not create any.
  Qv_Point_List without_data;
  without_data.Scale(2, 2, 0, 0);
  without_data.Translate(1, 1);
  EXPECT_EQ(without_data.List_Data(), nullptr);
}

// Changes with the unique flag copy shared data first and keep the current
// point's position; without it they reach every holder.
TEST(Point_List, UniqueFlagDecidesWhetherSharersSeeTheChange) {
  const Qv_Point_List original = List_Of({{1, 1}, {2, 2}, {3, 3}});
  Qv_Point_List copy = original;
  // The current point is set before the change, so that the later Get shows the position carried
  // over into the copied data: the second point, now (12,2).
  copy.Move_First();
  copy.Move_Next();

  copy.Translate(10, 0);
  copy.Add(4, 4);
  EXPECT_EQ(Points(original), (Float_Points{{1, 1}, {2, 2}, {3, 3}}));
  EXPECT_EQ(Points(copy), (Float_Points{{11, 1}, {12, 2}, {13, 3}, {4, 4}}));
  float x = 0;
  float y = 0;
  copy.Get(x, y);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(12.0f, 2.0f));

  // The last argument, false, turns the copying off, so both changes show through original
  // although it is const. In Add the third argument is the place and the fourth is the flag.
  Qv_Point_List sharer = original;
  sharer.Translate(0, 5, false);
  sharer.Add(9, 9, true, false);
  EXPECT_EQ(Points(original), (Float_Points{{1, 6}, {2, 7}, {3, 8}, {9, 9}}));
}

TEST(Point_Array, HoldsTheRoundedPointsShiftedByTheOffsets) {
  // Offsets are added after rounding: 1.5 becomes 2, giving 2 + 5 = 7 and 2 - 5 = -3; -2.5 becomes
  // -2, giving 3.
  const Qv_Point_Array array(List_Of({{1.5f, 1.5f}, {-2.5f, 0.2f}}), 5, -5);
  ASSERT_EQ(array.Count(), 2);
  EXPECT_EQ(array.Points()[0], (Qv_Integer_Point{7, -3}));
  EXPECT_EQ(array.Points()[1], (Qv_Integer_Point{3, -5}));

  // A float cannot hold 2147483647; the nearest one is 2147483648, just past the int range.
  const Qv_Point_Array wrapped(List_Of({{2147483647.0f, 0}}), 0, 0);
  EXPECT_EQ(wrapped.Points()[0].x, INT32_MIN);  // beyond the 32-bit range
  const Qv_Point_Array none(Qv_Point_List(), 3, 3);
  EXPECT_EQ(none.Count(), 0);
  EXPECT_EQ(Qv_Point_Array().Count(), 0);
  EXPECT_EQ(Qv_Point_Array().Points(), nullptr);
}

TEST(Point_Array, TravelsAsAValueOfItsOwnType) {
  const Qv_Point_Array array(List_Of({{1, 2}}), 0, 0);
  const Qv_Value value = array;
  const Qv_Value list_value = List_Of({{1, 2}});

  EXPECT_STREQ(Qv_Find_Type_Name(value.Type()), "Qv_Point_Array");
  EXPECT_NE(value.Type(), list_value.Type());
  // Narrow hands back the same wrapper when its type fits, and null for a wrapper of another type
  // or a null pointer.
  EXPECT_EQ(Qv_Point_Array::Narrow(value.Counted_Data()), array.Get_Data());
  EXPECT_EQ(Qv_Point_Array::Narrow(list_value.Counted_Data()), nullptr);
  EXPECT_EQ(Qv_Point_Array::Narrow(nullptr), nullptr);
  EXPECT_EQ(Qv_Point_Array(value).Get_Data(), array.Get_Data());
  EXPECT_TRUE(value == Qv_Value(array));
  EXPECT_FALSE(value == Qv_Value(Qv_Point_Array(List_Of({{1, 2}}), 0, 0)));
}

// One misuse with the pattern its error output must match; the name labels the test case.
struct Fatal_Case {
  const char* name;
  std::function<void()> misuse;
  const char* message;
};

class Point_List_Fatal_Test : public testing::TestWithParam<Fatal_Case> {};

TEST_P(Point_List_Fatal_Test, StopsWithItsMessage) {
  Qv_Error_Hook = nullptr;
  // The misuse runs in a child process, which must die by SIGABRT; the pattern is matched against
  // what it wrote to standard error.
  EXPECT_EXIT(GetParam().misuse(), testing::KilledBySignal(SIGABRT), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Misuse, Point_List_Fatal_Test,
    testing::Values(
        Fatal_Case{"GetWithoutCurrent",
                   [] {
                     int x = 0;
                     int y = 0;
                     List_Of({{1, 1}}).Get(x, y);
                   },
                   "^\\*\\* Quarvel Error: \\*\\* Qv_Point_List::Get: no item is current\n\n"},
        Fatal_Case{"ListFromOtherValue", [] { Qv_Point_List list(Qv_Value(3)); },
                   "^\\*\\* Quarvel Error: \\*\\* Tried to set a Qv_Point_List with a non "
                   "Qv_Point_List wrapper\\.\n"},
        Fatal_Case{"ArrayFromPointList",
                   [] { Qv_Point_Array array(Qv_Value(List_Of({{1, 1}}))); },
                   "^\\*\\* Tried to set a Qv_Point_Array with a non Qv_Point_Array wrapper: "
                   "LIST\\(1\\) \\[\\(1,1\\)\\]\n"}),
    quarvel_tests::Row_Name());

}  // namespace
