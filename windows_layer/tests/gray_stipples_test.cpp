/*
 * Checks the gray stipple patterns bit by bit and the tables that turn a draw function number into
 * a raster operation and a pen mix. The stipple tests follow the path from a percentage to a
 * pattern index, and from the index to eight row bytes or sixteen padded ones.
 */
#include "windows_layer/drawing/gray_stipples.h"

#include <gtest/gtest.h>

#include <bit>

#include "windows_layer/drawing/draw_functions.h"

namespace {

TEST(GrayStipples, PatternIHasSixtyFourMinusFourISetBits) {
  for (int index = 0; index < Qv_Gray_Stipple_Count; ++index) {
    int set_bits = 0;
    for (uint8_t row : Qv_Stipple_Rows(index)) set_bits += std::popcount(row);
    EXPECT_EQ(set_bits, 64 - 4 * index) << index;
  }
}

TEST(GrayStipples, PercentChoosesThePattern) {
  struct Case { int percent, index; };
  // The cases agree with percent * 16 / 100 rounded down: 6 gives 0, 7 gives 1 (112 / 100) and 99
  // gives 15. A negative percentage gives -1, and one above 100 is held at 16.
  for (const Case& c : {Case{-1, -1}, Case{-100, -1}, Case{0, 0}, Case{6, 0}, Case{7, 1}, Case{50, 8},
                        Case{99, 15}, Case{100, 16}, Case{250, 16}}) {
    EXPECT_EQ(Qv_Gray_Index_Of_Percent(c.percent), c.index) << c.percent;
  }
  const std::array<uint8_t, 8> checkerboard = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
  EXPECT_EQ(Qv_Stipple_Rows(Qv_Gray_Index_Of_Percent(50)), checkerboard);
  const std::array<uint8_t, 8> diagonal = {0x07, 0x13, 0x31, 0x70, 0x0E, 0x8C, 0xC8, 0xE0};
  // An index just outside 0 to 16, on either side, gives the same diagonal pattern.
  EXPECT_EQ(Qv_Stipple_Rows(-1), diagonal);
  EXPECT_EQ(Qv_Stipple_Rows(17), diagonal);
}

TEST(GrayStipples, WordRowsPadEachRowWithAZeroByte) {
  const std::array<uint8_t, 16> words = Qv_Stipple_Word_Rows(1);
  const std::array<uint8_t, 16> expected = {0x77, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0x77, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0};
  EXPECT_EQ(words, expected);
}

TEST(DrawFunctions, RasterOperationsAndPenMixes) {
  struct Case { int draw_function; uint32_t raster_operation; int pen_mix; };
  // Functions 1 and 3 give equal results, as do 2 and 4, 0 and 7, and 8 and -1.
  for (const Case& c : {Case{0, 0x00CC0020, 13}, Case{1, 0x00EE0086, 15}, Case{2, 0x00660046, 7},
                        Case{3, 0x00EE0086, 15}, Case{4, 0x00660046, 7}, Case{5, 0x008800C6, 9},
                        Case{6, 0x00220326, 5}, Case{7, 0x00CC0020, 13}, Case{8, 0x00000042, 1},
                        Case{-1, 0x00000042, 1}}) {
    EXPECT_EQ(Qv_Draw_Function_Raster_Operation(c.draw_function), c.raster_operation) << c.draw_function;
    EXPECT_EQ(Qv_Draw_Function_Pen_Mix(c.draw_function), c.pen_mix) << c.draw_function;
  }
  EXPECT_TRUE(Qv_Fill_Rule_Is_Winding(1));
  EXPECT_FALSE(Qv_Fill_Rule_Is_Winding(0));
  EXPECT_FALSE(Qv_Fill_Rule_Is_Winding(2));
}

}  // namespace
