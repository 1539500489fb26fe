// Input characters: every key press, typed character and mouse-button event
// reaches the toolkit as a Qv_Input_Char, a code with modifier bits, a button
// state and a click count. Characters are written as names such as
// LEFT_DOWN, SHIFT_META_F1, ^A or DOUBLE_LEFT_CLICK, printed back in a long
// and a short form, and compared against patterns with wildcards.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "values_objects/values/id_tag.h"

class Qv_Value;

// Codes: 0 is no character, 1 to 255 are characters (32 to 126 name
// themselves), 256 and above are mouse buttons, pseudo events and special
// keys; a negative code makes no event. The codes other code refers to by
// number are named here; input_char_names.cpp holds the whole vocabulary.
enum : int {
  Qv_CODE_NO_CHAR = 0,
  Qv_CODE_BACKSPACE = 8,
  Qv_CODE_TAB = 9,
  Qv_CODE_NEWLINE = 10,
  Qv_CODE_RETURN = 13,
  Qv_CODE_ESC = 27,
  Qv_CODE_DELETE = 127,
  Qv_CODE_LEFT = 256,
  Qv_CODE_MIDDLE = 257,
  Qv_CODE_RIGHT = 258,
  Qv_CODE_MOUSE_MOVED = 259,
  Qv_CODE_MOUSE_ENTER_WINDOW = 260,
  Qv_CODE_MOUSE_LEAVE_WINDOW = 261,
  Qv_CODE_MOUSE = 262,  // pattern wildcard: any button
  Qv_CODE_F1 = 267,     // F1 to F20 are 267 to 286
  Qv_CODE_NUMLOCK = 313,
  Qv_CODE_KEYBOARD = 359,  // pattern wildcard: any key
};

// Button states (4 bits).
enum : int {
  Qv_NO_BUTTON_STATE = 0,  // keys
  Qv_BUTTON_DOWN = 1,
  Qv_BUTTON_UP = 2,
  Qv_ANY_BUTTON_STATE = 3,  // pattern wildcard
  Qv_BUTTON_CLICK = 4,
  Qv_BUTTON_DRAG = 5,
};

// Click counts (4 bits): 0 for keys, 1 single to 6 many, and the wildcard.
enum : int {
  Qv_NO_CLICK_COUNT = 0,
  Qv_ANY_CLICK_COUNT = 7,  // pattern wildcard
};

class Qv_Input_Char {
 public:
  // Code 0 with nothing set.
  Qv_Input_Char() = default;

  // Button state and click count keep their low 4 bits, and the letter rules
  // apply: a to z with shift become A to Z (shift stays), A to Z always get
  // shift, the punctuation characters never have it.
  Qv_Input_Char(int code, bool shift, bool control, bool meta, int button_state, int click_count,
                bool any_modifier = false);

  // Parses a name (at most its first 36 characters are read). An unknown
  // name prints a message on the standard output and stops the program when
  // `stop_on_error` is set, and otherwise gives code 0 with nothing set.
  explicit Qv_Input_Char(const char* name, bool stop_on_error = true);

  // The character a value holds: a packed input character, or code 0 for a
  // value whose payload is 0. A non-zero payload of another type stops the
  // program.
  explicit Qv_Input_Char(const Qv_Value& value);

  int Code() const { return code_; }
  bool Shift() const { return shift_; }
  bool Control() const { return control_; }
  bool Meta() const { return meta_; }
  bool Any_Modifier() const { return any_modifier_; }
  int Button_State() const { return button_state_; }
  int Click_Count() const { return click_count_; }

  // "SHIFT_", "CONTROL_", "META_" and "ANY_" for the set bits, the click
  // prefix, the code's name and the state suffix, as in
  // "SHIFT_DOUBLE_LEFT_DOWN".
  std::string Name_Long_Form() const;
  // The form menus show for accelerators: "^" for control, "MET-" for meta,
  // "SHFT-" for shift unless the code is a capital letter, then "ANY_" and
  // the rest as in the long form, as in "^MET-F1".
  std::string Name_Short_Form() const;

  // Whether an event matches a pattern (symmetric): the any-modifier bit,
  // the KEYBOARD and MOUSE codes, button state 3 and click count 7 are
  // wildcards; a pattern without a click count, such as LEFT, matches every
  // event of that button.
  bool Match_Pattern(const Qv_Input_Char& other) const;

  // The byte a key types: 0 with the any-modifier bit, a click count or a
  // code of 256 or more; otherwise the code, cut to its low 5 bits with
  // control and with 0x80 added with meta.
  int Plain_Character() const;

  // The value form: code in bits 0-15, shift, control, meta and the
  // any-modifier bit in bits 16-19, button state in bits 20-23 and the click
  // count in bits 24-27.
  Qv_Value Pack_As_Value() const;
  std::uint32_t Packed() const;
  static Qv_Input_Char Unpacked(std::uint32_t packed);

  bool operator==(const Qv_Input_Char&) const = default;

 private:
  void Apply_Letter_Rules();
  // The click prefix, the code's name and the state suffix.
  std::string Counted_Name() const;

  std::int16_t code_ = 0;     // the character or key; negative: no event
  bool shift_ = false;        // Shift held
  bool control_ = false;      // Ctrl held
  bool meta_ = false;         // Alt held
  bool any_modifier_ = false;  // pattern wildcard: modifiers are not compared
  std::uint8_t button_state_ = 0;  // one of the button states above
  std::uint8_t click_count_ = 0;   // 0 keys, 1 to 6 clicks, 7 any
};

// Writes the long form.
std::ostream& operator<<(std::ostream& stream, const Qv_Input_Char& character);

// The type id of input-character values (an enum-class id), registered with
// its text handler on first use.
Qv_ID_Tag Qv_Input_Char_Type();
