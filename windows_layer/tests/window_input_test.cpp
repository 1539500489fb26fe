// Input end to end: injected mouse and keyboard input reaches a window
// drawonable's handler as input characters through the wait for messages.
#include <gtest/gtest.h>

#include "host/messages/keys.h"
#include "host/system/cursors.h"
#include "tests/support/row_names.h"
#include "windows_layer/images/image_array.h"
#include "windows_layer/styles/cursor.h"
#include "windows_layer/tests/drawonable_fixture.h"

namespace qv_drawonable_testing {
namespace {

using quarvel_tests::PrintTo;

using Input_Test = Drawonable_Test;
using Lines = std::vector<std::string>;

// Gives the window the keyboard focus and puts the pointer at (3, 4) in it.
void Focus(Qv_Drawonable* window) {
  Qv_Host_Set_Focus(window->window);
  Qv_Host_Test::Move_Pointer_In(window->window, 3, 4);
}

TEST_F(Input_Test, ADoubleClickIsDownOnceUpDownTwiceUp) {
  Qv_Drawonable* window = Window();
  Qv_Host_Test::Double_Click(window->window, 10, 12);
  Drain();
  EXPECT_EQ(handler.Take_Input(), (Lines{"LEFT_DOWN 10 12", "LEFT_UP 10 12", "DOUBLE_LEFT_DOWN 10 12",
                                         "LEFT_UP 10 12"}));
  EXPECT_EQ(Qv_Current_Input_Event.drawonable, window);
}

// The first press of the pair came before the focus went (to a dialog
// since closed, say): the second press takes it back, as the first did.
TEST_F(Input_Test, TheSecondPressOfADoubleClickFocusesTheWindowToo) {
  Qv_Drawonable* window = Window();
  Qv_Host_Test::Click(window->window, 10, 12);
  Drain();
  EXPECT_EQ(Qv_Host_Focus(), window->window);
  Qv_Host_Set_Focus(0);
  Qv_Host_Test::Click(window->window, 10, 12);
  Drain();
  EXPECT_EQ(handler.Take_Input().back(), "LEFT_UP 10 12");
  EXPECT_EQ(Qv_Host_Focus(), window->window);
}

TEST_F(Input_Test, MovesArriveOnlyWhileWanted) {
  Qv_Drawonable* window = Window();
  Qv_Host_Test::Move_Pointer_In(window->window, 5, 5);
  Drain();
  EXPECT_TRUE(handler.Take_Input().empty());
  window->Want_Move_Events(true);
  Qv_Host_Test::Move_Pointer_In(window->window, 7, 8);
  Drain();
  EXPECT_EQ(handler.Take_Input(), (Lines{"MOUSE_MOVED 7 8"}));
  // The event carries the time of its message.
  const std::uint32_t first_time = Qv_Current_Input_Event.time;
  Qv_Host_Test::Advance_Clock(250);
  Qv_Host_Test::Move_Pointer_In(window->window, 9, 8);
  Drain();
  EXPECT_EQ(Qv_Current_Input_Event.time - first_time, 250u);
}

TEST_F(Input_Test, EachWaitHandlesOneInputMessage) {
  Qv_Drawonable* window = Window();
  Focus(window);
  Drain();
  Qv_Host_Test::Type("ab");
  // Each key gives its key-down (no event for a letter) and then its
  // character, each in a turn of its own.
  std::vector<Lines> turns;
  for (int turn = 0; turn < 4; ++turn) {
    Qv_Wait_And_Process_Events(Qv_Time(0));
    turns.push_back(handler.Take_Input());
  }
  EXPECT_EQ(turns, (std::vector<Lines>{{}, {"a 3 4"}, {}, {"b 3 4"}}));
}

struct Loop_Stop_Case {
  const char* name;
  std::vector<int> held;
  bool stops;
};

class Loop_Stop : public Input_Test, public ::testing::WithParamInterface<Loop_Stop_Case> {};

TEST_P(Loop_Stop, OnlyShiftAltF1EndsTheLoopUndelivered) {
  Qv_Drawonable* window = Window();
  Focus(window);
  Drain();
  for (int key : GetParam().held) Qv_Host_Test::Hold(key);
  Qv_Host_Test::Tap(Qv_Host_Key_F1);
  Drain();
  const Lines inputs = handler.Take_Input();
  EXPECT_EQ(Qv_Main_Loop_Running, !GetParam().stops);
  EXPECT_EQ(inputs.empty(), GetParam().stops);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Loop_Stop,
    ::testing::Values(Loop_Stop_Case{"shift_alt", {Qv_Host_Key_Shift, Qv_Host_Key_Alt}, true},
                      Loop_Stop_Case{"plain", {}, false}, Loop_Stop_Case{"shift_only", {Qv_Host_Key_Shift}, false},
                      Loop_Stop_Case{"alt_only", {Qv_Host_Key_Alt}, false},
                      Loop_Stop_Case{"control_shift_alt", {Qv_Host_Key_Control, Qv_Host_Key_Shift, Qv_Host_Key_Alt},
                                     false}),
    quarvel_tests::Row_Name());

struct Control_Key_Case {
  const char* name;
  int key;
  Lines expected;
};

class Control_Keys : public Input_Test, public ::testing::WithParamInterface<Control_Key_Case> {};

TEST_P(Control_Keys, GiveOneEventEach) {
  Qv_Drawonable* window = Window();
  Focus(window);
  Drain();
  Qv_Host_Test::Hold(Qv_Host_Key_Control);
  Qv_Host_Test::Tap(GetParam().key);
  Drain();
  EXPECT_EQ(handler.Take_Input(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Control_Keys,
    ::testing::Values(
        // The control character the key also types (8, backspace) is not a second event.
        Control_Key_Case{"letter_h", 'H', {"CONTROL_h 3 4"}},
        Control_Key_Case{"letter_m", 'M', {"CONTROL_m 3 4"}},
        Control_Key_Case{"digit", '5', {"CONTROL_5 3 4"}},
        // Punctuation keys give the character they type; the host types
        // nothing for Ctrl with a period, and ESC (27) for Ctrl with [.
        Control_Key_Case{"period", Qv_Host_Key_Period, {"CONTROL_. 3 4"}},
        Control_Key_Case{"left_bracket", Qv_Host_Key_Left_Bracket, {"CONTROL_[ 3 4"}},
        // F1 has the key number of 'p' but is no letter.
        Control_Key_Case{"function_key", Qv_Host_Key_F1, {"CONTROL_F1 3 4"}}),
    quarvel_tests::Row_Name());

// Ctrl with a letter gives the lower-case letter unless Shift is held or
// Caps Lock is on.
struct Control_Case_Case {
  const char* name;
  bool shift;
  bool caps_lock;
  const char* event;
};

class Control_Letter_Case : public Input_Test, public ::testing::WithParamInterface<Control_Case_Case> {
 protected:
  void TearDown() override {
    Qv_Host_Test::Set_Caps_Lock(false);
    Input_Test::TearDown();
  }
};

TEST_P(Control_Letter_Case, FollowsShiftAndCapsLock) {
  Qv_Drawonable* window = Window();
  Focus(window);
  Drain();
  Qv_Host_Test::Set_Caps_Lock(GetParam().caps_lock);
  Qv_Host_Test::Hold(Qv_Host_Key_Control);
  if (GetParam().shift) Qv_Host_Test::Hold(Qv_Host_Key_Shift);
  Qv_Host_Test::Tap('A');
  Drain();
  EXPECT_EQ(handler.Take_Input(), (Lines{GetParam().event}));
}

INSTANTIATE_TEST_SUITE_P(Cases, Control_Letter_Case,
                         ::testing::Values(Control_Case_Case{"plain", false, false, "CONTROL_a 3 4"},
                                           Control_Case_Case{"shift", true, false, "SHIFT_CONTROL_A 3 4"},
                                           Control_Case_Case{"caps_lock", false, true, "SHIFT_CONTROL_A 3 4"}),
                         quarvel_tests::Row_Name());

TEST_F(Input_Test, CloseWithAHandlerIsOnlyReported) {
  Qv_Drawonable* window = Window();
  Qv_Host_Test::Request_Close(window->window);
  Drain();
  EXPECT_EQ(handler.Take(), (Lines{"close"}));
  EXPECT_TRUE(Qv_Host_Is_Window(window->window));

  window->Attach_Event_Handler(nullptr);
  Qv_Host_Test::Request_Close(window->window);
  Drain();
  EXPECT_FALSE(Qv_Host_Is_Window(window->window));
}

TEST_F(Input_Test, ReleasesGoToAnotherWindowThatWantsThemWhileCaptured) {
  Qv_Drawonable* first = Window(0, 0, 100, 100);
  Qv_Drawonable* second = Window(300, 0, 100, 100);
  first->Want_Other_Window_Events(true);
  second->Want_Other_Window_Events(true);
  Qv_Host_Test::Move_Pointer_In(first->window, 5, 5);
  Qv_Host_Test::Press(Qv_Host_Button::Left);
  Qv_Host_Test::Move_Pointer_In(second->window, 10, 11);
  Qv_Host_Test::Release(Qv_Host_Button::Left);
  Drain();
  EXPECT_EQ(handler.Take_Input(), (Lines{"LEFT_DOWN 5 5", "LEFT_UP 10 11"}));
  EXPECT_EQ(Qv_Current_Input_Event.drawonable, second);
}

// While the first window holds the capture, a move over the second window
// goes there only when the second wants both other-window events and moves;
// otherwise the first window reports it in its own coordinates.
TEST_F(Input_Test, MovesGoToAnotherWindowOnlyWhenItWantsMoves) {
  Qv_Drawonable* first = Window(0, 0, 100, 100);
  Qv_Drawonable* second = Window(300, 0, 100, 100);
  for (Qv_Drawonable* window : {first, second}) {
    window->Want_Other_Window_Events(true);
    window->Want_Move_Events(true);
  }
  second->Want_Move_Events(false);
  Qv_Host_Test::Move_Pointer_In(first->window, 5, 5);
  Qv_Host_Test::Press(Qv_Host_Button::Left);
  Drain();
  handler.Take();
  Qv_Host_Test::Move_Pointer_In(second->window, 10, 11);
  Drain();
  int x, y;
  first->Map_Point_From(10, 11, second, x, y);
  EXPECT_EQ(handler.Take_Input(), (Lines{"MOUSE_MOVED " + std::to_string(x) + " " + std::to_string(y)}));
  EXPECT_EQ(Qv_Current_Input_Event.drawonable, first);
  second->Want_Move_Events(true);
  Qv_Host_Test::Move_Pointer_In(second->window, 12, 13);
  Drain();
  EXPECT_EQ(handler.Take_Input(), (Lines{"MOUSE_MOVED 12 13"}));
  EXPECT_EQ(Qv_Current_Input_Event.drawonable, second);
  Qv_Host_Test::Release(Qv_Host_Button::Left);
  Drain();
}

TEST_F(Input_Test, TheWindowsCursorIsShownOverItsClientArea) {
  Qv_Drawonable* window = Window();
  const std::uint8_t rows[16] = {};
  const Qv_Image_Array plane(rows, 8, 8);
  const Qv_Cursor cursor(new Qv_Cursor_Data(1, 1, plane, plane));
  window->Change_Cursor(cursor);
  EXPECT_EQ(window->Cursor().Get_Data(), cursor.Get_Data());
  Qv_Host_Test::Move_Pointer_In(window->window, 4, 4);
  Drain();
  ASSERT_NE(cursor.Cursor_Handle(), nullptr);
  EXPECT_EQ(Qv_Host_Test::Cursor_Shown(), cursor.Cursor_Handle());
  window->Cursor() = Qv_No_Cursor;
  Qv_Host_Test::Move_Pointer_In(window->window, 5, 5);
  Drain();
  EXPECT_EQ(Qv_Host_Test::Cursor_Shown(), Qv_Host_Cursor_Of(Qv_Host_Standard_Cursor::Arrow));
}

}  // namespace
}  // namespace qv_drawonable_testing
