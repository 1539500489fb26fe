// The drawing helpers of three-dimensional edges, drawn straight onto a
// window's drawonable: the frame of two styles, the Motif box and the
// rectangle moved in on every side.
#include "widgets/looks/box_drawing.h"

#include <gtest/gtest.h>

#include "graphics/core/standard_styles.h"
#include "widgets/test_support/widget_scene.h"

namespace {

using widget_scene::Colour_Of;
using widget_scene::Pixel;

class Box_Drawing : public ::testing::Test {
 protected:
  void SetUp() override {
    window = widget_scene::Shown_Window("box_drawing_window", 10, 10, 60, 60);
    drawonable = Qv_Window_Drawonable(window);
    drawonable->Clip_Clear();
  }
  void TearDown() override {
    window.Destroy();
    widget_scene::Settle();
  }
  Qv_Object window;
  Qv_Drawonable* drawonable = nullptr;
};

//   a a a . .      the frame of (10, 10, 5, 4): a on the left and top
//   a . . . b      edges, b on the bottom and right edges; a polyline
//   a . . . b      leaves out its last point, so the two top-right pixels
//   b b b b b      stay; the inside is left alone
TEST_F(Box_Drawing, Box_Edges_Draw_Two_Styles_Around_An_Untouched_Inside) {
  qv_draw_box_edges(10, 10, 5, 4, Qv_Red, Qv_Blue, drawonable);
  const Qv_Host_Colour a = Colour_Of(Qv_Red), b = Colour_Of(Qv_Blue), none = Colour_Of(Qv_White);
  const char* rows[] = {"aaa..", "a...b", "a...b", "bbbbb"};
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 5; ++x) {
      const Qv_Host_Colour expected = rows[y][x] == 'a' ? a : rows[y][x] == 'b' ? b : none;
      EXPECT_EQ(Pixel(window, 10 + x, 10 + y), expected) << x << "," << y;
    }
  }
}

TEST_F(Box_Drawing, A_Motif_Box_Below_Four_Pixels_Has_No_Face) {
  const Computed_Colors_Record record = Computed_Colors_Record::For_Style(Qv_Motif_Blue);
  qv_draw_motif_box(20, 20, 3, 3, false, record, drawonable);
  EXPECT_EQ(Pixel(window, 20, 20), Colour_Of(record->high));
  EXPECT_EQ(Pixel(window, 22, 21), Colour_Of(record->shad));
  EXPECT_NE(Pixel(window, 21, 21), Colour_Of(record->fore));
}

TEST(Inset_Rect, Moves_In_On_Every_Side) {
  EXPECT_EQ(qv_inset_rect({10, 20, 30, 40}, 2), (Qv_Widget_Rect{12, 22, 26, 36}));
  EXPECT_EQ(qv_inset_rect({10, 20, 3, 3}, 2), (Qv_Widget_Rect{12, 22, -1, -1}));
}

}  // namespace
