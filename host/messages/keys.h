// Key numbers of the host window system. They are the traditional virtual-key
// numbers, which the toolkit's key tables are written in; letters are their
// upper-case character codes and digits their character codes.
// Only windows_layer/ includes host headers, besides host/ itself.
#pragma once

constexpr int Qv_Host_Key_Cancel = 3;  // Break with Ctrl
constexpr int Qv_Host_Key_Backspace = 8;
constexpr int Qv_Host_Key_Tab = 9;
constexpr int Qv_Host_Key_Clear = 12;
constexpr int Qv_Host_Key_Return = 13;
constexpr int Qv_Host_Key_Shift = 16;
constexpr int Qv_Host_Key_Control = 17;
constexpr int Qv_Host_Key_Alt = 18;
constexpr int Qv_Host_Key_Pause = 19;
constexpr int Qv_Host_Key_Caps_Lock = 20;
constexpr int Qv_Host_Key_Escape = 27;
constexpr int Qv_Host_Key_Space = 32;
constexpr int Qv_Host_Key_Page_Up = 33;
constexpr int Qv_Host_Key_Page_Down = 34;
constexpr int Qv_Host_Key_End = 35;
constexpr int Qv_Host_Key_Home = 36;
constexpr int Qv_Host_Key_Left = 37;
constexpr int Qv_Host_Key_Up = 38;
constexpr int Qv_Host_Key_Right = 39;
constexpr int Qv_Host_Key_Down = 40;
constexpr int Qv_Host_Key_Select = 41;
constexpr int Qv_Host_Key_Execute = 43;
constexpr int Qv_Host_Key_Print_Screen = 44;
constexpr int Qv_Host_Key_Insert = 45;
constexpr int Qv_Host_Key_Delete = 46;
constexpr int Qv_Host_Key_Help = 47;
constexpr int Qv_Host_Key_0 = 48;  // '0'..'9' are 48..57
constexpr int Qv_Host_Key_A = 65;  // 'A'..'Z' are 65..90
constexpr int Qv_Host_Key_Numpad_0 = 96;  // numpad digits are 96..105
constexpr int Qv_Host_Key_Multiply = 106;
constexpr int Qv_Host_Key_Add = 107;
constexpr int Qv_Host_Key_Separator = 108;
constexpr int Qv_Host_Key_Subtract = 109;
constexpr int Qv_Host_Key_Decimal = 110;
constexpr int Qv_Host_Key_Divide = 111;
constexpr int Qv_Host_Key_F1 = 112;  // F1..F24 are 112..135
constexpr int Qv_Host_Key_Num_Lock = 144;
constexpr int Qv_Host_Key_Scroll_Lock = 145;
constexpr int Qv_Host_Key_Semicolon = 186;      // ; :
constexpr int Qv_Host_Key_Equals = 187;         // = +
constexpr int Qv_Host_Key_Comma = 188;          // , <
constexpr int Qv_Host_Key_Minus = 189;          // - _
constexpr int Qv_Host_Key_Period = 190;         // . >
constexpr int Qv_Host_Key_Slash = 191;          // / ?
constexpr int Qv_Host_Key_Grave = 192;          // ` ~
constexpr int Qv_Host_Key_Left_Bracket = 219;   // [ {
constexpr int Qv_Host_Key_Backslash = 220;      // \ |
constexpr int Qv_Host_Key_Right_Bracket = 221;  // ] }
constexpr int Qv_Host_Key_Quote = 222;          // ' "
// A key of a display's keyboard layout that has no key number of its own
// (such as a letter with an accent): known only by the character it types.
constexpr int Qv_Host_Key_Character_Only = 231;

// The number of key numbers; every key number is below it.
constexpr int Qv_Host_Key_Count = 256;
