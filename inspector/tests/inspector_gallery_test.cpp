// An inspector window on a sample object in each widget look, saved side by
// side as inspector_window_gallery.png beside the test program.
#include <vector>

#include <gtest/gtest.h>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/shapes/standard_shapes.h"
#include "inspector/inspector_window.h"
#include "widgets/looks/look_cycling.h"
#include "widgets/test_support/gallery_images.h"
#include "widgets/test_support/widget_scene.h"

namespace {

using gallery_images::Beside_Test_Program;

TEST(Inspector_Gallery, AWindowInEachLook) {
  Qv_Object sample = Qv_Rectangle.Create("gallery_sample");
  sample.Set(LEFT, 10).Set(TOP, 20).Set(WIDTH, 30).Set(HEIGHT, 40);
  std::vector<Qv_Windows_Test::Image> images;
  for (Qv_Widget_Look look : {Qv_MOTIF_LOOK, Qv_WINDOWS_LOOK, Qv_MACINTOSH_LOOK}) {
    qv_set_default_widget_look(look);
    const Qv_Object window = make_inspector_window(sample, 10, 45, 0);
    widget_scene::Settle();
    Qv_Run_Event_Step(false);
    widget_scene::Settle();
    images.push_back(Qv_Windows_Test::Window_Image(widget_scene::Host_Window(window)));
    kill_window(window);
  }
  qv_set_default_widget_look(Qv_MOTIF_LOOK);
  sample.Destroy();

  for (const auto& image : images) {
    ASSERT_EQ(image.height, images.front().height);
    // A light background behind the view, and text in its first line.
    const Qv_Host_Colour background = image.At(image.width / 2, image.height - 40);
    EXPECT_GE(background & 0xFF, 0xF0u);
    int inked = 0;
    for (int y = 15; y < 30; ++y) {
      for (int x = 4; x < 200; ++x) inked += image.At(x, y) != background;
    }
    EXPECT_GT(inked, 50);
  }
  const Qv_Windows_Test::Image gallery = gallery_images::Side_By_Side(images, 0, 0);
  EXPECT_TRUE(Qv_Windows_Test::Save_PNG(gallery, Beside_Test_Program("inspector_window_gallery.png").string()));
}

}  // namespace
