// The inspector's front door: the hot keys typed through the host queue,
// opening a window, the name asked for after F3, and the offer made on the
// error stream when an object error stops the program.

#include <string>

#include <gtest/gtest.h>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/loop/main_loop.h"
#include "graphics/shapes/standard_shapes.h"
#include "inspector/inspector_set_up.h"
#include "inspector/inspector_slot_keys.h"
#include "inspector/inspector_window.h"
#include "inspector/tests/console_answer.h"
#include "interactors/dispatch/modal_wait.h"
#include "widgets/test_support/widget_scene.h"
#include "tests/support/row_names.h"
#include "windows_layer/time/time_value.h"

namespace {

using console_answer::Answer_With;
using interactor_tests::Output_Capture;
using widget_scene::Deliver_Queued_Input;
using widget_scene::Host_Window;

// Gives each test a focused window with one rectangle in it. The box covers x from 40 to 90 and y
// from 30 to 70, so a press at (50,40) finds the box, while (150,120) and (5,5) lie outside it.
class Hot_Keys : public ::testing::Test {
 protected:
  void SetUp() override {
    window = widget_scene::Shown_Window("hot_key_window", 20, 20, 200, 150);
    box = Qv_Rectangle.Create("hot_key_box");
    box.Set(LEFT, 40).Set(TOP, 30).Set(WIDTH, 50).Set(HEIGHT, 40);
    window.Add_Part(box);
    widget_scene::Settle();
    widget_scene::Focus(window);
  }
  void TearDown() override {
    // The loop walks a copy, so the list of inspector windows may change while they are killed.
    for (const Qv_Object& opened : std::vector<Qv_Object>(Qv_Inspector_Windows())) kill_window(opened);
    window.Destroy();
  }
  // The pointer is placed before the key is tapped because F1 and F2 act on what lies under it.
  // Nothing takes effect until the queued input is delivered, so callers can check results right
  // after this returns.
  void Press_Over(int key, int x, int y) {
    Qv_Windows_Test::Move_Pointer_In(Host_Window(window), x, y);
    Qv_Windows_Test::Tap(key);
    Deliver_Queued_Input();
  }
  Qv_Object window;
  Qv_Object box;
};

TEST_F(Hot_Keys, F1OpensAWindowOnTheLeafUnderTheMouseAndEmptiesTheModalList) {
  // Seeds the list so that finding it empty later shows that F1 cleared it.
  Qv_Modal_Window_List.Add(Qv_Value(window));
  Output_Capture output;
  Press_Over(Qv_Windows_Test::Key_F1, 50, 40);
  ASSERT_EQ(Qv_Inspector_Windows().size(), 1u);
  EXPECT_EQ(Qv_Inspector_Windows()[0].Get_Slot_Object(INSPECTING_OBJECT), box);
  EXPECT_NE(output.Text().find("~~~ Looking for object at (50,40) in window <hot_key_window>\n"
                               "~~~ Inspecting object <hot_key_box>\n"),
            std::string::npos)
      << output.Text();
  EXPECT_TRUE(Qv_Modal_Window_List.Is_Empty());
  widget_scene::Settle();
  bool titled = false;
  for (const Qv_Windows_Test::Window_Info& info : Qv_Windows_Test::Windows()) {
    // A search backwards from position 0 can match only at the start, so this tests for a prefix
    // and allows more text after it.
    titled = titled || info.text.rfind("Inspecting <hot_key_box>", 0) == 0;
  }
  EXPECT_TRUE(titled);
}

TEST_F(Hot_Keys, F1AwayFromLeavesInspectsTheWindow) {
  Press_Over(Qv_Windows_Test::Key_F1, 150, 120);
  ASSERT_EQ(Qv_Inspector_Windows().size(), 1u);
  EXPECT_EQ(Qv_Inspector_Windows()[0].Get_Slot_Object(INSPECTING_OBJECT), window);
}

TEST_F(Hot_Keys, F2NamesTheObjectAndOpensNothing) {
  Output_Capture output;
  // The function keys have consecutive codes, so adding 1 to F1 gives F2, and adding 2 gives F3.
  Press_Over(Qv_Windows_Test::Key_F1 + 1, 50, 40);
  EXPECT_NE(output.Text().find("~~~ Found <hot_key_box>\n"), std::string::npos) << output.Text();
  EXPECT_TRUE(Qv_Inspector_Windows().empty());
}

TEST_F(Hot_Keys, F3OpensTheObjectOfTheTypedName) {
  // The statement runs in a child process, so the replaced console input and the opened window do
  // not reach the other tests. The exit code carries the result back: 0 only if exactly one
  // inspector is open and it shows the box. The blanks before the name must be skipped.
  EXPECT_EXIT(
      {
        Answer_With("   hot_key_box\n");
        Press_Over(Qv_Windows_Test::Key_F1 + 2, 5, 5);
        std::_Exit(Qv_Inspector_Windows().size() == 1 &&
                           Qv_Inspector_Windows()[0].Get_Slot_Object(INSPECTING_OBJECT) == box
                       ? 0
                       : 1);
      },
      ::testing::ExitedWithCode(0), "");
  // An unknown name must open nothing. The captured text is written to the error stream because
  // that is where the exit check looks for its pattern, a regular expression in which the question
  // mark and asterisks are escaped.
  EXPECT_EXIT(
      {
        Answer_With("no_such_object\n");
        Output_Capture output;
        Press_Over(Qv_Windows_Test::Key_F1 + 2, 5, 5);
        std::cerr << output.Text();
        std::_Exit(Qv_Inspector_Windows().empty() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "Inspect which object\\? \\*\\* Sorry, can't find an object with that name\n");
}

struct Answer_Row {
  const char* name;
  const char* input;
  const char* expected;  // on the error stream
};

class Error_Time_Question : public ::testing::TestWithParam<Answer_Row> {};

TEST_P(Error_Time_Question, AsksAndStopsAfterTheAnswer) {
  const Answer_Row& row = GetParam();
  // Made before the child process starts, so that the child can report an error on it; the
  // parent's own copy outlives the child and is destroyed below.
  Qv_Object troubled = Qv_Root_Object.Create("troubled");
  EXPECT_DEATH(
      {
        Answer_With(row.input);
        // The nested loop of a "y" answer ends when the inspector is stopped.
        Qv_Windows_Test::At(Qv_Time::Current().Millisecond_Count() + 500, [] { Qv_Stop_Main_Loop(); });
        Qv_Report_Object_Error("trouble", troubled, 0);
      },
      row.expected);
  troubled.Destroy();
}

using quarvel_tests::PrintTo;
// The first row shows that blanks and a newline before the answer are skipped. Either case of "y"
// starts the inspector, and its pattern allows any output before the abort. Another letter such as
// "q" is echoed and then treated like "n", and empty input aborts too.
INSTANTIATE_TEST_SUITE_P(
    Answers, Error_Time_Question,
    ::testing::Values(
        Answer_Row{"yes", "  \n y",
                   "\\*\\*  Do you want to enter the Inspector viewing object <troubled>\\? \\(type `y' or `n'\\): "
                   "Answer was `y'.  Starting Inspector...\n(.|\n)*Program aborted"},
        Answer_Row{"capital_yes", "Y", "Answer was `Y'.  Starting Inspector...\n(.|\n)*Program aborted"},
        Answer_Row{"no", "n", "\\(type `y' or `n'\\): Answer was `n'.\n\\*\\*  Program aborted"},
        Answer_Row{"other", "q", "Answer was `q'.\n\\*\\*  Program aborted"},
        Answer_Row{"end_of_input", "", "No answer \\(end of input\\).\n\\*\\*  Program aborted"}),
    quarvel_tests::Row_Name());

TEST(Inspector_Start_Up, ASecondSetUpAddsAnotherHotKeyInstanceEach) {
  // Counts the screen's parts by the name of their prototype; a part without a prototype, or whose
  // prototype has no name, counts as 0.
  auto count_hot_keys = [] {
    int count = 0;
    Qv_Part_Iterator parts(Qv_Screen);
    for (parts.Move_First(); !parts.Past_End(); parts.Move_Next()) {
      const Qv_Object prototype = parts.Get().Get_Prototype();
      const char* name = prototype.Valid() ? prototype.Get_Name() : nullptr;
      count += name != nullptr && std::string(name) == "Inspector_Inter";
    }
    return count;
  };
  const int before = count_hot_keys();
  EXPECT_EQ(before, 1);
  // The second set-up happens in a child process, so the count goes from 1 to 2 there while this
  // process keeps its single instance for the other tests.
  EXPECT_EXIT(
      {
        Qv_Set_Up_Inspector();
        std::_Exit(count_hot_keys() == before + 1 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(Qv_Object_Error_Hook, &Qv_Ask_To_Inspect_On_Error);
}

}  // namespace
