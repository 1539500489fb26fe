// The gallery of text widgets and dialogs: a row per look (Motif, Windows,
// Macintosh) holding a text input widget idle, editing with the whole text
// selected, key selected and inactive, then an alert and a text dialog, saved
// as dialog_gallery.png beside the test program.
#include <algorithm>
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "interactors/commands/command.h"
#include "widgets/dialogs/dialog_prototypes.h"
#include "widgets/dialogs/tests/dialog_scene.h"
#include "widgets/foundation/explicit_widget_run.h"
#include "widgets/looks/look_cycling.h"
#include "widgets/looks/widget_look.h"
#include "widgets/test_support/gallery_images.h"
#include "widgets/text_input/tests/text_input_scene.h"
#include "widgets/text_input/text_input_prototypes.h"

namespace {

using gallery_images::Images_Differ;
using gallery_images::Paste;
using Image = Qv_Windows_Test::Image;

constexpr int gap = 8;
constexpr Qv_Host_Colour background = 0xFFFFFF;
constexpr Qv_Widget_Look order[] = {Qv_MOTIF_LOOK, Qv_WINDOWS_LOOK, Qv_MACINTOSH_LOOK};

Image Text_Widgets_In(Qv_Widget_Look look) {
  text_input_scene::Window_Of_Text_Widgets scene("dialog_gallery_widgets",
                                                 text_input_scene::Gallery_States * text_input_scene::Gallery_Cell_Width,
                                                 text_input_scene::Gallery_Cell_Height);
  text_input_scene::Add_Gallery_Row(scene, look, 0);
  return Qv_Windows_Test::Window_Image(scene.Host());
}

// A dialog made from the prototype, shown in the look without waiting for
// it. Its widgets follow the default look, which is the look asked for
// meanwhile.
Image Dialog_In(const Qv_Object& prototype, Qv_Widget_Look look, const char* prompt) {
  qv_set_default_widget_look(look);
  Qv_Object dialog = prototype.Create();
  Qv_Value_List lines;
  lines.Add(prompt);
  dialog.Set(ITEMS, lines).Set(VALUE, "Ada");
  dialog.Set(LEFT, 40).Set(TOP, 40).Set(VISIBLE, true);
  Qv_Screen.Add_Part(dialog);
  widget_scene::Deliver_Queued_Input();
  if (prototype == Qv_Text_Input_Dialog) Qv_Explicit_Widget_Start(dialog_scene::Text_Field_Of(dialog), Qv_Value("Ada"));
  widget_scene::Deliver_Queued_Input();
  const Image image = Qv_Windows_Test::Window_Image(widget_scene::Host_Window(dialog));
  dialog.Destroy();
  qv_set_default_widget_look(Qv_NATIVE_LOOK);
  widget_scene::Settle();
  return image;
}

TEST(Dialog_Gallery, Shows_Text_Widgets_An_Alert_And_A_Text_Dialog_In_Each_Look) {
  std::vector<std::vector<Image>> rows;
  for (Qv_Widget_Look look : order) {
    rows.push_back({Text_Widgets_In(look), Dialog_In(Qv_Alert_Dialog, look, "Value must be a number."),
                    Dialog_In(Qv_Text_Input_Dialog, look, "Your name?")});
  }
  int width = 0, height = gap;
  for (const std::vector<Image>& row : rows) {
    int row_width = gap, row_height = 0;
    for (const Image& piece : row) {
      row_width += piece.width + gap;
      row_height = std::max(row_height, piece.height);
    }
    width = std::max(width, row_width);
    height += row_height + gap;
  }
  Image gallery{width, height, std::vector<Qv_Host_Colour>(static_cast<std::size_t>(width) * height, background)};
  int top = gap;
  for (const std::vector<Image>& row : rows) {
    int left = gap, row_height = 0;
    for (const Image& piece : row) {
      Paste(gallery, piece, left, top);
      left += piece.width + gap;
      row_height = std::max(row_height, piece.height);
    }
    top += row_height + gap;
  }
  const std::filesystem::path path = gallery_images::Beside_Test_Program("dialog_gallery.png");
  EXPECT_TRUE(Qv_Windows_Test::Save_PNG(gallery, path.string()));
  EXPECT_TRUE(std::filesystem::exists(path));

  // Each look draws the widgets and both dialogs in its own way.
  for (std::size_t piece = 0; piece < 3; ++piece) {
    EXPECT_TRUE(Images_Differ(rows[0][piece], rows[1][piece])) << "piece " << piece << ": Motif and Windows";
    EXPECT_TRUE(Images_Differ(rows[1][piece], rows[2][piece])) << "piece " << piece << ": Windows and Macintosh";
  }
  // The dialogs are at least 120 by 75 pixels, the text dialog larger than the alert.
  for (const std::vector<Image>& row : rows) {
    EXPECT_GE(row[1].width, 120);
    EXPECT_GE(row[1].height, 75);
    EXPECT_GT(row[2].height, row[1].height);
  }
}

}  // namespace
