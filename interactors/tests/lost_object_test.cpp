// A running interaction whose object goes away under it: the next input
// ends the interaction, which records nothing. Input goes through the host
// queue, the window procedure and the dispatch.
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "graphics/loop/main_loop.h"
#include "graphics/loop/timers.h"
#include "graphics/text/text_objects.h"
#include "windows_layer/testing/windows_test.h"
#include "interactors/animation/animation_interactor.h"
#include "interactors/choice/choice_interactors.h"
#include "interactors/commands/undo_handlers.h"
#include "interactors/core/inter_state.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/where_tests.h"
#include "interactors/move_grow/move_grow_interactor.h"
#include "interactors/new_points/new_points_interactor.h"
#include "interactors/tests/interactor_test_support.h"
#include "interactors/tests/placement_test_support.h"
#include "interactors/text/text_interactor.h"
#include "tests/support/row_names.h"
#include "values_objects/lists/value_list.h"
#include "windows_layer/drawonable/drawonable.h"

namespace {

using quarvel_tests::PrintTo;

using interactor_tests::Placed;

// Lets a Set succeed whether or not the object already has the slot.
constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;

// The first update brings the windows up to date before input is handled, the loop then drains the
// host queue, including events added while it runs, and the last update shows what those events
// changed.
void Settle() {
  Qv_Update_Display();
  while (Qv_Windows_Test::Queue_Length() > 0) Qv_Run_Event_Step(false);
  Qv_Update_Display();
}
// Reads through the window's drawonable, so the window must still exist and have one; it cannot be
// used after the window was closed.
Qv_Host_Window Host_Of(const Qv_Object& window) { return Qv_Window_Drawonable(window)->window; }
void Move_In(const Qv_Object& window, int x, int y) {
  Qv_Windows_Test::Move_Pointer_In(Host_Of(window), x, y);
  Settle();
}
void Press_In(const Qv_Object& window, int x, int y) {
  // The move is settled before the button goes down, so the press is handled with the pointer
  // already in place.
  Move_In(window, x, y);
  Qv_Windows_Test::Press(Qv_Windows_Test::Button::Left);
  Settle();
}
// Takes no position: the button comes up wherever the last move left the pointer.
void Release() {
  Qv_Windows_Test::Release(Qv_Windows_Test::Button::Left);
  Settle();
}

// Windows 2 and 3 side by side, each holding a group over its whole area,
// with one undo handler; a text in window 2's group.
class Lost_Object : public ::testing::Test {
 protected:
  void SetUp() override {
    Qv_Main_Loop_Running = true;
    handler = Qv_Multiple_Undo_Object.Create("lost_history");
    // The tuples carry pointers to the fixture's members, so the loop fills those in. Window 2
    // covers 0 to 300 across and window 3 starts at 400, so they do not overlap.
    for (auto [window, group, left, name] :
         {std::tuple{&window_2, &group_2, 0, "window_2"}, {&window_3, &group_3, 400, "window_3"}}) {
      *window = interactor_tests::Shown_Window(name, left, 0, 300, 200);
      // Both windows share one handler, so a command from either would show up in the same
      // history.
      window->Set(UNDO_HANDLER, handler, create_or_set);
      *group = Placed(Qv_Group, "lost_group", 0, 0, 300, 200, *window);
    }
    object = Qv_Text.Create("lost_text");
    object.Set(LEFT, 40).Set(TOP, 30).Set(TEXT, "hello world");
    group_2.Add_Part(object);
    Settle();
  }
  void TearDown() override {
    // A test that stopped halfway may still hold the button down, which would carry over into the
    // next one.
    Qv_Windows_Test::Release(Qv_Windows_Test::Button::Left);
    Settle();
    Qv_Clear_Timers();
    for (Qv_Object* each : {&window_2, &window_3, &handler}) {
      // A test may have closed window 3 itself. Groups and text are not listed because they go
      // with their windows.
      if (each->Valid()) each->Destroy();
    }
    Settle();
  }
  int History_Length() const { return Qv_Value_List(handler.Get(COMMAND)).Length(); }

  Qv_Object handler, window_2, group_2, window_3, group_3, object;
};

TEST_F(Lost_Object, ClosingTheWindowThatTookTheDraggedObjectEndsTheDrag) {
  Qv_Object mover = Qv_Move_Grow_Interactor.Create("lost_mover");
  Qv_Value_List owners;
  for (const Qv_Object& entry : {group_2, group_3}) owners.Add(Qv_Value(entry));
  // Naming both groups registers the mover in both windows, so the drag goes on when the pointer
  // enters window 3.
  mover.Set(MULTI_OWNERS, Qv_Value(owners));
  group_2.Add_Part(mover);
  Settle();
  Move_In(window_2, 45, 35);
  Press_In(window_2, 45, 35);
  Move_In(window_3, 50, 60);
  // The object must have changed windows by now; otherwise closing window 3 would not destroy it
  // and the test would prove nothing.
  ASSERT_EQ(object.Get_Owner_Object(), group_3);
  Qv_Windows_Test::Request_Close(Host_Of(window_3));
  Settle();
  ASSERT_FALSE(object.Valid());
  // The mover is a part of window 2's group and survives the close, so this move reaches it while
  // its object is gone.
  Move_In(window_2, 60, 60);
  EXPECT_EQ(Qv_Get_Inter_State(mover), Qv_INTER_WAITING);
  Release();
  EXPECT_EQ(Qv_Get_Inter_State(mover), Qv_INTER_WAITING);
  EXPECT_EQ(History_Length(), 0);
  // The next drag works as usual.
  Qv_Object box = Placed(Qv_Rectangle, "next_box", 10, 10, 20, 20, group_2);
  Settle();
  Press_In(window_2, 15, 15);
  Move_In(window_2, 25, 35);
  Release();
  // The press at (15, 15) grips the box 5 right and 5 down from its corner at (10, 10), so the
  // pointer at (25, 35) puts the corner at (20, 30). This finished drag is the one command in the
  // history.
  EXPECT_EQ(interactor_tests::Box_Of(box), (interactor_tests::Box{20, 30, 20, 20}));
  EXPECT_EQ(History_Length(), 1);
}

TEST_F(Lost_Object, AFeedbackObjectDestroyedDuringTheDragEndsIt) {
  Qv_Object feedback = Placed(Qv_Rectangle, "lost_feedback", 0, 0, 10, 10, group_2);
  Qv_Object mover = Qv_Move_Grow_Interactor.Create("feedback_mover");
  mover.Set(FEEDBACK_OBJECT, feedback);
  group_2.Add_Part(mover);
  Settle();
  Press_In(window_2, 45, 35);
  feedback.Destroy();
  Move_In(window_2, 60, 60);
  Release();
  EXPECT_EQ(Qv_Get_Inter_State(mover), Qv_INTER_WAITING);
  // A completed drag would have shifted the object by 60 - 45 = 15 to left 55; staying at 40 shows
  // that the release applied nothing.
  EXPECT_EQ(interactor_tests::Box_Of(object).left, 40);
  EXPECT_EQ(History_Length(), 0);
}

struct Kind_Case {
  const char* name;
  // Held by address, so the prototype is read when the test runs and not when the rows are built.
  const Qv_Object* prototype;
};
void PrintTo(const Kind_Case& kind, std::ostream* out) { *out << kind.name; }

class Lost_Object_Kinds : public Lost_Object, public ::testing::WithParamInterface<Kind_Case> {};

// The program destroys the object under a running interaction of each kind.
TEST_P(Lost_Object_Kinds, TheNextInputEndsTheInteractionWhichRecordsNothing) {
  Qv_Object interactor = GetParam().prototype->Create("lost_inter");
  // One common start test lets the same press over the text start every kind.
  interactor.Set(START_WHERE_TEST, Qv_Inter_In_Object_Or_Part.Get_Wrapper());
  group_2.Add_Part(interactor);
  Settle();
  Press_In(window_2, 45, 35);
  // Without a running interaction the checks for waiting below would pass for no reason.
  ASSERT_EQ(Qv_Get_Inter_State(interactor), Qv_INTER_RUNNING);
  object.Destroy();
  Move_In(window_2, 60, 60);
  EXPECT_EQ(Qv_Get_Inter_State(interactor), Qv_INTER_WAITING);
  Release();
  // Return and half a second of clock time follow the release, so that an interaction finished by
  // a key or driven by a timer also gets its chance to revive or record something.
  Qv_Windows_Test::Tap(Qv_Windows_Test::Key_Return);
  Settle();
  Qv_Windows_Test::Advance_Clock(500);
  Qv_Fire_Due_Timers();
  EXPECT_EQ(Qv_Get_Inter_State(interactor), Qv_INTER_WAITING);
  EXPECT_EQ(History_Length(), 0);
  // An interaction that ended must leave no timer behind, or it would fire later for an object
  // that no longer exists.
  EXPECT_EQ(Qv_Timer_Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Lost_Object_Kinds,
    ::testing::Values(Kind_Case{"Move", &Qv_Move_Grow_Interactor},
                      Kind_Case{"NewPoints", &Qv_New_Points_Interactor},
                      Kind_Case{"Choice", &Qv_Choice_Interactor},
                      Kind_Case{"Text", &Qv_Text_Interactor},
                      Kind_Case{"Animation", &Qv_Animation_Interactor}),
    quarvel_tests::Row_Name());

}  // namespace
