// Fade groups: parts drawn through a stipple of VALUE percent, with the
// off-screen buffers kept on the screen per nesting depth.
#include "graphics/groups/fade_group.h"

#include <gtest/gtest.h>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/slot_reading.h"
#include "graphics/core/standard_styles.h"
#include "graphics/shapes/standard_shapes.h"
#include "scene.h"
#include "values_objects/lists/value_list.h"

namespace {

using scene::Pixel;

// The red square fills the whole group of 40 by 40, so any pixel of that area that is not red was
// hidden by the fade. SetUp does not settle; the tests do so after setting VALUE.
class Fade_Group : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = scene::Window("fade_canvas", 0, 0, 120, 80);
    fade_ = Qv_Fade_Group.Create("fade");
    fade_.Set(LEFT, 10).Set(TOP, 10).Set(WIDTH, 40).Set(HEIGHT, 40);
    Qv_Object square = Qv_Rectangle.Create("faded_square");
    square.Set(WIDTH, 40).Set(HEIGHT, 40).Set(FILL_STYLE, Qv_Red).Set(LINE_STYLE, Qv_Red);
    fade_.Add_Part(square);
    window_.Add_Part(fade_);
  }
  void TearDown() override {
    window_.Destroy();
    scene::Settle();
  }
  // How many pixels of the group's area show the part's red.
  int Red_Pixels() const {
    // The loops cover pixels 10 to 49 both ways, 1600 in all, which is the count expected at VALUE
    // 0.
    int red = 0;
    for (int y = 10; y < 50; ++y) {
      for (int x = 10; x < 50; ++x) red += Pixel(window_, x, y) == scene::Red ? 1 : 0;
    }
    return red;
  }
  Qv_Object window_, fade_;
};

TEST_F(Fade_Group, ValueIsThePercentageOfHiddenPixels) {
  // At 50 about 800 pixels should stay red and at 75 about 400; the bounds leave 100 either way,
  // so the exact pattern does not matter. At 99 none may remain.
  const struct {
    int value;
    int least_red, most_red;
  } cases[] = {{0, 1600, 1600}, {50, 700, 900}, {75, 300, 500}, {99, 0, 0}, {100, 0, 0}};
  for (const auto& c : cases) {
    fade_.Set(VALUE, c.value);
    scene::Settle();
    const int red = Red_Pixels();
    EXPECT_GE(red, c.least_red) << "VALUE " << c.value;
    EXPECT_LE(red, c.most_red) << "VALUE " << c.value;
    // The hidden pixels show the window's background.
    EXPECT_EQ(Pixel(window_, 60, 60), scene::White);
  }
}

// The inner group sits in the outer one, so their depths are 1 and 0, and each depth must have its
// own pair of buffers.
TEST_F(Fade_Group, NestedFadesUseTheirOwnBufferPairsThatOnlyGrow) {
  Qv_Object inner = Qv_Fade_Group.Create("inner_fade");
  inner.Set(WIDTH, 20).Set(HEIGHT, 20).Set(VALUE, 50);
  fade_.Add_Part(inner);
  EXPECT_EQ(static_cast<int>(fade_.Get(INTERNAL_FADE_DEPTH)), 0);
  EXPECT_EQ(static_cast<int>(inner.Get(INTERNAL_FADE_DEPTH)), 1);
  fade_.Set(VALUE, 50);
  scene::Settle();
  Qv_Drawonable* buffers[2][2] = {};
  for (int depth = 0; depth < 2; ++depth) {
    // The pointers are fetched once and read again after the resizing below, so the buffers must
    // grow in place.
    Qv_Fade_Buffers(Qv_Screen, depth, buffers[depth][0], buffers[depth][1]);
    ASSERT_NE(buffers[depth][0], nullptr);
    ASSERT_NE(buffers[depth][1], nullptr);
  }
  EXPECT_NE(buffers[0][0], buffers[1][0]);
  EXPECT_EQ(Qv_Value_List(Qv_Quiet_Slot(Qv_Screen, INTERNAL_DRAW_BUFFER)).Length(), 2);

  // Wide first, then tall: the buffers keep the larger size in each direction.
  fade_.Set(LEFT, 0).Set(WIDTH, 200).Set(HEIGHT, 20);
  scene::Settle();
  fade_.Set(WIDTH, 20).Set(HEIGHT, 150);
  scene::Settle();
  // TOP is still 10, so a height of 150 ends at 160, and the buffer has to reach that far. The
  // width of 200 must outlast the later, narrower size.
  EXPECT_GE(buffers[0][0]->width, 200);
  EXPECT_GE(buffers[0][0]->height, 160);
  EXPECT_EQ(buffers[0][1]->width, buffers[0][0]->width);
  EXPECT_EQ(buffers[0][1]->height, buffers[0][0]->height);
}

// Equal data pointers show that the stipple was reused and not just made alike. Below 0 the
// percentage counts as 0, and above 99 as 99.
TEST(Fade_Stipple, IsMadeOncePerClampedPercentage) {
  EXPECT_EQ(Qv_Fade_Stipple(30).Data(), Qv_Fade_Stipple(30).Data());
  EXPECT_EQ(Qv_Fade_Stipple(-4).Data(), Qv_Fade_Stipple(0).Data());
  EXPECT_EQ(Qv_Fade_Stipple(250).Data(), Qv_Fade_Stipple(99).Data());
  EXPECT_NE(Qv_Fade_Stipple(30).Data(), Qv_Fade_Stipple(31).Data());
}

}  // namespace
