// The main loop on the host's virtual clock: scripted actions stand in for
// the user, so each test runs a whole loop without blocking.
#include "graphics/loop/main_loop.h"

#include <gtest/gtest.h>

#include "graphics/core/method_types.h"
#include "graphics/loop/timers.h"
#include "graphics/window/window_update.h"
#include "scene.h"
#include "tests/support/row_names.h"
#include "values_objects/objects/slot_key.h"
#include "windows_layer/time/event_wait.h"

namespace {

using quarvel_tests::PrintTo;

int ticks = 0;
void Count_Tick(Qv_Object, Qv_Time) { ++ticks; }
Qv_Registered_Method<Qv_Timer_Method_Type> count_tick(Count_Tick, "count_tick");

std::uint32_t Now() { return Qv_Time::Current().Millisecond_Count(); }

class Main_Loop : public ::testing::Test {
 protected:
  // The virtual clock moves on with every read, as a real one would, so that a
  // turn that finds a timer due exactly now reaches it in the next turn.
  static void SetUpTestSuite() {
    Qv_Windows_Test::Config config;
    config.clock_step_per_read = 1;
    scene::Restart_Host(config);
  }
  static void TearDownTestSuite() { scene::Restart_Host(Qv_Windows_Test::Config()); }

  void SetUp() override {
    Qv_Clear_Timers();
    ticks = 0;
    Qv_Main_Loop_Running = true;
    window_ = scene::Window("looped", 10, 10, 80, 60);
    window_.Add(tick_, &count_tick);
    scene::Settle();
  }
  void TearDown() override {
    Qv_Clear_Timers();
    if (window_.Valid()) window_.Destroy();
    Qv_Update_Display();
    // A quit message stays queued once it stopped the loop.
    Qv_Windows_Test::Drop_Queued_Messages();
    Qv_Main_Loop_Running = true;
  }
  const Qv_Slot_Key tick_ = Qv_Register_Slot_Name("LOOP_TICK");
  Qv_Object window_;
};

struct Stop_Case {
  const char* name;
  void (*stop)(Qv_Host_Window window);
};

class Main_Loop_Ends : public Main_Loop, public ::testing::WithParamInterface<Stop_Case> {};

// Timers fire at their pace while the loop sleeps in between, until the
// scripted stop at 1000 ms ends the loop.
TEST_P(Main_Loop_Ends, ByTheScriptedStop) {
  Qv_Add_Timer(Qv_Time(100), window_, tick_, false);
  const Qv_Host_Window host = scene::Host_Window_Of(window_);
  const std::uint32_t start = Now();
  Qv_Windows_Test::At(start + 1050, [&] { GetParam().stop(host); });
  Qv_Run_Main_Loop();
  EXPECT_FALSE(Qv_Main_Loop_Running);
  EXPECT_GE(ticks, 10);
  EXPECT_LE(ticks, 11);
  EXPECT_LT(Now() - start, 1300u);
}

INSTANTIATE_TEST_SUITE_P(
    Stops, Main_Loop_Ends,
    ::testing::Values(Stop_Case{"CloseOfTheLastWindow", [](Qv_Host_Window window) { Qv_Windows_Test::Request_Close(window); }},
                      Stop_Case{"QuitMessage", [](Qv_Host_Window) { Qv_Windows_Test::Post_Quit(0); }},
                      Stop_Case{"LoopStopCharacter",
                                [](Qv_Host_Window) {
                                  Qv_Windows_Test::Hold(Qv_Windows_Test::Key_Shift);
                                  Qv_Windows_Test::Hold(Qv_Windows_Test::Key_Alt);
                                  Qv_Windows_Test::Tap(Qv_Windows_Test::Key_F1);
                                  Qv_Windows_Test::Let_Go(Qv_Windows_Test::Key_Alt);
                                  Qv_Windows_Test::Let_Go(Qv_Windows_Test::Key_Shift);
                                }}),
    quarvel_tests::Row_Name());

// The close arrives inside the wait, with no queued message of its own;
// the stop still ends the wait, although no timer or input would.
TEST_F(Main_Loop, ACloseOfTheLastWindowEndsALoopWithNothingElseToWaitFor) {
  const Qv_Host_Window host = scene::Host_Window_Of(window_);
  Qv_Windows_Test::At(Now() + 50, [host] { Qv_Windows_Test::Request_Close(host); });
  Qv_Run_Main_Loop();
  EXPECT_FALSE(Qv_Main_Loop_Running);
  EXPECT_FALSE(window_.Valid());
}

TEST_F(Main_Loop, AnEventStepWithoutWaitingNeverSleepsAndWithWaitingAtMost100Ms) {
  const std::uint32_t start = Now();
  EXPECT_TRUE(Qv_Run_Event_Step(false));
  EXPECT_LT(Now() - start, 10u);  // only the clock reads themselves
  Qv_Windows_Test::On_Idle([] { return false; });
  EXPECT_TRUE(Qv_Run_Event_Step(true));
  EXPECT_LE(Now() - start, 100u + 10u);  // the clock reads themselves move it a little
  EXPECT_GT(Now() - start, 0u);
}

TEST_F(Main_Loop, AnEventStepFiresDueTimersAndRepaints) {
  Qv_Add_Timer(Qv_Time(10), window_, tick_, true);
  Qv_Windows_Test::Advance_Clock(20);
  Qv_Invalidate_Area(window_, Qv_Object(), 0, 0, 10, 10);
  EXPECT_TRUE(Qv_Run_Event_Step(false));
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(Qv_Update_Record_Of(window_)->width, 0);
}

}  // namespace
