/*
 * Checks the block transfers between contexts: plain, pattern, masked and stretched. A typical
 * test builds tiny bitmaps, wraps each in a context, transfers, and compares the result with a
 * picture of letters. In the pictures P is the ink colour, B the fill colour and a dot is paper
 * left untouched. Transfers between one-bit and colour bitmaps depend on colours set in a context,
 * so those must be set before the call.
 */
#include <cstdint>

#include <gtest/gtest.h>

#include "host/tests/pixels.h"

namespace {

using namespace Qv_Host_Testing;

// With pattern bits 11110000, source bits 11001100 and destination bits
// 10101010 in every channel, bit k of each operand is bit 2, 1 and 0 of k:
// the result is the operation's truth table itself.
TEST(Blit, RasterOperationsFollowTheirTruthTable) {
  // The list mixes operations that ignore the source, the brush or the destination with two raw
  // codes, so that the formula is tried on different sets of operands.
  const std::uint32_t operations[] = {Qv_Host_Rop::Source_Copy, Qv_Host_Rop::Source_Or,
                                      Qv_Host_Rop::Source_Xor,  Qv_Host_Rop::Source_And,
                                      Qv_Host_Rop::Dest_And_Not_Source, Qv_Host_Rop::Blackness,
                                      Qv_Host_Rop::Whiteness,   Qv_Host_Rop::Dest_Only,
                                      Qv_Host_Rop::Pattern_Copy, Qv_Host_Rop::Pattern_Xor,
                                      Qv_Host_Rop::Dest_Invert, 0x00B8074A, 0x00E20746};
  auto source_bitmap = Paper(3, 3, 0xCCCCCC);
  Qv_Host_Context source = Qv_Host_Context::For_Bitmap(*source_bitmap);
  for (std::uint32_t rop : operations) {
    auto bitmap = Paper(3, 3, 0xAAAAAA);
    Qv_Host_Context context = Qv_Host_Context::For_Bitmap(*bitmap);
    context.Select_Brush(*Qv_Host_Brush::Make_Solid(0xF0F0F0));
    // If the mix were applied, results would come out black and differ from the expected value.
    context.Set_Mix(Qv_Host_Mix::Black);  // blits ignore the mix
    // The transfer covers 2 by 2 of the 3 by 3 pixels, so (2, 2) shows whether anything was
    // written beyond the rectangle.
    context.Blit(0, 0, 2, 2, source, 0, 0, rop);
    // Multiplying by 0x010101 repeats the table byte in all three channels. For a source copy the
    // byte is 0xCC, the source bits themselves, which gives 0xCCCCCC.
    const std::uint32_t expected = Qv_Host_Rop::Truth_Table(rop) * 0x010101u;
    EXPECT_EQ(bitmap->Pixel(0, 0), expected) << std::hex << rop;
    EXPECT_EQ(bitmap->Pixel(1, 1), expected) << std::hex << rop;
    EXPECT_EQ(bitmap->Pixel(2, 2), 0xAAAAAAu) << std::hex << rop;
    auto patterned = Paper(3, 3, 0xAAAAAA);
    Qv_Host_Context pattern_context = Qv_Host_Context::For_Bitmap(*patterned);
    pattern_context.Select_Brush(*Qv_Host_Brush::Make_Solid(0xF0F0F0));
    // A pattern blit has no source to read, so it is compared just for operations that don't need
    // one; these must give the same result as the full blit.
    if (!Qv_Host_Rop::Uses_Source(rop)) {
      pattern_context.Pattern_Blit(0, 0, 2, 2, rop);
      EXPECT_EQ(patterned->Pixel(1, 1), expected) << "pattern blit " << std::hex << rop;
    }
  }
}

TEST(Blit, OneBitSourceGivesTextColourForClearAndBackColourForSetBits) {
  const std::uint8_t rows[] = {0x80, 0x40};  // 10 / 01
  auto bits = Qv_Host_Bitmap::From_Packed_Rows({2, 2}, rows, 1);
  Qv_Host_Context source = Qv_Host_Context::For_Bitmap(*bits);
  auto bitmap = Paper(2, 2);
  Qv_Host_Context context = Qv_Host_Context::For_Bitmap(*bitmap);
  // The two colours are set on the destination context, which is the one that decides how one-bit
  // sources are coloured.
  context.Set_Text_Colour(ink);
  context.Set_Back_Colour(fill);
  // Row 0 has bits 10: the set bit takes the back colour, B, and the clear one the text colour, P.
  // Without an operation argument the blit copies.
  context.Blit(0, 0, 2, 2, source, 0, 0);
  EXPECT_EQ(Picture(*bitmap),
            "BP\n"
            "PB\n");
}

TEST(Blit, ColourSourceOntoOneBitSetsBitsWhereTheSourceHasItsBackColour) {
  auto colours = Paper(3, 1);
  colours->Set_Pixel(1, 0, ink);
  Qv_Host_Context source = Qv_Host_Context::For_Bitmap(*colours);
  // Here the source context's back colour matters, not the destination's. Only the middle pixel
  // equals it, so the bits come out as 010.
  source.Set_Back_Colour(ink);
  auto bits = Qv_Host_Bitmap::Make({3, 1}, Qv_Host_Bitmap_Kind::One_Bit);
  Qv_Host_Context context = Qv_Host_Context::For_Bitmap(*bits);
  context.Blit(0, 0, 3, 1, source, 0, 0);
  EXPECT_EQ(Picture(*bits, {{Qv_Host_White, '1'}, {Qv_Host_Black, '0'}}), "010\n");
}

TEST(MaskedBlit, KeepsTheDestinationWhereTheMaskIsSet) {
  auto image = Paper(3, 2, ink);
  Qv_Host_Context source = Qv_Host_Context::For_Bitmap(*image);
  const std::uint8_t rows[] = {0xA0, 0x40};  // 101 / 010
  auto mask = Qv_Host_Bitmap::From_Packed_Rows({3, 2}, rows, 1);
  auto bitmap = Paper(5, 3);
  Qv_Host_Context context = Qv_Host_Context::For_Bitmap(*bitmap);
  // Set mask bits use the first operation, which keeps the destination, and clear bits use the
  // second, which copies. Mask row 101 therefore draws just its middle pixel, at x = 1 + 1 = 2,
  // and row 010 draws x = 1 and 3.
  context.Masked_Blit(1, 1, 3, 2, source, 0, 0, *mask, 0, 0, Qv_Host_Rop::Dest_Only, Qv_Host_Rop::Source_Copy);
  EXPECT_EQ(Picture(*bitmap),
            ".....\n"
            "..P..\n"
            ".P.P.\n");
  // Swapped operations draw the complement.
  auto inverted = Paper(5, 3);
  Qv_Host_Context other = Qv_Host_Context::For_Bitmap(*inverted);
  other.Masked_Blit(1, 1, 3, 2, source, 0, 0, *mask, 0, 0, Qv_Host_Rop::Source_Copy, Qv_Host_Rop::Dest_Only);
  EXPECT_EQ(Picture(*inverted),
            ".....\n"
            ".P.P.\n"
            "..P..\n");
}

TEST(Blit, CopyWithinOneBitmapReadsTheSourceBeforeWriting) {
  auto bitmap = Paper(5, 1);
  bitmap->Set_Pixel(0, 0, ink);
  bitmap->Set_Pixel(1, 0, fill);
  Qv_Host_Context context = Qv_Host_Context::For_Bitmap(*bitmap);
  // Source and destination overlap, shifted by one pixel. Copying in place from left to right
  // would read pixels just written and smear the first over the row as PPPPP.
  context.Blit(1, 0, 4, 1, context, 0, 0);
  EXPECT_EQ(Picture(*bitmap), "PPB..\n");
}

TEST(Blit, SourceOutsideItsBitmapIsBlackAndDestinationIsClipped) {
  auto image = Paper(2, 2, ink);
  Qv_Host_Context source = Qv_Host_Context::For_Bitmap(*image);
  auto bitmap = Paper(4, 3);
  Qv_Host_Context context = Qv_Host_Context::For_Target(*bitmap, {1, 0}, {{0, 0, 3, 3}});
  // With the origin at x = 1, logical -1 is device column 0, which reads source column -1 and so
  // turns black. Columns 1 and 2 read source columns 0 and 1. Column 3 lies outside the clip and
  // keeps its paper, and row 2 is below the source. The huge size must be cut down to the clip.
  context.Blit(-1, 0, 2147483647, 2147483647, source, -1, 0);
  EXPECT_EQ(Picture(*bitmap, {{Qv_Host_Black, 'k'}}),
            "kPP.\n"
            "kPP.\n"
            "kkk.\n");
}

TEST(StretchBlit, NearestSampleScalesAndNegativeWidthMirrors) {
  const std::uint8_t rows[] = {0x80, 0x00};  // 10 / 00
  auto bits = Qv_Host_Bitmap::From_Packed_Rows({2, 2}, rows, 1);
  Qv_Host_Context source = Qv_Host_Context::For_Bitmap(*bits);
  auto bitmap = Paper(4, 4);
  Qv_Host_Context context = Qv_Host_Context::For_Bitmap(*bitmap);
  // Here set bits become ink and clear bits fill, so the source reads PB over BB.
  context.Set_Text_Colour(fill);
  context.Set_Back_Colour(ink);
  // Doubling both sides turns each source pixel into a 2 by 2 block.
  context.Stretch_Blit(0, 0, 4, 4, source, 0, 0, 2, 2);
  EXPECT_EQ(Picture(*bitmap),
            "PPBB\n"
            "PPBB\n"
            "BBBB\n"
            "BBBB\n");
  // A negative source width starts at the right edge, x = 2, and reads leftwards: column 1 comes
  // first, then column 0, so the ink block moves to the right half.
  context.Stretch_Blit(0, 0, 4, 4, source, 2, 0, -2, 2);
  EXPECT_EQ(Picture(*bitmap),
            "BBPP\n"
            "BBPP\n"
            "BBBB\n"
            "BBBB\n");
  // 4 by 4 down to 2 by 2 picks every other pixel.
  auto small = Paper(2, 2);
  Qv_Host_Context small_context = Qv_Host_Context::For_Bitmap(*small);
  // The source is the mirrored picture just drawn, so this check depends on the stretch before it:
  // BBPP shrinks to BP.
  small_context.Stretch_Blit(0, 0, 2, 2, context, 0, 0, 4, 4);
  EXPECT_EQ(Picture(*small),
            "BP\n"
            "BB\n");
}

}  // namespace
