// Which presenter a program gets, the modifier states a display reports, and
// the composited client pixels a display is given.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "host/internal/composite.h"
#include "host/internal/host_state.h"
#include "host/internal/input.h"
#include "host/presenter.h"
#include "host/tests/window_fixture.h"
#include "tests/support/row_names.h"

namespace {

using quarvel_tests::PrintTo;

using Qv_Host_Testing::Kind;
using Qv_Host_Testing::Window_Test;

// Sets environment variables for one test and puts the old values back.
class Environment_Guard {
 public:
  void Set(const char* name, std::optional<std::string> value) {
    const char* old = std::getenv(name);
    saved_.push_back({name, old == nullptr ? std::nullopt : std::optional<std::string>(old)});
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  ~Environment_Guard() {
    for (auto entry = saved_.rbegin(); entry != saved_.rend(); ++entry) {
      if (entry->second)
        setenv(entry->first.c_str(), entry->second->c_str(), 1);
      else
        unsetenv(entry->first.c_str());
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

struct Choice_Case {
  const char* name;
  std::optional<std::string> headless;  // QUARVEL_HEADLESS
  std::optional<std::string> display;   // DISPLAY
  Qv_Host_Presenter_Kind expected;
};

class Presenter_Choice : public ::testing::TestWithParam<Choice_Case> {};

TEST_P(Presenter_Choice, FollowsTheEnvironment) {
  Environment_Guard environment;
  environment.Set("QUARVEL_HEADLESS", GetParam().headless);
  environment.Set("DISPLAY", GetParam().display);
  EXPECT_EQ(Qv_Host_Program_Presenter_Kind(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Presenter_Choice,
    ::testing::Values(Choice_Case{"headless_wins_over_a_display", "1", ":7", Qv_Host_Presenter_Kind::Headless},
                      Choice_Case{"headless_without_a_display", "yes", std::nullopt, Qv_Host_Presenter_Kind::Headless},
                      Choice_Case{"zero_is_not_headless", "0", ":7", Qv_Host_Presenter_Kind::X11},
                      Choice_Case{"empty_is_not_headless", "", ":7", Qv_Host_Presenter_Kind::X11},
                      Choice_Case{"a_display_alone", std::nullopt, ":7", Qv_Host_Presenter_Kind::X11}),
    quarvel_tests::Row_Name());

TEST(Presenter_Choice_Death, NeitherDisplayNorHeadlessStopsNamingDisplay) {
  for (const std::optional<std::string>& display : {std::optional<std::string>(), std::optional<std::string>("")}) {
    EXPECT_EXIT(
        {
          Environment_Guard environment;
          environment.Set("QUARVEL_HEADLESS", "0");
          environment.Set("DISPLAY", display);
          Qv_Host_Program_Presenter_Kind();
        },
        ::testing::ExitedWithCode(1),
        "^host: cannot show any window: DISPLAY is not set\\. Run the program on an X display \\(for example: "
        "xvfb-run -a PROGRAM\\), or set QUARVEL_HEADLESS=1 to run it without a display\\.\n$");
  }
}

TEST(Presenter_Choice_Death, AnUnreachableDisplayStopsNamingIt) {
  EXPECT_EXIT(
      {
        Environment_Guard environment;
        environment.Set("DISPLAY", "/nonexistent/quarvel:0");
        Qv_Host_Make_Presenter(Qv_Host_Presenter_Kind::X11);
      },
      ::testing::ExitedWithCode(1), "cannot open the X display \"/nonexistent/quarvel:0\" that DISPLAY names");
}

// Test programs stay headless whatever DISPLAY names: the testing
// interface's settings choose headless, and so does a host made without them
// in a test program.
TEST(Presenter_Choice_Death, TestProgramsAreHeadless) {
  EXPECT_EXIT(
      {
        setenv("DISPLAY", "/nonexistent/quarvel:0", 1);
        const bool made_headless = std::string(Qv_Host().presenter->Name()) == "headless";
        Qv_Host_Test::Reset();
        const bool reset_headless = std::string(Qv_Host().presenter->Name()) == "headless";
        std::exit(made_headless && reset_headless ? 0 : 3);
      },
      ::testing::ExitedWithCode(0), "");
}

// A display reports the modifier states with each event; the keys typed
// afterwards translate with them, and no message comes of the change.
TEST_F(Window_Test, ModifierStatesFromADisplayTranslateKeys) {
  Shown_Window();
  Run_Queue();
  Log().clear();
  Qv_Host_Input_Modifiers(true, false, false, false);
  EXPECT_EQ(Qv_Host_Test::Queue_Length(), 0u);
  Qv_Host_Test::Tap('A');
  Qv_Host_Input_Modifiers(false, false, false, true);
  Qv_Host_Test::Tap('B');
  Qv_Host_Input_Modifiers(false, true, false, false);
  Qv_Host_Test::Tap('C');
  Run_Queue();
  std::string typed;
  for (const Qv_Host_Message& message : Log())
    if (message.kind == Kind::Character) typed += static_cast<char>(message.character);
  EXPECT_EQ(typed, std::string("AB\x03"));
}

// A display with its own keyboard layout says what each key types there;
// Ctrl and Alt keep their rules by key number, a key that types nothing
// there types nothing even where a US layout would, and a key known only by
// its character types that character.
TEST_F(Window_Test, KeysFromADisplayTypeTheCharactersOfItsLayout) {
  Shown_Window();
  Run_Queue();
  Log().clear();
  const auto press = [](int key, int layout_character) {
    Qv_Host_Input_Key(key, true, layout_character);
    Qv_Host_Input_Key(key, false, layout_character);
  };
  Qv_Host_Input_Modifiers(true, false, false, false);
  press('7', '/');  // a US layout types '&'
  press(Qv_Host_Key_Character_Only, 0xDC);
  Qv_Host_Input_Modifiers(false, false, false, false);
  press(Qv_Host_Key_Grave, 0);  // a dead key
  press('Q', '@');              // with AltGr
  Qv_Host_Input_Modifiers(false, true, false, false);
  press('Z', 'z');
  Qv_Host_Input_Modifiers(false, false, true, false);
  press('X', 'x');
  Qv_Host_Input_Modifiers(false, true, true, false);
  press('X', 'x');
  Qv_Host_Input_Modifiers(false, false, false, false);
  Run_Queue();
  std::string typed;
  std::vector<bool> system;
  for (const Qv_Host_Message& message : Log()) {
    if (message.kind != Kind::Character) continue;
    typed += static_cast<char>(message.character);
    system.push_back(message.system);
  }
  EXPECT_EQ(typed, std::string("/\xDC@\x1Ax"));
  EXPECT_EQ(system, (std::vector<bool>{false, false, false, false, true}));
}

TEST(Key_Translation, APlainCharacterIsTheLayoutsOrElseTheUsTables) {
  Qv_Host_Message key_down;
  key_down.kind = Kind::Key_Down;
  key_down.key = Qv_Host_Key_Semicolon;
  EXPECT_EQ(Qv_Host_Plain_Character(key_down, true, false), ':');
  key_down.layout_character = 0xF6;
  EXPECT_EQ(Qv_Host_Plain_Character(key_down, true, false), 0xF6);
}

// What a display shows of a window: its pixels with the children that are
// on screen drawn over them, each clipped to its parent's client area.
TEST_F(Window_Test, ClientPixelsCompositeTheChildrenOnScreen) {
  const Qv_Host_Window top = Shown_Window({100, 50}, {40, 43});  // client 32 x 16
  const auto child = [](Qv_Host_Window parent, Qv_Host_Point at, Qv_Host_Size size, bool visible) {
    return Qv_Host_Create_Window("recorded", "", Qv_Host_Style_Child | (visible ? Qv_Host_Style_Visible : 0), 0, at,
                                 size, parent, nullptr);
  };
  const Qv_Host_Window shown = child(top, {4, 4}, {8, 8}, true);
  const Qv_Host_Window inner = child(shown, {6, 6}, {8, 8}, true);  // runs out of its parent
  const Qv_Host_Window hidden = child(top, {20, 4}, {8, 8}, false);
  Qv_Host_Record(top)->store->Fill(0x111111);
  Qv_Host_Record(shown)->store->Fill(0x222222);
  Qv_Host_Record(inner)->store->Fill(0x333333);
  Qv_Host_Record(hidden)->store->Fill(0x444444);

  Qv_Host_Screen_Pixels pixels = Qv_Host_Client_Pixels(*Qv_Host_Record(top));
  EXPECT_EQ(pixels.area, (Qv_Host_Rect{104, 73, 136, 89}));
  const Qv_Host_Point origin{104, 73};
  struct Sample {
    Qv_Host_Point client;
    Qv_Host_Colour colour;
  };
  for (const Sample& sample : {Sample{{0, 0}, 0x111111}, Sample{{5, 5}, 0x222222}, Sample{{11, 11}, 0x333333},
                               Sample{{12, 12}, 0x111111}, Sample{{22, 6}, 0x111111}}) {
    EXPECT_EQ(pixels.At_Screen(origin.x + sample.client.x, origin.y + sample.client.y), sample.colour)
        << "at client (" << sample.client.x << ", " << sample.client.y << ")";
  }
}

}  // namespace
