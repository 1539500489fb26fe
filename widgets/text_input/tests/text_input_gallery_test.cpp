// The gallery of text input widgets: a row per look (Motif, Windows,
// Macintosh) and a column per state (idle, editing with the whole text
// selected, key selected, inactive), saved as text_input_gallery.png beside
// the test program.
#include <filesystem>

#include <gtest/gtest.h>

#include "interactors/commands/command.h"
#include "widgets/foundation/explicit_widget_run.h"
#include "widgets/looks/widget_look.h"
#include "widgets/text_input/tests/text_input_scene.h"
#include "widgets/text_input/text_input_prototypes.h"

namespace {

using text_input_scene::Window_Of_Text_Widgets;

constexpr int cell_width = 170;
constexpr int cell_height = 36;
constexpr int states = 4;  // idle, editing, key selected, inactive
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
  for (int look = 0; look < looks; ++look) {
    for (int state = 0; state < states; ++state) {
      Qv_Object widget = scene.Add(Qv_Text_Input_Widget, "Name", state * cell_width + 5, look * cell_height + 8);
      widget.Set(WIDGET_LOOK, Qv_Widget_Look_Value(order[look]));
      widget.Set(VALUE, "Ada");
      if (state == 2) widget.Set(KEY_SELECTED, true);
      if (state == 3) widget.Get_Slot_Object(COMMAND).Set(ACTIVE, false);
      widget_scene::Settle();
      if (state == 1) Qv_Explicit_Widget_Start(widget, Qv_Value(0));
    }
  }
  widget_scene::Settle();
  const Qv_Windows_Test::Image image = Qv_Windows_Test::Window_Image(scene.Host());
  const std::filesystem::path path =
      std::filesystem::read_symlink("/proc/self/exe").parent_path() / "text_input_gallery.png";
  EXPECT_TRUE(Qv_Windows_Test::Save_PNG(image, path.string()));
  EXPECT_TRUE(std::filesystem::exists(path));

  for (int look = 0; look < looks; ++look) {
    EXPECT_TRUE(Cells_Differ(image, look, 0, 1)) << "the selected text while editing in look " << look;
  }
  EXPECT_TRUE(Cells_Differ(image, 0, 0, 2)) << "the Motif key-selection frame";
}

}  // namespace
