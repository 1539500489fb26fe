// The pixels of a screen area as a user sees them: every on-screen window
// drawn over what lies behind it, children over their parents. The testing
// interface's desktop image and the X11 presenter's window contents are made
// this way.
// Host-internal: used by host/ itself.
#pragma once

#include <vector>

#include "host/internal/host_state.h"

struct Qv_Host_Screen_Pixels {
  Qv_Host_Rect area;                   // the screen rectangle the pixels cover
  std::vector<Qv_Host_Colour> pixels;  // rows top to bottom, area.Width() pixels each

  Qv_Host_Colour& At_Screen(int x, int y) {
    return pixels[static_cast<std::size_t>(y - area.top) * area.Width() + (x - area.left)];
  }
};

// Draws a window that is visible and not minimised, and its children, into
// `target`, inside `clip` (screen coordinates). With `draw_frames` the frame
// is drawn light grey with a dark blue caption band.
void Qv_Host_Composite(Qv_Host_Screen_Pixels& target, const Qv_Host_Window_Record& record, Qv_Host_Rect clip,
                       bool draw_frames);

// The client area of a window as it shows: its own pixels with its children
// drawn over them (white where there is no pixel store).
Qv_Host_Screen_Pixels Qv_Host_Client_Pixels(const Qv_Host_Window_Record& record);
