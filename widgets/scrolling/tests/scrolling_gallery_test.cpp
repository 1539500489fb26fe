// The gallery of scrolling groups for the README: in each look a group over
// a grid of coloured boxes at the top-left and scrolled to the middle, with
// both scrollers. Saved as scrolling_gallery.png beside the test program.
#include <filesystem>

#include <gtest/gtest.h>

#include "graphics/core/standard_styles.h"
#include "graphics/shapes/standard_shapes.h"
#include "widgets/scrolling/tests/scrolling_scene.h"
#include "widgets/test_support/gallery_images.h"

namespace {

using gallery_images::Beside_Test_Program;

constexpr int cell = 170;
constexpr int grid = 10, pitch = 40, box = 30;

Qv_Object Add_Group(const Qv_Object& window, Qv_Widget_Look look, int left, int top, int x_offset, int y_offset) {
  Qv_Object group = Qv_Scrolling_Group.Create();
  group.Set(LEFT, left).Set(TOP, top).Set(WIDGET_LOOK, Qv_Widget_Look_Value(look));
  group.Set(INNER_FILL_STYLE, Qv_White).Set(X_OFFSET, x_offset).Set(Y_OFFSET, y_offset);
  const Qv_Style* fills[] = {&Qv_Red, &Qv_Green, &Qv_Blue, &Qv_Yellow};
  for (int row = 0; row < grid; ++row) {
    for (int column = 0; column < grid; ++column) {
      Qv_Object part = Qv_Rectangle.Create();
      part.Set(LEFT, 5 + column * pitch).Set(TOP, 5 + row * pitch).Set(WIDTH, box).Set(HEIGHT, box);
      part.Set(FILL_STYLE, *fills[(row + column) % 4]);
      group.Add_Part(part);
    }
  }
  window.Add_Part(group);
  return group;
}

TEST(Scrolling_Gallery, Shows_Every_Look_Unscrolled_And_Scrolled) {
  Qv_Object window = widget_scene::Shown_Window("scrolling_gallery", 10, 10, 2 * cell + 10, 3 * cell + 10);
  const Qv_Widget_Look order[] = {Qv_MOTIF_LOOK, Qv_WINDOWS_LOOK, Qv_MACINTOSH_LOOK};
  for (int row = 0; row < 3; ++row) {
    Add_Group(window, order[row], 10, 10 + row * cell, 0, 0);
    Add_Group(window, order[row], 10 + cell, 10 + row * cell, 120, 200);
  }
  widget_scene::Settle();

  const Qv_Windows_Test::Image image = Qv_Windows_Test::Window_Image(widget_scene::Host_Window(window));
  const std::filesystem::path file = Beside_Test_Program("scrolling_gallery.png");
  EXPECT_TRUE(Qv_Windows_Test::Save_PNG(image, file.string()));
  EXPECT_TRUE(std::filesystem::exists(file));

  // Unscrolled, the first box (red) shows 5 pixels into the inner area;
  // scrolled by (120, 200), the box of column 3 and row 5 (cycle 0, red
  // again) starts at content (125, 205), 5 pixels in.
  for (int row = 0; row < 3; ++row) {
    const int inner_top = 10 + row * cell + 1;
    EXPECT_EQ(image.At(11 + 10, inner_top + 10), widget_scene::Colour_Of(Qv_Red)) << "row " << row;
    EXPECT_EQ(image.At(11 + cell + 10, inner_top + 10), widget_scene::Colour_Of(Qv_Red)) << "row " << row;
    EXPECT_EQ(image.At(11 + cell + 2, inner_top + 2), widget_scene::Colour_Of(Qv_White)) << "row " << row;
  }
  window.Destroy();
  widget_scene::Settle();
}

}  // namespace
