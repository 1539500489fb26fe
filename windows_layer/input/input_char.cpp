/*
 * Turns names of input characters into a code with modifiers, button state and click count, prints
 * them back, and matches them against wildcard patterns. The parsing constructor strips the
 * modifiers and looks up what is left; when that fails it strips a button suffix and click prefix
 * and looks again. The numeric constructor and a successful parse both end in Apply_Letter_Rules,
 * so letters and punctuation have one form for comparison. Both printed forms share Counted_Name,
 * and Packed and Unpacked carry the fields through one 32-bit number.
 */
#include "windows_layer/input/input_char.h"

#include <algorithm>
#include <cctype>
#include <iostream>
#include <string_view>

#include "values_objects/support/fatal_error.h"
#include "windows_layer/input/input_char_names.h"

namespace {

// The cut comes before anything is stripped, so modifiers and suffixes count towards the 36
// characters.
constexpr std::size_t parsed_name_limit = 36;

bool Is_Lower_Letter(int code) { return code >= 'a' && code <= 'z'; }
bool Is_Upper_Letter(int code) { return code >= 'A' && code <= 'Z'; }

bool Is_Punctuation(int code) {
  return (code >= 33 && code <= 47) || (code >= 58 && code <= 64) || (code >= 91 && code <= 96) ||
         (code >= 123 && code <= 126);
}

// std::toupper is defined only for unsigned char values and EOF, and a plain char above 127 may be
// negative, hence the cast.
char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

std::string Upper_Cased(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), Upper);
  return text;
}

// Removes the first occurrence of `pattern` from `text`, ignoring letter
// case; answers whether there was one.
bool Remove_First(std::string& text, std::string_view pattern) {
  const auto found = std::search(text.begin(), text.end(), pattern.begin(), pattern.end(),
                                 [](char a, char b) { return Upper(a) == Upper(b); });
  if (found == text.end()) return false;
  text.erase(found, found + static_cast<std::ptrdiff_t>(pattern.size()));
  return true;
}

// The code of a name as given, else of its upper-case form, else -1.
int Find_Code(const std::string& name) {
  // The exact spelling goes first so that "a" stays 97 instead of becoming "A"; "left" has no
  // entry as written and is found as "LEFT".
  const int code = Qv_Find_Input_Code(name.c_str());
  if (code >= 0) return code;
  return Qv_Find_Input_Code(Upper_Cased(name).c_str());
}

// The printed name of a code. A code without a name of its own prints as the
// byte itself when it is 128 to 255, and as "CODE(n)" otherwise.
std::string Code_Name(int code) {
  if (code == 0) return "NO_CHAR(code=0)";
  if (const char* name = Qv_Input_Code_Name(code)) return name;
  if (code >= 128 && code <= 255) return std::string(1, static_cast<char>(code));
  return "CODE(" + std::to_string(code) + ")";
}

// The button state and click count a name ends and starts with.
struct Button_Part {
  int state = Qv_NO_BUTTON_STATE;
  int count = Qv_NO_CLICK_COUNT;
};

// Removes a state suffix ("_DOWN", "_UP", "_CLICK", "_DRAG"; each found
// anywhere, a later one replacing an earlier) and then the click prefix
// before the first underscore of what is left. Without a suffix nothing is
// removed. A suffix without a prefix means one click, or any number of
// clicks when the name had "ANY_".
Button_Part Remove_Button_Part(std::string& rest, bool any) {
  static constexpr struct {
    std::string_view suffix;
    int state;
  } suffixes[] = {{"_DOWN", Qv_BUTTON_DOWN},
                  {"_UP", Qv_BUTTON_UP},
                  {"_CLICK", Qv_BUTTON_CLICK},
                  {"_DRAG", Qv_BUTTON_DRAG}};
  Button_Part part;
  for (const auto& entry : suffixes) {
    if (Remove_First(rest, entry.suffix)) part = {entry.state, 1};
  }
  if (part.state == Qv_NO_BUTTON_STATE) return part;
  const std::size_t underscore = rest.find('_');
  if (underscore != std::string::npos) {
    // "DOUBLE_LEFT_DOWN" is "DOUBLE_LEFT" by now: "DOUBLE_" gives count 2 and "LEFT" remains for
    // the second lookup. An unknown prefix is erased as well and leaves the count at 1.
    const int count = Qv_Find_Click_Prefix(Upper_Cased(rest.substr(0, underscore + 1)).c_str());
    if (count >= 0) part.count = count;
    rest.erase(0, underscore + 1);
  } else if (any) {
    part.count = Qv_ANY_CLICK_COUNT;
  }
  return part;
}

// The parse error goes to the standard output, flushed before the program
// stops.
[[noreturn]] void Stop_On_Unknown_Name(const std::string& name, const std::string& rest) {
  std::cout << "** Quarvel Error: `" << name
            << "' could not be parsed as an Qv_Input_Char because couldn't find `" << rest
            << "'\n";
  // The spellings "SHFT-" and "MET-" were taken out before the lookup, so a hyphen still here
  // belongs to the part that was not understood.
  if (rest.find('-') != std::string::npos) {
    std::cout << "   Maybe because you used a hyphen `-' instead of underscore `_'?\n";
  }
  std::cout.flush();
  Qv_Fatal_Error();
}

// The count is the index, so the order must agree with the click prefix table the parser uses.
// Counts 0 and 1 print nothing: a single click is "LEFT_DOWN", although "SINGLE_LEFT_DOWN" parses
// too.
const char* Click_Prefix_Name(int count) {
  static constexpr const char* names[] = {"",      "",      "DOUBLE_",    "TRIPLE_",
                                          "QUAD_", "FIVE_", "MANYCLICK_", "ANY_"};
  return count >= 0 && count < 8 ? names[count] : "";
}

const char* State_Suffix(int state) {
  switch (state) {
    case Qv_BUTTON_DOWN: return "_DOWN";
    case Qv_BUTTON_UP: return "_UP";
    case Qv_BUTTON_CLICK: return "_CLICK";
    case Qv_BUTTON_DRAG: return "_DRAG";
    default: return "";
  }
}

}  // namespace

Qv_Input_Char::Qv_Input_Char(int code, bool shift, bool control, bool meta, int button_state,
                             int click_count, bool any_modifier)
    : code_(static_cast<std::int16_t>(code)),
      shift_(shift),
      control_(control),
      meta_(meta),
      any_modifier_(any_modifier),
      button_state_(static_cast<std::uint8_t>(button_state & 0xF)),
      click_count_(static_cast<std::uint8_t>(click_count & 0xF)) {
  Apply_Letter_Rules();
}

// Code 97 with shift becomes 65 and keeps shift, 65 without shift gains it, and '!' loses it.
// Digits, the blank and codes from 127 up keep the shift they were given. Equality compares the
// fields one by one, so without these rules the same typed letter could compare unequal.
void Qv_Input_Char::Apply_Letter_Rules() {
  if (Is_Lower_Letter(code_) && shift_) {
    code_ = static_cast<std::int16_t>(code_ - ('a' - 'A'));
  } else if (Is_Upper_Letter(code_)) {
    shift_ = true;
  } else if (Is_Punctuation(code_)) {
    shift_ = false;
  }
}

Qv_Input_Char::Qv_Input_Char(const char* name, bool stop_on_error) {
  const std::string full_name = name != nullptr ? name : "";
  std::string rest = full_name.substr(0, parsed_name_limit);

  // Each pair stops at the first spelling found, wherever it stands in the name, so modifiers may
  // come in any order.
  shift_ = Remove_First(rest, "SHIFT_") || Remove_First(rest, "SHFT-");
  control_ = Remove_First(rest, "CONTROL_") || Remove_First(rest, "^");
  meta_ = Remove_First(rest, "META_") || Remove_First(rest, "MET-");
  // "ANY_" alone means any modifiers; beside a modifier it means any click count.
  const bool any = Remove_First(rest, "ANY_");
  const bool modified = shift_ || control_ || meta_;
  // "ANY_LEFT_DOWN" sets this bit and, as `any` is passed on below, also gets click count 7.
  // "SHIFT_ANY_LEFT_DOWN" gets only the count.
  any_modifier_ = any && !modified;

  // The whole name must be tried before button parts are removed: "PAGE_UP" is a key (347), but
  // without its "_UP" it would be read as a click of "PAGE" (346).
  int code = Find_Code(rest);
  if (code < 0) {
    const Button_Part button = Remove_Button_Part(rest, any);
    button_state_ = static_cast<std::uint8_t>(button.state);
    click_count_ = static_cast<std::uint8_t>(button.count);
    code = Find_Code(rest);
  }
  // When the program is not stopped, the reset also clears modifiers and button fields already
  // set, so callers can recognise failure by code 0.
  if (code < 0) {
    if (stop_on_error) Stop_On_Unknown_Name(full_name, rest);
    *this = Qv_Input_Char();
    return;
  }
  code_ = static_cast<std::int16_t>(code);
  Apply_Letter_Rules();
}

// Without a click count the button state is not printed either. Code 256 with state 1 and count 2
// gives "DOUBLE_LEFT_DOWN".
std::string Qv_Input_Char::Counted_Name() const {
  if (click_count_ == Qv_NO_CLICK_COUNT) return Code_Name(code_);
  // With the any-modifier bit, "ANY_" is already written before the name.
  const bool prefix = !(click_count_ == Qv_ANY_CLICK_COUNT && any_modifier_);
  return (prefix ? Click_Prefix_Name(click_count_) : "") + Code_Name(code_) +
         State_Suffix(button_state_);
}

std::string Qv_Input_Char::Name_Long_Form() const {
  std::string form;
  if (shift_) form += "SHIFT_";
  if (control_) form += "CONTROL_";
  if (meta_) form += "META_";
  if (any_modifier_) form += "ANY_";
  return form + Counted_Name();
}

std::string Qv_Input_Char::Name_Short_Form() const {
  std::string form;
  if (control_) form += "^";
  if (meta_) form += "MET-";
  // A capital always has shift, so the letter itself shows it: control with 65 prints "^A", and
  // parsing that sets shift again.
  if (shift_ && !Is_Upper_Letter(code_)) form += "SHFT-";
  if (any_modifier_) form += "ANY_";
  return form + Counted_Name();
}

bool Qv_Input_Char::Match_Pattern(const Qv_Input_Char& other) const {
  if (!any_modifier_ && !other.any_modifier_ &&
      (shift_ != other.shift_ || control_ != other.control_ || meta_ != other.meta_)) {
    return false;
  }
  // KEYBOARD stands for any code, but only between two characters without a click count, so it
  // does not match button events.
  if (code_ == Qv_CODE_KEYBOARD || other.code_ == Qv_CODE_KEYBOARD) {
    return click_count_ == 0 && other.click_count_ == 0;
  }
  // MOUSE works as a wildcard only in this branch, where both sides have a click count. If one
  // side has none, the code alone decides below: "LEFT" matches "DOUBLE_LEFT_DOWN" when the
  // modifiers agree.
  if (click_count_ != 0 && other.click_count_ != 0) {
    const bool counts = click_count_ == Qv_ANY_CLICK_COUNT ||
                        other.click_count_ == Qv_ANY_CLICK_COUNT ||
                        click_count_ == other.click_count_;
    const bool states = button_state_ == Qv_ANY_BUTTON_STATE ||
                        other.button_state_ == Qv_ANY_BUTTON_STATE ||
                        button_state_ == other.button_state_;
    const bool codes =
        code_ == other.code_ || code_ == Qv_CODE_MOUSE || other.code_ == Qv_CODE_MOUSE;
    return counts && states && codes;
  }
  return code_ == other.code_;
}

int Qv_Input_Char::Plain_Character() const {
  if (any_modifier_ || click_count_ != 0 || code_ >= 256) return 0;
  int character = code_;
  // Control with 'A' gives 65 & 0x1F = 1, and meta then makes it 129. Masking after the addition
  // would lose the meta bit.
  if (control_) character &= 0x1F;
  if (meta_) character += 0x80;
  return character;
}

std::uint32_t Qv_Input_Char::Packed() const {
  // The 16-bit cast keeps a negative code from spreading its sign over the other fields.
  // "SHIFT_DOUBLE_LEFT_DOWN" packs to 0x02110100: count 2, state 1, shift bit, code 0x100.
  return static_cast<std::uint16_t>(code_) | std::uint32_t{shift_} << 16 |
         std::uint32_t{control_} << 17 | std::uint32_t{meta_} << 18 |
         std::uint32_t{any_modifier_} << 19 | std::uint32_t{button_state_} << 20 |
         std::uint32_t{click_count_} << 24;
}

// Fields are set directly, without the letter rules, which the packed character has already been
// through. The cast to 16 signed bits brings a negative code back, and bits 28 to 31 are ignored.
Qv_Input_Char Qv_Input_Char::Unpacked(std::uint32_t packed) {
  Qv_Input_Char character;
  character.code_ = static_cast<std::int16_t>(packed & 0xFFFF);
  character.shift_ = (packed >> 16) & 1;
  character.control_ = (packed >> 17) & 1;
  character.meta_ = (packed >> 18) & 1;
  character.any_modifier_ = (packed >> 19) & 1;
  character.button_state_ = static_cast<std::uint8_t>((packed >> 20) & 0xF);
  character.click_count_ = static_cast<std::uint8_t>((packed >> 24) & 0xF);
  return character;
}

std::ostream& operator<<(std::ostream& stream, const Qv_Input_Char& character) {
  return stream << character.Name_Long_Form();
}
