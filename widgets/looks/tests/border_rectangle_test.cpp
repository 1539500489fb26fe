// Border_Rectangle drawn in the three looks, selected and not: pixels of a
// headless window against the colours of the record's shades.
#include "widgets/looks/border_rectangle.h"

#include <gtest/gtest.h>

#include "graphics/core/standard_styles.h"
#include "tests/support/row_names.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/looks/computed_colors.h"
#include "widgets/looks/widget_look.h"
#include "widgets/test_support/widget_scene.h"

namespace {

using quarvel_tests::PrintTo;

using widget_scene::Colour_Of;

// The first four name shades of the box's colours record; black and white stand for the fixed
// styles of the Macintosh look.
enum class Shade { fore, back, shad, high, black, white };

struct Probe {
  int x, y;  // from the rectangle's top-left corner
  Shade shade;
};

// One row of the table: a look and a selection state to set, with the pixels that tell the painted
// parts apart.
struct Look_Case {
  const char* name;
  Qv_Widget_Look look;
  bool selected;
  std::vector<Probe> probes;
};

// A 40 by 30 rectangle; (39, y) is the right column, (20, 15) the face.
class Border_Rectangle_Looks : public ::testing::TestWithParam<Look_Case> {
 protected:
  // The corner is away from 0,0, so a draw that dropped LEFT or TOP would miss the probes. The 40
  // by 30 box covers columns 10 to 49 and rows 10 to 39, well inside the 80 by 60 window.
  static constexpr int left = 10, top = 10;

  // Runs anew for each row, so no row sees the look or selection that another one set.
  void SetUp() override {
    window = widget_scene::Shown_Window("border_window", 40, 40, 80, 60);
    box = Qv_Border_Rectangle.Create();
    box.Set(LEFT, left).Set(TOP, top).Set(WIDTH, 40).Set(HEIGHT, 30).Set(FILL_STYLE, Qv_Motif_Blue);
    window.Add_Part(box);
  }
  // Settling after the destruction lets the pending window work finish before the next row opens
  // its own window.
  void TearDown() override {
    window.Destroy();
    widget_scene::Settle();
  }

  // Takes the shades from the box's own record, the same one the draw method reads, so the table
  // needs no colour numbers. Both sides of the comparison are then host colours.
  Qv_Host_Colour Expected(Shade shade) const {
    const Computed_Colors_Record record(box.Get(INTERNAL_STYLE_RECORD));
    switch (shade) {
      case Shade::fore: return Colour_Of(record->fore);
      case Shade::back: return Colour_Of(record->back);
      case Shade::shad: return Colour_Of(record->shad);
      case Shade::high: return Colour_Of(record->high);
      case Shade::black: return Colour_Of(Qv_Black);
      case Shade::white: return Colour_Of(Qv_White);
    }
    // Only a value outside the enum gets here; the return is needed because the switch has no
    // default.
    return 0;
  }

  Qv_Object window;
  Qv_Object box;
};

TEST_P(Border_Rectangle_Looks, Draw_The_Shades_Of_The_Record) {
  const Look_Case& c = GetParam();
  box.Set(WIDGET_LOOK, Qv_Widget_Look_Value(c.look)).Set(SELECTED, c.selected);
  // The slot changes reach the pixels only once the scene has settled, so this must come before
  // the first probe.
  widget_scene::Settle();
  for (const Probe& probe : c.probes) {
    // Probes are relative to the box: {39, 15} reads window pixel (49, 25).
    EXPECT_EQ(widget_scene::Pixel(window, left + probe.x, top + probe.y), Expected(probe.shade))
        << "at " << probe.x << "," << probe.y;
  }
}

// The shades of Qv_Motif_Blue snap to distinct colours.
INSTANTIATE_TEST_SUITE_P(
    Looks, Border_Rectangle_Looks,
    ::testing::Values(
        Look_Case{"motif_raised", Qv_MOTIF_LOOK, false,
                  {{0, 0, Shade::high}, {1, 15, Shade::high}, {39, 15, Shade::shad}, {38, 15, Shade::shad},
                   {20, 29, Shade::shad}, {20, 15, Shade::fore}}},
        Look_Case{"motif_sunken_when_selected", Qv_MOTIF_LOOK, true,
                  {{0, 0, Shade::shad}, {1, 15, Shade::shad}, {39, 15, Shade::high}, {38, 15, Shade::high},
                   {20, 29, Shade::high}, {20, 15, Shade::back}}},
        Look_Case{"windows", Qv_WINDOWS_LOOK, false,
                  {{0, 15, Shade::back}, {39, 15, Shade::high}, {20, 29, Shade::high}, {38, 15, Shade::back},
                   {20, 15, Shade::fore}}},
        Look_Case{"windows_ignores_selected", Qv_WINDOWS_LOOK, true,
                  {{0, 15, Shade::back}, {39, 15, Shade::high}, {20, 29, Shade::high}, {38, 15, Shade::back},
                   {20, 15, Shade::fore}}},
        Look_Case{"macintosh", Qv_MACINTOSH_LOOK, false,
                  {{0, 0, Shade::black}, {39, 29, Shade::black}, {20, 15, Shade::white}}},
        Look_Case{"macintosh_ignores_selected", Qv_MACINTOSH_LOOK, true,
                  {{0, 0, Shade::black}, {39, 29, Shade::black}, {20, 15, Shade::white}}}),
    quarvel_tests::Row_Name());

// Backs up the probes above: if two shades came out as the same host colour, a probe could pass
// with the wrong shade painted. The loops compare each of the six pairs once; high2 is left out
// because the draw method does not use it.
TEST(Border_Rectangle_Shades, Of_Motif_Blue_Are_Distinct_Colours) {
  const Computed_Colors_Record record = Computed_Colors_Record::For_Style(Qv_Motif_Blue);
  const Qv_Host_Colour shades[] = {Colour_Of(record->fore), Colour_Of(record->back), Colour_Of(record->shad),
                                   Colour_Of(record->high)};
  for (int i = 0; i < 4; ++i) {
    for (int j = i + 1; j < 4; ++j) EXPECT_NE(shades[i], shades[j]) << i << " " << j;
  }
}

// The look checks of the draw method: a look of another type, and a number
// outside the three looks.
struct Bad_Look_Case {
  const char* name;
  // A function and not a value, so that the look is made when the test body calls it. The second
  // row reads a type id, which is then looked up at that moment and not while the table is being
  // built.
  Qv_Value (*look)();
  // A regular expression searched for in the error output of the dying process, which is why the
  // asterisks in the table are escaped.
  const char* message;
};

class Border_Rectangle_Bad_Looks : public ::testing::TestWithParam<Bad_Look_Case> {};

// The whole scene is built inside the death statement, so the window and the bad look exist only
// in the child process. Setting the slot does not end the test by itself; the box must be in a
// shown window and settled for the draw to check its look.
TEST_P(Border_Rectangle_Bad_Looks, Stop_The_Draw) {
  EXPECT_DEATH(
      {
        Qv_Object window = widget_scene::Shown_Window("bad_look_window", 40, 40, 80, 60);
        Qv_Object box = Qv_Border_Rectangle.Create();
        box.Set(WIDGET_LOOK, GetParam().look());
        window.Add_Part(box);
        widget_scene::Settle();
      },
      GetParam().message);
}

// The two rows fail at different checks: the first value has the wrong type, while the second has
// the right type but the number 3, so it gets past the type check and fails on its range.
INSTANTIATE_TEST_SUITE_P(
    Looks, Border_Rectangle_Bad_Looks,
    ::testing::Values(
        Bad_Look_Case{"of_another_type", [] { return Qv_Value("Motif"); },
                      "\\*\\* Tried to assign a Qv_Widget_Look enum with a non Qv_Widget_Look wrapper: Motif"},
        Bad_Look_Case{"outside_the_three",
                      [] { return Qv_Value::Of_Enum(Qv_Widget_Look_Type::ID, 3); }, "Unknown Look parameter"}),
    quarvel_tests::Row_Name());

}  // namespace
