// Group and Ungroup through the undo handler: stacking places, coordinates,
// owners and selection after do, undo, redo, selective undo and repeats;
// the same group object rebuilt by undo; Ungroup's activity; and Control+p
// through the host queue.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "graphics/groups/resize_parts_group.h"
#include "tests/support/row_names.h"
#include "widgets/commands/group_commands.h"
#include "widgets/commands/tests/editing_scene.h"

namespace {

using editing_scene::Editing_Canvas;
using editing_scene::Expected;
using editing_scene::Left;
using editing_scene::Objects_Of;
using editing_scene::Step;
using editing_scene::Top;
using quarvel_tests::PrintTo;

struct Group_Row {
  const char* name;
  // The order of the letters is the order of selecting. The rows pass "ca", against the stacking
  // order, so the "ac" expected after an undo shows that the parts come back in stacking order.
  const char* selection;
  // The steps run in order on one canvas, each starting from what the step before left. In a parts
  // string the rightmost letter is on top: grouping a and c in "abcd" gives "b*d", with the group
  // in the place of c, its topmost member. Redo does not use that place again but stacks the group
  // last, "bd*". Where a step ends in two coordinates they match the topmost part, such as 140 and
  // 40 for c in "bdac".
  std::vector<Expected> steps;
};

class Group_Family : public ::testing::TestWithParam<Group_Row> {};

TEST_P(Group_Family, Each_Step_Leaves_Parts_Selection_And_History_As_Listed) {
  const Group_Row& row = GetParam();
  Editing_Canvas canvas("group_family");
  const Qv_Object command = canvas.Attach(Qv_Group_Objects_Command);
  canvas.Select(row.selection);
  editing_scene::Check_Steps(canvas, command, row.steps);
}

// Box a is at (20, 20), c at (140, 40); '*' is a created group.
const Group_Row group_rows[] = {
    {"Undo_Redo_Undo",
     "ca",
     {{Step::Do, "b*d", "*", "", 1},
      {Step::Undo, "abcd", "ac", "", 0, 200, 50},
      {Step::Redo, "bd*", "*", "", 1, 20, 20},
      {Step::Undo, "abcd", "ac", "", 0, 200, 50}}},
    {"Selective_Undo_Puts_The_Objects_On_Top",
     "ca",
     {{Step::Do, "b*d", "*", "", 1}, {Step::Selective_Undo, "bdac", "ac", "", 2, 140, 40}}},
    {"Repeat_On_New_Makes_Another_Group",
     "ca",
     {{Step::Do, "b*d", "*", "", 1}, {Step::Repeat_On_B, "**d", "*", "", 2}, {Step::Undo, "b*d", "b", "", 1}}},
};
INSTANTIATE_TEST_SUITE_P(Runs, Group_Family, ::testing::ValuesIn(group_rows), quarvel_tests::Row_Name());

// Box a spans 10 to 30 both ways; box b spans 50 to 60 across and 40 to 50 down. The group is
// therefore at (10, 10), 50 wide and 40 high, and b moves to (50 - 10, 40 - 10) = (40, 30) inside
// it. Undo has to add the group's corner back.
TEST(Group, Makes_The_Objects_Relative_To_A_Box_Around_Them) {
  Editing_Canvas canvas("group_box");
  const Qv_Object group = canvas.Attach(Qv_Group_Objects_Command);
  canvas.boxes[0].Set(LEFT, 10).Set(TOP, 10).Set(WIDTH, 20).Set(HEIGHT, 20);
  canvas.boxes[1].Set(LEFT, 50).Set(TOP, 40).Set(WIDTH, 10).Set(HEIGHT, 10);
  canvas.Select("ab");
  canvas.Run(group);
  const Qv_Object created(group.Get(VALUE));
  EXPECT_TRUE(created.Derives_From(Qv_Resize_Parts_Group));
  // This mark tells a group made by the command from other groups; the set-property command relies
  // on it to reach the parts.
  EXPECT_TRUE(created.Get(INTERNAL_CREATED_GROUP).Is_Nonzero());
  EXPECT_EQ((std::vector<int>{Left(created), Top(created), static_cast<int>(created.Get(WIDTH)),
                              static_cast<int>(created.Get(HEIGHT))}),
            (std::vector<int>{10, 10, 50, 40}));
  EXPECT_EQ(Objects_Of(created.Get(GRAPHICAL_PARTS)), (std::vector<Qv_Object>{canvas.boxes[0], canvas.boxes[1]}));
  EXPECT_EQ((std::vector<int>{Left(canvas.boxes[0]), Top(canvas.boxes[0]), Left(canvas.boxes[1]), Top(canvas.boxes[1])}),
            (std::vector<int>{0, 0, 40, 30}));
  canvas.Undo();
  EXPECT_EQ((std::vector<int>{Left(canvas.boxes[0]), Top(canvas.boxes[0]), Left(canvas.boxes[1]), Top(canvas.boxes[1])}),
            (std::vector<int>{10, 10, 50, 40}));
}

TEST(Ungroup, Frees_The_Parts_Where_The_Group_Lay_And_Undo_Rebuilds_The_Same_Group) {
  Editing_Canvas canvas("ungroup");
  const Qv_Object group = canvas.Attach(Qv_Group_Objects_Command);
  const Qv_Object ungroup = canvas.Attach(Qv_Ungroup_Objects_Command);
  canvas.Select("ab");
  // Two plain boxes are selected, so there is nothing to ungroup yet.
  EXPECT_FALSE(static_cast<bool>(ungroup.Get(ACTIVE)));
  canvas.Run(group);
  const Qv_Object created(group.Get(VALUE));
  ASSERT_EQ(canvas.Parts(), "*cd");
  EXPECT_TRUE(static_cast<bool>(ungroup.Get(ACTIVE)));
  canvas.Run(ungroup);
  // The freed parts take the group's place in the stack, below c and d, and not the top.
  EXPECT_EQ(canvas.Parts(), "abcd");
  EXPECT_EQ(canvas.Selected(), "ab");
  EXPECT_EQ((std::vector<int>{Left(canvas.boxes[0]), Top(canvas.boxes[0]), Left(canvas.boxes[1]), Top(canvas.boxes[1])}),
            (std::vector<int>{20, 20, 80, 30}));
  canvas.Undo();
  EXPECT_EQ(canvas.Parts(), "*cd");
  // Compared with the object held since the grouping: undo must bring back that same group, not an
  // equal new one.
  EXPECT_EQ(Objects_Of(canvas.widget.Get(VALUE)), std::vector<Qv_Object>{created});
  EXPECT_EQ(Objects_Of(created.Get(GRAPHICAL_PARTS)), (std::vector<Qv_Object>{canvas.boxes[0], canvas.boxes[1]}));
  // Relative to the group again: 80 less the group's left of 20.
  EXPECT_EQ(Left(canvas.boxes[1]), 60);
  canvas.Redo();
  // Unlike the first run, redo stacks the freed parts on top.
  EXPECT_EQ(canvas.Parts(), "cdab");
  EXPECT_EQ(Left(canvas.boxes[1]), 80);
}

TEST(Ungroup, A_Selective_Undo_After_A_Part_Moved_Recomputes_The_Box) {
  Editing_Canvas canvas("ungroup_selective");
  const Qv_Object group = canvas.Attach(Qv_Group_Objects_Command);
  const Qv_Object ungroup = canvas.Attach(Qv_Ungroup_Objects_Command);
  canvas.Select("ab");
  canvas.Run(group);
  const Qv_Object created(group.Get(VALUE));
  canvas.Run(ungroup);
  // Set directly on the box, so the move is not a history entry and entry 0 is still the
  // ungrouping.
  canvas.boxes[0].Set(LEFT, 0);
  widget_scene::Settle();
  EXPECT_TRUE(canvas.Allowed(SELECTIVE_UNDO_ALLOWED, canvas.Entry(0)));
  canvas.Selective(SELECTIVE_UNDO_METHOD, canvas.Entry(0));
  EXPECT_EQ(canvas.Parts(), "cd*");
  // The box is worked out from where the parts are now: it starts at a's new left, 0, and ends at
  // b's right edge, 120. With its left at 0, b keeps 80 as its relative place.
  EXPECT_EQ(Left(created), 0);
  EXPECT_EQ(static_cast<int>(created.Get(WIDTH)), 120);
  EXPECT_EQ(Left(canvas.boxes[1]), 80);
}

TEST(Group_Keys, Control_P_Groups_The_Clicked_Object) {
  Editing_Canvas canvas("group_keys");
  canvas.Attach(Qv_Group_Objects_Command);
  widget_scene::Focus(canvas.window);
  // The point lies inside c, whose corner is at (140, 40). A single selected object is enough for
  // a group.
  canvas.Click_At(150, 50);
  ASSERT_EQ(canvas.Selected(), "c");
  widget_scene::Type_With("p", true);
  widget_scene::Settle();
  EXPECT_EQ(canvas.Parts(), "ab*d");
  EXPECT_EQ(canvas.Selected(), "*");
}

}  // namespace
