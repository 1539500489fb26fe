// The command line of the animation demos: options with a value, and the
// headless window system on the virtual clock that a scripted run uses.
#pragma once

#include <cstring>

#include "windows_layer/testing/windows_test.h"

// The argument after the option, or null without one.
inline const char* Demo_Option(int count, char** arguments, const char* option) {
  for (int index = 1; index + 1 < count; ++index) {
    if (std::strcmp(arguments[index], option) == 0) return arguments[index + 1];
  }
  return nullptr;
}

// For a scripted run: a fresh headless window system whose virtual clock
// moves on by a millisecond at every read, as a real clock would, so that
// the script's times come without waiting.
inline void Demo_Use_Virtual_Clock() {
  Qv_Windows_Test::Config config;
  config.clock_step_per_read = 1;
  Qv_Windows_Test::Reset(config);
}
