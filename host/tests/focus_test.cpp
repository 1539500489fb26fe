// Where the keyboard goes when the window holding it leaves the screen, and
// when a hidden window is shown again.
#include <functional>
#include <string>

#include "host/tests/window_fixture.h"
#include "tests/support/row_names.h"

namespace Qv_Host_Testing {
namespace {

using quarvel_tests::PrintTo;

struct Leaving_Case {
  const char* name;
  std::function<void(Qv_Host_Window)> leave;
};

class Focus_Leaving : public Window_Test, public ::testing::WithParamInterface<Leaving_Case> {};

// A dialog shown over a window takes the keyboard; once it goes, the
// keyboard is back in the part of the window that had it.
TEST_P(Focus_Leaving, GoesBackToTheWindowThatHadItBefore) {
  const Qv_Host_Window other = Shown_Window({0, 0});
  const Qv_Host_Window main = Shown_Window({300, 0});
  const Qv_Host_Window part =
      Qv_Host_Create_Window("recorded", "", Qv_Host_Style_Child | Qv_Host_Style_Visible, 0, {5, 5}, {20, 20}, main, nullptr);
  Qv_Host_Set_Focus(other);
  Qv_Host_Set_Focus(part);  // a click in the main window's part
  const Qv_Host_Window dialog = Shown_Window({100, 100});
  ASSERT_EQ(Qv_Host_Focus(), dialog);

  GetParam().leave(dialog);
  EXPECT_EQ(Qv_Host_Focus(), part);

  // Once the main window goes too, the window focused before it has the keys.
  Qv_Host_Show_Window(main, Qv_Host_Show::Hide);
  EXPECT_EQ(Qv_Host_Focus(), other);
  GetParam().leave(other);
  EXPECT_EQ(Qv_Host_Focus(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Focus_Leaving,
    ::testing::Values(
        Leaving_Case{"hidden", [](Qv_Host_Window window) { Qv_Host_Show_Window(window, Qv_Host_Show::Hide); }},
        Leaving_Case{"minimised", [](Qv_Host_Window window) { Qv_Host_Minimise(window); }},
        Leaving_Case{"destroyed", [](Qv_Host_Window window) { Qv_Host_Destroy_Window(window); }}),
    [](const ::testing::TestParamInfo<Leaving_Case>& info) { return std::string(info.param.name); });

TEST_F(Window_Test, AWindowThatNeverHadTheKeysLeavesThemWhereTheyAre) {
  const Qv_Host_Window main = Shown_Window({0, 0});
  const Qv_Host_Window pop_down =
      Qv_Host_Create_Window("recorded", "", Qv_Host_Style_Popup, 0, {10, 10}, {50, 50}, 0, nullptr);
  Qv_Host_Show_Window(pop_down, Qv_Host_Show::Show_No_Activate);
  Qv_Host_Show_Window(pop_down, Qv_Host_Show::Hide);
  EXPECT_EQ(Qv_Host_Focus(), main);
}

TEST_F(Window_Test, AHiddenWindowShownAgainTakesTheKeysFromTheWindowClicked) {
  const Qv_Host_Window main = Shown_Window({0, 0});
  const Qv_Host_Window dialog = Shown_Window({300, 0});
  Qv_Host_Show_Window(dialog, Qv_Host_Show::Hide);
  Qv_Host_Set_Focus(main);  // a click in the main window
  Qv_Host_Show_Window(dialog, Qv_Host_Show::Show);
  EXPECT_EQ(Qv_Host_Focus(), dialog);
  Qv_Host_Show_Window(dialog, Qv_Host_Show::Hide);
  Qv_Host_Show_Window(dialog, Qv_Host_Show::Show_Normal);
  EXPECT_EQ(Qv_Host_Focus(), dialog);
}

}  // namespace
}  // namespace Qv_Host_Testing
