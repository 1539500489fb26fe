// A small scene kit for the graphics tests: a box prototype that fills its
// extent with its FILL_STYLE and counts its draws, windows on the screen,
// the pixels of a window, and settling the display after changes.
#pragma once

#include <string>
#include <vector>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/window/window_update.h"
#include "windows_layer/testing/windows_test.h"
#include "values_objects/objects/object.h"
#include "windows_layer/drawonable/drawonable.h"
#include "windows_layer/styles/style.h"

namespace scene {

// 0x00BBGGRR colours of the standard styles the tests paint with.
inline constexpr Qv_Host_Colour White = 0xFFFFFF;
inline constexpr Qv_Host_Colour Red = 0x0000FF;
inline constexpr Qv_Host_Colour Blue = 0xFF0000;
inline constexpr Qv_Host_Colour Green = 0x00FF00;

// The box prototype ("Test_Box", 10 by 10, red), made on first use.
const Qv_Object& Box_Prototype();
// Names of the boxes drawn since the last Clear_Draw_Log, in drawing order.
std::vector<std::string>& Draw_Log();

Qv_Object Box(const char* name, int left, int top, int width, int height);
// A window of the size at (left, top), added to the owner (the screen by default).
Qv_Object Window(const char* name, int left, int top, int width, int height, const Qv_Object& owner = Qv_Screen);

// Runs display updates and delivers the host's notifications until nothing
// is pending.
void Settle();

Qv_Host_Window Host_Window_Of(const Qv_Object& window);
Qv_Host_Colour Pixel(const Qv_Object& window, int x, int y);
// Starts the host afresh with the configuration. No window may have a
// drawonable then; the screen's shared off-screen buffer is let go first and
// the desktop drawonable adopts the new desktop.
void Restart_Host(const Qv_Windows_Test::Config& config);

// A black line style of the thickness with the default cap.
Qv_Style Black_Of_Thickness(int thickness);

// Paints single pixels straight onto the window's surface.
void Paint_Canaries(const Qv_Object& window, const std::vector<Qv_Windows_Test::Point>& points);

}  // namespace scene
