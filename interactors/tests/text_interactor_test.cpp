// The text interactor end to end: input injected into the host reaches it
// through the window procedure, the window event handler and the dispatch.
// After each key the text's TEXT and CURSOR_INDEX are checked; the ends of
// an edit (Return, the abort key, a press outside, the check codes), pending
// delete and the undo of a whole edit follow.
#include "interactors/text/text_interactor.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/loop/main_loop.h"
#include "graphics/text/text_objects.h"
#include "graphics/window/window_update.h"
#include "windows_layer/testing/windows_test.h"
#include "interactors/commands/undo_handlers.h"
#include "interactors/core/inter_state.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/where_tests.h"
#include "interactors/tests/interactor_test_support.h"
#include "interactors/tests/placement_test_support.h"
#include "tests/support/row_names.h"
#include "values_objects/lists/value_list.h"
#include "windows_layer/drawonable/drawonable.h"
#include "windows_layer/styles/font.h"

namespace {

using quarvel_tests::PrintTo;

constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;
// A missing slot reads as zero instead of an error, so the helpers can ask for slots that may not
// be there yet.
constexpr int missing_as_zero = Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero;

// The code the check method answers, and how often it was asked.
int check_code = 0;
int check_calls = 0;
int check_text_legal(Qv_Object, Qv_Object) {
  ++check_calls;
  return check_code;
}
// The slot holds the address of this wrapper, which is why the tests set and compare
// &check_wrapper; it has to outlive each interactor that uses it.
Qv_Registered_Method<Qv_Text_Check_Legal_Method_Type> check_wrapper(check_text_legal, "text_test_check");

std::string String_In(const Qv_Object& object, Qv_Slot_Key key) {
  const Qv_String string(object.Get(key, missing_as_zero));
  return string.Text() != nullptr ? string.Text() : "<none>";
}

// The text starts at (40, 30) in a window of 300 by 120. The tests use (41, 35) as a point at its
// first character and (250, 100) as one outside the text but still in the window.
class Text_Interactor_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    Qv_Main_Loop_Running = true;
    // The answer and the count are globals, so a test would otherwise start with what the one
    // before it left.
    check_code = 0;
    check_calls = 0;
    // The clipboard outlasts a test too, and the double click without pending delete expects to
    // find it still empty.
    Qv_Windows_Test::Set_Clipboard("");
    window = interactor_tests::Shown_Window("text_e2e_window", 100, 100, 300, 120);
    handler = Qv_Multiple_Undo_Object.Create("text_e2e_history");
    window.Set(UNDO_HANDLER, handler, create_or_set);
    text = Qv_Text.Create("text_e2e_text");
    text.Set(LEFT, 40).Set(TOP, 30).Set(TEXT, "hello world");
    text.Set(FONT, Qv_Font(Qv_Font::FIXED, false, false, false, Qv_Font::LARGE));
    window.Add_Part(text);
    inter = Qv_Text_Interactor.Create("text_e2e_inter");
    text.Add_Part(inter);
    Pump();
    // Input is injected into the host window, not into the window object, so its handle is kept
    // for the clicks and moves.
    host = Qv_Window_Drawonable(window)->window;
  }
  void TearDown() override {
    // The button is let go and the message delivered while the window still exists, so no press
    // carries over into the next test.
    Qv_Windows_Test::Release(Qv_Windows_Test::Button::Left);
    Pump();
    // The text and the interactor hang below the window as parts; the handler is only named in a
    // slot and needs its own Destroy.
    for (Qv_Object* object : {&window, &handler}) {
      if (object->Valid()) object->Destroy();
    }
    Pump();
  }

  static void Pump() {
    // At least one step runs even when the queue is empty, and further steps follow until the
    // messages that handling adds are used up as well.
    do {
      Qv_Run_Event_Step(false);
    } while (Qv_Windows_Test::Queue_Length() > 0);
  }
  // A point of the window inside the text, just after its n-th character.
  int X_After(int n) const {
    // TEXT is read at each call, so the point is right in the middle of an edit too. With n = 0
    // the result is the left edge, 40.
    const std::string string = String_In(text, TEXT);
    return 40 + Qv_Window_Drawonable(window)->Text_Width(Qv_Font(text.Get(FONT)), string.c_str(), n);
  }
  void Click(int x, int y, Qv_Windows_Test::Button button = Qv_Windows_Test::Button::Left) {
    Qv_Windows_Test::Click(host, x, y, button);
    Pump();
  }
  // Starts the edit with the cursor at the start of the text.
  void Start_Edit() {
    // One pixel inside the left edge at 40 puts the cursor before the first character, at index 0.
    Click(41, 35);
    // A failed ASSERT returns from this helper only; the calling test runs on.
    ASSERT_EQ(Qv_Get_Inter_State(inter), Qv_INTER_RUNNING);
  }
  // Types a key name: a control letter, an editing key, or plain characters.
  void Key(const std::string& name) {
    // "CONTROL_" has 8 characters, so a length of 9 means exactly one letter after it, at name[8].
    // Tap takes key codes, which for letters are the capitals: "CONTROL_e" becomes E tapped while
    // Control is held.
    if (name.rfind("CONTROL_", 0) == 0 && name.size() == 9) {
      Qv_Windows_Test::Hold(Qv_Windows_Test::Key_Control);
      Qv_Windows_Test::Tap(std::toupper(static_cast<unsigned char>(name[8])));
      Qv_Windows_Test::Let_Go(Qv_Windows_Test::Key_Control);
    } else if (name == "LEFT_ARROW") {
      Qv_Windows_Test::Tap(Qv_Windows_Test::Key_Left);
    } else if (name == "BACKSPACE") {
      Qv_Windows_Test::Tap(Qv_Windows_Test::Key_Backspace);
    } else if (name == "RETURN") {
      Qv_Windows_Test::Tap(Qv_Windows_Test::Key_Return);
    } else {
      // Any other name is typed letter by letter, so "gone" gives four characters. A key without a
      // branch above, such as Tab, has to be tapped directly.
      Qv_Windows_Test::Type(name);
    }
    Pump();
  }
  // An index of 0 or more is a shown cursor; -1 means that the text shows none.
  int Cursor() const { return static_cast<int>(text.Get(CURSOR_INDEX)); }
  Qv_Value_List History() const { return Qv_Value_List(handler.Get(COMMAND)); }
  void Undo() { Qv_Object_Method(handler.Get(PERFORM_UNDO))(handler); }
  void Redo() { Qv_Object_Method(handler.Get(PERFORM_REDO))(handler); }

  Qv_Object window, handler, text, inter;
  Qv_Host_Window host = 0;
};

TEST_F(Text_Interactor_Test, AKeyScriptEditsTheTextAndReturnCommitsIt) {
  Start_Edit();
  EXPECT_EQ(Cursor(), 0);
  const struct {
    const char* key;
    const char* text;
    int cursor;
  } script[] = {
      {"CONTROL_e", "hello world", 11}, {"CONTROL_w", "hello ", 6},   {"t", "hello t", 7},
      {"h", "hello th", 8},             {"e", "hello the", 9},       {"r", "hello ther", 10},
      {"e", "hello there", 11},         {"LEFT_ARROW", "hello there", 10},
      {"CONTROL_k", "hello ther", 10},  {"BACKSPACE", "hello the", 9}, {"CONTROL_a", "hello the", 0},
      {"CONTROL_d", "ello the", 0},     {"X", "Xello the", 1},
  };
  // Each row starts from what the row before left, so the order matters. CONTROL_w takes "world"
  // off the end and leaves the cursor at 6; five letters bring it to 11, LEFT_ARROW to 10, and
  // CONTROL_k then deletes only the last "e".
  for (const auto& step : script) {
    Key(step.key);
    EXPECT_EQ(String_In(text, TEXT), step.text) << "after " << step.key;
    EXPECT_EQ(Cursor(), step.cursor) << "after " << step.key;
  }
  // Thirteen keys have changed the text without recording anything: the command is recorded once,
  // when the edit stops.
  EXPECT_EQ(History().Length(), 0);

  Key("RETURN");
  EXPECT_EQ(Qv_Get_Inter_State(inter), Qv_INTER_WAITING);
  EXPECT_EQ(String_In(text, TEXT), "Xello the");
  EXPECT_EQ(Cursor(), -1);
  EXPECT_EQ(String_In(inter, VALUE), "Xello the");
  // OLD_VALUE is the string from the start of the edit, not the one before the last key; this lets
  // a single undo take back the whole script.
  EXPECT_EQ(String_In(inter, OLD_VALUE), "hello world");
  ASSERT_EQ(History().Length(), 1);
  const Qv_Object entry(History().Get_Nth(0));
  EXPECT_EQ(String_In(entry, LABEL), "Text_Edit");

  // The whole edit is undone and redone at once.
  Undo();
  EXPECT_EQ(String_In(text, TEXT), "hello world");
  Redo();
  EXPECT_EQ(String_In(text, TEXT), "Xello the");
  // Undoing again after the redo shows that the recorded strings survive a full round of swaps.
  Undo();
  EXPECT_EQ(String_In(text, TEXT), "hello world");
}

TEST_F(Text_Interactor_Test, TheAbortKeyPutsTheOldStringBackAndRecordsNothing) {
  Start_Edit();
  // CONTROL_u empties the text, so the typed word is all that is left in it.
  Key("CONTROL_u");
  Key("gone");
  EXPECT_EQ(String_In(text, TEXT), "gone");
  Key("CONTROL_g");
  EXPECT_EQ(Qv_Get_Inter_State(inter), Qv_INTER_WAITING);
  EXPECT_EQ(String_In(text, TEXT), "hello world");
  EXPECT_EQ(Cursor(), -1);
  EXPECT_EQ(History().Length(), 0);
}

TEST_F(Text_Interactor_Test, ControlCharactersBeepAndAMiddlePressPastesAtThePoint) {
  Start_Edit();
  // The beep count runs on from earlier tests, so only the difference is checked.
  const int beeps = Qv_Windows_Test::Beeps();
  Qv_Windows_Test::Tap(Qv_Windows_Test::Key_Tab);
  Pump();
  EXPECT_EQ(Qv_Windows_Test::Beeps() - beeps, 1);
  EXPECT_EQ(String_In(text, TEXT), "hello world");

  Qv_Windows_Test::Set_Clipboard("big ");
  // The sixth character is the blank after "hello", so the four characters of "big " go in at 6
  // and the cursor ends at 6 + 4 = 10.
  Click(X_After(6), 35, Qv_Windows_Test::Button::Middle);
  EXPECT_EQ(String_In(text, TEXT), "hello big world");
  EXPECT_EQ(Cursor(), 10);
}

TEST_F(Text_Interactor_Test, ADoubleClickSelectsAllCopiesItAndTheNextKeyReplacesIt) {
  inter.Set(WANT_PENDING_DELETE, true);
  // The click is after the third character, yet the cursor is expected at 0: selecting the whole
  // text overrides the clicked place.
  Qv_Windows_Test::Double_Click(host, X_After(3), 35);
  Pump();
  ASSERT_EQ(Qv_Get_Inter_State(inter), Qv_INTER_RUNNING);
  EXPECT_TRUE(static_cast<bool>(text.Get(PENDING_DELETE)));
  EXPECT_TRUE(static_cast<bool>(text.Get(INVERT)));
  EXPECT_EQ(Cursor(), 0);
  EXPECT_EQ(Qv_Windows_Test::Clipboard(), "hello world");
  // The key replaces all eleven selected characters and clears the selection, so a second key
  // would be inserted normally.
  Key("x");
  EXPECT_EQ(String_In(text, TEXT), "x");
  EXPECT_EQ(Cursor(), 1);
  EXPECT_FALSE(static_cast<bool>(text.Get(PENDING_DELETE)));
}

TEST_F(Text_Interactor_Test, WithoutPendingDeleteADoubleClickOnlyPlacesTheCursor) {
  Qv_Windows_Test::Double_Click(host, X_After(3), 35);
  Pump();
  EXPECT_FALSE(static_cast<bool>(text.Get(PENDING_DELETE)));
  EXPECT_EQ(Cursor(), 3);
  EXPECT_EQ(Qv_Windows_Test::Clipboard(), "");
}

TEST_F(Text_Interactor_Test, APressOutsideCommitsAChangeAbortsNoChangeAndLetsThePressGoOn) {
  Start_Edit();
  Key("CONTROL_e");
  Key("!");
  // The added "!" makes this a changed edit, so the press outside commits it.
  Click(250, 100);
  EXPECT_EQ(Qv_Get_Inter_State(inter), Qv_INTER_WAITING);
  EXPECT_EQ(String_In(text, TEXT), "hello world!");
  EXPECT_EQ(Cursor(), -1);
  EXPECT_EQ(History().Length(), 1);
  EXPECT_TRUE(static_cast<bool>(inter.Get(RUN_ALSO)));
  // While RUN_ALSO is forced to true to let the press go on, this slot keeps the interactor's own
  // value, here false. After the next start has given that back, the slot reads 3, which is
  // neither of the two truth values.
  EXPECT_EQ(static_cast<int>(inter.Get(INTERNAL_REAL_RUN_ALSO)), 0);

  // The next start gives RUN_ALSO its own value back; an edit without a
  // change ends outside as an abort.
  Start_Edit();
  EXPECT_FALSE(static_cast<bool>(inter.Get(RUN_ALSO)));
  EXPECT_EQ(static_cast<int>(inter.Get(INTERNAL_REAL_RUN_ALSO)), 3);
  // CONTROL_e moves the cursor but leaves the string equal to the old one, so the history stays at
  // the one entry of the first edit.
  Key("CONTROL_e");
  Click(250, 100);
  EXPECT_EQ(Qv_Get_Inter_State(inter), Qv_INTER_WAITING);
  EXPECT_EQ(Cursor(), -1);
  EXPECT_EQ(History().Length(), 1);
  EXPECT_TRUE(static_cast<bool>(inter.Get(RUN_ALSO)));
}

// How Return and a press outside end an edit under each answer of the check.
struct Check_Case {
  const char* name;
  // In the rows below, 0 and 3 commit, 1 aborts and 2 lets the edit go on.
  int code;
  bool by_return;  // else a press outside
  int state;       // afterwards
  const char* text;
  int history;
};

class Text_Check : public Text_Interactor_Test, public ::testing::WithParamInterface<Check_Case> {};

TEST_P(Text_Check, DecidesHowTheEditEnds) {
  const Check_Case& c = GetParam();
  inter.Set(TEXT_CHECK_LEGAL_METHOD, &check_wrapper);
  check_code = c.code;
  Start_Edit();
  Key("CONTROL_e");
  // The string has to change: without a change a press outside aborts anyway, and codes 0 and 1
  // would look alike there.
  Key("?");
  if (c.by_return) {
    Key("RETURN");
  } else {
    Click(250, 100);
  }
  EXPECT_EQ(Qv_Get_Inter_State(inter), c.state);
  EXPECT_EQ(String_In(text, TEXT), c.text);
  EXPECT_EQ(History().Length(), c.history);
  EXPECT_EQ(check_calls, 1);  // a press outside does not ask again inside its stop
  // However the second question is avoided during the stop, the slot must hold the program's
  // method again afterwards.
  EXPECT_EQ(inter.Get(TEXT_CHECK_LEGAL_METHOD), Qv_Value(&check_wrapper));
}

// Each code comes once with Return and once with a press outside, and both ways must end alike.
// With code 2 the edit is still running when the fixture is torn down.
const Check_Case check_cases[] = {
    {"ReturnCommits", 0, true, Qv_INTER_WAITING, "hello world?", 1},
    {"ReturnAborts", 1, true, Qv_INTER_WAITING, "hello world", 0},
    {"ReturnKeepsEditing", 2, true, Qv_INTER_RUNNING, "hello world?", 0},
    {"ReturnCommitsOnThree", 3, true, Qv_INTER_WAITING, "hello world?", 1},
    {"OutsideCommits", 0, false, Qv_INTER_WAITING, "hello world?", 1},
    {"OutsideAborts", 1, false, Qv_INTER_WAITING, "hello world", 0},
    {"OutsideKeepsEditing", 2, false, Qv_INTER_RUNNING, "hello world?", 0},
    {"OutsideCommitsOnThree", 3, false, Qv_INTER_WAITING, "hello world?", 1},
};
INSTANTIATE_TEST_SUITE_P(Codes, Text_Check, ::testing::ValuesIn(check_cases),
                         quarvel_tests::Row_Name());

TEST_F(Text_Interactor_Test, IllegalCheckCodesStopTheProgram) {
  inter.Set(TEXT_CHECK_LEGAL_METHOD, &check_wrapper);
  Start_Edit();
  // The code is set after the start, so the edit is already running when the check gives its
  // answer.
  check_code = 7;
  EXPECT_DEATH(Key("RETURN"), "\\*\\* Quarvel_Error: Illegal code=7 returned by method in "
                              "Qv_TEXT_CHECK_LEGAL_METHOD of <text_e2e_inter>");
  // A death test runs its statement in a child process, so the edit of this process is still
  // running and can be ended a second way. This message gives the code alone, without the slot and
  // the interactor.
  EXPECT_DEATH(Click(250, 100), "\\*\\* Quarvel_Error: Illegal code=7\n");
}

TEST_F(Text_Interactor_Test, AStartOnATextWithoutAStringStopsTheProgram) {
  Qv_Input_Event event;
  event.input_char = Qv_Input_Char("LEFT_DOWN");
  // The number is put into TEXT inside the dying statement, so the text of this process keeps its
  // string for the teardown. The start method is called directly, with an event that carries only
  // its character.
  EXPECT_DEATH(
      {
        text.Set(TEXT, 5, Qv_SET_KEEPS_FORMULA);
        Qv_Text_Start_Method(inter, text, window, event);
      },
      "\\*\\* Quarvel_Error: For text interactor <text_e2e_inter> the Qv_TEXT slot of its object "
      "<text_e2e_text> must contain a value of type string, but it contains 5");
}

// With a running where-test that can miss, the pointer leaves the text while
// the edit runs: the cursor hides and comes back.
class Text_Outside : public Text_Interactor_Test {
 protected:
  void SetUp() override {
    // The base creates the interactor, so it has to run before the where-test can be replaced.
    Text_Interactor_Test::SetUp();
    inter.Set(RUNNING_WHERE_TEST, Qv_Inter_In_Text.Get_Wrapper());
  }
  void Move(int x, int y) {
    Qv_Windows_Test::Move_Pointer_In(host, x, y);
    Pump();
  }
  // This is the interactor's own CURSOR_INDEX, where the hidden cursor is kept, not the one of the
  // text. A slot that was never set reads as 0 here.
  int Saved_Cursor() const { return static_cast<int>(inter.Get(CURSOR_INDEX, missing_as_zero)); }
};

TEST_F(Text_Outside, TheCursorHidesOutsideAndShowsAgainInside) {
  Click(X_After(5), 35);
  ASSERT_EQ(Cursor(), 5);
  Move(250, 100);
  EXPECT_EQ(Qv_Get_Inter_State(inter), Qv_INTER_RUNNING_OUTSIDE);
  EXPECT_EQ(Cursor(), -1);
  EXPECT_EQ(Saved_Cursor(), 5);
  // The pointer comes back after the second character, but the cursor returns to the saved 5:
  // moving the pointer does not place it.
  Move(X_After(2), 35);
  EXPECT_EQ(Qv_Get_Inter_State(inter), Qv_INTER_RUNNING);
  EXPECT_EQ(Cursor(), 5);

  // A cursor at 0 stays shown, and coming back brings no earlier index.
  Key("CONTROL_a");
  Move(250, 100);
  EXPECT_EQ(Cursor(), 0);
  Move(X_After(2), 35);
  EXPECT_EQ(Cursor(), 0);
}

TEST_F(Text_Outside, ASavedCursorIsForgottenAtStartAndKeptWithinTheText) {
  // 9 lies within the eleven characters, so limiting it to the text could not give the 0 expected
  // below; only forgetting it at the start does.
  inter.Set(CURSOR_INDEX, 9, create_or_set);  // left from an earlier edit
  Start_Edit();
  Move(250, 100);
  Move(X_After(2), 35);
  EXPECT_EQ(Cursor(), 0);

  Key("CONTROL_e");
  Move(250, 100);
  // The cursor was saved at 11, the old end. "hey" has three characters, so it comes back at 3 and
  // not beyond the string.
  text.Set(TEXT, "hey");  // the program shortens the text meanwhile
  Move(X_After(1), 35);
  EXPECT_EQ(Cursor(), 3);
}

TEST_F(Text_Interactor_Test, ATracedEditWritesItsStepsAndItsUndo) {
  // The capture has to begin before the first traced step, since the text is searched for the line
  // of the start.
  interactor_tests::Output_Capture output;
  Qv_Trace_One_Interactor(inter);
  Start_Edit();
  Key("a");
  Key("RETURN");
  // The undo runs while tracing is still on, because its line is expected as well.
  Undo();
  Qv_Stop_Tracing_Interactors();
  const std::string text_seen = output.Text();
  for (const char* line : {"Text starting over <text_e2e_text>\n", "Text running\n", "Text stopping <",
                           "Undo command <"}) {
    // Only the presence of each line is checked, not the order or what other interactors may write
    // between them.
    EXPECT_NE(text_seen.find(line), std::string::npos) << line << " in:\n" << text_seen;
  }
  EXPECT_NE(text_seen.find(" on obj <text_e2e_text>\n"), std::string::npos) << text_seen;
}

TEST_F(Text_Interactor_Test, ATextMarkedInactiveForEditingDoesNotStart) {
  Qv_Object marks = Qv_Root_Object.Create("text_e2e_marks");
  // The slot named after the command blocks it when true; without it the same click would start
  // the edit.
  marks.Add(TEXT_EDIT_INACTIVE, true);
  text.Set(INACTIVE_COMMANDS, marks, create_or_set);
  Click(41, 35);
  EXPECT_EQ(Qv_Get_Inter_State(inter), Qv_INTER_WAITING);
  EXPECT_EQ(Cursor(), -1);
  // The text lets go of the marks before they are destroyed. The start that follows shows that
  // nothing else was holding the edit back.
  text.Set(INACTIVE_COMMANDS, 0, create_or_set);
  marks.Destroy();
  Start_Edit();
}

TEST_F(Text_Interactor_Test, TheKindsPrototypesCarryTheirSlots) {
  EXPECT_EQ(String_In(Qv_Edit_Text_Internal_Command, LABEL), "Edit_Text");
  // One method serves both ways because it swaps the two strings: what undoes the edit the first
  // time redoes it the second.
  EXPECT_EQ(Qv_Edit_Text_Internal_Command.Get(REDO_METHOD), Qv_Edit_Text_Internal_Command.Get(UNDO_METHOD));
  const Qv_Object command(inter.Get(COMMAND));
  // An edit involves two commands with similar labels: "Text_Edit" belongs to the one in COMMAND,
  // which the history shows, and "Edit_Text" to the internal one that holds the strings.
  EXPECT_EQ(String_In(command, LABEL), "Text_Edit");
  EXPECT_STREQ(Qv_Text_Interactor.Get_Slot_Object(COMMAND).Get_Name(), "Qv_Command_in_Text_Edit");
  EXPECT_STREQ(Qv_Text_Interactor.Get_Slot_Object(IMPLEMENTATION_COMMAND).Get_Name(), "Text_Internal_Command");
  EXPECT_EQ(Qv_Input_Char(inter.Get(STOP_WHEN)), Qv_Input_Char("RETURN"));
  EXPECT_EQ(inter.Get(TEXT_EDIT_METHOD), Qv_Value(Qv_Default_Text_Edit_Method.Get_Wrapper()));
}

}  // namespace
