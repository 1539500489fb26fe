// Scroll bars on a display of one bit per pixel take the monochrome record:
// white faces, black shadows, and in the Windows look no second highlight,
// so the trough keeps the window's background.
#include <gtest/gtest.h>

#include "graphics/core/standard_styles.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/looks/widget_look.h"
#include "widgets/scroll_bars/scroll_bar_prototypes.h"
#include "widgets/test_support/widget_scene.h"

namespace {

using widget_scene::Colour_Of;

TEST(One_Bit_Scroll_Bars, Draw_In_Black_And_White) {
  Qv_Object window = widget_scene::Shown_Window("one_bit_scroll_window", 10, 10, 120, 240);
  ASSERT_EQ(Qv_Window_Drawonable(window)->depth, 1);
  const Qv_Widget_Look looks[] = {Qv_MOTIF_LOOK, Qv_WINDOWS_LOOK, Qv_MACINTOSH_LOOK};
  for (int i = 0; i < 3; ++i) {
    Qv_Object bar = Qv_Vertical_Scroll_Bar.Create();
    bar.Set(LEFT, 10 + 30 * i).Set(TOP, 10).Set(WIDGET_LOOK, Qv_Widget_Look_Value(looks[i]));
    window.Add_Part(bar);
  }
  widget_scene::Settle();
  auto pixel = [&](int x, int y) { return widget_scene::Pixel(window, x, y); };
  const Qv_Host_Colour white = Colour_Of(Qv_White), black = Colour_Of(Qv_Black);
  // Motif at x 10: the sunken trough's black top-left edge and white face,
  // the indicator's white face.
  EXPECT_EQ(pixel(10 + 2, 10 + 50), black);
  EXPECT_EQ(pixel(10 + 10, 10 + 50), white);
  EXPECT_EQ(pixel(10 + 10, 10 + 100), white);
  // Windows at x 40: the indicator box's black bottom edge on a trough left
  // as the window's white.
  EXPECT_EQ(pixel(40 + 8, 10 + 83 + 32), black);
  EXPECT_EQ(pixel(40 + 8, 10 + 50), white);
  // Macintosh at x 70: the trough stippled black on its even rows.
  EXPECT_EQ(pixel(70 + 8, 10 + 50), black);
  EXPECT_EQ(pixel(70 + 8, 10 + 51), white);
  window.Destroy();
  widget_scene::Settle();
}

}  // namespace
