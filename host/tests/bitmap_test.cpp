/*
 * Pins down what a bitmap accepts and stores: its size limits, its pixel formats, packed input
 * rows, copies and injected creation failures. Refusals show up as null pointers, so tests that
 * expect a bitmap from a doubtful input check the pointer before they use it. The creation limits
 * run as a table of cases, the rest as single tests on bitmaps of a few pixels.
 */
#include "host/raster/bitmap.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "host/faults.h"
#include "tests/support/row_names.h"

namespace {

using quarvel_tests::PrintTo;

// One row of the size table: the size asked for and whether a bitmap should come back.
struct Size_Case {
  const char* name;
  Qv_Host_Size size;
  bool made;
};

class BitmapSize : public testing::TestWithParam<Size_Case> {};

TEST_P(BitmapSize, IsMadeOnlyWithinTheLimits) {
  const Size_Case& c = GetParam();
  std::unique_ptr<Qv_Host_Bitmap> bitmap = Qv_Host_Bitmap::Make(c.size, Qv_Host_Bitmap_Kind::Colour);
  // The assertion ends the test on a mismatch; the size is compared afterwards just for rows that
  // should give a bitmap.
  ASSERT_EQ(bitmap != nullptr, c.made);
  if (bitmap) {
    EXPECT_EQ(bitmap->Size(), c.size);
  }
}

// The limits are tested on both sides: max_side passes and one more fails. The last row has two
// permitted sides, so it is their product that is refused. An empty bitmap is valid, unlike a
// negative side.
INSTANTIATE_TEST_SUITE_P(
    Cases, BitmapSize,
    testing::Values(Size_Case{"empty", {0, 0}, true}, Size_Case{"one_pixel", {1, 1}, true},
                    Size_Case{"negative_width", {-1, 4}, false}, Size_Case{"negative_height", {4, -1}, false},
                    Size_Case{"widest", {Qv_Host_Bitmap::max_side, 1}, true},
                    Size_Case{"too_wide", {Qv_Host_Bitmap::max_side + 1, 1}, false},
                    Size_Case{"too_many_pixels", {Qv_Host_Bitmap::max_side, Qv_Host_Bitmap::max_side}, false}),
    quarvel_tests::Row_Name());

TEST(Bitmap, StartsBlackAndIgnoresPixelsOutside) {
  auto bitmap = Qv_Host_Bitmap::Make({3, 2}, Qv_Host_Bitmap_Kind::Colour);
  // (2, 1) is the last pixel of a 3 by 2 bitmap. The next two writes miss by one column on the
  // right and on the left; both must be dropped without spilling into a neighbouring pixel.
  bitmap->Set_Pixel(2, 1, Qv_Host_Rgb(1, 2, 3));
  bitmap->Set_Pixel(3, 1, Qv_Host_White);
  bitmap->Set_Pixel(-1, 0, Qv_Host_White);
  EXPECT_EQ(bitmap->Pixel(2, 1), Qv_Host_Rgb(1, 2, 3));
  EXPECT_EQ(bitmap->Pixel(0, 0), Qv_Host_Black);
  // Reading outside the bitmap is allowed too and answers black.
  EXPECT_EQ(bitmap->Pixel(3, 1), Qv_Host_Black);
  EXPECT_EQ(bitmap->Row(1)[2], Qv_Host_Rgb(1, 2, 3));
}

TEST(Bitmap, ColourPixelsKeepOnlyTheColourBits) {
  auto bitmap = Qv_Host_Bitmap::Make({1, 1}, Qv_Host_Bitmap_Kind::Colour);
  // The top byte lies above the three colour channels and must not come back when the pixel is
  // read.
  bitmap->Set_Pixel(0, 0, 0xFF123456);
  EXPECT_EQ(bitmap->Pixel(0, 0), 0x123456u);
}

TEST(Bitmap, OneBitPixelsAreBlackOrWhiteByLuminance) {
  auto bitmap = Qv_Host_Bitmap::Make({4, 1}, Qv_Host_Bitmap_Kind::One_Bit);
  bitmap->Set_Pixel(0, 0, Qv_Host_Rgb(255, 255, 0));  // yellow is light
  bitmap->Set_Pixel(1, 0, Qv_Host_Rgb(0, 0, 255));    // blue is dark
  // The greys 128 and 127 sit on either side of the threshold: the first turns white, the second
  // black.
  bitmap->Set_Pixel(2, 0, Qv_Host_Rgb(128, 128, 128));
  bitmap->Set_Pixel(3, 0, Qv_Host_Rgb(127, 127, 127));
  EXPECT_EQ(bitmap->Pixel(0, 0), Qv_Host_White);
  EXPECT_EQ(bitmap->Pixel(1, 0), Qv_Host_Black);
  EXPECT_EQ(bitmap->Pixel(2, 0), Qv_Host_White);
  EXPECT_EQ(bitmap->Pixel(3, 0), Qv_Host_Black);
  EXPECT_EQ(bitmap->Bits_Per_Pixel(), 1);
}

TEST(Bitmap, PackedRowsPaddedTo16BitsReadMostSignificantBitFirst) {
  // 10 pixels wide: two bytes a row. Row 0: 1000 0000 01, row 1: 0111 1111 10.
  const std::uint8_t rows[] = {0x80, 0x40, 0x7F, 0x80};
  // In row 0, 0x80 sets pixel 0 and the 0x40 of the second byte sets pixel 9. The low six bits of
  // each second byte are padding and must not be read as pixels.
  auto bitmap = Qv_Host_Bitmap::From_Packed_Rows({10, 2}, rows, 2);
  ASSERT_NE(bitmap, nullptr);
  ASSERT_TRUE(bitmap->Is_One_Bit());
  std::string pattern;
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 10; ++x) pattern += bitmap->Bit(x, y) ? '#' : '.';
    pattern += '/';
  }
  EXPECT_EQ(pattern, "#........#/.########./");
}

TEST(Bitmap, PackedRowsTooShortForTheWidthAreRefused) {
  const std::uint8_t rows[] = {0xFF, 0xFF};
  // Seventeen one-bit pixels need at least three bytes, but the stride is two. The next call has a
  // sufficient stride and is refused for its null rows.
  EXPECT_EQ(Qv_Host_Bitmap::From_Packed_Rows({17, 1}, rows, 2), nullptr);
  EXPECT_EQ(Qv_Host_Bitmap::From_Packed_Rows({8, 1}, nullptr, 2), nullptr);
}

TEST(Bitmap, InjectedFaultFailsExactlyTheNextCreations) {
  // The count is shared by both kinds of bitmap: the colour and the one-bit attempt use up one
  // failure each, and the third call succeeds. That also leaves no failure pending for later
  // tests.
  Qv_Host_Fail_Next(Qv_Host_Fault::Bitmap, 2);
  EXPECT_EQ(Qv_Host_Bitmap::Make({1, 1}, Qv_Host_Bitmap_Kind::Colour), nullptr);
  EXPECT_EQ(Qv_Host_Bitmap::Make({1, 1}, Qv_Host_Bitmap_Kind::One_Bit), nullptr);
  EXPECT_NE(Qv_Host_Bitmap::Make({1, 1}, Qv_Host_Bitmap_Kind::Colour), nullptr);
}

TEST(Bitmap, CopyIsIndependentOfTheOriginal) {
  auto bitmap = Qv_Host_Bitmap::Make({2, 2}, Qv_Host_Bitmap_Kind::Colour);
  bitmap->Fill(Qv_Host_Rgb(9, 9, 9));
  auto copy = bitmap->Copy();
  // The original changes after the copy is made; if they shared pixels, the copy would turn white
  // at (0, 0) as well.
  bitmap->Set_Pixel(0, 0, Qv_Host_White);
  EXPECT_EQ(copy->Pixel(0, 0), Qv_Host_Rgb(9, 9, 9));
  EXPECT_EQ(copy->Pixel(1, 1), Qv_Host_Rgb(9, 9, 9));
}

}  // namespace
