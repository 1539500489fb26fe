// To Top and To Bottom through the undo handler, step by step, and the Undo
// and Redo commands: their activity, Control+z and Control+Shift+z through
// the host queue, and that they never enter the history.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/row_names.h"
#include "widgets/commands/clear_commands.h"
#include "widgets/commands/stacking_commands.h"
#include "widgets/commands/tests/editing_scene.h"

namespace {

using editing_scene::Editing_Canvas;
using editing_scene::Expected;
using editing_scene::Step;
using quarvel_tests::PrintTo;

struct Stacking_Row {
  const char* name;
  // An address, not a copy: the table only stores where the prototype is and the test reads it at
  // run time, so building the table does not depend on the prototype having been constructed
  // first.
  const Qv_Object* prototype;
  // Given against the stacking order in the rows with two letters. "cb" still ends as "adbc" and
  // "db" as "bdac", so the moved objects keep their order among themselves.
  const char* selection;
  // A run that moves nothing is still recorded: d is already on top, yet the history grows to 1.
  // Undo restores the order but not an earlier selection: after the repeat on b turned "bcda" into
  // "cdab", its undo gives "bcda" with b still selected.
  std::vector<Expected> steps;
};

class Stacking : public ::testing::TestWithParam<Stacking_Row> {};

TEST_P(Stacking, Each_Step_Leaves_The_Parts_In_The_Listed_Order) {
  const Stacking_Row& row = GetParam();
  Editing_Canvas canvas("stacking");
  const Qv_Object command = canvas.Attach(*row.prototype);
  canvas.Select(row.selection);
  editing_scene::Check_Steps(canvas, command, row.steps);
}

const Stacking_Row stacking_rows[] = {
    {"To_Top_Keeps_The_Relative_Order",
     &Qv_To_Top_Objects_Command,
     "cb",
     {{Step::Do, "adbc", "cb", "", 1},
      {Step::Undo, "abcd", "cb", "", 0},
      {Step::Redo, "adbc", "cb", "", 1},
      {Step::Undo, "abcd", "cb", "", 0}}},
    {"To_Top_Of_The_Topmost_Changes_Nothing",
     &Qv_To_Top_Objects_Command,
     "d",
     {{Step::Do, "abcd", "d", "", 1}, {Step::Undo, "abcd", "d", "", 0}}},
    {"To_Top_Repeated_On_New",
     &Qv_To_Top_Objects_Command,
     "a",
     {{Step::Do, "bcda", "a", "", 1}, {Step::Repeat_On_B, "cdab", "b", "", 2}, {Step::Undo, "bcda", "b", "", 1}}},
    {"To_Bottom_Keeps_The_Relative_Order",
     &Qv_To_Bottom_Objects_Command,
     "db",
     {{Step::Do, "bdac", "db", "", 1},
      {Step::Undo, "abcd", "db", "", 0},
      {Step::Redo, "bdac", "db", "", 1},
      {Step::Undo, "abcd", "db", "", 0}}},
    {"To_Bottom_Repeated_On_The_Same_Objects",
     &Qv_To_Bottom_Objects_Command,
     "c",
     {{Step::Do, "cabd", "c", "", 1}, {Step::Repeat_Same, "cabd", "c", "", 2}}},
};
INSTANTIATE_TEST_SUITE_P(Runs, Stacking, ::testing::ValuesIn(stacking_rows), quarvel_tests::Row_Name());

bool Active(const Qv_Object& command) { return static_cast<bool>(command.Get(ACTIVE)); }

TEST(Undo_Redo_Commands, Follow_The_Handler_By_Key_And_Never_Enter_The_History) {
  Editing_Canvas canvas("undo_redo_keys");
  const Qv_Object clear = canvas.Attach(Qv_Delete_Objects_Command);
  const Qv_Object undo = canvas.Attach(Qv_Undo_Command);
  const Qv_Object redo = canvas.Attach(Qv_Redo_Command);
  widget_scene::Focus(canvas.window);
  // Emptied so that both commands start from a handler with nothing to undo.
  canvas.handler.Set(COMMAND, Qv_Value_List());
  widget_scene::Settle();
  EXPECT_FALSE(Active(undo));
  EXPECT_FALSE(Active(redo));
  canvas.Select("a");
  canvas.Run(clear);
  canvas.Select("b");
  canvas.Run(clear);
  ASSERT_EQ(canvas.Parts(), "cd");
  EXPECT_TRUE(Active(undo));
  EXPECT_FALSE(Active(redo));
  // Later counts are compared with this one, so the test does not depend on the exact number.
  const int history = canvas.History_Length();
  widget_scene::Type_With("z", true);
  widget_scene::Settle();
  EXPECT_EQ(canvas.History_Length(), history - 1);
  // Redo becomes active as soon as one command has been undone.
  EXPECT_TRUE(Active(redo));
  widget_scene::Type_With("z", true);
  widget_scene::Settle();
  EXPECT_EQ(canvas.History_Length(), history - 2);
  EXPECT_EQ(canvas.Parts(), "abcd");
  // The last command undone was the first deletion, so redo removes a again and gives "bcd". The
  // count rises by one for that deletion alone, with no entry for the redo.
  canvas.Run(redo);
  EXPECT_EQ(canvas.History_Length(), history - 1);
  EXPECT_EQ(canvas.Parts(), "bcd");
  for (const Qv_Object& entry : editing_scene::Objects_Of(canvas.handler.Get(COMMAND))) {
    EXPECT_FALSE(entry.Derives_From(Qv_Undo_Command));
    EXPECT_FALSE(entry.Derives_From(Qv_Redo_Command));
  }
}

TEST(Undo_Redo_Commands, Without_A_Handler_They_Are_Inactive_And_Do_Nothing) {
  Editing_Canvas canvas("undo_without_handler");
  const Qv_Object undo = canvas.Attach(Qv_Undo_Command);
  canvas.window.Set(UNDO_HANDLER, 0);
  widget_scene::Settle();
  EXPECT_FALSE(Active(undo));
  // Called directly, past the ACTIVE slot, to show that the method itself copes with a window that
  // has no handler.
  Qv_Object_Method(undo.Get(DO_METHOD))(undo);
  EXPECT_EQ(canvas.Parts(), "abcd");
  // The handler is put back before the canvas goes out of scope.
  canvas.window.Set(UNDO_HANDLER, canvas.handler);
}

}  // namespace
