// Copy, Paste and Duplicate through the undo handler, step by step; the
// duplicate pattern; Paste's activity; and Control+c, Control+v and
// Control+d through the host queue.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/row_names.h"
#include "widgets/commands/copy_commands.h"
#include "widgets/commands/tests/editing_scene.h"

namespace {

using editing_scene::Editing_Canvas;
using editing_scene::Expected;
using editing_scene::Step;
using quarvel_tests::PrintTo;

// One scenario, like those for clearing, with a starting clipboard as well. Where a step ends in
// two more numbers, they are the left and top of the topmost part: duplicating c and a gives 150,
// 50, which is c's 140, 40 shifted by 10 each way, as c lies above a.
struct Copy_Row {
  const char* name;
  const Qv_Object* prototype;
  const char* clipboard;  // boxes whose copies the clipboard holds first
  const char* selection;
  std::vector<Expected> steps;
};

class Copy_Family : public ::testing::TestWithParam<Copy_Row> {};

TEST_P(Copy_Family, Each_Step_Leaves_Parts_Selection_Clipboard_And_History_As_Listed) {
  const Copy_Row& row = GetParam();
  Editing_Canvas canvas("copy_family");
  // The boxes are selected just to build the clipboard from them; the selection under test
  // replaces this one below. An empty string gives an empty clipboard.
  canvas.Select(row.clipboard);
  // Copied with offset 0, so a pasted b appears at b's own 80, 30. The clipboard is global, so
  // each row sets it, even to empty.
  Qv_Global_Clipboard.Set(VALUE, Qv_Copy_List_With_Offset(Qv_Value_List(canvas.widget.Get(VALUE)), Qv_Object(), 0));
  const Qv_Object command = canvas.Attach(*row.prototype);
  canvas.Select(row.selection);
  editing_scene::Check_Steps(canvas, command, row.steps);
}

// Box b is at (80, 30), box c at (140, 40).
const Copy_Row copy_rows[] = {
    {"Copy_Undo_Redo_Undo",
     &Qv_Copy_Objects_Command,
     "",
     "ca",
     {{Step::Do, "abcd", "ca", "**", 1},
      {Step::Undo, "abcd", "ca", "", 0},
      {Step::Redo, "abcd", "ca", "**", 1},
      {Step::Undo, "abcd", "ca", "", 0}}},
    {"Copy_Repeated_On_New_Keeps_The_First_Copy_For_Its_Undo",
     &Qv_Copy_Objects_Command,
     "",
     "ad",
     {{Step::Do, "abcd", "ad", "**", 1},
      {Step::Repeat_On_B, "abcd", "b", "*", 2},
      {Step::Undo, "abcd", "b", "**", 1}}},
    {"Paste_Undo_Redo_Undo",
     &Qv_Paste_Objects_Command,
     "b",
     "a",
     {{Step::Do, "abcd*", "*", "*", 1, 80, 30},
      {Step::Undo, "abcd", "a", "*", 0},
      {Step::Redo, "abcd*", "*", "*", 1, 80, 30},
      {Step::Undo, "abcd", "a", "*", 0}}},
    {"Paste_Repeated_And_Its_First_Paste_Undone_Alone",
     &Qv_Paste_Objects_Command,
     "bc",
     "",
     {{Step::Do, "abcd**", "**", "**", 1, 140, 40},
      {Step::Repeat_Same, "abcd****", "**", "**", 2, 140, 40},
      {Step::Selective_Undo, "abcd**", "**", "**", 3, 140, 40}}},
    {"Duplicate_Undo_Redo_Undo",
     &Qv_Duplicate_Objects_Command,
     "",
     "ca",
     {{Step::Do, "abcd**", "**", "", 1, 150, 50},
      {Step::Undo, "abcd", "ca", "", 0},
      {Step::Redo, "abcd**", "**", "", 1, 150, 50},
      {Step::Undo, "abcd", "ca", "", 0}}},
    {"Duplicate_Repeated_And_Repeated_On_New",
     &Qv_Duplicate_Objects_Command,
     "",
     "c",
     {{Step::Do, "abcd*", "*", "", 1, 150, 50},
      {Step::Repeat_Same, "abcd**", "*", "", 2, 150, 50},
      {Step::Repeat_On_B, "abcd***", "*", "", 3, 90, 40},
      {Step::Undo, "abcd**", "b", "", 2, 150, 50},
      {Step::Selective_Undo, "abcd*", "b", "", 3, 150, 50}}},
};
// The paste row with b and c shows what selective undo leaves: two pastes make four copies,
// undoing the first removes its two, the second pair stays selected, and the history grows to 3.
INSTANTIATE_TEST_SUITE_P(Runs, Copy_Family, ::testing::ValuesIn(copy_rows), quarvel_tests::Row_Name());

TEST(Duplicate, A_Repeat_Copies_The_Stored_Pattern_Even_After_The_Original_Moved) {
  Editing_Canvas canvas("duplicate_pattern");
  const Qv_Object duplicate = canvas.Attach(Qv_Duplicate_Objects_Command);
  canvas.Select("a");
  canvas.Run(duplicate);
  // Box a starts with its left edge at 20 and its duplicate lands at 30. A repeat that copied a
  // afresh would now land at 210, so the 30 expected below shows that the stored pattern was used.
  canvas.boxes[0].Set(LEFT, 200);
  canvas.Selective(SELECTIVE_REPEAT_SAME_METHOD, canvas.Entry(0));
  const std::vector<Qv_Object> parts = editing_scene::Objects_Of(canvas.group.Get(GRAPHICAL_PARTS));
  EXPECT_EQ(editing_scene::Left(parts.back()), 30);
  EXPECT_EQ(editing_scene::Top(parts.back()), 30);
}

TEST(Paste, Is_Active_Only_While_The_Clipboard_Holds_Something) {
  Editing_Canvas canvas("paste_active");
  const Qv_Object paste = canvas.Attach(Qv_Paste_Objects_Command);
  // Relies on the clipboard being empty when a new canvas starts.
  EXPECT_FALSE(static_cast<bool>(paste.Get(ACTIVE)));
  // The clipboard is filled directly, without a copy command or a selection, so the change in
  // activity can come from its contents alone.
  Qv_Global_Clipboard.Set(VALUE, Qv_Copy_List_With_Offset(editing_scene::List_Of({canvas.boxes[0]}), Qv_Object(), 0));
  widget_scene::Settle();
  EXPECT_TRUE(static_cast<bool>(paste.Get(ACTIVE)));
}

TEST(Copy_Keys, Control_C_Then_Control_V_Adds_A_Copy_And_Control_D_A_Shifted_One) {
  Editing_Canvas canvas("copy_keys");
  canvas.Attach(Qv_Copy_Objects_Command);
  canvas.Attach(Qv_Paste_Objects_Command);
  canvas.Attach(Qv_Duplicate_Objects_Command);
  widget_scene::Focus(canvas.window);
  // Box b is at 80, 30, so the click falls inside it.
  canvas.Click_At(90, 40);
  ASSERT_EQ(canvas.Selected(), "b");
  // Counted after the click, so that the three entries expected later are those of copy, paste and
  // duplicate.
  const int history = canvas.History_Length();
  widget_scene::Type_With("c", true);
  widget_scene::Type_With("v", true);
  widget_scene::Settle();
  EXPECT_EQ(canvas.Parts(), "abcd*");
  EXPECT_EQ(canvas.Selected(), "*");
  // The pasted copy is now the selection, so this duplicates the copy and not b. The paste lies at
  // b's 80 and the duplicate at 90.
  widget_scene::Type_With("d", true);
  widget_scene::Settle();
  EXPECT_EQ(canvas.Parts(), "abcd**");
  const std::vector<Qv_Object> parts = editing_scene::Objects_Of(canvas.group.Get(GRAPHICAL_PARTS));
  EXPECT_EQ(editing_scene::Left(parts.back()), 90);
  EXPECT_EQ(canvas.History_Length(), history + 3);
  // The two undos take back the duplicate and then the paste. The copy stays done, and since
  // copying leaves the selection alone, b is selected again.
  canvas.Undo();
  canvas.Undo();
  EXPECT_EQ(canvas.Parts(), "abcd");
  EXPECT_EQ(canvas.Selected(), "b");
}

}  // namespace
