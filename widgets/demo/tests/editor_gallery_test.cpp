// The gallery of the editor demo for the README: a row per look, and in
// each row the editor with two boxes selected, after Group, after
// Duplicate and after a fill from the palette. Saved as editor_gallery.png
// beside the test program.
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "graphics/groups/resize_parts_group.h"
#include "widgets/demo/tests/editor_scene.h"
#include "widgets/test_support/gallery_images.h"

namespace {

using editor_scene::Editor_In_Look;
using editor_scene::Part;
using editor_scene::Parts;
using editor_scene::window_height;
using editor_scene::window_width;

// Must equal the number of images taken for each look, since the loop below indexes the images up
// to it and the gallery's width is worked out from it.
constexpr int states = 4;  // selected, grouped, duplicated, filled

// Copies an image so that its top left pixel lands at (left, top). Rows are stored one after
// another: in a target 8 wide, with left 4 and top 2, pixel (1, 1) goes to 3 * 8 + 4 + 1 = 29.
// Nothing checks the bounds, so the image has to fit.
void Paste(const Qv_Windows_Test::Image& from, Qv_Windows_Test::Image& into, int left, int top) {
  for (int y = 0; y < from.height; ++y) {
    for (int x = 0; x < from.width; ++x) {
      into.pixels[static_cast<std::size_t>(top + y) * into.width + left + x] = from.At(x, y);
    }
  }
}

bool Differ(const Qv_Windows_Test::Image& a, const Qv_Windows_Test::Image& b) { return a.pixels != b.pixels; }

TEST(Editor_Gallery, Shows_The_Editor_Before_And_After_Group_Duplicate_And_A_Fill_In_Each_Look) {
  const Qv_Widget_Look looks[] = {Qv_MOTIF_LOOK, Qv_WINDOWS_LOOK, Qv_MACINTOSH_LOOK};
  Qv_Windows_Test::Image gallery;
  gallery.width = states * window_width;
  gallery.height = 3 * window_height;
  gallery.pixels.assign(static_cast<std::size_t>(gallery.width) * gallery.height, 0);
  std::vector<Qv_Windows_Test::Image> first_states;
  for (int row = 0; row < 3; ++row) {
    SCOPED_TRACE(row);
    const Editor_In_Look editor(looks[row]);
    const Qv_Object& canvas = editor.canvases.left_group;
    // Selects the boxes before the first image; Group then works on this selection.
    editor.canvases.left_widget.Set(VALUE, selection_scene::List_Of(editor.boxes));
    std::vector<Qv_Windows_Test::Image> images{editor.Image()};

    editor.Run(Editor_Menu_Command(editor.controls, "Edit", "Group"));
    // A wrong count ends the test here, before the part is looked up by its index.
    ASSERT_EQ(Parts(canvas), 2);
    EXPECT_TRUE(Part(canvas, 0).Derives_From(Qv_Resize_Parts_Group));  // in the place of the blue box
    images.push_back(editor.Image());

    editor.Run(Editor_Menu_Command(editor.controls, "Edit", "Duplicate"));
    ASSERT_EQ(Parts(canvas), 3);
    images.push_back(editor.Image());

    editor.Choose_Swatch(3);  // yellow
    // The fill is checked on the boxes inside part 2, the duplicate, as the colour has to reach
    // the members of the group.
    for (const Qv_Object& box : selection_scene::Objects_Of(Part(canvas, 2).Get(GRAPHICAL_PARTS))) {
      EXPECT_EQ(Qv_Style(box.Get(FILL_STYLE)).Get_Data(), Qv_Yellow.Get_Data());
    }
    images.push_back(editor.Image());

    for (int state = 0; state < states; ++state) {
      if (state > 0) {
        EXPECT_TRUE(Differ(images[state], images[state - 1])) << "state " << state;
      }
      Paste(images[state], gallery, state * window_width, row * window_height);
    }
    // Compares this look with the earlier ones. Its own image is added only afterwards, or it
    // would be compared with itself and fail.
    for (const Qv_Windows_Test::Image& other : first_states) EXPECT_TRUE(Differ(images[0], other));
    first_states.push_back(images[0]);
  }
  const std::filesystem::path path =
      gallery_images::Beside_Test_Program("editor_gallery.png");
  EXPECT_TRUE(Qv_Windows_Test::Save_PNG(gallery, path.string()));
}

}  // namespace
