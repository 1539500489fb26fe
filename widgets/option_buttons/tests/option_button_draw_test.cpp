// Option buttons drawn in each look, checked by pixel probes: the Motif
// raised indicator box, the Windows down-arrow box over the right edge, the
// Macintosh body, shadow and triangle (grey while inactive, inset with room
// for the fringe); a label that is neither text nor object stops the draw.
#include <gtest/gtest.h>

#include "graphics/core/standard_styles.h"
#include "tests/support/row_names.h"
#include "widgets/foundation/widget_prototypes.h"
#include "widgets/looks/computed_colors.h"
#include "widgets/option_buttons/tests/option_button_scene.h"

namespace {

using namespace option_scene;
using quarvel_tests::PrintTo;
using widget_scene::Colour_Of;

struct Drawn_Button {
  Window_Of_Option_Button scene;
  int x, y, w, h;
  Computed_Colors_Record colours;

  explicit Drawn_Button(Qv_Widget_Look look, bool active = true, bool fringe = true)
      : scene("drawn_option", Items({"Red", "Green"}), look) {
    scene.button.Set(ACTIVE, active).Set(LEAVE_ROOM_FOR_FRINGE, fringe);
    widget_scene::Settle();
    x = Int(scene.button, LEFT);
    y = Int(scene.button, TOP);
    w = Int(scene.button, WIDTH);
    h = Int(scene.button, HEIGHT);
    colours = Computed_Colors_Record(scene.button.Get(INTERNAL_STYLE_RECORD));
  }
  Qv_Host_Colour At(int dx, int dy) const { return widget_scene::Pixel(scene.window, x + dx, y + dy); }
  int Count(Qv_Host_Colour colour, int left, int top, int width, int height) const {
    int count = 0;
    for (int row = top; row < top + height; ++row) {
      for (int column = left; column < left + width; ++column) count += At(column, row) == colour ? 1 : 0;
    }
    return count;
  }
};

TEST(Option_Button_Draw, Motif_Shows_A_Raised_Indicator_Box_Right_Of_The_Label) {
  const Drawn_Button drawn(Qv_MOTIF_LOOK);
  const int left = drawn.w - 24, top = (drawn.h - 8) / 2;
  EXPECT_EQ(drawn.At(left, top), Colour_Of(drawn.colours->high));
  EXPECT_EQ(drawn.At(left + 11, top + 7), Colour_Of(drawn.colours->shad));
  EXPECT_EQ(drawn.At(left + 5, top + 4), Colour_Of(drawn.colours->fore));
  // Past the box, up to the face's edge, is the face.
  EXPECT_EQ(drawn.At(left + 13, drawn.h / 2), Colour_Of(drawn.colours->fore));
}

TEST(Option_Button_Draw, Windows_Shows_The_Down_Arrow_Box_Over_The_Right_Edge) {
  const Drawn_Button drawn(Qv_WINDOWS_LOOK);
  const int left = drawn.w - 16;
  EXPECT_EQ(drawn.At(left + 8, drawn.h - 1), Colour_Of(Qv_Black));
  EXPECT_EQ(drawn.At(left + 15, drawn.h / 2), Colour_Of(Qv_Black));
  EXPECT_EQ(drawn.At(left + 1, drawn.h / 2), Colour_Of(drawn.colours->high));
  // The arrow's widest row, all 7 pixels, moved down by half of what the box
  // is taller than 16.
  const int lower = drawn.h > 16 ? (drawn.h - 16) / 2 : 0;
  EXPECT_EQ(drawn.Count(Colour_Of(Qv_Black), left + 4, 6 + lower, 7, 1), 7);
  EXPECT_EQ(drawn.At(left + 6, 8 + lower), Colour_Of(Qv_Black));
  EXPECT_EQ(drawn.At(left + 7, 5 + lower), Colour_Of(drawn.colours->fore));
}

struct Macintosh_Row {
  const char* name;
  bool active;
  bool fringe;
};

class Option_Button_Macintosh : public ::testing::TestWithParam<Macintosh_Row> {};

TEST_P(Option_Button_Macintosh, Draws_A_Shadowed_White_Body_With_A_Triangle) {
  const Macintosh_Row& row = GetParam();
  const Drawn_Button drawn(Qv_MACINTOSH_LOOK, row.active, row.fringe);
  const int inset = row.fringe ? 4 : 0;
  const int w = drawn.w - 2 * inset, h = drawn.h - 2 * inset;
  const Qv_Host_Colour black = Colour_Of(Qv_Black), white = Colour_Of(Qv_White);
  // The body's outline, its white inside, and the shadow one column right.
  EXPECT_EQ(drawn.At(inset, inset + h / 2), black);
  EXPECT_EQ(drawn.At(inset + 2, inset + 2), white);
  EXPECT_EQ(drawn.At(inset + w - 1, inset + h / 2), black);
  EXPECT_NE(drawn.At(inset + w - 1, inset + 1), black);
  if (row.fringe) {
    EXPECT_NE(drawn.At(1, h / 2 + inset), black);
  }
  // The triangle: six rows narrowing from 10 pixels, in the text style.
  const int tx = inset + 1 + w - 18, ty = inset + 1 + (h - 9) / 2;
  const int triangle_black = drawn.Count(black, tx, ty, 11, 6);
  if (row.active) {
    EXPECT_GE(triangle_black, 30);
    EXPECT_EQ(drawn.At(tx + 4, ty + 4), black);
  } else {
    // The grey stipple: no black, but the triangle's pixels are not white.
    EXPECT_EQ(triangle_black, 0);
    EXPECT_GE(11 * 6 - drawn.Count(white, tx, ty, 11, 6), 30);
  }
  // The label text starts at the left offset.
  const int label_left = inset + 1 + Int(drawn.scene.button, INTERNAL_MENU_ITEM_LEFT_OFFSET);
  EXPECT_EQ(drawn.Count(black, inset + 2, inset + 2, label_left - inset - 3, h - 5), 0);
  if (row.active) {
    EXPECT_GT(drawn.Count(black, label_left, inset + 2, 20, h - 5), 0);
  }
}

const Macintosh_Row macintosh_rows[] = {
    {"Active_With_Fringe", true, true},
    {"Inactive_With_Fringe", false, true},
    {"Active_Without_Fringe", true, false},
};
INSTANTIATE_TEST_SUITE_P(States, Option_Button_Macintosh, ::testing::ValuesIn(macintosh_rows),
                         quarvel_tests::Row_Name());

TEST(Option_Button_Draw_Death, A_Label_Neither_Text_Nor_Object_Stops_Naming_The_Button) {
  EXPECT_DEATH(
      {
        Window_Of_Option_Button scene("wrong_label_option", Items({"A"}));
        scene.button.Set(INTERNAL_REAL_STRING_OR_OBJ, 42);
        widget_scene::Settle();
      },
      "String slot of widget .*wrong_label_option.* should have string or object type, but value is 42");
}

}  // namespace
