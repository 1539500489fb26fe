// Key symbols from X become the host's key numbers, and with them the
// characters the host's layout types.
#include <gtest/gtest.h>

#include "host/messages/keys.h"
#include "host/messages/messages.h"
#include "host/x11/x11_keys.h"

#include <X11/keysym.h>

namespace {

// Each table row sends an X key symbol through Qv_Host_X11_Key_Number and hands the returned
// number to Qv_Host_Key_Character, so a row covers the path from symbol to typed character. A
// second test feeds in symbols outside the mapping and expects 0. Neither test opens a display,
// since the mapping depends on the symbol's value alone.
struct Key_Case {
  unsigned long symbol;
  // Letters and digits are written as character literals in the table, which ties those host
  // numbers to 'A' to 'Z' and '0' to '9'.
  int key;
  int plain;    // character without modifiers (0: none)
  int shifted;  // with Shift
};

TEST(X11_Keys, SymbolsBecomeHostKeysThatTypeTheirCharacters) {
  const Key_Case cases[] = {
      {XK_a, 'A', 'a', 'A'},
      {XK_z, 'Z', 'z', 'Z'},
      {XK_Q, 'Q', 'q', 'Q'},
      {XK_0, '0', '0', ')'},
      {XK_9, '9', '9', '('},
      {XK_space, Qv_Host_Key_Space, ' ', ' '},
      {XK_semicolon, Qv_Host_Key_Semicolon, ';', ':'},
      {XK_apostrophe, Qv_Host_Key_Quote, '\'', '"'},
      {XK_grave, Qv_Host_Key_Grave, '`', '~'},
      {XK_bracketleft, Qv_Host_Key_Left_Bracket, '[', '{'},
      {XK_backslash, Qv_Host_Key_Backslash, '\\', '|'},
      {XK_slash, Qv_Host_Key_Slash, '/', '?'},
      {XK_BackSpace, Qv_Host_Key_Backspace, 8, 8},
      {XK_Tab, Qv_Host_Key_Tab, 9, 9},
      {XK_ISO_Left_Tab, Qv_Host_Key_Tab, 9, 9},
      {XK_Return, Qv_Host_Key_Return, 13, 13},
      {XK_KP_Enter, Qv_Host_Key_Return, 13, 13},
      {XK_Escape, Qv_Host_Key_Escape, 27, 27},
      {XK_KP_7, Qv_Host_Key_Numpad_0 + 7, '7', '7'},
      {XK_KP_Divide, Qv_Host_Key_Divide, '/', '/'},
      {XK_F1, Qv_Host_Key_F1, 0, 0},
      {XK_F24, Qv_Host_Key_F1 + 23, 0, 0},
      {XK_Left, Qv_Host_Key_Left, 0, 0},
      {XK_Down, Qv_Host_Key_Down, 0, 0},
      {XK_Home, Qv_Host_Key_Home, 0, 0},
      {XK_KP_Home, Qv_Host_Key_Home, 0, 0},
      {XK_End, Qv_Host_Key_End, 0, 0},
      {XK_Prior, Qv_Host_Key_Page_Up, 0, 0},
      {XK_Next, Qv_Host_Key_Page_Down, 0, 0},
      {XK_Insert, Qv_Host_Key_Insert, 0, 0},
      {XK_Delete, Qv_Host_Key_Delete, 0, 0},
      {XK_Shift_R, Qv_Host_Key_Shift, 0, 0},
      {XK_Control_L, Qv_Host_Key_Control, 0, 0},
      {XK_Alt_R, Qv_Host_Key_Alt, 0, 0},
      {XK_Caps_Lock, Qv_Host_Key_Caps_Lock, 0, 0},
  };
  for (const Key_Case& entry : cases) {
    // A failed EXPECT does not end the loop, so the trace tells which row it came from, in
    // hexadecimal as keysym.h lists the symbols.
    SCOPED_TRACE(testing::Message() << "key symbol 0x" << std::hex << entry.symbol);
    const int key = Qv_Host_X11_Key_Number(entry.symbol);
    EXPECT_EQ(key, entry.key);
    // The number under test is passed on, not entry.key, so a wrong mapping can fail here as well.
    EXPECT_EQ(Qv_Host_Key_Character(key, false, false, false, false), entry.plain);
    EXPECT_EQ(Qv_Host_Key_Character(key, true, false, false, false), entry.shifted);
  }
}

TEST(X11_Keys, SymbolsTheHostDoesNotKnowGiveNoKey) {
  // The casts give the list one element type, which the deduction of a braced list in a range-for
  // requires.
  for (unsigned long symbol : {static_cast<unsigned long>(XK_adiaeresis), static_cast<unsigned long>(XK_Super_L),
                               static_cast<unsigned long>(XK_Menu), 0UL, 0xFFFFFFUL})
    EXPECT_EQ(Qv_Host_X11_Key_Number(symbol), 0) << std::hex << symbol;
}

}  // namespace
