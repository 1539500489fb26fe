// A scrolling group scrolled with the mouse through the host queue: the
// offset follows the scroller's repeat and drag, the group's COMMAND decides
// whether the scroll is recorded, a recorded scroll is one "Scroll
// Vertical" or "Scroll Horizontal" entry with undo, and an aborted drag
// scrolls back.
#include <gtest/gtest.h>

#include "interactors/commands/undo_handlers.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/dispatch/explicit_operations.h"
#include "tests/support/row_names.h"
#include "widgets/scroll_bars/tests/scroll_bar_input.h"
#include "values_objects/lists/value_list.h"
#include "widgets/scrolling/tests/scrolling_scene.h"

namespace {

using quarvel_tests::PrintTo;
using scrolling_scene::Horizontal_Scroller;
using scrolling_scene::Vertical_Scroller;

// The Motif group lies at (10, 20) in its window: its vertical scroller at
// group (132, -2), 20 by 136, the horizontal one at (-2, 132), 136 by 20.
// A scroller's second arrow lies 12 by 12 at 4 from its far end.
class Group_Under_The_Mouse : public scrolling_scene::Window_With_Group {
 public:
  Group_Under_The_Mouse() : Window_With_Group("group_input") {
    history = Qv_Multiple_Undo_Object.Create();
    // Recorded commands go to the handler of the window, so the history has to be in place before
    // the first press.
    window.Set(UNDO_HANDLER, history);
    widget_scene::Settle();
  }
  void Press_At(int x, int y) const { scroll_bar_input::Press_In(window, x, y); }
  void Move_To(int x, int y) const { scroll_bar_input::Move_In(window, x, y); }
  void Release() const { scroll_bar_input::Let_Go(); }
  void Run_For(std::uint32_t milliseconds) const { scroll_bar_input::Run_Clock_For(milliseconds); }
  // The undo object keeps its recorded commands as a list in its own COMMAND slot; its length is
  // the number of recorded scrolls.
  Qv_Value_List History() const { return Qv_Value_List(history.Get(COMMAND)); }
  int Offset(Qv_Slot_Key key) const { return static_cast<int>(group.Get(key)); }

  Qv_Object history;
};

struct Hold_Row {
  const char* name;
  bool horizontal;
  Qv_Value command;  // the group's COMMAND
  int recorded;      // history entries after the hold
};

class Scroller_Hold : public testing::TestWithParam<Hold_Row> {};

TEST_P(Scroller_Hold, Moves_The_Offset_With_Every_Step_And_Records_By_The_Group_Command) {
  const Hold_Row& row = GetParam();
  Group_Under_The_Mouse scene;
  scene.group.Set(COMMAND, row.command);
  const Qv_Slot_Key offset = row.horizontal ? X_OFFSET : Y_OFFSET;
  // The second arrow's middle.
  const int x = row.horizontal ? 10 - 2 + 136 - 10 : 10 + 132 + 10;
  // The middle lies 4 + 6 = 10 from the scroller's far end. In window coordinates that is (134,
  // 162) for the horizontal scroller and (152, 144) for the vertical one.
  const int y = row.horizontal ? 20 + 132 + 10 : 20 - 2 + 136 - 10;
  // The press itself makes the first step of 10. The next comes within the longer first wait and
  // the third after the short repeat interval, so the offset reads 10, 20 and 30.
  scene.Press_At(x, y);
  EXPECT_EQ(scene.Offset(offset), 10);
  scene.Run_For(501);
  EXPECT_EQ(scene.Offset(offset), 20);
  scene.Run_For(51);
  EXPECT_EQ(scene.Offset(offset), 30);
  scene.Release();
  // Time goes on after the release to show that the repeat has stopped.
  scene.Run_For(200);
  EXPECT_EQ(scene.Offset(offset), 30);
  const Qv_Value_List history = scene.History();
  // The three steps of one hold make a single entry, not three. The check is fatal to the test
  // because the entry is read below.
  ASSERT_EQ(history.Length(), row.recorded);
  if (row.recorded == 0) return;
  const Qv_Object entry(history.Get_Nth(0));
  EXPECT_STREQ(Qv_String(entry.Get(LABEL)).Text(), row.horizontal ? "Scroll Horizontal" : "Scroll Vertical");
  Qv_Object_Method(scene.history.Get(PERFORM_UNDO))(scene.history);
  widget_scene::Settle();
  // Undo returns to where the hold began, 0, and not to the step before, 20. Redo then goes to 30
  // in one move.
  EXPECT_EQ(scene.Offset(offset), 0);
  const Qv_Object scroller = row.horizontal ? Horizontal_Scroller(scene.group) : Vertical_Scroller(scene.group);
  EXPECT_EQ(static_cast<int>(scroller.Get(VALUE)), 0);
  Qv_Object_Method(scene.history.Get(PERFORM_REDO))(scene.history);
  widget_scene::Settle();
  EXPECT_EQ(scene.Offset(offset), 30);
}

const Hold_Row hold_rows[] = {
    {"vertical_unrecorded_by_default", false, Qv_Value(-1), 0},
    {"vertical_recorded_under_zero", false, Qv_Value(0), 1},
    {"horizontal_unrecorded_by_default", true, Qv_Value(-1), 0},
    {"horizontal_recorded_under_zero", true, Qv_Value(0), 1},
};
INSTANTIATE_TEST_SUITE_P(Group_Commands, Scroller_Hold, testing::ValuesIn(hold_rows), quarvel_tests::Row_Name{});

TEST(Scroller_Hold, Follows_A_Change_Of_The_Group_Command_After_A_Recorded_Scroll) {
  Group_Under_The_Mouse scene;
  scene.group.Set(COMMAND, 0);
  const int x = 10 + 132 + 10, y = 20 - 2 + 136 - 10;
  scene.Press_At(x, y);
  scene.Release();
  ASSERT_EQ(scene.History().Length(), 1);
  // Recording the first scroll left its mark in the scroller's IMPLEMENTATION_PARENT. The formula
  // there must have survived it, or the second press would still be recorded: the offset reaches
  // 20 while the history stays at one entry.
  scene.group.Set(COMMAND, -1);
  scene.Press_At(x, y);
  scene.Release();
  EXPECT_EQ(scene.Offset(Y_OFFSET), 20);
  EXPECT_EQ(scene.History().Length(), 1);
}

TEST(Scroller_Drag, The_Group_Follows_Every_Move_And_An_Abort_Scrolls_Back) {
  Group_Under_The_Mouse scene;
  scene.group.Set(COMMAND, 0);
  // A start at 100 differs from both ends of the range, so a return to it cannot be mistaken for a
  // drag position.
  scene.group.Set(Y_OFFSET, 100);
  widget_scene::Settle();
  const Qv_Object scroller = Vertical_Scroller(scene.group);
  const Qv_Object indicator = scroller.Get_Slot_Object(INTERNAL_SCROLL_INDICATOR);
  const int area_min = static_cast<int>(scroller.Get(SCROLL_AREA_MIN));
  const int area_max = static_cast<int>(scroller.Get(SCROLL_AREA_MAX));
  // Scroller coordinates to the window's.
  const int x = 10 + 132 + 10, top = 20 - 2;
  // The pointer holds the indicator 3 pixels below its top. The same 3 is added to each target, so
  // the indicator's top lands exactly on the end of the area.
  const int grab = 3;
  scene.Press_At(x, top + static_cast<int>(indicator.Get(TOP)) + grab);
  scene.Move_To(x, top + area_max + grab);
  EXPECT_EQ(scene.Offset(Y_OFFSET), 270);
  scene.Move_To(x, top + area_min + grab);
  EXPECT_EQ(scene.Offset(Y_OFFSET), 0);
  // The button is still down here. The abort must take the offset back from 0 to 100, and the
  // release that follows must neither scroll nor record.
  Qv_Explicit_Abort(scroller.Get_Slot_Object(INTERNAL_INTERACTOR), true);
  widget_scene::Settle();
  EXPECT_EQ(scene.Offset(Y_OFFSET), 100);
  EXPECT_EQ(static_cast<int>(scroller.Get(VALUE)), 100);
  scene.Release();
  EXPECT_EQ(scene.History().Length(), 0);

  // The indicator's TOP is read again because the abort has moved it back to the place for 100.
  scene.Press_At(x, top + static_cast<int>(indicator.Get(TOP)) + grab);
  scene.Move_To(x, top + area_max + grab);
  scene.Release();
  EXPECT_EQ(scene.Offset(Y_OFFSET), 270);
  ASSERT_EQ(scene.History().Length(), 1);
  Qv_Object_Method(scene.history.Get(PERFORM_UNDO))(scene.history);
  widget_scene::Settle();
  // The whole drag is one entry, so undo goes back to its start, 100.
  EXPECT_EQ(scene.Offset(Y_OFFSET), 100);
}

}  // namespace
