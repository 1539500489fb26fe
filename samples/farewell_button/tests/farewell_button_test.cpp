// farewell_button as a whole: the program built from its own source runs in
// a child process on the headless host, and the host's idle hook plays the
// user each time the program waits with nothing to do.
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/standard_styles.h"
#include "graphics/window/window_update.h"
#include "windows_layer/testing/windows_test.h"
#include "interactors/core/interactor_slot_keys.h"
#include "samples/test_support/whole_program.h"
#include "values_objects/objects/object.h"
#include "values_objects/values/shared_string.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/looks/widget_look.h"
#include "windows_layer/drawonable/drawonable.h"
#include "windows_layer/styles/font.h"

namespace {

using whole_program::Part_Named;
using whole_program::Went_On;

// The program's window and button as the running program has them.
struct Scene {
  Qv_Object window;
  Qv_Object button;
  // Host window handle taken from the window's drawonable; the simulated pointer, click and close
  // calls address the window by it.
  Qv_Host_Window host = 0;
  int left = 0, top = 0, width = 0, height = 0;  // the button's box in the window

  int Centre_X() const { return left + width / 2; }
  int Centre_Y() const { return top + height / 2; }
  // Half-open box: with left 0 and width 93 it holds x from 0 to 92, and 93 is already outside. A
  // box of zero width or height holds nothing.
  bool Holds(int x, int y) const { return x >= left && x < left + width && y >= top && y < top + height; }
  std::string Label() const {
    // The label is read from the button's command, because the program sets LABEL there and not on
    // the button. The type is tested before the value is wrapped as a string, so a label of
    // another type gives text that cannot match the expected output.
    const Qv_Value& label = button.Get_Slot_Object(COMMAND).Get(LABEL);
    return label.Type() == Qv_STRING_ID ? Qv_String(label).Text() : "<not a string>";
  }
  bool Value_Is_Zero() const { return !button.Get(VALUE).Is_Nonzero(); }
};

// Looks the objects up by the names the program gave them and copies the button's box as it is at
// that moment. The callbacks call it afresh in each wait, so a box that changed between waits is
// not carried over. Both parts must exist, since the results are used at once.
Scene Find_Scene() {
  Scene scene;
  scene.window = Part_Named(Qv_Screen, "window");
  scene.button = Part_Named(scene.window, "button");
  scene.host = Qv_Window_Drawonable(scene.window)->window;
  scene.left = static_cast<int>(scene.button.Get(LEFT));
  scene.top = static_cast<int>(scene.button.Get(TOP));
  scene.width = static_cast<int>(scene.button.Get(WIDTH));
  scene.height = static_cast<int>(scene.button.Get(HEIGHT));
  return scene;
}

// Passes the program's name as its sole command-line word. The callback gets 0 in the first idle
// wait, 1 in the second and so on, and returning false stops the program.
int Run_Program(const std::function<bool(int)>& user) {
  return whole_program::Run_Program(user, {"farewell_button"});
}

// Wait 0 presses, wait 1 reports the held state and releases, and a wait 2 means the release did
// not end the program. The expected pattern has its two lines adjacent, so the line Went_On writes
// between them breaks the match even if main returns 0.
TEST(Farewell_Button, A_Press_And_A_Release_On_The_Button_End_The_Program) {
  EXPECT_EXIT(
      {
        const int result = Run_Program([](int wait) {
          const Scene scene = Find_Scene();
          if (wait == 0) {
            Qv_Windows_Test::Move_Pointer_In(scene.host, scene.Centre_X(), scene.Centre_Y());
            // The release is left to the next wait so that the program handles the press first;
            // only then can INTERIM_SELECTED be observed.
            Qv_Windows_Test::Press(Qv_Windows_Test::Button::Left);
            return true;
          }
          if (wait == 1) {
            std::cerr << "pressed: " << (static_cast<bool>(scene.button.Get(INTERIM_SELECTED)) ? "held" : "not held")
                      << std::endl;
            Qv_Windows_Test::Release(Qv_Windows_Test::Button::Left);
            return true;
          }
          return Went_On("the release on the button");
        });
        std::exit(result);
      },
      ::testing::ExitedWithCode(0), "pressed: held\nmain returned 0");
}

// Each wait checks what the previous step left behind before taking its own. The flag lives in the
// child process, so it reaches the test through the exit code: 3 when a check failed, otherwise
// main's result.
TEST(Farewell_Button, Presses_Alone_Beside_And_Dragged_Off_Change_Nothing) {
  EXPECT_EXIT(
      {
        bool unchanged = true;
        const int result = Run_Program([&unchanged](int wait) {
          const Scene scene = Find_Scene();
          switch (wait) {
            case 0:  // a press alone
              Qv_Windows_Test::Move_Pointer_In(scene.host, scene.Centre_X(), scene.Centre_Y());
              Qv_Windows_Test::Press(Qv_Windows_Test::Button::Left);
              return true;
            case 1:  // dragged off the button and released outside it
              // Near the bottom right corner of the 200 by 50 window: still inside it, but off the
              // button, as the next wait confirms.
              Qv_Windows_Test::Move_Pointer_In(scene.host, 195, 45);
              Qv_Windows_Test::Release(Qv_Windows_Test::Button::Left);
              return true;
            case 2:  // a click in the window beside the button
              unchanged = unchanged && scene.Value_Is_Zero();
              // Guards the premise of the test: if the button's box reached (195, 45), the release
              // there would not have been off the button.
              unchanged = unchanged && !scene.Holds(195, 45);
              Qv_Windows_Test::Click(scene.host, 195, 45);
              return true;
            case 3:
              // The last check covers both the final value and the interim state, so a button left
              // looking pressed counts as a change too.
              unchanged = unchanged && scene.Value_Is_Zero() &&
                          !static_cast<bool>(scene.button.Get(INTERIM_SELECTED));
              std::cerr << "still running after the presses" << std::endl;
              Qv_Windows_Test::Request_Close(scene.host);
              return true;
          }
          return Went_On("the close request");
        });
        std::exit(unchanged ? result : 3);
      },
      ::testing::ExitedWithCode(0), "still running after the presses\nmain returned 0");
}

// The key is typed one wait after the click, so the window has handled the click before CONTROL_q
// arrives. Reaching wait 2 means the key did not end the program.
TEST(Farewell_Button, Control_Q_Typed_In_The_Window_Ends_The_Program) {
  EXPECT_EXIT(
      {
        const int result = Run_Program([](int wait) {
          const Scene scene = Find_Scene();
          if (wait == 0) {
            Qv_Windows_Test::Click(scene.host, 195, 45);  // the focus, beside the button
            return true;
          }
          if (wait == 1) {
            // Control is held around the character and let go afterwards, so the modifier applies
            // to the q and does not stay down.
            Qv_Windows_Test::Hold(Qv_Windows_Test::Key_Control);
            Qv_Windows_Test::Type("q");
            Qv_Windows_Test::Let_Go(Qv_Windows_Test::Key_Control);
            std::cerr << "typed CONTROL_q" << std::endl;
            return true;
          }
          return Went_On("CONTROL_q");
        });
        std::exit(result);
      },
      ::testing::ExitedWithCode(0), "typed CONTROL_q\nmain returned 0");
}

TEST(Farewell_Button, Closing_The_Window_Ends_The_Program_Without_Running_The_Command) {
  EXPECT_EXIT(
      {
        const int result = Run_Program([](int wait) {
          // Tested before Find_Scene, so no objects are looked up once the close has been
          // requested.
          if (wait > 0) return Went_On("the close request");
          const Scene scene = Find_Scene();
          // Written before the request, so the output records that the button's value was still 0
          // when the close was asked for.
          std::cerr << "value before the close: " << (scene.Value_Is_Zero() ? "0" : "set") << std::endl;
          Qv_Windows_Test::Request_Close(scene.host);
          return true;
        });
        std::exit(result);
      },
      ::testing::ExitedWithCode(0), "value before the close: 0\nmain returned 0");
}

// Gives the look a printable name for the expected output. A value matching none of the three
// cases falls through to "?", which matches no expected line.
const char* Look_Name(const Scene& scene) {
  switch (Qv_Checked_Look(scene.button.Get(WIDGET_LOOK))) {
    case Qv_MOTIF_LOOK: return "Motif";
    case Qv_WINDOWS_LOOK: return "Windows";
    case Qv_MACINTOSH_LOOK: return "Macintosh";
  }
  return "?";
}

// Sends a capital L with Control and Alt down, then lets the modifiers go in reverse order so that
// neither affects later input.
void Type_Look_Cycling_Key() {
  Qv_Windows_Test::Hold(Qv_Windows_Test::Key_Control);
  Qv_Windows_Test::Hold(Qv_Windows_Test::Key_Alt);
  Qv_Windows_Test::Type("L");
  Qv_Windows_Test::Let_Go(Qv_Windows_Test::Key_Alt);
  Qv_Windows_Test::Let_Go(Qv_Windows_Test::Key_Control);
}

// Each wait writes one line on the state left by the previous step. Wait 0 clicks, waits 1 and 2
// type the key, wait 3 closes. The click must leave the image unchanged, while the two keys lead
// from Windows to Macintosh and then to Motif, each with a new image.
TEST(Farewell_Button, Cycling_The_Look_Redraws_The_Button_And_Keeps_Its_Label) {
  EXPECT_EXIT(
      {
        std::vector<Qv_Windows_Test::Image> images;
        const int result = Run_Program([&images](int wait) {
          const Scene scene = Find_Scene();
          images.push_back(Qv_Windows_Test::Window_Image(scene.host));
          std::cerr << Look_Name(scene) << " \"" << scene.Label() << "\"";
          // The first wait has nothing to compare with. With one image, size() - 2 would wrap
          // round to a huge unsigned index.
          if (images.size() > 1) {
            std::cerr << (images[images.size() - 2].pixels != images.back().pixels ? " redrawn" : " unchanged");
          }
          std::cerr << std::endl;
          if (wait == 0) {
            Qv_Windows_Test::Click(scene.host, 195, 45);  // the focus, beside the button
            return true;
          }
          if (wait < 3) {
            Type_Look_Cycling_Key();
            return true;
          }
          Qv_Windows_Test::Request_Close(scene.host);
          // True in wait 3 lets the close take effect; a further wait answers false and stops the
          // program, and its extra line already spoils the expected output.
          return wait == 3;
        });
        std::exit(result);
      },
      ::testing::ExitedWithCode(0),
      "Windows \"Goodbye, world!\"\n"
      "Windows \"Goodbye, world!\" unchanged\n"
      "Macintosh \"Goodbye, world!\" redrawn\n"
      "Motif \"Goodbye, world!\" redrawn\n"
      "main returned 0");
}

// Scans the window's image pixel by pixel and compares the button's size with the label measured
// in the default font. The flag stays false, and the exit code becomes 3, if the program ends
// before its first idle wait.
TEST(Farewell_Button, The_Window_Is_Purple_With_The_Button_At_Its_Top_Left_Corner_Sized_By_Its_Label) {
  EXPECT_EXIT(
      {
        bool shown = false;
        const int result = Run_Program([&shown](int wait) {
          if (wait > 0) return Went_On("the close request");
          const Scene scene = Find_Scene();
          const Qv_Windows_Test::Image image = Qv_Windows_Test::Window_Image(scene.host);
          const Qv_Host_Colour purple = Qv_Quarvel_Purple.Get_Data()->Colour_Reference();
          int width = 0, ascent = 0, descent = 0, left_bearing = 0, right_bearing = 0;
          // 15 is the number of characters in the label and must change with it. The call fills
          // all five results, of which the width, ascent and descent are used.
          Qv_Window_Drawonable(scene.window)
              ->Text_Extents(Qv_Default_Font, "Goodbye, world!", 15, width, ascent, descent, left_bearing,
                             right_bearing);
          int purple_outside = 0, other_outside = 0;
          for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
              if (scene.Holds(x, y)) continue;
              // The conditional picks which counter to increment. Pixels in the button's box were
              // skipped, so a single pixel of another colour elsewhere makes other_outside
              // nonzero.
              ++(image.At(x, y) == purple ? purple_outside : other_outside);
            }
          }
          // The size must match exactly: a label measuring 80 wide with ascent 12 and descent 3
          // needs a button of 93 by 25. A corner pixel that is not purple shows that the button is
          // really drawn at (0, 0).
          std::cerr << "button at (" << scene.left << ", " << scene.top << ") sized by its label "
                    << (scene.width == width + 13 && scene.height == ascent + descent + 10 ? "yes" : "no")
                    << "; outside it purple " << (purple_outside > 0 ? "yes" : "no") << ", other " << other_outside
                    << "; its corner " << (image.At(0, 0) != purple ? "drawn" : "purple") << std::endl;
          shown = true;
          Qv_Windows_Test::Request_Close(scene.host);
          return true;
        });
        std::exit(shown ? result : 3);
      },
      ::testing::ExitedWithCode(0),
      "button at \\(0, 0\\) sized by its label yes; outside it purple yes, other 0; its corner drawn\n"
      "main returned 0");
}

}  // namespace
