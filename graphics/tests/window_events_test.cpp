// The window event handler and the close logic, driven through the host's
// scripted user actions.
#include "graphics/window/window_events.h"

#include <gtest/gtest.h>

#include "graphics/core/core_prototypes.h"
#include "graphics/loop/main_loop.h"
#include "graphics/window/window_methods.h"
#include "graphics/window/window_update.h"
#include "scene.h"
#include "tests/support/row_names.h"
#include "windows_layer/time/event_wait.h"

namespace {

using quarvel_tests::PrintTo;

class Window_Events : public ::testing::Test {
 protected:
  // The running flag is global and the close tests clear it, so it is set before and after each
  // test.
  void SetUp() override { Qv_Main_Loop_Running = true; }
  void TearDown() override {
    for (Qv_Object& window : windows_) window.Destroy();
    Qv_Update_Display();
    Qv_Main_Loop_Running = true;
  }
  // Settling before the return matters: the tests ask at once for the window's drawonable and host
  // window, which exist only after an update.
  Qv_Object Shown(const char* name, int left) {
    windows_.push_back(scene::Window(name, left, 10, 60, 40));
    scene::Settle();
    return windows_.back();
  }
  std::vector<Qv_Object> windows_;
};

TEST_F(Window_Events, ANotificationThatRepeatsTheStateChangesNothing) {
  Qv_Object window = Shown("steady", 10);
  Qv_Drawonable* drawonable = Qv_Window_Drawonable(window);
  Qv_Window_Update_Record* record = Qv_Update_Record_Of(window);
  // These are the values Shown gave the window, so no slot may change.
  Qv_Window_Event_Handler.Geometry_Changed(drawonable, 10, 10, 60, 40);
  Qv_Window_Event_Handler.Iconify_Changed(drawonable, false);
  // Runs the demons that a slot change would have left waiting; without this the record could look
  // unqueued merely because they had not run yet.
  Qv_Graphics_Demon_Queue.Invoke();
  EXPECT_FALSE(record->queued);
  // Changing left from 10 to 15 and height from 40 to 45 shows that the handler does write real
  // differences, and at once, without an update.
  Qv_Window_Event_Handler.Geometry_Changed(drawonable, 15, 10, 60, 45);
  EXPECT_EQ(static_cast<int>(window.Get(LEFT)), 15);
  EXPECT_EQ(static_cast<int>(window.Get(HEIGHT)), 45);
}

TEST_F(Window_Events, AUserMoveAndResizeReachTheWindowsSlots) {
  Qv_Object window = Shown("dragged", 10);
  Qv_Windows_Test::User_Move(scene::Host_Window_Of(window), {200, 150});
  Qv_Windows_Test::User_Resize(scene::Host_Window_Of(window), {200, 160});
  scene::Settle();
  EXPECT_EQ(static_cast<int>(window.Get(LEFT)), 200);
  EXPECT_EQ(static_cast<int>(window.Get(TOP)), 150);
  // The width is compared with the drawonable's own width, not with the 200 passed to the resize.
  EXPECT_EQ(static_cast<int>(window.Get(WIDTH)), Qv_Window_Drawonable(window)->width);
  EXPECT_GT(static_cast<int>(window.Get(LEFT_BORDER_WIDTH)), 0);
}

// One row of the close test: the state of the second window when the first is closed, and whether
// the main loop should still be running afterwards.
struct Close_Case {
  const char* name;
  bool other_visible;
  bool other_iconified;
  bool loop_goes_on;
};

class Closing : public Window_Events, public ::testing::WithParamInterface<Close_Case> {};

TEST_P(Closing, TheLoopStopsOnlyWhenNoWindowOnTheScreenIsShownOrIconified) {
  const Close_Case& c = GetParam();
  Qv_Object closed = Shown("closed", 10);
  Qv_Object other = Shown("other", 100);
  other.Set(VISIBLE, c.other_visible).Set(ICONIFIED, c.other_iconified);
  // The second window must have reached its new state before the close request, since the decision
  // to stop the loop depends on it.
  scene::Settle();
  Qv_Windows_Test::Request_Close(scene::Host_Window_Of(closed));
  Qv_Process_Pending_Events();
  // No close method was set on this window, so the default applies and destroys it.
  EXPECT_FALSE(closed.Valid());
  EXPECT_EQ(Qv_Main_Loop_Running, c.loop_goes_on);
}

// An iconified window counts as still in use although it is not visible, so just the hidden row
// ends the loop.
INSTANTIATE_TEST_SUITE_P(OtherWindow, Closing,
                         ::testing::Values(Close_Case{"Shown", true, false, true},
                                           Close_Case{"Hidden", false, false, false},
                                           Close_Case{"Iconified", false, true, true}),
                         quarvel_tests::Row_Name());

TEST_F(Window_Events, TheHideMethodKeepsTheWindowAndAnEmptyMethodIgnoresTheClose) {
  Qv_Object hidden = Shown("hidden_on_close", 10);
  // The slot decides what a close request does; here it hides the window, which stays a valid
  // object with its host window.
  hidden.Set(INTERNAL_DESTROY_WINDOW_METHOD, Qv_Window_Hide_Method.Get_Wrapper());
  Qv_Windows_Test::Request_Close(scene::Host_Window_Of(hidden));
  scene::Settle();
  EXPECT_TRUE(hidden.Valid());
  EXPECT_FALSE(static_cast<bool>(hidden.Get(VISIBLE)));
  EXPECT_FALSE(Qv_Windows_Test::Info(scene::Host_Window_Of(hidden)).visible);

  Qv_Object stubborn = Shown("ignores_close", 100);
  // An empty slot means that the request is ignored, unlike an untouched slot, which destroys the
  // window.
  stubborn.Set(INTERNAL_DESTROY_WINDOW_METHOD, 0);
  Qv_Windows_Test::Request_Close(scene::Host_Window_Of(stubborn));
  scene::Settle();
  EXPECT_TRUE(stubborn.Valid());
  EXPECT_TRUE(Qv_Main_Loop_Running);
}

TEST_F(Window_Events, DestroyAndExitStopsTheLoopEvenWithOtherWindowsShown) {
  Shown("stays", 100);
  // Kept out of windows_, because the close request destroys it.
  Qv_Object leaving = Qv_Window.Create("exits");
  Qv_Screen.Add_Part(leaving);
  scene::Settle();
  leaving.Set(INTERNAL_DESTROY_WINDOW_METHOD, Qv_Window_Destroy_And_Exit_Method.Get_Wrapper());
  Qv_Windows_Test::Request_Close(scene::Host_Window_Of(leaving));
  Qv_Process_Pending_Events();
  EXPECT_FALSE(leaving.Valid());
  // The window named stays is still shown, which would keep the loop going after an ordinary
  // close.
  EXPECT_FALSE(Qv_Main_Loop_Running);
}

using Window_Events_Death = Window_Events;

TEST_F(Window_Events_Death, ACloseMethodOfAnotherTypeStops) {
  // Static, because the window's slot keeps its address until TearDown destroys the window.
  static Qv_Registered_Method<Qv_Timer_Method_Type> not_a_window_method([](Qv_Object, Qv_Time) {},
                                                                         "not_a_window_method");
  Qv_Object window = Shown("mistyped_close", 10);
  window.Set(INTERNAL_DESTROY_WINDOW_METHOD, &not_a_window_method);
  // Setting the slot accepts a method of any type; the mismatch stops the program only when the
  // close request is processed.
  EXPECT_DEATH(
      {
        Qv_Windows_Test::Request_Close(scene::Host_Window_Of(window));
        Qv_Process_Pending_Events();
      },
      "\\*\\* Tried to assign a Qv_Object_Method method with a non Qv_Object_Method wrapper: not_a_window_method");
}

}  // namespace
