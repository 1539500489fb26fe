// A program on the host window system alone that a script drives on a real
// display: it shows the window "Quarvel probe" (a red square on white, and a
// blue child window), prints one line for each message that shows what the
// host made of the user's input (pointer buttons, keys, characters, moves,
// sizes, close), prints "timer" when a one-shot timer started at start-up
// wakes the wait, and ends with exit code 0 once its window is destroyed.
// With --popup a title-less window shows too; with --busy-until FILE a
// second titled window, "Quarvel second", shows after the first and the
// probe stays busy until FILE exists before it takes any message (see main).
// Its presenter is the one the environment chooses, as for any program.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "host/messages/messages.h"
#include "host/painting/painting.h"
#include "host/system/clock.h"
#include "host/windows/windows.h"

namespace {

constexpr Qv_Host_Colour red = Qv_Host_Rgb(255, 0, 0);
constexpr Qv_Host_Colour blue = Qv_Host_Rgb(0, 0, 255);
constexpr std::uint32_t timer_delay_ms = 300;

Qv_Host_Window probe_window = 0;
Qv_Host_Window child_window = 0;
Qv_Host_Window second_window = 0;

const char* button_name(Qv_Host_Button button) {
  switch (button) {
    case Qv_Host_Button::Left: return "left";
    case Qv_Host_Button::Middle: return "middle";
    case Qv_Host_Button::Right: return "right";
  }
  return "?";
}

void fill(Qv_Host_Context& context, Qv_Host_Rect rect, Qv_Host_Colour colour) {
  const Qv_Host_Brush before =
      context.Select_Brush(Qv_Host_Brush::Make_Solid(colour).value_or(Qv_Host_Brush::White()));
  context.Pattern_Blit(rect.left, rect.top, rect.Width(), rect.Height());
  context.Select_Brush(before);
}

void paint(Qv_Host_Window window) {
  Qv_Host_Paint paint = Qv_Host_Begin_Paint(window);
  if (window == child_window)
    fill(paint.context, Qv_Host_Client_Rect(window), blue);
  else
    fill(paint.context, {20, 20, 80, 60}, red);
  Qv_Host_End_Paint(window, paint);
  std::printf("Paint %s\n", window == child_window ? "child" : "window");
  std::fflush(stdout);
}

void print_input(const Qv_Host_Message& message) {
  const char* where = message.window == second_window ? " in the second window" : "";
  switch (message.kind) {
    case Qv_Host_Message_Kind::Button_Down:
    case Qv_Host_Message_Kind::Button_Up:
    case Qv_Host_Message_Kind::Button_Double:
      std::printf("%s %s at (%d, %d)%s%s\n",
                  message.kind == Qv_Host_Message_Kind::Button_Down ? "Button_Down"
                  : message.kind == Qv_Host_Message_Kind::Button_Up ? "Button_Up"
                                                                     : "Button_Double",
                  button_name(message.button), message.x, message.y, message.shift_held ? " shift" : "",
                  message.control_held ? " control" : "");
      return;
    case Qv_Host_Message_Kind::Key_Down:
      std::printf("Key_Down %d%s%s\n", message.key, message.system ? " system" : "", where);
      return;
    case Qv_Host_Message_Kind::Character:
      std::printf("Character %d%s%s\n", message.character, message.system ? " system" : "", where);
      return;
    default: return;
  }
}

long probe_procedure(Qv_Host_Window window, Qv_Host_Message& message) {
  switch (message.kind) {
    case Qv_Host_Message_Kind::Paint: paint(window); return 0;
    case Qv_Host_Message_Kind::Moved:
      if (window == probe_window) std::printf("Moved (%d, %d)\n", message.x, message.y);
      break;
    case Qv_Host_Message_Kind::Sized:
      if (window == probe_window) std::printf("Sized %d x %d\n", message.width, message.height);
      break;
    case Qv_Host_Message_Kind::System_Command: std::printf("System_Command 0x%X\n", message.command); break;
    case Qv_Host_Message_Kind::Close: std::printf("Close\n"); break;
    case Qv_Host_Message_Kind::Destroyed:
      if (window == probe_window) {
        std::printf("Destroyed\n");
        Qv_Host_Post_Quit(0);
      }
      break;
    default: print_input(message); break;
  }
  std::fflush(stdout);
  return Qv_Host_Default_Handling(window, message);
}

void wake_message_thread(std::uint32_t, void* message_thread) {
  Qv_Host_Post_Wake(*static_cast<std::uint64_t*>(message_thread));
}

}  // namespace

int main(int argc, char** argv) {
  if (!Qv_Host_Register_Class("probe", {true, false}, &probe_procedure)) return 1;
  // With --popup, a title-less window shows too, at (400, 300), 50 by 30.
  if (argc > 1 && std::string(argv[1]) == "--popup") {
    const Qv_Host_Window popup = Qv_Host_Create_Window("probe", "Quarvel popup", Qv_Host_Style_Popup, 0,
                                                       {400, 300}, {50, 30}, 0, nullptr);
    if (popup == 0) return 1;
    Qv_Host_Show_Window(popup, Qv_Host_Show::Show);
  }
  probe_window = Qv_Host_Create_Window("probe", "Quarvel probe", Qv_Host_Style_Overlapped_Window, 0, {100, 100},
                                       {300, 200}, 0, nullptr);
  if (probe_window == 0) return 1;
  child_window = Qv_Host_Create_Window("probe", "", Qv_Host_Style_Child | Qv_Host_Style_Visible, 0, {150, 20},
                                       {60, 40}, probe_window, nullptr);
  if (child_window == 0) return 1;
  Qv_Host_Show_Window(probe_window, Qv_Host_Show::Show);
  // With --busy-until FILE, the second window shows at (450, 100), 300 by
  // 200, and becomes the active one; both are put on screen, and then the
  // probe handles no message or X event until FILE exists (60 s at most), as
  // a program with a long start-up does.
  if (argc > 2 && std::string(argv[1]) == "--busy-until") {
    second_window = Qv_Host_Create_Window("probe", "Quarvel second", Qv_Host_Style_Overlapped_Window, 0, {450, 100},
                                          {300, 200}, 0, nullptr);
    if (second_window == 0) return 1;
    Qv_Host_Show_Window(second_window, Qv_Host_Show::Show);
    Qv_Host_Present(probe_window);
    Qv_Host_Present(second_window);
    for (int waited = 0; waited < 600 && !std::filesystem::exists(argv[2]); ++waited)
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }

  std::uint64_t message_thread = Qv_Host_Message_Thread();
  const std::uint32_t started = Qv_Host_Clock();
  if (Qv_Host_Start_One_Shot(timer_delay_ms, &wake_message_thread, &message_thread) == 0) return 1;

  for (;;) {
    Qv_Host_Wait_Message();
    Qv_Host_Message message;
    while (Qv_Host_Peek(message, 0, true)) {
      if (message.kind == Qv_Host_Message_Kind::Quit) return message.quit_code;
      if (message.kind == Qv_Host_Message_Kind::Wake) {
        std::printf("timer after %u ms\n", Qv_Host_Clock() - started);
        std::fflush(stdout);
      }
      Qv_Host_Translate(message);
      Qv_Host_Dispatch(message);
    }
  }
}
