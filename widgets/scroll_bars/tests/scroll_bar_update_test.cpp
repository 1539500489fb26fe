// A scroll bar brought to each of a run of values by display updates shows
// exactly the pixels of the same bar drawn whole in a fresh window, in each
// look and orientation: the update repaints no less than the indicator's old
// and new places, and paints them as the whole redraw does.
#include <vector>

#include <gtest/gtest.h>

#include "graphics/core/standard_styles.h"
#include "tests/support/row_names.h"
#include "widgets/scroll_bars/scroll_bar_prototypes.h"
#include "widgets/scroll_bars/tests/scroll_bar_test_scene.h"

namespace {

using quarvel_tests::PrintTo;

constexpr int bar_left = 10;
constexpr int bar_top = 10;

struct Update_Row {
  const char* name;
  const Qv_Object* prototype;
  Qv_Widget_Look look;
};

class Scroll_Bar_Update : public ::testing::TestWithParam<Update_Row> {};

// The bar's pixels and a one-pixel frame around it, row by row.
std::vector<Qv_Host_Colour> Pixels_Around(const Qv_Object& window, const Qv_Object& bar) {
  const Qv_Widget_Rect rect = scroll_bar_scene::Rect_Of(bar);
  std::vector<Qv_Host_Colour> pixels;
  for (int y = rect.top - 1; y <= rect.top + rect.height; ++y) {
    for (int x = rect.left - 1; x <= rect.left + rect.width; ++x) pixels.push_back(widget_scene::Pixel(window, x, y));
  }
  return pixels;
}

std::vector<Qv_Host_Colour> Freshly_Drawn(const Update_Row& row, int value) {
  scroll_bar_scene::Window_Of_Bars scene("scroll_fresh_window");
  const Qv_Object bar = scene.Add(*row.prototype, row.look, bar_left, bar_top);
  bar.Set(FILL_STYLE, Qv_Motif_Blue).Set(VALUE, value);
  widget_scene::Settle();
  return Pixels_Around(scene.window, bar);
}

TEST_P(Scroll_Bar_Update, Shows_What_A_Whole_Redraw_Shows) {
  const Update_Row& row = GetParam();
  scroll_bar_scene::Window_Of_Bars scene("scroll_updated_window");
  const Qv_Object bar = scene.Add(*row.prototype, row.look, bar_left, bar_top);
  bar.Set(FILL_STYLE, Qv_Motif_Blue);
  // Steps of one either way, a step that leaves the old place, and the ends.
  for (int value : {50, 51, 50, 49, 60, 20, 100, 99, 0, 1}) {
    bar.Set(VALUE, value);
    widget_scene::Settle();
    EXPECT_EQ(Pixels_Around(scene.window, bar), Freshly_Drawn(row, value)) << "at VALUE " << value;
  }
}

const Update_Row update_rows[] = {
    {"vertical_motif", &Qv_Vertical_Scroll_Bar, Qv_MOTIF_LOOK},
    {"vertical_windows", &Qv_Vertical_Scroll_Bar, Qv_WINDOWS_LOOK},
    {"vertical_macintosh", &Qv_Vertical_Scroll_Bar, Qv_MACINTOSH_LOOK},
    {"horizontal_motif", &Qv_Horizontal_Scroll_Bar, Qv_MOTIF_LOOK},
    {"horizontal_windows", &Qv_Horizontal_Scroll_Bar, Qv_WINDOWS_LOOK},
    {"horizontal_macintosh", &Qv_Horizontal_Scroll_Bar, Qv_MACINTOSH_LOOK},
};

INSTANTIATE_TEST_SUITE_P(Looks, Scroll_Bar_Update, ::testing::ValuesIn(update_rows), quarvel_tests::Row_Name());

}  // namespace
