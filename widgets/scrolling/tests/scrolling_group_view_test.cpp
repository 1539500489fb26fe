// What a scrolling group shows and where: the content drawn shifted by the
// offset and clipped to the inner area, damage of content parts cut to the
// inner area before it reaches the owner, points translated out of the
// content, and hit tests in scrolled coordinates that never answer over a
// scroller.
#include <vector>

#include <gtest/gtest.h>

#include "graphics/core/point_in.h"
#include "graphics/core/standard_styles.h"
#include "graphics/groups/aggregates.h"
#include "graphics/groups/fade_group.h"
#include "graphics/shapes/standard_shapes.h"
#include "graphics/window/window_update.h"
#include "tests/support/row_names.h"
#include "widgets/scrolling/tests/scrolling_scene.h"

namespace {

using quarvel_tests::PrintTo;
using scrolling_scene::Rect;
using widget_scene::Colour_Of;
using widget_scene::Pixel;

// The group of the scene lies at (10, 20) in its window; its inner area
// starts 1 pixel in, so content point (cx, cy) shows at (11 + cx - X_OFFSET,
// 21 + cy - Y_OFFSET).
Qv_Object Add_Box(const Qv_Object& group, int left, int top, const Qv_Style& fill) {
  Qv_Object box = Qv_Rectangle.Create();
  box.Set(LEFT, left).Set(TOP, top).Set(WIDTH, 20).Set(HEIGHT, 20).Set(LINE_STYLE, 0).Set(FILL_STYLE, fill);
  group.Add_Part(box);
  return box;
}

TEST(Scrolling_Group_Drawing, Shows_The_Content_Shifted_By_The_Offset_Through_The_Inner_Area) {
  scrolling_scene::Window_With_Group scene("drawing");
  scene.group.Set(INNER_FILL_STYLE, Qv_White);
  Add_Box(scene.group, 0, 0, Qv_Red);
  Add_Box(scene.group, 0, 100, Qv_Blue);
  Add_Box(scene.group, 40, 125, Qv_Green);
  widget_scene::Settle();
  EXPECT_EQ(Pixel(scene.window, 15, 25), Colour_Of(Qv_Red));
  EXPECT_EQ(Pixel(scene.window, 15, 125), Colour_Of(Qv_Blue));
  // The green box reaches 15 rows below the inner area: its last shown row
  // is the inner area's, the frame below is not painted over.
  EXPECT_EQ(Pixel(scene.window, 55, 150), Colour_Of(Qv_Green));
  EXPECT_EQ(Pixel(scene.window, 55, 151), Colour_Of(Qv_Black));

  scene.group.Set(Y_OFFSET, 100).Set(X_OFFSET, 5);
  widget_scene::Settle();
  EXPECT_EQ(Pixel(scene.window, 11, 25), Colour_Of(Qv_Blue));
  EXPECT_EQ(Pixel(scene.window, 30, 25), Colour_Of(Qv_White));
  EXPECT_EQ(Pixel(scene.window, 50, 50), Colour_Of(Qv_Green));
  // The red box is scrolled out above; nothing of it is drawn over the frame.
  EXPECT_EQ(Pixel(scene.window, 12, 20), Colour_Of(Qv_Black));
}

// With many parts the group finds the ones to draw through a grid of their
// extents; a part that moves or arrives is drawn where it is now.
TEST(Scrolling_Group_Drawing, Draws_Moved_And_Added_Parts_Among_Many) {
  scrolling_scene::Window_With_Group scene("many_parts");
  scene.group.Set(INNER_FILL_STYLE, Qv_White).Set(INNER_HEIGHT, 4000);
  for (int i = 0; i < 400; ++i) Add_Box(scene.group, 200 + (i % 20) * 30, (i / 20) * 30, Qv_Blue);
  const Qv_Object mover = Add_Box(scene.group, 0, 1000, Qv_Red);
  scene.group.Set(Y_OFFSET, 300);
  widget_scene::Settle();
  EXPECT_EQ(Pixel(scene.window, 15, 25), Colour_Of(Qv_White));
  mover.Set(TOP, 300);
  widget_scene::Settle();
  EXPECT_EQ(Pixel(scene.window, 15, 25), Colour_Of(Qv_Red));
  mover.Set(LEFT, 60);
  widget_scene::Settle();
  EXPECT_EQ(Pixel(scene.window, 15, 25), Colour_Of(Qv_White));
  EXPECT_EQ(Pixel(scene.window, 75, 25), Colour_Of(Qv_Red));
  Add_Box(scene.group, 0, 340, Qv_Green);
  widget_scene::Settle();
  EXPECT_EQ(Pixel(scene.window, 15, 65), Colour_Of(Qv_Green));
}

TEST(Scrolling_Group_Drawing, Frames_The_Inner_Area_Only_With_A_Line_Style) {
  scrolling_scene::Window_With_Group scene("frame");
  scene.group.Set(INNER_FILL_STYLE, Qv_White);
  widget_scene::Settle();
  EXPECT_EQ(Pixel(scene.window, 60, 20), Colour_Of(Qv_Black));
  scene.group.Set(LINE_STYLE, 0);
  widget_scene::Settle();
  EXPECT_EQ(Pixel(scene.window, 60, 20), Colour_Of(Qv_White));
}

// Through a half fade, every pixel that the stipple lets through shows what
// the group draws there: its mask covers the frame, the inner area and the
// content where it is shown, scrolled and clipped.
TEST(Scrolling_Group_Drawing, Masks_What_It_Draws_When_Faded) {
  scrolling_scene::Window_With_Group scene("faded");
  Qv_Object fade = Qv_Fade_Group.Create();
  fade.Set(WIDTH, 300).Set(HEIGHT, 240).Set(VALUE, 50);
  scene.group.Detach_From_Owner();
  fade.Add_Part(scene.group);
  scene.window.Add_Part(fade);
  scene.group.Set(INNER_FILL_STYLE, Qv_Blue);
  Add_Box(scene.group, 0, 100, Qv_Red);
  Add_Box(scene.group, 100, 0, Qv_Green);
  scene.group.Set(Y_OFFSET, 100);
  widget_scene::Settle();
  // Shown: the red box at the inner area's top left and the blue inner area
  // below it; the green box is scrolled out of view above.
  const struct {
    const char* what;
    int left, top;
    Qv_Style colour;
  } areas[] = {{"red box", 11, 21, Qv_Red}, {"inner area", 11, 60, Qv_Blue}};
  for (const auto& area : areas) {
    int shown = 0, white = 0;
    for (int y = area.top; y < area.top + 20; ++y) {
      for (int x = area.left; x < area.left + 20; ++x) {
        const Qv_Host_Colour pixel = Pixel(scene.window, x, y);
        shown += pixel == Colour_Of(area.colour) ? 1 : 0;
        white += pixel == Colour_Of(Qv_White) ? 1 : 0;
      }
    }
    EXPECT_GE(shown, 150) << area.what;
    EXPECT_EQ(shown + white, 400) << area.what;
  }
}

// An owner that keeps the rectangles its parts report.
std::vector<Rect> reported;
void record_invalid(Qv_Object, Qv_Object, int left, int top, int width, int height) {
  reported.push_back({left, top, width, height});
}
Qv_Registered_Method<Qv_Invalid_Method_Type> record_invalid_wrapper(record_invalid, "scrolling_test_record_invalid");

struct Damage_Row {
  const char* name;
  bool from_scroller;
  Rect damage;
  std::vector<Rect> expected;
};

class Scrolling_Group_Invalidation : public testing::TestWithParam<Damage_Row> {};

TEST_P(Scrolling_Group_Invalidation, Cuts_Content_Damage_To_The_Inner_Area) {
  const Damage_Row& row = GetParam();
  Qv_Object owner = Qv_Aggregate.Create();
  owner.Set(INTERNAL_INVALID_METHOD, &record_invalid_wrapper);
  Qv_Object group = Qv_Scrolling_Group.Create();
  group.Set(LEFT, 10).Set(TOP, 20).Set(Y_OFFSET, 100);
  owner.Add_Part(group);
  const Qv_Object part = row.from_scroller ? scrolling_scene::Vertical_Scroller(group) : Add_Box(group, 0, 100, Qv_Red);
  reported.clear();
  Qv_Invalidate_Area(group, part, row.damage.left, row.damage.top, row.damage.width, row.damage.height);
  EXPECT_EQ(reported, row.expected);
  owner.Destroy();
}

// The inner area lies at (11, 21) in the owner, 130 by 130, showing content
// rows from 100 on.
const Damage_Row damage_rows[] = {
    {"inside", false, {5, 110, 20, 20}, {{16, 31, 20, 20}}},
    {"partly_above", false, {5, 90, 20, 20}, {{16, 21, 20, 10}}},
    {"partly_right", false, {120, 110, 20, 20}, {{131, 31, 10, 20}}},
    {"wholly_above", false, {5, 40, 20, 20}, {}},
    {"wholly_below", false, {5, 240, 20, 20}, {}},
    {"scroller_cut_to_the_group", true, {132, -2, 20, 136}, {{142, 20, 18, 134}}},
};
INSTANTIATE_TEST_SUITE_P(Damaged_Rectangles, Scrolling_Group_Invalidation, testing::ValuesIn(damage_rows),
                         quarvel_tests::Row_Name{});

TEST(Scrolling_Group_Coordinates, Translates_Content_Points_By_The_Offset_And_Scroller_Points_Without) {
  scrolling_scene::Window_With_Group scene("coordinates");
  scene.group.Set(Y_OFFSET, 100).Set(X_OFFSET, 3);
  const Qv_Object box = Add_Box(scene.group, 5, 105, Qv_Red);
  widget_scene::Settle();
  int x = 0, y = 0;
  ASSERT_TRUE(Qv_Convert_Coordinates(box, 0, 0, scene.window, x, y));
  EXPECT_EQ(x, 10 + 1 + 5 - 3);
  EXPECT_EQ(y, 20 + 1 + 5);
  ASSERT_TRUE(Qv_Convert_Coordinates(scrolling_scene::Vertical_Scroller(scene.group), 0, 0, scene.window, x, y));
  EXPECT_EQ(x, 10 + 132);
  EXPECT_EQ(y, 20 - 2);
}

TEST(Scrolling_Group_Hit_Tests, Find_Content_In_Scrolled_Coordinates_And_Nothing_Over_A_Scroller) {
  scrolling_scene::Window_With_Group scene("hit_tests");
  const Qv_Object box = Add_Box(scene.group, 0, 100, Qv_Red);
  scene.group.Set(Y_OFFSET, 100);
  widget_scene::Settle();
  // Owner point (LEFT + ~CLIP_LEFT~ + 5, TOP + ~CLIP_TOP~ + 5) is content
  // point (5, 105).
  const int x = 10 + 1 + 5, y = 20 + 1 + 5;
  EXPECT_EQ(Qv_Hit_Test_Part(scene.group, x, y, scene.window, false, true), box);
  EXPECT_EQ(Qv_Hit_Test_Leaf(scene.group, x, y, scene.window, false, true), box);
  EXPECT_EQ(Qv_Hit_Test_Object(scene.group, x, y, scene.window), scene.group);
  // Where the box would lie unscrolled there is only the group itself.
  EXPECT_FALSE(Qv_Hit_Test_Part(scene.group, x, y + 100, scene.window, false, true).Valid());
  EXPECT_EQ(Qv_Hit_Test_Part(scene.group, x + 40, y, scene.window, true, true), scene.group);
  // Over the vertical scroller: the group is hit, no part of it is.
  const int over_scroller_x = 10 + 140;
  EXPECT_EQ(Qv_Hit_Test_Object(scene.group, over_scroller_x, y, scene.window), scene.group);
  EXPECT_FALSE(Qv_Hit_Test_Part(scene.group, over_scroller_x, y, scene.window, true, true).Valid());
  EXPECT_FALSE(Qv_Hit_Test_Leaf(scene.group, over_scroller_x, y, scene.window, true, true).Valid());
  scene.group.Set(PRETEND_TO_BE_LEAF, true, Qv_Set_May_Create | Qv_Set_May_Exist);
  EXPECT_EQ(Qv_Hit_Test_Leaf(scene.group, x, y, scene.window, false, true), scene.group);
  scene.group.Set(VISIBLE, false);
  EXPECT_FALSE(Qv_Hit_Test_Object(scene.group, x, y, scene.window).Valid());
}

}  // namespace
