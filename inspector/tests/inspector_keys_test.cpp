// The keyboard of an inspector window, typed through the host queue: each
// bound control key, and the help line for any other key; going back in
// the window's history with its complaints.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "inspector/inspector_keys.h"
#include "inspector/inspector_slot_keys.h"
#include "inspector/inspector_window.h"
#include "tests/support/row_names.h"
#include "widgets/test_support/widget_scene.h"

namespace {

using quarvel_tests::PrintTo;

// One test body serves every key: it opens a window on a first object, shows a second one in it,
// types the row's key and passes what it captured to the row's check. Two objects are shown so
// that the history has something to go back to, and the view is scrolled beforehand so that a
// rebuild can be noticed. Going back without a usable earlier object is tested by calling
// inspect_previous directly, with its complaints read from standard error.
const char* const Help_Line =
    "** Commands = ^q for quit, ^p = previous, ^f = flash, ^r = refresh, ^i = inter debug\n";

// What a check gets to see. The window may already be closed by the key, and out holds just what
// was printed while the key was typed.
struct Shown {
  Qv_Object window;
  Qv_Object first;
  Qv_Object second;
  std::string out;
};

struct Key_Row {
  const char* name;
  const char* typed;
  bool control;
  std::function<void(const Shown&)> check;
};

class Inspector_Keys : public ::testing::TestWithParam<Key_Row> {
 protected:
  void TearDown() override {
    // Closing a window changes the list of open windows, so the loop walks a copy.
    for (const Qv_Object& window : std::vector<Qv_Object>(Qv_Inspector_Windows())) kill_window(window);
  }
};

TEST_P(Inspector_Keys, ActOnTheWindow) {
  const Key_Row& row = GetParam();
  Shown shown;
  shown.first = Qv_Root_Object.Create("first_shown");
  shown.second = Qv_Root_Object.Create("second_shown");
  shown.window = make_inspector_window(shown.first, 10, 20, 0);
  // The history now holds the first and the second object, with the second one current.
  show_object_in_window(shown.window, shown.second, 0);
  widget_scene::Settle();
  widget_scene::Focus(shown.window);
  // An offset of 7 marks the present view; building the view anew puts it back to 0, which Rebuilt
  // looks for.
  shown.window.Get_Slot_Object(GROUP_OBJECT).Set(Y_OFFSET, 7);
  {
    // The inner scope ends the capture before the check runs, as a check may type further keys.
    widget_scene::Stream_Capture out(std::cout);
    widget_scene::Type_With(row.typed, row.control);
    shown.out = out.Text();
  }
  row.check(shown);
  shown.first.Destroy();
  shown.second.Destroy();
}

bool Rebuilt(const Shown& shown) {
  return static_cast<int>(shown.window.Get_Slot_Object(GROUP_OBJECT).Get(Y_OFFSET)) == 0;
}

INSTANTIATE_TEST_SUITE_P(
    Inspector, Inspector_Keys,
    ::testing::Values(
        Key_Row{"OtherKeyPrintsTheHelpLine", "x", false,
                [](const Shown& shown) {
                  EXPECT_EQ(shown.out, Help_Line);
                  EXPECT_FALSE(Rebuilt(shown));
                }},
        Key_Row{"ControlRRebuilds", "r", true,
                [](const Shown& shown) {
                  EXPECT_EQ(shown.out, "");
                  EXPECT_TRUE(Rebuilt(shown));
                  EXPECT_EQ(shown.window.Get_Slot_Object(INSPECTING_OBJECT), shown.second);
                }},
        Key_Row{"ControlPGoesBack", "p", true,
                [](const Shown& shown) {
                  EXPECT_EQ(shown.window.Get_Slot_Object(INSPECTING_OBJECT), shown.first);
                  EXPECT_EQ(Qv_Value_List(shown.window.Get(INSPECT_OBJ_LIST)).Length(), 1);
                }},
        Key_Row{"ControlQCloses", "q", true, [](const Shown& shown) { EXPECT_FALSE(shown.window.Valid()); }},
        Key_Row{"ControlISwitchesTracingOn", "i", true,
                [](const Shown& shown) {
                  // The tracing switch belongs to the program and not to the window, so the check
                  // types the key again to leave it off for later tests.
                  EXPECT_TRUE(Qv_Inspector_Traces_Interactors());
                  EXPECT_NE(shown.out.find("Trac"), std::string::npos) << shown.out;
                  widget_scene::Type_With("i", true);
                  EXPECT_FALSE(Qv_Inspector_Traces_Interactors());
                }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Inspect_Previous, ComplainsWithoutAnEarlierObject) {
  Qv_Object shown = Qv_Root_Object.Create("only_shown");
  Qv_Object window = make_inspector_window(shown, 10, 20, 0);
  widget_scene::Stream_Capture err(std::cerr);
  // The beep count runs on across tests, so the difference is what counts.
  const int beeps = Qv_Windows_Test::Beeps();
  inspect_previous(window);
  EXPECT_EQ(err.Text(), "** No previous object\n");
  EXPECT_EQ(Qv_Windows_Test::Beeps() - beeps, 1);
  // The failed step back leaves the single history entry in place.
  EXPECT_EQ(Qv_Value_List(window.Get(INSPECT_OBJ_LIST)).Length(), 1);
  // An earlier object destroyed since is no object to go back to.
  Qv_Object gone = Qv_Root_Object.Create("gone_shown");
  // The history becomes only_shown, gone_shown, only_shown, so the entry before the current one is
  // the object destroyed next.
  show_object_in_window(window, gone, 0);
  show_object_in_window(window, shown, 0);
  gone.Destroy();
  err.Clear();
  inspect_previous(window);
  EXPECT_EQ(err.Text(), "** Previous object is empty\n");
  kill_window(window);
  shown.Destroy();
}

}  // namespace
