/*
 * Pins down how key numbers and typed characters become event codes, with -1 meaning no event. One
 * function serves both, and its second argument selects typed characters. That path keeps state
 * between calls, because a lead byte changes how the next character is read, so the order of calls
 * matters.
 */
#include "windows_layer/input/key_translation.h"

#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(Key_Translation, KeyNumbers) {
  struct Case {
    int key, code;
  };
  // Keys 112 and 131 lie 19 apart, as do their codes 267 and 286, so a number within that run
  // keeps its offset: 127 gives 267 + 15 = 282, as the typed cases below confirm.
  const Case cases[] = {
      {46, 127},  {27, 27},   {8, 8},     {32, 32},   {9, 9},     {13, 13},
      {112, 267}, {131, 286}, {144, 313}, {37, 315},  {38, 316},  {40, 317},
      {39, 318},  {33, 319},  {34, 320},  {41, 321},  {47, 323},  {35, 330},
      {36, 331},  {19, 332},  {3, 333},   {12, 334},  {43, 335},  {45, 336},
      // Special keys without an entry make no event: F21, PrintScreen, the
      // keypad separator and decimal keys, Shift, Scroll Lock.
      {132, -1},  {44, -1},   {108, -1},  {110, -1},  {16, -1},   {145, -1},
      // Other keys give themselves when printable.
      {65, 65},   {48, 48},   {200, -1},  {0, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(Qv_Translate_Key(c.key, false), c.code) << c.key;
}

TEST(Key_Translation, SpecialKeySet) {
  std::set<int> expected = {1, 2, 3, 4, 12, 43, 44, 45, 46, 47, 108, 110, 144, 145};
  for (int key = 16; key <= 20; ++key) expected.insert(key);
  for (int key = 33; key <= 41; ++key) expected.insert(key);
  for (int key = 112; key <= 135; ++key) expected.insert(key);
  // The loop runs past both ends of the set, so a key wrongly counted as special fails just like
  // one that is left out.
  for (int key = -1; key <= 256; ++key) {
    EXPECT_EQ(Qv_Is_Special_Key(key), expected.count(key) == 1) << key;
  }
}

struct Typed_Case {
  const char* what;
  std::vector<int> characters;
  std::vector<int> codes;
};

TEST(Key_Translation, TypedCharacters) {
  const Typed_Case cases[] = {
      {"printable", {'a', ' ', '~'}, {'a', ' ', '~'}},
      {"editing controls", {8, 9, 13, 27}, {8, 9, 13, 27}},
      {"control characters with a key entry", {3, 12, 19}, {333, 334, 332}},
      {"127 and 128 are the key numbers of F16 and F17", {127, 128}, {282, 283}},
      {"control characters without one", {1, 10, 26, 0}, {-1, -1, -1, -1}},
      {"half-width katakana", {160, 223}, {160, 223}},
      {"lead byte and printable second byte", {129, 'A', 1}, {129, 'A', -1}},
      {"lead byte and control second byte", {224, 7, 7}, {224, 7, -1}},
      {"lead byte as second byte", {159, 252, 7}, {159, 252, -1}},
      {"outside every range", {253, 254, 255}, {-1, -1, -1}},
  };
  for (const Typed_Case& c : cases) {
    // A lead byte left over from the previous case would swallow the first character of this one.
    // The 'x' uses it up as a second byte, or passes as an ordinary printable character when
    // nothing is pending.
    Qv_Translate_Key('x', true);  // no lead byte pending
    std::vector<int> codes;
    for (int character : c.characters) codes.push_back(Qv_Translate_Key(character, true));
    EXPECT_EQ(codes, c.codes) << c.what;
  }
}

}  // namespace
