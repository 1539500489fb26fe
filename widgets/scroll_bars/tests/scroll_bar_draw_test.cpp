// Scroll bars drawn on a headless window, probed pixel by pixel: the
// trough, the arrows pressed and not, and the indicator in each look and
// orientation, active or not; the Windows triangles whole to their tips and
// the Windows down arrow on a taller box; and
// the messages of a look or a direction the painters do not know.
#include <vector>

#include <gtest/gtest.h>

#include "graphics/core/method_types.h"
#include "graphics/core/standard_styles.h"
#include "tests/support/row_names.h"
#include "widgets/scroll_bars/scroll_arrow_draw.h"
#include "widgets/scroll_bars/scroll_bar_prototypes.h"
#include "widgets/scroll_bars/tests/scroll_bar_test_scene.h"

namespace {

using quarvel_tests::PrintTo;
using scroll_bar_scene::Part;
using widget_scene::Colour_Of;

constexpr int bar_left = 10;
constexpr int bar_top = 10;  // even, so that even rows of the bar are even rows of the window

enum Shade { fore, back, shad, high, high2, black, white };
enum Bar_State { plain, arrows_pressed, inactive, key_selected };

struct Probe {
  int x, y;  // from the bar's top-left corner
  Shade shade;
};

struct Drawing_Row {
  const char* name;
  const Qv_Object* prototype;
  Qv_Widget_Look look;
  Bar_State state;
  std::vector<Probe> probes;
};

// The bars are filled with a style whose shades all differ on the window
// (in the default purple, fore and high2 come out the same).
const Qv_Style& Probed_Fill() { return Qv_Motif_Blue; }

Qv_Host_Colour Colour(Shade shade) {
  const Computed_Colors_Record record = Computed_Colors_Record::For_Style(Probed_Fill());
  switch (shade) {
    case fore: return Colour_Of(record->fore);
    case back: return Colour_Of(record->back);
    case shad: return Colour_Of(record->shad);
    case high: return Colour_Of(record->high);
    case high2: return Colour_Of(record->high2);
    case black: return Colour_Of(Qv_Black);
    case white: break;
  }
  return Colour_Of(Qv_White);
}

// An active arrow 16 pixels wide at (left, 10) in the probed fill, added to
// the window.
Qv_Object Add_Arrow(Qv_Object& window, Qv_Widget_Look look, int direction, int left = 10, int height = 16) {
  Qv_Object arrow = Qv_Scroll_Arrow.Create();
  arrow.Set(LEFT, left).Set(TOP, 10).Set(WIDTH, 16).Set(HEIGHT, height).Set(ARROW_DIRECTION, direction);
  arrow.Set(WIDGET_LOOK, Qv_Widget_Look_Value(look)).Set(ACTIVE, true).Set(FILL_STYLE, Probed_Fill());
  window.Add_Part(arrow);
  return arrow;
}

TEST(Scroll_Bar_Probed_Fill, Tells_Every_Shade_Apart) {
  const Shade shades[] = {fore, back, shad, high, high2, black, white};
  for (Shade one : shades) {
    for (Shade other : shades) {
      if (one != other) {
        EXPECT_NE(Colour(one), Colour(other)) << one << " and " << other;
      }
    }
  }
}

class Scroll_Bar_Drawing : public ::testing::TestWithParam<Drawing_Row> {};

TEST_P(Scroll_Bar_Drawing, Paints_Each_Part_In_Its_Look) {
  const Drawing_Row& row = GetParam();
  scroll_bar_scene::Window_Of_Bars scene("scroll_drawing_window");
  const Qv_Object bar = scene.Add(*row.prototype, row.look, bar_left, bar_top);
  bar.Set(FILL_STYLE, Probed_Fill());
  switch (row.state) {
    case plain: break;
    case arrows_pressed:
      Part(bar, INTERNAL_SCROLL_ARROW1).Set(INTERIM_SELECTED, true);
      Part(bar, INTERNAL_SCROLL_ARROW2).Set(INTERIM_SELECTED, true);
      break;
    case inactive: bar.Set(ACTIVE, false); break;
    case key_selected: bar.Set(KEY_SELECTED, true); break;
  }
  widget_scene::Settle();
  for (const Probe& probe : row.probes) {
    EXPECT_EQ(widget_scene::Pixel(scene.window, bar_left + probe.x, bar_top + probe.y), Colour(probe.shade))
        << "at " << probe.x << "," << probe.y;
  }
}

// Vertical bars 200 high with the indicator at VALUE 50: Motif 12 wide at
// (4, 83), 33 long; Windows 16 wide at (0, 83), 33 long; Macintosh 16 by 16
// at (0, 92). Horizontal bars the same along x.
const Drawing_Row drawings[] = {
    {"Motif_Vertical", &Qv_Vertical_Scroll_Bar, Qv_MOTIF_LOOK, plain,
     {{2, 50, shad}, {17, 50, high}, {10, 50, back}, {0, 50, white},   // sunken trough, no key outline
      {4, 90, high}, {10, 100, fore}, {15, 100, shad},                  // raised indicator
      {10, 10, fore}, {9, 14, shad},                                     // up arrow: face, outline
      {10, 188, fore}, {10, 184, high}}},                                // down arrow: face, outline
    {"Motif_Vertical_Pressed", &Qv_Vertical_Scroll_Bar, Qv_MOTIF_LOOK, arrows_pressed,
     {{10, 10, back}, {9, 14, high}, {10, 188, back}, {10, 184, shad}}},
    {"Motif_Vertical_Key_Selected", &Qv_Vertical_Scroll_Bar, Qv_MOTIF_LOOK, key_selected,
     {{0, 50, black}, {19, 50, black}, {2, 50, shad}}},
    {"Motif_Horizontal", &Qv_Horizontal_Scroll_Bar, Qv_MOTIF_LOOK, plain,
     {{50, 2, shad}, {50, 10, back}, {90, 4, high}, {100, 10, fore},
      {10, 10, fore}, {189, 10, fore}, {184, 10, high}}},
    {"Motif_Horizontal_Pressed", &Qv_Horizontal_Scroll_Bar, Qv_MOTIF_LOOK, arrows_pressed,
     {{10, 10, back}, {189, 10, back}, {184, 10, shad}}},
    {"Windows_Vertical", &Qv_Vertical_Scroll_Bar, Qv_WINDOWS_LOOK, plain,
     {{8, 50, high2}, {0, 50, high2},
      {0, 90, fore}, {1, 90, high}, {8, 100, fore}, {14, 100, back}, {15, 100, black},   // indicator box
      {0, 5, fore}, {5, 15, black}, {1, 5, high}, {5, 14, back}, {7, 9, black}, {8, 10, fore},  // up arrow
      {7, 190, black}, {7, 189, fore}}},                                                 // down arrow
    {"Windows_Vertical_Pressed", &Qv_Vertical_Scroll_Bar, Qv_WINDOWS_LOOK, arrows_pressed,
     {{0, 5, shad}, {5, 15, shad}, {1, 5, fore}, {5, 14, fore}, {8, 10, black}, {8, 6, fore},
      {8, 191, black}, {7, 190, fore}}},
    {"Windows_Horizontal", &Qv_Horizontal_Scroll_Bar, Qv_WINDOWS_LOOK, plain,
     {{50, 8, high2}, {90, 0, fore}, {100, 8, fore}, {100, 15, black},
      {8, 7, black}, {9, 7, fore}, {190, 7, black}, {189, 7, fore}}},
    {"Windows_Horizontal_Pressed", &Qv_Horizontal_Scroll_Bar, Qv_WINDOWS_LOOK, arrows_pressed,
     {{9, 8, black}, {191, 8, black}, {0, 5, shad}}},
    {"Macintosh_Vertical", &Qv_Vertical_Scroll_Bar, Qv_MACINTOSH_LOOK, plain,
     {{0, 50, black}, {8, 50, shad}, {8, 51, fore}, {8, 52, shad}, {8, 53, fore},   // stippled on even rows
      {5, 92, shad}, {3, 95, back}, {7, 98, high}, {7, 99, back},                  // thumb, grip
      {0, 5, black}, {1, 5, high}, {14, 5, back}, {7, 6, back}, {7, 10, back},     // up arrow
      {7, 194, back}, {7, 188, back}}},                                            // down arrow
    {"Macintosh_Vertical_Pressed", &Qv_Vertical_Scroll_Bar, Qv_MACINTOSH_LOOK, arrows_pressed,
     {{1, 5, high}, {7, 6, black}, {7, 10, black}, {7, 194, black}}},
    {"Macintosh_Vertical_Inactive", &Qv_Vertical_Scroll_Bar, Qv_MACINTOSH_LOOK, inactive,
     {{0, 50, black}, {8, 50, fore}, {8, 51, fore},    // no stipple
      {7, 98, fore}, {3, 95, fore}, {5, 92, fore},     // no thumb
      {1, 5, fore}, {7, 6, fore}}},                    // no inner frame, arrows in the face colour
    {"Macintosh_Horizontal", &Qv_Horizontal_Scroll_Bar, Qv_MACINTOSH_LOOK, plain,
     {{50, 6, shad}, {50, 7, fore}, {92, 5, shad}, {98, 7, high}, {99, 7, back}, {6, 7, back}, {192, 7, back}}},
    {"Macintosh_Horizontal_Inactive", &Qv_Horizontal_Scroll_Bar, Qv_MACINTOSH_LOOK, inactive,
     {{50, 6, fore}, {98, 7, fore}, {6, 7, fore}}},
};
INSTANTIATE_TEST_SUITE_P(Looks, Scroll_Bar_Drawing, ::testing::ValuesIn(drawings), quarvel_tests::Row_Name());

// The display update after a change repaints the bar: the indicator leaves
// its old place for the trough, and a new look or fill redraws the trough.
TEST(Scroll_Bar_Redraw, Follows_Value_Look_And_Fill) {
  scroll_bar_scene::Window_Of_Bars scene("scroll_redraw_window");
  const Qv_Object bar = scene.Add(Qv_Vertical_Scroll_Bar, Qv_WINDOWS_LOOK, bar_left, bar_top);
  bar.Set(FILL_STYLE, Probed_Fill());
  auto pixel = [&](int x, int y) { return widget_scene::Pixel(scene.window, bar_left + x, bar_top + y); };
  bar.Set(VALUE, 0);
  widget_scene::Settle();
  EXPECT_EQ(pixel(8, 30), Colour(fore));
  EXPECT_EQ(pixel(8, 160), Colour(high2));
  bar.Set(VALUE, 100);
  widget_scene::Settle();
  EXPECT_EQ(pixel(8, 30), Colour(high2));
  EXPECT_EQ(pixel(8, 160), Colour(fore));
  bar.Set(WIDGET_LOOK, Qv_Widget_Look_Value(Qv_MOTIF_LOOK));
  widget_scene::Settle();
  EXPECT_EQ(pixel(2, 50), Colour(shad));
  EXPECT_EQ(pixel(10, 50), Colour(back));
  bar.Set(FILL_STYLE, Qv_Motif_Green);
  widget_scene::Settle();
  const Computed_Colors_Record green = Computed_Colors_Record::For_Style(Qv_Motif_Green);
  EXPECT_EQ(pixel(10, 50), Colour_Of(green->back));
  EXPECT_EQ(pixel(10, 10), Colour_Of(green->fore));  // the arrows take the bar's fill
}

// Down arrows 16 and 20 high side by side: the taller one's triangle sits
// (20 - 16) / 2 = 2 rows lower; an up arrow stays put.
TEST(Windows_Scroll_Arrow, Moves_Only_The_Down_Triangle_On_A_Taller_Box) {
  scroll_bar_scene::Window_Of_Bars scene("windows_arrow_window");
  Add_Arrow(scene.window, Qv_WINDOWS_LOOK, 1, 10, 16);
  Add_Arrow(scene.window, Qv_WINDOWS_LOOK, 1, 40, 20);
  Add_Arrow(scene.window, Qv_WINDOWS_LOOK, 0, 70, 20);
  widget_scene::Settle();
  auto pixel = [&](int x, int y) { return widget_scene::Pixel(scene.window, x, y); };
  EXPECT_EQ(pixel(10 + 7, 10 + 6), Colour(black));
  EXPECT_EQ(pixel(10 + 5, 10 + 8), Colour(fore));
  EXPECT_EQ(pixel(40 + 7, 10 + 6), Colour(fore));
  EXPECT_EQ(pixel(40 + 7, 10 + 8), Colour(black));
  EXPECT_EQ(pixel(40 + 5, 10 + 8), Colour(black));
  EXPECT_EQ(pixel(70 + 7, 10 + 9), Colour(black));
  EXPECT_EQ(pixel(70 + 7, 10 + 10), Colour(fore));
}

// The small Windows triangle has rows (or columns) of 1, 3, 5 and 7 pixels,
// its tip included, pressed or not.
struct Triangle_Row {
  const char* name;
  int direction;
  bool pressed;
  int tip_x, tip_y;  // from the arrow's top-left corner
};

class Windows_Scroll_Triangle : public ::testing::TestWithParam<Triangle_Row> {};

TEST_P(Windows_Scroll_Triangle, Has_Sixteen_Pixels_With_Its_Tip) {
  const Triangle_Row& row = GetParam();
  scroll_bar_scene::Window_Of_Bars scene("windows_triangle_window");
  Add_Arrow(scene.window, Qv_WINDOWS_LOOK, row.direction).Set(INTERIM_SELECTED, row.pressed);
  widget_scene::Settle();
  int black_inside = 0;  // inside the box's two-pixel frame
  for (int y = 2; y < 14; ++y)
    for (int x = 2; x < 14; ++x) black_inside += widget_scene::Pixel(scene.window, 10 + x, 10 + y) == Colour(black);
  EXPECT_EQ(black_inside, 1 + 3 + 5 + 7);
  EXPECT_EQ(widget_scene::Pixel(scene.window, 10 + row.tip_x, 10 + row.tip_y), Colour(black));
}

INSTANTIATE_TEST_SUITE_P(
    Directions, Windows_Scroll_Triangle,
    ::testing::Values(Triangle_Row{"up", Qv_SCROLL_ARROW_UP, false, 7, 6},
                      Triangle_Row{"up_pressed", Qv_SCROLL_ARROW_UP, true, 8, 7},
                      Triangle_Row{"down", Qv_SCROLL_ARROW_DOWN, false, 7, 9},
                      Triangle_Row{"down_pressed", Qv_SCROLL_ARROW_DOWN, true, 8, 10},
                      Triangle_Row{"left", Qv_SCROLL_ARROW_LEFT, false, 5, 7},
                      Triangle_Row{"left_pressed", Qv_SCROLL_ARROW_LEFT, true, 6, 8},
                      Triangle_Row{"right", Qv_SCROLL_ARROW_RIGHT, false, 9, 7},
                      Triangle_Row{"right_pressed", Qv_SCROLL_ARROW_RIGHT, true, 10, 8}),
    quarvel_tests::Row_Name());

// The last corner of a Motif triangle, where its outline and its lit edge
// both end, is drawn too: the right arrow keeps its tip.
struct Corner_Row {
  const char* name;
  int direction;
  int x, y;  // from the arrow's top-left corner
  Shade shade;
};

class Motif_Scroll_Triangle : public ::testing::TestWithParam<Corner_Row> {};

TEST_P(Motif_Scroll_Triangle, Draws_Its_Last_Corner) {
  const Corner_Row& row = GetParam();
  scroll_bar_scene::Window_Of_Bars scene("motif_triangle_window");
  Add_Arrow(scene.window, Qv_MOTIF_LOOK, row.direction);
  widget_scene::Settle();
  EXPECT_EQ(widget_scene::Pixel(scene.window, 10 + row.x, 10 + row.y), Colour(row.shade));
}

INSTANTIATE_TEST_SUITE_P(Directions, Motif_Scroll_Triangle,
                         ::testing::Values(Corner_Row{"right_tip", Qv_SCROLL_ARROW_RIGHT, 15, 8, high},
                                           Corner_Row{"up_bottom_left", Qv_SCROLL_ARROW_UP, 0, 14, shad},
                                           Corner_Row{"left_top_right", Qv_SCROLL_ARROW_LEFT, 14, 1, shad}),
                         quarvel_tests::Row_Name());

// Each painter called straight on a bar or a part whose slots it refuses.
// The objects are made inside the dying process; the bar's own formulas
// that read the look (its width, layout and indicator length) are replaced
// by numbers, so that only the painter meets the look.
void Draw(const Qv_Object& object) {
  const Qv_Draw_Method draw(object.Get(INTERNAL_DRAW_METHOD));
  draw(object, nullptr, 0, 0);
}

Qv_Value Unknown_Look() { return Qv_Value::Of_Enum(Qv_Widget_Look_Type::ID, 3); }

Qv_Object Bar_Without_Look_Formulas() {
  Qv_Object bar = Qv_Vertical_Scroll_Bar.Create();
  bar.Set(WIDTH, 20).Set(LAYOUT, 0);
  Part(bar, INTERNAL_SCROLL_INDICATOR).Set(HEIGHT, 12);
  return bar;
}

Qv_Object Arrow(const Qv_Value& look, int direction) {
  Qv_Object arrow = Qv_Scroll_Arrow.Create();
  arrow.Set(ACTIVE, true).Set(WIDGET_LOOK, look).Set(ARROW_DIRECTION, direction);
  return arrow;
}

TEST(Scroll_Bar_Drawing_Death, Refuses_A_Look_Or_Direction_It_Does_Not_Know) {
  EXPECT_DEATH(Draw(Bar_Without_Look_Formulas().Set(WIDGET_LOOK, Unknown_Look())),
               "Illegal look detected in scroll_draw");
  EXPECT_DEATH(Draw(Part(Bar_Without_Look_Formulas().Set(WIDGET_LOOK, Unknown_Look()), INTERNAL_SCROLL_INDICATOR)),
               "Unknown Look parameter");
  EXPECT_DEATH(Draw(Arrow(Unknown_Look(), 0)), "Illegal look detected in scroll_arrow_draw");
  EXPECT_DEATH(Draw(Arrow(Qv_Widget_Look_Value(Qv_WINDOWS_LOOK), 4)), "Bad Qv_Scroll_Arrow_Direction in arrow object");
  EXPECT_DEATH(Draw(Arrow(Qv_Widget_Look_Value(Qv_WINDOWS_LOOK), -1)), "Bad Qv_Scroll_Arrow_Direction in arrow object");
  EXPECT_DEATH(Draw(Arrow(1, 0)), "Tried to assign a Qv_Widget_Look enum with a non Qv_Widget_Look wrapper: 1");
}

}  // namespace
