// The gallery of text input widgets: a row per look (Motif, Windows,
// Macintosh) and a column per state (idle, editing with the whole text
// selected, key selected, inactive), saved as text_input_gallery.png beside
// the test program.
#include <filesystem>

#include <gtest/gtest.h>

#include "widgets/test_support/gallery_images.h"
#include "widgets/text_input/tests/text_input_scene.h"

namespace {

using text_input_scene::Window_Of_Text_Widgets;

constexpr int cell_width = text_input_scene::Gallery_Cell_Width;
constexpr int cell_height = text_input_scene::Gallery_Cell_Height;
constexpr int states = text_input_scene::Gallery_States;
constexpr int looks = 3;

bool Cells_Differ(const Qv_Windows_Test::Image& image, int row, int column, int other_column) {
  for (int y = row * cell_height; y < (row + 1) * cell_height; ++y) {
    for (int x = 0; x < cell_width; ++x) {
      if (image.At(column * cell_width + x, y) != image.At(other_column * cell_width + x, y)) return true;
    }
  }
  return false;
}

TEST(Text_Input_Gallery, Shows_Each_State_In_Each_Look) {
  Window_Of_Text_Widgets scene("text_input_gallery", states * cell_width, looks * cell_height);
  const Qv_Widget_Look order[looks] = {Qv_MOTIF_LOOK, Qv_WINDOWS_LOOK, Qv_MACINTOSH_LOOK};
  for (int look = 0; look < looks; ++look) text_input_scene::Add_Gallery_Row(scene, order[look], look * cell_height);
  const Qv_Windows_Test::Image image = Qv_Windows_Test::Window_Image(scene.Host());
  const std::filesystem::path path =
      gallery_images::Beside_Test_Program("text_input_gallery.png");
  EXPECT_TRUE(Qv_Windows_Test::Save_PNG(image, path.string()));
  EXPECT_TRUE(std::filesystem::exists(path));

  for (int look = 0; look < looks; ++look) {
    EXPECT_TRUE(Cells_Differ(image, look, 0, 1)) << "the selected text while editing in look " << look;
  }
  EXPECT_TRUE(Cells_Differ(image, 0, 0, 2)) << "the Motif key-selection frame";
}

}  // namespace
