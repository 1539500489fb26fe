// Drag and drop through the host queue: a trash target beside the canvas,
// its command INTERIM_SELECTED exactly while it accepts the dragged
// objects, a drop recorded instead of the move, and a group's own target
// answering with its codes.
#include <gtest/gtest.h>

#include "interactors/core/interactor_slot_keys.h"
#include "tests/support/row_names.h"
#include "widgets/selection/drop_targets.h"
#include "widgets/selection/selection_method_types.h"
#include "widgets/selection/tests/selection_scene.h"

namespace {

using quarvel_tests::PrintTo;
using selection_scene::Canvas;
using selection_scene::List_Of;
using selection_scene::Objects_Of;
using Objects = std::vector<Qv_Object>;

// What the registered methods below leave for the tests to check. They are plain functions without
// an object of their own, so the record is shared and each test has to start from a fresh one.
struct Drops {
  int count = 0;
  Objects dropped;
  // The code that answer_background returns; a test sets it before the drag.
  int background_answer = 0;
  int background_asks = 0;
};
Drops drops;

// The count grows with each drop, while the list holds the objects of the latest one.
void record_drop(Qv_Object, Qv_Value selection) {
  ++drops.count;
  drops.dropped = Objects_Of(selection);
}
void record_background_drop(Qv_Object, const Qv_Inter_Location&, Qv_Value selection) {
  ++drops.count;
  drops.dropped = Objects_Of(selection);
}
bool accept_one_object(Qv_Object, Qv_Value selection) { return Qv_Value_List(selection).Length() == 1; }
// Counts each question before answering, so that a test can tell how often the target was
// consulted as well as what came of it.
int answer_background(Qv_Object, const Qv_Inter_Location&, Qv_Value) {
  ++drops.background_asks;
  return drops.background_answer;
}

// A target on an object and one on a group's background have different method types: the
// background ones are also given the location. Each function is registered under the type that
// matches its arguments.
Qv_Registered_Method<Qv_Drop_Target_Do_Method_Type> test_drop(record_drop, "test_drop");
Qv_Registered_Method<Qv_Drop_Target_Background_Do_Method_Type> test_background_drop(record_background_drop,
                                                                                   "test_background_drop");
Qv_Registered_Method<Qv_Drop_Target_Interim_Do_Method_Type> test_accept_one(accept_one_object, "test_accept_one");
Qv_Registered_Method<Qv_Drop_Target_Background_Interim_Do_Method_Type> test_background_answer(
    answer_background, "test_background_answer");

int Left(const Qv_Object& object) { return static_cast<int>(object.Get(LEFT)); }

// A canvas of 300 by 300 and a trash can at (320, 100) beside it.
class Dropping : public ::testing::Test {
 protected:
  // The window is widened from 300 to 400 so that the trash, which spans 320 to 379, is inside the
  // window but outside the canvas. A drop there has to leave the widget's own area.
  Dropping() : canvas("dropping", 300, 300) {
    drops = Drops();
    canvas.window.Set(WIDTH, 400);
    canvas.widget.Set(DROP_TARGET_TEST, &Qv_In_Target);
    a = canvas.Box(20, 20, 40, 30);
    b = canvas.Box(100, 20, 40, 30);
    trash_command = Qv_Drop_Target_Command.Create("trash_command");
    trash_command.Set(LABEL, "Trash").Set(DO_METHOD, &test_drop);
    trash = Canvas::Box_In(canvas.window, 320, 100, 60, 60, Qv_Blue);
    trash.Set(DROP_TARGET, trash_command, Qv_Set_May_Create | Qv_Set_May_Exist);
  }
  // The command is merely referred to by the trash's DROP_TARGET slot and has no owner, so it is
  // destroyed here. This body runs before the canvas member is destroyed.
  ~Dropping() override { trash_command.Destroy(); }

  // Moving the pointer just queues input; delivering it at once lets a test look at the interim
  // state between two moves.
  void Move_To(int x, int y) const {
    Qv_Windows_Test::Move_Pointer_In(canvas.Host(), x, y);
    widget_scene::Deliver_Queued_Input();
  }
  bool Trash_Accepts() const { return trash_command.Get(INTERIM_SELECTED).Is_Nonzero(); }

  Canvas canvas;
  Qv_Object a, b, trash_command, trash;
};

// The trash covers 320 to 379 across and 100 to 159 down, so (340, 120) and (350, 130) are over it
// and the other points are not. The release happens over the trash, and even then the interim mark
// has to go.
TEST_F(Dropping, The_Target_Is_Interim_Selected_Exactly_While_The_Objects_Are_Over_It) {
  canvas.Press_At(30, 30);
  Move_To(100, 60);
  EXPECT_FALSE(Trash_Accepts());
  Move_To(340, 120);
  EXPECT_TRUE(Trash_Accepts());
  Move_To(250, 120);
  EXPECT_FALSE(Trash_Accepts());
  Move_To(350, 130);
  EXPECT_TRUE(Trash_Accepts());
  canvas.Release_At(350, 130);
  EXPECT_FALSE(Trash_Accepts());
}

TEST_F(Dropping, A_Drop_Runs_The_Target_Once_With_The_Whole_Selection_And_Is_Recorded_Instead_Of_The_Move) {
  canvas.widget.Set(VALUE, List_Of({a, b}));
  // With 0 in place of a test method the target takes a selection of any size, here two objects.
  trash_command.Set(DROP_TARGET_TEST, 0, Qv_Set_May_Create | Qv_Set_May_Exist);
  widget_scene::Settle();
  canvas.Drag(30, 30, 340, 120);
  EXPECT_EQ(drops.count, 1);
  EXPECT_EQ(drops.dropped, (Objects{a, b}));
  // The drag covers 310 pixels, yet both boxes stay where they were, because the drop takes the
  // place of the move.
  EXPECT_EQ((std::vector<int>{Left(a), Left(b)}), (std::vector<int>{20, 100}));
  EXPECT_EQ(a.Get_Owner_Object(), canvas.group);
  ASSERT_EQ(canvas.History_Length(), 1);
  const Qv_Object entry(Qv_Value_List(canvas.handler.Get(COMMAND)).Get_Nth(0));
  EXPECT_EQ(std::string(Qv_String(entry.Get(LABEL)).Text()), "Trash");
}

TEST_F(Dropping, A_Target_That_Refuses_Is_Not_Selected_And_The_Release_Moves) {
  trash_command.Set(DROP_TARGET_TEST, &test_accept_one, Qv_Set_May_Create | Qv_Set_May_Exist);
  canvas.widget.Set(VALUE, List_Of({a, b}));
  widget_scene::Settle();
  canvas.Press_At(30, 30);
  Move_To(200, 60);
  Move_To(340, 120);
  EXPECT_FALSE(Trash_Accepts());
  canvas.Release_At(340, 120);
  EXPECT_EQ(drops.count, 0);
  // The test method accepts a single object and two are dragged, so the release counts as a move:
  // from 30 to 340 is 310 pixels, added to the old left of 20.
  EXPECT_EQ(Left(a), 20 + 310);
}

// A second canvas whose group carries its own target.
struct Background_Row {
  // One answer of the group's target and what must follow from it. The feedback is checked after
  // the pointer has entered the second canvas and before the release; the move and the drops are
  // checked after it.
  const char* name;
  int answer;
  bool feedback_shown;
  bool moved;
  int drops;
};

class Background_Targets : public ::testing::TestWithParam<Background_Row> {};

TEST_P(Background_Targets, The_Group_Target_Is_Asked_On_Entering_And_At_The_Release) {
  const Background_Row& row = GetParam();
  drops = Drops();
  drops.background_answer = row.answer;
  Canvas left("background_targets", 200, 300);
  // Room for two canvases 200 wide with a gap of 20 between them.
  left.window.Set(WIDTH, 420);
  const selection_scene::Canvas_Parts right = selection_scene::Add_Canvas(left.window, "bin", 220, 200, 300);
  const Qv_Value_List both = List_Of({left.widget, right.widget});
  // Each widget lists both, which lets a move hand the object over from the left group to the
  // right one.
  left.widget.Set(MULTI_SELECTIONS, both);
  right.widget.Set(MULTI_SELECTIONS, both);
  Qv_Object bin_command = Qv_Drop_Target_Command.Create("bin_command");
  bin_command.Set(DROP_TARGET_TEST, &test_background_answer, Qv_Set_May_Create | Qv_Set_May_Exist)
      .Set(DO_METHOD, &test_background_drop);
  right.group.Set(DROP_TARGET, bin_command, Qv_Set_May_Create | Qv_Set_May_Exist);
  const Qv_Object a = left.Box(20, 20, 40, 30);
  const int beeps = Qv_Windows_Test::Beeps();
  left.Press_At(30, 30);
  // 60 and 150 are over the left canvas, 260 and 280 over the right one, which starts at 220. The
  // target is thus entered once, at 260, and the step to 280 stays inside it.
  for (int x : {60, 150, 260, 280}) {
    Qv_Windows_Test::Move_Pointer_In(left.Host(), x, 40);
    widget_scene::Deliver_Queued_Input();
  }
  const Qv_Object feedback = left.widget.Get_Slot_Object(INTERNAL_RECT_FEEDBACK_OBJECT);
  EXPECT_EQ(feedback.Get(VISIBLE).Is_Nonzero(), row.feedback_shown);
  left.Release_At(280, 40);
  EXPECT_EQ(a.Get_Owner_Object() == right.group, row.moved);
  EXPECT_EQ(drops.count, row.drops);
  EXPECT_EQ(Qv_Windows_Test::Beeps() - beeps, row.answer == 1 ? 1 : 0);
  // One question on entering and one at the release; the move from 260 to 280 must not add a
  // third.
  EXPECT_EQ(drops.background_asks, 2);
  bin_command.Destroy();
}

// With 0 the drag ends as an ordinary move into the other group. With 1 the feedback is hidden,
// nothing moves and there is one beep. With 2 the target's method runs and the object stays with
// its old owner.
const Background_Row background_rows[] = {
    {"zero_is_no_target", 0, true, true, 0},
    {"one_refuses", 1, false, false, 0},
    {"another_code_takes_the_drop", 2, true, false, 1},
};
INSTANTIATE_TEST_SUITE_P(Codes, Background_Targets, ::testing::ValuesIn(background_rows), quarvel_tests::Row_Name());

}  // namespace
