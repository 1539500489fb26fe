// The scene of the redraw benchmarks: a shown 1000 by 700 window holding N
// dots of 4 by 4 pixels, 140 to a row 7 pixels apart, the rows 6 pixels
// apart. Up to about 16,000 dots lie inside the window; more dots go on in
// rows below its bottom edge, so the density of what is drawn stays the same.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/method_types.h"
#include "graphics/core/standard_styles.h"
#include "graphics/window/window_update.h"
#include "windows_layer/testing/windows_test.h"
#include "toolkit/start_up.h"
#include "windows_layer/drawonable/drawonable.h"
#include "windows_layer/time/event_wait.h"

namespace bench_scenes {

inline void dot_draw(Qv_Object object, Qv_Drawonable* drawonable, int x_offset, int y_offset) {
  drawonable->Draw_Rect(Qv_No_Style, Qv_Blue, static_cast<int>(object.Get(LEFT)) + x_offset,
                        static_cast<int>(object.Get(TOP)) + y_offset, static_cast<int>(object.Get(WIDTH)),
                        static_cast<int>(object.Get(HEIGHT)), 0);
}

// Starts the toolkit on the headless host, once. Programs that also use the
// object system alone start it first, so that the toolkit's slot names are
// registered before their own.
inline void Start_Toolkit() {
  static const bool started = [] {
    Qv_Windows_Test::Reset();
    Qv_Start_Up();
    return true;
  }();
  (void)started;
}

struct Dot_Window {
  Qv_Object window;
  std::vector<Qv_Object> dots;

  explicit Dot_Window(int count) {
    Start_Toolkit();
    static Qv_Registered_Method<Qv_Draw_Method_Type> dot_draw_wrapper(dot_draw, "dot_draw");
    static Qv_Object prototype = [] {
      Qv_Object dot = Qv_Graphical_Object.Create("Dot");
      dot.Set(INTERNAL_DRAW_METHOD, &dot_draw_wrapper);
      return dot;
    }();
    window = Qv_Window.Create("bench_window");
    window.Set(WIDTH, 1000).Set(HEIGHT, 700);
    dots.reserve(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index) {
      Qv_Object dot = prototype.Create();
      dot.Set(LEFT, 10 + (index * 7) % 980).Set(TOP, 10 + (index * 7 / 980) * 6).Set(WIDTH, 4).Set(HEIGHT, 4);
      window.Add_Part(dot);
      dots.push_back(dot);
    }
    Qv_Screen.Add_Part(window);
    for (int turn = 0; turn < 3; ++turn) {
      Qv_Update_Display();
      Qv_Process_Pending_Events();
    }
  }
  ~Dot_Window() {
    window.Destroy();
    Qv_Update_Display();
  }
  Dot_Window(const Dot_Window&) = delete;
  Dot_Window& operator=(const Dot_Window&) = delete;

  // Moves a dot inside the window (the middle one of up to 10,000) by a
  // pixel, back and forth.
  void Move_One_Dot() {
    const Qv_Object& dot = dots[std::min<std::size_t>(dots.size() / 2, 5000)];
    dot.Set(LEFT, static_cast<int>(dot.Get(LEFT)) + shift_);
    shift_ = -shift_;
  }

 private:
  int shift_ = 1;
};

}  // namespace bench_scenes
