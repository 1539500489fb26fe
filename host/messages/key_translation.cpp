// The characters keys type: from the display's keyboard layout when the key
// message carries one, else from a US keyboard layout.
#include "host/messages/keys.h"
#include "host/messages/messages.h"

namespace {

struct Punctuation_Key {
  int key;
  char plain;
  char shifted;
};

constexpr Punctuation_Key punctuation_keys[] = {
    {Qv_Host_Key_Semicolon, ';', ':'},    {Qv_Host_Key_Equals, '=', '+'},
    {Qv_Host_Key_Comma, ',', '<'},        {Qv_Host_Key_Minus, '-', '_'},
    {Qv_Host_Key_Period, '.', '>'},       {Qv_Host_Key_Slash, '/', '?'},
    {Qv_Host_Key_Grave, '`', '~'},        {Qv_Host_Key_Left_Bracket, '[', '{'},
    {Qv_Host_Key_Backslash, '\\', '|'},   {Qv_Host_Key_Right_Bracket, ']', '}'},
    {Qv_Host_Key_Quote, '\'', '"'},
};

constexpr char shifted_digits[] = ")!@#$%^&*(";

// Letters map by their place in the alphabet: 'A' gives 1, 'C' gives 3 and 'Z' gives 26. Shift
// matters only for 6 and minus, and 0 means that the key types nothing with Ctrl.
int control_character(int key, bool shift) {
  if (key >= 'A' && key <= 'Z') return key - 'A' + 1;
  switch (key) {
    case Qv_Host_Key_Left_Bracket: return 27;
    case Qv_Host_Key_Backslash: return 28;
    case Qv_Host_Key_Right_Bracket: return 29;
    case Qv_Host_Key_Backspace: return 127;
    case Qv_Host_Key_Return: return 10;
    case Qv_Host_Key_Cancel: return 3;
    case Qv_Host_Key_Space: return ' ';
    case Qv_Host_Key_Escape: return 27;
    case '6': return shift ? 30 : 0;
    case Qv_Host_Key_Minus: return shift ? 31 : 0;
    default: return 0;
  }
}

}  // namespace

int Qv_Host_Key_Character(int key, bool shift, bool control, bool alt, bool caps_lock) {
  if (control && alt) return 0;
  if (control) return control_character(key, shift);
  // Shift and Caps Lock cancel each other out. With neither, key 65 becomes 65 - 65 + 97 = 97,
  // which is 'a'.
  if (key >= 'A' && key <= 'Z') return (shift != caps_lock) ? key : key - 'A' + 'a';
  // The table is indexed by the digit's value, so Shift with 2 reads entry 2, '@'.
  if (key >= '0' && key <= '9') return shift ? shifted_digits[key - '0'] : key;
  // Key 99 gives 48 + 99 - 96 = 51, which is '3'; Shift makes no difference.
  if (key >= Qv_Host_Key_Numpad_0 && key <= Qv_Host_Key_Numpad_0 + 9) return '0' + key - Qv_Host_Key_Numpad_0;
  switch (key) {
    // These key numbers equal the codes of their characters, so the key is returned unchanged.
    case Qv_Host_Key_Backspace:
    case Qv_Host_Key_Tab:
    case Qv_Host_Key_Return:
    case Qv_Host_Key_Escape:
    case Qv_Host_Key_Space:
    case Qv_Host_Key_Cancel: return key;
    case Qv_Host_Key_Multiply: return '*';
    case Qv_Host_Key_Add: return '+';
    case Qv_Host_Key_Subtract: return '-';
    case Qv_Host_Key_Decimal: return '.';
    case Qv_Host_Key_Divide: return '/';
    default: break;
  }
  for (const Punctuation_Key& entry : punctuation_keys)
    if (entry.key == key) return shift ? entry.shifted : entry.plain;
  return 0;
}

int Qv_Host_Plain_Character(const Qv_Host_Message& key_down, bool shift, bool caps_lock) {
  // A layout character of 0 is a real answer, meaning that the key types nothing, and does not
  // fall back to the US table.
  if (key_down.layout_character != Qv_Host_Table_Character) return key_down.layout_character;
  return Qv_Host_Key_Character(key_down.key, shift, false, false, caps_lock);
}

int Qv_Host_Typed_Character(const Qv_Host_Message& key_down, bool shift, bool control, bool alt, bool caps_lock) {
  if (key_down.layout_character == Qv_Host_Table_Character)
    return Qv_Host_Key_Character(key_down.key, shift, control, alt, caps_lock);
  // The layout character leaves Ctrl and Alt out, so they are applied here, with Ctrl going by key
  // number. Shift and Caps Lock are already part of it.
  if (control && alt) return 0;
  if (control) return control_character(key_down.key, shift);
  return key_down.layout_character;
}
