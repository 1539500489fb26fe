/*
 * Holds the vocabulary that input characters are parsed from and printed with. The constant runs
 * and prefixes below are loaded into two name tables when a lookup function is first called, and
 * all three lookups then share that single instance. Codes are searched in both directions,
 * prefixes only from name to count.
 */
#include "windows_layer/input/input_char_names.h"

#include "values_objects/support/hash_table.h"

namespace {

constexpr int name_bucket_count = 190;
constexpr int prefix_bucket_count = 8;

constexpr int first_printable = 32;
constexpr int last_printable = 126;

// Names of consecutive codes, from `first_code` on.
struct Name_Run {
  int first_code;
  // Unused places are null and end the run; F1 to F20 fill all 20, so a longer run needs a larger
  // array.
  const char* names[20];
};

// A name's code is its run's first code plus its position: "KEYBOARD" is 350 + 9 = 359. Inserting
// a name shifts those after it, which must stay in step with the Qv_CODE constants and the numbers
// in key_translation.cpp. Codes 10 and 32 have two names each, and both parse.
constexpr Name_Run name_runs[] = {
    {8, {"BACKSPACE", "TAB", "NEWLINE"}},
    {10, {"LINEFEED"}},
    {13, {"RETURN"}},
    {27, {"ESC"}},
    {32, {"SPACE"}},
    {127, {"DELETE"}},
    {256,
     {"LEFT", "MIDDLE", "RIGHT", "MOUSE_MOVED", "MOUSE_ENTER_WINDOW", "MOUSE_LEAVE_WINDOW",
      "MOUSE"}},
    {266, {"RUBOUT"}},
    {267, {"F1",  "F2",  "F3",  "F4",  "F5",  "F6",  "F7",  "F8",  "F9",  "F10",
           "F11", "F12", "F13", "F14", "F15", "F16", "F17", "F18", "F19", "F20"}},
    {287, {"L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8", "L9", "L10"}},
    {297, {"R1", "R2", "R3", "R4", "R5", "R6", "R7", "R8", "R9", "R10", "R11", "R12", "R13",
           "R14", "R15"}},
    {312, {"ENTER", "NUMLOCK", "SCROLL_LOCK"}},
    {315, {"LEFT_ARROW", "UP_ARROW", "DOWN_ARROW", "RIGHT_ARROW"}},
    {319, {"PRIOR", "NEXT", "SELECT", "MENU", "HELP", "ALT_GRAPH"}},
    {325, {"FIND", "INSERT", "REMOVE", "COMPOSE_CHARACTER", "INSERT_HERE", "DO", "HOME"}},
    {332, {"BREAK", "CANCEL", "CLEAR", "EXECUTE", "INSERT_CHAR", "INSERT_LINE", "DELETE_LINE",
           "DELETE_CHAR", "CLEAR_LINE", "USER"}},
    {342, {"PF1", "PF2", "PF3", "PF4", "PAGE"}},
    {347, {"PAGE_UP", "END", "PAGE_DOWN"}},
    {350, {"UNDO", "REDO", "PRINT", "CUT", "OPEN", "PASTE", "FRONT", "COPY", "PROPS",
           "KEYBOARD"}},
};

struct Click_Prefix {
  const char* prefix;
  int count;
};

constexpr Click_Prefix click_prefixes[] = {
    {"SINGLE_", 1}, {"DOUBLE_", 2}, {"TRIPLE_", 3},    {"QUAD_", 4},
    {"FIVE_", 5},   {"MANYCLICK_", 6}, {"ANY_", 7},
};

struct Name_Tables {
  Qv_Name_Int_Table codes{name_bucket_count};
  Qv_Name_Int_Table prefixes{prefix_bucket_count};
  // The one-character names of the printable characters; the tables keep
  // pointers into it.
  char printable_names[last_printable - first_printable + 1][2] = {};

  Name_Tables() {
    for (int code = first_printable; code <= last_printable; ++code) {
      char* name = printable_names[code - first_printable];
      // The second char stays zero from the member's initialiser and ends the string.
      name[0] = static_cast<char>(code);
      codes.Set(name, code);
    }
    for (const Name_Run& run : name_runs) {
      int code = run.first_code;
      for (const char* name : run.names) {
        if (name == nullptr) break;
        codes.Set(name, code++);
      }
    }
    for (const Click_Prefix& entry : click_prefixes) prefixes.Set(entry.prefix, entry.count);
  }
};

// The instance is built in place and never copied or moved, which keeps the pointers into
// printable_names valid.
const Name_Tables& Tables() {
  static const Name_Tables tables;
  return tables;
}

}  // namespace

int Qv_Find_Input_Code(const char* name) { return Tables().codes.Get(name); }

// The text belongs to the tables or is a literal, so the caller must not free it.
const char* Qv_Input_Code_Name(int code) { return Tables().codes.Find_Name(code); }

int Qv_Find_Click_Prefix(const char* prefix) { return Tables().prefixes.Get(prefix); }
