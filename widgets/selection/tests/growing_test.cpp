// Growing a selected object by its handles through the host queue, with the
// kind's minimum sizes, its undo, and the refused repeat on other objects.
#include <gtest/gtest.h>

#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/interactor_types.h"
#include "interactors/tests/interactor_test_support.h"
#include "tests/support/row_names.h"
#include "widgets/selection/tests/selection_scene.h"

namespace {

using quarvel_tests::PrintTo;
using selection_scene::Canvas;
using selection_scene::List_Of;

std::vector<int> Box_Of(const Qv_Object& object) {
  return {static_cast<int>(object.Get(LEFT)), static_cast<int>(object.Get(TOP)), static_cast<int>(object.Get(WIDTH)),
          static_cast<int>(object.Get(HEIGHT))};
}

// The box is 60 by 40 at (100, 50); its handles' box is 68 by 48 at (96, 46).
struct Grow_Row {
  const char* name;
  int x, y;    // the press, on a handle
  int dx, dy;  // the drag
  // 0 sets no effective limit; the last row uses 30 to stop the drag early.
  int minimum_width;
  std::vector<int> grown;
};

class Growing_By_Handles : public ::testing::TestWithParam<Grow_Row> {};

// Each row drags one handle and then undoes the grow. For a north-west drag by (-10, -20) the
// opposite corner at (160, 90) stays put, so the box becomes 70 by 60 at (90, 30).
TEST_P(Growing_By_Handles, The_Handle_Under_The_Press_Follows_The_Mouse) {
  const Grow_Row& row = GetParam();
  Canvas canvas("growing");
  const Qv_Object box = canvas.Box(100, 50, 60, 40);
  // The minimum belongs to the grow interactor inside the widget, so it is set on that part.
  canvas.widget.Get_Slot_Object(INTERNAL_GROW_INTERACTOR).Set(MINIMUM_WIDTH, row.minimum_width);
  canvas.widget.Set(VALUE, List_Of({box}));
  widget_scene::Settle();
  canvas.Drag(row.x, row.y, row.x + row.dx, row.y + row.dy);
  EXPECT_EQ(Box_Of(box), row.grown);
  EXPECT_EQ(canvas.Selection(), std::vector<Qv_Object>{box});
  canvas.Undo();
  EXPECT_EQ(Box_Of(box), (std::vector<int>{100, 50, 60, 40}));
}

// An edge handle follows the mouse in one direction: "east" ignores the 30 down and "north" the 25
// across. In the last row a drag of 50 would leave a width of 10, so the left edge stops at 130,
// which is the right edge 160 less the minimum 30.
const Grow_Row grow_rows[] = {
    {"south_east", 160, 90, 20, 10, 0, {100, 50, 80, 50}},
    {"north_west", 99, 49, -10, -20, 0, {90, 30, 70, 60}},
    {"east", 160, 70, 15, 30, 0, {100, 50, 75, 40}},
    {"north", 130, 48, 25, -10, 0, {100, 40, 60, 50}},
    {"west_down_to_the_minimum", 98, 70, 50, 0, 30, {130, 50, 30, 40}},
};
INSTANTIATE_TEST_SUITE_P(Handles, Growing_By_Handles, ::testing::ValuesIn(grow_rows), quarvel_tests::Row_Name());

TEST(Growing, The_Grow_Is_Recorded_Under_Move_Grow_And_Not_Repeated_On_Other_Objects) {
  Canvas canvas("grow_repeat");
  const Qv_Object box = canvas.Box(100, 50, 60, 40), other = canvas.Box(20, 150, 30, 30);
  canvas.widget.Set(VALUE, List_Of({box}));
  widget_scene::Settle();
  canvas.Drag(160, 90, 180, 100);
  const Qv_Object entry(Qv_Value_List(canvas.handler.Get(COMMAND)).Get_Nth(0));
  EXPECT_EQ(std::string(Qv_String(entry.Get(LABEL)).Text()), "Grow");
  // The refusal is checked twice. The handler first says that the repeat is not allowed; calling
  // the repeat method all the same must then print the message, beep once and leave the other box
  // as it was.
  const Qv_Selective_New_Allowed_Method allowed(canvas.handler.Get(SELECTIVE_REPEAT_NEW_ALLOWED));
  EXPECT_FALSE(allowed(entry, List_Of({other})));
  const int beeps = Qv_Windows_Test::Beeps();
  interactor_tests::Stream_Capture out(std::cout);
  const Qv_Handler_Selective_Repeat_New_Method repeat(canvas.handler.Get(SELECTIVE_REPEAT_ON_NEW_METHOD));
  repeat(canvas.handler, entry, List_Of({other}));
  EXPECT_EQ(out.Text(), "** Sorry Do Again Grow not supported \n");
  EXPECT_EQ(Qv_Windows_Test::Beeps(), beeps + 1);
  EXPECT_EQ(Box_Of(other), (std::vector<int>{20, 150, 30, 30}));
}

// (130, 70) is in the middle of the box, away from the handle squares, so the first drag moves the
// box to (110, 60). Its south-east corner is then at (170, 100), where the second press finds a
// handle and makes the box 10 wider and 10 higher.
TEST(Growing, A_Press_On_A_Handle_Grows_And_A_Drag_Inside_The_Object_Moves) {
  Canvas canvas("grow_or_move");
  const Qv_Object box = canvas.Box(100, 50, 60, 40);
  canvas.widget.Set(VALUE, List_Of({box}));
  widget_scene::Settle();
  canvas.Drag(130, 70, 140, 80);
  EXPECT_EQ(Box_Of(box), (std::vector<int>{110, 60, 60, 40}));
  canvas.Drag(170, 100, 180, 110);
  EXPECT_EQ(Box_Of(box), (std::vector<int>{110, 60, 70, 50}));
}

}  // namespace
