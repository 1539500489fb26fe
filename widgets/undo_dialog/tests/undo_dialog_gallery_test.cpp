// The gallery of the undo dialog: the dialog showing a history of three
// commands (the oldest marked with F5, the two-object Duplicate chosen, so
// that Expand is active and Flash Object not) with "Record Selections"
// ticked, side by side in each look (Motif, Windows, Macintosh), saved as
// undo_dialog_gallery.png beside the test program.
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "widgets/commands/copy_commands.h"
#include "widgets/commands/stacking_commands.h"
#include "widgets/commands/tests/editing_scene.h"
#include "widgets/looks/widget_look.h"
#include "widgets/test_support/gallery_images.h"
#include "widgets/undo_dialog/tests/undo_dialog_scene.h"
#include "windows_layer/input/input_char.h"

namespace {

using gallery_images::Image;
using undo_dialog_scene::Button;

constexpr int gap = 8;
constexpr Qv_Host_Colour background = 0xFFFFFF;
constexpr Qv_Widget_Look order[] = {Qv_MOTIF_LOOK, Qv_WINDOWS_LOOK, Qv_MACINTOSH_LOOK};

TEST(Undo_Dialog_Gallery, Shows_A_History_With_A_Chosen_And_A_Marked_Command_In_Each_Look) {
  editing_scene::Editing_Canvas canvas("undo_dialog_gallery_canvas");
  const Qv_Object duplicate = canvas.Attach(Qv_Duplicate_Objects_Command);
  const Qv_Object to_top = canvas.Attach(Qv_To_Top_Objects_Command);
  canvas.Select("a");
  canvas.Run(duplicate);
  canvas.Select("bc");
  canvas.Run(duplicate);
  canvas.Select("a");
  canvas.Run(to_top);
  canvas.Entry(2).Set(INTERNAL_MARK_ACCELERATOR, Qv_Input_Char("F5").Pack_As_Value(),
                      Qv_Set_May_Create | Qv_Set_May_Exist);

  undo_dialog_scene::Shown_Undo_Dialog shown("undo_dialog_gallery", canvas.handler);
  shown.dialog.Set(SELECTION_WIDGET, canvas.widget).Set(LEFT, 320);
  widget_scene::Settle();
  shown.Click_Entry(2);
  shown.Click_Item(INTERNAL_UNDO_OPTIONS, 0);
  ASSERT_EQ(shown.Entry_Labels().size(), 3u);
  ASSERT_TRUE(shown.Active(Button::Expand));

  std::vector<Image> pieces;
  for (Qv_Widget_Look look : order) {
    shown.dialog.Set(WIDGET_LOOK, Qv_Widget_Look_Value(look));
    widget_scene::Settle();
    pieces.push_back(Qv_Windows_Test::Window_Image(widget_scene::Host_Window(shown.dialog)));
  }
  const Image gallery = gallery_images::Side_By_Side(pieces, gap, background);
  const std::filesystem::path path = gallery_images::Beside_Test_Program("undo_dialog_gallery.png");
  EXPECT_TRUE(Qv_Windows_Test::Save_PNG(gallery, path.string()));
  EXPECT_TRUE(std::filesystem::exists(path));

  // Each look draws the dialog in its own way, at the dialog's size.
  for (std::size_t look = 0; look < 3; ++look) {
    EXPECT_EQ(pieces[look].width, 425);
    EXPECT_EQ(pieces[look].height, 400);
    if (look > 0) {
      EXPECT_TRUE(gallery_images::Images_Differ(pieces[look - 1], pieces[look])) << look;
    }
  }
}

}  // namespace
