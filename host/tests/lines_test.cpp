/*
 * Draws lines and polylines with thin and wide pens into small in-memory bitmaps and checks which
 * pixels change colour. A drawing test takes fresh paper, sets up an inked context on it, draws,
 * then reads the bitmap back as text or pixel by pixel. The thin results rest on one rule: a line
 * lights its start but not its end, so joined segments share no pixel. The tracer is held to the
 * same pixels as the thin pen, while the wide pen is checked for stroke width, round ends and
 * painting overlaps once.
 */
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "host/tests/pixels.h"
#include "tests/support/row_names.h"

namespace {

using quarvel_tests::PrintTo;

using namespace Qv_Host_Testing;

// One line and the bitmap it must leave behind. The picture has four rows of six characters, each
// row ended by a newline: P is a lit pixel and a dot is untouched paper.
struct Line_Case {
  const char* name;
  Qv_Host_Point from, to;
  const char* picture;
};

class ThinLine : public testing::TestWithParam<Line_Case> {};

TEST_P(ThinLine, LightsTheStartPixelUpToButNotIncludingTheEnd) {
  const Line_Case& c = GetParam();
  auto bitmap = Paper(6, 4);
  Qv_Host_Context context = Inked(*bitmap, 1);
  context.Move_To(c.from.x, c.from.y);
  context.Line_To(c.to.x, c.to.y);
  EXPECT_EQ(Picture(*bitmap), c.picture);
  // The position moves to the end although that pixel stays unlit, so a following Line_To starts
  // there and lights it, with no gap and no pixel drawn twice.
  EXPECT_EQ(context.Position(), c.to);
}

// Pixels are rounded to the nearest row. In the shallow case y grows by 1/3 per column, so x = 0
// to 5 gives 0, 0.33, 0.67, 1, 1.33, 1.67 and lights rows 0, 0, 1, 1, 1, 2. The left case lights x
// = 4, 3, 2 and leaves out its end at 1. The far outside cases are 2,000,000,000 pixels long and
// light just the stretch that crosses the bitmap.
INSTANTIATE_TEST_SUITE_P(Cases, ThinLine,
                         testing::Values(Line_Case{"right", {0, 0}, {3, 0},
                                                   "PPP...\n"
                                                   "......\n"
                                                   "......\n"
                                                   "......\n"},
                                         Line_Case{"left", {4, 1}, {1, 1},
                                                   "......\n"
                                                   "..PPP.\n"
                                                   "......\n"
                                                   "......\n"},
                                         Line_Case{"down", {2, 0}, {2, 3},
                                                   "..P...\n"
                                                   "..P...\n"
                                                   "..P...\n"
                                                   "......\n"},
                                         Line_Case{"up", {4, 3}, {4, 0},
                                                   "......\n"
                                                   "....P.\n"
                                                   "....P.\n"
                                                   "....P.\n"},
                                         Line_Case{"down_from_far_outside", {1, -1000000000}, {1, 1000000000},
                                                   ".P....\n"
                                                   ".P....\n"
                                                   ".P....\n"
                                                   ".P....\n"},
                                         Line_Case{"diagonal_up", {0, 3}, {3, 0},
                                                   "......\n"
                                                   "..P...\n"
                                                   ".P....\n"
                                                   "P.....\n"},
                                         Line_Case{"shallow", {0, 0}, {6, 2},
                                                   "PP....\n"
                                                   "..PPP.\n"
                                                   ".....P\n"
                                                   "......\n"},
                                         Line_Case{"zero_length_draws_nothing", {2, 2}, {2, 2},
                                                   "......\n"
                                                   "......\n"
                                                   "......\n"
                                                   "......\n"},
                                         Line_Case{"from_far_outside", {-1000000000, 2}, {1000000000, 2},
                                                   "......\n"
                                                   "......\n"
                                                   "PPPPPP\n"
                                                   "......\n"}),
                         quarvel_tests::Row_Name());

using Point_List = std::vector<std::pair<int, int>>;

// Collects the points the tracer reports for the given area, in the order it reports them. When
// indices is given it grows in step with the points, so indices[i] belongs to points[i]. It is
// appended to, not cleared first.
Point_List Traced(int x1, int y1, int x2, int y2, Qv_Host_Rect within, std::vector<std::int64_t>* indices = nullptr) {
  Point_List points;
  Qv_Host_Trace_Line(x1, y1, x2, y2, within, [&](int x, int y, std::int64_t index) {
    points.emplace_back(x, y);
    if (indices) indices->push_back(index);
  });
  return points;
}

// The tracer visits exactly the pixels a thin pen lights, in order from the
// start; clipped traces keep each point's index along the whole line.
TEST(LineTrace, VisitsThePixelsTheThinPenLights) {
  // Shallow and steep slopes, leftward and upward directions, a row, a column, a line with both
  // ends outside the 20 x 16 bitmap, and a diagonal one pixel long.
  const std::vector<std::pair<Qv_Host_Point, Qv_Host_Point>> lines = {
      {{0, 0}, {19, 7}}, {{19, 0}, {0, 13}}, {{3, 15}, {4, 0}},  {{17, 14}, {2, 9}},
      {{0, 5}, {19, 5}}, {{8, 0}, {8, 15}},  {{-30, -20}, {40, 33}}, {{5, 5}, {6, 6}}};
  for (const auto& [from, to] : lines) {
    auto bitmap = Paper(20, 16);
    Qv_Host_Context context = Inked(*bitmap, 0);
    context.Move_To(from.x, from.y);
    context.Line_To(to.x, to.y);
    // A set, because scanning the bitmap row by row loses the drawing order. The order is checked
    // further down through the indices.
    std::set<std::pair<int, int>> lit;
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 20; ++x) {
        if (bitmap->Pixel(x, y) == ink) lit.emplace(x, y);
      }
    }
    // This area is far larger than the lines, so nothing is clipped and the result is the whole
    // line to compare against.
    const Point_List all = Traced(from.x, from.y, to.x, to.y, {-1000, -1000, 1000, 1000});
    std::vector<std::int64_t> indices;
    const Point_List inside = Traced(from.x, from.y, to.x, to.y, {0, 0, 20, 16}, &indices);
    const std::set<std::pair<int, int>> traced(inside.begin(), inside.end());
    EXPECT_EQ(traced, lit);
    // front() on an empty vector is undefined, so the test stops here when there are no points.
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.front(), std::make_pair(from.x, from.y));
    // One point per step on the longer axis, with the end left out: (0, 0) to (19, 7) gives 19
    // points, x = 0 to 18.
    EXPECT_EQ(all.size(), static_cast<std::size_t>(std::max(std::abs(to.x - from.x), std::abs(to.y - from.y))));
    // Indices count from the unclipped start. The line from (-30, -20) enters the bitmap at x = 0,
    // so its first inside point has index 30 and must equal all[30].
    for (std::size_t i = 0; i < inside.size(); ++i) EXPECT_EQ(all[indices[i]], inside[i]);
    for (std::size_t i = 1; i < all.size(); ++i) {  // neighbours, one step on the major axis
      EXPECT_LE(std::abs(all[i].first - all[i - 1].first), 1);
      EXPECT_LE(std::abs(all[i].second - all[i - 1].second), 1);
    }
  }
}

TEST(LineTrace, HugeLineVisitsOnlyItsPointsInsideTheArea) {
  std::vector<std::int64_t> indices;
  // Each axis spans 4,000,000,000, more than a 32-bit int holds, and far too many steps to walk
  // one by one.
  const Point_List points = Traced(-2000000000, -2000000000, 2000000000, 2000000000, {0, 0, 3, 3}, &indices);
  EXPECT_EQ(points, (Point_List{{0, 0}, {1, 1}, {2, 2}}));
  // The start is clamped to -2^27, so the point (0, 0) has index 2^27.
  EXPECT_EQ(indices.front(), std::int64_t{1} << 27);
}

TEST(Polyline, ThinPolylineLeavesOutOnlyTheLastPoint) {
  auto bitmap = Paper(5, 4);
  Qv_Host_Context context = Inked(*bitmap, 1);
  context.Set_Mix(Qv_Host_Mix::Xor);  // a pixel drawn twice would vanish
  // The segments light 4 + 3 + 4 = 11 pixels. Each corner is the unlit end of one segment and the
  // lit start of the next, so it is flipped once; (0, 3) ends the last segment and stays paper.
  const Qv_Host_Point points[] = {{0, 0}, {4, 0}, {4, 3}, {0, 3}};
  context.Polyline(points, 4);
  const Qv_Host_Colour xored = paper ^ ink;
  EXPECT_EQ(Picture(*bitmap, {{xored, 'X'}}),
            "XXXXX\n"
            "....X\n"
            "....X\n"
            ".XXXX\n");
  // Unlike Line_To, Polyline does not leave the position at its last point.
  EXPECT_EQ(context.Position(), (Qv_Host_Point{0, 0}));
}

TEST(WideLine, HorizontalAndVerticalStrokesAreExactlyThePenWide) {
  for (int width : {2, 3, 4, 5}) {
    auto bitmap = Paper(30, 30);
    Qv_Host_Context context = Inked(*bitmap, width);
    context.Move_To(5, 15);
    context.Line_To(25, 15);
    int rows_at_centre = 0;
    // Counted at x = 15, ten pixels from either end, where the round caps cannot affect the
    // result. Counting rows instead of naming them also suits even widths, which have no centre
    // pixel.
    for (int y = 0; y < 30; ++y) rows_at_centre += bitmap->Pixel(15, y) == ink;
    EXPECT_EQ(rows_at_centre, width) << "width " << width;

    auto column = Paper(30, 30);
    Qv_Host_Context vertical = Inked(*column, width);
    vertical.Move_To(15, 5);
    vertical.Line_To(15, 25);
    int columns_at_centre = 0;
    for (int x = 0; x < 30; ++x) columns_at_centre += column->Pixel(x, 15) == ink;
    EXPECT_EQ(columns_at_centre, width) << "width " << width;
  }
}

TEST(WideLine, CapsAreRoundAndReachHalfThePenBeyondTheEnds) {
  auto bitmap = Paper(30, 30);
  Qv_Host_Context context = Inked(*bitmap, 7);
  context.Move_To(10, 15);
  context.Line_To(20, 15);
  EXPECT_EQ(bitmap->Pixel(7, 15), ink);    // 3 pixels beyond the start on the axis
  EXPECT_EQ(bitmap->Pixel(6, 15), paper);
  EXPECT_EQ(bitmap->Pixel(23, 15), ink);
  EXPECT_EQ(bitmap->Pixel(24, 15), paper);
  // This pixel is 3 left of and 3 above the start, about 4.2 away and outside the radius of 3.5.
  // The next one is 3 straight above the start and inside it.
  EXPECT_EQ(bitmap->Pixel(7, 12), paper);  // the corner of a square cap stays empty
  EXPECT_EQ(bitmap->Pixel(10, 12), ink);
}

TEST(WideLine, XorPolylinePaintsOverlappingJoinsOnce) {
  auto bitmap = Paper(40, 40);
  Qv_Host_Context context = Inked(*bitmap, 6);
  context.Set_Mix(Qv_Host_Mix::Xor);
  // The last segment also crosses the one from (30, 5) to (30, 30), so strokes overlap away from
  // the joins too.
  const Qv_Host_Point points[] = {{5, 5}, {30, 5}, {30, 30}, {10, 20}, {35, 12}};
  context.Polyline(points, 5);
  // Two colours must account for all 1600 pixels, so no third colour may appear.
  EXPECT_EQ(Count(*bitmap, paper) + Count(*bitmap, paper ^ ink), 40 * 40);
  EXPECT_EQ(bitmap->Pixel(30, 5), paper ^ ink);  // the join itself
  // Exclusive-or undoes itself: the same polyline drawn again must restore blank paper.
  context.Polyline(points, 5);
  EXPECT_EQ(Count(*bitmap, paper), 40 * 40);
}

}  // namespace
