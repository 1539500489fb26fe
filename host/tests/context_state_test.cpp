/*
 * Checks the drawing state a context carries: its defaults, its mix, its clip and the guard that
 * saves and restores it. The clip has two layers. One is the list of device rectangles given when
 * the context is made; the other is an optional logical rectangle that is shifted by the origin
 * and cuts that list. Device_Clip shows the combined result, so the tests set or clear the
 * rectangle and compare the list each time.
 */
#include <vector>

#include <gtest/gtest.h>

#include "host/raster/context.h"

namespace {

TEST(ContextState, FreshContextHasTheDocumentedDefaults) {
  auto bitmap = Qv_Host_Bitmap::Make({4, 4}, Qv_Host_Bitmap_Kind::Colour);
  Qv_Host_Context context = Qv_Host_Context::For_Bitmap(*bitmap);
  EXPECT_EQ(context.Text_Colour(), Qv_Host_Black);
  EXPECT_EQ(context.Back_Colour(), Qv_Host_White);
  EXPECT_TRUE(context.Back_Opaque());
  EXPECT_FALSE(context.Fill_Winding());
  EXPECT_EQ(context.Mix(), Qv_Host_Mix::Copy);
  EXPECT_EQ(context.Position(), (Qv_Host_Point{0, 0}));
  EXPECT_FALSE(context.Pen().Is_None());
  EXPECT_EQ(context.Pen().Colour(), Qv_Host_Black);
  EXPECT_EQ(context.Brush().Brush_Style(), Qv_Host_Brush::Style::Solid);
  EXPECT_EQ(context.Brush().Colour(), Qv_Host_White);
  EXPECT_EQ(context.Font(), nullptr);
  // No clip rectangle is set, yet the device clip isn't empty: it is the whole bitmap.
  EXPECT_FALSE(context.Clip_Rectangle().has_value());
  EXPECT_EQ(context.Device_Clip(), (std::vector<Qv_Host_Rect>{{0, 0, 4, 4}}));
}

TEST(ContextState, InvalidMixCodesAreIgnored) {
  Qv_Host_Context context = Qv_Host_Context::For_Display();
  // Set_Mix answers the mix that was in force before the call.
  EXPECT_EQ(context.Set_Mix(Qv_Host_Mix::Xor), Qv_Host_Mix::Copy);
  // 0 and 17 lie just outside the accepted codes. The answer is still the current mix, so it
  // doesn't tell the caller that the code was refused.
  EXPECT_EQ(context.Set_Mix(0), Qv_Host_Mix::Xor);
  EXPECT_EQ(context.Set_Mix(17), Qv_Host_Mix::Xor);
  EXPECT_EQ(context.Mix(), Qv_Host_Mix::Xor);
}

TEST(ContextState, ClipRectangleIsLogicalAndCutsTheMadeClip) {
  auto bitmap = Qv_Host_Bitmap::Make({100, 100}, Qv_Host_Bitmap_Kind::Colour);
  // A window whose client starts at device (10, 20), visible in two parts.
  Qv_Host_Context context =
      Qv_Host_Context::For_Target(*bitmap, {10, 20}, {{10, 20, 40, 50}, {40, 20, 200, 30}, {0, 0, 0, 0}});
  // The second part is cut at the bitmap's right edge, from 200 to 100, and the empty third one is
  // dropped.
  EXPECT_EQ(context.Device_Clip(), (std::vector<Qv_Host_Rect>{{10, 20, 40, 50}, {40, 20, 100, 30}}));
  // Shifted by the origin (10, 20), the corner (25, 5) becomes device (35, 25). The far corner
  // falls beyond both parts, so their right and bottom edges stay.
  const Qv_Host_Rect logical{25, 5, 1000, 1000};
  context.Set_Clip(&logical);
  EXPECT_EQ(context.Device_Clip(), (std::vector<Qv_Host_Rect>{{35, 25, 40, 50}, {40, 25, 100, 30}}));
  // Null removes the rectangle and brings back both parts, so setting a clip must not overwrite
  // the list the context was made with.
  context.Set_Clip(nullptr);
  EXPECT_EQ(context.Device_Clip().size(), 2u);
}

// Clips of more rectangles than a context keeps in place work the same,
// copied, cut by a clip rectangle and cleared again.
TEST(ContextState, ClipOfManyRectanglesIsKeptWholeAndCopied) {
  auto bitmap = Qv_Host_Bitmap::Make({100, 20}, Qv_Host_Bitmap_Kind::Colour);
  std::vector<Qv_Host_Rect> strips;
  // Seven strips, each 5 wide with a gap of 5: 0 to 5, 10 to 15, and so on up to 60 to 65.
  for (int i = 0; i < 7; ++i) strips.push_back({10 * i, 0, 10 * i + 5, 20});
  const Qv_Host_Context made = Qv_Host_Context::For_Target(*bitmap, {0, 0}, strips);
  // The copy is clipped below while the original stays const; the last check shows that the two
  // don't share a clip.
  Qv_Host_Context context = made;
  EXPECT_EQ(context.Device_Clip(), strips);
  // Columns 12 to 48 shorten the strip at 10 to 12..15, keep those at 20, 30 and 40 in full width,
  // and drop the strips at 0, 50 and 60.
  const Qv_Host_Rect logical{12, 5, 48, 10};
  context.Set_Clip(&logical);
  EXPECT_EQ(context.Device_Clip(),
            (std::vector<Qv_Host_Rect>{{12, 5, 15, 10}, {20, 5, 25, 10}, {30, 5, 35, 10}, {40, 5, 45, 10}}));
  context.Set_Clip(nullptr);
  EXPECT_EQ(context.Device_Clip(), strips);
  EXPECT_EQ(made.Device_Clip(), strips);
}

TEST(ContextState, HugeClipAndOriginDoNotOverflow) {
  auto bitmap = Qv_Host_Bitmap::Make({8, 8}, Qv_Host_Bitmap_Kind::Colour);
  Qv_Host_Context context = Qv_Host_Context::For_Target(*bitmap, {2000000000, 0}, {bitmap->Bounds()});
  // The smallest int is written as a subtraction because 2147483648 doesn't fit an int literal.
  // Shifted by 2000000000, the right edge passes the 32-bit range; if it wrapped to a negative
  // number, the clip would come out empty instead of covering the bitmap.
  const Qv_Host_Rect logical{-2147483647 - 1, -2147483647 - 1, 2147483647, 2147483647};
  context.Set_Clip(&logical);
  EXPECT_EQ(context.Device_Clip(), (std::vector<Qv_Host_Rect>{{0, 0, 8, 8}}));
}

TEST(ContextState, GuardRestoresEveryPieceOfStateOnLeavingTheScope) {
  auto bitmap = Qv_Host_Bitmap::Make({10, 10}, Qv_Host_Bitmap_Kind::Colour);
  Qv_Host_Context context = Qv_Host_Context::For_Bitmap(*bitmap);
  // The clip and position get values other than the defaults first, so the test can tell restoring
  // the saved state from resetting it.
  const Qv_Host_Rect outer_clip{1, 1, 9, 9};
  context.Set_Clip(&outer_clip);
  context.Move_To(3, 4);
  {
    // The guard restores the state when the inner block closes, so the checks must stand after
    // that brace.
    Qv_Host_State_Guard guard(context);
    const Qv_Host_Rect inner_clip{2, 2, 3, 3};
    context.Set_Clip(&inner_clip);
    context.Select_Pen(Qv_Host_Pen::None());
    context.Select_Brush(Qv_Host_Brush::None());
    context.Set_Mix(Qv_Host_Mix::Xor);
    context.Set_Text_Colour(0x123456);
    context.Set_Back_Colour(0x654321);
    context.Set_Back_Opaque(false);
    context.Set_Fill_Winding(true);
    context.Move_To(7, 7);
  }
  EXPECT_EQ(context.Clip_Rectangle(), outer_clip);
  // The device clip is checked beside the rectangle, since it has to be worked out again from the
  // restored one.
  EXPECT_EQ(context.Device_Clip(), (std::vector<Qv_Host_Rect>{outer_clip}));
  EXPECT_FALSE(context.Pen().Is_None());
  EXPECT_FALSE(context.Brush().Is_None());
  EXPECT_EQ(context.Mix(), Qv_Host_Mix::Copy);
  EXPECT_EQ(context.Text_Colour(), Qv_Host_Black);
  EXPECT_EQ(context.Back_Colour(), Qv_Host_White);
  EXPECT_TRUE(context.Back_Opaque());
  EXPECT_FALSE(context.Fill_Winding());
  EXPECT_EQ(context.Position(), (Qv_Host_Point{3, 4}));
}

}  // namespace
