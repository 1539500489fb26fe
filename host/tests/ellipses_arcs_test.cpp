/*
 * Draws ellipses, rounded rectangles, pies, chords and arcs into small bitmaps and checks the
 * resulting pixels. Each test takes a bitmap from Paper, draws through a context from Inked with a
 * chosen pen width, where -1 gives no pen, and reads pixels back. Except under the Xor mix,
 * untouched pixels keep the colour paper, outlines are ink and interiors are fill, so a pixel's
 * colour tells which part of a figure covered it. The right and bottom edges of a box are
 * exclusive.
 */
#include <utility>

#include <gtest/gtest.h>

#include "host/tests/pixels.h"

namespace {

using namespace Qv_Host_Testing;

// Facts every box figure keeps: nothing outside the box, symmetry about
// both axes of the box, and with a pen a closed outline (no interior pixel
// touches the paper on any of its four sides).
void Expect_Closed_Symmetric_Inside(const Qv_Host_Bitmap& bitmap, const Qv_Host_Rect& box, bool outlined = true) {
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      const Qv_Host_Colour c = bitmap.Pixel(x, y);
      if (!box.Contains({x, y})) {
        EXPECT_EQ(c, paper) << x << "," << y;
        continue;
      }
      // Mirrors the column within the half-open box: for left 2 and right 21, column 2 pairs with
      // 2 + 21 - 1 - 2 = 20, the last column inside.
      EXPECT_EQ(c, bitmap.Pixel(box.left + box.right - 1 - x, y)) << x << "," << y;
      EXPECT_EQ(c, bitmap.Pixel(x, box.top + box.bottom - 1 - y)) << x << "," << y;
      // Without a pen the fill borders the paper directly, so the outline check is for outlined
      // figures only.
      if (c != fill || !outlined) continue;
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        EXPECT_NE(bitmap.Pixel(x + dx, y + dy), paper) << x << "," << y;
      }
    }
  }
}

TEST(Ellipse, ThinPenEllipseTouchesEveryBoxEdgeAndStaysInside) {
  // The odd sizes, 19 by 13, give a single middle column, 2 + 9 = 11, and a single middle row, 1 +
  // 6 = 7, where the outline must touch the edges.
  const Qv_Host_Rect box{2, 1, 21, 14};
  auto bitmap = Paper(24, 16);
  Qv_Host_Context context = Inked(*bitmap, 1);
  context.Ellipse(box.left, box.top, box.right, box.bottom);
  Expect_Closed_Symmetric_Inside(*bitmap, box);
  EXPECT_EQ(bitmap->Pixel(11, 1), ink);
  EXPECT_EQ(bitmap->Pixel(11, 13), ink);
  EXPECT_EQ(bitmap->Pixel(2, 7), ink);
  EXPECT_EQ(bitmap->Pixel(20, 7), ink);
  EXPECT_EQ(bitmap->Pixel(11, 7), fill);
  EXPECT_EQ(bitmap->Pixel(2, 1), paper);  // corners are outside
}

TEST(Ellipse, NullPenLeavesOutTheRightColumnAndBottomRow) {
  auto bitmap = Paper(12, 10);
  Qv_Host_Context context = Inked(*bitmap, -1);
  context.Ellipse(0, 0, 11, 9);
  // A box of 11 by 9 drawn without a pen covers 10 by 8, so column 9 is the last one filled.
  Expect_Closed_Symmetric_Inside(*bitmap, {0, 0, 10, 8}, false);
  EXPECT_EQ(bitmap->Pixel(0, 4), fill);
  EXPECT_EQ(bitmap->Pixel(9, 4), fill);
}

TEST(Ellipse, WidePenBandIsThePenWideOnTheAxes) {
  auto bitmap = Paper(40, 30);
  Qv_Host_Context context = Inked(*bitmap, 4);
  context.Ellipse(0, 0, 40, 30);
  Expect_Closed_Symmetric_Inside(*bitmap, {0, 0, 40, 30});
  int band = 0;
  while (bitmap->Pixel(band, 15) == ink) ++band;
  EXPECT_EQ(band, 4);
  EXPECT_EQ(bitmap->Pixel(20, 3), ink);
  EXPECT_EQ(bitmap->Pixel(20, 4), fill);
}

TEST(RoundRectangle, CornersAreClampedToTheBox) {
  // Corners larger than the box give its ellipse, and no corners give the
  // rectangle.
  auto round = Paper(20, 14), ellipse = Paper(20, 14), square = Paper(20, 14), rectangle = Paper(20, 14);
  Inked(*round, 1).Round_Rectangle(1, 1, 19, 13, 65535, 65535);
  Inked(*ellipse, 1).Ellipse(1, 1, 19, 13);
  Inked(*square, 1).Round_Rectangle(1, 1, 19, 13, 0, 0);
  Inked(*rectangle, 1).Rectangle(1, 1, 19, 13);
  EXPECT_EQ(Picture(*round), Picture(*ellipse));
  EXPECT_EQ(Picture(*square), Picture(*rectangle));
}

TEST(RoundRectangle, CornerEllipsesCutOnlyTheCorners) {
  auto bitmap = Paper(20, 14);
  Qv_Host_Context context = Inked(*bitmap, 1);
  // Corner ellipses of 8 by 6 reach 4 columns and 3 rows in from each corner, which leaves columns
  // 4 to 15 and rows 3 to 10 straight.
  context.Round_Rectangle(0, 0, 20, 14, 8, 6);
  Expect_Closed_Symmetric_Inside(*bitmap, {0, 0, 20, 14});
  EXPECT_EQ(bitmap->Pixel(0, 0), paper);
  EXPECT_EQ(bitmap->Pixel(10, 0), ink);  // straight top edge between the corners
  EXPECT_EQ(bitmap->Pixel(0, 7), ink);
}

TEST(BoxFigures, XorFiguresDrawnTwiceLeaveTheBitmapAsItWas) {
  for (int pen_width : {-1, 1, 3}) {
    auto bitmap = Paper(40, 30);
    Qv_Host_Context context = Inked(*bitmap, pen_width);
    context.Set_Mix(Qv_Host_Mix::Xor);
    // Xor with the same colour twice restores a pixel in whatever order it happens, so two equal
    // passes cancel even where the figures overlap.
    for (int pass = 0; pass < 2; ++pass) {
      context.Ellipse(1, 2, 37, 27);
      context.Round_Rectangle(5, 5, 30, 25, 10, 12);
      context.Pie(0, 0, 40, 30, 40, 15, 0, 0);
      context.Chord(3, 3, 35, 28, 0, 30, 40, 30);
      context.Arc(2, 2, 38, 28, 0, 15, 20, 0);
    }
    EXPECT_EQ(Count(*bitmap, paper), 40 * 30) << "pen width " << pen_width;
  }
}

// The box (0, 0, 40, 40) has its centre at (20, 20); the directions point
// right (start) and up (end), given by points far outside the box.
TEST(Pie, RunsCounterClockwiseFromTheStartDirectionToTheEndDirection) {
  auto quarter = Paper(40, 40);
  // With no pen the right column and bottom row drop out, so 41 is passed to get the 40 by 40 box.
  Inked(*quarter, -1).Pie(0, 0, 41, 41, 2000000000, 20, 20, -2000000000);
  EXPECT_EQ(quarter->Pixel(30, 10), fill);  // upper right
  EXPECT_EQ(quarter->Pixel(10, 10), paper);
  EXPECT_EQ(quarter->Pixel(10, 30), paper);
  EXPECT_EQ(quarter->Pixel(30, 30), paper);

  auto three_quarters = Paper(40, 40);
  // The same directions swapped: from up, counter-clockwise over the left and the bottom to the
  // right, which leaves out only the upper right quarter.
  Inked(*three_quarters, -1).Pie(0, 0, 41, 41, 20, -2000000000, 2000000000, 20);
  EXPECT_EQ(three_quarters->Pixel(30, 10), paper);
  EXPECT_EQ(three_quarters->Pixel(10, 10), fill);
  EXPECT_EQ(three_quarters->Pixel(10, 30), fill);
  EXPECT_EQ(three_quarters->Pixel(30, 30), fill);
}

TEST(Chord, HalfTurnFillsTheHalfOnTheLeftOfTheSweep) {
  auto bitmap = Paper(40, 40);
  Qv_Host_Context context = Inked(*bitmap, 1);
  context.Chord(0, 0, 40, 40, 40, 20, 0, 20);  // right, counter-clockwise over the top, to the left
  EXPECT_EQ(bitmap->Pixel(20, 5), fill);
  EXPECT_EQ(bitmap->Pixel(20, 30), paper);
  EXPECT_EQ(bitmap->Pixel(20, 0), ink);  // the arc
  EXPECT_EQ(bitmap->Pixel(20, 19), ink);  // the chord along the middle
}

TEST(Arc, EqualDirectionsGiveTheWholeOutlineAndNoFill) {
  auto arc = Paper(30, 20), ellipse = Paper(30, 20);
  // Start and end are the same point, which counts as a full turn and not as an empty arc.
  Inked(*arc, 1).Arc(1, 1, 29, 19, 30, 10, 30, 10);
  Qv_Host_Context context = Inked(*ellipse, 1);
  // Inked selects a filling brush and an arc has no interior, so the ellipse must lose its brush
  // before the pictures can match.
  context.Select_Brush(Qv_Host_Brush::None());
  context.Ellipse(1, 1, 29, 19);
  EXPECT_EQ(Picture(*arc), Picture(*ellipse));
}

TEST(Arc, NullPenDrawsNothing) {
  auto bitmap = Paper(30, 20);
  Inked(*bitmap, -1).Arc(1, 1, 29, 19, 30, 10, 0, 10);
  EXPECT_EQ(Count(*bitmap, paper), 30 * 20);
}

TEST(Arc, UpperHalfArcLightsOnlyPixelsAboveTheCentre) {
  auto bitmap = Paper(30, 30);
  Inked(*bitmap, 1).Arc(0, 0, 30, 30, 30, 15, 0, 15);
  EXPECT_EQ(bitmap->Pixel(15, 0), ink);
  // Starts at row 16 because the arc's ends lie beside the centre line at 15.
  for (int y = 16; y < 30; ++y) {
    for (int x = 0; x < 30; ++x) EXPECT_EQ(bitmap->Pixel(x, y), paper) << x << "," << y;
  }
}

}  // namespace
