/*
 * Drives blocking pop-up waits from inside, with no user present. A test queues lambdas with Then,
 * each paired with a zero-delay timer, and then calls Qv_Pop_Up_Window_And_Wait, whose event steps
 * fire the ticks that run them. A lambda therefore has to be queued before the blocking call, and
 * it is the lambda that finishes, destroys or stops what the call waits for. The parameterized
 * tests skip the wait: they put a window on the modal list directly and ask where an input event
 * may go. Timers, the loop flag, the action queue and the modal list are globals, so the fixture
 * resets them around each test.
 */
#include "interactors/dispatch/modal_wait.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/method_types.h"
#include "graphics/loop/main_loop.h"
#include "graphics/loop/timers.h"
#include "graphics/window/window_update.h"
#include "windows_layer/testing/windows_test.h"
#include "tests/support/row_names.h"
#include "values_objects/objects/slot_key.h"

namespace {

using quarvel_tests::PrintTo;

// What the next timer ticks do, in order: the waits run event steps, which
// fire the ticks, so the actions play the part of the user and the dialog.
std::vector<std::function<void()>> actions;

// Runs one queued action per tick. Which timer fired doesn't matter, because the order comes from
// the queue alone; a tick that finds the queue empty does nothing.
void Run_Next_Action(Qv_Object, Qv_Time) {
  if (actions.empty()) return;
  // Copied and erased before the call: an action may push to the queue or start an inner wait
  // whose ticks come back here, and that must neither run the same action twice nor destroy the
  // function while it runs.
  const std::function<void()> action = actions.front();
  actions.erase(actions.begin());
  action();
}
Qv_Registered_Method<Qv_Timer_Method_Type> run_next_action(Run_Next_Action, "modal_test_action");

// Reads a missing slot as 0, so a window that never waited looks the same as one whose wait has
// ended. The tests expect 1 during a modal wait and 2 during a non-modal one.
int Waiting(const Qv_Object& window) {
  return window.Get(INTERNAL_WAITING_FOR_COMPLETION, Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero);
}

class Modal_Wait_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    Qv_Clear_Timers();
    // Must be true before a pop-up, since a stopped loop ends the wait.
    Qv_Main_Loop_Running = true;
    actions.clear();
    driver = Qv_Root_Object.Create("modal_driver");
    driver.Add(tick, &run_next_action);
    // Left without an owner, unlike the main window, so that the first test can see the pop-up add
    // it to the screen.
    dialog = Make_Window("dialog");
    main_window = Make_Window("main_window");
    main_window.Set(VISIBLE, true);
    Qv_Screen.Add_Part(main_window);
  }
  void TearDown() override {
    Qv_Clear_Timers();
    // The validity check is needed because some tests destroy the dialog themselves and many never
    // create inner.
    for (Qv_Object* window : {&dialog, &inner, &main_window}) {
      if (window->Valid()) window->Destroy();
    }
    driver.Destroy();
    Qv_Update_Display();
    Qv_Main_Loop_Running = true;
    // The tests that call Qv_Add_Modal_Window have no wait to take the window off again, so
    // leftovers are cleared here before the next test sees them.
    Qv_Modal_Window_List.Make_Empty();
  }

  // Makes the window hidden, so a test that finds it visible during a wait knows that the pop-up
  // showed it.
  static Qv_Object Make_Window(const char* name) {
    Qv_Object window = Qv_Window.Create(name);
    window.Set(LEFT, 10).Set(TOP, 10).Set(WIDTH, 50).Set(HEIGHT, 40).Set(VISIBLE, false);
    return window;
  }
  // Queues the action for the next event step.
  void Then(std::function<void()> action) {
    // One action and one timer are added together, which keeps the number of ticks equal to the
    // number of actions.
    actions.push_back(std::move(action));
    Qv_Add_Timer(Qv_Time(0), driver, tick, true);
  }

  const Qv_Slot_Key tick = Qv_Register_Slot_Name("MODAL_TEST_TICK");
  Qv_Object driver, dialog, inner, main_window;
};

TEST_F(Modal_Wait_Test, FinishEndsTheWaitWithItsValueAndHidesTheWindow) {
  Then([&] {
    // These checks run while the pop-up call below is still blocked, so they see the state during
    // the wait; the ones after the call see what it left behind.
    EXPECT_EQ(Waiting(dialog), 1);
    EXPECT_TRUE(static_cast<bool>(dialog.Get(VISIBLE)));
    ASSERT_EQ(Qv_Modal_Window_List.Length(), 1);
    Qv_Finish_Pop_Up_Waiting(dialog, 42);
  });
  Qv_Value answer;
  Qv_Pop_Up_Window_And_Wait(dialog, answer, true);
  EXPECT_EQ(static_cast<int>(answer), 42);
  EXPECT_FALSE(static_cast<bool>(dialog.Get(VISIBLE)));
  EXPECT_EQ(dialog.Get_Owner_Object(), Qv_Screen);  // added when it had no owner
  EXPECT_EQ(Qv_Modal_Window_List.Length(), 0);
  EXPECT_EQ(Waiting(dialog), 0);
}

TEST_F(Modal_Wait_Test, NonModalWaitsStayOffTheModalList) {
  Then([&] {
    EXPECT_EQ(Waiting(dialog), 2);
    EXPECT_EQ(Qv_Modal_Window_List.Length(), 0);
    Qv_Finish_Pop_Up_Waiting(dialog, 7);
  });
  Qv_Value answer;
  Qv_Pop_Up_Window_And_Wait(dialog, answer, false);
  EXPECT_EQ(static_cast<int>(answer), 7);
}

// The outer action runs inside the dialog's wait, queues the inner action and then blocks in a
// second wait, whose event steps fire it. The modal list goes from dialog to inner, dialog, then
// back to dialog and finally to empty. Each wait gets its own value: 2 for inner, 1 for dialog.
TEST_F(Modal_Wait_Test, NestedWaitsPutTheInnerWindowInFront) {
  inner = Make_Window("inner");
  Then([&] {
    Then([&] {
      ASSERT_EQ(Qv_Modal_Window_List.Length(), 2);
      EXPECT_EQ(Qv_Object(Qv_Modal_Window_List.Get_Nth(0)), inner);
      Qv_Finish_Pop_Up_Waiting(inner, 2);
    });
    Qv_Value inner_answer;
    Qv_Pop_Up_Window_And_Wait(inner, inner_answer, true);
    EXPECT_EQ(static_cast<int>(inner_answer), 2);
    ASSERT_EQ(Qv_Modal_Window_List.Length(), 1);
    EXPECT_EQ(Qv_Object(Qv_Modal_Window_List.Get_Nth(0)), dialog);
    Qv_Finish_Pop_Up_Waiting(dialog, 1);
  });
  Qv_Value answer;
  Qv_Pop_Up_Window_And_Wait(dialog, answer, true);
  EXPECT_EQ(static_cast<int>(answer), 1);
  EXPECT_EQ(Qv_Modal_Window_List.Length(), 0);
}

TEST_F(Modal_Wait_Test, StoppingTheLoopEndsTheWaitAndAllowsALaterPopUp) {
  Then([] { Qv_Stop_Main_Loop(); });
  Qv_Value answer;
  Qv_Pop_Up_Window_And_Wait(dialog, answer, true);
  EXPECT_EQ(static_cast<int>(answer), 0);
  EXPECT_EQ(Qv_Modal_Window_List.Length(), 0);
  EXPECT_EQ(Waiting(dialog), 0);

  // The second pop-up needs a running loop. It also relies on the first wait having cleared its
  // waiting mark, as popping up a window that is still waiting is a fatal error.
  Qv_Main_Loop_Running = true;
  Then([&] { Qv_Finish_Pop_Up_Waiting(dialog, 3); });
  Qv_Pop_Up_Window_And_Wait(dialog, answer, true);
  EXPECT_EQ(static_cast<int>(answer), 3);
}

TEST_F(Modal_Wait_Test, AWindowThatGoesAwayEndsTheWaitWithNoValue) {
  Then([&] { dialog.Destroy(); });
  // Starts with a value, so the check below proves that the wait cleared the answer and did not
  // just leave it alone.
  Qv_Value answer = 5;
  Qv_Pop_Up_Window_And_Wait(dialog, answer, true);
  EXPECT_FALSE(answer.Has_Value());
  EXPECT_EQ(Qv_Modal_Window_List.Length(), 0);
}

TEST_F(Modal_Wait_Test, FinishWithoutAWaitWarnsAndStillFinishes) {
  dialog.Set(VISIBLE, true);
  testing::internal::CaptureStderr();
  Qv_Finish_Pop_Up_Waiting(dialog, 9);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "**QUARVEL Warning: Called Qv_Finish_Pop_Up_Waiting on <dialog> without prior "
            "Qv_Pop_Up_Window_And_Wait; continuing.\n");
  EXPECT_FALSE(static_cast<bool>(dialog.Get(VISIBLE)));
  EXPECT_EQ(static_cast<int>(dialog.Get(INTERNAL_COMPLETION_VALUE)), 9);
}

TEST_F(Modal_Wait_Test, PoppingUpAWaitingWindowAgainStops) {
  Then([&] {
    Qv_Value again;
    Qv_Pop_Up_Window_And_Wait(dialog, again, true);
  });
  Qv_Value answer;
  // The outer pop-up is the statement under test because the error comes from the nested call that
  // its own tick makes. It runs in the death test's child process, so the parent never enters the
  // wait.
  EXPECT_DEATH(Qv_Pop_Up_Window_And_Wait(dialog, answer, true),
               "\\*\\* Quarvel Error: Window <dialog> already popped up but called "
               "Qv_Pop_Up_Window_And_Wait on it again");
}

// One event and its expected fate. Being blocked and beeping are separate results: a release or a
// move is dropped without a sound.
struct Blocking_Case {
  const char* name;
  const char* character;
  bool inside_dialog;  // the event's window is a sub-window of the modal window
  bool blocked;
  int beeps;
};

class Modal_Blocking : public Modal_Wait_Test,
                       public ::testing::WithParamInterface<Blocking_Case> {};

TEST_P(Modal_Blocking, KeepsInputFromWindowsOutsideTheFrontWindow) {
  const Blocking_Case& c = GetParam();
  Qv_Screen.Add_Part(dialog);
  inner = Make_Window("sub_window");
  dialog.Add_Part(inner);
  Qv_Add_Modal_Window(dialog);
  Qv_Input_Event event;
  // A move as the window procedure delivers it: button state 0, click count 1.
  event.input_char = std::string(c.character) == "MOUSE_MOVED"
                         ? Qv_Input_Char(Qv_CODE_MOUSE_MOVED, false, false, false, 0, 1)
                         : Qv_Input_Char(c.character);
  // The beep counter runs on across tests, so only the difference counts.
  const int beeps_before = Qv_Windows_Test::Beeps();
  EXPECT_EQ(Qv_Modal_Window_Blocks(c.inside_dialog ? inner : main_window, event), c.blocked);
  EXPECT_EQ(Qv_Windows_Test::Beeps() - beeps_before, c.beeps);
  // The same event sent to the front window itself must pass, whatever the row says about the
  // other window.
  EXPECT_FALSE(Qv_Modal_Window_Blocks(dialog, event));
}

INSTANTIATE_TEST_SUITE_P(
    Events, Modal_Blocking,
    ::testing::Values(Blocking_Case{"PressOutsideBeeps", "LEFT_DOWN", false, true, 1},
                      Blocking_Case{"KeyOutsideBeeps", "a", false, true, 1},
                      Blocking_Case{"ReleaseOutsideIsDroppedSilently", "LEFT_UP", false, true, 0},
                      Blocking_Case{"MoveOutsideIsDroppedSilently", "MOUSE_MOVED", false, true, 0},
                      Blocking_Case{"PressInASubWindowPasses", "LEFT_DOWN", true, false, 0}),
    quarvel_tests::Row_Name());

struct Key_Routing_Case {
  const char* name;
  const char* character;
  bool front_inside_main;  // the modal window is a sub-window of the main window, else a window of its own
  bool routed;             // the event goes to the modal window
};

class Modal_Key_Routing : public Modal_Wait_Test,
                          public ::testing::WithParamInterface<Key_Routing_Case> {};

// A routed event is also changed in place: its position is moved into the sub-window's
// coordinates, (30, 25) less (10, 10) giving (20, 15). An event that isn't routed keeps its
// position.
TEST_P(Modal_Key_Routing, SendsKeysOfTheEnclosingWindowToAModalSubWindow) {
  const Key_Routing_Case& c = GetParam();
  inner = Make_Window("modal_sub_window");
  (c.front_inside_main ? main_window : Qv_Screen).Add_Part(inner);
  inner.Set(VISIBLE, true);
  Qv_Update_Display();
  Qv_Add_Modal_Window(inner);
  Qv_Input_Event event;
  event.input_char = Qv_Input_Char(c.character);
  event.x = 30;
  event.y = 25;
  const Qv_Object target = Qv_Modal_Key_Window(main_window, event);
  EXPECT_EQ(target, c.routed ? inner : main_window);
  // The sub-window sits at (10, 10) of the main window.
  EXPECT_EQ(event.x, c.routed ? 20 : 30);
  EXPECT_EQ(event.y, c.routed ? 15 : 25);
  // An event that has already arrived at the modal window stays there.
  EXPECT_EQ(Qv_Modal_Key_Window(inner, event), inner);
}

INSTANTIATE_TEST_SUITE_P(
    Events, Modal_Key_Routing,
    ::testing::Values(Key_Routing_Case{"FunctionKeyGoesToTheSubWindow", "F5", true, true},
                      Key_Routing_Case{"CharacterGoesToTheSubWindow", "CONTROL_a", true, true},
                      Key_Routing_Case{"PressStaysWhereItArrived", "LEFT_DOWN", true, false},
                      Key_Routing_Case{"KeyStaysWhenTheModalWindowIsElsewhere", "F5", false, false}),
    quarvel_tests::Row_Name());

// Asks about the list only after both the destruction and the query, so it doesn't fix which of
// the two removes the dead window.
TEST_F(Modal_Wait_Test, AModalWindowThatWentAwayBlocksNothing) {
  Qv_Add_Modal_Window(dialog);
  dialog.Destroy();
  Qv_Input_Event event;
  event.input_char = Qv_Input_Char("LEFT_DOWN");
  EXPECT_FALSE(Qv_Modal_Window_Blocks(main_window, event));
  EXPECT_EQ(Qv_Modal_Window_List.Length(), 0);
}

}  // namespace
