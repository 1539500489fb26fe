// Lines and arrow lines: the webs that keep end points and box consistent,
// and the line hit test.
#include <gtest/gtest.h>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/point_in.h"
#include "graphics/core/standard_styles.h"
#include "graphics/shapes/standard_shapes.h"
#include "tests/support/row_names.h"
#include "windows_layer/styles/style.h"
#include "scene.h"

namespace {

using quarvel_tests::PrintTo;

// Changes end points, box slots and styles on lines and arrow lines, reads the other side back,
// and then probes lines with the hit test. A Set leaves the other side to be worked out at the
// next read, so the reads between two steps also settle the changes made so far, and dropping one
// can alter which side wins. The four box slots are compared as one value, whose equality and
// stream output serve the test macros. The hit tests put the line into an owner window, because
// the probe points are given in that owner's coordinates.
struct Box {
  int left, top, width, height;
  bool operator==(const Box&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Box& box) {
  return out << "{" << box.left << ", " << box.top << ", " << box.width << ", " << box.height << "}";
}
Box Box_Of(const Qv_Object& object) {
  return {object.Get(LEFT), object.Get(TOP), object.Get(WIDTH), object.Get(HEIGHT)};
}

using scene::Black_Of_Thickness;

class Line_Web : public ::testing::Test {
 protected:
  void TearDown() override { line_.Destroy(); }
  Qv_Object line_ = Qv_Line.Create();
};

TEST_F(Line_Web, AFreshLineHasTheOnePixelBoxOfItsEndPoints) {
  line_.Set(X1, 0);
  EXPECT_EQ(Box_Of(line_), (Box{0, 0, 1, 1}));
}

TEST_F(Line_Web, EndPointsSetTheBoxAndTheBoxMovesTheEndPoints) {
  line_.Set(LINE_STYLE, Black_Of_Thickness(3));
  line_.Set(X1, 10).Set(X2, 30);
  // Thickness 3 adds one pixel on each side of the end points: the left edge is 10 - 1 = 9 and the
  // width 21 + 2 = 23.
  EXPECT_EQ(static_cast<int>(line_.Get(LEFT)), 9);
  EXPECT_EQ(static_cast<int>(line_.Get(WIDTH)), 23);
  // A new LEFT shifts both ends and keeps their span of 20: X1 becomes 0 + 1 and X2 becomes 1 +
  // 20.
  line_.Set(LEFT, 0);
  EXPECT_EQ(static_cast<int>(line_.Get(X1)), 1);
  EXPECT_EQ(static_cast<int>(line_.Get(X2)), 21);
  line_.Set(Y1, 40).Set(Y2, 5);
  // The second end is the upper one here, so the top comes from Y2: 5 - 1 = 4, with a height of 36
  // + 2 = 38.
  EXPECT_EQ(static_cast<int>(line_.Get(TOP)), 4);
  EXPECT_EQ(static_cast<int>(line_.Get(HEIGHT)), 38);
}

TEST_F(Line_Web, TheChangeMadeFirstDecidesWhenBothSidesChanged) {
  line_.Set(X1, 10).Set(X2, 30);
  // This read also settles the first two changes, so that the next pair is judged by its own
  // order.
  ASSERT_EQ(static_cast<int>(line_.Get(LEFT)), 10);

  line_.Set(X1, 20).Set(LEFT, 50);  // the end point first: the box follows it
  EXPECT_EQ(static_cast<int>(line_.Get(X1)), 20);
  EXPECT_EQ(static_cast<int>(line_.Get(LEFT)), 20);
  EXPECT_EQ(static_cast<int>(line_.Get(WIDTH)), 11);

  // The width is still 11 from the step before, so LEFT 100 puts the ends at 100 and 110, and the
  // 0 just given to X1 is overwritten.
  line_.Set(LEFT, 100).Set(X1, 0);  // the box first: the end points follow it
  EXPECT_EQ(static_cast<int>(line_.Get(LEFT)), 100);
  EXPECT_EQ(static_cast<int>(line_.Get(X1)), 100);
  EXPECT_EQ(static_cast<int>(line_.Get(X2)), 110);
}

TEST_F(Line_Web, ABoxChangeKeepsTheOrderOfReversedEndPoints) {
  line_.Set(X1, 40).Set(X2, 10);
  ASSERT_EQ(static_cast<int>(line_.Get(LEFT)), 10);
  // A width of 21 from 0 covers 0 to 20. X2 was the smaller end and takes the 0, X1 takes the 20.
  line_.Set(LEFT, 0).Set(WIDTH, 21);
  EXPECT_EQ(static_cast<int>(line_.Get(X2)), 0);
  EXPECT_EQ(static_cast<int>(line_.Get(X1)), 20);
}

TEST_F(Line_Web, AStyleChangeAloneMovesNothing) {
  line_.Set(X1, 10).Set(X2, 30);
  // Reading the box here settles it at {10, 0, 21, 1} under the old style, so the later comparison
  // sees the effect of the style change alone.
  const Box before = Box_Of(line_);
  line_.Set(LINE_STYLE, Qv_Line_8);
  EXPECT_EQ(Box_Of(line_), before);
  EXPECT_EQ(static_cast<int>(line_.Get(X1)), 10);
}

TEST(Arrow_Line_Web, TheHeadWidensTheBoxAndTheStoredBoxStandsUntilAChange) {
  Qv_Object arrow = Qv_Arrow_Line.Create();
  // No end points give a width of 5, since the head alone adds 10. This is the stored box, which
  // the first change of an end point replaces.
  EXPECT_EQ(Box_Of(arrow), (Box{-5, -5, 5, 5}));
  arrow.Set(X1, 10).Set(X2, 30).Set(Y1, 1).Set(Y2, 1);
  // Thickness 0 counts as 1 (margins 0, 1, 1); the head adds 5 on each side.
  EXPECT_EQ(Box_Of(arrow), (Box{5, -4, 31, 11}));
  // The box keeps its width of 31 while the head now takes 8 on each side. That leaves 31 - 1 - 16
  // = 14 for the span, so the ends land on 8 and 22 and the segment gets shorter.
  arrow.Set(HEAD_WIDTH, 8).Set(LEFT, 0);
  EXPECT_EQ(static_cast<int>(arrow.Get(X1)), 8);
  EXPECT_EQ(static_cast<int>(arrow.Get(X2)), 22);
  arrow.Destroy();
}

TEST(Arrow_Line_Web, ALineInstanceIsUntouchedByArrowLineChanges) {
  Qv_Object line = Qv_Line.Create();
  Qv_Object arrow = Qv_Arrow_Line.Create();
  arrow.Set(X1, 50).Set(X2, 70);
  line.Set(X1, 3).Set(X2, 4);
  EXPECT_EQ(static_cast<int>(arrow.Get(LEFT)), 45);
  EXPECT_EQ(static_cast<int>(line.Get(LEFT)), 3);
  EXPECT_EQ(static_cast<int>(line.Get(WIDTH)), 2);
  arrow.Destroy();
  line.Destroy();
}

// Rows are filled by position and the eight numbers are all ints, so a swapped pair still compiles
// and shows up only as a wrong answer.
struct Hit_Case {
  const char* name;
  int x1, y1, x2, y2;
  int thickness;
  int hit_threshold;
  int px, py;  // in the line's owner's coordinates
  bool hit;
};

class Line_Hit : public ::testing::TestWithParam<Hit_Case> {};

TEST_P(Line_Hit, FollowsTheDistanceFromTheSegmentWithinItsWidenedBox) {
  const Hit_Case& c = GetParam();
  Qv_Object owner = Qv_Window.Create();
  Qv_Object line = Qv_Line.Create();
  owner.Add_Part(line);
  line.Set(LINE_STYLE, Black_Of_Thickness(c.thickness));
  line.Set(HIT_THRESHOLD, c.hit_threshold);
  line.Set(X1, c.x1).Set(Y1, c.y1).Set(X2, c.x2).Set(Y2, c.y2);
  // A hit answers an object and a miss an invalid one, so Valid() is the yes or no that the row
  // states.
  EXPECT_EQ(Qv_Hit_Test_Object(line, c.px, c.py, owner).Valid(), c.hit);
  owner.Destroy();
}

// The point beyond the end lies on the extension of the line, 10 pixels past (50, 10), so distance
// to the infinite line would wrongly count as a hit. With coinciding ends even a probe on the
// shared point misses.
INSTANTIATE_TEST_SUITE_P(
    Cases, Line_Hit,
    ::testing::Values(
        Hit_Case{"OnTheSegment", 10, 10, 50, 50, 0, 0, 30, 30, true},
        // Thickness 1 gives a distance of 1, which becomes 2.
        Hit_Case{"TwoPixelsAwayWithThinLine", 10, 10, 50, 10, 0, 0, 30, 12, true},
        Hit_Case{"ThreePixelsAwayWithThinLine", 10, 10, 50, 10, 0, 0, 30, 13, false},
        Hit_Case{"ThresholdWidensTheHit", 10, 10, 50, 10, 0, 6, 30, 16, true},
        Hit_Case{"ThickLineReachesHalfItsThickness", 10, 10, 50, 10, 8, 0, 30, 14, true},
        Hit_Case{"BeyondTheEndOfTheSegment", 10, 10, 50, 10, 0, 0, 60, 10, false},
        Hit_Case{"CoincidingEndsAreNeverHit", 20, 20, 20, 20, 0, 0, 20, 20, false}),
    quarvel_tests::Row_Name());

TEST(Line_Hit, AnInvisibleLineIsNotHit) {
  Qv_Object owner = Qv_Window.Create();
  Qv_Object line = Qv_Line.Create();
  owner.Add_Part(line);
  line.Set(X1, 0).Set(Y1, 0).Set(X2, 20).Set(Y2, 0);
  // The same probe must hit first; otherwise the miss below would not show that VISIBLE decides.
  ASSERT_TRUE(Qv_Hit_Test_Object(line, 10, 0, owner).Valid());
  line.Set(VISIBLE, false);
  EXPECT_FALSE(Qv_Hit_Test_Object(line, 10, 0, owner).Valid());
  owner.Destroy();
}

}  // namespace
