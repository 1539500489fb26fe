// A stage for the animation tests: a window with a box that carries an
// animation interactor, started explicitly and ticked by moving the host's
// virtual clock and firing the due timers.
#pragma once

#include <cstdint>

#include <gtest/gtest.h>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/slot_reading.h"
#include "graphics/loop/timers.h"
#include "graphics/shapes/standard_shapes.h"
#include "windows_layer/testing/windows_test.h"
#include "interactors/animation/animation_interactor.h"
#include "interactors/core/inter_state.h"
#include "interactors/core/interactor_prototype.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/dispatch/explicit_operations.h"
#include "interactors/tests/interactor_scene.h"
#include "values_objects/objects/object.h"

namespace animation_tests {

class Animation_Stage : public ::testing::Test {
 protected:
  void SetUp() override {
    Qv_Clear_Timers();
    window = interactor_scene::Shown_Window("stage", 0, 0, 100, 100);
    box = Qv_Rectangle.Create("box");
    box.Set(LEFT, 10).Set(TOP, 10).Set(WIDTH, 10).Set(HEIGHT, 10);
    window.Add_Part(box);
    inter = Qv_Animation_Interactor.Create("animator");
    box.Add_Part(inter);
    interactor_scene::Settle();
  }
  void TearDown() override {
    Qv_Clear_Timers();
    window.Destroy();
    interactor_scene::Settle();
  }

  // Puts the command into the interactor's COMMAND part.
  void Use(const Qv_Object& command) {
    inter.Set_Part(COMMAND, command);
    interactor_scene::Settle();
  }
  void Start() { Qv_Explicit_Start(inter, box, Qv_Default_Start_Char, Qv_Object(), 0, 0, false); }
  // One pass of the timer list after the clock moved on by the milliseconds.
  static void Pass(std::uint32_t milliseconds) {
    Qv_Windows_Test::Advance_Clock(milliseconds);
    Qv_Fire_Due_Timers();
  }
  // The first tick comes one millisecond after the first REPEAT_DELAY of
  // 100 (a timer due exactly now waits for the next pass), each next one
  // 100 later.
  void Tick() {
    Pass(ticks_ == 0 ? 101 : 100);
    ++ticks_;
  }
  int State() const { return Qv_Get_Inter_State(inter); }

  Qv_Object window, box, inter;

 private:
  int ticks_ = 0;
};

}  // namespace animation_tests
