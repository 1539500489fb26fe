// Moving the selection by dragging it through the host queue: one object,
// several through the proxy rectangle, grids, refusals, the hand-over to
// another selection widget, and undo, redo, selective undo and repeats.
#include <gtest/gtest.h>

#include "interactors/commands/inactive_commands.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/interactor_types.h"
#include "widgets/selection/tests/selection_scene.h"

namespace {

using selection_scene::Canvas;
using selection_scene::List_Of;
using Objects = std::vector<Qv_Object>;

// Drags boxes with simulated mouse input, first on one canvas and then across two canvases sharing
// a window, and checks position, owner, selection, history and beeps. The boxes sit at fixed
// spots, so the expected numbers follow from the drag: new place equals old place plus release
// point minus press point. Beeps are compared with a count read before the drag.
int Left(const Qv_Object& object) { return static_cast<int>(object.Get(LEFT)); }
int Top(const Qv_Object& object) { return static_cast<int>(object.Get(TOP)); }

class Moving : public ::testing::Test {
 protected:
  Moving() : canvas("moving") {
    a = canvas.Box(20, 20, 40, 30);
    b = canvas.Box(100, 20, 40, 30);
    c = canvas.Box(200, 100, 40, 30);
  }
  // The handler's COMMAND slot lists the history newest first, so call this right after the drag
  // whose entry is wanted.
  Qv_Object Newest_Entry() const { return Qv_Object(Qv_Value_List(canvas.handler.Get(COMMAND)).Get_Nth(0)); }
  void Selective(Qv_Slot_Key method, const Qv_Object& entry) const {
    Qv_Handler_Selective_Undo_Method(canvas.handler.Get(method))(canvas.handler, entry);
    widget_scene::Settle();
  }

  Canvas canvas;
  Qv_Object a, b, c;
};

// The press hits a and the drag runs by (50, 40), from (20, 20) to (70, 60). The second undo shows
// that redo made the move undoable again.
TEST_F(Moving, A_Drag_On_An_Unselected_Object_Selects_And_Moves_It_And_Undo_Redo_Alternate) {
  canvas.Drag(30, 30, 80, 70);
  EXPECT_EQ(canvas.Selection(), Objects{a});
  EXPECT_EQ(Left(a), 70);
  EXPECT_EQ(Top(a), 60);
  const Qv_Object entry = Newest_Entry();
  EXPECT_EQ(std::string(Qv_String(entry.Get(LABEL)).Text()), "Move");
  canvas.Undo();
  EXPECT_EQ(Left(a), 20);
  EXPECT_EQ(Top(a), 20);
  canvas.Redo();
  EXPECT_EQ(Left(a), 70);
  canvas.Undo();
  EXPECT_EQ(Left(a), 20);
}

TEST_F(Moving, Dragging_One_Of_Three_Selected_Objects_Moves_All_By_The_Same_Offset) {
  canvas.widget.Set(VALUE, List_Of({a, b, c}));
  widget_scene::Settle();
  canvas.Drag(110, 30, 140, 50);
  // The drag began on b and ran by (30, 20), so c goes from (200, 100) to (230, 120).
  EXPECT_EQ((std::vector<int>{Left(a), Top(a), Left(b), Top(b), Left(c), Top(c)}),
            (std::vector<int>{50, 40, 130, 40, 230, 120}));
  const Qv_Object fake = canvas.widget.Get_Slot_Object(INTERNAL_FAKE_GROUP);
  EXPECT_EQ(fake.Get_Owner_Object(), canvas.widget);
  // The proxy keeps the box around the moved objects: from 50 to 230 + 40 = 270, hence width 220.
  EXPECT_EQ((std::vector<int>{Left(fake), Top(fake), static_cast<int>(fake.Get(WIDTH))}),
            (std::vector<int>{50, 40, 220}));
  canvas.Undo();
  EXPECT_EQ((std::vector<int>{Left(a), Left(b), Left(c)}), (std::vector<int>{20, 100, 200}));
  EXPECT_EQ(canvas.Selection(), (Objects{a, b, c}));
}

TEST_F(Moving, Selective_Undo_And_Repeat_Work_From_Where_The_Objects_Are_Now) {
  canvas.Drag(30, 30, 80, 30);  // a from 20 to 70
  const Qv_Object move = Newest_Entry();
  // Moving a outside the history tells two kinds of undo apart: going back by the offset would
  // give 100 - 50 = 50, while the recorded old place is 20.
  a.Set(LEFT, 100);
  widget_scene::Settle();
  Selective(SELECTIVE_UNDO_METHOD, move);
  EXPECT_EQ(Left(a), 20);
  Selective(SELECTIVE_REPEAT_SAME_METHOD, move);
  EXPECT_EQ(Left(a), 70);
}

TEST_F(Moving, Repeat_On_New_Objects_Puts_Their_Box_At_The_Recorded_Place) {
  canvas.Drag(30, 30, 80, 70);  // a to (70, 60)
  const Qv_Object move = Newest_Entry();
  const Qv_Handler_Selective_Repeat_New_Method repeat(canvas.handler.Get(SELECTIVE_REPEAT_ON_NEW_METHOD));
  // The box around b and c starts at (100, 20). Putting its corner at (70, 60) shifts both by
  // (-30, 40), which keeps their spacing and takes c to (170, 140).
  repeat(canvas.handler, move, List_Of({b, c}));
  widget_scene::Settle();
  EXPECT_EQ((std::vector<int>{Left(b), Top(b), Left(c), Top(c)}), (std::vector<int>{70, 60, 170, 140}));
}

TEST_F(Moving, The_Widget_Grid_Snaps_The_Move) {
  canvas.widget.Set(GRID_X, 25).Set(GRID_Y, 25);
  // Unsnapped, a would land at (71, 58), and its starting 20 is no multiple of 25 either, so a
  // move that did not happen fails too.
  canvas.Drag(30, 30, 81, 68);
  EXPECT_EQ(Left(a) % 25, 0);
  EXPECT_EQ(Top(a) % 25, 0);
}

TEST_F(Moving, An_Object_That_Forbids_Moving_Beeps_And_Stays) {
  Qv_Object marks = Qv_Root_Object.Create();
  marks.Add(MOVE_INACTIVE, true);
  a.Set(INACTIVE_COMMANDS, marks, Qv_Set_May_Create | Qv_Set_May_Exist);
  // Selecting a first puts that change in the history before its length is read, so the comparison
  // below concerns the drag alone.
  canvas.Click_At(30, 30);
  const int beeps = Qv_Windows_Test::Beeps();
  const int history = canvas.History_Length();
  canvas.Drag(30, 30, 80, 70);
  EXPECT_EQ(Left(a), 20);
  EXPECT_EQ(Qv_Windows_Test::Beeps(), beeps + 1);
  EXPECT_EQ(canvas.History_Length(), history);
  marks.Destroy();
}

// Two canvases side by side in one window, each with a selection widget
// listing both in MULTI_SELECTIONS.
class Two_Canvases : public ::testing::Test {
 protected:
  // The left canvas spans x 0 to 200 and the right one 220 to 420, leaving a gap of 20. Mouse
  // positions are in window coordinates, so subtract 220 for a place in the right canvas.
  Two_Canvases() : left("two_canvases", 200, 300) {
    left.window.Set(WIDTH, 420);
    const selection_scene::Canvas_Parts parts = selection_scene::Add_Canvas(left.window, "right", 220, 200, 300);
    right_frame = parts.frame;
    right_group = parts.group;
    right = parts.widget;
    const Qv_Value_List both = List_Of({left.widget, right});
    left.widget.Set(MULTI_SELECTIONS, both);
    right.Set(MULTI_SELECTIONS, both);
    a = left.Box(20, 20, 40, 30);
    b = left.Box(100, 20, 40, 30);
    widget_scene::Settle();
  }
  Canvas left;
  Qv_Object right_frame, right_group, right, a, b;
};

TEST_F(Two_Canvases, Selecting_In_One_Widget_Empties_The_Other) {
  const Qv_Object r = Canvas::Box_In(right_group, 10, 10, 30, 30);
  left.Click_At(30, 30);
  left.Click_At(240, 20);
  EXPECT_EQ(left.Selection(), Objects{});
  EXPECT_EQ(selection_scene::Objects_Of(right.Get(VALUE)), Objects{r});
}

TEST_F(Two_Canvases, A_Move_Into_The_Other_Canvas_Hands_The_Selection_Over_And_Undo_Brings_It_Back) {
  left.widget.Set(VALUE, List_Of({a, b}));
  widget_scene::Settle();
  // The drag runs by (230, 10). Window x 250 for a becomes 30 in the right canvas, and 330 for b
  // becomes 110.
  left.Drag(30, 30, 260, 40);
  EXPECT_EQ(a.Get_Owner_Object(), right_group);
  EXPECT_EQ(b.Get_Owner_Object(), right_group);
  EXPECT_EQ((std::vector<int>{Left(a), Top(a), Left(b)}), (std::vector<int>{30, 30, 110}));
  EXPECT_EQ(left.Selection(), Objects{});
  EXPECT_EQ(selection_scene::Objects_Of(right.Get(VALUE)), (Objects{a, b}));
  left.Undo();
  EXPECT_EQ(a.Get_Owner_Object(), left.group);
  EXPECT_EQ(Left(a), 20);
  EXPECT_EQ(selection_scene::Objects_Of(right.Get(VALUE)), Objects{});
}

TEST_F(Two_Canvases, A_Single_Object_Keeps_Its_Screen_Place_When_It_Changes_Canvas) {
  left.Drag(30, 30, 260, 30);
  EXPECT_EQ(a.Get_Owner_Object(), right_group);
  EXPECT_EQ(Left(a), 20 + 230 - 220);
  EXPECT_EQ(selection_scene::Objects_Of(right.Get(VALUE)), Objects{a});
}

TEST_F(Two_Canvases, A_Release_Over_No_Canvas_Beeps_And_Moves_Nothing) {
  const int beeps = Qv_Windows_Test::Beeps();
  // The release at x 210 falls in the gap between the canvases.
  left.Drag(30, 30, 210, 30);
  EXPECT_EQ(a.Get_Owner_Object(), left.group);
  EXPECT_EQ(Left(a), 20);
  EXPECT_EQ(Qv_Windows_Test::Beeps(), beeps + 1);
}

TEST_F(Two_Canvases, Moving_A_Group_Into_Itself_Beeps_And_Moves_Nothing) {
  // The right canvas lies inside a selected group of the left canvas.
  Qv_Object holder = Qv_Group.Create();
  holder.Set(LEFT, 0).Set(TOP, 150).Set(WIDTH, 200).Set(HEIGHT, 150);
  left.group.Add_Part(holder);
  right_frame.Detach_From_Owner();
  right_frame.Set(LEFT, 100).Set(TOP, 0).Set(WIDTH, 100).Set(HEIGHT, 150);
  right_group.Set(WIDTH, 100).Set(HEIGHT, 150);
  holder.Add_Part(right_frame);
  widget_scene::Settle();
  left.widget.Set(VALUE, List_Of({a, holder}));
  widget_scene::Settle();
  const int beeps = Qv_Windows_Test::Beeps();
  // The right canvas now starts at window (100, 150), so the release falls inside it and thus
  // inside holder, which is itself being moved. The refusal covers the whole selection, so a stays
  // as well.
  left.Drag(30, 30, 150, 200);
  EXPECT_EQ(Left(a), 20);
  EXPECT_EQ(holder.Get_Owner_Object(), left.group);
  EXPECT_EQ(Qv_Windows_Test::Beeps(), beeps + 1);
}

TEST_F(Two_Canvases, Each_Widget_Gets_Its_Own_Feedback_And_Proxy_Rectangle) {
  const Qv_Object c = Canvas::Box_In(right_group, 10, 100, 30, 30), d = Canvas::Box_In(right_group, 100, 100, 30, 30);
  left.widget.Set(VALUE, List_Of({a, b}));
  widget_scene::Settle();
  left.Drag(30, 30, 40, 40);
  right.Set(VALUE, List_Of({c, d}));
  widget_scene::Settle();
  // Window (240, 110) is (20, 110) in the right canvas, which lies on c. Two selected objects make
  // this drag use the right widget's own proxy.
  left.Drag(240, 110, 250, 120);
  for (Qv_Slot_Key key : {INTERNAL_RECT_FEEDBACK_OBJECT, INTERNAL_FAKE_GROUP}) {
    const Qv_Object one = left.widget.Get_Slot_Object(key), two = right.Get_Slot_Object(key);
    EXPECT_NE(one, two);
    EXPECT_EQ(one.Get_Owner_Object(), left.widget);
    EXPECT_EQ(two.Get_Owner_Object(), right);
    EXPECT_FALSE(static_cast<bool>(one.Get(VISIBLE)));
  }
  EXPECT_EQ(Left(c), 20);
}

}  // namespace
