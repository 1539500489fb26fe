// The input event: the one record that describes the keyboard or mouse event
// being handled, filled by the window procedure for every input message and
// read by everything that reacts to input while the event is handled.
#pragma once

#include <cstdint>

#include "windows_layer/input/input_char.h"

class Qv_Drawonable;

struct Qv_Input_Event {
  Qv_Input_Char input_char;              // code, modifiers, button state, click count
  int x = 0;                             // pointer position in the drawonable's client coordinates
  int y = 0;
  Qv_Drawonable* drawonable = nullptr;   // the surface the event is for
  std::uint32_t time = 0;                // message time in milliseconds
};

// The record of the current input event, overwritten by the next input
// message. Before the first event every field is zero.
extern Qv_Input_Event Qv_Current_Input_Event;

// SHIFT_META_F1: typed in any window it ends the main loop instead of being
// delivered.
const Qv_Input_Char& Qv_Loop_Stop_Char();
