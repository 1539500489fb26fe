// The gallery of scroll bars for the README: for each look a row of
// vertical bars at the first end, in the middle and at the second end,
// with both arrows pressed, and inactive, then horizontal bars in the same
// states, up-down counters, and an active and an inactive option button.
// Saved as scroll_gallery.png beside the test program.
#include <filesystem>

#include <gtest/gtest.h>

#include "graphics/core/standard_styles.h"
#include "values_objects/lists/value_list.h"
#include "widgets/option_buttons/option_button.h"
#include "widgets/scroll_bars/scroll_bar_prototypes.h"
#include "widgets/scroll_bars/tests/scroll_bar_test_scene.h"
#include "widgets/test_support/gallery_images.h"

namespace {

using gallery_images::Beside_Test_Program;

using scroll_bar_scene::Part;

constexpr int row_height = 130;
constexpr int gallery_width = 720;

enum Shown_State { first_end, middle, second_end, pressed, inactive };
constexpr Shown_State states[] = {first_end, middle, second_end, pressed, inactive};

Qv_Object Add_Bar(const Qv_Object& window, const Qv_Object& prototype, Qv_Widget_Look look, int left, int top,
                  Shown_State state) {
  Qv_Object bar = prototype.Create();
  bar.Set(LEFT, left).Set(TOP, top).Set(WIDGET_LOOK, Qv_Widget_Look_Value(look));
  if (prototype == Qv_Vertical_Scroll_Bar) bar.Set(HEIGHT, 120);
  if (prototype == Qv_Horizontal_Scroll_Bar) bar.Set(WIDTH, 120);
  bar.Set(VALUE, state == first_end ? 0 : state == second_end ? 100 : 50);
  if (state == pressed) {
    Part(bar, INTERNAL_SCROLL_ARROW1).Set(INTERIM_SELECTED, true);
    Part(bar, INTERNAL_SCROLL_ARROW2).Set(INTERIM_SELECTED, true);
  }
  if (state == inactive) bar.Set(ACTIVE, false);
  window.Add_Part(bar);
  return bar;
}

void Add_Row(const Qv_Object& window, int row, Qv_Widget_Look look) {
  const int top = row * row_height + 5;
  for (int i = 0; i < 5; ++i) Add_Bar(window, Qv_Vertical_Scroll_Bar, look, 10 + 30 * i, top, states[i]);
  for (int i = 0; i < 5; ++i) {
    const int column = i < 3 ? 0 : 1;
    const int line = i < 3 ? i : i - 3;
    Add_Bar(window, Qv_Horizontal_Scroll_Bar, look, 170 + 140 * column, top + 5 + 30 * line, states[i]);
  }
  Add_Bar(window, Qv_Vertical_Up_Down_Counter, look, 460, top, middle);
  Add_Bar(window, Qv_Vertical_Up_Down_Counter, look, 490, top, pressed);
  Add_Bar(window, Qv_Vertical_Up_Down_Counter, look, 520, top, inactive);
  for (int i = 0; i < 2; ++i) {
    Qv_Value_List items;
    for (const char* entry : {"Medium", "Small", "Large"}) items.Add(entry);
    Qv_Object button = Qv_Option_Button.Create();
    button.Set(LEFT, 560).Set(TOP, top + 10 + 50 * i).Set(WIDGET_LOOK, Qv_Widget_Look_Value(look)).Set(ITEMS, items);
    if (i == 1) button.Set(ACTIVE, false);
    window.Add_Part(button);
  }
}

TEST(Scroll_Gallery, Shows_Every_Look_At_Both_Ends_And_In_The_Middle) {
  scroll_bar_scene::Window_Of_Bars scene("scroll_gallery", gallery_width, 3 * row_height);
  const Qv_Widget_Look order[] = {Qv_MOTIF_LOOK, Qv_WINDOWS_LOOK, Qv_MACINTOSH_LOOK};
  for (int row = 0; row < 3; ++row) Add_Row(scene.window, row, order[row]);
  widget_scene::Settle();

  const Qv_Windows_Test::Image image = Qv_Windows_Test::Window_Image(widget_scene::Host_Window(scene.window));
  const std::filesystem::path file = Beside_Test_Program("scroll_gallery.png");
  EXPECT_TRUE(Qv_Windows_Test::Save_PNG(image, file.string()));
  EXPECT_TRUE(std::filesystem::exists(file));

  // The Windows row's middle bar shows its indicator box (black along its
  // bottom edge, 17 rows long from row 51) over its trough; the inactive
  // Macintosh bar shows no thumb where the active one has it.
  const Computed_Colors_Record record = Computed_Colors_Record::For_Style(Qv_Quarvel_Purple);
  const int windows_top = row_height + 5;
  EXPECT_EQ(image.At(40 + 8, windows_top + 51 + 16), widget_scene::Colour_Of(Qv_Black));
  EXPECT_EQ(image.At(40 + 8, windows_top + 30), widget_scene::Colour_Of(record->high2));
  const int macintosh_top = 2 * row_height + 5;
  const int thumb_row = macintosh_top + 16 + (120 - 48) / 2 + 7;
  EXPECT_EQ(image.At(40 + 7, thumb_row), widget_scene::Colour_Of(record->back));
  EXPECT_EQ(image.At(130 + 7, thumb_row), widget_scene::Colour_Of(record->fore));
}

}  // namespace
