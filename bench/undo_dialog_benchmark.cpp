// The selective undo dialog over a long history: with 1,000 commands
// recorded by a multiple undo handler, recording one more and bringing the
// shown dialog up to date, which rebuilds its menu of recorded commands.
//
// Target: under 50 ms.
#include <benchmark/benchmark.h>

#include "bench/dot_window.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/shapes/standard_shapes.h"
#include "interactors/commands/command.h"
#include "interactors/commands/undo_handlers.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/interactor_types.h"
#include "values_objects/lists/value_list.h"
#include "widgets/undo_dialog/undo_dialog_prototypes.h"
#include "widgets/undo_dialog/undo_dialog_slot_keys.h"

namespace {

// A window with one box, a multiple handler that has recorded `count` moves
// of the box, and an undo dialog showing that handler.
struct History_Scene {
  Qv_Object window = Qv_Window.Create();
  Qv_Object box = Qv_Rectangle.Create();
  Qv_Object handler = Qv_Multiple_Undo_Object.Create();
  Qv_Object move = Qv_Command.Create();
  Qv_Object dialog = Qv_Undo_Dialog_Box.Create();
  Qv_Register_Command_Method record;

  explicit History_Scene(int count) : record(handler.Get(REGISTER_COMMAND)) {
    window.Set(WIDTH, 300).Set(HEIGHT, 200).Set(UNDO_HANDLER, handler);
    box.Set(LEFT, 10).Set(TOP, 10).Set(WIDTH, 40).Set(HEIGHT, 30);
    window.Add_Part(box);
    Qv_Screen.Add_Part(window);
    move.Set(LABEL, "Move").Set(OBJECT_MODIFIED, box).Set(VALUE, 10);
    for (int i = 0; i < count; ++i) record(handler, move);
    dialog.Set(INTERNAL_UNDO_HANDLER_TO_DISPLAY, handler);
    Qv_Screen.Add_Part(dialog);
    Qv_Update_Display();
  }
  ~History_Scene() {
    dialog.Destroy();
    window.Destroy();
    handler.Destroy();
    move.Destroy();
  }
  History_Scene(const History_Scene&) = delete;
  History_Scene& operator=(const History_Scene&) = delete;

  int Shown_Entries() const {
    const Qv_Object menu =
        dialog.Get_Slot_Object(INTERNAL_UNDO_SCROLL_GROUP).Get_Slot_Object(INTERNAL_UNDO_MENU_OF_COMMANDS);
    return Qv_Value_List(menu.Get(GRAPHICAL_PARTS)).Length();
  }
};

void BM_Record_One_More_Of_1000_And_Update_The_Dialog(benchmark::State& state) {
  bench_scenes::Start_Toolkit();
  History_Scene scene(1000);
  const Qv_Object_Method undo(scene.handler.Get(PERFORM_UNDO));
  int shown = 0;
  for (auto _ : state) {
    scene.record(scene.handler, scene.move);
    Qv_Update_Display();
    state.PauseTiming();
    shown = scene.Shown_Entries();
    // The undo takes the new command off the history again; the next
    // recording destroys it.
    undo(scene.handler);
    Qv_Update_Display();
    state.ResumeTiming();
  }
  state.counters["entries"] = shown;
}
BENCHMARK(BM_Record_One_More_Of_1000_And_Update_The_Dialog)->Unit(benchmark::kMillisecond);

}  // namespace
