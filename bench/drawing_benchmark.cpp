// Drawing through drawonables on a headless window: a filled and outlined
// rectangle, a dashed line, a line of text, and one turn of the wait for a
// mouse click. Styles and fonts keep their pens, brushes and host fonts, so
// repeated drawing with one style makes nothing new.
#include <benchmark/benchmark.h>

#include "windows_layer/testing/windows_test.h"
#include "windows_layer/drawonable/drawonable.h"
#include "windows_layer/styles/font.h"
#include "windows_layer/styles/style.h"
#include "windows_layer/time/event_wait.h"
#include "windows_layer/time/time_value.h"

namespace {

// A shown 400 by 300 window without a handler.
Qv_Drawonable* Fresh_Window() {
  Qv_Windows_Test::Reset();
  Qv_Drawonable* window = Qv_Desktop_Drawonable()->Make_Child(0, 0, 400, 300, "bench", nullptr, true, false,
                                                              Qv_No_Style, false, 0, 0, 0, 0, false, false, false,
                                                              true, nullptr);
  Qv_Process_Pending_Events();
  return window;
}

void Rectangles(benchmark::State& state) {
  Qv_Drawonable* window = Fresh_Window();
  Qv_Style_Properties thick;
  thick.thickness = 2;
  const Qv_Style line("RED", thick);
  const Qv_Style fill("BLUE");
  for (auto _ : state) window->Draw_Rect(line, fill, 10, 10, 200, 100, 0);
  window->Delete_Self();
}
BENCHMARK(Rectangles);

void Dashed_Lines(benchmark::State& state) {
  Qv_Drawonable* window = Fresh_Window();
  Qv_Style_Properties dashes;
  dashes.line_style = Qv_On_Off_Dash;
  dashes.dash_list = {6, 3};
  const Qv_Style dashed("BLACK", dashes);
  for (auto _ : state) window->Draw_Segment(dashed, 0, 0, 399, 299, 0);
  window->Delete_Self();
}
BENCHMARK(Dashed_Lines);

void Text_Lines(benchmark::State& state) {
  Qv_Drawonable* window = Fresh_Window();
  const Qv_Font font(Qv_Font::FIXED, false, false, false, Qv_Font::MEDIUM);
  const Qv_Style ink("BLACK");
  for (auto _ : state) window->Draw_String(ink, "Goodbye World!", 14, font, 10, 10, 0, Qv_No_Style, false);
  window->Delete_Self();
}
BENCHMARK(Text_Lines);

void Click_Turns(benchmark::State& state) {
  Qv_Drawonable* window = Fresh_Window();
  Qv_Windows_Test::Move_Pointer_In(window->window, 5, 5);
  Qv_Process_Pending_Events();
  const Qv_Time no_deadline(0);
  for (auto _ : state) {
    Qv_Windows_Test::Press(Qv_Windows_Test::Button::Left);
    Qv_Wait_And_Process_Events(no_deadline);
    Qv_Windows_Test::Release(Qv_Windows_Test::Button::Left);
    Qv_Wait_And_Process_Events(no_deadline);
  }
  window->Delete_Self();
}
BENCHMARK(Click_Turns);

}  // namespace
