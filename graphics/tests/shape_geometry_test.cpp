// The arithmetic under the shapes: line-style margins, arrow heads, corner
// radii, colour conversion and the crossing count of the polygon hit test.
#include <gtest/gtest.h>

#include "graphics/core/standard_styles.h"
#include "graphics/shapes/segment_geometry.h"
#include "graphics/shapes/shape_support.h"
#include "graphics/shapes/standard_shapes.h"

namespace {

Qv_Style Black_Line(int thickness, int cap) {
  Qv_Style_Properties properties;
  properties.thickness = thickness;
  properties.line_cap = cap;
  return Qv_Style(0.0f, 0.0f, 0.0f, properties);
}

TEST(Line_Thickness_Margins, SplitTheThicknessAroundTheEndPoints) {
  const struct {
    Qv_Style style;
    int before, after, extra;
  } cases[] = {
      {Qv_No_Style, 0, 0, 1},        // no style
      {Qv_Black, 0, 1, 1},           // thickness 0 counts as 1
      {Black_Line(3, 1), 1, 2, 3},   // odd thickness: the larger half after
      {Black_Line(4, 2), 2, 2, 4},
      {Black_Line(3, 3), 3, 3, 6},   // square cap reaches the thickness on both sides
  };
  for (const auto& c : cases) {
    int before = -1, after = -1, extra = -1;
    Qv_Line_Thickness_Margins(c.style, before, after, extra);
    EXPECT_EQ(before, c.before) << c.style;
    EXPECT_EQ(after, c.after) << c.style;
    EXPECT_EQ(extra, c.extra) << c.style;
  }
}

TEST(Arrow_Head, CornersLieHeadWidthBesideTheBaseOfTheHead) {
  const struct {
    const char* name;
    int x1, y1, x2, y2;
    Qv_Arrow_Head head;
  } cases[] = {
      {"pointing right", 0, 10, 40, 10, {35, 7, 35, 13}},
      {"pointing down", 10, 0, 10, 40, {13, 35, 7, 35}},
      // A line shorter than one pixel points its head toward +x.
      {"equal end points", 20, 20, 20, 20, {15, 17, 15, 23}},
  };
  for (const auto& c : cases) {
    const Qv_Arrow_Head head = Qv_Arrow_Head_Corners(c.x1, c.y1, c.x2, c.y2, 5, 3);
    EXPECT_EQ(head.left_x, c.head.left_x) << c.name;
    EXPECT_EQ(head.left_y, c.head.left_y) << c.name;
    EXPECT_EQ(head.right_x, c.head.right_x) << c.name;
    EXPECT_EQ(head.right_y, c.head.right_y) << c.name;
  }
}

TEST(Draw_Radius, AbsoluteRadiiAreCappedAndRelativeOnesScaleWithTheSmallerSide) {
  EXPECT_EQ(Qv_Draw_Radius(-2, 100, 40), 10);
  EXPECT_EQ(Qv_Draw_Radius(-1, 100, 40), 8);
  EXPECT_EQ(Qv_Draw_Radius(-3, 100, 40), 13);
  EXPECT_EQ(Qv_Draw_Radius(30, 100, 40), 20);
  EXPECT_EQ(Qv_Draw_Radius(7, 100, 40), 7);
  EXPECT_EQ(Qv_Draw_Radius(-7, 100, 40), 0);
}

TEST(Color_Conversion, EverySectorGoesThereAndBack) {
  const struct {
    float red, green, blue, hue;
  } colours[] = {
      {1, 0.5f, 0, 30},  {0.5f, 1, 0, 90},  {0, 1, 0.5f, 150},
      {0, 0.5f, 1, 210}, {0.5f, 0, 1, 270}, {1, 0, 0.5f, 330},
  };
  for (const auto& c : colours) {
    float hue = 0, saturation = 0, value = 0;
    Qv_Color_To_Hsv(c.red, c.green, c.blue, hue, saturation, value);
    EXPECT_FLOAT_EQ(hue, c.hue);
    EXPECT_FLOAT_EQ(saturation, 1);
    EXPECT_FLOAT_EQ(value, 1);
    float red = -1, green = -1, blue = -1;
    Qv_Hsv_To_Color(hue, saturation, value, red, green, blue);
    EXPECT_FLOAT_EQ(red, c.red) << c.hue;
    EXPECT_FLOAT_EQ(green, c.green) << c.hue;
    EXPECT_FLOAT_EQ(blue, c.blue) << c.hue;
  }
}

TEST(Color_Conversion, GraysHaveNoHueAndOddHuesAreHandled) {
  float hue = -1, saturation = -1, value = -1;
  Qv_Color_To_Hsv(0.5f, 0.5f, 0.5f, hue, saturation, value);
  EXPECT_EQ(hue, 0);
  EXPECT_EQ(saturation, 0);
  EXPECT_FLOAT_EQ(value, 0.5f);

  float red = -1, green = -1, blue = -1;
  Qv_Hsv_To_Color(360, 1, 1, red, green, blue);  // as hue 0
  EXPECT_EQ(red, 1);
  EXPECT_EQ(green, 0);
  EXPECT_EQ(blue, 0);

  red = green = blue = -1;
  Qv_Hsv_To_Color(-30, 1, 1, red, green, blue);  // no sector: nothing written
  EXPECT_EQ(red, -1);
  EXPECT_EQ(green, -1);
  EXPECT_EQ(blue, -1);
}

// The diamond (20,10) (30,20) (20,30) (10,20): the ray from its centre
// toward +x runs through the vertex (30,20).
TEST(Segment_Crossing, ARayThroughAVertexCountsOneOfItsTwoSegments) {
  const int diamond[][2] = {{20, 10}, {30, 20}, {20, 30}, {10, 20}};
  const auto crossings = [&](int px, int py) {
    int count = 0;
    for (int i = 0; i < 4; ++i) {
      const int* from = diamond[i];
      const int* to = diamond[(i + 1) % 4];
      count += Qv_Segment_Crossing(px, py, from[0], from[1], to[0], to[1]);
    }
    return count;
  };
  EXPECT_EQ(crossings(20, 20), 1);   // the centre
  EXPECT_EQ(crossings(5, 20), 0);    // left of the left vertex: two crossings cancel
  EXPECT_EQ(crossings(20, 15), 1);
  EXPECT_EQ(crossings(35, 20), 0);   // right of the right vertex
  // A horizontal segment at the point's height never counts.
  EXPECT_EQ(Qv_Segment_Crossing(0, 5, 10, 5, 20, 5), 0);
}

TEST(Point_Near_Segment, AZeroLengthSegmentIsNearAnywhereInItsWidenedBox) {
  EXPECT_TRUE(Qv_Point_Near_Segment(12, 8, 10, 10, 10, 10, 2));
  EXPECT_FALSE(Qv_Point_Near_Segment(13, 10, 10, 10, 10, 10, 2));
  EXPECT_TRUE(Qv_Point_Near_Segment(25, 12, 10, 10, 40, 10, 2));
  EXPECT_FALSE(Qv_Point_Near_Segment(25, 13, 10, 10, 40, 10, 2));
}

}  // namespace
