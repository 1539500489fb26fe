// Scene helpers for the interactor tests: shown windows on the screen and
// settling the display so that formulas and demons have run.
#pragma once

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/window/window_update.h"
#include "values_objects/objects/object.h"

namespace interactor_scene {

// Runs the demon queue and redraws, as the main loop does between events.
inline void Settle() { Qv_Update_Display(); }

// A window of the size at (left, top), added to the screen and shown.
inline Qv_Object Shown_Window(const char* name, int left, int top, int width, int height) {
  Qv_Object window = Qv_Window.Create(name);
  window.Set(LEFT, left).Set(TOP, top).Set(WIDTH, width).Set(HEIGHT, height);
  Qv_Screen.Add_Part(window);
  Settle();
  return window;
}

}  // namespace interactor_scene
