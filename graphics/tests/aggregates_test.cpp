// Groups on the pixels of a headless window: clipping to the group,
// invalid areas passed up through the group, and the upkeep of
// GRAPHICAL_PARTS in groups and their instances and copies.
#include "graphics/groups/aggregates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/standard_styles.h"
#include "graphics/window/window_update.h"
#include "scene.h"
#include "values_objects/lists/value_list.h"

namespace {

using scene::Pixel;

// Returns the names in list order and, on the way, expects each part's INTERNAL_RANK to equal its
// position, so every call checks the ranks too. A part without a name becomes "?", because a
// string cannot be built from a null pointer.
std::vector<std::string> Part_Names(const Qv_Object& group) {
  std::vector<std::string> names;
  const Qv_Value_List parts(group.Get(GRAPHICAL_PARTS));
  for (int index = 0; index < parts.Length(); ++index) {
    const Qv_Object part(parts.Get_Nth(index));
    names.emplace_back(part.Get_Name() != nullptr ? part.Get_Name() : "?");
    EXPECT_EQ(static_cast<int>(part.Get(INTERNAL_RANK)), index);
  }
  return names;
}

// The group lies at (10, 10) and is 30 by 30, so it covers the window's pixels 10 to 39 in both
// directions. SetUp settles once, so each test starts from a window that is already painted.
class Groups : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = scene::Window("group_canvas", 10, 10, 100, 100);
    group_ = Qv_Group.Create("group");
    group_.Set(LEFT, 10).Set(TOP, 10).Set(WIDTH, 30).Set(HEIGHT, 30);
    window_.Add_Part(group_);
    scene::Settle();
  }
  void TearDown() override { window_.Destroy(); }

  Qv_Object window_;
  Qv_Object group_;
};

// In window coordinates "under" spans columns 15 to 44 and rows 15 to 24, and "over" columns 20 to
// 29 and rows 10 to 49. The group cuts both after pixel 39, and (25, 16) lies in both boxes, so
// its colour shows the order.
TEST_F(Groups, DrawTheirPartsInOrderClippedToTheGroup) {
  Qv_Object under = scene::Box("under", 5, 5, 30, 10);
  Qv_Object over = scene::Box("over", 10, 0, 10, 40);
  over.Set(FILL_STYLE, Qv_Blue);
  group_.Add_Part(under);
  group_.Add_Part(over);
  EXPECT_EQ(Part_Names(group_), (std::vector<std::string>{"under", "over"}));
  // Emptied so that the log holds only the draws of the next repaint.
  scene::Draw_Log().clear();
  scene::Settle();
  EXPECT_EQ(scene::Draw_Log(), (std::vector<std::string>{"under", "over"}));
  EXPECT_EQ(Pixel(window_, 16, 16), scene::Red);
  EXPECT_EQ(Pixel(window_, 39, 16), scene::Red);    // the group's last column
  EXPECT_EQ(Pixel(window_, 40, 16), scene::White);  // cut at the group's edge
  EXPECT_EQ(Pixel(window_, 25, 16), scene::Blue);   // the later part lies on top
  EXPECT_EQ(Pixel(window_, 25, 9), scene::White);   // above the group
  EXPECT_EQ(Pixel(window_, 25, 39), scene::Blue);
  EXPECT_EQ(Pixel(window_, 25, 40), scene::White);

  // Taking the upper box away must uncover "under" at (25, 16) and leave the background at (25,
  // 30), which only "over" had covered. The removed box no longer goes with the window, so the
  // test destroys it itself.
  group_.Remove_Part(over);
  EXPECT_EQ(Part_Names(group_), (std::vector<std::string>{"under"}));
  scene::Settle();
  EXPECT_EQ(Pixel(window_, 25, 16), scene::Red);
  EXPECT_EQ(Pixel(window_, 25, 30), scene::White);
  over.Destroy();
}

TEST_F(Groups, AGroupWithoutWidthOrHeightDrawsNothing) {
  group_.Add_Part(scene::Box("hidden_by_size", 0, 0, 10, 10));
  scene::Settle();
  // Shows that the box was painted first; otherwise the white pixel below would prove nothing.
  ASSERT_EQ(Pixel(window_, 15, 15), scene::Red);
  group_.Set(WIDTH, 0);
  scene::Draw_Log().clear();
  scene::Settle();
  EXPECT_EQ(Pixel(window_, 15, 15), scene::White);
  // The empty log shows that the part's draw method was not even called, rather than called and
  // clipped.
  EXPECT_TRUE(scene::Draw_Log().empty());
}

TEST_F(Groups, AMovedPartRepaintsThroughTheGroup) {
  Qv_Object box = scene::Box("moving", 0, 0, 10, 10);
  group_.Add_Part(box);
  scene::Settle();
  ASSERT_EQ(Pixel(window_, 10, 10), scene::Red);
  // The box goes from window columns 10 to 19 to columns 25 to 34, so the group must pass up both
  // the area left behind and the new one.
  box.Set(LEFT, 15);
  scene::Settle();
  EXPECT_EQ(Pixel(window_, 10, 10), scene::White);
  EXPECT_EQ(Pixel(window_, 25, 10), scene::Red);
}

struct Clip_Case {
  int left, top, width, height;              // the part's rectangle in the group
  int out_left, out_top, out_width, out_height;  // in the owner's coordinates
};

// The second part starts at (5, 12) in the owner and ends at (15, 22); cut at (10, 20) it keeps 5
// by 2. The fourth runs from -10 to 0, so its cut left edge 10 lies past its right edge and the
// width is 0 - 10 = -10. A width below zero thus stands for nothing visible.
TEST(Clip_Part_Rectangle, CutsAtTheGroupsEdgesAndMovesIntoTheOwner) {
  // The group is at (10, 20), 30 by 40.
  const Clip_Case cases[] = {
      {5, 5, 10, 10, 15, 25, 10, 10},     // inside
      {-5, -8, 10, 10, 10, 20, 5, 2},     // partly left of and above the group
      {25, 35, 10, 10, 35, 55, 5, 5},     // partly right of and below it
      {-20, 0, 10, 10, 10, 20, -10, 10},  // wholly left of it: no width
      {40, 0, 5, 5, 50, 20, -10, 5},      // wholly right of it
  };
  for (const Clip_Case& c : cases) {
    // The function changes its first four arguments in place, so it works on copies and the row
    // stays intact for the message.
    int left = c.left, top = c.top, width = c.width, height = c.height;
    Qv_Clip_Part_Rectangle(left, top, width, height, 10, 20, 30, 40);
    EXPECT_EQ((std::vector<int>{left, top, width, height}),
              (std::vector<int>{c.out_left, c.out_top, c.out_width, c.out_height}))
        << "part at " << c.left << "," << c.top;
  }
}

TEST_F(Groups, InstancesAndCopiesKeepTheirOwnPartsInThePrototypesOrder) {
  Qv_Object prototype = Qv_Group.Create("three_boxes");
  for (const char* name : {"a", "b", "c"}) prototype.Add_Part(scene::Box(name, 0, 0, 5, 5));
  Qv_Object instance = prototype.Create("instance");
  const std::vector<std::string> expected{"a", "b", "c"};
  Qv_Value_List parts(instance.Get(GRAPHICAL_PARTS));
  ASSERT_EQ(parts.Length(), 3);
  for (int index = 0; index < 3; ++index) {
    const Qv_Object part(parts.Get_Nth(index));
    // The parts belong to the instance itself, while their prototypes are the boxes a, b and c:
    // the list is rebuilt with new parts, not shared.
    EXPECT_EQ(part.Get_Owner_Object(), instance);
    EXPECT_EQ(std::string(part.Get_Prototype().Get_Name()), expected[static_cast<std::size_t>(index)]);
    EXPECT_EQ(static_cast<int>(part.Get(INTERNAL_RANK)), index);
  }
  Qv_Object copy = instance.Copy("copy");
  parts = copy.Get(GRAPHICAL_PARTS);
  ASSERT_EQ(parts.Length(), 3);
  EXPECT_EQ(Qv_Object(parts.Get_Nth(0)).Get_Owner_Object(), copy);
  prototype.Destroy();
}

}  // namespace
