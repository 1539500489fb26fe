// The window event handler: the one receiver of what drawonables report
// about their windows, turning each notification into slot changes of the
// window object, a pending repaint, or a close request.
#pragma once

#include "windows_layer/drawonable/drawonable_event_handler.h"

class Qv_Window_Event_Handler_Type : public Qv_Drawonable_Event_Handler {
 public:
  // Each operation finds the window of the drawonable and does nothing when
  // there is none. Iconify, borders and geometry set only the slots that differ.
  void Iconify_Changed(Qv_Drawonable* drawonable, bool iconified) override;
  void Borders_Changed(Qv_Drawonable* drawonable, int left, int top, int right, int bottom) override;
  // Calls the window's ~DESTROY_WINDOW_METHOD~; an empty slot does nothing.
  void Close_Requested(Qv_Drawonable* drawonable) override;
  void Geometry_Changed(Qv_Drawonable* drawonable, int left, int top, int width, int height) override;
  // Adds the rectangle, as it is, to the window's pending area.
  void Area_Exposed(Qv_Drawonable* drawonable, int left, int top, int width, int height) override;
  // Hands the event to Qv_Window_Input_Hook, the input dispatch of the
  // interactors once they are set up.
  void Input_Arrived(Qv_Drawonable* drawonable, Qv_Input_Event& event) override;
};

// The handler given to every window drawonable.
extern Qv_Window_Event_Handler_Type Qv_Window_Event_Handler;
