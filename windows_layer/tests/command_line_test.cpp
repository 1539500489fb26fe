/*
 * Checks how Qv_Split_Command_Line cuts a writable text into words in place. Split_Text hands the
 * splitter a private copy of a text and copies the words out before that copy goes away, so the
 * table cases and the full-vector case compare plain strings. The null-text and random tests call
 * the splitter directly, and the random one holds the returned pointers against the buffer they
 * point into.
 */
#include "windows_layer/entry/command_line.h"

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "windows_layer/tests/test_case_name.h"

namespace {

struct Split {
  int count;
  std::vector<std::string> words;  // the entries after the program name
  bool terminated;                 // the entry after the last one is null
};

// The entries point into buffer, which ends with this call, so the words leave as strings and
// never as pointers.
Split Split_Text(std::string text) {
  char program[] = "/opt/app/bin/app";
  std::vector<char> buffer(text.begin(), text.end());
  buffer.push_back('\0');
  Qv_Argument_Vector arguments;
  const int count = Qv_Split_Command_Line(program, buffer.data(), arguments);
  Split split{count, {}, false};
  // A count below one is an error code and not a number of entries; words then stays empty and
  // terminated false.
  if (count < 1) return split;
  EXPECT_EQ(arguments[0], program);
  for (int i = 1; i < count; ++i) split.words.emplace_back(arguments[i]);
  // At a count of Qv_Argument_Limit this reads the entry with that very index, so the vector needs
  // room for the null beyond its last word.
  split.terminated = arguments[count] == nullptr;
  return split;
}

struct Split_Case {
  const char* what;
  const char* text;
  std::vector<std::string> words;
};

void PrintTo(const Split_Case& c, std::ostream* out) { *out << c.what; }

class Command_Line_Split : public testing::TestWithParam<Split_Case> {};

TEST_P(Command_Line_Split, GivesTheWordsAsTyped) {
  const Split split = Split_Text(GetParam().text);
  EXPECT_EQ(split.count, static_cast<int>(GetParam().words.size()) + 1);
  EXPECT_EQ(split.words, GetParam().words);
  EXPECT_TRUE(split.terminated);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Command_Line_Split,
    testing::Values(
        Split_Case{"empty", "", {}},
        Split_Case{"only separators", " \t  \t", {}},
        Split_Case{"blanks and tabs separate alike", "  one\ttwo \t three ", {"one", "two", "three"}},
        Split_Case{"quoted span keeps its blank and quotes",
                   "plain \"with blank\" last",
                   {"plain", "\"with blank\"", "last"}},
        Split_Case{"escaped quote does not close the span",
                   R"("a\" b" c)",
                   {R"("a\" b")", "c"}},
        Split_Case{"word goes on after the closing quote", "x\"y z\"w v", {"x\"y z\"w", "v"}},
        Split_Case{"unclosed quote runs to the end", "a \"b c\td", {"a", "\"b c\td"}},
        Split_Case{"backslash at the end of a span", "a \"b\\", {"a", "\"b\\"}},
        Split_Case{"backslash outside a span is plain", "a\\ b", {"a\\", "b"}},
        Split_Case{"backslash escapes a blank in a span", "\"a\\ b\" c", {"\"a\\ b\"", "c"}}),
    [](const testing::TestParamInfo<Split_Case>& info) {
      return Test_Case_Name(info.index, info.param.what);
    });

// The last word is followed by a blank too, so a trailing separator must not count as one more
// word.
std::string Words(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "w" + std::to_string(i) + " ";
  return text;
}

TEST(Command_Line_Split, SixtyThreeWordsFillTheVectorAndSixtyFourDoNot) {
  // 63 words, w0 to w62, and the program name make the limit of 64. One word more gives the error
  // code, which Split_Text passes on unchanged.
  const Split full = Split_Text(Words(Qv_Argument_Limit - 1));
  EXPECT_EQ(full.count, Qv_Argument_Limit);
  EXPECT_EQ(full.words.back(), "w62");
  EXPECT_TRUE(full.terminated);

  EXPECT_EQ(Split_Text(Words(Qv_Argument_Limit)).count, Qv_Too_Many_Arguments);
}

TEST(Command_Line_Split, NullTextGivesOnlyTheProgramName) {
  char program[] = "app";
  Qv_Argument_Vector arguments;
  EXPECT_EQ(Qv_Split_Command_Line(program, nullptr, arguments), 1);
  EXPECT_EQ(arguments[1], nullptr);
}

// Random texts of blanks, tabs, quotes, backslashes and letters, each in a
// buffer of exactly its size: the words lie in the text in order, each ends
// at a terminator, and every character outside the words is a separator.
TEST(Command_Line_Split, RandomTextsSplitIntoTheirWords) {
  // The fixed seed gives the same texts on each run, so a failure can be repeated.
  std::mt19937 random(20261221);
  const char alphabet[] = {' ', '\t', '"', '\\', 'a', 'b'};
  char program[] = "app";
  for (int round = 0; round < 5000; ++round) {
    // Lengths run from 0 to 23, so empty texts are tried as well.
    std::string text(random() % 24, ' ');
    for (char& c : text) c = alphabet[random() % sizeof alphabet];
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    Qv_Argument_Vector arguments;
    const int count = Qv_Split_Command_Line(program, buffer.data(), arguments);
    ASSERT_GE(count, 1) << text;
    ASSERT_EQ(arguments[count], nullptr) << text;

    std::vector<bool> in_word(text.size(), false);
    std::size_t previous_end = 0;
    for (int i = 1; i < count; ++i) {
      const std::size_t start = static_cast<std::size_t>(arguments[i] - buffer.data());
      const std::size_t length = std::strlen(arguments[i]);
      // Words may neither overlap nor go backwards. A later word starting exactly at previous_end
      // would sit on the terminator just passed, and the length check below would reject it as
      // empty.
      ASSERT_GE(start, previous_end) << text;
      ASSERT_GT(length, 0u) << text;
      ASSERT_LE(start + length, text.size()) << text;
      // text is the untouched original, so this also shows that quotes and backslashes inside a
      // word stay as they were.
      EXPECT_EQ(text.substr(start, length), std::string(arguments[i])) << text;
      for (std::size_t k = start; k < start + length; ++k) in_word[k] = true;
      previous_end = start + length;
    }
    for (std::size_t k = 0; k < text.size(); ++k) {
      if (!in_word[k]) {
        EXPECT_TRUE(text[k] == ' ' || text[k] == '\t') << text << " at " << k;
      }
    }
  }
}

}  // namespace
