// Translation of the host's key numbers and typed characters into input
// character codes.
#pragma once

// Whether a key-down of the key number makes an event of its own: the
// modifier and lock keys, the cursor and editing keys, the keypad separator
// and decimal keys and F1 to F24.
bool Qv_Is_Special_Key(int key_number);

// The code of a key number (`is_character` false) or of a typed character
// (`is_character` true), or -1 when it makes no event.
//
// A key number gives its table entry; a special key without one makes no
// event, and any other key gives itself when it is printable. A character
// gives itself when it is printable (32 to 126) or 160 to 223; 129 to 159
// and 224 to 252 are Shift-JIS lead bytes, which give themselves and let the
// next character through as it is; any other character gives the table
// entry of the key number it equals, so backspace, tab, return and escape
// give their codes and 3, 12 and 19 give CANCEL, CLEAR and BREAK.
int Qv_Translate_Key(int number, bool is_character);
