// A shown window with one scroll bar and an undo history, pressed, dragged
// and held through the host queue on the host's virtual clock.
#pragma once

#include <cstdint>

#include "graphics/loop/timers.h"
#include "interactors/commands/undo_handlers.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/lists/value_list.h"
#include "widgets/scroll_bars/tests/scroll_bar_test_scene.h"

namespace scroll_bar_input {

using Qv_Windows_Test::Button;

// The left button pressed at, the pointer moved to, a point of the window,
// and the button let go; each delivered.
inline void Press_In(const Qv_Object& window, int x, int y) {
  Qv_Windows_Test::Move_Pointer_In(widget_scene::Host_Window(window), x, y);
  Qv_Windows_Test::Press(Button::Left);
  widget_scene::Deliver_Queued_Input();
}
inline void Move_In(const Qv_Object& window, int x, int y) {
  Qv_Windows_Test::Move_Pointer_In(widget_scene::Host_Window(window), x, y);
  widget_scene::Deliver_Queued_Input();
}
inline void Let_Go() {
  Qv_Windows_Test::Release(Button::Left);
  widget_scene::Deliver_Queued_Input();
}
// The clock moves on a millisecond at a time, with a timer pass after each.
inline void Run_Clock_For(std::uint32_t milliseconds) {
  for (std::uint32_t step = 0; step < milliseconds; ++step) {
    Qv_Windows_Test::Advance_Clock(1);
    Qv_Fire_Due_Timers();
  }
  widget_scene::Settle();
}

class Bar_Under_The_Mouse {
 public:
  Bar_Under_The_Mouse(const char* name, const Qv_Object& prototype, Qv_Widget_Look look = Qv_MOTIF_LOOK)
      : scene(name) {
    history = Qv_Multiple_Undo_Object.Create();
    scene.window.Set(UNDO_HANDLER, history);
    bar = scene.Add(prototype, look, bar_left, bar_top);
  }

  // At points of the bar.
  void Press_At(int x, int y) const { Press_In(scene.window, bar_left + x, bar_top + y); }
  void Move_To(int x, int y) const { Move_In(scene.window, bar_left + x, bar_top + y); }
  void Release() const { Let_Go(); }
  void Run_For(std::uint32_t milliseconds) const { Run_Clock_For(milliseconds); }
  int History_Length() const { return Qv_Value_List(history.Get(COMMAND)).Length(); }
  Qv_Object Command() const { return bar.Get_Slot_Object(COMMAND); }

  static constexpr int bar_left = 20, bar_top = 20;
  scroll_bar_scene::Window_Of_Bars scene;
  Qv_Object history;
  Qv_Object bar;
};

}  // namespace scroll_bar_input
