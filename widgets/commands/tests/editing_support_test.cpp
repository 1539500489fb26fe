// The machinery the editing commands share: finding the selection widget,
// ordering a selection by stacking order, copies converted into a group,
// private clipboards, putting parts back, and the activity formula.
#include <string>

#include <gtest/gtest.h>

#include "graphics/groups/aggregates.h"
#include "interactors/core/interactor_slot_keys.h"
#include "tests/support/row_names.h"
#include "values_objects/objects/object.h"
#include "widgets/commands/clear_commands.h"
#include "widgets/commands/tests/editing_scene.h"

namespace {

using editing_scene::Editing_Canvas;
using editing_scene::List_Of;
using quarvel_tests::PrintTo;
// Lets Set work whether or not the object already has the slot; the tests use it for slots they
// put on plain buttons, boxes and root objects.
constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;

// Both strings use the canvas's box letters. Select turns each letter into an index by subtracting
// 'a', so a selection may hold only a to d.
struct Sort_Row {
  const char* name;
  const char* selection;
  const char* sorted;
};

class Stacking_Order : public ::testing::TestWithParam<Sort_Row> {};

TEST_P(Stacking_Order, The_Selection_Comes_Out_Bottom_First) {
  Editing_Canvas canvas("stacking_order");
  canvas.Select(GetParam().selection);
  // The list is read back from the widget, so it arrives in the order Select was given: "cad" goes
  // in as c, a, d and must come out as a, c, d, with the unselected b left out.
  const Qv_Value_List sorted = Qv_Sort_By_Stacking_Order(Qv_Value_List(canvas.widget.Get(VALUE)), canvas.group);
  EXPECT_EQ(canvas.Letters(sorted), GetParam().sorted);
}

const Sort_Row sort_rows[] = {
    {"Empty", "", ""},
    {"In_Order", "abd", "abd"},
    {"Reversed", "dcba", "abcd"},
    {"Mixed", "cad", "acd"},
};
INSTANTIATE_TEST_SUITE_P(Selections, Stacking_Order, ::testing::ValuesIn(sort_rows), quarvel_tests::Row_Name());

// The group passed is the outer one although both boxes are parts of the inner one, so the sort
// has to work from the parts' own owner. They are handed over top first, so returning the input
// unchanged would fail.
TEST(Stacking_Order_Inside, A_Selection_Inside_A_Subgroup_Is_Ordered_Within_It) {
  Editing_Canvas canvas("stacking_subgroup");
  const Qv_Object inner = Qv_Group.Create();
  inner.Set(LEFT, 0).Set(TOP, 0).Set(WIDTH, 100).Set(HEIGHT, 100);
  canvas.group.Add_Part(inner);
  const Qv_Object low = Editing_Canvas::Box_In(inner, 1, 1, 5, 5);
  const Qv_Object high = Editing_Canvas::Box_In(inner, 2, 2, 5, 5);
  const Qv_Value_List sorted = Qv_Sort_By_Stacking_Order(List_Of({high, low}), canvas.group);
  EXPECT_EQ(editing_scene::Objects_Of(sorted), (std::vector<Qv_Object>{low, high}));
}

TEST(Stacking_Order_Death, A_Selected_Stranger_Stops_With_The_Message) {
  // The canvas is built inside the death statement, so it exists only in the child process that is
  // expected to die. One real part goes along with the stranger, and the message must name the
  // stranger.
  EXPECT_DEATH(
      {
        Editing_Canvas canvas("stacking_stranger");
        const Qv_Object stranger = Qv_Rectangle.Create("stranger");
        Qv_Sort_By_Stacking_Order(List_Of({canvas.boxes[1], stranger}), canvas.group);
      },
      "\\*\\* Quarvel error: Selected parts .*stranger.* not in group");
}

TEST(Selection_Widget_Lookup, The_Holder_Names_The_Widget_When_The_Command_Does_Not) {
  Editing_Canvas canvas("lookup");
  // Created directly rather than through Attach, which would set SELECTION_WIDGET on the command
  // itself and hide the lookup through the holder.
  const Qv_Object command = Qv_Delete_Objects_Command.Create();
  EXPECT_FALSE(Qv_Selection_Widget_Of(command).Valid());
  const Qv_Object button = Qv_Button.Create();
  button.Set(SELECTION_WIDGET, canvas.widget, create_or_set).Set(TOP, 215);
  button.Set_Part(COMMAND, command);
  canvas.window.Add_Part(button);
  // Run clicks the holder only if it finds it in this list; otherwise it would call the do-method
  // directly and bypass the button.
  canvas.buttons.push_back(button);
  widget_scene::Settle();
  EXPECT_EQ(Qv_Selection_Widget_Of(command), canvas.widget);
  canvas.Select("c");
  EXPECT_TRUE(static_cast<bool>(command.Get(ACTIVE)));
  canvas.Run(command);
  EXPECT_EQ(canvas.Parts(), "abd");
}

TEST(Activity, An_Object_Marking_The_Command_Inactive_Switches_It_Off) {
  Editing_Canvas canvas("activity");
  const Qv_Object clear = canvas.Attach(Qv_Delete_Objects_Command);
  Qv_Object marks = Qv_Root_Object.Create();
  marks.Set(CLEAR_INACTIVE, true, create_or_set);
  // Only box b refers to the marks, so selecting "a" leaves the command active, while "ab" shows
  // that one marked object among several is enough to switch it off.
  canvas.boxes[1].Set(INACTIVE_COMMANDS, marks, create_or_set);
  canvas.Select("a");
  EXPECT_TRUE(static_cast<bool>(clear.Get(ACTIVE)));
  canvas.Select("ab");
  EXPECT_FALSE(static_cast<bool>(clear.Get(ACTIVE)));
  marks.Destroy();
}

TEST(Copies, Are_Ownerless_Shifted_And_Converted_Into_The_Target_Group) {
  Editing_Canvas canvas("copies");
  const Qv_Object inner = Qv_Group.Create();
  inner.Set(LEFT, 50).Set(TOP, 40).Set(WIDTH, 100).Set(HEIGHT, 100);
  canvas.group.Add_Part(inner);
  const Qv_Object nested = Editing_Canvas::Box_In(inner, 5, 6, 10, 12);
  // With an offset of 10, the nested box lands at 50 + 5 + 10 = 65 and 40 + 6 + 10 = 56 in the
  // outer group, its size unchanged. Box a, already in that group, moves only by the offset, from
  // 20 to 30. The copies keep the order of the input list.
  const Qv_Value_List copies = Qv_Copy_List_With_Offset(List_Of({nested, canvas.boxes[0]}), canvas.group, 10);
  ASSERT_EQ(copies.Length(), 2);
  const Qv_Object converted(copies.Get_Nth(0));
  EXPECT_FALSE(converted.Get_Owner_Object().Valid());
  EXPECT_EQ(editing_scene::Left(converted), 65);
  EXPECT_EQ(editing_scene::Top(converted), 56);
  EXPECT_EQ(static_cast<int>(converted.Get(WIDTH)), 10);
  EXPECT_EQ(editing_scene::Left(Qv_Object(copies.Get_Nth(1))), 30);
  // With an invalid target group there is no conversion, and with a zero offset no shift, so the
  // copy keeps its LEFT of 5 relative to the inner group.
  const Qv_Value_List plain = Qv_Copy_List_With_Offset(List_Of({nested}), Qv_Object(), 0);
  EXPECT_EQ(editing_scene::Left(Qv_Object(plain.Get_Nth(0))), 5);
}

TEST(Clipboards, Two_Cuts_With_Their_Own_Clipboards_Do_Not_See_Each_Other) {
  Editing_Canvas canvas("private_clipboards");
  const Qv_Object first = canvas.Attach(Qv_Cut_Objects_Command);
  const Qv_Object second = canvas.Attach(Qv_Cut_Objects_Command, false);
  Qv_Object first_board = Qv_Root_Object.Create();
  Qv_Object second_board = Qv_Root_Object.Create();
  first.Set(CLIPBOARD, first_board);
  second.Set(CLIPBOARD, second_board);
  canvas.Select("a");
  canvas.Run(first);
  canvas.Select("bc");
  canvas.Run(second);
  EXPECT_EQ(Qv_Value_List(first_board.Get(VALUE)).Length(), 1);
  EXPECT_EQ(Qv_Value_List(second_board.Get(VALUE)).Length(), 2);
  // The canvas constructor empties the global clipboard, so a length of zero here means neither
  // cut wrote to it.
  EXPECT_EQ(canvas.Clipboard().Length(), 0);
  canvas.Undo();
  // Undo takes back only the latest cut. The second board held no list before that cut, so its
  // value is tested for zero instead of being read as a list; the first board keeps its one
  // object.
  EXPECT_EQ(second_board.Get(VALUE).Is_Nonzero(), false);
  EXPECT_EQ(Qv_Value_List(first_board.Get(VALUE)).Length(), 1);
  first_board.Destroy();
  second_board.Destroy();
}

// The box is a genuine part of the group, which leaves the mismatch of one part against an empty
// list as the reason to stop.
TEST(Put_Back_Death, Lists_Of_Different_Lengths_Stop) {
  EXPECT_DEATH(
      {
        Editing_Canvas canvas("put_back_lengths");
        Qv_Put_Back_Parts(canvas.group, List_Of({canvas.boxes[0]}), Qv_Value_List(), true);
      },
      "Lists not the same length in put_back");
}

}  // namespace
