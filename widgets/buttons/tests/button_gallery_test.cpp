// The gallery of buttons, check boxes and radio buttons for the README: a
// row per look and kind, a column per state, and the same rows drawn on a
// surface of depth 1, which takes the monochrome record. Saved as
// button_gallery.png beside the test program.
#include <filesystem>

#include <gtest/gtest.h>

#include "graphics/window/window_update.h"
#include "widgets/buttons/button_prototypes.h"
#include "widgets/buttons/tests/button_test_scene.h"
#include "widgets/looks/widget_look.h"
#include "widgets/test_support/gallery_images.h"
#include "windows_layer/drawonable/drawonable.h"

namespace {

constexpr int cell_width = 100;
constexpr int cell_height = 45;
constexpr int states = 6;  // raised, pressed, selected, inactive, key selected, default
constexpr int kinds = 3;

void Show_State(const Qv_Object& widget, int state) {
  widget.Set(FINAL_FEEDBACK_WANTED, true);
  switch (state) {
    case 1: widget.Set(INTERIM_SELECTED, true); break;
    case 2: widget.Set(VALUE, 1); break;
    case 3: widget.Set(ACTIVE, false); break;
    case 4: widget.Set(KEY_SELECTED, true); break;
    case 5: widget.Set(DEFAULT, true); break;
    default: break;
  }
}

// One row per kind: a widget of each state, sized by its label, in the look
// (or the default look when the look has no value).
void Add_Rows(const button_scene::Window_Of_Buttons& scene, int first_row, const Qv_Value& look) {
  const Qv_Object* prototypes[kinds] = {&Qv_Button, &Qv_Checkbox, &Qv_Radio_Button};
  const char* labels[kinds] = {"Brew", "Milk", "Sugar"};
  for (int kind = 0; kind < kinds; ++kind) {
    for (int state = 0; state < states; ++state) {
      Qv_Object widget =
          scene.Add(*prototypes[kind], labels[kind], state * cell_width + 5, (first_row + kind) * cell_height + 5);
      if (look.Has_Value()) widget.Set(WIDGET_LOOK, look);
      Show_State(widget, state);
    }
  }
  widget_scene::Settle();
}

bool Cells_Differ(const Qv_Windows_Test::Image& image, int row, int column, int other_column) {
  for (int y = row * cell_height; y < (row + 1) * cell_height; ++y) {
    for (int x = 0; x < cell_width; ++x) {
      if (image.At(column * cell_width + x, y) != image.At(other_column * cell_width + x, y)) return true;
    }
  }
  return false;
}

TEST(Button_Gallery, Shows_Every_Kind_In_Every_State_In_Each_Look_And_In_Monochrome) {
  const int look_rows = 3 * kinds;
  button_scene::Window_Of_Buttons looks("button_gallery_looks", states * cell_width, look_rows * cell_height);
  const Qv_Widget_Look order[] = {Qv_MOTIF_LOOK, Qv_WINDOWS_LOOK, Qv_MACINTOSH_LOOK};
  for (int look = 0; look < 3; ++look) Add_Rows(looks, look * kinds, Qv_Widget_Look_Value(order[look]));
  button_scene::Window_Of_Buttons one_bit("button_gallery_one_bit", states * cell_width, kinds * cell_height);
  Qv_Window_Drawonable(one_bit.window)->depth = 1;  // as on a display of one bit per pixel
  Add_Rows(one_bit, 0, Qv_No_Value);

  const Qv_Windows_Test::Image top = Qv_Windows_Test::Window_Image(looks.Host());
  const Qv_Windows_Test::Image bottom = Qv_Windows_Test::Window_Image(one_bit.Host());
  Qv_Windows_Test::Image image;
  image.width = top.width;
  image.height = top.height + bottom.height;
  image.pixels = top.pixels;
  image.pixels.insert(image.pixels.end(), bottom.pixels.begin(), bottom.pixels.end());
  const std::filesystem::path path =
      gallery_images::Beside_Test_Program("button_gallery.png");
  EXPECT_TRUE(Qv_Windows_Test::Save_PNG(image, path.string()));
  EXPECT_TRUE(std::filesystem::exists(path));

  // Selected widgets look unlike raised ones in every row, pressed ones in
  // every look; in monochrome the interim fill of a box is its white face.
  for (int row = 0; row < look_rows + kinds; ++row) {
    if (row < look_rows) {
      EXPECT_TRUE(Cells_Differ(image, row, 1, 0)) << "row " << row << " pressed";
    }
    EXPECT_TRUE(Cells_Differ(image, row, 2, 0)) << "row " << row << " selected";
  }
}

}  // namespace
