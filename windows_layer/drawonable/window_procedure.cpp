// The window procedure: messages of drawonable windows become calls of the
// drawonable's message handlers, and mouse and keyboard messages become
// input events.
#include "windows_layer/drawonable/window_procedure.h"

#include "host/messages/keys.h"
#include "host/messages/messages.h"
#include "host/painting/painting.h"
#include "host/windows/windows.h"
#include "windows_layer/drawonable/drawonable.h"
#include "windows_layer/drawonable/drawonable_event_handler.h"
#include "windows_layer/drawonable/window_handle_map.h"
#include "windows_layer/input/input_char.h"
#include "windows_layer/input/key_translation.h"

namespace {

// Set while the last key-down was a Ctrl+letter, Ctrl+digit or
// Ctrl+punctuation reported as such: the control character that its
// translation posts next would report the same key a second time, under
// another name, and is dropped.
bool control_key_reported = false;

int Button_Code(Qv_Host_Button button) {
  switch (button) {
    case Qv_Host_Button::Left:
      return Qv_CODE_LEFT;
    case Qv_Host_Button::Middle:
      return Qv_CODE_MIDDLE;
    case Qv_Host_Button::Right:
      return Qv_CODE_RIGHT;
  }
  // Reached only by a value outside the three cases, which counts as the left button.
  return Qv_CODE_LEFT;
}

// Mouse messages bring their own Control and Shift flags but Alt is asked of the host separately.
bool Alt_Held() { return Qv_Host_Key_Held(Qv_Host_Key_Alt); }

bool Is_Letter_Or_Digit_Key(int key) {
  return (key >= Qv_Host_Key_0 && key <= Qv_Host_Key_0 + 9) || (key >= Qv_Host_Key_A && key <= Qv_Host_Key_A + 25);
}

// The drawonable a button release or a move goes to, and the point in its
// client coordinates: another window's drawonable while the mouse is
// captured, when both want other-window events (and moves, for a move).
Qv_Drawonable* Pointer_Target(Qv_Host_Window window, Qv_Drawonable* own, bool is_move, int& x, int& y) {
  // Without a capture the message stays with the window that received it. Each early return here
  // leaves x and y unchanged, still in that window's client coordinates.
  if (!own->wants_other_window || Qv_Host_Capture() == 0) return own;
  const Qv_Host_Point screen = Qv_Host_To_Screen(window, {x, y});
  const Qv_Host_Window under = Qv_Host_Window_At(screen);
  if (under == window) return own;
  Qv_Drawonable* other = Qv_Drawonable_Of_Window(under);
  if (other == nullptr || !other->wants_other_window || (is_move && !other->wants_moves)) return own;
  // The point goes by way of the screen: 250, 30 in a client area at screen 100, 100 is screen
  // 350, 130, which is 50, 30 in one at 300, 100.
  const Qv_Host_Point client = Qv_Host_To_Client(under, screen);
  x = client.x;
  y = client.y;
  return other;
}

// The punctuation character the key types with the shift state, or 0: with
// Control held the host types a control character or nothing instead.
int Punctuation_Typed_By(const Qv_Host_Message& key_down, bool shift) {
  const int typed = Qv_Host_Plain_Character(key_down, shift, Qv_Host_Key_Toggled(Qv_Host_Key_Caps_Lock));
  // The range leaves out the space, control characters and anything above the tilde; letters and
  // digits are ruled out next, so only ASCII punctuation gets through.
  const bool printable = typed > ' ' && typed <= '~';
  const bool letter_or_digit = (typed >= '0' && typed <= '9') || (typed >= 'A' && typed <= 'Z') ||
                               (typed >= 'a' && typed <= 'z');
  return printable && !letter_or_digit ? typed : 0;
}

Qv_Host_Point Message_Point_In(Qv_Host_Window window) {
  return Qv_Host_To_Client(window, Qv_Host_Message_Pointer());
}

// Reports a key in one of three ways: Ctrl with a letter or digit, Ctrl with punctuation, or a
// special key. Other keys are not reported here but by Character, when their character message
// arrives.
long Key_Down(Qv_Host_Window window, Qv_Drawonable* drawonable, Qv_Host_Message& message) {
  const Qv_Host_Point point = Message_Point_In(window);
  const bool shift = Qv_Host_Key_Held(Qv_Host_Key_Shift);
  // The Control key going down does not count as held with itself, so it is not reported as Ctrl
  // plus Control.
  const bool control = Qv_Host_Key_Held(Qv_Host_Key_Control) && message.key != Qv_Host_Key_Control;
  const bool meta = message.alt_context;
  // Cleared on each key-down, so a mark left by an earlier key whose character never came cannot
  // swallow this key's character.
  control_key_reported = false;
  if (control && Is_Letter_Or_Digit_Key(message.key)) {
    int code = message.key;
    // Key codes of letters are those of the capitals, so adding 32 gives the small letter: 67
    // becomes 99, and plain Ctrl+C is reported as c. Shift or Caps Lock, or both, keeps the
    // capital; digits lie below the letters and stay as they are.
    if (!shift && !Qv_Host_Key_Toggled(Qv_Host_Key_Caps_Lock) && code >= Qv_Host_Key_A) code += 'a' - 'A';
    drawonable->On_Input_Event(code, Qv_NO_BUTTON_STATE, Qv_NO_CLICK_COUNT, true, shift, meta, point.x, point.y);
    control_key_reported = true;
    return 0;
  }
  // Without Control the value is 0 and the key goes on to the special-key test.
  if (const int punctuation = control ? Punctuation_Typed_By(message, shift) : 0; punctuation != 0) {
    drawonable->On_Input_Event(punctuation, Qv_NO_BUTTON_STATE, Qv_NO_CLICK_COUNT, true, shift, meta, point.x,
                               point.y);
    control_key_reported = true;
    return 0;
  }
  if (Qv_Is_Special_Key(message.key)) {
    drawonable->On_Input_Event(Qv_Translate_Key(message.key, false), Qv_NO_BUTTON_STATE, Qv_NO_CLICK_COUNT,
                               control, shift, meta, point.x, point.y);
  }
  // Special keys get the host's default handling as well as being reported, unlike the Ctrl
  // combinations above, which return 0.
  return drawonable->Default_Message(message);
}

long Character(Qv_Host_Window window, Qv_Drawonable* drawonable, Qv_Host_Message& message) {
  // Ctrl+C, already reported by Key_Down, types character 3, which lies in 1 to 31 and is skipped.
  // A character outside that range is reported even when the mark is set.
  const bool repeats_control_key = control_key_reported && message.character >= 1 && message.character <= 31;
  // The mark covers one character message only, so it is cleared whether or not this one was
  // skipped.
  control_key_reported = false;
  if (!repeats_control_key) {
    const Qv_Host_Point point = Message_Point_In(window);
    drawonable->On_Input_Event(Qv_Translate_Key(message.character, true), Qv_NO_BUTTON_STATE,
                               Qv_NO_CLICK_COUNT, Qv_Host_Key_Held(Qv_Host_Key_Control),
                               Qv_Host_Key_Held(Qv_Host_Key_Shift), message.alt_context, point.x, point.y);
  }
  return drawonable->Default_Message(message);
}

long Paint(Qv_Host_Window window, Qv_Drawonable* drawonable, Qv_Host_Message& message) {
  // With nothing to update, the handler is not called and no exposure is queued.
  if (Qv_Host_Update_Rect(window) == Qv_Host_Rect{}) return drawonable->Default_Message(message);
  Qv_Host_Paint paint = Qv_Host_Begin_Paint(window);
  drawonable->On_Paint(paint);
  // Closes the paint begun above; On_Paint must finish with the paint's context before this.
  Qv_Host_End_Paint(window, paint);
  return 0;
}

}  // namespace

// Routes each message to its drawonable. The return value matters to the host: handled messages
// mostly give 0, and the rest pass on the result of the default handling or of the handler.
long Qv_Window_Procedure(Qv_Host_Window window, Qv_Host_Message& message) {
  if (message.kind == Qv_Host_Message_Kind::Created) {
    // The creating drawonable learns its window before any other message.
    if (auto* creator = static_cast<Qv_Drawonable*>(message.creation_parameter)) {
      // Both the field and the map entry are set here, since later messages find the drawonable by
      // the map and its handlers use the window field. A window created without a parameter stays
      // unmapped and gets default handling throughout.
      creator->window = window;
      Qv_Map_Window(window, creator);
    }
    return Qv_Host_Default_Handling(window, message);
  }
  Qv_Drawonable* drawonable = Qv_Drawonable_Of_Window(window);
  if (drawonable == nullptr) return Qv_Host_Default_Handling(window, message);

  switch (message.kind) {
    case Qv_Host_Message_Kind::Moved:
      drawonable->On_Move(message.x, message.y);
      return 0;
    case Qv_Host_Message_Kind::Sized:
      drawonable->On_Size(message.size_type, message.width, message.height);
      return 0;
    case Qv_Host_Message_Kind::Paint:
      return Paint(window, drawonable, message);
    case Qv_Host_Message_Kind::Close:
      if (drawonable->event_handler == nullptr) return drawonable->Default_Message(message);
      // The window is not closed here; with a handler present, the decision is left to it.
      drawonable->event_handler->Close_Requested(drawonable);
      return 0;
    case Qv_Host_Message_Kind::Erase_Background:
      return drawonable->On_Erase_Background(message);
    case Qv_Host_Message_Kind::Set_Cursor:
      // Outside the client area, on borders for instance, the host picks the cursor.
      if (message.hit_area != Qv_Host_Hit_Client) return drawonable->Default_Message(message);
      drawonable->On_Set_Cursor(message);
      return 1;
    case Qv_Host_Message_Kind::Size_Limits:
      drawonable->On_Min_Max_Info(*message.limits);
      return 0;
    case Qv_Host_Message_Kind::Shown:
      drawonable->On_Show(message.shown);
      return 0;
    case Qv_Host_Message_Kind::Button_Down:
      // Focus brings the following keys to this window, and the capture brings it the moves and
      // the release even when the pointer leaves it.
      Qv_Host_Set_Focus(window);
      Qv_Host_Set_Capture(window);
      drawonable->On_Input_Event(Button_Code(message.button), Qv_BUTTON_DOWN, 1, message.control_held,
                                 message.shift_held, Alt_Held(), message.x, message.y);
      return 0;
    case Qv_Host_Message_Kind::Button_Double:
      // A press all the same: the first press of the pair may have come
      // before the focus went elsewhere (to a dialog since closed, say).
      Qv_Host_Set_Focus(window);
      Qv_Host_Set_Capture(window);
      // The click count of 2 is all that sets this report apart from a single press.
      drawonable->On_Input_Event(Button_Code(message.button), Qv_BUTTON_DOWN, 2, message.control_held,
                                 message.shift_held, Alt_Held(), message.x, message.y);
      return 0;
    case Qv_Host_Message_Kind::Button_Up: {
      int x = message.x, y = message.y;
      // Chosen before the capture is released, because Pointer_Target returns the own drawonable
      // once no window holds the capture.
      Qv_Drawonable* target = Pointer_Target(window, drawonable, false, x, y);
      Qv_Host_Release_Capture();
      target->On_Input_Event(Button_Code(message.button), Qv_BUTTON_UP, 1, message.control_held,
                             message.shift_held, Alt_Held(), x, y);
      return 0;
    }
    case Qv_Host_Message_Kind::Pointer_Moved: {
      int x = message.x, y = message.y;
      Qv_Drawonable* target = Pointer_Target(window, drawonable, true, x, y);
      // Pointer_Target checks for moves only on another window's drawonable, so the own one is
      // tested here.
      if (target->wants_moves) {
        target->On_Input_Event(Qv_CODE_MOUSE_MOVED, Qv_NO_BUTTON_STATE, 1, message.control_held,
                               message.shift_held, Alt_Held(), x, y);
      }
      return 0;
    }
    case Qv_Host_Message_Kind::Key_Down:
      return Key_Down(window, drawonable, message);
    case Qv_Host_Message_Kind::Character:
      return Character(window, drawonable, message);
    default:
      return drawonable->Default_Message(message);
  }
}
