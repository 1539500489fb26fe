// Scene helpers for the widget tests: those of the interactor tests (shown
// windows, settling the display, stream captures), and keys typed and clicks
// made through the host queue, the centres of parts, and window pixels.
#pragma once

#include <string>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/point_in.h"
#include "graphics/loop/main_loop.h"
#include "graphics/window/window_update.h"
#include "windows_layer/testing/windows_test.h"
#include "interactors/tests/interactor_scene.h"
#include "interactors/tests/interactor_test_support.h"
#include "values_objects/objects/object.h"
#include "windows_layer/drawonable/drawonable.h"
#include "windows_layer/styles/style.h"

namespace widget_scene {

using interactor_scene::Settle;
using interactor_scene::Shown_Window;
using interactor_tests::Stream_Capture;

inline Qv_Host_Window Host_Window(const Qv_Object& window) { return Qv_Window_Drawonable(window)->window; }

// Runs event steps until the host queue is empty, then settles.
inline void Deliver_Queued_Input() {
  while (Qv_Windows_Test::Queue_Length() > 0) Qv_Run_Event_Step(false);
  Settle();
}

// Keys go to the focus window: the window is clicked in a corner first.
inline void Focus(const Qv_Object& window) {
  Qv_Windows_Test::Click(Host_Window(window), 1, 1);
  Deliver_Queued_Input();
}

// Types the text with the modifiers held, then delivers it.
inline void Type_With(const std::string& text, bool control, bool alt = false) {
  if (control) Qv_Windows_Test::Hold(Qv_Windows_Test::Key_Control);
  if (alt) Qv_Windows_Test::Hold(Qv_Windows_Test::Key_Alt);
  Qv_Windows_Test::Type(text);
  if (alt) Qv_Windows_Test::Let_Go(Qv_Windows_Test::Key_Alt);
  if (control) Qv_Windows_Test::Let_Go(Qv_Windows_Test::Key_Control);
  Deliver_Queued_Input();
}

// The look-cycling key: Control, Shift, Alt and L together.
inline void Type_Look_Cycling_Key() { Type_With("L", true, true); }

// The centre of a part in the coordinates of the window showing it.
inline Qv_Windows_Test::Point Centre_In(const Qv_Object& part, const Qv_Object& window) {
  const int x = static_cast<int>(part.Get(LEFT)) + static_cast<int>(part.Get(WIDTH)) / 2;
  const int y = static_cast<int>(part.Get(TOP)) + static_cast<int>(part.Get(HEIGHT)) / 2;
  Qv_Windows_Test::Point point{x, y};
  Qv_Convert_Coordinates(part.Get_Owner_Object(), x, y, window, point.x, point.y);
  return point;
}

inline Qv_Host_Colour Pixel(const Qv_Object& window, int x, int y) {
  return Qv_Windows_Test::Pixel(Host_Window(window), x, y);
}
// The colour a style's pixels have (its snapped colour).
inline Qv_Host_Colour Colour_Of(const Qv_Style& style) { return style.Get_Data()->Colour_Reference(); }

}  // namespace widget_scene
