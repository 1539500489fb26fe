// Misuse of the selection widget that stops the program with its message.
#include <gtest/gtest.h>

#include "interactors/core/interactor_slot_keys.h"
#include "tests/support/row_names.h"
#include "widgets/selection/drop_targets.h"
#include "widgets/selection/tests/selection_scene.h"

namespace {

using quarvel_tests::PrintTo;
using selection_scene::Canvas;
using selection_scene::List_Of;

// Runs each misuse in a death test and matches the text the program prints as it stops. The canvas
// is built inside the death statement, so the window and the misuse belong to the process that
// dies, and rows cannot affect one another. A row's message is used as a regular expression, so
// special characters in a new message need escaping.
struct Fault_Row {
  const char* name;
  void (*misuse)(const Canvas& canvas);
  const char* message;
};

class Selection_Faults : public ::testing::TestWithParam<Fault_Row> {};

TEST_P(Selection_Faults, The_Program_Stops_With_The_Message) {
  const Fault_Row& row = GetParam();
  EXPECT_DEATH(
      {
        Canvas canvas("selection_faults");
        canvas.Box(20, 20, 40, 30);
        row.misuse(canvas);
      },
      row.message);
}

const Fault_Row fault_rows[] = {
    {"start_event_of_another_type",
     [](const Canvas& canvas) {
       canvas.widget.Set(START_WHEN, 7);
       canvas.Click_At(30, 30);
     },
     "Qv_START_WHEN slot has wrong type"},
    {"highlighted_handle_of_another_type",
     [](const Canvas& canvas) {
       canvas.widget.Set(SELECT_CLOSEST_POINT_STYLE, Qv_Green);
       canvas.Click_At(30, 30);
       // A plain number is not the enum wrapper this slot takes. The box is selected first so that
       // there are handles to highlight when the window settles.
       canvas.widget.Set(SELECT_CLOSEST_POINT_WHERE, 3);
       widget_scene::Settle();
     },
     "Tried to assign a Qv_Move_Grow_Where_Attach enum with a non Qv_Move_Grow_Where_Attach wrapper: 3"},
    {"objects_of_different_groups_moved",
     [](const Canvas& canvas) {
       // This box belongs to the window, while the other selected one belongs to the canvas group,
       // so the two have different owners.
       const Qv_Object other = Canvas::Box_In(canvas.window, 300, 20, 30, 30);
       const Qv_Value_List both = List_Of({Qv_Object(Qv_Value_List(canvas.group.Get(GRAPHICAL_PARTS)).Get_Nth(0)), other});
       canvas.widget.Set(VALUE, both);
       canvas.Drag(30, 30, 60, 60);
     },
     "Moving objects from different groups."},
    {"drop_target_that_is_no_object",
     [](const Canvas& canvas) {
       canvas.widget.Set(DROP_TARGET_TEST, &Qv_In_Target);
       const Qv_Object trash = Canvas::Box_In(canvas.group, 200, 100, 60, 60);
       // The release at (220, 120) falls inside this box, which spans 200 to 260 and 100 to 160,
       // so the drop test meets the number 5 where an object belongs.
       trash.Set(DROP_TARGET, 5, Qv_Set_May_Create | Qv_Set_May_Exist);
       canvas.Drag(30, 30, 220, 120);
     },
     "Discovered an object with a non-command Qv_DROP_TARGET_SLOT"},
};
INSTANTIATE_TEST_SUITE_P(Misuse, Selection_Faults, ::testing::ValuesIn(fault_rows), quarvel_tests::Row_Name());

}  // namespace
