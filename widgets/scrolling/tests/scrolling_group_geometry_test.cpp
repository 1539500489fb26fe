// The inner area and the scrollers' places over the three looks, with the
// scrollers on either side or hidden and with borders of several widths;
// then the scrollers' ranges, lengths and activity as the content grows and
// shrinks.
#include <gtest/gtest.h>

#include "graphics/core/standard_styles.h"
#include "tests/support/row_names.h"
#include "widgets/scrolling/tests/scrolling_scene.h"

namespace {

using quarvel_tests::PrintTo;
using scrolling_scene::Horizontal_Scroller;
using scrolling_scene::Inner_Area;
using scrolling_scene::Rect;
using scrolling_scene::Rect_Of;
using scrolling_scene::Vertical_Scroller;

enum class Border { black, none, four };

struct Placement_Row {
  const char* name;
  Qv_Widget_Look look;
  bool vertical_on_left, horizontal_on_top, vertical_shown, horizontal_shown;
  Border border;
  // Each is left, top, width and height, relative to the group. The scrollers have places even
  // when hidden, so these are filled in for every row.
  Rect inner, vertical, horizontal;
};

class Scrolling_Group_Placement : public testing::TestWithParam<Placement_Row> {};

// A shown scroller takes 18 pixels from the group, which leaves 150 - 18 = 132, and the border
// comes off twice: 132 - 2 * 1 = 130 for the inner area, or 132 - 2 * 4 = 124 with the thick line.
// A scroller on the left moves the inner area to 18 + 1 = 19. A hidden one gives its space back,
// so the width becomes 150 - 2 = 148. Motif scrollers are 20 wide and reach 2 pixels past the area
// at each end, hence 132 + 4 = 136 long, starting at -2.
TEST_P(Scrolling_Group_Placement, Puts_The_Inner_Area_Beside_The_Scrollers) {
  const Placement_Row& row = GetParam();
  scrolling_scene::Window_With_Group scene("placement", row.look);
  const Qv_Object& group = scene.group;
  group.Set(V_SCROLL_BAR_ON_LEFT, row.vertical_on_left)
      .Set(H_SCROLL_BAR_ON_TOP, row.horizontal_on_top)
      .Set(V_SCROLL_BAR, row.vertical_shown)
      .Set(H_SCROLL_BAR, row.horizontal_shown);
  // Border::black needs no branch, because the group already has that style.
  if (row.border == Border::none) group.Set(LINE_STYLE, 0);
  if (row.border == Border::four) group.Set(LINE_STYLE, Qv_Line_4);
  widget_scene::Settle();

  EXPECT_EQ(Inner_Area(group), row.inner);
  EXPECT_EQ(Rect_Of(Vertical_Scroller(group)), row.vertical);
  EXPECT_EQ(Rect_Of(Horizontal_Scroller(group)), row.horizontal);
  // VISIBLE alone tells a hidden scroller, since its rectangle is still worked out.
  EXPECT_EQ(static_cast<bool>(Vertical_Scroller(group).Get(VISIBLE)), row.vertical_shown);
  EXPECT_EQ(static_cast<bool>(Horizontal_Scroller(group).Get(VISIBLE)), row.horizontal_shown);
}

// The group is 150 by 150; Qv_Black (thickness 0) makes a border of 1.
const Placement_Row placement_rows[] = {
    {"motif_defaults", Qv_MOTIF_LOOK, false, false, true, true, Border::black,
     {1, 1, 130, 130}, {132, -2, 20, 136}, {-2, 132, 136, 20}},
    {"windows_defaults", Qv_WINDOWS_LOOK, false, false, true, true, Border::black,
     {1, 1, 130, 130}, {134, 0, 16, 132}, {0, 134, 132, 16}},
    {"macintosh_defaults", Qv_MACINTOSH_LOOK, false, false, true, true, Border::black,
     {1, 1, 130, 130}, {134, 0, 16, 132}, {0, 134, 132, 16}},
    {"motif_vertical_on_left", Qv_MOTIF_LOOK, true, false, true, true, Border::black,
     {19, 1, 130, 130}, {-2, -2, 20, 136}, {16, 132, 136, 20}},
    {"windows_horizontal_on_top", Qv_WINDOWS_LOOK, false, true, true, true, Border::black,
     {1, 19, 130, 130}, {134, 18, 16, 132}, {0, 0, 132, 16}},
    {"macintosh_both_on_near_sides", Qv_MACINTOSH_LOOK, true, true, true, true, Border::black,
     {19, 19, 130, 130}, {0, 18, 16, 132}, {18, 0, 132, 16}},
    {"motif_without_border", Qv_MOTIF_LOOK, false, false, true, true, Border::none,
     {0, 0, 132, 132}, {132, -2, 20, 136}, {-2, 132, 136, 20}},
    {"motif_border_of_four", Qv_MOTIF_LOOK, false, false, true, true, Border::four,
     {4, 4, 124, 124}, {132, -2, 20, 136}, {-2, 132, 136, 20}},
    {"windows_vertical_hidden", Qv_WINDOWS_LOOK, false, false, false, true, Border::black,
     {1, 1, 148, 130}, {134, 0, 16, 132}, {0, 134, 150, 16}},
    {"motif_both_hidden", Qv_MOTIF_LOOK, true, true, false, false, Border::black,
     {1, 1, 148, 148}, {-2, -2, 20, 154}, {-2, -2, 154, 20}},
};
INSTANTIATE_TEST_SUITE_P(Looks_And_Sides, Scrolling_Group_Placement, testing::ValuesIn(placement_rows),
                         quarvel_tests::Row_Name{});

struct Content_Row {
  const char* name;
  int inner_height;
  // False only when the content is smaller than the inner area; content of exactly the same size
  // keeps the scroller active.
  bool active;
  // Inner height less 130, but at least 1, so that the range never becomes empty or negative.
  int value_2;
  float percent_visible;
};

class Scroller_State : public testing::TestWithParam<Content_Row> {};

TEST_P(Scroller_State, Follows_The_Content_Size) {
  const Content_Row& row = GetParam();
  scrolling_scene::Window_With_Group scene("scroller_state");
  const Qv_Object& group = scene.group;
  // The offset is set while the content is still 400 tall, where 60 lies within the range of 270.
  // The content changes only after that, so the test sees how an existing scroll reacts.
  group.Set(Y_OFFSET, 60);
  widget_scene::Settle();
  group.Set(INNER_HEIGHT, row.inner_height);
  widget_scene::Settle();

  const Qv_Object scroller = Vertical_Scroller(group);
  EXPECT_EQ(static_cast<bool>(scroller.Get(ACTIVE)), row.active);
  EXPECT_EQ(static_cast<int>(scroller.Get(VALUE_2)), row.value_2);
  EXPECT_FLOAT_EQ(static_cast<float>(scroller.Get(PERCENT_VISIBLE)), row.percent_visible);
  // Content that fits scrolls back to the top, command and all.
  const int offset = row.active ? 60 : 0;
  EXPECT_EQ(static_cast<int>(group.Get(Y_OFFSET)), offset);
  EXPECT_EQ(static_cast<int>(scroller.Get(VALUE)), offset);
  // Scrolling back on deactivation goes through the command as well, so its VALUE is 0 and no
  // longer the initial 50. An active scroller keeps the 60, even in the row where VALUE_2 is 1.
  if (!row.active) {
    EXPECT_EQ(static_cast<int>(scroller.Get_Slot_Object(COMMAND).Get(VALUE)), 0);
  }
  EXPECT_EQ(static_cast<int>(scroller.Get(SMALL_INCREMENT)), 10);
  // The trough step comes from the group's height, 150 - 10, and stays the same however tall the
  // content is.
  EXPECT_EQ(static_cast<int>(scroller.Get(LARGE_INCREMENT)), 140);
}

// With 400 of content, 400 - 130 = 270 is the range and 130 / 400 = 0.325 the visible share. From
// 130 downwards the share stays at 1, also for empty content, where a plain division would be by
// zero.
const Content_Row content_rows[] = {
    {"taller_than_the_inner_area", 400, true, 270, 0.325f},
    {"as_tall_as_the_inner_area", 130, true, 1, 1.0f},
    {"shorter_than_the_inner_area", 100, false, 1, 1.0f},
    {"empty", 0, false, 1, 1.0f},
};
INSTANTIATE_TEST_SUITE_P(Content_Sizes, Scroller_State, testing::ValuesIn(content_rows), quarvel_tests::Row_Name{});

// The content is larger than the inner area here, so it is the group's ACTIVE alone that turns the
// scrollers off and takes both offsets to 0.
TEST(Scroller_State, An_Inactive_Group_Scrolls_Back_And_Deactivates_Both_Scrollers) {
  scrolling_scene::Window_With_Group scene("inactive_group");
  scene.group.Set(X_OFFSET, 30).Set(Y_OFFSET, 40);
  widget_scene::Settle();
  scene.group.Set(ACTIVE, false);
  widget_scene::Settle();
  EXPECT_FALSE(static_cast<bool>(Vertical_Scroller(scene.group).Get(ACTIVE)));
  EXPECT_FALSE(static_cast<bool>(Horizontal_Scroller(scene.group).Get(ACTIVE)));
  EXPECT_EQ(static_cast<int>(scene.group.Get(X_OFFSET)), 0);
  EXPECT_EQ(static_cast<int>(scene.group.Get(Y_OFFSET)), 0);
}

TEST(Scroller_State, An_Offset_Set_By_The_Program_Moves_The_Indicator_At_Once) {
  scrolling_scene::Window_With_Group scene("offset_from_program");
  const Qv_Object scroller = Vertical_Scroller(scene.group);
  const Qv_Object indicator = scroller.Get_Slot_Object(INTERNAL_SCROLL_INDICATOR);
  // Read before the offset changes, so that the last comparison can show a real movement.
  const int top_before = static_cast<int>(indicator.Get(TOP));
  scene.group.Set(Y_OFFSET, 270);
  widget_scene::Settle();
  EXPECT_EQ(static_cast<int>(scroller.Get(VALUE)), 270);
  // 270 is the end of the range, 400 - 130, so the indicator must stand at the far end of its
  // area.
  EXPECT_EQ(static_cast<int>(indicator.Get(TOP)), static_cast<int>(scroller.Get(SCROLL_AREA_MAX)));
  // Without this, an indicator that had been at the far end all along would pass too.
  EXPECT_GT(static_cast<int>(indicator.Get(TOP)), top_before);
  // No command took part.
  EXPECT_EQ(static_cast<int>(scroller.Get_Slot_Object(COMMAND).Get(VALUE)), 50);
  scene.group.Set(X_OFFSET, 135);
  widget_scene::Settle();
  EXPECT_EQ(static_cast<int>(Horizontal_Scroller(scene.group).Get(VALUE)), 135);
}

}  // namespace
