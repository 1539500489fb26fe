// The message queue: retrieval order, paint last, filters, translation,
// dispatch and default handling, the state of the last message taken,
// waiting, the wake-up and quit.
#include <thread>

#include "host/system/clock.h"
#include "host/tests/window_fixture.h"
#include "tests/support/row_names.h"

namespace Qv_Host_Testing {
namespace {

using quarvel_tests::PrintTo;

// Reduces messages to their kinds, in the same order, so that a whole sequence can be compared in
// one expectation.
std::vector<Kind> kinds_of(const std::vector<Qv_Host_Message>& messages) {
  std::vector<Kind> kinds;
  for (const Qv_Host_Message& message : messages) kinds.push_back(message.kind);
  return kinds;
}

TEST_F(Window_Test, PostedBeforeInputInArrivalOrderAndPaintLast) {
  const Qv_Host_Window window = Shown_Window();
  Qv_Host_Test::Tap('A');                      // input: key down, key up
  Qv_Host_Test::Move_Pointer_In(window, 5, 5);  // input: pointer move
  Qv_Host_Invalidate(window, nullptr, false);   // paint
  Qv_Host_Post_Wake(Qv_Host_Message_Thread());  // posted after the input, taken first

  // The loop translates the key press: its character is posted, so it comes
  // before the key release that arrived earlier.
  const std::vector<Qv_Host_Message> taken = Run_Queue();
  EXPECT_EQ(kinds_of(taken), (std::vector<Kind>{Kind::Wake, Kind::Key_Down, Kind::Character, Kind::Key_Up,
                                                Kind::Pointer_Moved, Kind::Paint}));
  EXPECT_EQ(taken[2].character, 'a');
  // The posted character goes to the same window as the key press. The key code is 'A' in either
  // case; without Shift the character is the small letter.
  EXPECT_EQ(taken[2].window, window);
  EXPECT_EQ(Qv_Host_Update_Rect(window), Qv_Host_Rect{});  // default paint handling validated it
}

TEST_F(Window_Test, PaintStaysUntilValidatedAndOnlyForWindowsOnScreen) {
  const Qv_Host_Window window = Shown_Window();
  const Qv_Host_Rect area{1, 2, 3, 4};
  Qv_Host_Invalidate(window, &area, false);
  Qv_Host_Message message;
  // Removing a paint message does not use it up. It comes back for as long as the window has an
  // invalid area, so a handler that does not validate would be given it again and again.
  ASSERT_TRUE(Qv_Host_Peek(message, 0, true));
  EXPECT_EQ(message.kind, Kind::Paint);
  ASSERT_TRUE(Qv_Host_Peek(message, 0, true));  // not validated: still there
  EXPECT_EQ(message.kind, Kind::Paint);
  // A null rectangle stands for the whole client area.
  Qv_Host_Validate(window, nullptr);
  EXPECT_FALSE(Qv_Host_Peek(message, 0, false));

  // A hidden window's invalid area waits; showing it makes the paint available.
  Qv_Host_Show_Window(window, Qv_Host_Show::Hide);
  Qv_Host_Invalidate(window, &area, false);
  EXPECT_FALSE(Qv_Host_Peek(message, 0, false));
  // The area marked while the window was hidden is still remembered here; no second invalidation
  // is needed.
  Qv_Host_Show_Window(window, Qv_Host_Show::Show);
  EXPECT_TRUE(Qv_Host_Peek(message, 0, false));

  // Update_Now paints at once, inside the call.
  Log().clear();
  Qv_Host_Update_Now(window);
  // The paint reached the window procedure without passing through the queue, and the default
  // handling validated the area, so the next peek finds nothing.
  EXPECT_EQ(Kinds(), std::vector<Kind>{Kind::Paint});
  EXPECT_FALSE(Qv_Host_Peek(message, 0, false));
  Qv_Host_Update_Now(window);  // nothing invalid: no paint
  // Still the one entry from the first Update_Now, as the log was not cleared in between.
  EXPECT_EQ(Log().size(), 1u);
}

TEST_F(Window_Test, FilteringAndDroppingByWindow) {
  // The two windows do not overlap, so each pointer move belongs to exactly one of them.
  const Qv_Host_Window left = Shown_Window({0, 0}, {100, 100});
  const Qv_Host_Window right = Shown_Window({200, 0}, {100, 100});
  Qv_Host_Test::Move_Pointer_In(left, 5, 5);
  Qv_Host_Test::Move_Pointer_In(right, 5, 5);
  // The pointer was last moved over the right window, so this press belongs to it as well.
  Qv_Host_Test::Press(Qv_Host_Button::Left);
  Qv_Host_Invalidate(left, nullptr, false);

  Qv_Host_Message message;
  // The filter skips the earlier move over the left window. The message is left in the queue, so
  // the drop below has both the move and the press to discard.
  ASSERT_TRUE(Qv_Host_Peek(message, right, false));
  EXPECT_EQ(message.window, right);
  EXPECT_EQ(message.kind, Kind::Pointer_Moved);

  Qv_Host_Drop_Messages(right);
  EXPECT_FALSE(Qv_Host_Peek(message, right, false));
  // Take_All returns the left window's move but not its paint, which is why the paint can still be
  // found by the next peek.
  EXPECT_EQ(kinds_of(Take_All()), std::vector<Kind>{Kind::Pointer_Moved});
  ASSERT_TRUE(Qv_Host_Peek(message, left, false));  // the paint of left
  EXPECT_EQ(message.kind, Kind::Paint);
}

TEST_F(Window_Test, TimePointerAndKeysAreThoseOfTheLastMessageTaken) {
  const Qv_Host_Window window = Shown_Window();
  Qv_Host_Test::Move_Pointer_In(window, 10, 10);
  Qv_Host_Test::Hold(Qv_Host_Key_Shift);
  Qv_Host_Test::Advance_Clock(40);
  Qv_Host_Test::Tap('X');
  Qv_Host_Test::Let_Go(Qv_Host_Key_Shift);
  Qv_Host_Test::Move_Pointer_In(window, 20, 20);
  // The pointer of a message is in screen coordinates, so the client point is converted before
  // comparing.
  const Qv_Host_Point first_pointer = Qv_Host_To_Screen(window, {10, 10});
  // Shift has already been pressed and released by the script, but key state follows the messages
  // taken, not the input injected.
  EXPECT_FALSE(Qv_Host_Key_Held(Qv_Host_Key_Shift));  // nothing taken yet

  Qv_Host_Message message;
  ASSERT_TRUE(Qv_Host_Peek(message, 0, true));  // the move to (10, 10)
  ASSERT_TRUE(Qv_Host_Peek(message, 0, true));  // shift down
  EXPECT_TRUE(Qv_Host_Key_Held(Qv_Host_Key_Shift));
  // The virtual clock starts at 1000, and Shift went down before it was advanced by 40.
  EXPECT_EQ(Qv_Host_Message_Time(), 1000u);
  ASSERT_TRUE(Qv_Host_Peek(message, 0, true));  // X down, 40 ms later
  EXPECT_EQ(message.key, 'X');
  EXPECT_EQ(Qv_Host_Message_Time(), 1040u);
  EXPECT_EQ(Qv_Host_Message_Pointer(), first_pointer);
  EXPECT_TRUE(Qv_Host_Key_Held(Qv_Host_Key_Shift));
  EXPECT_TRUE(Qv_Host_Key_Held('X'));
  // The queue is read directly and nothing is translated, so no character message appears between
  // X down and X up.
  ASSERT_TRUE(Qv_Host_Peek(message, 0, true));  // X up
  ASSERT_TRUE(Qv_Host_Peek(message, 0, true));  // shift up
  EXPECT_FALSE(Qv_Host_Key_Held(Qv_Host_Key_Shift));
  // The move to (20, 20) is still queued, so the last pointer position taken remains the one from
  // the first move.
  EXPECT_EQ(Qv_Host_Message_Pointer(), first_pointer);
}

// One key press with its modifiers and the character it must give. An expected value of 0 means
// that the press gives no character.
struct Typed_Case {
  const char* name;
  int key;
  bool shift, control, alt, caps;
  int expected;
};

class Key_Characters : public ::testing::TestWithParam<Typed_Case> {};

TEST_P(Key_Characters, FollowTheUsLayout) {
  const Typed_Case& c = GetParam();
  EXPECT_EQ(Qv_Host_Key_Character(c.key, c.shift, c.control, c.alt, c.caps), c.expected);
}

// Caps Lock affects letters alone, and Shift reverses it: with both, Q gives 'q', while 1 stays
// '1'. Control turns a letter into its place in the alphabet, A to 1 and Z to 26, with or without
// Shift. The bracket, backslash, shifted 6 and shifted minus rows carry on from 27 to 31. Control
// with an unshifted 6 gives 0. Alt alone leaves the letter as it is, but Control and Alt together
// give nothing.
INSTANTIATE_TEST_SUITE_P(
    Layout, Key_Characters,
    ::testing::Values(
        Typed_Case{"letter", 'A', false, false, false, false, 'a'},
        Typed_Case{"shifted_letter", 'A', true, false, false, false, 'A'},
        Typed_Case{"caps_letter", 'Q', false, false, false, true, 'Q'},
        Typed_Case{"caps_and_shift_letter", 'Q', true, false, false, true, 'q'},
        Typed_Case{"caps_leaves_digits", '1', false, false, false, true, '1'},
        Typed_Case{"shifted_digit", '2', true, false, false, false, '@'},
        Typed_Case{"shifted_zero", '0', true, false, false, false, ')'},
        Typed_Case{"punctuation", Qv_Host_Key_Slash, false, false, false, false, '/'},
        Typed_Case{"shifted_punctuation", Qv_Host_Key_Quote, true, false, false, false, '"'},
        Typed_Case{"backspace", Qv_Host_Key_Backspace, false, false, false, false, 8},
        Typed_Case{"tab", Qv_Host_Key_Tab, false, false, false, false, 9},
        Typed_Case{"return", Qv_Host_Key_Return, false, false, false, false, 13},
        Typed_Case{"escape", Qv_Host_Key_Escape, false, false, false, false, 27},
        Typed_Case{"space", Qv_Host_Key_Space, false, false, false, false, 32},
        Typed_Case{"numpad", Qv_Host_Key_Numpad_0 + 7, false, false, false, false, '7'},
        Typed_Case{"control_letter", 'A', false, true, false, false, 1},
        Typed_Case{"control_shift_letter", 'Z', true, true, false, false, 26},
        Typed_Case{"control_left_bracket", Qv_Host_Key_Left_Bracket, false, true, false, false, 27},
        Typed_Case{"control_backslash", Qv_Host_Key_Backslash, false, true, false, false, 28},
        Typed_Case{"control_right_bracket", Qv_Host_Key_Right_Bracket, false, true, false, false, 29},
        Typed_Case{"control_shift_six", '6', true, true, false, false, 30},
        Typed_Case{"control_shift_minus", Qv_Host_Key_Minus, true, true, false, false, 31},
        Typed_Case{"control_backspace", Qv_Host_Key_Backspace, false, true, false, false, 127},
        Typed_Case{"control_return", Qv_Host_Key_Return, false, true, false, false, 10},
        Typed_Case{"control_break", Qv_Host_Key_Cancel, false, true, false, false, 3},
        Typed_Case{"control_tab", Qv_Host_Key_Tab, false, true, false, false, 0},
        Typed_Case{"control_digit", '6', false, true, false, false, 0},
        Typed_Case{"alt_letter", 'F', false, false, true, false, 'f'},
        Typed_Case{"control_alt_letter", 'F', false, true, true, false, 0},
        Typed_Case{"function_key", Qv_Host_Key_F1, false, false, false, false, 0},
        Typed_Case{"arrow", Qv_Host_Key_Left, false, false, false, false, 0}),
    quarvel_tests::Row_Name());

// Alt alone turns a key into its system form, and the character made from it is a system one too.
// With Control also held the key keeps its plain number and makes no character, though the message
// still says that Alt is down.
TEST_F(Window_Test, AltKeysAreTheSystemVariants) {
  const Qv_Host_Window window = Shown_Window();
  Qv_Host_Test::Hold(Qv_Host_Key_Alt);
  Qv_Host_Test::Tap('F');
  Qv_Host_Test::Let_Go(Qv_Host_Key_Alt);
  Qv_Host_Test::Hold(Qv_Host_Key_Control);
  Qv_Host_Test::Hold(Qv_Host_Key_Alt);
  Qv_Host_Test::Tap('F');  // Ctrl with Alt: a key, no character

  std::vector<std::uint32_t> numbers;
  std::vector<bool> alt_context;
  // Leaves out the messages of the Alt and Control keys themselves. Characters are let through by
  // kind, so an unwanted one from the second tap would show up in the list.
  for (const Qv_Host_Message& message : Run_Queue())
    if (message.key == 'F' || message.kind == Kind::Character) {
      numbers.push_back(Qv_Host_Message_Number(message));
      alt_context.push_back(message.alt_context);
    }
  // The first three numbers come from Alt with F: down, character, up. The last two come from
  // Control and Alt with F: down and up.
  EXPECT_EQ(numbers, (std::vector<std::uint32_t>{0x104, 0x106, 0x105, 0x100, 0x101}));
  EXPECT_EQ(alt_context, (std::vector<bool>{true, true, true, true, true}));
  // Pressing and releasing Alt has not moved the focus away from the window.
  EXPECT_EQ(window, Qv_Host_Focus());
}

TEST(Message_Numbers, InputSetAndButtonVariants) {
  // One message with its expected number and whether it counts as input. The button matters to the
  // button kinds and the system flag to the key and character kinds.
  struct Case {
    Kind kind;
    Qv_Host_Button button;
    bool system;
    std::uint32_t number;
    bool input;
  };
  // System keys lie 4 above the plain ones, as with 0x100 and 0x104. Each button has three numbers
  // in a row for down, up and double: left from 0x201, right from 0x204, middle from 0x207. A key
  // release does not count as input although a button release does.
  const Case cases[] = {
      {Kind::Key_Down, {}, false, 0x100, true},        {Kind::Key_Up, {}, false, 0x101, false},
      {Kind::Character, {}, false, 0x102, true},       {Kind::Key_Down, {}, true, 0x104, true},
      {Kind::Key_Up, {}, true, 0x105, false},          {Kind::Character, {}, true, 0x106, true},
      {Kind::Pointer_Moved, {}, false, 0x200, true},   {Kind::Button_Down, Qv_Host_Button::Left, false, 0x201, true},
      {Kind::Button_Up, Qv_Host_Button::Left, false, 0x202, true},
      {Kind::Button_Double, Qv_Host_Button::Left, false, 0x203, true},
      {Kind::Button_Down, Qv_Host_Button::Right, false, 0x204, true},
      {Kind::Button_Double, Qv_Host_Button::Right, false, 0x206, true},
      {Kind::Button_Down, Qv_Host_Button::Middle, false, 0x207, true},
      {Kind::Button_Double, Qv_Host_Button::Middle, false, 0x209, true},
      {Kind::Paint, {}, false, 0x0F, false},           {Kind::Wake, {}, false, 0x400, false},
      {Kind::Quit, {}, false, 0x12, false},            {Kind::System_Command, {}, false, 0x112, false},
  };
  for (const Case& c : cases) {
    Qv_Host_Message message;
    message.kind = c.kind;
    message.button = c.button;
    message.system = c.system;
    EXPECT_EQ(Qv_Host_Message_Number(message), c.number) << std::hex << c.number;
    EXPECT_EQ(Qv_Host_Is_Input(message), c.input) << std::hex << c.number;
  }
}

TEST_F(Window_Test, DefaultHandling) {
  const Qv_Host_Window window = Shown_Window();

  // Minimise and restore through the system command; close destroys.
  Qv_Host_Message command;
  command.kind = Kind::System_Command;
  command.command = Qv_Host_Command_Minimise;
  // The message is handed straight to the default handling, so neither the queue nor the window
  // procedure takes part.
  Qv_Host_Default_Handling(window, command);
  EXPECT_TRUE(Qv_Host_Is_Minimised(window));
  command.command = Qv_Host_Command_Restore;
  Qv_Host_Default_Handling(window, command);
  EXPECT_FALSE(Qv_Host_Is_Minimised(window));

  Qv_Host_Size_Limits limits;
  Qv_Host_Message query;
  query.kind = Kind::Size_Limits;
  // The answer comes back through this pointer: the caller provides the structure and the default
  // handling fills it in.
  query.limits = &limits;
  Qv_Host_Default_Handling(window, query);
  EXPECT_EQ(limits.min_track, (Qv_Host_Size{112, 27}));
  EXPECT_EQ(limits.max_track, (Qv_Host_Size{1024, 768}));

  // A cursor different from the standard arrow, so that a cursor left alone can be told from one
  // that was replaced.
  const std::unique_ptr<Qv_Host_Cursor> odd = [] {
    const std::uint8_t plane[2] = {0, 0};
    return Qv_Host_Make_Cursor({0, 0}, {1, 1}, plane, plane, 1);
  }();
  Qv_Host_Show_Cursor(odd.get());
  Qv_Host_Message cursor;
  cursor.kind = Kind::Set_Cursor;
  cursor.hit_area = Qv_Host_Hit_Caption;
  // Over the caption the answer is 0 and the cursor stays. Over the client area the answer is 1
  // and the arrow takes its place.
  EXPECT_EQ(Qv_Host_Default_Handling(window, cursor), 0);
  EXPECT_EQ(Qv_Host_Test::Cursor_Shown(), odd.get());
  cursor.hit_area = Qv_Host_Hit_Client;
  EXPECT_EQ(Qv_Host_Default_Handling(window, cursor), 1);
  EXPECT_EQ(Qv_Host_Test::Cursor_Shown(), Qv_Host_Cursor_Of(Qv_Host_Standard_Cursor::Arrow));

  // The close box: the procedure sees the command and then the close.
  Log().clear();
  Qv_Host_Test::Request_Close(window);
  // Each step comes from the default handling of the one before: the system command leads to the
  // close, and the close destroys the window. All of it has happened by the time Request_Close
  // returns.
  EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::System_Command, Kind::Close, Kind::Destroyed}));
  EXPECT_FALSE(Qv_Host_Is_Window(window));
}

TEST_F(Window_Test, CloseAnsweredByTheProcedureKeepsTheWindow) {
  const Qv_Host_Window window = Shown_Window();
  // A returned value replaces the default handling, and nullopt lets it run. The system command
  // therefore still turns into a close, and the close is stopped by the 0.
  Answer() = [](Qv_Host_Window, Qv_Host_Message& message) -> std::optional<long> {
    if (message.kind == Kind::Close) return 0;
    return std::nullopt;
  };
  Qv_Host_Test::Request_Close(window);
  EXPECT_TRUE(Qv_Host_Is_Window(window));
}

TEST_F(Window_Test, QuitStaysQueuedWhenOnlyLookedAt) {
  Qv_Host_Post_Quit(3);
  Qv_Host_Message message;
  ASSERT_TRUE(Qv_Host_Peek(message, 0, false));
  EXPECT_EQ(message.kind, Kind::Quit);
  EXPECT_EQ(message.quit_code, 3);
  EXPECT_EQ(Qv_Host_Test::Queue_Length(), 1u);
  // Dispatching does not remove the message either, which is why the wait below can return.
  EXPECT_EQ(Qv_Host_Dispatch(message), 0);
  Qv_Host_Wait_Message();  // returns at once: a message is there
  ASSERT_TRUE(Qv_Host_Peek(message, 0, true));
  EXPECT_EQ(Qv_Host_Test::Queue_Length(), 0u);
}

TEST_F(Window_Test, VirtualWaitJumpsToTheNextTimerOrAction) {
  // Static because the timer callback has no captures and can reach just variables of this kind.
  // It is reset below since its value would outlast one run of the test in the same process.
  static std::uint64_t callback_thread = 0;
  callback_thread = 0;
  const std::uint32_t id = Qv_Host_Start_One_Shot(
      250,
      [](std::uint32_t, void*) {
        callback_thread = Qv_Host_Current_Thread();
        // The wake gives the waiting thread a message to return with.
        Qv_Host_Post_Wake(Qv_Host_Message_Thread());
      },
      nullptr);
  ASSERT_NE(id, 0u);
  Qv_Host_Wait_Message();
  // The clock starts at 1000 and jumps by the 250 of the timer; no real time needs to pass.
  EXPECT_EQ(Qv_Host_Clock(), 1250u);
  EXPECT_NE(callback_thread, 0u);
  // The callback sees a thread identity other than the message thread's, so code in it must not
  // assume it runs on the message thread.
  EXPECT_NE(callback_thread, Qv_Host_Message_Thread());
  Qv_Host_Message message;
  ASSERT_TRUE(Qv_Host_Peek(message, 0, true));
  EXPECT_EQ(message.kind, Kind::Wake);
  EXPECT_EQ(message.time, 1250u);

  // A scripted action that injects input ends the next wait; the idle hook
  // is asked only when nothing is scheduled.
  const Qv_Host_Window window = Shown_Window();
  int idle_calls = 0;
  Qv_Host_Test::On_Idle([&] {
    ++idle_calls;
    Qv_Host_Test::Tap('K');
    return true;
  });
  // The time is a point on the virtual clock, not a delay: the clock stands at 1250, so the action
  // is due 50 ms later.
  Qv_Host_Test::At(1300, [] { Qv_Host_Test::Tap('J'); });
  Qv_Host_Wait_Message();
  ASSERT_TRUE(Qv_Host_Peek(message, window, true));
  EXPECT_EQ(message.key, 'J');
  EXPECT_EQ(Qv_Host_Clock(), 1300u);
  EXPECT_EQ(idle_calls, 0);
  // Clears the release of J. Left in the queue, it would end the next wait at once and the idle
  // hook would not be asked.
  Take_All();
  Qv_Host_Wait_Message();
  ASSERT_TRUE(Qv_Host_Peek(message, window, true));
  EXPECT_EQ(message.key, 'K');
  EXPECT_EQ(idle_calls, 1);
}

TEST_F(Window_Test, VirtualWaitWithNothingToComeStops) {
  // EXPECT_DEATH runs the wait in a child process, so the test itself carries on. There is no
  // message, timer, action or idle hook at this point.
  EXPECT_DEATH(Qv_Host_Wait_Message(), "host: waiting for a message that can never arrive");
  // A hook that answers false has added nothing, so the wait has to stop just as it does without a
  // hook.
  Qv_Host_Test::On_Idle([] { return false; });
  EXPECT_DEATH(Qv_Host_Wait_Message(), "host: waiting for a message that can never arrive");
}

TEST_F(Window_Test, RealWaitEndsWithAWakeFromAnotherThread) {
  Qv_Host_Test::Config config;
  // With the virtual clock off, the wait really blocks until another thread wakes it.
  config.virtual_clock = false;
  Start(config);
  const std::uint64_t message_thread = Qv_Host_Message_Thread();
  EXPECT_EQ(message_thread, Qv_Host_Current_Thread());
  bool foreign_refused = true;
  std::thread poster([&] {
    // The poster thread has no message queue, so a wake addressed to it must be turned down.
    foreign_refused = !Qv_Host_Post_Wake(Qv_Host_Current_Thread());
    // Gives the main thread time to enter the wait. Should the wake arrive first, the wait still
    // returns at once, so the result does not depend on this delay.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    Qv_Host_Post_Wake(message_thread);
  });
  Qv_Host_Wait_Message();
  // Joining before foreign_refused is read makes the other thread's write visible and ends its use
  // of the locals.
  poster.join();
  EXPECT_TRUE(foreign_refused);
  Qv_Host_Message message;
  ASSERT_TRUE(Qv_Host_Peek(message, 0, true));
  EXPECT_EQ(message.kind, Kind::Wake);
  // A wake is addressed to the thread and carries no window.
  EXPECT_EQ(message.window, 0u);
}

}  // namespace
}  // namespace Qv_Host_Testing
