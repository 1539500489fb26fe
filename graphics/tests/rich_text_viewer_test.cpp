// Rich texts broken into lines to fit a width, and the viewer that draws them.
#include "graphics/text/rich_text_viewer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/standard_styles.h"
#include "graphics/redraw/stacking.h"
#include "graphics/text/rich_text.h"
#include "graphics/text/text_viewing_context.h"
#include "scene.h"

namespace {

const Qv_Font& Fixed() { return Qv_Default_Font; }
const Qv_Font& Large() {
  static const Qv_Font font(Qv_Font::FIXED, false, false, false, Qv_Font::VERY_LARGE);
  return font;
}

// A rich text of the fragments in one run of the fixed font.
Qv_Rich_Text Plain(const std::vector<std::string>& fragments) {
  // The single run is as long as all fragments together, because filling a line stops with an
  // error when the runs end before the text does. Plain({"aaa bb", "b\tc\nddd  ee"}) gets a run of
  // 6 + 11 = 17 characters.
  Qv_Rich_Text text = Qv_Rich_Text::Create();
  int32_t length = 0;
  for (const std::string& fragment : fragments) {
    text.Add_Fragment(fragment);
    length += static_cast<int32_t>(fragment.size());
  }
  text.Add_Style_Run(length, Fixed(), Qv_Red);
  return text;
}

Qv_Drawonable* Measuring() { return Qv_Drawonable_For_Measuring(Qv_Object()); }
// The unit for widths given in characters. Multiplying it by a count is exact only because every
// character of the fixed font is equally wide.
int Char_Width() { return Measuring()->Text_Width(Fixed(), "m", 1); }

// The (start, length) of each line the context laid out.
std::vector<std::pair<int, int>> Lines_Of(const Qv_Text_Viewing_Context_Data& context) {
  std::vector<std::pair<int, int>> lines;
  for (int index = 0; index < context.Line_Count(); ++index) {
    lines.emplace_back(context.Line(index).start, context.Line(index).length);
  }
  return lines;
}

// Each call lays out in a fresh context, so no lines from an earlier width can carry over. The
// text and width must be set before Layout, which breaks the lines from them.
std::vector<std::pair<int, int>> Layout(const Qv_Rich_Text& text, int width) {
  Qv_Text_Viewing_Context context = Qv_Text_Viewing_Context::Create();
  context.Get_Data()->Set_Text(text);
  context.Get_Data()->Set_Width(width);
  context.Get_Data()->Layout(Measuring());
  EXPECT_TRUE(context.Get_Data()->Laid_Out());
  return Lines_Of(*context.Get_Data());
}

using Lines = std::vector<std::pair<int, int>>;

// Starts count from 1 across fragments, so "bbb" is one word although its last letter opens the
// second fragment. A newline is a blank like any other and forces no break: at 100 characters all
// 17 share one line. At 7, "aaa bbb" alone would fit, but its tab makes 8, so "bbb" moves down.
// Zero and negative widths still place one word per line.
TEST(Rich_Text_Layout, LinesHoldWholeWordsWithTheirTrailingBlanks) {
  const Qv_Rich_Text text = Plain({"aaa bb", "b\tc\nddd  ee"});
  const int w = Char_Width();
  const struct {
    int width_in_chars;
    Lines lines;
  } cases[] = {
      {100, {{1, 17}}},
      {8, {{1, 8}, {9, 7}, {16, 2}}},          // "aaa bbb\t" | "c\nddd  " | "ee"
      {7, {{1, 4}, {5, 6}, {11, 7}}},          // the blank after a word counts
      {2, {{1, 4}, {5, 4}, {9, 2}, {11, 5}, {16, 2}}},  // each word too wide: alone on its line
      {0, {{1, 4}, {5, 4}, {9, 2}, {11, 5}, {16, 2}}},
      {-3, {{1, 4}, {5, 4}, {9, 2}, {11, 5}, {16, 2}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Layout(text, c.width_in_chars * w), c.lines) << "width " << c.width_in_chars;
  }
}

TEST(Rich_Text_Layout, ALastWordThatDoesNotFitStartsALineOfItsOwn) {
  // "ab " takes 3 of the 4 characters and "cd" would need 5, so it starts the second line at 4.
  EXPECT_EQ(Layout(Plain({"ab cd"}), 4 * Char_Width()), (Lines{{1, 3}, {4, 2}}));
  // An empty text still has one line, of length 0.
  EXPECT_EQ(Layout(Plain({""}), 50), (Lines{{1, 0}}));
}

TEST(Rich_Text_Layout, MoreThanSixteenLinesChainAnotherBlock) {
  std::string many;
  for (int word = 0; word < 20; ++word) many += "word ";
  Qv_Text_Viewing_Context context = Qv_Text_Viewing_Context::Create();
  context.Get_Data()->Set_Text(Plain({many}));
  // Exactly one word with its blank fits, so 20 words give 20 lines, 16 in the first block and 4
  // in the second. The last starts at 19 * 5 + 1 = 96.
  context.Get_Data()->Set_Width(5 * Char_Width());
  context.Get_Data()->Layout(Measuring());
  EXPECT_EQ(context.Get_Data()->Line_Count(), 20);
  EXPECT_EQ(context.Get_Data()->Block_Count(), 2u);
  EXPECT_EQ(context.Get_Data()->Line(19).start, 96);
}

TEST(Rich_Text_Layout, AWordAcrossTwoRunsIsMeasuredWithEachFont) {
  Qv_Rich_Text text = Qv_Rich_Text::Create();
  text.Add_Fragment("abcd efgh");
  text.Add_Style_Run(2, Fixed(), Qv_Red);
  text.Add_Style_Run(7, Large(), Qv_Blue);
  Qv_Drawonable* d = Measuring();
  // The run boundary falls inside "abcd", so the width is the sum of "ab" in the fixed font and
  // "cd " in the large one.
  const int first_word = d->Text_Width(Fixed(), "ab", 2) + d->Text_Width(Large(), "cd ", 3);
  const Qv_Line_Fill fill = text.Fill_Line(d, 1, first_word);
  EXPECT_EQ(fill.length, 5);
  EXPECT_FALSE(fill.text_ended);
  int max_width = 0, average = 0, large_ascent = 0, large_descent = 0;
  d->Font_Metrics(Large(), max_width, average, large_ascent, large_descent);
  // A line of mixed fonts takes the ascent and descent of the large one.
  EXPECT_EQ(fill.ascent, large_ascent);
  EXPECT_EQ(fill.descent, large_descent);
  EXPECT_EQ(text.Fill_Line(d, 1, first_word - 1).length, 5);  // the first word is always taken
}

class Viewer : public ::testing::Test {
 protected:
  static constexpr int Window_Width = 400;
  void SetUp() override {
    window_ = scene::Window("viewer_window", 0, 0, Window_Width, 120);
    viewer_ = Rich_Text_Viewer.Create("viewer");
    viewer_.Set(LEFT, 10).Set(TOP, 10).Set(WIDTH, Window_Width - 20).Set(HEIGHT, 100);
    window_.Add_Part(viewer_);
  }
  void TearDown() override {
    window_.Destroy();
    scene::Settle();
  }
  Qv_Text_Viewing_Context_Data& Context() const {
    // The wrapper is a temporary, so the reference relies on the viewer's slot continuing to hold
    // the context.
    return *Qv_Text_Viewing_Context(viewer_.Get(TEXT_VIEWER)).Get_Data();
  }
  // Counts exact colour matches over the window's full width, in rows from top up to but not
  // including bottom.
  int Coloured_Pixels(Qv_Host_Colour colour, int top, int bottom) const {
    int count = 0;
    for (int y = top; y < bottom; ++y) {
      for (int x = 0; x < Window_Width; ++x) count += scene::Pixel(window_, x, y) == colour ? 1 : 0;
    }
    return count;
  }
  Qv_Object window_, viewer_;
};

TEST_F(Viewer, ANullTextDrawsNothingAndIsNeverLaidOut) {
  scene::Settle();
  EXPECT_FALSE(Context().Laid_Out());
  EXPECT_EQ(Coloured_Pixels(scene::White, 0, 120), Window_Width * 120);
  // An instance has a context of its own, not the prototype's.
  EXPECT_NE(Qv_Value(viewer_.Get(TEXT_VIEWER)).Payload(), Qv_Value(Rich_Text_Viewer.Get(TEXT_VIEWER)).Payload());
}

TEST_F(Viewer, DrawsItsTextAndLaysItOutAgainAfterAChange) {
  Qv_Rich_Text text = Qv_Rich_Text::Create();
  text.Add_Fragment("red words then blue");
  text.Add_Style_Run(10, Fixed(), Qv_Red);
  text.Add_Style_Run(9, Large(), Qv_Blue);
  viewer_.Set(TEXT, text);
  scene::Settle();
  ASSERT_TRUE(Context().Laid_Out());
  EXPECT_EQ(Context().Line_Count(), 1);
  // Taken while everything is on one line; the later checks use it to look below that first band.
  const int line_height = Context().Line(0).Height();
  EXPECT_GT(Coloured_Pixels(scene::Red, 10, 10 + line_height), 0);
  EXPECT_GT(Coloured_Pixels(scene::Blue, 10, 10 + line_height), 0);
  EXPECT_EQ(Coloured_Pixels(scene::Red, 10 + line_height, 120) + Coloured_Pixels(scene::Blue, 10 + line_height, 120), 0);

  // No two of the four words fit together now, so "blue" moves below the old line.
  viewer_.Set(WIDTH, 4 * Char_Width());
  scene::Settle();
  EXPECT_GT(Context().Line_Count(), 1);
  EXPECT_GT(Coloured_Pixels(scene::Blue, 10 + line_height, 120), 0);

  viewer_.Set(TEXT, 5);  // not a rich text: the context keeps its text
  scene::Settle();
  EXPECT_GT(Coloured_Pixels(scene::Blue, 10 + line_height, 120), 0);
}

TEST_F(Viewer, StopsWhenItsContextSlotHoldsSomethingElse) {
  viewer_.Set(TEXT_VIEWER, 3);
  // The death statement runs in a child process, so this process still has its redraw pending for
  // the next case.
  EXPECT_DEATH(scene::Settle(), "The slot Qv_TEXT_VIEWER does not contain an Qv_Text_Viewing_Context.");
  viewer_.Set(TEXT_VIEWER, Qv_Value::Empty(Qv_Text_Viewing_Context_Type()));
  EXPECT_DEATH(scene::Settle(), "Tried to draw an invalid Qv_Text_Viewing_Context.");
  // A valid context must be back before TearDown settles the window, or the pending draw would
  // stop the test program itself.
  viewer_.Set(TEXT_VIEWER, Qv_Text_Viewing_Context::Create());
}

TEST(Rich_Text_Death, StyleRunsShorterThanTheTextStop) {
  Qv_Rich_Text text = Qv_Rich_Text::Create();
  text.Add_Fragment("abc def");
  // The run covers "abc" only; the blank that belongs to the first word already lies beyond it.
  text.Add_Style_Run(3, Fixed(), Qv_Red);
  EXPECT_DEATH(text.Fill_Line(Measuring(), 1, 500), "Ran out of Style_Run info.");
}

}  // namespace
