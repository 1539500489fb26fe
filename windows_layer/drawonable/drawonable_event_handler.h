// Qv_Drawonable_Event_Handler: what a drawonable tells its owner about its
// window. Input and close requests arrive at once from the window procedure;
// the other notifications are queued and delivered around each wait for
// messages (see notification_queue.h).
#pragma once

struct Qv_Input_Event;
class Qv_Drawonable;

class Qv_Drawonable_Event_Handler {
 public:
  virtual ~Qv_Drawonable_Event_Handler() = default;

  // The window was minimised (true) or restored (false). Queued.
  virtual void Iconify_Changed(Qv_Drawonable* drawonable, bool iconified) = 0;
  // The widths between the frame and the client area. Queued.
  virtual void Borders_Changed(Qv_Drawonable* drawonable, int left, int top, int right, int bottom) = 0;
  // The user asked to close the window; the window stays until the handler
  // destroys it. Called at once.
  virtual void Close_Requested(Qv_Drawonable* drawonable) = 0;
  // The frame position or the client size changed. Queued; a newer move
  // replaces the queued geometry notifications of the drawonable.
  virtual void Geometry_Changed(Qv_Drawonable* drawonable, int left, int top, int width, int height) = 0;
  // A client area needs drawing again. Queued.
  virtual void Area_Exposed(Qv_Drawonable* drawonable, int left, int top, int width, int height) = 0;
  // A key, character or mouse event (the current input event). Called at once.
  virtual void Input_Arrived(Qv_Drawonable* drawonable, Qv_Input_Event& event) = 0;
};
