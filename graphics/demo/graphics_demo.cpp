// A headless demo of the graphics core: a timer moves a square across a
// window ten times, each display update repaints only where the square was
// and where it is now, and a scripted close of the window ends the main
// loop. Exits with 0 when every check held.
#include <iostream>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/method_types.h"
#include "graphics/core/standard_styles.h"
#include "graphics/loop/main_loop.h"
#include "graphics/loop/timers.h"
#include "graphics/window/window_update.h"
#include "windows_layer/testing/windows_test.h"
#include "toolkit/start_up.h"
#include "values_objects/objects/slot_key.h"
#include "windows_layer/drawonable/drawonable.h"
#include "windows_layer/entry/application_main.h"

namespace {

constexpr Qv_Host_Colour White = 0xFFFFFF;
constexpr Qv_Host_Colour Red = 0x0000FF;
constexpr Qv_Host_Colour Green = 0x00FF00;
constexpr int Size = 20;
constexpr int Step = 15;
constexpr int Moves = 10;

Qv_Object window;
Qv_Object square;
Qv_Slot_Key step_key = 0;
int moves = 0;
int failures = 0;

void Check(bool holds, const char* what) {
  if (holds) return;
  ++failures;
  std::cout << "  FAILED: " << what << std::endl;
}

Qv_Host_Colour Pixel(int x, int y) {
  return Qv_Windows_Test::Pixel(Qv_Window_Drawonable(window)->window, x, y);
}

// A canary pixel far from the square: no update may repaint it.
void Paint_Canary() {
  Qv_Drawonable* drawonable = Qv_Window_Drawonable(window);
  drawonable->Clip_Clear();
  drawonable->Draw_Rect(Qv_No_Style, Qv_Green, 190, 140, 1, 1, 0);
}

void square_draw(Qv_Object object, Qv_Drawonable* drawonable, int x_offset, int y_offset) {
  drawonable->Draw_Rect(Qv_No_Style, Qv_Red, static_cast<int>(object.Get(LEFT)) + x_offset,
                        static_cast<int>(object.Get(TOP)) + y_offset, static_cast<int>(object.Get(WIDTH)),
                        static_cast<int>(object.Get(HEIGHT)), 0);
}
Qv_Registered_Method<Qv_Draw_Method_Type> square_draw_wrapper(square_draw, "square_draw");

// Checks what the last update drew, then moves the square on. After the
// last move the timer goes on ticking, so that the wait for the scripted
// close has a deadline to return at.
void step(Qv_Object, Qv_Time elapsed) {
  if (moves > Moves) return;
  const int left = static_cast<int>(square.Get(LEFT));
  if (moves > 0) {
    Check(Pixel(left - Step, 20) == White, "the old place is erased");
    Check(Pixel(left + Size - 1, 20) == Red, "the square is drawn at its new place");
    Check(Pixel(190, 140) == Green, "nothing else is repainted");
  }
  if (moves == Moves) {
    ++moves;
    return;
  }
  ++moves;
  std::cout << "move " << moves << " at " << elapsed.Millisecond_Count() << " ms: square to x " << left + Step
            << std::endl;
  Paint_Canary();
  square.Set(LEFT, left + Step);
}
Qv_Registered_Method<Qv_Timer_Method_Type> step_wrapper(step, "step");

}  // namespace

int main(int, char**) {
  Qv_Windows_Test::Config config;
  config.clock_step_per_read = 1;  // the virtual clock moves on as a real one would
  Qv_Windows_Test::Reset(config);
  Qv_Start_Up();

  window = Qv_Window.Create("demo_window");
  window.Set(TITLE, "Graphics demo").Set(LEFT, 50).Set(TOP, 50).Set(WIDTH, 200).Set(HEIGHT, 150);
  step_key = Qv_Register_Slot_Name("STEP");
  window.Add(step_key, &step_wrapper);
  Qv_Object prototype = Qv_Graphical_Object.Create("Square");
  prototype.Set(INTERNAL_DRAW_METHOD, &square_draw_wrapper);
  square = prototype.Create("square");
  square.Set(LEFT, 10).Set(TOP, 10).Set(WIDTH, Size).Set(HEIGHT, Size);
  window.Add_Part(square);
  Qv_Screen.Add_Part(window);

  Qv_Add_Timer(Qv_Time(100), window, step_key, false);
  const Qv_Host_Window host_window = [] {
    Qv_Update_Display();
    return Qv_Window_Drawonable(window)->window;
  }();
  Qv_Windows_Test::At(Qv_Time::Current().Millisecond_Count() + 1150, [host_window] {
    std::cout << "closing the window" << std::endl;
    Qv_Windows_Test::Request_Close(host_window);
  });
  Qv_Run_Main_Loop();

  Check(moves == Moves + 1, "the square moved ten times and the last move was checked");
  Check(!window.Valid(), "the close destroyed the window");
  window = Qv_Object();
  square = Qv_Object();
  Qv_Shut_Down();
  std::cout << (failures == 0 ? "demo finished: every check held" : "demo finished with failures") << std::endl;
  return failures == 0 ? 0 : 1;
}
