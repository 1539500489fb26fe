// Message numbers, dispatch to window procedures and default handling.
#include "host/internal/window_internals.h"
#include "host/messages/messages.h"
#include "host/painting/painting.h"
#include "host/system/cursors.h"
#include "host/windows/metrics.h"
#include "host/windows/windows.h"

// Turns a message into its number. The value of the kind is the base, and variants are fixed
// offsets from it: a key base of 0x100 becomes 0x104 for a system key, and a button base of 0x202
// becomes 0x205 for the right button and 0x208 for the middle one.
std::uint32_t Qv_Host_Message_Number(const Qv_Host_Message& message) {
  const std::uint32_t number = static_cast<std::uint32_t>(message.kind);
  switch (message.kind) {
    case Qv_Host_Message_Kind::Key_Down:
    case Qv_Host_Message_Kind::Key_Up:
    case Qv_Host_Message_Kind::Character: return message.system ? number + 4 : number;
    case Qv_Host_Message_Kind::Button_Down:
    case Qv_Host_Message_Kind::Button_Up:
    case Qv_Host_Message_Kind::Button_Double:
      // Left 0x201-0x203, right 0x204-0x206, middle 0x207-0x209.
      switch (message.button) {
        case Qv_Host_Button::Left: return number;
        case Qv_Host_Button::Right: return number + 3;
        case Qv_Host_Button::Middle: return number + 6;
      }
      return number;
    default: return number;
  }
}

// Decides by number, so system variants and all three buttons are covered without looking at their
// fields. 0x101 and 0x105 do not count as input here.
bool Qv_Host_Is_Input(const Qv_Host_Message& message) {
  const std::uint32_t number = Qv_Host_Message_Number(message);
  return number == 0x100 || number == 0x102 || number == 0x104 || number == 0x106 ||
         (number >= 0x200 && number <= 0x209);
}

// A message without a window is dropped with result 0, before any procedure is looked for.
long Qv_Host_Dispatch(Qv_Host_Message& message) {
  if (message.window == 0) return 0;
  return Qv_Host_Send(message.window, message);
}

// Does what a window procedure leaves undone. A procedure passes a message on to get this
// behaviour, and one that keeps Close to itself keeps its window from being destroyed here. The
// record is looked up first, so a window that is already gone gets 0 for each kind.
long Qv_Host_Default_Handling(Qv_Host_Window window, Qv_Host_Message& message) {
  if (Qv_Host_Record(window) == nullptr) return 0;
  switch (message.kind) {
    case Qv_Host_Message_Kind::Close:
      Qv_Host_Destroy_Window(window);
      return 0;
    case Qv_Host_Message_Kind::Erase_Background: {
      if (message.context == nullptr) return 0;
      Qv_Host_Context& context = *message.context;
      // The context belongs to the sender, so its brush is put back after the white fill. The
      // result 1 reports that the background was erased, and 0 that there was no context to draw
      // in.
      const Qv_Host_Brush before = context.Select_Brush(Qv_Host_Brush::White());
      const Qv_Host_Rect client = Qv_Host_Client_Rect(window);
      context.Pattern_Blit(client.left, client.top, client.Width(), client.Height());
      context.Select_Brush(before);
      return 1;
    }
    case Qv_Host_Message_Kind::Paint:
      // Validating without painting settles the request, so that a procedure that ignores Paint is
      // not asked again for the same area.
      Qv_Host_Validate(window, nullptr);
      return 0;
    case Qv_Host_Message_Kind::Size_Limits:
      if (message.limits != nullptr) {
        const Qv_Host_Size desktop{Qv_Host_Metric_Value(Qv_Host_Metric::Screen_Width),
                                   Qv_Host_Metric_Value(Qv_Host_Metric::Screen_Height)};
        *message.limits = Qv_Host_Size_Limits{desktop, {0, 0},
                                              {Qv_Host_Metric_Value(Qv_Host_Metric::Min_Track_X),
                                               Qv_Host_Metric_Value(Qv_Host_Metric::Min_Track_Y)},
                                              desktop};
      }
      return 0;
    case Qv_Host_Message_Kind::System_Command:
      if (message.command == Qv_Host_Command_Minimise) {
        Qv_Host_Minimise(window);
      } else if (message.command == Qv_Host_Command_Restore) {
        Qv_Host_Restore(window);
      } else if (message.command == Qv_Host_Command_Close) {
        // Close is sent through the window's procedure instead of destroying the window directly,
        // which gives the procedure the chance to handle it. Unhandled, it comes back to the Close
        // case above.
        Qv_Host_Message close = Qv_Host_New_Message(Qv_Host_Message_Kind::Close, window);
        Qv_Host_Send(window, close);
      }
      return 0;
    case Qv_Host_Message_Kind::Set_Cursor:
      // Outside the client area the cursor is left as it is and the result is 0; 1 means the arrow
      // was set.
      if (message.hit_area != Qv_Host_Hit_Client) return 0;
      Qv_Host_Show_Cursor(Qv_Host_Cursor_Of(Qv_Host_Standard_Cursor::Arrow));
      return 1;
    default: return 0;
  }
}
