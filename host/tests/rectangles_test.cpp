/*
 * Draws rectangles through a raster context onto small bitmaps and compares the outcome with
 * pictures, single pixels or a separately computed reference. Single tests vary one part of the
 * context at a time: the brush pattern, the mix, the clip, the target's depth or the size of the
 * coordinates. Two parameterised suites cover the geometry, first for one box a call and then for
 * many boxes in one Rectangles call, which must match both a pixel-by-pixel reference and the same
 * boxes drawn singly. A null pen shrinks a box by one column and one row, so tests that want the
 * whole bitmap filled pass a box one larger.
 */
#include <algorithm>
#include <cstdint>
#include <iterator>

#include <gtest/gtest.h>

#include "host/tests/pixels.h"
#include "tests/support/row_names.h"

namespace {

using quarvel_tests::PrintTo;

using namespace Qv_Host_Testing;

struct Rectangle_Case {
  const char* name;
  int pen_width;  // -1: the null pen
  // Handed to Rectangle corner by corner as it stands, so a row may give the corners in either
  // order or make the box empty.
  Qv_Host_Rect box;
  // Has to describe the full 8 x 6 bitmap, six lines each ending in a newline, since the
  // comparison is of whole strings.
  const char* picture;
};

class RectangleCoverage : public testing::TestWithParam<Rectangle_Case> {};

// Right and bottom are exclusive, and the null pen gives up one more column and row. The box {1,
// 1, 6, 5} covers columns 1 to 5 and rows 1 to 4 with a pen, but only columns 1 to 4 and rows 1 to
// 3 without one.
TEST_P(RectangleCoverage, CoversTheDocumentedPixels) {
  const Rectangle_Case& c = GetParam();
  auto bitmap = Paper(8, 6);
  Qv_Host_Context context = Inked(*bitmap, c.pen_width);
  context.Rectangle(c.box.left, c.box.top, c.box.right, c.box.bottom);
  EXPECT_EQ(Picture(*bitmap), c.picture);
}

// The band grows inward from the box. With a pen of 3 on a box 5 wide, the left band takes columns
// 1 to 3 and the right band 3 to 5, so no brush pixel remains. In the clipped case the side bands
// lie at columns -2 and 9 and the bottom band at row 19, all off the bitmap, which leaves row 3 as
// the only ink.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectangleCoverage,
    testing::Values(
        Rectangle_Case{"thin_pen_covers_left_to_right_minus_1", 1, {1, 1, 6, 5},
                       "........\n"
                       ".PPPPP..\n"
                       ".PBBBP..\n"
                       ".PBBBP..\n"
                       ".PPPPP..\n"
                       "........\n"},
        Rectangle_Case{"width_0_pen_is_one_pixel", 0, {0, 0, 3, 3},
                       "PPP.....\n"
                       "PBP.....\n"
                       "PPP.....\n"
                       "........\n"
                       "........\n"
                       "........\n"},
        Rectangle_Case{"null_pen_leaves_out_right_and_bottom", -1, {1, 1, 6, 5},
                       "........\n"
                       ".BBBB...\n"
                       ".BBBB...\n"
                       ".BBBB...\n"
                       "........\n"
                       "........\n"},
        Rectangle_Case{"null_pen_box_of_2_fills_one_pixel", -1, {3, 2, 5, 4},
                       "........\n"
                       "........\n"
                       "...B....\n"
                       "........\n"
                       "........\n"
                       "........\n"},
        Rectangle_Case{"swapped_corners_are_ordered", 1, {6, 5, 1, 1},
                       "........\n"
                       ".PPPPP..\n"
                       ".PBBBP..\n"
                       ".PBBBP..\n"
                       ".PPPPP..\n"
                       "........\n"},
        Rectangle_Case{"wide_pen_band_stays_inside_the_box", 2, {0, 0, 7, 6},
                       "PPPPPPP.\n"
                       "PPPPPPP.\n"
                       "PPBBBPP.\n"
                       "PPBBBPP.\n"
                       "PPPPPPP.\n"
                       "PPPPPPP.\n"},
        Rectangle_Case{"pen_wider_than_half_the_box_fills_it", 3, {1, 1, 6, 5},
                       "........\n"
                       ".PPPPP..\n"
                       ".PPPPP..\n"
                       ".PPPPP..\n"
                       ".PPPPP..\n"
                       "........\n"},
        Rectangle_Case{"empty_box_draws_nothing", -1, {2, 2, 3, 2},
                       "........\n"
                       "........\n"
                       "........\n"
                       "........\n"
                       "........\n"
                       "........\n"},
        Rectangle_Case{"clipped_at_the_bitmap_edges", 1, {-2, 3, 10, 20},
                       "........\n"
                       "........\n"
                       "........\n"
                       "PPPPPPPP\n"
                       "BBBBBBBB\n"
                       "BBBBBBBB\n"}),
    quarvel_tests::Row_Name());

TEST(Rectangle, PatternBrushPaintsClearBitsInTextColourAndSetBitsInBackColour) {
  // A checkerboard whose pixel (0, 0) is set, drawn through a context whose
  // origin lies at device (3, 0): the pattern is aligned to the origin, so
  // device pixel (0, 0) is pattern pixel (-3, 0), a clear bit.
  const std::uint8_t rows[] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
  // The high bit of a byte is the leftmost pixel: 0xAA sets pixels 0, 2, 4 and 6. Pattern pixel -3
  // wraps round to 5, which is clear in 0xAA.
  auto pattern_bitmap = Qv_Host_Bitmap::From_Packed_Rows({8, 8}, rows, 1);
  auto bitmap = Paper(8, 4);
  // The clip is given in device coordinates, while the rectangle below is in logical ones, three
  // columns to the left of them.
  Qv_Host_Context context = Qv_Host_Context::For_Target(*bitmap, {3, 0}, {bitmap->Bounds()});
  context.Select_Pen(Qv_Host_Pen::None());
  context.Select_Brush(*Qv_Host_Brush::Make_Pattern(*pattern_bitmap));
  context.Set_Text_Colour(ink);
  context.Set_Back_Colour(fill);
  context.Set_Back_Opaque(false);  // has no effect on pattern brushes
  // Moved by the origin, the box spans device columns 0 to 8 and rows 0 to 4. The null pen drops
  // the last of each, which leaves exactly the 8 x 4 bitmap.
  context.Rectangle(-3, 0, 6, 5);
  EXPECT_EQ(Picture(*bitmap),
            "PBPBPBPB\n"
            "BPBPBPBP\n"
            "PBPBPBPB\n"
            "BPBPBPBP\n");
}

// A pattern drawn in two passes paints its clear bits in one colour and
// leaves the old pixels under its set bits: first And with clear bits black
// and set bits white, then Or with clear bits in the colour and set bits
// black.
TEST(Rectangle, TwoPassPatternKeepsOldPixelsUnderSetBits) {
  const std::uint8_t rows[] = {0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F};  // left half clear
  auto pattern = Qv_Host_Bitmap::From_Packed_Rows({8, 8}, rows, 1);
  auto bitmap = Paper(8, 2);
  // An ink pixel under a set bit shows that the bitmap's own content survives, not merely the
  // paper colour.
  bitmap->Set_Pixel(6, 0, ink);
  Qv_Host_Context context = Qv_Host_Context::For_Bitmap(*bitmap);
  context.Select_Pen(Qv_Host_Pen::None());
  context.Select_Brush(*Qv_Host_Brush::Make_Pattern(*pattern));
  context.Set_Text_Colour(Qv_Host_Black);
  context.Set_Back_Colour(Qv_Host_White);
  // The And pass has to come first: it clears the left half to black, so that the Or pass leaves
  // the pure fill colour there. In the opposite order the And would wipe out the colour just
  // painted.
  context.Set_Mix(Qv_Host_Mix::And);
  context.Rectangle(0, 0, 9, 3);
  context.Set_Text_Colour(fill);
  context.Set_Back_Colour(Qv_Host_Black);
  context.Set_Mix(Qv_Host_Mix::Or);
  context.Rectangle(0, 0, 9, 3);
  EXPECT_EQ(Picture(*bitmap),
            "BBBB..P.\n"
            "BBBB....\n");
}

TEST(Rectangle, XorRectangleDrawnTwiceLeavesTheBitmapAsItWas) {
  auto bitmap = Paper(12, 10);
  // The marker at (4, 4) lies under the brush for the null pen and for width 1, but under the band
  // (rows 2 to 4) for width 3, so both have to restore a pixel that is not paper.
  bitmap->Set_Pixel(4, 4, Qv_Host_Rgb(1, 2, 3));
  const std::string before = Picture(*bitmap, {{Qv_Host_Rgb(1, 2, 3), 'x'}});
  // The bitmap is not repainted between widths, so each pass depends on the one before having
  // restored it.
  for (int pen_width : {-1, 1, 3}) {
    Qv_Host_Context context = Inked(*bitmap, pen_width);
    context.Set_Mix(Qv_Host_Mix::Xor);
    context.Rectangle(1, 2, 11, 9);
    // Guards against a pass in which nothing was drawn, which would also leave the picture equal.
    EXPECT_NE(Picture(*bitmap, {{Qv_Host_Rgb(1, 2, 3), 'x'}}), before);
    context.Rectangle(1, 2, 11, 9);
    EXPECT_EQ(Picture(*bitmap, {{Qv_Host_Rgb(1, 2, 3), 'x'}}), before) << "pen width " << pen_width;
  }
}

// For every mix code the pen and the brush combine bit by bit with the
// destination: pen bits 1100 over destination bits 1010 give the code's
// truth table, (code - 1) * 0x11 in every channel.
TEST(Rectangle, EveryMixCodeCombinesPenAndBrushWithTheDestination) {
  for (int code = 1; code <= 16; ++code) {
    auto bitmap = Paper(4, 4, 0xAAAAAA);
    Qv_Host_Context context = Qv_Host_Context::For_Bitmap(*bitmap);
    context.Select_Pen(*Qv_Host_Pen::Make(1, 0xCCCCCC));
    context.Select_Brush(*Qv_Host_Brush::Make_Solid(0xCCCCCC));
    context.Set_Mix(code);
    context.Rectangle(0, 0, 3, 3);
    // Code 7 expects 6, binary 0110, the exclusive or of 1100 and 1010, so each channel holds
    // 0x66. Code 1 gives black and code 16 gives 0xFFFFFF. The digits are alike in every channel,
    // so channel order cannot affect the result.
    const Qv_Host_Colour expected = static_cast<Qv_Host_Colour>(code - 1) * 0x111111;
    EXPECT_EQ(bitmap->Pixel(0, 0), expected) << "pen, code " << code;
    EXPECT_EQ(bitmap->Pixel(1, 1), expected) << "brush, code " << code;
    EXPECT_EQ(bitmap->Pixel(3, 3), 0xAAAAAAu) << "outside, code " << code;
  }
}

TEST(Rectangle, DrawsOnlyInsideEveryClipRectangle) {
  auto bitmap = Paper(8, 4);
  Qv_Host_Context context = Qv_Host_Context::For_Target(*bitmap, {0, 0}, {{0, 0, 2, 4}, {5, 1, 8, 3}});
  context.Select_Pen(Qv_Host_Pen::None());
  context.Select_Brush(*Qv_Host_Brush::Make_Solid(fill));
  const Qv_Host_Rect logical{1, 0, 7, 4};
  // The logical clip narrows the device clip and does not replace it. Columns 1 to 6 meet the
  // first rectangle in column 1 alone, over rows 0 to 3, and the second in columns 5 and 6, over
  // rows 1 and 2.
  context.Set_Clip(&logical);
  context.Rectangle(0, 0, 9, 5);
  EXPECT_EQ(Picture(*bitmap),
            ".B......\n"
            ".B...BB.\n"
            ".B...BB.\n"
            ".B......\n");
}

TEST(Rectangle, OneBitTargetTakesLightColoursAsSetBits) {
  auto bitmap = Qv_Host_Bitmap::Make({4, 3}, Qv_Host_Bitmap_Kind::One_Bit);
  Qv_Host_Context context = Qv_Host_Context::For_Bitmap(*bitmap);
  context.Select_Pen(*Qv_Host_Pen::Make(1, Qv_Host_Rgb(255, 255, 0)));
  context.Select_Brush(*Qv_Host_Brush::Make_Solid(Qv_Host_Rgb(0, 0, 255)));
  // Starting from all set bits makes the two clear pixels in the middle proof that the blue brush
  // was written as 0.
  bitmap->Fill(Qv_Host_White);
  context.Rectangle(0, 0, 4, 3);
  EXPECT_EQ(Picture(*bitmap, {{Qv_Host_White, '1'}, {Qv_Host_Black, '0'}}),
            "1111\n"
            "1001\n"
            "1111\n");
}

TEST(Rectangle, HugeCoordinatesAreClampedAndCostOnlyTheVisibleArea) {
  auto bitmap = Paper(6, 3);
  Qv_Host_Context context = Inked(*bitmap, -1);
  // The lowest int is spelled as a subtraction because 2147483648 does not fit an int literal. The
  // width of this box, 4294967295, does not fit an int either, so it cannot be taken by plain int
  // subtraction.
  context.Rectangle(-2147483647 - 1, 1, 2147483647, 2147483647);
  EXPECT_EQ(Picture(*bitmap),
            "......\n"
            "BBBBBB\n"
            "BBBBBB\n");
}


// Overlapping boxes of every size class (band only, framed, wide), some
// reaching past the clip, drawn in one Rectangles call: each pixel shows the
// last box covering it, in the pen on its band and the brush inside, as a
// pixel-by-pixel reference works it out; and the same as one Rectangle call
// a box.
struct Rectangles_Case {
  const char* name;
  int pen_width;  // -1: the null pen
  Qv_Host_Clip_List clip;
};

class RectanglesInOneCall : public testing::TestWithParam<Rectangles_Case> {};

// The reference is worked out without any drawing call, so an error shared by Rectangle and
// Rectangles still shows. The comparison with single calls then ties the two entry points to each
// other.
TEST_P(RectanglesInOneCall, PaintAsOneRectangleABoxInOrder) {
  const Rectangles_Case& c = GetParam();
  // The order matters, as later boxes cover earlier ones. Among them are a 2 x 2 box that is all
  // band, one of zero width, one with left and right swapped, and some that run past column 35.
  const Qv_Host_Rect boxes[] = {{1, 1, 10, 10},  {4, 3, 13, 12}, {2, 8, 4, 10},  {6, 0, 9, 3},  {12, 2, 40, 6},
                                {0, 13, 30, 22}, {5, 15, 8, 18}, {25, 9, 34, 18}, {20, 20, 20, 30}, {31, 0, 28, 7},
                                {14, 14, 20, 20}, {29, 17, 37, 23}};
  auto batched = Paper(36, 24);
  Qv_Host_Context context = Qv_Host_Context::For_Target(*batched, {0, 0}, c.clip);
  context.Select_Pen(c.pen_width < 0 ? Qv_Host_Pen::None() : *Qv_Host_Pen::Make(c.pen_width, ink));
  context.Select_Brush(*Qv_Host_Brush::Make_Solid(fill));
  context.Rectangles(boxes, std::size(boxes));

  auto reference = Paper(36, 24);
  // Width 0 draws like width 1. The value for the null pen is not used, because the colour choice
  // below tests the pen width first.
  const int band = std::max(1, c.pen_width);
  for (Qv_Host_Rect box : boxes) {
    // Ordering has to precede the null pen's shrinking: {31, 0, 28, 7} becomes columns 28 to 30
    // and then loses column 30. Shrinking first would take one from the 28 and widen the box
    // instead.
    if (box.left > box.right) std::swap(box.left, box.right);
    if (c.pen_width < 0) {
      box.right -= 1;
      box.bottom -= 1;
    }
    for (int y = box.top; y < box.bottom; ++y) {
      for (int x = box.left; x < box.right; ++x) {
        const bool clipped = std::none_of(c.clip.begin(), c.clip.end(), [&](const Qv_Host_Rect& r) {
          return r.left <= x && x < r.right && r.top <= y && y < r.bottom;
        });
        // The box {12, 2, 40, 6} reaches column 39 of a bitmap 36 wide, so the bounds are checked
        // apart from the clip before Set_Pixel is called.
        if (clipped || x >= reference->Width() || y >= reference->Height()) continue;
        const bool on_band = x < box.left + band || x >= box.right - band || y < box.top + band ||
                             y >= box.bottom - band;
        // Writing straight over earlier boxes makes the last one win, its inside included: a later
        // brush area hides an older band.
        reference->Set_Pixel(x, y, c.pen_width >= 0 && on_band ? ink : fill);
      }
    }
  }
  EXPECT_EQ(Picture(*batched), Picture(*reference));

  auto one_by_one = Paper(36, 24);
  Qv_Host_Context single = Qv_Host_Context::For_Target(*one_by_one, {0, 0}, c.clip);
  single.Select_Pen(context.Pen());
  single.Select_Brush(context.Brush());
  for (const Qv_Host_Rect& box : boxes) single.Rectangle(box.left, box.top, box.right, box.bottom);
  EXPECT_EQ(Picture(*batched), Picture(*one_by_one));
}

// A clip may cut a box but must not give it a new frame. With the clip {3, 2, 29, 17}, the left
// and top bands of {1, 1, 10, 10} fall outside, so pixel (3, 2) shows the brush and not ink. The
// lists of three split boxes across rectangles that do not overlap.
INSTANTIATE_TEST_SUITE_P(Cases, RectanglesInOneCall,
                         testing::Values(Rectangles_Case{"thin_pen_whole_bitmap", 1, {{0, 0, 36, 24}}},
                                         Rectangles_Case{"thin_pen_one_clip_through_boxes", 1, {{3, 2, 29, 17}}},
                                         Rectangles_Case{"thin_pen_three_clip_rectangles", 1,
                                                         {{0, 0, 7, 24}, {7, 0, 36, 5}, {10, 12, 36, 24}}},
                                         Rectangles_Case{"wide_pen_one_clip", 2, {{1, 1, 35, 23}}},
                                         Rectangles_Case{"null_pen_three_clip_rectangles", -1,
                                                         {{0, 0, 7, 24}, {7, 0, 36, 5}, {10, 12, 36, 24}}}),
                         quarvel_tests::Row_Name());

}  // namespace
