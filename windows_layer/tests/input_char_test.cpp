/*
 * Checks how an input character is built from fields or a name, printed in a long and a short
 * form, matched against a pattern and packed into 32 bits. The tables describe characters as
 * Fields, which Make turns into the real type and Expect_Fields compares getter by getter.
 * Construction already adjusts letters and shift, so an expected result can differ from the fields
 * given. The same rules carry through parsing and printing, and one test sends names through both
 * to show that they agree.
 */
#include "windows_layer/input/input_char.h"

#include <unistd.h>

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "windows_layer/input/input_char_names.h"
#include "windows_layer/tests/test_case_name.h"

namespace {

// The fields of an input character, for tables of expected results.
struct Fields {
  int code;
  // The defaults let a table row name only what differs from a plain key: no modifiers, no button
  // state and no clicks.
  bool shift = false, control = false, meta = false, any_modifier = false;
  int state = 0, count = 0;
};

Qv_Input_Char Make(const Fields& f) {
  // The constructor takes the any-modifier flag last, after state and count, unlike the order in
  // Fields.
  return Qv_Input_Char(f.code, f.shift, f.control, f.meta, f.state, f.count, f.any_modifier);
}

// Compares each getter by itself, so a failure names the field that is wrong, and what tells which
// table row it came from.
void Expect_Fields(const Qv_Input_Char& c, const Fields& f, const std::string& what) {
  EXPECT_EQ(c.Code(), f.code) << what;
  EXPECT_EQ(c.Shift(), f.shift) << what;
  EXPECT_EQ(c.Control(), f.control) << what;
  EXPECT_EQ(c.Meta(), f.meta) << what;
  EXPECT_EQ(c.Any_Modifier(), f.any_modifier) << what;
  EXPECT_EQ(c.Button_State(), f.state) << what;
  EXPECT_EQ(c.Click_Count(), f.count) << what;
}

TEST(Input_Char, LetterAndShiftRulesOfConstruction) {
  struct Case {
    Fields given, stored;
  };
  // Shift turns a small letter into its capital, and a capital gets shift even when none is given.
  // Signs such as '!' lose shift, while digits, the space and codes like 267 keep it. State and
  // count keep only their low four bits, so 0x11 is stored as 1 and 0x12 as 2.
  const Case cases[] = {
      {{.code = 'a', .shift = true}, {.code = 'A', .shift = true}},
      {{.code = 'z', .shift = true}, {.code = 'Z', .shift = true}},
      {{.code = 'a'}, {.code = 'a'}},
      {{.code = 'Q'}, {.code = 'Q', .shift = true}},
      {{.code = '!', .shift = true}, {.code = '!'}},
      {{.code = '~', .shift = true}, {.code = '~'}},
      {{.code = '[', .shift = true}, {.code = '['}},
      {{.code = '1', .shift = true}, {.code = '1', .shift = true}},
      {{.code = ' ', .shift = true}, {.code = ' ', .shift = true}},
      {{.code = 267, .shift = true}, {.code = 267, .shift = true}},
      {{.code = 256, .state = 0x11, .count = 0x12}, {.code = 256, .state = 1, .count = 2}},
  };
  for (const Case& c : cases) {
    Expect_Fields(Make(c.given), c.stored, "code " + std::to_string(c.given.code));
  }
}

struct Parse_Case {
  const char* name;
  Fields fields;
};

// The test library finds this by the argument's type and prints the name in failures instead of
// the raw bytes of the struct.
void PrintTo(const Parse_Case& c, std::ostream* out) { *out << c.name; }

class Input_Char_Parse : public testing::TestWithParam<Parse_Case> {};

TEST_P(Input_Char_Parse, GivesTheFields) {
  Expect_Fields(Qv_Input_Char(GetParam().name), GetParam().fields, GetParam().name);
}

// A state without a click prefix means one click. ANY_ before a button means any modifier, and any
// click count too (7) unless a count such as DOUBLE_ follows; after SHIFT_ it means only the
// count. Words are read in either letter case, but a single letter keeps its own: "^a" and "^A"
// differ. An unknown prefix before a known name is passed over. The last name has exactly 36
// characters before "junk".
INSTANTIATE_TEST_SUITE_P(
    Names, Input_Char_Parse,
    testing::Values(
        Parse_Case{"LEFT", {.code = 256}},
        Parse_Case{"LEFT_DOWN", {.code = 256, .state = 1, .count = 1}},
        Parse_Case{"DOUBLE_LEFT_DOWN", {.code = 256, .state = 1, .count = 2}},
        Parse_Case{"ANY_LEFT_DOWN", {.code = 256, .any_modifier = true, .state = 1, .count = 7}},
        Parse_Case{"SHIFT_ANY_LEFT_DOWN", {.code = 256, .shift = true, .state = 1, .count = 7}},
        Parse_Case{"ANY_DOUBLE_RIGHT_UP",
                   {.code = 258, .any_modifier = true, .state = 2, .count = 2}},
        Parse_Case{"triple_middle_click", {.code = 257, .state = 4, .count = 3}},
        Parse_Case{"MANYCLICK_MOUSE_DRAG", {.code = 262, .state = 5, .count = 6}},
        Parse_Case{"UNKNOWNPREFIX_LEFT_DOWN", {.code = 256, .state = 1, .count = 1}},
        Parse_Case{"MIDDLE_up", {.code = 257, .state = 2, .count = 1}},
        Parse_Case{"^a", {.code = 'a', .control = true}},
        Parse_Case{"^A", {.code = 'A', .shift = true, .control = true}},
        Parse_Case{"SHIFT_a", {.code = 'A', .shift = true}},
        Parse_Case{"SHIFT_!", {.code = '!'}},
        Parse_Case{"SHIFT_META_F1", {.code = 267, .shift = true, .meta = true}},
        Parse_Case{"shift_meta_f1", {.code = 267, .shift = true, .meta = true}},
        Parse_Case{"SHFT-MET-F1", {.code = 267, .shift = true, .meta = true}},
        Parse_Case{"META_CONTROL_SHIFT_L", {.code = 'L', .shift = true, .control = true, .meta = true}},
        Parse_Case{"CONTROL_BACKSPACE", {.code = 8, .control = true}},
        Parse_Case{"ANY_TAB", {.code = 9, .any_modifier = true}},
        Parse_Case{"linefeed", {.code = 10}},
        Parse_Case{"SPACE", {.code = 32}},
        Parse_Case{" ", {.code = 32}},
        Parse_Case{"PAGE_DOWN", {.code = 349}},
        Parse_Case{"KEYBOARD", {.code = 359}},
        // Only the first 36 characters are read.
        Parse_Case{"SHIFT_CONTROL_META_MANYCLICK_LEFT_UPjunk",
                   {.code = 256, .shift = true, .control = true, .meta = true, .state = 2,
                    .count = 6}}),
    [](const testing::TestParamInfo<Parse_Case>& info) {
      // The test library wants unique names made of letters, digits and underscores, which "^a"
      // and " " are not, so the index is passed along with the text.
      return Test_Case_Name(info.index, info.param.name);
    });

TEST(Input_Char, UnknownNameWithoutStoppingGivesCodeZero) {
  // With false as the second argument an unknown name does not stop the program. Nothing of the
  // name is kept: the _DOWN at its end leaves state and count at 0.
  Expect_Fields(Qv_Input_Char("NOT_A_KEY_DOWN", false), {.code = 0}, "NOT_A_KEY_DOWN");
  Expect_Fields(Qv_Input_Char("", false), {.code = 0}, "empty");
}

// The parse error goes to the standard output; the death test reads the
// error stream, so the child sends its standard output there.
void Parse_With_Output_On_Error_Stream(const char* name) {
  // This runs in the child process of the death test, so the output of the test program itself is
  // not redirected.
  dup2(STDERR_FILENO, STDOUT_FILENO);
  Qv_Input_Char character(name);
}

TEST(Input_CharDeathTest, UnknownNameStopsWithItsMessage) {
  // The message gives the whole name and then the part left after the known prefix SHIFT_ was
  // taken off.
  EXPECT_DEATH(Parse_With_Output_On_Error_Stream("SHIFT_XYZZY"),
               "^\\*\\* Quarvel Error: `SHIFT_XYZZY' could not be parsed as an Qv_Input_Char "
               "because couldn't find `XYZZY'\n\\*\\*  Program aborted\\.");
  // A hyphen in the part that was not found adds the hint about underscores. It is not wrong
  // everywhere: the short form "SHFT-MET-F1" parses.
  EXPECT_DEATH(Parse_With_Output_On_Error_Stream("LEFT-DOWN"),
               "couldn't find `LEFT-DOWN'\n   Maybe because you used a hyphen `-' instead of "
               "underscore `_'\\?\n\\*\\*  Program aborted\\.");
}

struct Print_Case {
  Fields fields;
  const char* long_form;
  const char* short_form;
};

void PrintTo(const Print_Case& c, std::ostream* out) { *out << c.long_form; }

class Input_Char_Print : public testing::TestWithParam<Print_Case> {};

TEST_P(Input_Char_Print, WritesBothForms) {
  const Qv_Input_Char c = Make(GetParam().fields);
  EXPECT_EQ(c.Name_Long_Form(), GetParam().long_form);
  EXPECT_EQ(c.Name_Short_Form(), GetParam().short_form);
  std::ostringstream stream;
  // The stream operator must write the long form, never the short one.
  stream << c;
  EXPECT_EQ(stream.str(), GetParam().long_form);
}

// The long form puts shift, control and meta in that order, while the short form starts with ^,
// then MET- and SHFT-. A capital shows its shift in the long form only, since "A" already implies
// it. One click gets no prefix, state 3 prints the bare button name, and any modifier together
// with any count gives a single ANY_.
INSTANTIATE_TEST_SUITE_P(
    Forms, Input_Char_Print,
    testing::Values(
        Print_Case{{.code = 256}, "LEFT", "LEFT"},
        Print_Case{{.code = 256, .state = 1, .count = 1}, "LEFT_DOWN", "LEFT_DOWN"},
        Print_Case{{.code = 256, .state = 1, .count = 2}, "DOUBLE_LEFT_DOWN", "DOUBLE_LEFT_DOWN"},
        Print_Case{{.code = 258, .state = 3, .count = 1}, "RIGHT", "RIGHT"},
        Print_Case{{.code = 262, .state = 5, .count = 6}, "MANYCLICK_MOUSE_DRAG",
                   "MANYCLICK_MOUSE_DRAG"},
        Print_Case{{.code = 256, .any_modifier = true, .state = 1, .count = 7}, "ANY_LEFT_DOWN",
                   "ANY_LEFT_DOWN"},
        Print_Case{{.code = 256, .shift = true, .state = 2, .count = 7}, "SHIFT_ANY_LEFT_UP",
                   "SHFT-ANY_LEFT_UP"},
        Print_Case{{.code = 267, .shift = true, .meta = true}, "SHIFT_META_F1", "MET-SHFT-F1"},
        Print_Case{{.code = 'a', .control = true}, "CONTROL_a", "^a"},
        Print_Case{{.code = 'A'}, "SHIFT_A", "A"},
        Print_Case{{.code = 'x', .control = true, .meta = true, .any_modifier = true},
                   "CONTROL_META_ANY_x", "^MET-ANY_x"},
        Print_Case{{.code = 32}, " ", " "},
        Print_Case{{.code = 10}, "NEWLINE", "NEWLINE"},
        Print_Case{{.code = 0}, "NO_CHAR(code=0)", "NO_CHAR(code=0)"},
        Print_Case{{.code = 328, .shift = true, .control = true, .meta = true,
                    .any_modifier = true, .state = 4, .count = 6},
                   "SHIFT_CONTROL_META_ANY_MANYCLICK_COMPOSE_CHARACTER_CLICK",
                   "^MET-SHFT-ANY_MANYCLICK_COMPOSE_CHARACTER_CLICK"},
        // Codes without a name of their own never stop the program.
        Print_Case{{.code = 0xE9}, "\xE9", "\xE9"},
        Print_Case{{.code = 1, .control = true}, "CONTROL_CODE(1)", "^CODE(1)"},
        Print_Case{{.code = 263}, "CODE(263)", "CODE(263)"},
        Print_Case{{.code = -1}, "CODE(-1)", "CODE(-1)"}),
    [](const testing::TestParamInfo<Print_Case>& info) {
      return Test_Case_Name(info.index, info.param.long_form);
    });

TEST(Input_Char, NamesOfEveryRunOfCodes) {
  struct Case {
    int code;
    const char* name;
  };
  // Most codes here stand at the ends of a run of names, where a shift by one would show: F20 is
  // 267 + 19 = 286, and L1 follows at 287. Codes 264 and 360 have no name and print as numbers.
  const Case cases[] = {
      {8, "BACKSPACE"}, {9, "TAB"},          {13, "RETURN"},     {27, "ESC"},
      {127, "DELETE"},  {'~', "~"},          {256, "LEFT"},      {262, "MOUSE"},
      {264, "CODE(264)"}, {266, "RUBOUT"},   {286, "F20"},       {287, "L1"},
      {296, "L10"},     {297, "R1"},         {311, "R15"},       {312, "ENTER"},
      {314, "SCROLL_LOCK"}, {315, "LEFT_ARROW"}, {318, "RIGHT_ARROW"}, {319, "PRIOR"},
      {324, "ALT_GRAPH"}, {325, "FIND"},     {331, "HOME"},      {332, "BREAK"},
      {341, "USER"},    {342, "PF1"},        {346, "PAGE"},      {347, "PAGE_UP"},
      {349, "PAGE_DOWN"}, {350, "UNDO"},     {359, "KEYBOARD"},  {360, "CODE(360)"},
  };
  for (const Case& c : cases) EXPECT_EQ(Make({.code = c.code}).Name_Long_Form(), c.name);
}

// Every named key with every modifier combination (or the any-modifier bit),
// and the buttons with every state and count, print to a name that parses
// back to the same character. Two forms cannot come back: "^" alone is the
// control prefix, and a capital letter always has shift, beside which "ANY_"
// means any click count; and names longer than the 36 characters read.
TEST(Input_Char, LongFormsParseBack) {
  for (int code = 1; code <= 359; ++code) {
    if (code == '^' || Qv_Input_Code_Name(code) == nullptr) continue;
    // Values 0 to 7 are read as bits, 1 for shift, 2 for control and 4 for meta; 8 has none of
    // these bits and stands for the any-modifier flag.
    for (int modifiers = 0; modifiers <= 8; ++modifiers) {
      if (modifiers == 8 && code >= 'A' && code <= 'Z') continue;
      const Qv_Input_Char c(code, modifiers & 1, modifiers & 2, modifiers & 4, 0, 0, modifiers == 8);
      const std::string name = c.Name_Long_Form();
      // The limit itself is still tested: SHIFT_CONTROL_META_ has 19 characters and
      // COMPOSE_CHARACTER 17, together 36.
      if (name.size() > 36) continue;
      EXPECT_EQ(Qv_Input_Char(name.c_str()), c) << name;
    }
  }
  for (int code : {256, 257, 258, 262}) {
    // These are the states with a word of their own: down, up, click and drag. State 3 is left out
    // because it prints as the bare button and would come back as 0.
    for (int state : {1, 2, 4, 5}) {
      // Count 7 is left out because ANY_ without a shift before it is also read as any modifier.
      for (int count = 1; count <= 6; ++count) {
        for (bool shift : {false, true}) {
          const Qv_Input_Char c(code, shift, false, false, state, count);
          const std::string name = c.Name_Long_Form();
          EXPECT_EQ(Qv_Input_Char(name.c_str()), c) << name;
        }
      }
    }
  }
}

struct Match_Case {
  const char* event;
  const char* pattern;
  bool matches;
};

void PrintTo(const Match_Case& c, std::ostream* out) {
  *out << c.event << (c.matches ? " matches " : " does not match ") << c.pattern;
}

class Input_Char_Match : public testing::TestWithParam<Match_Case> {};

// Matching must not depend on which side is the pattern, so each pair is tried in both directions.
TEST_P(Input_Char_Match, IsSymmetric) {
  const Qv_Input_Char event(GetParam().event);
  const Qv_Input_Char pattern(GetParam().pattern);
  EXPECT_EQ(event.Match_Pattern(pattern), GetParam().matches);
  EXPECT_EQ(pattern.Match_Pattern(event), GetParam().matches);
}

// A bare button name matches that button in any state and with any click count, but once the
// pattern has a state, the count must agree as well. MOUSE stands for any button when both sides
// have the same state; "LEFT" without a state does not match it. KEYBOARD stands for keys and not
// for buttons. Modifiers must be equal unless one side has ANY_, and after SHIFT_ that word frees
// only the count, so shift is still required.
INSTANTIATE_TEST_SUITE_P(
    Patterns, Input_Char_Match,
    testing::Values(Match_Case{"LEFT_DOWN", "LEFT_DOWN", true},
                    Match_Case{"LEFT_UP", "LEFT", true},
                    Match_Case{"DOUBLE_LEFT_DOWN", "LEFT", true},
                    Match_Case{"LEFT_UP", "LEFT_DOWN", false},
                    Match_Case{"DOUBLE_LEFT_DOWN", "LEFT_DOWN", false},
                    Match_Case{"RIGHT_DOWN", "LEFT_DOWN", false},
                    Match_Case{"RIGHT_DOWN", "MOUSE_DOWN", true},
                    Match_Case{"LEFT", "MOUSE", false},
                    Match_Case{"SHIFT_LEFT_DOWN", "LEFT_DOWN", false},
                    Match_Case{"SHIFT_CONTROL_TRIPLE_MIDDLE_UP", "ANY_MOUSE_UP", true},
                    Match_Case{"SHIFT_DOUBLE_LEFT_DOWN", "SHIFT_ANY_LEFT_DOWN", true},
                    Match_Case{"DOUBLE_LEFT_DOWN", "SHIFT_ANY_LEFT_DOWN", false},
                    Match_Case{"a", "KEYBOARD", true},
                    Match_Case{"SHIFT_A", "KEYBOARD", false},
                    Match_Case{"SHIFT_A", "ANY_KEYBOARD", true},
                    Match_Case{"LEFT_DOWN", "ANY_KEYBOARD", false},
                    Match_Case{"SHIFT_META_F1", "SHIFT_META_F1", true},
                    Match_Case{"SHIFT_F1", "SHIFT_META_F1", false},
                    Match_Case{"CONTROL_TAB", "ANY_TAB", true}),
    [](const testing::TestParamInfo<Match_Case>& info) {
      return Test_Case_Name(info.index, std::string(info.param.event) + "_" + info.param.pattern);
    });

TEST(Input_Char, AnyButtonStateMatchesEveryState) {
  // Built from numbers to set the any-state value directly. Only the state is free: the count of 1
  // is still compared, so a double click does not match.
  const Qv_Input_Char any_state(256, false, false, false, Qv_ANY_BUTTON_STATE, 1);
  EXPECT_TRUE(any_state.Match_Pattern(Qv_Input_Char("LEFT_UP")));
  EXPECT_TRUE(Qv_Input_Char("LEFT_DRAG").Match_Pattern(any_state));
  EXPECT_FALSE(any_state.Match_Pattern(Qv_Input_Char("DOUBLE_LEFT_UP")));
}

TEST(Input_Char, PlainCharacter) {
  struct Case {
    Fields fields;
    int plain;
  };
  // Control keeps the low five bits, so 'a' (97) becomes 1, and meta adds 0x80, which gives 0x81
  // for both together. The result is 0 for a character with the any-modifier flag or a button
  // state, and for codes from 256 up, which do not fit in a byte.
  const Case cases[] = {
      {{.code = 'a'}, 'a'},
      {{.code = 'a', .control = true}, 1},
      {{.code = 'a', .meta = true}, 'a' + 0x80},
      {{.code = 'a', .control = true, .meta = true}, 0x81},
      {{.code = 13}, 13},
      {{.code = 'a', .any_modifier = true}, 0},
      {{.code = 'a', .state = 1, .count = 1}, 0},
      {{.code = 256}, 0},
      {{.code = 267}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Make(c.fields).Plain_Character(), c.plain) << c.fields.code;
}

TEST(Input_Char, PackedBitPositions) {
  const Qv_Input_Char c(300, true, false, true, 5, 6, true);
  // The code fills the low 16 bits, then come one bit each for shift, control, meta and any
  // modifier, four bits for the state from bit 20, and the count from bit 24. Control is off here,
  // so bit 17 stays clear and is checked by itself below.
  const std::uint32_t expected = 300u | 1u << 16 | 1u << 18 | 1u << 19 | 5u << 20 | 6u << 24;
  EXPECT_EQ(c.Packed(), expected);
  EXPECT_EQ(Qv_Input_Char::Unpacked(expected), c);
  EXPECT_EQ(Qv_Input_Char(0, false, true, false, 0, 0).Packed(), 1u << 17);
  // A negative code must fill only its own 16 bits, or it would set the modifier bits above them.
  // Unpacking extends the sign again, so 0xFFFF comes back as -1 and not as 65535.
  EXPECT_EQ(Qv_Input_Char(-1, false, false, false, 0, 0).Packed(), 0xFFFFu);
  EXPECT_EQ(Qv_Input_Char::Unpacked(0xFFFFu).Code(), -1);
}

}  // namespace
