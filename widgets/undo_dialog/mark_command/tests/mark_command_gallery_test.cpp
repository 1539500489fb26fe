// The gallery of the Mark Command dialog: the undo dialog with the Mark
// Command dialog shown in it for a command marked with F5 that repeats on
// the current selection, side by side in each look (Motif, Windows,
// Macintosh), saved as mark_command_gallery.png beside the test program.
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "graphics/core/standard_styles.h"
#include "widgets/looks/widget_look.h"
#include "widgets/test_support/gallery_images.h"
#include "widgets/undo_dialog/mark_command/tests/mark_scene.h"

namespace {

using gallery_images::Image;

constexpr int gap = 8;
constexpr Qv_Host_Colour background = 0xFFFFFF;
constexpr Qv_Widget_Look order[] = {Qv_MOTIF_LOOK, Qv_WINDOWS_LOOK, Qv_MACINTOSH_LOOK};

TEST(Mark_Command_Gallery, Shows_The_Dialog_Inside_The_Undo_Dialog_In_Each_Look) {
  mark_scene::Mark_Scene scene("mark_command_gallery");
  scene.Duplicate("a");
  scene.Duplicate("bc");
  scene.Mark(1, mark_scene::F5, true);
  scene.Choose(1);

  std::vector<Image> pieces;
  std::vector<Image> dialogs;
  for (Qv_Widget_Look look : order) {
    scene.undo_dialog.Set(WIDGET_LOOK, Qv_Widget_Look_Value(look));
    widget_scene::Settle();
    scene.Mark_With([&](mark_scene::User& user) {
      user.Then([&] {
        widget_scene::Settle();
        const Qv_Object dialog = scene.Mark_Dialog();
        Image piece = Qv_Windows_Test::Window_Image(widget_scene::Host_Window(scene.undo_dialog));
        dialogs.push_back(Qv_Windows_Test::Window_Image(widget_scene::Host_Window(dialog)));
        gallery_images::Paste(piece, dialogs.back(), static_cast<int>(dialog.Get(LEFT)),
                              static_cast<int>(dialog.Get(TOP)));
        pieces.push_back(piece);
      });
      user.Then([&] { scene.Press(mark_scene::Cancel); });
    });
  }
  scene.undo_dialog.Set(WIDGET_LOOK, Qv_Widget_Look_Value(Qv_MOTIF_LOOK));
  ASSERT_EQ(pieces.size(), 3u);
  const Image gallery = gallery_images::Side_By_Side(pieces, gap, background);
  const std::filesystem::path path = gallery_images::Beside_Test_Program("mark_command_gallery.png");
  EXPECT_TRUE(Qv_Windows_Test::Save_PNG(gallery, path.string()));

  // The dialog is 400 by 150, framed by a black 2-pixel line, filled light
  // green where nothing is drawn, and each look draws its widgets its own way.
  for (std::size_t look = 0; look < 3; ++look) {
    const Image& dialog = dialogs[look];
    ASSERT_EQ(dialog.width, 400);
    ASSERT_EQ(dialog.height, 150);
    for (int inset : {0, 1}) {
      EXPECT_EQ(dialog.At(inset, 75), widget_scene::Colour_Of(Qv_Black)) << look;
      EXPECT_EQ(dialog.At(200, 149 - inset), widget_scene::Colour_Of(Qv_Black)) << look;
    }
    EXPECT_EQ(dialog.At(390, 140), widget_scene::Colour_Of(Qv_Motif_Light_Green)) << look;
    if (look > 0) {
      EXPECT_TRUE(gallery_images::Images_Differ(dialogs[look - 1], dialog)) << look;
    }
  }
}

}  // namespace
