// Scene helpers for the widget tests: shown windows, settling the display,
// keys typed and clicks made through the host queue, window pixels, and
// captures of the output and error streams.
#pragma once

#include <iostream>
#include <sstream>
#include <string>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/loop/main_loop.h"
#include "graphics/window/window_update.h"
#include "host/messages/keys.h"
#include "host/testing/host_test.h"
#include "values_objects/objects/object.h"
#include "windows_layer/drawonable/drawonable.h"
#include "windows_layer/styles/style.h"

namespace widget_scene {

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

inline Qv_Host_Window Host_Window(const Qv_Object& window) { return Qv_Window_Drawonable(window)->window; }

// Runs event steps until the host queue is empty, then settles.
inline void Deliver_Queued_Input() {
  while (Qv_Host_Test::Queue_Length() > 0) Qv_Run_Event_Step(false);
  Settle();
}

// Keys go to the focus window: the window is clicked in a corner first.
inline void Focus(const Qv_Object& window) {
  Qv_Host_Test::Click(Host_Window(window), 1, 1);
  Deliver_Queued_Input();
}

// Types the text with the modifiers held, then delivers it.
inline void Type_With(const std::string& text, bool control, bool alt = false) {
  if (control) Qv_Host_Test::Hold(Qv_Host_Key_Control);
  if (alt) Qv_Host_Test::Hold(Qv_Host_Key_Alt);
  Qv_Host_Test::Type(text);
  if (alt) Qv_Host_Test::Let_Go(Qv_Host_Key_Alt);
  if (control) Qv_Host_Test::Let_Go(Qv_Host_Key_Control);
  Deliver_Queued_Input();
}

// The look-cycling key: Control, Shift, Alt and L together.
inline void Type_Look_Cycling_Key() { Type_With("L", true, true); }

inline Qv_Host_Colour Pixel(const Qv_Object& window, int x, int y) {
  return Qv_Host_Test::Pixel(Host_Window(window), x, y);
}
// The colour a style's pixels have (its snapped colour).
inline Qv_Host_Colour Colour_Of(const Qv_Style& style) { return style.Get_Data()->Colour_Reference(); }

// Collects what is written to the stream while it lives.
class Stream_Capture {
 public:
  explicit Stream_Capture(std::ostream& stream) : stream_(stream), saved_(stream.rdbuf(text_.rdbuf())) {}
  ~Stream_Capture() { stream_.rdbuf(saved_); }
  Stream_Capture(const Stream_Capture&) = delete;
  Stream_Capture& operator=(const Stream_Capture&) = delete;
  std::string Text() const { return text_.str(); }

 private:
  std::ostream& stream_;
  std::ostringstream text_;
  std::streambuf* saved_;
};

}  // namespace widget_scene
