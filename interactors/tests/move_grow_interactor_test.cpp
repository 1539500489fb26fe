// The move-grow interactor end to end: mouse input queued on the host goes
// through the window procedure, the window's event handler and the dispatch
// to the interactor, which moves or grows its object and records the change
// in the window's undo handler.
#include "interactors/move_grow/move_grow_interactor.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "graphics/core/point_in.h"
#include "graphics/loop/main_loop.h"
#include "windows_layer/testing/windows_test.h"
#include "interactors/commands/undo_handlers.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_prototype.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/where_tests.h"
#include "interactors/move_grow/move_grow_command.h"
#include "interactors/tests/interactor_test_support.h"
#include "interactors/tests/placement_test_support.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/values/enum_type.h"
#include "windows_layer/drawonable/drawonable.h"

namespace {

using interactor_tests::Box;
using interactor_tests::Box_Of;
using interactor_tests::Ends_Of;
using interactor_tests::Output_Capture;
using interactor_tests::Placed;
using Where_Attach = Qv_Enum_Holder<Qv_Move_Grow_Where_Attach_Type>;

// Builds the location value a test expects in OLD_VALUE or VALUE. The leading false makes it a
// rectangle instead of a line, and the four numbers count from the top left of reference, so equal
// numbers under another owner are another place.
Qv_Value Rect(const Qv_Object& reference, int left, int top, int width, int height) {
  return Qv_Inter_Location::From_Values(false, reference, left, top, width, height);
}

// A window of 300 by 200 at (0, 0) holding a group over its whole area, a
// multiple undo handler, and a move-grow interactor in the group.
class Move_Grow_Interactor : public ::testing::Test {
 protected:
  // The order matters: the window must exist before the handler is set in it and before the group
  // is placed in it, and the interactor needs the group. The closing Settle lets the display catch
  // up and empties the queue, so a test's first press does not mix with events from showing the
  // window.
  void SetUp() override {
    window = interactor_tests::Shown_Window("drag_window", 0, 0, 300, 200);
    handler = Qv_Multiple_Undo_Object.Create("drag_history");
    // The two flags let the call work whether or not the window has an UNDO_HANDLER slot of its
    // own yet.
    window.Set(UNDO_HANDLER, handler, Qv_Set_May_Create | Qv_Set_May_Exist);
    group = Placed(Qv_Group, "drag_group", 0, 0, 300, 200, window);
    interactor = Qv_Move_Grow_Interactor.Create("drag_inter");
    group.Add_Part(interactor);
    Settle();
  }
  // Tracing is stopped here as well as in the tests, because a failed ASSERT leaves a test early
  // and would otherwise carry its tracing into the next one. The capture keeps what is written
  // meanwhile out of the test log.
  void TearDown() override {
    Output_Capture quiet;
    Qv_Stop_Tracing_Interactors();
    window.Destroy();
    // Destroying a window can leave events in the queue, which are run off here before the next
    // test shows its own window.
    Settle();
  }
  // Brings the program to rest: pending changes are drawn, queued events are run one step at a
  // time until the queue is empty, and the changes made by their handlers are drawn in turn. The
  // checks after a Press, Move or Release depend on this, since the mouse calls merely queue
  // input.
  static void Settle() {
    Qv_Update_Display();
    while (Qv_Windows_Test::Queue_Length() > 0) Qv_Run_Event_Step(false);
    Qv_Update_Display();
  }
  Qv_Host_Window Host() const { return Qv_Window_Drawonable(window)->window; }
  // The pointer goes to the place first because the press carries no position of its own. The
  // points are in the window's client area, and since the group lies at (0, 0) they are group
  // coordinates too.
  void Press(int x, int y) const {
    Qv_Windows_Test::Move_Pointer_In(Host(), x, y);
    Qv_Windows_Test::Press(Qv_Windows_Test::Button::Left);
    Settle();
  }
  void Move(int x, int y) const {
    Qv_Windows_Test::Move_Pointer_In(Host(), x, y);
    Settle();
  }
  // The move and the button release are queued together and settled once, so a test can end a drag
  // at a new point without a Move before it.
  void Release(int x, int y) const {
    Qv_Windows_Test::Move_Pointer_In(Host(), x, y);
    Qv_Windows_Test::Release(Qv_Windows_Test::Button::Left);
    Settle();
  }
  // Length of the handler's COMMAND list. Selective undo and repeat add entries to it as well, so
  // it counts recorded operations and not just drags.
  int History_Length() const { return Qv_Value_List(handler.Get(COMMAND)).Length(); }
  // PERFORM_UNDO holds a method as a slot value. It is fetched and called with the handler as its
  // argument, the way a command of the application would reach it.
  void Undo() const { Qv_Object_Method(handler.Get(PERFORM_UNDO))(handler); }
  void Redo() const { Qv_Object_Method(handler.Get(PERFORM_REDO))(handler); }

  Qv_Object window, handler, group, interactor;
};

TEST_F(Move_Grow_Interactor, AGrowFromTheTopLeftFollowsTheGridAndTheMinimumsAndIsUndone) {
  Qv_Object box = Placed(Qv_Rectangle, "grown_box", 40, 40, 60, 30, group);
  // GRID_X alone is set, yet the tops in this test snap to tens as well. The minimums are applied
  // after the grid, which is why a top of 55 can come out below.
  interactor.Set(GROWING, true).Set(GRID_X, 10).Set(MINIMUM_WIDTH, 20).Set(MINIMUM_HEIGHT, 15);
  // The press lies 2 right of and 3 below the top left corner. That offset is taken off each later
  // point before gridding, while the right edge at 100 and the bottom edge at 70 stay fixed.
  Press(42, 43);
  EXPECT_EQ(Box_Of(box), (Box{40, 40, 60, 30}));
  EXPECT_EQ(Where_Attach(interactor.Get(INTERNAL_WHERE_HIT_WHERE_ATTACH)), Qv_ATTACH_NW);
  // (57, 48) less the offset is (55, 45), gridded to (60, 50). Measured to the fixed edges that
  // leaves 40 by 20.
  Move(57, 48);
  EXPECT_EQ(Box_Of(box), (Box{60, 50, 40, 20}));
  // (93, 62) grids to (90, 60), which would leave 10 by 10. The minimums raise this to 20 by 15,
  // and the near edges give way: left is 100 - 20 = 80 and top is 70 - 15 = 55.
  Move(95, 65);
  EXPECT_EQ(Box_Of(box), (Box{80, 55, 20, 15}));
  Move(20, 10);
  EXPECT_EQ(Box_Of(box), (Box{20, 10, 80, 60}));
  // (29, 23) grids to (30, 20). Without the offset, 26 would have gone to 30, so this point tells
  // the two computations apart.
  Release(31, 26);
  EXPECT_EQ(Box_Of(box), (Box{30, 20, 70, 50}));
  // OLD_VALUE keeps the box from before the press and not one of the intermediate boxes, and it is
  // what the undo below returns to.
  EXPECT_EQ(interactor.Get(OLD_VALUE), Rect(group, 40, 40, 60, 30));
  EXPECT_EQ(interactor.Get(VALUE), Rect(group, 30, 20, 70, 50));
  // An ASSERT, because the undo and redo that follow mean nothing without an entry. Three moves
  // and a release make one entry together.
  ASSERT_EQ(History_Length(), 1);
  Undo();
  EXPECT_EQ(Box_Of(box), (Box{40, 40, 60, 30}));
  Redo();
  EXPECT_EQ(Box_Of(box), (Box{30, 20, 70, 50}));
}

}  // namespace

namespace {

// A plain function behind a method wrapper has no fixture to write to, so the count lives at
// namespace scope. It outlasts a test, and Move_Grow_Owners::SetUp sets it back to 0.
int application_do_count = 0;
void Count_Do(Qv_Object) { ++application_do_count; }
// DO_METHOD slots are given the address of this wrapper, so it has to live as long as the objects
// that refer to it. Namespace scope ensures that.
Qv_Registered_Method<Qv_Object_Method_Type> count_do_wrapper(Count_Do, "count_move_grow_do");

// A grow keeps the distance between the pointer and the grabbed edges. At (98, 68) that is 2 from
// each far edge, so a release at the same point gives 100 and 70 again. With grid 10 these edges
// already lie on the grid and snapping leaves them alone.
TEST_F(Move_Grow_Interactor, APressAndReleaseOnAGrowHandleChangesNothing) {
  struct Case {
    int x, y, grid;
    Qv_Move_Grow_Where_Attach attach;
  };
  // R is (40, 40, 60, 30): its far edges are at x 100 and y 70.
  const std::vector<Case> cases = {
      {98, 68, 0, Qv_ATTACH_SE}, {99, 55, 0, Qv_ATTACH_E}, {70, 69, 0, Qv_ATTACH_S},
      {41, 69, 0, Qv_ATTACH_SW}, {98, 68, 10, Qv_ATTACH_SE}, {42, 43, 0, Qv_ATTACH_NW},
  };
  Qv_Object box = Placed(Qv_Rectangle, "still_box", 40, 40, 60, 30, group);
  interactor.Set(GROWING, true);
  for (const Case& c : cases) {
    // Set for each case, so that the grid of 10 in the fifth case does not carry over into the
    // sixth.
    interactor.Set(GRID_X, c.grid);
    Press(c.x, c.y);
    Release(c.x, c.y);
    // The attach point found at the press can still be read after the release, so it is checked
    // when the interactor is done.
    EXPECT_EQ(Where_Attach(interactor.Get(INTERNAL_WHERE_HIT_WHERE_ATTACH)), c.attach);
    EXPECT_EQ(Box_Of(box), (Box{40, 40, 60, 30})) << "at " << c.x << "," << c.y;
  }
}

TEST_F(Move_Grow_Interactor, TheSetUpMadeThePrototypeWithItsCommandParts) {
  const Qv_Object& m = Qv_Move_Grow_Interactor;
  EXPECT_TRUE(m.Derives_From(Qv_Interactor));
  EXPECT_STREQ(m.Get_Name(), "Qv_Move_Grow_Interactor");
  const Qv_Object command = m.Get(COMMAND);
  EXPECT_STREQ(command.Get_Name(), "Qv_Command_in_Move_Grow");
  EXPECT_EQ(Qv_String(command.Get(LABEL)), Qv_String("Move_Grow"));
  const Qv_Object implementation = m.Get(IMPLEMENTATION_COMMAND);
  EXPECT_STREQ(implementation.Get_Name(), "Move_Grow_Internal_Command");
  EXPECT_TRUE(implementation.Derives_From(Qv_Move_Grow_Interal_Command));
  // The default is to attach where the mouse hit, so an interactor with nothing set keeps the
  // pointer's offset, as the tests that leave WHERE_ATTACH alone expect.
  EXPECT_EQ(Where_Attach(m.Get(WHERE_ATTACH)), Qv_ATTACH_WHERE_HIT);
  // AS_LINE follows the start object.
  Qv_Object line = interactor_tests::Line_In("as_line_line", 0, 0, 5, 5, group);
  EXPECT_FALSE(static_cast<bool>(interactor.Get(AS_LINE)));
  interactor.Set(START_OBJECT, line);
  EXPECT_TRUE(static_cast<bool>(interactor.Get(AS_LINE)));
  // Going back to a group must give false again. AS_LINE therefore has to be worked out from the
  // current START_OBJECT and not kept from the line before it.
  interactor.Set(START_OBJECT, group);
  EXPECT_FALSE(static_cast<bool>(interactor.Get(AS_LINE)));
}

TEST_F(Move_Grow_Interactor, AMoveKeepsTheOffsetToTheMouse) {
  Qv_Object box = Placed(Qv_Rectangle, "moved_box", 10, 20, 30, 30, group);
  // The press is 5 right of and 5 below the top left corner. (60, 40) then puts the corner at (55,
  // 35) and (115, 25) puts it at (110, 20), with the size of 30 by 30 unchanged.
  Press(15, 25);
  Move(60, 40);
  EXPECT_EQ(Box_Of(box), (Box{55, 35, 30, 30}));
  Release(115, 25);
  EXPECT_EQ(Box_Of(box), (Box{110, 20, 30, 30}));
  EXPECT_EQ(History_Length(), 1);
}

TEST_F(Move_Grow_Interactor, AFeedbackObjectMovesInsteadUntilTheRelease) {
  Qv_Object box = Placed(Qv_Rectangle, "target_box", 50, 50, 40, 30, group);
  Qv_Object feedback = Placed(Qv_Rectangle, "feedback_box", 0, 0, 5, 5, group);
  // Hidden beforehand, so that the visibility seen after the press must come from the interactor.
  feedback.Set(VISIBLE, false);
  interactor.Set(FEEDBACK_OBJECT, feedback);
  // On the press the feedback object takes over the place and size of the box, in place of its own
  // 5 by 5 at (0, 0). The offset is (10, 5), so (100, 105) later puts it at (90, 100).
  Press(60, 55);
  EXPECT_TRUE(static_cast<bool>(feedback.Get(VISIBLE)));
  EXPECT_EQ(Box_Of(feedback), (Box{50, 50, 40, 30}));
  Move(100, 105);
  EXPECT_EQ(Box_Of(feedback), (Box{90, 100, 40, 30}));
  EXPECT_EQ(Box_Of(box), (Box{50, 50, 40, 30}));
  // Here the box itself moves for the first time, to (110 - 10, 95 - 5). The feedback object is
  // hidden again and the whole drag leaves one entry.
  Release(110, 95);
  EXPECT_FALSE(static_cast<bool>(feedback.Get(VISIBLE)));
  EXPECT_EQ(Box_Of(box), (Box{100, 90, 40, 30}));
  EXPECT_EQ(History_Length(), 1);

  // A second drag, broken off with Control+G while it runs. The box stands at (100, 90) now, so
  // the press is over it again.
  Press(105, 95);
  Move(150, 150);
  EXPECT_TRUE(static_cast<bool>(feedback.Get(VISIBLE)));
  // Control has to be down while G is tapped and let go afterwards, or the later release would
  // still carry the modifier. Nothing is handled until Settle, so the three calls are queued in
  // that order.
  Qv_Windows_Test::Hold(Qv_Windows_Test::Key_Control);
  Qv_Windows_Test::Tap(Qv_Windows_Test::Key_A + ('G' - 'A'));
  Qv_Windows_Test::Let_Go(Qv_Windows_Test::Key_Control);
  Settle();
  EXPECT_FALSE(static_cast<bool>(feedback.Get(VISIBLE)));
  EXPECT_EQ(Box_Of(box), (Box{100, 90, 40, 30}));
  // The button is still down after the abort. Its release must not finish the drag after all,
  // which would put the box at (145, 145) and add a second entry.
  Release(150, 150);
  EXPECT_EQ(Box_Of(box), (Box{100, 90, 40, 30}));
  EXPECT_EQ(History_Length(), 1);
}

TEST_F(Move_Grow_Interactor, ALineMovesByItsSecondEndAndGrowsToItsMinimumLength) {
  Qv_Object line = interactor_tests::Line_In("dragged_line", 10, 10, 50, 40, group);
  // With the second end attached, the pointer's offset plays no part: the second end goes to the
  // release point (100, 100) and the first follows at (100 - 40, 100 - 30), which keeps the line's
  // slope and length.
  interactor.Set(WHERE_ATTACH, Qv_Value(Where_Attach(Qv_ATTACH_END_2)));
  Press(30, 25);
  Release(100, 100);
  EXPECT_EQ(Ends_Of(line), (Box{60, 70, 100, 100}));
  // WHERE_ATTACH still names the second end, so the grow moves that end and leaves the first at
  // (60, 70).
  interactor.Set(GROWING, true).Set(MINIMUM_LENGTH, 20);
  Press(80, 85);
  // The vector from the first end is (3, 4), of length 5. Reaching the minimum of 20 takes a
  // factor of 4, so the second end lands at (60 + 12, 70 + 16).
  Release(63, 74);  // 5 px from the fixed first end
  EXPECT_EQ(Ends_Of(line), (Box{60, 70, 72, 86}));
  EXPECT_EQ(History_Length(), 2);
  // Takes back the grow alone; the earlier move stays in place with its own entry.
  Undo();
  EXPECT_EQ(Ends_Of(line), (Box{60, 70, 100, 100}));
}

// Nested groups of MULTI_OWNERS: outer (0, 0, 300, 200) is the window's
// group, inner lies in it at (150, 20) with 120 by 150, and the dragged group
// (10, 10, 60, 60) holds a group of its own in its lower right quarter.
class Move_Grow_Owners : public Move_Grow_Interactor {
 protected:
  // The base SetUp has to run first, since it makes the group and the interactor used here.
  void SetUp() override {
    Move_Grow_Interactor::SetUp();
    inner = Placed(Qv_Group, "inner_owner", 150, 20, 120, 150, group);
    dragged = Placed(Qv_Group, "dragged_group", 10, 10, 60, 60, group);
    own_part = Placed(Qv_Group, "own_part", 30, 30, 30, 30, dragged);
    Qv_Value_List owners;
    // own_part is listed as an owner although it lies inside the dragged group. That makes it a
    // candidate under the pointer, which the interactor must refuse, as no object can become a
    // part of its own part.
    for (const Qv_Object& entry : {group, inner, own_part}) owners.Add(Qv_Value(entry));
    interactor.Set(MULTI_OWNERS, Qv_Value(owners));
    Qv_Object(interactor.Get(COMMAND)).Set(DO_METHOD, &count_do_wrapper);
    application_do_count = 0;
    Settle();
  }
  Qv_Object inner, dragged, own_part;
};

TEST_F(Move_Grow_Owners, ADropIntoANestedGroupMakesItTheOwnerAndUndoPutsItBack) {
  // The press misses own_part, which covers (40, 40) to (70, 70) of the window, and lies (2, 2)
  // into the dragged group.
  Press(12, 12);
  // The pointer is over both group and inner, and the nested one wins. The corner is at (160, 30)
  // in the window, which is (10, 10) in inner. These are the numbers the group started with, so
  // the owner has to be checked too.
  Move(162, 32);
  EXPECT_EQ(dragged.Get_Owner_Object(), inner);
  EXPECT_EQ(Box_Of(dragged), (Box{10, 10, 60, 60}));
  Release(172, 42);
  EXPECT_EQ(dragged.Get_Owner_Object(), inner);
  EXPECT_EQ(Box_Of(dragged), (Box{20, 20, 60, 60}));
  EXPECT_EQ(interactor.Get(VALUE), Rect(inner, 20, 20, 60, 60));
  // The command's do method runs at the stop and not at each step, although the owner had already
  // changed during the move.
  EXPECT_EQ(application_do_count, 1);
  ASSERT_EQ(History_Length(), 1);
  // One entry holds both the owner and the place, so a single undo restores the two together and a
  // single redo brings both back.
  Undo();
  EXPECT_EQ(dragged.Get_Owner_Object(), group);
  EXPECT_EQ(Box_Of(dragged), (Box{10, 10, 60, 60}));
  Redo();
  EXPECT_EQ(dragged.Get_Owner_Object(), inner);
  EXPECT_EQ(Box_Of(dragged), (Box{20, 20, 60, 60}));
}

TEST_F(Move_Grow_Owners, ADropOntoTheObjectsOwnPartAbortsAndRecordsNothing) {
  Press(45, 45);  // on own_part: the pointer stays over it as the group moves
  // The corner follows at (63 - 35, 63 - 35). own_part now starts at (58, 58), so the pointer is
  // still over it and a release here would name it as the new owner.
  Move(63, 63);
  EXPECT_EQ(Box_Of(dragged), (Box{28, 28, 60, 60}));
  // The host's count is read before the release, so that the comparison below covers the beep of
  // this abort and nothing earlier.
  const int beeps = Qv_Windows_Test::Beeps();
  Release(65, 65);
  EXPECT_EQ(dragged.Get_Owner_Object(), group);
  EXPECT_EQ(Box_Of(dragged), (Box{10, 10, 60, 60}));
  EXPECT_EQ(Qv_Windows_Test::Beeps(), beeps + 1);
  EXPECT_EQ(application_do_count, 0);
  EXPECT_EQ(History_Length(), 0);
  EXPECT_EQ(float(interactor.Get(PRIORITY)), 1.0f);
}

TEST_F(Move_Grow_Interactor, AnInactiveMarkKeepsAMoveFromStartingButNotAGrow) {
  Qv_Object box = Placed(Qv_Rectangle, "marked_box", 10, 10, 30, 30, group);
  // The mark is a slot of a separate object that the box names in INACTIVE_COMMANDS. MOVE_INACTIVE
  // concerns moves, so the same box can still be grown below.
  Qv_Object marks = Qv_Root_Object.Create("marks");
  marks.Add(MOVE_INACTIVE, true);
  box.Set(INACTIVE_COMMANDS, marks, Qv_Set_May_Create | Qv_Set_May_Exist);
  // The refused press and its release are meant to be silent here; the beep has its own tests.
  interactor.Set(INTER_BEEP_ON_ABORT, false);
  Press(15, 15);
  Release(100, 100);
  EXPECT_EQ(Box_Of(box), (Box{10, 10, 30, 30}));
  EXPECT_EQ(History_Length(), 0);
  interactor.Set(GROWING, true);
  // The far edges are at 40 and the press at 39, an offset of 1. The release at 59 puts the edges
  // at 60, which makes the box 50 by 50.
  Press(39, 39);  // the last pixel: south-east, one pixel inside the far edges
  Release(59, 59);
  EXPECT_EQ(Box_Of(box), (Box{10, 10, 50, 50}));
  // The marks object was not placed in the window, so destroying the window in TearDown does not
  // cover it.
  marks.Destroy();
}

TEST_F(Move_Grow_Interactor, SelectiveUndoAndRepeatsWorkOnCopiesOfTheRecordedMove) {
  Qv_Object box = Placed(Qv_Rectangle, "repeated_box", 10, 10, 20, 20, group);
  Qv_Object other = Placed(Qv_Rectangle, "other_box", 200, 150, 20, 20, group);
  Press(12, 12);
  Release(52, 42);
  EXPECT_EQ(Box_Of(box), (Box{50, 40, 20, 20}));
  // The handle is kept because each selective call below takes the original entry while the list
  // grows in front of it.
  const Qv_Object recorded = Qv_Value_List(handler.Get(COMMAND)).Get_Nth(0);
  // Runs a copy and records that copy, so the length goes from 1 to 2 where a plain undo would not
  // add an entry.
  Qv_Handler_Selective_Undo_Method(handler.Get(SELECTIVE_UNDO_METHOD))(handler, recorded);
  EXPECT_EQ(Box_Of(box), (Box{10, 10, 20, 20}));
  EXPECT_EQ(History_Length(), 2);
  Qv_Handler_Selective_Undo_Method(handler.Get(SELECTIVE_REPEAT_SAME_METHOD))(handler, recorded);
  EXPECT_EQ(Box_Of(box), (Box{50, 40, 20, 20}));
  // The other box goes to the recorded place (50, 40) and not by the recorded distance. A shift of
  // (40, 30) would have put it at (240, 180).
  Qv_Handler_Selective_Repeat_New_Method(handler.Get(SELECTIVE_REPEAT_ON_NEW_METHOD))(
      handler, recorded, other);
  EXPECT_EQ(Box_Of(other), (Box{50, 40, 20, 20}));
  EXPECT_EQ(History_Length(), 4);
}

}  // namespace

namespace {

// A second window beside the first, with a group over its whole area; both
// windows share the undo handler.
class Move_Grow_Windows : public Move_Grow_Interactor {
 protected:
  void SetUp() override {
    Move_Grow_Interactor::SetUp();
    // At x 400 the window is clear of the first one, which ends at 300, so a pointer position
    // belongs to one window or the other. The shared handler lets one undo take back a drag that
    // spans both.
    other_window = interactor_tests::Shown_Window("other_window", 400, 0, 300, 200);
    other_window.Set(UNDO_HANDLER, handler, Qv_Set_May_Create | Qv_Set_May_Exist);
    other_group = Placed(Qv_Group, "other_group", 0, 0, 300, 200, other_window);
    Qv_Value_List owners;
    for (const Qv_Object& entry : {group, other_group}) owners.Add(Qv_Value(entry));
    interactor.Set(MULTI_OWNERS, Qv_Value(owners));
    Settle();
  }
  // The second window goes first, so that the Settle at the end of the base TearDown also runs off
  // the events its destruction leaves.
  void TearDown() override {
    other_window.Destroy();
    Move_Grow_Interactor::TearDown();
  }
  Qv_Host_Window Other_Host() const { return Qv_Window_Drawonable(other_window)->window; }

  Qv_Object other_window, other_group;
};

TEST_F(Move_Grow_Windows, AnObjectDraggedIntoAnotherWindowChangesOwnerThereAndBack) {
  Qv_Object box = Placed(Qv_Rectangle, "travelling_box", 10, 10, 30, 30, group);
  Press(15, 15);
  // The Move helper addresses the first window, so the host is called directly here. With the
  // offset of (5, 5), (50, 60) in the other window becomes (45, 55) in its group, and the owner
  // changes while the button is still down.
  Qv_Windows_Test::Move_Pointer_In(Other_Host(), 50, 60);
  Settle();
  EXPECT_EQ(box.Get_Owner_Object(), other_group);
  EXPECT_EQ(Box_Of(box), (Box{45, 55, 30, 30}));
  Qv_Windows_Test::Move_Pointer_In(Other_Host(), 70, 80);
  Qv_Windows_Test::Release(Qv_Windows_Test::Button::Left);
  Settle();
  EXPECT_EQ(box.Get_Owner_Object(), other_group);
  EXPECT_EQ(Box_Of(box), (Box{65, 75, 30, 30}));
  EXPECT_EQ(interactor.Get(VALUE), Rect(other_group, 65, 75, 30, 30));
  ASSERT_EQ(History_Length(), 1);
  // Both owner and place have to come back. The numbers alone would be read in the wrong window if
  // the owner were left as it is.
  Undo();
  EXPECT_EQ(box.Get_Owner_Object(), group);
  EXPECT_EQ(Box_Of(box), (Box{10, 10, 30, 30}));
  Redo();
  EXPECT_EQ(box.Get_Owner_Object(), other_group);
  EXPECT_EQ(Box_Of(box), (Box{65, 75, 30, 30}));
}

TEST_F(Move_Grow_Windows, AReleaseOverNoListedWindowAbortsTheMove) {
  Qv_Object box = Placed(Qv_Rectangle, "lost_box", 10, 10, 30, 30, group);
  // This window is shown but is missing from MULTI_OWNERS, so it offers no owner for the box.
  Qv_Object stranger = interactor_tests::Shown_Window("stranger_window", 0, 300, 200, 100);
  Press(15, 15);
  Qv_Windows_Test::Move_Pointer_In(Qv_Window_Drawonable(stranger)->window, 20, 20);
  Qv_Windows_Test::Release(Qv_Windows_Test::Button::Left);
  Settle();
  EXPECT_EQ(box.Get_Owner_Object(), group);
  EXPECT_EQ(Box_Of(box), (Box{10, 10, 30, 30}));
  EXPECT_EQ(History_Length(), 0);
  // The fixture knows its own two windows and no others, so the test destroys this one.
  stranger.Destroy();
}

}  // namespace

namespace {

TEST_F(Move_Grow_Interactor, LeavingTheRunningAreaPutsTheObjectBackUntilThePointerReturns) {
  Qv_Object box = Placed(Qv_Rectangle, "leaving_box", 10, 10, 30, 30, group);
  // The group is narrowed to half of the window. A pointer at x 200 is then outside the running
  // area but still inside the window, which goes on receiving the moves.
  group.Set(WIDTH, 150);
  interactor.Set(RUNNING_WHERE_TEST, Qv_Inter_In.Get_Wrapper());
  Press(15, 15);
  Move(100, 50);
  EXPECT_EQ(Box_Of(box), (Box{95, 45, 30, 30}));
  // Outside, the box is put back but the drag is not over: the next move inside takes it up again
  // with the same offset of (5, 5).
  Move(200, 50);  // outside the group
  EXPECT_EQ(Box_Of(box), (Box{10, 10, 30, 30}));
  Move(120, 60);
  EXPECT_EQ(Box_Of(box), (Box{115, 55, 30, 30}));
  Move(220, 60);
  Release(220, 60);  // a stop outside is an abort
  EXPECT_EQ(Box_Of(box), (Box{10, 10, 30, 30}));
  EXPECT_EQ(History_Length(), 0);
}

TEST_F(Move_Grow_Interactor, ARegistrationOutsideAStopRecordsTheLatestPlace) {
  Qv_Object box = Placed(Qv_Rectangle, "registered_box", 10, 10, 30, 30, group);
  Press(15, 15);
  Release(45, 35);
  ASSERT_EQ(History_Length(), 1);
  Qv_Move_Grow_Register_Command(interactor);
  ASSERT_EQ(History_Length(), 2);
  // The extra entry goes back to (10, 10), the place before the press, and not to (40, 30), where
  // the box stood when it was registered. It pairs the old value of the last drag with its latest
  // place.
  Undo();
  EXPECT_EQ(Box_Of(box), (Box{10, 10, 30, 30}));
}

TEST_F(Move_Grow_Interactor, ANonContinuousInteractorMovesOnThePressAlone) {
  Qv_Object box = Placed(Qv_Rectangle, "pressed_box", 10, 10, 30, 30, group);
  interactor.Set(CONTINUOUS, false).Set(WHERE_ATTACH, Qv_Value(Where_Attach(Qv_ATTACH_CENTER)));
  // With the centre attached, a box of 30 by 30 has its corner 15 left of and above the pointer:
  // (20 - 15, 30 - 15). The interactor finishes on the press, so the entry is there before the
  // release and the release adds none.
  Press(20, 30);
  EXPECT_EQ(Box_Of(box), (Box{5, 15, 30, 30}));
  EXPECT_EQ(History_Length(), 1);
  Release(20, 30);
  EXPECT_EQ(History_Length(), 1);
}

TEST_F(Move_Grow_Interactor, ATracedDragWritesItsStepsAndComputations) {
  Qv_Object box = Placed(Qv_Rectangle, "traced_box", 10, 20, 30, 30, group);
  Output_Capture output;
  Qv_Trace_One_Interactor(interactor);
  Press(15, 25);
  Release(115, 25);
  // The text is taken before tracing stops, so that whatever stopping writes stays out of it. The
  // trace has more lines than these, hence the searches for single ones.
  const std::string text = output.Text();
  Qv_Stop_Tracing_Interactors();
  EXPECT_NE(text.find("Move_Grow starting over <traced_box>\n"), std::string::npos) << text;
  EXPECT_NE(text.find("    calc_position attach=Qv_ATTACH_WHERE_HIT x,y=(115,25) "
                      "out_x,out_y=(110,20)\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Move_Grow stopping over <traced_box>\n"), std::string::npos) << text;
}

TEST_F(Move_Grow_Interactor, AFeedbackWindowFollowsTheDragAndTheObjectMovesWhereItIsDropped) {
  Qv_Object box = Placed(Qv_Rectangle, "window_dragged_box", 50, 50, 40, 30, group);
  // Its owner is the screen, so its LEFT and TOP are screen coordinates, unlike the box's, which
  // count from the group.
  Qv_Object feedback = Placed(Qv_Window, "feedback_window", 0, 0, 40, 30, Qv_Screen);
  feedback.Set(VISIBLE, false);
  interactor.Set(FEEDBACK_OBJECT, feedback);
  Settle();
  {
    // The screen, which owns the feedback window, has no WINDOW.
    Output_Capture output;
    Press(60, 55);
    EXPECT_EQ(output.Text(),
              "** QUARVEL WARNING: feedback object <feedback_window> in interactor <drag_inter> "
              "does not seem to be in a group or window, so it won't be visible\n");
  }
  EXPECT_TRUE(static_cast<bool>(feedback.Get(VISIBLE)));
  Move(100, 105);
  int x = 0, y = 0;
  // The offset of (10, 5) puts the corner at (90, 100) in the group. Where that is on the screen
  // depends on the window's frame, so the expected place is converted here and not written down as
  // numbers.
  ASSERT_TRUE(Qv_Convert_Coordinates(group, 90, 100, Qv_Screen, x, y));
  // The zeros fill the size fields, so that the position alone is compared.
  EXPECT_EQ((Box{feedback.Get(LEFT), feedback.Get(TOP), 0, 0}), (Box{x, y, 0, 0}));
  EXPECT_EQ(Box_Of(box), (Box{50, 50, 40, 30}));
  Release(110, 95);
  EXPECT_FALSE(static_cast<bool>(feedback.Get(VISIBLE)));
  EXPECT_EQ(Box_Of(box), (Box{100, 90, 40, 30}));
  EXPECT_EQ(History_Length(), 1);
  // Owned by the screen, the feedback window does not go with the test window and is destroyed
  // here.
  feedback.Destroy();
}

}  // namespace

namespace {

TEST_F(Move_Grow_Interactor, AGrowWithFeedbackSizesTheFeedbackAndTheObjectAtTheEnd) {
  Qv_Object box = Placed(Qv_Rectangle, "grown_target", 10, 10, 30, 30, group);
  Qv_Object feedback = Placed(Qv_Rectangle, "grow_feedback", 0, 0, 5, 5, group);
  feedback.Set(VISIBLE, false);
  interactor.Set(FEEDBACK_OBJECT, feedback).Set(GROWING, true);
  Press(39, 39);  // one pixel inside the far edges
  // The offset to the far edges is 1, so (69, 49) puts them at (70, 50) and the feedback object
  // becomes 60 by 40. The box keeps its 30 by 30 until the release, which ends at (80, 60).
  Move(69, 49);
  EXPECT_EQ(Box_Of(feedback), (Box{10, 10, 60, 40}));
  EXPECT_EQ(Box_Of(box), (Box{10, 10, 30, 30}));
  Release(79, 59);
  EXPECT_EQ(Box_Of(box), (Box{10, 10, 70, 50}));
  EXPECT_FALSE(static_cast<bool>(feedback.Get(VISIBLE)));
}

TEST_F(Move_Grow_Interactor, AFeedbackWindowDroppedOutsideEveryWindowAbortsWithABeep) {
  Qv_Object box = Placed(Qv_Rectangle, "undropped_box", 50, 50, 40, 30, group);
  Qv_Object feedback = Placed(Qv_Window, "lost_feedback_window", 0, 0, 40, 30, Qv_Screen);
  feedback.Set(VISIBLE, false);
  // MULTI_OWNERS true: the window hands on the events meant for other windows,
  // so the release goes to the feedback window under the pointer.
  interactor.Set(FEEDBACK_OBJECT, feedback).Set(MULTI_OWNERS, true);
  Settle();
  {
    Output_Capture warning;
    Press(85, 75);  // far enough into the box to be in the feedback window's client area
  }
  // Move_Pointer takes a point of the screen, well away from the test window. Settling lets the
  // feedback window follow, so that it is under the pointer when the button is released.
  Qv_Windows_Test::Move_Pointer({900, 600});
  Settle();
  const int beeps = Qv_Windows_Test::Beeps();
  Output_Capture output;
  // Tracing starts just before the release, which keeps the steps of the drag out of the captured
  // text. TearDown stops it.
  Qv_Trace_One_Interactor(interactor);
  Qv_Windows_Test::Release(Qv_Windows_Test::Button::Left);
  Settle();
  EXPECT_NE(output.Text().find("Aborting <drag_inter> because stopped outside all windows\n"),
            std::string::npos)
      << output.Text();
  EXPECT_EQ(Qv_Windows_Test::Beeps(), beeps + 1);
  EXPECT_FALSE(static_cast<bool>(feedback.Get(VISIBLE)));
  EXPECT_EQ(Box_Of(box), (Box{50, 50, 40, 30}));
  EXPECT_EQ(History_Length(), 0);
  feedback.Destroy();
}

}  // namespace
