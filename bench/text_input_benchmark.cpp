// The cost of showing one typed character in a window of 50 text input
// widgets (10 rows of 5, in the default look) against redrawing the whole
// window. The character goes into the first widget's text through the edit
// operations (the text's TEXT, and through it the widget's VALUE, change),
// one typed and the next one deleted again so that the text stays short.
// Only the display update is timed.
//
// Target: the update after typing one character costs at most 1/20 of
// redrawing the window.
#include <benchmark/benchmark.h>

#include "bench/dot_window.h"
#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/window/window_update.h"
#include "interactors/text/text_edit_operations.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/text_input/text_input_prototypes.h"
#include "windows_layer/time/event_wait.h"

namespace {

constexpr int columns = 5;
constexpr int rows = 10;
constexpr int cell_width = 160;
constexpr int cell_height = 30;

struct Form_Window {
  Qv_Object window;
  Qv_Object first_text;

  Form_Window() {
    bench_scenes::Start_Toolkit();
    window = Qv_Window.Create();
    window.Set(WIDTH, columns * cell_width).Set(HEIGHT, rows * cell_height);
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        Qv_Object widget = Qv_Text_Input_Widget.Create();
        widget.Set(LEFT, column * cell_width + 5).Set(TOP, row * cell_height + 5).Set(VALUE, "text");
        window.Add_Part(widget);
        if (!first_text.Valid()) first_text = widget.Get_Slot_Object(INTERNAL_TEXT_WIDGET_TEXT_OBJ);
      }
    }
    Qv_Screen.Add_Part(window);
    for (int turn = 0; turn < 3; ++turn) {
      Qv_Update_Display();
      Qv_Process_Pending_Events();
    }
    first_text.Set(CURSOR_INDEX, 4);
  }
  ~Form_Window() {
    window.Destroy();
    Qv_Update_Display();
  }
};

void BM_Text_Input_Update_After_One_Character(benchmark::State& state) {
  Form_Window scene;
  if (Qv_Window_Drawonable(scene.window) == nullptr) state.SkipWithError("the window has no surface");
  bool typed = false;
  for (auto _ : state) {
    state.PauseTiming();
    if (typed) {
      Qv_Text_Delete_Char_Backward(scene.first_text);
    } else {
      Qv_Text_Insert_Char(scene.first_text, 'x', true);
    }
    typed = !typed;
    state.ResumeTiming();
    Qv_Update_Display();
  }
}
BENCHMARK(BM_Text_Input_Update_After_One_Character)->Unit(benchmark::kMicrosecond);

void BM_Text_Input_Window_Whole_Redraw(benchmark::State& state) {
  Form_Window scene;
  if (Qv_Window_Drawonable(scene.window) == nullptr) state.SkipWithError("the window has no surface");
  for (auto _ : state) {
    state.PauseTiming();
    Qv_Invalidate_Area(scene.window, scene.window, 0, 0, columns * cell_width, rows * cell_height);
    state.ResumeTiming();
    Qv_Update_Display();
  }
}
BENCHMARK(BM_Text_Input_Window_Whole_Redraw)->Unit(benchmark::kMicrosecond);

}  // namespace
