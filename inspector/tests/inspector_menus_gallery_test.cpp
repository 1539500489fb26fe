// An inspector window with its menu bar and its View menu open, in each
// widget look, saved side by side as inspector_menus_gallery.png beside the
// test program.
#include <vector>

#include <gtest/gtest.h>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/shapes/standard_shapes.h"
#include "inspector/inspector_window.h"
#include "inspector/tests/inspector_menus.h"
#include "widgets/looks/look_cycling.h"
#include "widgets/test_support/gallery_images.h"

namespace {

using gallery_images::Image;

// The top-left corner of the window's client area on the screen.
Qv_Windows_Test::Point Client_Corner(Qv_Host_Window window) {
  const Qv_Windows_Test::Window_Info info = Qv_Windows_Test::Info(window);
  // The side borders are assumed equal, and the bottom border as thick as a side one, so any title
  // bar height is left out by measuring up from the bottom. With a frame from 100 to 508 across
  // and a client width of 400, the border is 4; a frame bottom of 530 and a client height of 320
  // then give a top of 206.
  const int border = (info.frame.right - info.frame.left - info.client.width) / 2;
  return {info.frame.left + border, info.frame.bottom - border - info.client.height};
}

// How many pixels of the rectangle differ from the colour.
int Inked(const Image& image, int left, int top, int width, int height, Qv_Host_Colour colour) {
  int inked = 0;
  for (int y = top; y < top + height; ++y) {
    // The comparison adds 1 for a differing pixel and 0 for an equal one.
    for (int x = left; x < left + width; ++x) inked += image.At(x, y) != colour;
  }
  return inked;
}

TEST(Inspector_Menus_Gallery, AWindowWithItsViewMenuOpenInEachLook) {
  Qv_Object sample = Qv_Rectangle.Create("menus_gallery_sample");
  sample.Set(LEFT, 10).Set(TOP, 20).Set(WIDTH, 30).Set(HEIGHT, 40);
  std::vector<Image> images;
  for (Qv_Widget_Look look : {Qv_MOTIF_LOOK, Qv_WINDOWS_LOOK, Qv_MACINTOSH_LOOK}) {
    qv_set_default_widget_look(look);
    const Qv_Object window = make_inspector_window(sample, 10, 45, 0);
    window.Set(HEIGHT, 320);
    widget_scene::Settle();
    // The left button stays down after this call, which keeps the drag going until the release at
    // the end of the loop body.
    inspector_menus::Open_Menu(window, "View");
    const Qv_Object pop_down = inspector_menus::Pop_Down_Of(window, "View");
    ASSERT_TRUE(inspector_menus::Shown(pop_down));
    Qv_Run_Event_Step(false);
    widget_scene::Settle();
    const Qv_Host_Window host = widget_scene::Host_Window(window);
    const Qv_Host_Window menu_host = widget_scene::Host_Window(pop_down);
    // The pop-down has a host window of its own, so it is missing from this image and is taken
    // separately, then pasted in.
    Image shot = Qv_Windows_Test::Window_Image(host);
    const Image menu = Qv_Windows_Test::Window_Image(menu_host);
    const Qv_Windows_Test::Point corner = Client_Corner(host);
    const Qv_Windows_Test::Point menu_corner = Client_Corner(menu_host);
    // Both corners are on the screen, so their difference is the menu's place within the window's
    // image.
    const int left = menu_corner.x - corner.x;
    const int top = menu_corner.y - corner.y;
    // The menu must fit inside the window's image at its right and bottom edges before it is
    // pasted there.
    ASSERT_LE(left + menu.width, shot.width);
    ASSERT_LE(top + menu.height, shot.height);
    // The menu's entries are drawn, and so are the bar's titles.
    EXPECT_GT(Inked(menu, 0, 0, menu.width, menu.height, menu.At(menu.width / 2, menu.height - 2)), 200);
    // The rows above the pop-down hold the bar, and a pixel near its right end serves as the
    // background colour.
    EXPECT_GT(Inked(shot, 0, 0, shot.width, top, shot.At(shot.width - 3, 2)), 100);
    gallery_images::Paste(shot, menu, left, top);
    images.push_back(shot);
    // Releasing near the lower right corner, away from the menu, ends the drag and must hide the
    // pop-down.
    Qv_Windows_Test::Move_Pointer_In(host, shot.width - 10, shot.height - 10);
    Qv_Windows_Test::Release(Qv_Windows_Test::Button::Left);
    widget_scene::Deliver_Queued_Input();
    EXPECT_FALSE(inspector_menus::Shown(pop_down));
    kill_window(window);
  }
  // The default look is shared by the whole program, so the loop's last choice must not carry over
  // to later tests.
  qv_set_default_widget_look(Qv_MOTIF_LOOK);
  sample.Destroy();
  const Image gallery = gallery_images::Side_By_Side(images, 10, 0x707070);
  EXPECT_TRUE(Qv_Windows_Test::Save_PNG(gallery, gallery_images::Beside_Test_Program("inspector_menus_gallery.png").string()));
}

}  // namespace
