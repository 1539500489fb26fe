#include "windows_layer/command_line.h"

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

Split Split_Text(std::string text) {
  char program[] = "/opt/app/bin/app";
  std::vector<char> buffer(text.begin(), text.end());
  buffer.push_back('\0');
  Qv_Argument_Vector arguments;
  const int count = Qv_Split_Command_Line(program, buffer.data(), arguments);
  Split split{count, {}, false};
  if (count < 1) return split;
  EXPECT_EQ(arguments[0], program);
  for (int i = 1; i < count; ++i) split.words.emplace_back(arguments[i]);
  split.terminated = arguments[count] == nullptr;
  return split;
}

struct Split_Case {
  const char* what;
  const char* text;
  std::vector<std::string> words;
};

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

std::string Words(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "w" + std::to_string(i) + " ";
  return text;
}

TEST(Command_Line_Split, SixtyThreeWordsFillTheVectorAndSixtyFourDoNot) {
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

}  // namespace
