/*
 * Draws polygons on small bitmaps and checks which pixels take the pen, the brush or neither. Most
 * tests pass a pen width of -1 to Inked, so that the fill can be judged without an outline over
 * its edge. The vertex lists do not repeat their first point, because Polygon closes the shape
 * itself.
 */
#include <gtest/gtest.h>

#include "host/tests/pixels.h"

namespace {

using namespace Qv_Host_Testing;

// A pixel belongs to the fill when its centre does: column 1 has its centre at 1.5, inside the
// left edge at 1, while column 5 has it at 5.5, past the right edge at 5.
TEST(Polygon, NullPenFillsPixelCentresInsideSoRightAndBottomEdgesStayOut) {
  auto bitmap = Paper(7, 5);
  Qv_Host_Context context = Inked(*bitmap, -1);
  const Qv_Host_Point square[] = {{1, 1}, {5, 1}, {5, 4}, {1, 4}};
  context.Polygon(square, 4);
  EXPECT_EQ(Picture(*bitmap),
            ".......\n"
            ".BBBB..\n"
            ".BBBB..\n"
            ".BBBB..\n"
            ".......\n");
}

// The notch between (2, -2), (3, -1) and (4, -2) lies above the bitmap: its
// edges end above row 0 and cross none of its rows.
TEST(Polygon, EdgesEndingAboveTheTopRowDoNotCrossIt) {
  auto bitmap = Paper(7, 3);
  Qv_Host_Context context = Inked(*bitmap, -1);
  const Qv_Host_Point notched[] = {{0, 3}, {2, -2}, {3, -1}, {4, -2}, {6, 3}};
  context.Polygon(notched, 5);
  EXPECT_EQ(Picture(*bitmap),
            ".BBBB..\n"
            ".BBBB..\n"
            "BBBBBB.\n");
}

TEST(Polygon, ThinPenClosesTheOutlineThroughEveryVertex) {
  auto bitmap = Paper(7, 5);
  Qv_Host_Context context = Inked(*bitmap, 1);
  const Qv_Host_Point triangle[] = {{0, 0}, {6, 0}, {0, 4}};
  context.Polygon(triangle, 3);
  for (const Qv_Host_Point& p : triangle) EXPECT_EQ(bitmap->Pixel(p.x, p.y), ink) << p.x << "," << p.y;
  EXPECT_EQ(bitmap->Pixel(1, 1), fill);
  EXPECT_EQ(bitmap->Pixel(6, 4), paper);
}

// A pentagram winds twice around its inner pentagon: the alternate rule
// leaves it empty, the winding rule fills it; the tips are filled by both.
TEST(Polygon, FillRuleDecidesTheTwiceWoundCentre) {
  // In row 20 (centre 20.5) the edges left of pixel 20 cross at about 8.7 and 13.5, both running
  // upward: an even count, but a winding of two. At (20, 37) the two crossings to the left run in
  // opposite directions and cancel, so both rules leave that pixel out.
  const Qv_Host_Point star[] = {{20, 0}, {32, 38}, {0, 14}, {40, 14}, {8, 38}};
  for (bool winding : {false, true}) {
    auto bitmap = Paper(41, 40);
    Qv_Host_Context context = Inked(*bitmap, -1);
    context.Set_Fill_Winding(winding);
    context.Polygon(star, 5);
    EXPECT_EQ(bitmap->Pixel(20, 20), winding ? fill : paper) << "winding " << winding;
    EXPECT_EQ(bitmap->Pixel(20, 5), fill);
    EXPECT_EQ(bitmap->Pixel(3, 15), fill);
    EXPECT_EQ(bitmap->Pixel(20, 37), paper);
  }
}

TEST(Polygon, XorPolygonDrawnTwiceLeavesTheBitmapAsItWas) {
  const Qv_Host_Point shape[] = {{2, 3}, {30, 1}, {25, 28}, {15, 10}, {3, 25}};
  for (int pen_width : {-1, 1, 4}) {
    auto bitmap = Paper(32, 30);
    Qv_Host_Context context = Inked(*bitmap, pen_width);
    context.Set_Mix(Qv_Host_Mix::Xor);
    context.Polygon(shape, 5);
    // Without this check a Polygon that paints nothing would pass the comparison below.
    EXPECT_GT(Count(*bitmap, paper ^ fill), 0);
    context.Polygon(shape, 5);
    EXPECT_EQ(Count(*bitmap, paper), 32 * 30) << "pen width " << pen_width;
  }
}

TEST(Polygon, HugeVerticesAreClampedAndOnlyTheClipIsFilled) {
  auto bitmap = Paper(5, 3);
  Qv_Host_Context context = Inked(*bitmap, 1);
  // The x coordinates lie 4000000000 apart, more than a 32-bit int holds. The outline runs far
  // outside the bitmap, so all 5 x 3 pixels are fill and none is ink.
  const Qv_Host_Point huge[] = {{-2000000000, -2000000000}, {2000000000, -2000000000}, {0, 2000000000}};
  context.Polygon(huge, 3);
  EXPECT_EQ(Count(*bitmap, fill), 15);
}

TEST(Polygon, FewerThanThreePointsFillNothing) {
  auto bitmap = Paper(5, 3);
  Qv_Host_Context context = Inked(*bitmap, -1);
  const Qv_Host_Point two[] = {{0, 0}, {4, 2}};
  context.Polygon(two, 2);
  // A null array has to be turned away even with a count that would otherwise be enough.
  context.Polygon(nullptr, 3);
  EXPECT_EQ(Count(*bitmap, paper), 15);
}

}  // namespace
