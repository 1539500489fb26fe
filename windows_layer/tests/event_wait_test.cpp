// The wait for messages and deadlines, on the host's virtual clock: when it
// sleeps, how many messages one call dispatches, the final delivery of
// notifications, the quit message and the wake-up timer.
#include <gtest/gtest.h>

#include "host/messages/messages.h"
#include "host/system/clock.h"
#include "windows_layer/tests/drawonable_fixture.h"

namespace qv_drawonable_testing {
namespace {

using Wait_Test = Drawonable_Test;
using Lines = std::vector<std::string>;

// Click queues a press and a release, and each call here dispatches one input message, so the
// second call is needed to get LEFT_UP. The pointer is moved and the queue drained first so that
// its own messages are not taken for the click.
TEST_F(Wait_Test, WaitingMessagesAreHandledWithoutSleeping) {
  Qv_Drawonable* window = Window();
  Qv_Host_Test::Move_Pointer_In(window->window, 1, 1);
  Drain();
  Qv_Host_Test::Click(window->window, 1, 1);
  const std::uint32_t before = Qv_Host_Clock();
  // The deadline lies 5000 ahead, so an unchanged virtual clock shows that the queued press kept
  // the call from sleeping.
  Qv_Wait_And_Process_Events(Qv_Time(before + 5000));
  EXPECT_EQ(Qv_Host_Clock(), before);
  EXPECT_EQ(handler.Take_Input(), (Lines{"LEFT_DOWN 1 1"}));
  Qv_Wait_And_Process_Events(Qv_Time(0));
  EXPECT_EQ(handler.Take_Input(), (Lines{"LEFT_UP 1 1"}));
}

TEST_F(Wait_Test, APassedDeadlineReturnsWithoutSleeping) {
  Window();
  // The clock value is unsigned. Advancing it by 100 first keeps before - 50 from wrapping round
  // to a far future deadline.
  Qv_Host_Test::Advance_Clock(100);
  const std::uint32_t before = Qv_Host_Clock();
  Qv_Wait_And_Process_Events(Qv_Time(before - 50));
  EXPECT_EQ(Qv_Host_Clock(), before);
}

TEST_F(Wait_Test, WithNothingQueuedItSleepsUntilTheDeadline) {
  Qv_Drawonable* window = Window();
  window->Want_Move_Events(true);
  const std::uint32_t before = Qv_Host_Clock();
  Qv_Wait_And_Process_Events(Qv_Time(before + 250));
  EXPECT_GE(Qv_Host_Clock(), before + 250);
  // The wake-up timer fired and is forgotten: a later wait is not woken early.
  Qv_Host_Test::At(Qv_Host_Clock() + 400, [window] { Qv_Host_Test::Move_Pointer_In(window->window, 1, 1); });
  // The virtual clock has not moved since the pointer move was scheduled, so second + 400 is
  // exactly the time of that move.
  const std::uint32_t second = Qv_Host_Clock();
  Qv_Wait_And_Process_Events(Qv_Time(second + 1000));
  EXPECT_EQ(Qv_Host_Clock(), second + 400);
  EXPECT_EQ(handler.Take_Input(), (Lines{"MOUSE_MOVED 1 1"}));
}

// The click comes 30 after the start and the deadline 1000 after it, so stopping at before + 30
// shows that the message ended the sleep. Only the press is handled; the release is still queued.
TEST_F(Wait_Test, AMessageBeforeTheDeadlineEndsTheSleep) {
  Qv_Drawonable* window = Window();
  Qv_Host_Test::Move_Pointer_In(window->window, 2, 3);
  Drain();
  const std::uint32_t before = Qv_Host_Clock();
  Qv_Host_Test::At(before + 30, [window] { Qv_Host_Test::Click(window->window, 2, 3); });
  Qv_Wait_And_Process_Events(Qv_Time(before + 1000));
  EXPECT_EQ(Qv_Host_Clock(), before + 30);
  EXPECT_EQ(handler.Take_Input(), (Lines{"LEFT_DOWN 2 3"}));
  // The timer of that wait was cancelled, so nothing wakes the next one
  // before its own deadline.
  const std::uint32_t next = Qv_Host_Clock();
  // Takes the release off the queue. Left there, it would end the following wait at once, without
  // any sleep.
  Qv_Wait_And_Process_Events(Qv_Time(0));  // the release
  Qv_Wait_And_Process_Events(Qv_Time(next + 200));
  EXPECT_EQ(Qv_Host_Clock(), next + 200);
}

// The exposure is requested before the quit, yet the handler receives nothing: the quit ends the
// call before the paint is dispatched.
TEST_F(Wait_Test, TheQuitMessageStopsTheLoopAndStaysQueued) {
  Qv_Drawonable* window = Window();
  Qv_Host_Test::Expose(window->window, {0, 0, 4, 4});
  Qv_Host_Post_Quit(0);
  Qv_Wait_And_Process_Events(Qv_Time(0));
  EXPECT_FALSE(Qv_Main_Loop_Running);
  EXPECT_EQ(Qv_Host_Test::Queue_Length(), 1u);
  EXPECT_TRUE(handler.Take().empty());  // the paint behind the quit waits
}

TEST_F(Wait_Test, NotificationsFromDispatchingArriveInTheSameCall) {
  Qv_Drawonable* window = Window();
  Qv_Host_Test::Expose(window->window, {1, 2, 5, 7});
  Qv_Wait_And_Process_Events(Qv_Time(0));
  // The rectangle is given by its edges and reported as position and size: 1, 2, 5, 7 becomes x 1,
  // y 2, width 5 - 1 = 4 and height 7 - 2 = 5.
  EXPECT_EQ(handler.Take(), (Lines{"exposed 1 2 4 5"}));
}

// The paint is still dispatched, which queues one notification, but delivery is left to
// Qv_Process_Pending_Events. Qv_Time(0) behaves differently: in the test above it delivers within
// the same call.
TEST_F(Wait_Test, APassedDeadlineLeavesTheNotificationsForTheNextCall) {
  Qv_Drawonable* window = Window();
  Qv_Host_Test::Expose(window->window, {1, 2, 5, 7});
  Qv_Wait_And_Process_Events(Qv_Time(Qv_Host_Clock() - 1));
  EXPECT_TRUE(handler.Take().empty());
  EXPECT_EQ(Qv_Queued_Notification_Count(), 1);
  Qv_Process_Pending_Events();
  EXPECT_EQ(handler.Take(), (Lines{"exposed 1 2 4 5"}));
}

TEST_F(Wait_Test, TheTimerThreadWakesARealWait) {
  Qv_Host_Test::Config real;
  real.virtual_clock = false;
  Qv_Host_Test::Reset(real);
  root = Qv_Desktop_Drawonable();
  const Qv_Time deadline = Qv_Time::Current() + 20;
  Qv_Wait_And_Process_Events(deadline);
  // A real sleep can overrun, so the test checks only that the deadline is no longer ahead, not an
  // exact time.
  EXPECT_FALSE(Qv_Time::Current() < deadline);
}

// Without its timer a sleep could end only through a message, and none is due here. The wait
// therefore has to return at once instead of sleeping for 500.
TEST_F(Wait_Test, ATimerThatCannotStartMeansNoSleep) {
  Window();
  Qv_Host_Test::Fail_Next(Qv_Host_Test::Fault::Timer_Start);
  const std::uint32_t before = Qv_Host_Clock();
  Qv_Timed_Wait(500);
  EXPECT_EQ(Qv_Host_Clock(), before);
}

TEST_F(Wait_Test, OnlyInputMessagesEndAPhase) {
  Qv_Host_Message message;
  const std::vector<std::pair<Qv_Host_Message_Kind, bool>> kinds = {
      {Qv_Host_Message_Kind::Key_Down, true},      {Qv_Host_Message_Kind::Character, true},
      {Qv_Host_Message_Kind::Button_Up, true},     {Qv_Host_Message_Kind::Pointer_Moved, true},
      {Qv_Host_Message_Kind::Button_Double, true}, {Qv_Host_Message_Kind::Key_Up, false},
      {Qv_Host_Message_Kind::Paint, false},        {Qv_Host_Message_Kind::Wake, false}};
  for (const auto& [kind, input] : kinds) {
    message.kind = kind;
    EXPECT_EQ(Qv_Is_Input_Message(message), input) << static_cast<int>(kind);
  }
  message.kind = Qv_Host_Message_Kind::Key_Down;
  // The system flag does not take a key press out of the input group.
  message.system = true;
  EXPECT_TRUE(Qv_Is_Input_Message(message));
}

}  // namespace
}  // namespace qv_drawonable_testing
