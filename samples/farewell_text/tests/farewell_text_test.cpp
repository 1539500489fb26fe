// farewell_text as a whole: the program built from its own source runs in a
// child process on the headless host, and the host's idle hook plays the
// user each time the program waits with nothing to do.
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/window/window_update.h"
#include "windows_layer/testing/windows_test.h"
#include "samples/test_support/whole_program.h"
#include "values_objects/objects/object.h"
#include "windows_layer/drawonable/drawonable.h"

namespace {

using whole_program::Part_Named;
using whole_program::Went_On;

// The background colour the image is compared with; a pixel of any other value counts as drawn.
constexpr Qv_Host_Colour White = 0xFFFFFF;

// The program's window and text as the running program has them.
struct Scene {
  Qv_Object window;
  Qv_Object text;
  Qv_Host_Window host = 0;
  int left = 0, top = 0, width = 0, height = 0;  // the text's box in the window

  // The right and bottom edges are exclusive: a box at left 0 with width 80 holds x up to 79.
  bool Holds(int x, int y) const {
    return x >= left && x < left + width && y >= top && y < top + height;
  }
};

// "string" is the name the program gives its text object. The window and text must both exist,
// because their slots and drawonable are read straight away.
Scene Find_Scene() {
  Scene scene;
  scene.window = Part_Named(Qv_Screen, "window");
  scene.text = Part_Named(scene.window, "string");
  scene.host = Qv_Window_Drawonable(scene.window)->window;
  scene.left = static_cast<int>(scene.text.Get(LEFT));
  scene.top = static_cast<int>(scene.text.Get(TOP));
  scene.width = static_cast<int>(scene.text.Get(WIDTH));
  scene.height = static_cast<int>(scene.text.Get(HEIGHT));
  return scene;
}

// The default words hold just the program's name; a test that wants further arguments passes its
// own list, which must still start with that name.
int Run_Program(const std::function<bool(int)>& user,
                std::vector<std::string> words = {"farewell_text"}) {
  return whole_program::Run_Program(user, std::move(words));
}

// No release is sent, so the press by itself has to end the program. A second wait means it did
// not, and the line Went_On writes then separates the two expected lines.
TEST(Farewell_Text, ALeftPressOnTheTextEndsTheProgram) {
  EXPECT_EXIT(
      {
        const int result = Run_Program([](int wait) {
          if (wait > 0) return Went_On("the press on the text");
          const Scene scene = Find_Scene();
          // Two pixels in from the left edge and halfway down, which lies in the text's box as
          // long as the box is wider than two pixels.
          Qv_Windows_Test::Move_Pointer_In(scene.host, scene.left + 2, scene.top + scene.height / 2);
          Qv_Windows_Test::Press(Qv_Windows_Test::Button::Left);
          std::cerr << "pressed the text" << std::endl;
          return true;
        });
        std::exit(result);
      },
      ::testing::ExitedWithCode(0), "pressed the text\nmain returned 0");
}

// Wait 0 clicks, wait 1 proves the program is still running and asks it to close, and a later wait
// counts as a failure to close.
TEST(Farewell_Text, APressBesideTheTextChangesNothingAndClosingEndsTheProgram) {
  EXPECT_EXIT(
      {
        bool beside = false;
        const int result = Run_Program([&beside](int wait) {
          const Scene scene = Find_Scene();
          if (wait == 0) {
            const int x = 195, y = 45;
            // Records whether the point really misses the text. If the text's box covered (195,
            // 45), the child would exit with 3 instead of main's result.
            beside = !scene.Holds(x, y);
            Qv_Windows_Test::Click(scene.host, x, y);
            return true;
          }
          if (wait > 1) return Went_On("the close request");
          std::cerr << "still running after the press beside the text" << std::endl;
          Qv_Windows_Test::Request_Close(scene.host);
          return true;
        });
        std::exit(beside ? result : 3);
      },
      ::testing::ExitedWithCode(0), "still running after the press beside the text\nmain returned 0");
}

// Also runs with command-line arguments, which the program ignores.
TEST(Farewell_Text, TheWindowShowsTheTextWhereTheTextObjectIs) {
  // Compares where pixels were drawn with where the text object says it is. The extra words, one
  // of them containing a space, must leave the window and the result as they are without
  // arguments.
  EXPECT_EXIT(
      {
        bool shown = false;
        const int result = Run_Program(
            [&shown](int wait) {
              if (wait > 0) return Went_On("the close request");
              const Scene scene = Find_Scene();
              const Qv_Windows_Test::Window_Info info = Qv_Windows_Test::Info(scene.host);
              const Qv_Windows_Test::Image image = Qv_Windows_Test::Window_Image(scene.host);
              int inside = 0, outside = 0;
              for (int y = 0; y < image.height; ++y) {
                for (int x = 0; x < image.width; ++x) {
                  // White pixels are background and are skipped, inside the box as well as outside
                  // it.
                  if (image.At(x, y) == White) continue;
                  // Increments one of the two counters according to the pixel's place. One stray
                  // pixel beyond the box is enough to make outside nonzero.
                  ++(scene.Holds(x, y) ? inside : outside);
                }
              }
              // The position comes from the frame and the size from the client area, so 200 by 50
              // is the space inside the window's border. The quoted text must be "Quarvel",
              // although the program sets no title itself.
              std::cerr << "window at (" << info.frame.left << ", " << info.frame.top << ") "
                        << info.client.width << " by " << info.client.height << " \""
                        << info.text << "\"; text pixels inside its box " << (inside > 0 ? "yes" : "no")
                        << ", outside " << outside << std::endl;
              // Both halves are needed: a blank window would have nothing outside the box either.
              // If this stays false the child exits with 3.
              shown = inside > 0 && outside == 0;
              Qv_Windows_Test::Request_Close(scene.host);
              return true;
            },
            {"farewell_text", "--verbose", "two words", "-x"});
        std::exit(shown ? result : 3);
      },
      ::testing::ExitedWithCode(0),
      "window at \\(50, 50\\) 200 by 50 \"Quarvel\"; text pixels inside its box yes, outside 0\n"
      "main returned 0");
}

}  // namespace
