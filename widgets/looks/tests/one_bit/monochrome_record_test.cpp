// On a display of one bit per pixel every widget gets the monochrome
// colours record, whatever its fill style. This program makes its host with
// one bit per pixel and starts the toolkit on it.
#include <gtest/gtest.h>

#include "graphics/core/standard_styles.h"
#include "windows_layer/testing/windows_test.h"
#include "toolkit/start_up.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/looks/border_rectangle.h"
#include "widgets/looks/computed_colors.h"
#include "widgets/test_support/widget_scene.h"

namespace {

class One_Bit_Environment : public ::testing::Environment {
 public:
  void SetUp() override {
    Qv_Windows_Test::Config config;
    config.bits_per_pixel = 1;
    Qv_Windows_Test::Reset(config);
    Qv_Start_Up();
  }
  void TearDown() override { Qv_Shut_Down(); }
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new One_Bit_Environment);

TEST(Monochrome_Record, Serves_Every_Widget_In_A_One_Bit_Window) {
  Qv_Object window = widget_scene::Shown_Window("one_bit_window", 10, 10, 120, 60);
  ASSERT_EQ(Qv_Window_Drawonable(window)->depth, 1);
  Qv_Object purple = Qv_Border_Rectangle.Create();
  Qv_Object red = Qv_Border_Rectangle.Create();
  red.Set(FILL_STYLE, Qv_Red).Set(LEFT, 60);
  window.Add_Part(purple);
  window.Add_Part(red);
  widget_scene::Settle();
  const Computed_Colors_Record record(purple.Get(INTERNAL_STYLE_RECORD));
  EXPECT_EQ(record.Data(), Computed_Colors_Record::Monochrome().Data());
  EXPECT_EQ(Computed_Colors_Record(red.Get(INTERNAL_STYLE_RECORD)).Data(), record.Data());
  EXPECT_EQ(record->fore.Data(), Qv_White.Data());
  EXPECT_EQ(record->back.Data(), Qv_White.Data());
  EXPECT_EQ(record->shad.Data(), Qv_Black.Data());
  EXPECT_EQ(record->high.Data(), Qv_Opaque_Gray_Stipple.Data());
  EXPECT_FALSE(Qv_Handle_Is_Set(record->high2));
  EXPECT_TRUE(record->light);
  // The face of the Windows look is the record's white.
  EXPECT_EQ(widget_scene::Pixel(window, 25, 25), widget_scene::Colour_Of(Qv_White));
  window.Destroy();
  widget_scene::Settle();
}

TEST(Monochrome_Record, Outside_A_Window_The_Fill_Style_Counts) {
  Qv_Object box = Qv_Border_Rectangle.Create();
  box.Set(FILL_STYLE, Qv_Red);
  const Computed_Colors_Record record(box.Get(INTERNAL_STYLE_RECORD));
  EXPECT_NE(record.Data(), Computed_Colors_Record::Monochrome().Data());
  EXPECT_FALSE(record->light);
  box.Destroy();
}

}  // namespace
