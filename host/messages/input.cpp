// Arrival of user input: targeting, double clicks and key states.
#include <cstdlib>

#include "host/internal/input.h"
#include "host/internal/window_internals.h"
#include "host/windows/windows.h"

namespace {

// Key numbers under which the buttons are held.
int button_key(Qv_Host_Button button) {
  switch (button) {
    case Qv_Host_Button::Left: return 1;
    case Qv_Host_Button::Right: return 2;
    case Qv_Host_Button::Middle: return 4;
  }
  return 1;
}

// The window pointer input at a screen point goes to: the capture window, or
// the deepest window there when the point is in its client area; else 0.
Qv_Host_Window pointer_target(Qv_Host_Point screen) {
  Qv_Host_State& host = Qv_Host();
  // Capture is checked before the hit test, so a window holding it keeps receiving moves and
  // releases even while the pointer is over another window or the desktop.
  if (host.capture != 0) return host.capture;
  const Qv_Host_Window window = Qv_Host_Window_At(screen);
  if (window == host.desktop || !Qv_Host_In_Client_Area(window, screen)) return 0;
  return window;
}

// Takes the position from host.pointer and not from an argument, so the caller must have stored
// the newest position first, as Qv_Host_Input_Pointer does. The modifiers come from the live keys,
// which describe the moment of arrival, not the last message taken.
Qv_Host_Message pointer_message(Qv_Host_Message_Kind kind, Qv_Host_Window window) {
  Qv_Host_State& host = Qv_Host();
  Qv_Host_Message message = Qv_Host_New_Message(kind, window);
  const Qv_Host_Point client = Qv_Host_To_Client(window, host.pointer);
  message.x = client.x;
  message.y = client.y;
  message.shift_held = host.live_keys.held[Qv_Host_Key_Shift];
  message.control_held = host.live_keys.held[Qv_Host_Key_Control];
  return message;
}

// Compares a press with the one remembered in last_press. It must be the same window and button,
// in a window whose class asks for double clicks, soon enough and close enough.
bool is_double_click(const Qv_Host_State& host, Qv_Host_Window window, Qv_Host_Button button, std::uint32_t now) {
  const Qv_Host_Last_Press& last = host.last_press;
  if (last.window != window || last.button != button) return false;
  if (!(Qv_Host_Class_Style(window) & Qv_Host_Class_Double_Clicks)) return false;
  // The unsigned difference stays right when the clock wraps: a last time of 0xFFFFFFF0 and a now
  // of 0x10 give 32 ms.
  if (now - last.time > host.config.double_click_ms) return false;
  // The box is centred on the first press, so each direction gets half of it: a width of 4 accepts
  // offsets from -2 to 2.
  return std::abs(host.pointer.x - last.screen.x) <= host.config.double_click_box.width / 2 &&
         std::abs(host.pointer.y - last.screen.y) <= host.config.double_click_box.height / 2;
}

}  // namespace

void Qv_Host_Input_Pointer(Qv_Host_Point screen) {
  Qv_Host_State& host = Qv_Host();
  if (screen == host.pointer) return;
  host.pointer = screen;
  if (const Qv_Host_Window window = pointer_target(screen))
    Qv_Host_Queue_Input(pointer_message(Qv_Host_Message_Kind::Pointer_Moved, window));
}

void Qv_Host_Input_Button(Qv_Host_Button button, bool down) {
  Qv_Host_State& host = Qv_Host();
  // Recorded before a target is looked for, so the button state stays right when no window
  // receives the event, and the key snapshot queued with the message already includes this change.
  host.live_keys.held[static_cast<std::size_t>(button_key(button))] = down;
  const Qv_Host_Window window = pointer_target(host.pointer);
  if (window == 0) {
    // A press that reaches no window breaks the pair. Targets compared later are nonzero, so
    // window 0 can match none of them.
    if (down) host.last_press.window = 0;
    return;
  }
  if (!down) {
    Qv_Host_Message up = pointer_message(Qv_Host_Message_Kind::Button_Up, window);
    up.button = button;
    Qv_Host_Queue_Input(up);
    return;
  }
  const std::uint32_t now = Qv_Host_Clock_Now();
  const bool twice = is_double_click(host, window, button, now);
  Qv_Host_Message press =
      pointer_message(twice ? Qv_Host_Message_Kind::Button_Double : Qv_Host_Message_Kind::Button_Down, window);
  press.button = button;
  Qv_Host_Queue_Input(press);
  // A double click uses up the remembered press, so four quick presses arrive as Button_Down,
  // Button_Double, Button_Down, Button_Double.
  if (twice)
    host.last_press.window = 0;
  else
    host.last_press = Qv_Host_Last_Press{window, button, now, host.pointer};
}

void Qv_Host_Input_Key(int key, bool down, int layout_character) {
  // Keeps the index into the held table within 1 to 255.
  if (key <= 0 || key >= Qv_Host_Key_Count) return;
  Qv_Host_State& host = Qv_Host();
  const std::size_t index = static_cast<std::size_t>(key);
  // Caps Lock switches only when the key goes from up to down, so repeated down events of a held
  // key do not flip it again. This has to read the old held state before the next statement
  // overwrites it.
  if (down && key == Qv_Host_Key_Caps_Lock && !host.live_keys.held[index])
    host.live_keys.caps_lock = !host.live_keys.caps_lock;
  host.live_keys.held[index] = down;
  // Without a focus window no message is made, but the key state above has still been updated.
  if (host.focus == 0) return;
  Qv_Host_Message message =
      Qv_Host_New_Message(down ? Qv_Host_Message_Kind::Key_Down : Qv_Host_Message_Kind::Key_Up, host.focus);
  message.key = key;
  message.layout_character = layout_character;
  message.pointer = host.pointer;
  // Read after the update above, so pressing Alt itself reports Alt as down and releasing it
  // reports Alt as up.
  message.alt_context = host.live_keys.held[Qv_Host_Key_Alt];
  message.system = message.alt_context && !host.live_keys.held[Qv_Host_Key_Control];
  Qv_Host_Queue_Input(message);
}

// Overwrites the live modifiers without queueing a message; input queued afterwards carries them.
// Caps Lock is set to the given state here, not switched.
void Qv_Host_Input_Modifiers(bool shift, bool control, bool alt, bool caps_lock) {
  Qv_Host_Key_State& keys = Qv_Host().live_keys;
  keys.held[Qv_Host_Key_Shift] = shift;
  keys.held[Qv_Host_Key_Control] = control;
  keys.held[Qv_Host_Key_Alt] = alt;
  keys.caps_lock = caps_lock;
}
