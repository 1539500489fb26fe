// Injected input: double clicks, capture, pointer-move coalescing, targets,
// typed text and Caps Lock.
#include "host/tests/window_fixture.h"
#include "tests/support/row_names.h"

namespace Qv_Host_Testing {
namespace {

using quarvel_tests::PrintTo;

// Leaves the moves out, since a click also queues a move to its place, and keeps the rest in
// order.
std::vector<Kind> pointer_kinds(const std::vector<Qv_Host_Message>& messages) {
  std::vector<Kind> kinds;
  for (const Qv_Host_Message& message : messages)
    if (message.kind != Kind::Pointer_Moved) kinds.push_back(message.kind);
  return kinds;
}

TEST_F(Window_Test, ADoubleClickIsDownUpDoubleUp) {
  const Qv_Host_Window window = Shown_Window();
  Qv_Host_Test::Double_Click(window, 10, 10);
  Qv_Host_Test::Click(window, 10, 10);  // a third press is a plain press again
  // The second press arrives as Button_Double in place of Button_Down, not in addition to it, and
  // does not serve as the first half of another pair.
  EXPECT_EQ(pointer_kinds(Take_All()), (std::vector<Kind>{Kind::Button_Down, Kind::Button_Up, Kind::Button_Double,
                                                          Kind::Button_Up, Kind::Button_Down, Kind::Button_Up}));
}

struct Second_Press {
  const char* name;
  // Time from the first click to the second press, on the test clock, so nothing really waits.
  std::uint32_t after_ms;
  Qv_Host_Point offset;
  Qv_Host_Button button;
  // Both windows get this class; with "single clicks" a quick second press stays a Button_Down.
  const char* class_name;
  bool other_window;
  Kind expected;
};

class Double_Clicks : public Window_Test, public ::testing::WithParamInterface<Second_Press> {};

TEST_P(Double_Clicks, NeedTheSameButtonAndWindowWithinTimeAndBox) {
  const Second_Press& c = GetParam();
  const Qv_Host_Window first = Shown_Window({0, 0}, {200, 200}, c.class_name);
  const Qv_Host_Window second = Shown_Window({300, 0}, {200, 200}, c.class_name);
  Qv_Host_Test::Click(first, 50, 50);
  Qv_Host_Test::Advance_Clock(c.after_ms);
  Qv_Host_Test::Move_Pointer_In(c.other_window ? second : first, 50 + c.offset.x, 50 + c.offset.y);
  Qv_Host_Test::Press(c.button);
  // The press is the last input and its button is not released, so its message is at the back
  // whatever moves came before.
  const std::vector<Qv_Host_Message> taken = Take_All();
  ASSERT_FALSE(taken.empty());
  EXPECT_EQ(taken.back().kind, c.expected);
}

// The limits themselves count as inside: 500 ms and an offset of (2, -2) still make a double
// click, 501 ms or (3, 0) do not. The last three rows keep time and place within the limits and
// change the button, the window or the class.
INSTANTIATE_TEST_SUITE_P(
    Cases, Double_Clicks,
    ::testing::Values(
        Second_Press{"at_once", 0, {0, 0}, Qv_Host_Button::Left, "recorded", false, Kind::Button_Double},
        Second_Press{"at_the_time_limit", 500, {0, 0}, Qv_Host_Button::Left, "recorded", false, Kind::Button_Double},
        Second_Press{"too_late", 501, {0, 0}, Qv_Host_Button::Left, "recorded", false, Kind::Button_Down},
        Second_Press{"at_the_box_corner", 100, {2, -2}, Qv_Host_Button::Left, "recorded", false, Kind::Button_Double},
        Second_Press{"outside_the_box", 100, {3, 0}, Qv_Host_Button::Left, "recorded", false, Kind::Button_Down},
        Second_Press{"other_button", 100, {0, 0}, Qv_Host_Button::Right, "recorded", false, Kind::Button_Down},
        Second_Press{"other_window", 100, {0, 0}, Qv_Host_Button::Left, "recorded", true, Kind::Button_Down},
        Second_Press{"class_without_double_clicks", 100, {0, 0}, Qv_Host_Button::Left, "single clicks", false,
                     Kind::Button_Down}),
    quarvel_tests::Row_Name());

TEST_F(Window_Test, CaptureTakesPointerInputInItsOwnCoordinates) {
  const Qv_Host_Window left = Shown_Window({0, 0}, {100, 100});
  const Qv_Host_Window right = Shown_Window({300, 0}, {100, 100});
  Qv_Host_Test::Move_Pointer_In(left, 5, 5);
  Qv_Host_Test::Press(Qv_Host_Button::Left);
  // From here on pointer input goes to left wherever the pointer is, measured from left's client
  // origin.
  Qv_Host_Set_Capture(left);
  Qv_Host_Test::Move_Pointer_In(right, 10, 10);
  Qv_Host_Test::Release(Qv_Host_Button::Left);
  std::vector<Qv_Host_Message> taken = Take_All();
  // A move, the press, the move over right and the release.
  ASSERT_EQ(taken.size(), 4u);
  EXPECT_EQ(taken[2].window, left);
  EXPECT_EQ(taken[2].x, 10 + 300 - 0);  // right's client origin is 300 to the right of left's
  EXPECT_EQ(taken[3].kind, Kind::Button_Up);
  EXPECT_EQ(taken[3].window, left);

  // With the capture gone, a move reaches the window under the pointer again, in that window's
  // coordinates.
  Qv_Host_Release_Capture();
  Qv_Host_Test::Move_Pointer_In(right, 11, 11);
  taken = Take_All();
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(taken[0].window, right);
  EXPECT_EQ(taken[0].x, 11);
}

TEST_F(Window_Test, UnretrievedMovesToTheSameWindowMerge) {
  const Qv_Host_Window left = Shown_Window({0, 0}, {100, 100});
  const Qv_Host_Window right = Shown_Window({300, 0}, {100, 100});
  for (int x = 1; x <= 5; ++x) Qv_Host_Test::Move_Pointer_In(left, x, 1);
  Qv_Host_Test::Move_Pointer_In(right, 1, 1);
  Qv_Host_Test::Move_Pointer_In(right, 2, 2);
  Qv_Host_Test::Press(Qv_Host_Button::Left);
  Qv_Host_Test::Move_Pointer_In(right, 3, 3);
  Qv_Host_Test::Move_Pointer_In(right, 3, 3);  // no movement: no message
  const std::vector<Qv_Host_Message> taken = Take_All();
  // Five moves over left become one at x 5, and two over right become one at (2, 2). The press
  // stands between that one and the move to (3, 3), which therefore stays separate, so the order
  // of moves and press is kept.
  ASSERT_EQ(taken.size(), 4u);
  EXPECT_EQ(taken[0].window, left);
  EXPECT_EQ(taken[0].x, 5);
  EXPECT_EQ(taken[1].window, right);
  EXPECT_EQ(taken[1].x, 2);
  EXPECT_EQ(taken[2].kind, Kind::Button_Down);
  EXPECT_EQ(taken[3].x, 3);
}

TEST_F(Window_Test, InputWithoutATargetIsNotQueued) {
  const Qv_Host_Window window = Shown_Window({100, 100}, {100, 100});
  // Showing the window gave it the keyboard, so the focus is cleared to leave the key without a
  // receiver.
  Qv_Host_Set_Focus(0);
  Qv_Host_Test::Tap('A');                                   // no focus window
  Qv_Host_Test::Move_Pointer({101, 101});                   // the frame
  Qv_Host_Test::Press(Qv_Host_Button::Left);
  Qv_Host_Test::Move_Pointer({600, 600});                   // the bare desktop
  Qv_Host_Test::Release(Qv_Host_Button::Left);
  EXPECT_EQ(Qv_Host_Test::Queue_Length(), 0u);
  // The pointer's position is kept up to date even when no window gets a message.
  EXPECT_EQ(Qv_Host_Pointer(), (Qv_Host_Point{600, 600}));
  (void)window;
}

TEST_F(Window_Test, PointerMessagesCarryModifiersAndSetTheCursor) {
  const Qv_Host_Window window = Shown_Window();
  Qv_Host_Test::Hold(Qv_Host_Key_Control);
  Qv_Host_Test::Click(window, 3, 4, Qv_Host_Button::Right);
  // Hides the cursor so that the arrow seen at the end must have been set while the queue ran.
  Qv_Host_Show_Cursor(nullptr);
  // Drops what was logged while the window was being set up, so that Log()[0] is the first message
  // out of the queue.
  Log().clear();
  const std::vector<Qv_Host_Message> taken = Run_Queue();
  ASSERT_GE(taken.size(), 3u);
  // Index 2 because the Control key's message and the move to (3, 4) come first.
  const Qv_Host_Message& press = taken[2];
  EXPECT_EQ(press.kind, Kind::Button_Down);
  EXPECT_EQ(press.button, Qv_Host_Button::Right);
  EXPECT_TRUE(press.control_held);
  EXPECT_FALSE(press.shift_held);
  EXPECT_EQ(press.x, 3);
  EXPECT_EQ(press.y, 4);
  EXPECT_TRUE(Qv_Host_Key_Held(Qv_Host_Key_Control));
  // Taking a pointer message first lets the window set the cursor.
  ASSERT_GE(Log().size(), 2u);
  EXPECT_EQ(Log()[0].kind, Kind::Key_Down);
  EXPECT_EQ(Log()[1].kind, Kind::Set_Cursor);
  EXPECT_EQ(Log()[1].hit_area, Qv_Host_Hit_Client);
  EXPECT_EQ(Qv_Host_Test::Cursor_Shown(), Qv_Host_Cursor_Of(Qv_Host_Standard_Cursor::Arrow));
}

TEST_F(Window_Test, TypedTextComesBackAsCharacters) {
  Shown_Window();
  const std::string text = "Hi, World! (a_b) ~\"q\"\n";
  Qv_Host_Test::Type(text);
  std::string typed;
  for (const Qv_Host_Message& message : Run_Queue())
    if (message.kind == Kind::Character) typed += static_cast<char>(message.character);
  // The newline comes back as a carriage return, the character the Enter key gives.
  EXPECT_EQ(typed, "Hi, World! (a_b) ~\"q\"\r");

  Qv_Host_Test::Set_Caps_Lock(true);
  // Type has to allow for the lock: the letters must come out in the case written, with the lock
  // still on and Shift not left held.
  Qv_Host_Test::Type("aB1");
  typed.clear();
  for (const Qv_Host_Message& message : Run_Queue())
    if (message.kind == Kind::Character) typed += static_cast<char>(message.character);
  EXPECT_EQ(typed, "aB1");
  EXPECT_TRUE(Qv_Host_Key_Toggled(Qv_Host_Key_Caps_Lock));
  EXPECT_FALSE(Qv_Host_Key_Held(Qv_Host_Key_Shift));
}

TEST_F(Window_Test, TypingACharacterNoKeyTypesStops) {
  Shown_Window();
  // GoogleTest runs the statement in a child process, so stopping there does not end the test run,
  // and the text must match what the child writes to stderr.
  EXPECT_DEATH(Qv_Host_Test::Type("\x01"), "Qv_Host_Test::Type: no key types the character 0x01");
}

TEST_F(Window_Test, UserResizeKeepsTheLimitsTheProcedureSets) {
  const Qv_Host_Window window = Shown_Window();
  Qv_Host_Test::User_Resize(window, {10, 10});
  // The request for 10 by 10 is raised to the smallest size allowed by default, 112 by 27.
  EXPECT_EQ(Qv_Host_Frame_Rect(window).Width(), 112);
  EXPECT_EQ(Qv_Host_Frame_Rect(window).Height(), 27);
  Answer() = [](Qv_Host_Window window, Qv_Host_Message& message) -> std::optional<long> {
    if (message.kind != Kind::Size_Limits) return std::nullopt;
    // Runs before the maximum is set, so that the default handling cannot overwrite it and the
    // other limits keep their defaults.
    Qv_Host_Default_Handling(window, message);
    message.limits->max_track = {300, 250};
    return 0;
  };
  Qv_Host_Test::User_Resize(window, {2000, 2000});
  // The 2000 by 2000 asked for is cut to 300 by 250 from (100, 50): 100 + 300 = 400 and 50 + 250 =
  // 300.
  EXPECT_EQ(Qv_Host_Frame_Rect(window), (Qv_Host_Rect{100, 50, 400, 300}));
  Qv_Host_Test::User_Move(window, {7, 8});
  EXPECT_EQ(Qv_Host_Frame_Rect(window).left, 7);
  Qv_Host_Test::User_Minimise(window);
  EXPECT_TRUE(Qv_Host_Test::Info(window).minimised);
  Qv_Host_Test::User_Restore(window);
  EXPECT_FALSE(Qv_Host_Test::Info(window).minimised);
}

}  // namespace
}  // namespace Qv_Host_Testing
