#include "windows_layer/input/key_translation.h"

#include "values_objects/support/hash_table.h"
#include "windows_layer/input/input_char.h"

namespace {

constexpr int key_bucket_count = 53;

bool Is_Printable(int number) { return number >= 32 && number <= 126; }

// Key number to code.
const Qv_Int_Int_Table& Key_Codes() {
  static const Qv_Int_Int_Table* table = [] {
    auto* keys = new Qv_Int_Int_Table(key_bucket_count);
    struct Entry {
      int key;
      int code;
    };
    static constexpr Entry entries[] = {
        {46, Qv_CODE_DELETE},  // Delete
        {27, 27},              // Escape
        {8, 8},                // Backspace
        {32, 32},              // Space
        {9, 9},                // Tab
        {13, 13},              // Return
        {144, Qv_CODE_NUMLOCK},
        {37, 315},  // Left arrow
        {38, 316},  // Up arrow
        {40, 317},  // Down arrow
        {39, 318},  // Right arrow
        {33, 319},  // Prior (page up)
        {34, 320},  // Next (page down)
        {41, 321},  // Select
        {47, 323},  // Help
        {35, 330},  // End gives DO
        {36, 331},  // Home
        {19, 332},  // Pause gives BREAK
        {3, 333},   // Cancel
        {12, 334},  // Clear
        {43, 335},  // Execute
        {45, 336},  // Insert gives INSERT_CHAR
    };
    for (const Entry& entry : entries) keys->Set(entry.key, entry.code);
    constexpr int first_function_key = 112;  // F1 .. F20 give their names
    for (int n = 0; n < 20; ++n) keys->Set(first_function_key + n, Qv_CODE_F1 + n);
    return keys;
  }();
  return *table;
}

// Whether the code of the last character came from a Shift-JIS lead byte,
// so that the next character is its second byte.
bool after_lead_byte = false;

int Translate_Character(int character) {
  const bool second_byte = after_lead_byte;
  after_lead_byte = false;
  if (Is_Printable(character) || second_byte || (character >= 160 && character <= 223)) {
    return character;
  }
  if ((character >= 129 && character <= 159) || (character >= 224 && character <= 252)) {
    after_lead_byte = true;
    return character;
  }
  const int code = Key_Codes().Get(character);
  return code != 0 ? code : -1;
}

}  // namespace

bool Qv_Is_Special_Key(int key_number) {
  switch (key_number) {
    case 1: case 2: case 3: case 4: case 12:
    case 108: case 110: case 144: case 145:
      return true;
    default:
      return (key_number >= 16 && key_number <= 20) || (key_number >= 33 && key_number <= 41) ||
             (key_number >= 43 && key_number <= 47) || (key_number >= 112 && key_number <= 135);
  }
}

int Qv_Translate_Key(int number, bool is_character) {
  if (is_character) return Translate_Character(number);
  const int code = Key_Codes().Get(number);
  if (code != 0) return code;
  return !Qv_Is_Special_Key(number) && Is_Printable(number) ? number : -1;
}
