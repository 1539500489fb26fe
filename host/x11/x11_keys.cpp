// Key symbols the host knows:
//   letters, digits, space, punctuation of a US layout
//   function keys F1-F24
//   arrows, Home, End, Page Up and Down, Insert, Delete, Backspace, Tab,
//   Return, Escape, Pause, Break, Print Screen, Help, Caps, Num and Scroll Lock
//   Shift, Control, Alt (left and right alike)
//   the number pad: digits and operators; its navigation keys as the main ones
#include "host/x11/x11_keys.h"

#include <X11/keysym.h>

#include "host/messages/keys.h"

namespace {

// Turns an X key symbol into a host key number without a display or any state. Letters, digits,
// number pad digits and function keys are computed by their distance from the start of their run;
// other symbols are searched for in a constant table, and 0 reports no match. Handle_Key passes
// the symbol of a key's first level and, on 0, falls back on the character the key types. Several
// symbols can share one number, so the result does not tell left Shift from right.
struct Key_Pair {
  unsigned long symbol;
  int key;
};

// Symbols inside the computed runs never reach this table, so an entry for one would have no
// effect. Shifted symbols such as XK_colon are absent because callers pass the first level, here
// XK_semicolon.
constexpr Key_Pair named_keys[] = {
    {XK_BackSpace, Qv_Host_Key_Backspace},
    {XK_Tab, Qv_Host_Key_Tab},
    {XK_ISO_Left_Tab, Qv_Host_Key_Tab},
    {XK_Return, Qv_Host_Key_Return},
    {XK_Escape, Qv_Host_Key_Escape},
    {XK_space, Qv_Host_Key_Space},
    {XK_Pause, Qv_Host_Key_Pause},
    {XK_Break, Qv_Host_Key_Cancel},
    {XK_Print, Qv_Host_Key_Print_Screen},
    {XK_Help, Qv_Host_Key_Help},
    {XK_Caps_Lock, Qv_Host_Key_Caps_Lock},
    {XK_Num_Lock, Qv_Host_Key_Num_Lock},
    {XK_Scroll_Lock, Qv_Host_Key_Scroll_Lock},
    {XK_Shift_L, Qv_Host_Key_Shift},
    {XK_Shift_R, Qv_Host_Key_Shift},
    {XK_Control_L, Qv_Host_Key_Control},
    {XK_Control_R, Qv_Host_Key_Control},
    {XK_Alt_L, Qv_Host_Key_Alt},
    {XK_Alt_R, Qv_Host_Key_Alt},
    {XK_Meta_L, Qv_Host_Key_Alt},
    {XK_Meta_R, Qv_Host_Key_Alt},
    {XK_Left, Qv_Host_Key_Left},
    {XK_Up, Qv_Host_Key_Up},
    {XK_Right, Qv_Host_Key_Right},
    {XK_Down, Qv_Host_Key_Down},
    {XK_Home, Qv_Host_Key_Home},
    {XK_End, Qv_Host_Key_End},
    {XK_Prior, Qv_Host_Key_Page_Up},
    {XK_Next, Qv_Host_Key_Page_Down},
    {XK_Insert, Qv_Host_Key_Insert},
    {XK_Delete, Qv_Host_Key_Delete},
    {XK_semicolon, Qv_Host_Key_Semicolon},
    {XK_equal, Qv_Host_Key_Equals},
    {XK_comma, Qv_Host_Key_Comma},
    {XK_minus, Qv_Host_Key_Minus},
    {XK_period, Qv_Host_Key_Period},
    {XK_slash, Qv_Host_Key_Slash},
    {XK_grave, Qv_Host_Key_Grave},
    {XK_bracketleft, Qv_Host_Key_Left_Bracket},
    {XK_backslash, Qv_Host_Key_Backslash},
    {XK_bracketright, Qv_Host_Key_Right_Bracket},
    {XK_apostrophe, Qv_Host_Key_Quote},
    {XK_KP_Enter, Qv_Host_Key_Return},
    {XK_KP_Multiply, Qv_Host_Key_Multiply},
    {XK_KP_Add, Qv_Host_Key_Add},
    {XK_KP_Separator, Qv_Host_Key_Separator},
    {XK_KP_Subtract, Qv_Host_Key_Subtract},
    {XK_KP_Decimal, Qv_Host_Key_Decimal},
    {XK_KP_Divide, Qv_Host_Key_Divide},
    {XK_KP_Left, Qv_Host_Key_Left},
    {XK_KP_Up, Qv_Host_Key_Up},
    {XK_KP_Right, Qv_Host_Key_Right},
    {XK_KP_Down, Qv_Host_Key_Down},
    {XK_KP_Home, Qv_Host_Key_Home},
    {XK_KP_End, Qv_Host_Key_End},
    {XK_KP_Prior, Qv_Host_Key_Page_Up},
    {XK_KP_Next, Qv_Host_Key_Page_Down},
    {XK_KP_Insert, Qv_Host_Key_Insert},
    {XK_KP_Delete, Qv_Host_Key_Delete},
};

}  // namespace

int Qv_Host_X11_Key_Number(unsigned long key_symbol) {
  // Both cases give the same number: XK_c and XK_C are each 2 past their start, giving
  // Qv_Host_Key_A + 2. The range check comes first, so the unsigned subtraction cannot wrap.
  if (key_symbol >= XK_a && key_symbol <= XK_z) return Qv_Host_Key_A + static_cast<int>(key_symbol - XK_a);
  if (key_symbol >= XK_A && key_symbol <= XK_Z) return Qv_Host_Key_A + static_cast<int>(key_symbol - XK_A);
  if (key_symbol >= XK_0 && key_symbol <= XK_9) return Qv_Host_Key_0 + static_cast<int>(key_symbol - XK_0);
  // XK_KP_7 gives Qv_Host_Key_Numpad_0 + 7, while XK_KP_Home, on the same key of a usual number
  // pad, gets the main Home number from the table.
  if (key_symbol >= XK_KP_0 && key_symbol <= XK_KP_9)
    return Qv_Host_Key_Numpad_0 + static_cast<int>(key_symbol - XK_KP_0);
  // XK_F24 is 23 past XK_F1, so the host's function key numbers must be consecutive too.
  if (key_symbol >= XK_F1 && key_symbol <= XK_F24) return Qv_Host_Key_F1 + static_cast<int>(key_symbol - XK_F1);
  for (const Key_Pair& pair : named_keys)
    if (pair.symbol == key_symbol) return pair.key;
  // No entry may use 0 as its key, since Handle_Key reads it as a key without a number.
  return 0;
}
