// The widget demo's option button and pop-up menu, in its first window: an
// option button of Red, Green and Blue, and a menu of Cut, Copy and Paste
// that a right press anywhere else in the window opens under the pointer.
// Each prints "option button chose <value>" or "pop-up chose <value>" when
// a choice is made; both choices are recorded by the window's undo handler.
#pragma once

#include "values_objects/objects/object.h"
#include "widgets/demo/script_steps.h"

// Client coordinates of the option button's corner and of the place the
// scripted runs right-press.
inline constexpr int option_demo_left = 20;
inline constexpr int option_demo_top = 290;
inline constexpr int pop_up_demo_x = 60;
inline constexpr int pop_up_demo_y = 230;

// Adds both to the window.
void Add_Option_Demo(const Qv_Object& window);

// Adds the scripted run on the headless host to the script, each step once
// the input of the step before has been delivered: a right press opens the
// pop-up at the pointer and a release on Copy chooses it; a press on the
// option button and a release on Blue choose Blue, which the button then
// shows. Each check is passed to `check`.
void Script_Option_Demo(const Qv_Object& window, Script_Steps& script, Script_Check check);
