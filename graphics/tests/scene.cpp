/*
 * Builds the boxes and windows the graphics tests draw, and drives the display and host for them.
 * A box draws through box_draw, held in its prototype's INTERNAL_DRAW_METHOD, so a display update
 * both paints the box and adds its name to the one log that Draw_Log returns. A test therefore
 * changes objects, calls Settle and then reads Pixel or the log.
 */
#include "scene.h"

#include "graphics/core/method_types.h"
#include "graphics/core/slot_reading.h"
#include "graphics/core/standard_styles.h"
#include "windows_layer/time/event_wait.h"

namespace scene {

namespace {

void box_draw(Qv_Object box, Qv_Drawonable* drawonable, int x_offset, int y_offset) {
  // An unnamed box is logged as "?", since a std::string must not be built from a null pointer.
  Draw_Log().emplace_back(box.Get_Name() != nullptr ? box.Get_Name() : "?");
  drawonable->Draw_Rect(Qv_No_Style, Qv_Style(box.Get(FILL_STYLE)), static_cast<int>(box.Get(LEFT)) + x_offset,
                        static_cast<int>(box.Get(TOP)) + y_offset, static_cast<int>(box.Get(WIDTH)),
                        static_cast<int>(box.Get(HEIGHT)), 0);
}
Qv_Registered_Method<Qv_Draw_Method_Type> box_draw_wrapper(box_draw, "box_draw");

}  // namespace

std::vector<std::string>& Draw_Log() {
  static std::vector<std::string> log;
  return log;
}

const Qv_Object& Box_Prototype() {
  static const Qv_Object prototype = [] {
    Qv_Object box = Qv_Graphical_Object.Create("Test_Box");
    box.Set(INTERNAL_DRAW_METHOD, &box_draw_wrapper);
    box.Add(FILL_STYLE, Qv_Red);
    box.Get_Slot(FILL_STYLE).Set_Demon_Bits(0x1 | 0x4);
    return box;
  }();
  return prototype;
}

Qv_Object Box(const char* name, int left, int top, int width, int height) {
  Qv_Object box = Box_Prototype().Create(name);
  box.Set(LEFT, left).Set(TOP, top).Set(WIDTH, width).Set(HEIGHT, height);
  return box;
}

Qv_Object Window(const char* name, int left, int top, int width, int height, const Qv_Object& owner) {
  Qv_Object window = Qv_Window.Create(name);
  window.Set(LEFT, left).Set(TOP, top).Set(WIDTH, width).Set(HEIGHT, height);
  owner.Add_Part(window);
  return window;
}

void Settle() {
  // Delivered events can cause new changes, so each turn updates and then delivers, and the update
  // after the loop shows what the fourth delivery changed. The fixed count ends the loop even if
  // events keep coming.
  for (int turn = 0; turn < 4; ++turn) {
    Qv_Update_Display();
    Qv_Process_Pending_Events();
  }
  Qv_Update_Display();
}

Qv_Host_Window Host_Window_Of(const Qv_Object& window) { return Qv_Window_Drawonable(window)->window; }

Qv_Host_Colour Pixel(const Qv_Object& window, int x, int y) {
  return Qv_Windows_Test::Pixel(Host_Window_Of(window), x, y);
}

void Restart_Host(const Qv_Windows_Test::Config& config) {
  // The buffer goes before the host is reset, and its slot becomes 0 so that no later lookup finds
  // the deleted drawonable.
  if (Qv_Drawonable* buffer = Qv_Drawonable_In(Qv_Screen, INTERNAL_OFFSCREEN_DRAWONABLE)) {
    buffer->Delete_Self();
    Qv_Screen.Set(INTERNAL_OFFSCREEN_DRAWONABLE, 0);
  }
  Qv_Windows_Test::Reset(config);
  Qv_Desktop_Drawonable();
}

Qv_Style Black_Of_Thickness(int thickness) {
  Qv_Style_Properties properties;
  properties.thickness = thickness;
  return Qv_Style(0.0f, 0.0f, 0.0f, properties);
}

void Paint_Canaries(const Qv_Object& window, const std::vector<Qv_Windows_Test::Point>& points) {
  Qv_Drawonable* drawonable = Qv_Window_Drawonable(window);
  // A clip region left by earlier drawing could swallow some of the pixels.
  drawonable->Clip_Clear();
  for (const Qv_Windows_Test::Point& point : points) {
    drawonable->Draw_Rect(Qv_No_Style, Qv_Green, point.x, point.y, 1, 1, 0);
  }
}

}  // namespace scene
