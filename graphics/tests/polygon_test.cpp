// Polygons: the web between POINT_LIST and the box, and the hit test with
// its fill rules and outline-only selection.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/point_in.h"
#include "graphics/core/standard_styles.h"
#include "graphics/shapes/polygon.h"
#include "tests/support/row_names.h"
#include "values_objects/lists/point_list.h"
#include "windows_layer/drawonable/drawonable.h"

namespace {

using quarvel_tests::PrintTo;

// Sets point lists, box slots and line styles on polygons, compares the points and box that
// result, and then probes filled and outlined shapes with the hit test. Points go in as floats and
// are read back as ints, so all comparisons are in whole pixels. New points or a new style make
// the box be measured again, while a new box slot moves or scales the points to fit. The hit rows
// each build a polygon in an owner window, because their probes are in the owner's coordinates.
struct Point {
  int x, y;
  bool operator==(const Point&) const = default;
};

Qv_Point_List List_Of(const std::vector<Point>& points) {
  Qv_Point_List list;
  for (const Point& point : points) list.Add(static_cast<float>(point.x), static_cast<float>(point.y));
  return list;
}

std::vector<Point> Points_Of(const Qv_Object& polygon) {
  // The walk moves the list's own cursor, so it runs on a local list object.
  Qv_Point_List list(polygon.Get(POINT_LIST));
  std::vector<Point> points;
  for (list.Move_First(); !list.No_Current_Item(); list.Move_Next()) {
    Point point{};
    list.Get(point.x, point.y);
    points.push_back(point);
  }
  return points;
}

struct Box {
  int left, top, width, height;
  bool operator==(const Box&) const = default;
};
// The test macros use this to print both boxes when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Box& box) {
  return out << "{" << box.left << ", " << box.top << ", " << box.width << ", " << box.height << "}";
}
Box Box_Of(const Qv_Object& object) {
  return {object.Get(LEFT), object.Get(TOP), object.Get(WIDTH), object.Get(HEIGHT)};
}

class Polygon_Web : public ::testing::Test {
 protected:
  void TearDown() override { polygon_.Destroy(); }
  Qv_Object polygon_ = Qv_Polygon.Create();
};

TEST_F(Polygon_Web, NewPointsMeasureTheBoxWithTheLineStyle) {
  polygon_.Set(POINT_LIST, List_Of({{10, 10}, {50, 10}, {30, 40}}));
  // Both end pixels count: x runs from 10 to 50, which is 41 wide, and y from 10 to 40, which is
  // 31 high.
  EXPECT_EQ(Box_Of(polygon_), (Box{10, 10, 41, 31}));
  // Thickness 2 with the default join widens the box by twice the thickness.
  polygon_.Set(LINE_STYLE, Qv_Line_2);
  // That is 4 pixels on each side: 10 - 4 = 6, 41 + 8 = 49 and 31 + 8 = 39. Unlike a line, a
  // polygon is measured again on a style change alone, and its points stay put.
  EXPECT_EQ(Box_Of(polygon_), (Box{6, 6, 49, 39}));
  EXPECT_EQ(Points_Of(polygon_), (std::vector<Point>{{10, 10}, {50, 10}, {30, 40}}));
}

TEST_F(Polygon_Web, ANewLeftOrTopMovesEveryPointAndKeepsTheSize) {
  const Qv_Point_List original = List_Of({{10, 10}, {50, 10}, {30, 40}});
  polygon_.Set(POINT_LIST, original);
  ASSERT_EQ(Box_Of(polygon_), (Box{10, 10, 41, 31}));
  polygon_.Set(LEFT, 110);
  polygon_.Set(TOP, 0);
  // LEFT went from 10 to 110 and TOP from 10 to 0, so each point moves by (100, -10).
  EXPECT_EQ(Points_Of(polygon_), (std::vector<Point>{{110, 0}, {150, 0}, {130, 30}}));
  EXPECT_EQ(Box_Of(polygon_), (Box{110, 0, 41, 31}));
  // The list that was set is not changed in place.
  Qv_Point_List kept(original);
  kept.Move_First();
  int x = 0, y = 0;
  kept.Get(x, y);
  EXPECT_EQ((Point{x, y}), (Point{10, 10}));
}

TEST_F(Polygon_Web, ANewWidthScalesAboutTheCornerAndFitsTheMeasuredSize) {
  polygon_.Set(POINT_LIST, List_Of({{0, 0}, {100, 0}, {50, 60}}));
  ASSERT_EQ(static_cast<int>(polygon_.Get(WIDTH)), 101);
  polygon_.Set(WIDTH, 201);
  // Scaling by the plain ratio of the widths would take x = 100 to 100 * 201 / 101, about 199. The
  // fit stretches the span from 100 to 200 instead, so that the measured width is exactly 201. The
  // heights are untouched.
  EXPECT_EQ(Points_Of(polygon_), (std::vector<Point>{{0, 0}, {200, 0}, {100, 60}}));
  EXPECT_EQ(Box_Of(polygon_), (Box{0, 0, 201, 61}));

  // Thick lines: the fit makes the measured box, not the points, match.
  polygon_.Set(LINE_STYLE, Qv_Line_4);
  polygon_.Set(HEIGHT, 120);
  EXPECT_EQ(static_cast<int>(polygon_.Get(HEIGHT)), 120);
  int left = 0, top = 0, width = 0, height = 0;
  // Measures the resulting points afresh with the same style, to show that the stored box is what
  // these points really occupy and not just the number that was set.
  Qv_Desktop_Drawonable()->Polygon_Bounds(Qv_Point_List(polygon_.Get(POINT_LIST)), Qv_Line_4, left,
                                                     top, width, height);
  EXPECT_EQ((Box{left, top, width, height}), Box_Of(polygon_));
}

TEST_F(Polygon_Web, PointsSetBeforeABoxChangeAreMeasuredFirstThenMoved) {
  polygon_.Set(POINT_LIST, List_Of({{10, 10}, {20, 30}}));
  // There is no read in between, so both changes are pending together. The points first give a
  // left edge of 10, and then everything moves by 90. Neither change is lost, whereas on a line
  // the first one wins.
  polygon_.Set(LEFT, 100);
  EXPECT_EQ(Points_Of(polygon_), (std::vector<Point>{{100, 10}, {110, 30}}));
  EXPECT_EQ(Box_Of(polygon_), (Box{100, 10, 11, 21}));
}

// ---- hit tests -------------------------------------------------------------------

struct Hit_Case {
  const char* name;
  std::vector<Point> points;
  int outline_only;
  int full_interior;
  Point probe;  // in the owner's coordinates
  bool hit;
};

std::vector<Point> Star() {
  // A five-pointed star drawn in one stroke around (60, 60): its centre is
  // wound twice.
  std::vector<Point> points;
  // Steps of 144 degrees join every second corner, and five of them make 720 degrees, two full
  // turns. The start at 90 degrees is the top tip, (60, 10); the sine is subtracted because y
  // grows downwards.
  for (int k = 0; k < 5; ++k) {
    const double angle = (90 + 144 * k) * 3.14159265358979 / 180;
    points.push_back({static_cast<int>(std::lround(60 + 50 * std::cos(angle))),
                      static_cast<int>(std::lround(60 - 50 * std::sin(angle)))});
  }
  return points;
}

const std::vector<Point> Diamond{{20, 10}, {30, 20}, {20, 30}, {10, 20}};
// The first point is not repeated at the end, so the left side, from (10, 50) back to (10, 10), is
// the closing segment that the outline rows depend on.
const std::vector<Point> Square{{10, 10}, {50, 10}, {50, 50}, {10, 50}};

class Polygon_Hit : public ::testing::TestWithParam<Hit_Case> {};

TEST_P(Polygon_Hit, AnswersByTheSelectionRules) {
  const Hit_Case& c = GetParam();
  Qv_Object owner = Qv_Window.Create();
  Qv_Object polygon = Qv_Polygon.Create();
  owner.Add_Part(polygon);
  polygon.Set(POINT_LIST, List_Of(c.points));
  polygon.Set(SELECT_OUTLINE_ONLY, c.outline_only);
  polygon.Set(SELECT_FULL_INTERIOR, c.full_interior);
  EXPECT_EQ(Qv_Hit_Test_Object(polygon, c.probe.x, c.probe.y, owner).Valid(), c.hit);
  owner.Destroy();
}

// The probe (11, 14) lies within the diamond's box but about 3.5 pixels from its edge, so the box
// alone does not decide. The star's tip at (60, 30) is wound once and is inside by either rule,
// while the centre, wound twice, tells them apart. In the outline rows (11, 30) and (30, 11) are
// both one pixel from a side, and only the first is refused, since its side is the closing one.
INSTANTIATE_TEST_SUITE_P(
    Cases, Polygon_Hit,
    ::testing::Values(
        // The ray from the centre runs through the right vertex.
        Hit_Case{"DiamondCentreIsInside", Diamond, 0, 0, {20, 20}, true},
        Hit_Case{"LeftOfTheDiamondIsOutside", Diamond, 0, 0, {11, 14}, false},
        Hit_Case{"StarCentreIsAHoleByEvenOdd", Star(), 0, 0, {60, 60}, false},
        Hit_Case{"StarCentreIsInsideByWinding", Star(), 0, 1, {60, 60}, true},
        Hit_Case{"StarPointIsInsideEitherWay", Star(), 0, 0, {60, 30}, true},
        Hit_Case{"NearTheClosingSegment", Square, 0, 0, {11, 30}, true},
        Hit_Case{"OutlineOnlySkipsTheClosingSegment", Square, 1, 0, {11, 30}, false},
        Hit_Case{"OutlineOnlySkipsTheInterior", Square, 1, 0, {30, 30}, false},
        Hit_Case{"OutlineOnlyKeepsTheOtherSegments", Square, 1, 0, {30, 11}, true},
        Hit_Case{"OutsideTheWidenedBox", Square, 0, 0, {7, 30}, false}),
    quarvel_tests::Row_Name());

TEST(Polygon_Hit, AHitThresholdReachesPastTheBoxEdge) {
  Qv_Object owner = Qv_Window.Create();
  Qv_Object polygon = Qv_Polygon.Create();
  owner.Add_Part(polygon);
  polygon.Set(POINT_LIST, List_Of(Square));
  // The probe is 4 pixels left of the square and has to miss first, so that the hit below is due
  // to the threshold of 4.
  ASSERT_FALSE(Qv_Hit_Test_Object(polygon, 6, 30, owner).Valid());
  polygon.Set(HIT_THRESHOLD, 4);
  EXPECT_TRUE(Qv_Hit_Test_Object(polygon, 6, 30, owner).Valid());
  polygon.Set(VISIBLE, false);
  // The centre would count as interior on a visible polygon, so this miss comes from VISIBLE.
  EXPECT_FALSE(Qv_Hit_Test_Object(polygon, 30, 30, owner).Valid());
  owner.Destroy();
}

}  // namespace
