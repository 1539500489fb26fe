// System metrics and display facts of the host window system: border and
// caption sizes, the desktop size, colour depth and pixels per inch. The
// values come from the current configuration (see host/testing/host_test.h),
// which tests may change; a program runs with the standard values listed.
// Only windows_layer/ includes host headers, besides host/ itself.
#pragma once

#include "host/types.h"

enum class Qv_Host_Metric {
  Frame_X,         // sizing frame width: 4
  Frame_Y,         // sizing frame height: 4
  Caption,         // caption height: 19
  Dialog_Frame_X,  // dialog frame width: 3
  Dialog_Frame_Y,  // dialog frame height: 3
  Border_X,        // plain border width: 1
  Border_Y,        // plain border height: 1
  Screen_Width,    // desktop width: 1024
  Screen_Height,   // desktop height: 768
  Min_Track_X,     // smallest outer width a user can size a window to: 112
  Min_Track_Y,     // smallest outer height: 27
};
int Qv_Host_Metric_Value(Qv_Host_Metric metric);

struct Qv_Host_Display {
  int planes = 1;              // colour planes
  int bits_per_pixel = 24;     // bits of colour per pixel and plane
  int pixels_per_inch_x = 96;  // horizontal resolution
  int pixels_per_inch_y = 96;  // vertical resolution (font heights are computed from it)
};
Qv_Host_Display Qv_Host_Display_Facts();
