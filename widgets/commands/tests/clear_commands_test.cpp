// Clear, Clear All and Cut through the undo handler: do, undo, redo, a
// second undo, selective undo, selective repeat and repeat on new, with the
// group's parts, the selection, the clipboard and the history after each
// step; and Cut from its accelerator through the host queue.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/row_names.h"
#include "widgets/commands/clear_commands.h"
#include "widgets/commands/tests/editing_scene.h"

namespace {

using editing_scene::Editing_Canvas;
using editing_scene::Expected;
using editing_scene::Step;
using quarvel_tests::PrintTo;

// One scenario: a command, the boxes selected beforehand and the steps to take. Each step lists
// the parts from bottom to top, the selection, the clipboard with a star for each copy, and the
// length of the history. The prototype is held by address so that it is read when the test runs,
// not while the table is being initialised.
struct Clear_Row {
  const char* name;
  const Qv_Object* prototype;
  const char* selection;
  std::vector<Expected> steps;
};

class Clear_Family : public ::testing::TestWithParam<Clear_Row> {};

// Each row gets a canvas of its own, but its steps run on that one canvas in turn, so every
// expectation builds on the state the step before it left.
TEST_P(Clear_Family, Each_Step_Leaves_Parts_Selection_Clipboard_And_History_As_Listed) {
  const Clear_Row& row = GetParam();
  Editing_Canvas canvas("clear_family");
  const Qv_Object command = canvas.Attach(*row.prototype);
  canvas.Select(row.selection);
  editing_scene::Check_Steps(canvas, command, row.steps);
}

// In the selective undo row, clearing a and c leaves bd, and the selective undo adds them on top
// as bdac instead of at their old places. Selective steps lengthen the history, to 2 and then 3,
// while a plain undo shortens it: the last one takes back the repeat and returns to bdac with 2.
const Clear_Row clear_rows[] = {
    {"Clear_Out_Of_Order_Undo_Redo_Undo",
     &Qv_Delete_Objects_Command,
     "ca",
     {{Step::Do, "bd", "", "", 1},
      {Step::Undo, "abcd", "ac", "", 0},
      {Step::Redo, "bd", "", "", 1},
      {Step::Undo, "abcd", "ac", "", 0}}},
    {"Clear_Of_The_Two_Topmost_Puts_Them_Back_In_Order",
     &Qv_Delete_Objects_Command,
     "dc",
     {{Step::Do, "ab", "", "", 1}, {Step::Undo, "abcd", "cd", "", 0}}},
    {"Clear_Selective_Undo_Puts_Them_On_Top_And_Repeat_Removes_Them_Again",
     &Qv_Delete_Objects_Command,
     "ac",
     {{Step::Do, "bd", "", "", 1},
      {Step::Selective_Undo, "bdac", "ac", "", 2},
      {Step::Repeat_Same, "bd", "", "", 3},
      {Step::Undo, "bdac", "ac", "", 2}}},
    {"Clear_Repeated_On_New_Removes_The_Current_Selection",
     &Qv_Delete_Objects_Command,
     "ac",
     {{Step::Do, "bd", "", "", 1}, {Step::Repeat_On_B, "d", "", "", 2}, {Step::Undo, "bd", "b", "", 1}}},
    {"Clear_All_Gives_Back_The_Selection_Before_It",
     &Qv_Delete_All_Objects_Command,
     "db",
     {{Step::Do, "", "", "", 1},
      {Step::Undo, "abcd", "bd", "", 0},
      {Step::Redo, "", "", "", 1},
      {Step::Undo, "abcd", "bd", "", 0}}},
    {"Cut_Fills_The_Clipboard_And_Undo_Empties_It_Again",
     &Qv_Cut_Objects_Command,
     "ca",
     {{Step::Do, "bd", "", "**", 1},
      {Step::Undo, "abcd", "ac", "", 0},
      {Step::Redo, "bd", "", "**", 1},
      {Step::Undo, "abcd", "ac", "", 0}}},
    {"Cut_Selective_Undo_Leaves_The_Clipboard_Alone",
     &Qv_Cut_Objects_Command,
     "b",
     {{Step::Do, "acd", "", "*", 1},
      {Step::Selective_Undo, "acdb", "b", "*", 2},
      {Step::Repeat_Same, "acd", "", "*", 3}}},
};
// GoogleTest needs parameter names that are unique and made of letters, digits and underscores, so
// new rows should be named in the same way.
INSTANTIATE_TEST_SUITE_P(Runs, Clear_Family, ::testing::ValuesIn(clear_rows), quarvel_tests::Row_Name());

TEST(Clear_Commands, Undo_Puts_An_Object_On_Top_When_Its_Neighbour_Has_Left_The_Group) {
  Editing_Canvas canvas("clear_neighbour_gone");
  const Qv_Object clear = canvas.Attach(Qv_Delete_Objects_Command);
  canvas.Select("b");
  canvas.Run(clear);
  // With b cleared the parts are acd, and b's upper neighbour was c. Taking c out as well leaves
  // ad, so undo has no neighbour to go by and puts b on top: adb.
  canvas.group.Remove_Part(canvas.boxes[2]);
  canvas.Undo();
  EXPECT_EQ(canvas.Parts(), "adb");
  // Brings c back so that the group ends with its four boxes.
  canvas.group.Add_Part(canvas.boxes[2]);
}

TEST(Clear_Commands, Selective_Undo_Is_Allowed_Only_While_Some_Removed_Object_Is_Away) {
  Editing_Canvas canvas("clear_allowed");
  const Qv_Object clear = canvas.Attach(Qv_Delete_Objects_Command);
  canvas.Select("ab");
  canvas.Run(clear);
  const Qv_Object entry = canvas.Entry(0);
  EXPECT_TRUE(canvas.Allowed(SELECTIVE_UNDO_ALLOWED, entry));
  // Box a is back but b is still away, so selective undo stays allowed; it is refused once b has
  // returned too.
  canvas.group.Add_Part(canvas.boxes[0]);
  widget_scene::Settle();
  EXPECT_TRUE(canvas.Allowed(SELECTIVE_UNDO_ALLOWED, entry));
  canvas.group.Add_Part(canvas.boxes[1]);
  widget_scene::Settle();
  EXPECT_FALSE(canvas.Allowed(SELECTIVE_UNDO_ALLOWED, entry));
}

TEST(Clear_Commands, Clear_All_Is_Active_While_The_Group_Has_Parts_And_Clear_While_Something_Is_Selected) {
  Editing_Canvas canvas("clear_active");
  const Qv_Object clear = canvas.Attach(Qv_Delete_Objects_Command);
  const Qv_Object clear_all = canvas.Attach(Qv_Delete_All_Objects_Command);
  // Nothing is selected yet but the group has its four boxes, which separates the two conditions.
  EXPECT_FALSE(static_cast<bool>(clear.Get(ACTIVE)));
  EXPECT_TRUE(static_cast<bool>(clear_all.Get(ACTIVE)));
  canvas.Select("a");
  EXPECT_TRUE(static_cast<bool>(clear.Get(ACTIVE)));
  // Emptying the group turns both commands off: there are no parts left to clear, and the
  // selection has gone with them.
  canvas.Run(clear_all);
  EXPECT_FALSE(static_cast<bool>(clear_all.Get(ACTIVE)));
  EXPECT_FALSE(static_cast<bool>(clear.Get(ACTIVE)));
  canvas.Undo();
}

TEST(Clear_Commands, Control_X_Through_The_Host_Queue_Cuts_The_Clicked_Object) {
  Editing_Canvas canvas("cut_by_key");
  canvas.Attach(Qv_Cut_Objects_Command);
  widget_scene::Focus(canvas.window);
  // Box a has its left edge at 20, so this point lies inside it. The check after the click stops
  // the test early if something else was picked.
  canvas.Click_At(30, 30);
  ASSERT_EQ(canvas.Selected(), "a");
  widget_scene::Type_With("x", true);
  widget_scene::Settle();
  EXPECT_EQ(canvas.Parts(), "bcd");
  // An assertion that ends the test, because the next line reads the first element.
  ASSERT_EQ(canvas.Clipboard().Length(), 1);
  const Qv_Object copy(canvas.Clipboard().Get_Nth(0));
  // The copy has the same left edge as a, so cutting applies no offset, and it has no owner
  // because it sits on the clipboard and in no group.
  EXPECT_EQ(editing_scene::Left(copy), 20);
  EXPECT_FALSE(copy.Get_Owner_Object().Valid());
  canvas.Undo();
  EXPECT_EQ(canvas.Parts(), "abcd");
}

}  // namespace
