// What a window manager does for the user: system commands and resizing
// within the size limits.
#include <algorithm>

#include "host/internal/input.h"
#include "host/internal/window_internals.h"
#include "host/windows/windows.h"

// Sends the command to the window procedure and ignores its result; any effect comes from how the
// message is handled.
void Qv_Host_User_Command(Qv_Host_Window window, int command) {
  if (!Qv_Host_Is_Window(window)) return;
  Qv_Host_Message message = Qv_Host_New_Message(Qv_Host_Message_Kind::System_Command, window);
  message.command = command;
  Qv_Host_Send(window, message);
}

Qv_Host_Size_Limits Qv_Host_User_Size_Limits(Qv_Host_Window window) {
  Qv_Host_Size_Limits limits;
  if (!Qv_Host_Is_Window(window)) return limits;
  Qv_Host_Message query = Qv_Host_New_Message(Qv_Host_Message_Kind::Size_Limits, window);
  // The message points at the local variable, so the pointer is good only while the query is being
  // handled. Default handling runs first, which lets the window procedure adjust its values and
  // have the last word.
  query.limits = &limits;
  Qv_Host_Default_Handling(window, query);
  Qv_Host_Send(window, query);
  return limits;
}

Qv_Host_Size Qv_Host_User_Resize(Qv_Host_Window window, Qv_Host_Size outer) {
  if (!Qv_Host_Is_Window(window)) return {};
  const Qv_Host_Size_Limits limits = Qv_Host_User_Size_Limits(window);
  // The upper bound is raised to the minimum when the two conflict, since clamping needs ordered
  // bounds. With a minimum of 112 and a maximum of 100, any width becomes 112.
  outer.width = std::clamp(outer.width, limits.min_track.width, std::max(limits.min_track.width, limits.max_track.width));
  outer.height =
      std::clamp(outer.height, limits.min_track.height, std::max(limits.min_track.height, limits.max_track.height));
  Qv_Host_Resize_Window(window, outer);
  // Read back instead of returning the request, because resizing clamps again and the window
  // procedure may resize or destroy the window. A destroyed window gives a zero size.
  const Qv_Host_Rect frame = Qv_Host_Frame_Rect(window);
  return {frame.Width(), frame.Height()};
}
