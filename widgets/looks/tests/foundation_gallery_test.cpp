// The gallery of bordered areas for the README: one row per look, each with
// three fills raised and selected, and a row drawn on a surface of depth 1,
// which takes the monochrome record. Saved as foundation_gallery.png beside
// the test program.
#include <filesystem>

#include <gtest/gtest.h>

#include "graphics/core/standard_styles.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/looks/border_rectangle.h"
#include "widgets/looks/computed_colors.h"
#include "widgets/looks/widget_look.h"
#include "widgets/test_support/gallery_images.h"
#include "widgets/test_support/widget_scene.h"

namespace {

using gallery_images::Beside_Test_Program;

constexpr int cell = 60;     // each area is 50 by 40 in a cell of 60 by 50
constexpr int row_height = 50;
constexpr int columns = 6;   // three fills, raised then selected

void Add_Row(const Qv_Object& window, int row, const Qv_Value& look) {
  const Qv_Style* fills[] = {&Qv_Motif_Blue, &Qv_Motif_Green, &Qv_Motif_Orange};
  for (int column = 0; column < columns; ++column) {
    Qv_Object area = Qv_Border_Rectangle.Create();
    area.Set(LEFT, column * cell + 5).Set(TOP, row * row_height + 5).Set(WIDTH, 50).Set(HEIGHT, 40);
    area.Set(FILL_STYLE, *fills[column % 3]).Set(SELECTED, column >= 3);
    if (look.Has_Value()) area.Set(WIDGET_LOOK, look);
    window.Add_Part(area);
  }
}

// Copies the window's pixels into the image from the row on.
void Paste(Qv_Windows_Test::Image& image, const Qv_Windows_Test::Image& part, int first_row) {
  for (int y = 0; y < part.height; ++y) {
    for (int x = 0; x < part.width; ++x) {
      image.pixels[static_cast<std::size_t>(first_row + y) * image.width + x] = part.At(x, y);
    }
  }
}

TEST(Foundation_Gallery, Shows_Every_Look_And_The_Monochrome_Record) {
  Qv_Object looks = widget_scene::Shown_Window("gallery_looks", 10, 10, columns * cell, 3 * row_height);
  const Qv_Widget_Look order[] = {Qv_MOTIF_LOOK, Qv_WINDOWS_LOOK, Qv_MACINTOSH_LOOK};
  for (int row = 0; row < 3; ++row) Add_Row(looks, row, Qv_Widget_Look_Value(order[row]));
  Qv_Object one_bit = widget_scene::Shown_Window("gallery_one_bit", 10, 300, columns * cell, row_height);
  Qv_Window_Drawonable(one_bit)->depth = 1;  // as on a display of one bit per pixel
  Add_Row(one_bit, 0, Qv_No_Value);
  widget_scene::Settle();

  const Qv_Windows_Test::Image top = Qv_Windows_Test::Window_Image(widget_scene::Host_Window(looks));
  const Qv_Windows_Test::Image bottom = Qv_Windows_Test::Window_Image(widget_scene::Host_Window(one_bit));
  Qv_Windows_Test::Image image;
  image.width = top.width;
  image.height = top.height + bottom.height;
  image.pixels.assign(static_cast<std::size_t>(image.width) * image.height, 0xFFFFFF);
  Paste(image, top, 0);
  Paste(image, bottom, top.height);
  EXPECT_TRUE(Qv_Windows_Test::Save_PNG(image, Beside_Test_Program("foundation_gallery.png").string()));
  EXPECT_TRUE(std::filesystem::exists(Beside_Test_Program("foundation_gallery.png")));

  // The Macintosh row is black and white; the one-bit row shows the white
  // face of the monochrome record in the default (Windows) look.
  EXPECT_EQ(image.At(5, 2 * row_height + 5), widget_scene::Colour_Of(Qv_Black));
  EXPECT_EQ(image.At(30, 2 * row_height + 25), widget_scene::Colour_Of(Qv_White));
  EXPECT_EQ(image.At(30, 3 * row_height + 25), widget_scene::Colour_Of(Qv_White));
  const Computed_Colors_Record blue = Computed_Colors_Record::For_Style(Qv_Motif_Blue);
  EXPECT_EQ(image.At(30, 25), widget_scene::Colour_Of(blue->fore));
  EXPECT_EQ(image.At(3 * cell + 30, 25), widget_scene::Colour_Of(blue->back));
  looks.Destroy();
  one_bit.Destroy();
  widget_scene::Settle();
}

}  // namespace
