// Drawonables: the handlers of window messages, which update the fields,
// queue notifications and report input.
#include "host/messages/messages.h"
#include "host/painting/painting.h"
#include "host/system/cursors.h"
#include "host/windows/windows.h"
#include "windows_layer/drawonable/drawonable.h"
#include "windows_layer/drawonable/drawonable_event_handler.h"
#include "windows_layer/drawonable/notification_queue.h"
#include "windows_layer/input/input_event.h"
#include "windows_layer/time/main_loop_flag.h"

// Turns window messages into changes of a drawonable's fields, queued notifications and input
// events. Size, move and paint handlers compare or update the fields first and then queue a
// record, so the event handler hears of them later, when the queue is flushed. Input takes the
// other path: it fills the one shared event record and calls the event handler at once, so each
// new input overwrites the record the last one used.
Qv_Input_Event Qv_Current_Input_Event;

const Qv_Input_Char& Qv_Loop_Stop_Char() {
  static const Qv_Input_Char loop_stop("SHIFT_META_F1");
  return loop_stop;
}

long Qv_Drawonable::Default_Message(Qv_Host_Message& message) {
  return Qv_Host_Default_Handling(window, message);
}

void Qv_Drawonable::On_Exposure(Qv_Host_Context&, const Qv_Host_Rect& area) {
  Qv_Queue_Notification(Qv_Notification_Kind::Exposure, this, area.left, area.top, area.right, area.bottom);
}

long Qv_Drawonable::On_Erase_Background(Qv_Host_Message& message) {
  // With a background of its own the drawonable erases nothing here and returns 0; the fill is
  // done in On_Paint when the paint still asks for erasing.
  if (!Qv_Handle_Is_Set(background)) return Default_Message(message);
  return 0;
}

void Qv_Drawonable::On_Paint(Qv_Host_Paint& paint) {
  if (paint.erase_needed) {
    Fill_With_Background(paint.context, paint.rect.left, paint.rect.top, paint.rect.Width(), paint.rect.Height());
  }
  // Runs after the background fill, which would otherwise cover the copied buffer. Once the buffer
  // is on the window, buffering is switched off.
  if (buffered && visible) {
    if (buffer != nullptr) {
      const Qv_Host_Context source = Qv_Host_Context::For_Bitmap(*buffer);
      Qv_Host_Context shown = Qv_Host_Context_For_Window(window);
      shown.Blit(0, 0, width, height, source, 0, 0, Qv_Host_Rop::Source_Copy);
    }
    Set_Buffered(false);
  }
  On_Exposure(paint.context, paint.rect);
}

void Qv_Drawonable::On_Size(int size_type, int, int) {
  const bool was_iconified = iconified;
  iconified = size_type == Qv_Host_Size_Minimised;
  // Minimising returns before the size fields are touched, so width and height keep their values
  // from before.
  if (iconified) {
    if (icon_title != nullptr) Qv_Host_Set_Text(window, icon_title);
    Qv_Queue_Notification(Qv_Notification_Kind::Iconify, this, 1);
    return;
  }
  if (was_iconified) {
    Qv_Host_Set_Text(window, title != nullptr ? title : "");
    Qv_Queue_Notification(Qv_Notification_Kind::Iconify, this, 0);
    return;
  }
  // The client area is read from the window, not from the message, and an unchanged size queues
  // nothing.
  const Qv_Host_Rect client = Qv_Host_Client_Rect(window);
  if (client.Width() == width && client.Height() == height) return;
  width = client.Width();
  height = client.Height();
  Qv_Queue_Notification(Qv_Notification_Kind::Geometry, this, left, top, width, height);
}

void Qv_Drawonable::On_Move(int x, int y) {
  int border_left, border_top, border_right, border_bottom, frame_left, frame_top;
  Window_Border_Sizes(border_left, border_top, border_right, border_bottom, frame_left, frame_top);
  // The message gives the client area's corner, while left and top hold the outer corner: x of 104
  // with a left border of 4 gives 100.
  const int new_left = x - border_left;
  const int new_top = y - border_top;
  if (new_left == left && new_top == top) return;
  left = new_left;
  top = new_top;
  // The new record carries the full current geometry, so older ones waiting for this drawonable
  // are superseded; a long drag leaves one record instead of dozens.
  Qv_Drop_Queued_Geometry(this);
  Qv_Queue_Notification(Qv_Notification_Kind::Geometry, this, left, top, width, height);
}

void Qv_Drawonable::On_Min_Max_Info(Qv_Host_Size_Limits& limits) {
  Qv_Host_Message query;
  query.kind = Qv_Host_Message_Kind::Size_Limits;
  query.window = window;
  query.limits = &limits;
  // Default handling goes first to fill in the host's limits; run later, it could overwrite the
  // ones set below.
  Default_Message(query);
  int border_left, border_top, border_right, border_bottom, frame_left, frame_top;
  Window_Border_Sizes(border_left, border_top, border_right, border_bottom, frame_left, frame_top);
  // A limit of 0 means none is set and keeps the host's value. Tracked sizes include the borders:
  // a minimum width of 200 with borders of 4 and 4 gives 208.
  if (min_width != 0) limits.min_track.width = min_width + border_left + border_right;
  if (min_height != 0) limits.min_track.height = min_height + border_top + border_bottom;
  if (max_width != 0) limits.max_track.width = max_width + border_left + border_right;
  if (max_height != 0) limits.max_track.height = max_height + border_top + border_bottom;
}

void Qv_Drawonable::On_Show(bool shown) { visible = shown; }

void Qv_Drawonable::On_Input_Event(int code, int button_state, int click_count, bool control, bool shift,
                                   bool meta, int x, int y) {
  if (event_handler == nullptr || code < 0) return;
  const Qv_Input_Char character(code, shift, control, meta, button_state, click_count);
  Qv_Current_Input_Event.input_char = character;
  const Qv_Input_Char& loop_stop = Qv_Loop_Stop_Char();
  // True when exactly one of the two is a mouse move; such a pair is not matched as a pattern, so
  // a move cannot stop the loop in place of a key.
  const bool one_is_move = (loop_stop.Code() == Qv_CODE_MOUSE_MOVED) != (character.Code() == Qv_CODE_MOUSE_MOVED);
  if (!one_is_move && character.Match_Pattern(loop_stop)) {
    // The stopping input is consumed: the event handler is not called for it.
    Qv_Main_Loop_Running = false;
    return;
  }
  Qv_Current_Input_Event.x = x;
  Qv_Current_Input_Event.y = y;
  Qv_Current_Input_Event.drawonable = this;
  Qv_Current_Input_Event.time = Qv_Host_Message_Time();
  event_handler->Input_Arrived(this, Qv_Current_Input_Event);
}

long Qv_Drawonable::On_Set_Cursor(Qv_Host_Message& message) {
  if (!Qv_Handle_Is_Set(cursor)) return Default_Message(message);
  const Qv_Host_Cursor* shown = cursor.Get_Data()->Cursor_Handle();
  if (shown == nullptr) return Default_Message(message);
  Qv_Host_Show_Cursor(shown);
  return 1;
}
