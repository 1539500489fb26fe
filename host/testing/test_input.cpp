// The testing interface: injected input and user actions on windows.
#include <cstdio>

#include "host/internal/input.h"
#include "host/internal/window_internals.h"
#include "host/painting/painting.h"
#include "host/testing/host_test.h"
#include "host/windows/windows.h"

namespace Qv_Host_Test {

void Move_Pointer(Qv_Host_Point screen) { Qv_Host_Input_Pointer(screen); }

void Move_Pointer_In(Qv_Host_Window window, int x, int y) { Qv_Host_Input_Pointer(Qv_Host_To_Screen(window, {x, y})); }

void Press(Qv_Host_Button button) { Qv_Host_Input_Button(button, true); }

void Release(Qv_Host_Button button) { Qv_Host_Input_Button(button, false); }

void Click(Qv_Host_Window window, int x, int y, Qv_Host_Button button) {
  Move_Pointer_In(window, x, y);
  Press(button);
  Release(button);
}

void Double_Click(Qv_Host_Window window, int x, int y, Qv_Host_Button button) {
  // The pointer is placed once, by the first click. The second press follows at the same point and
  // with no explicit clock advance between them, which keeps the pair within the double-click box
  // and time.
  Click(window, x, y, button);
  Press(button);
  Release(button);
}

void Hold(int key) { Qv_Host_Input_Key(key, true); }

void Let_Go(int key) { Qv_Host_Input_Key(key, false); }

void Tap(int key) {
  Hold(key);
  Let_Go(key);
}

namespace {

struct Keystroke {
  int key = 0;
  bool shift = false;
};

// The key (and whether Shift goes with it) that types a character; the
// number pad is not used.
Keystroke keystroke_for(char character, bool caps_lock) {
  // Unshifted keys are tried first, so Shift is asked for just where it is needed: with Caps Lock
  // on, 'A' is found without it and 'a' with it. The search starts at key 1, which leaves key 0
  // free to mean that nothing matched.
  for (bool shift : {false, true}) {
    for (int key = 1; key < Qv_Host_Key_Count; ++key) {
      if (key >= Qv_Host_Key_Numpad_0 && key <= Qv_Host_Key_Divide) continue;
      if (Qv_Host_Key_Character(key, shift, false, false, caps_lock) == static_cast<unsigned char>(character))
        return {key, shift};
    }
  }
  return {};
}

}  // namespace

void Type(const std::string& text) {
  Qv_Host_State& host = Qv_Host();
  for (char character : text) {
    // The Return key yields a carriage return, so a newline has to be looked up as one.
    const char typed = character == '\n' ? '\r' : character;
    const Keystroke stroke = keystroke_for(typed, host.live_keys.caps_lock);
    // Characters before the failing one have already been injected by now, since the text isn't
    // checked in advance.
    if (stroke.key == 0) {
      char code[8];
      // The cast stops a negative char from being widened with its sign: byte 0xE9 prints as 0xe9,
      // not 0xffffffe9, and so fits the buffer.
      std::snprintf(code, sizeof code, "0x%02x", static_cast<unsigned char>(character));
      Qv_Host_Fatal(std::string("Qv_Host_Test::Type: no key types the character ") + code);
    }
    // A Shift that the test already holds is used as it is and not released afterwards.
    const bool add_shift = stroke.shift && !host.live_keys.held[Qv_Host_Key_Shift];
    if (add_shift) Hold(Qv_Host_Key_Shift);
    Tap(stroke.key);
    if (add_shift) Let_Go(Qv_Host_Key_Shift);
  }
}

void Set_Caps_Lock(bool on) {
  // The key toggles the state, so it is tapped just when the state differs from the one wanted.
  if (Qv_Host().live_keys.caps_lock != on) Tap(Qv_Host_Key_Caps_Lock);
}

void Request_Close(Qv_Host_Window window) { Qv_Host_User_Command(window, Qv_Host_Command_Close); }

void User_Minimise(Qv_Host_Window window) { Qv_Host_User_Command(window, Qv_Host_Command_Minimise); }

void User_Restore(Qv_Host_Window window) { Qv_Host_User_Command(window, Qv_Host_Command_Restore); }

void User_Resize(Qv_Host_Window window, Qv_Host_Size outer) { Qv_Host_User_Resize(window, outer); }

void User_Move(Qv_Host_Window window, Qv_Host_Point frame) { Qv_Host_Move_Window(window, frame); }

void Expose(Qv_Host_Window window, Qv_Host_Rect area) { Qv_Host_Invalidate(window, &area, true); }

}  // namespace Qv_Host_Test
