/*
 * Checks how fonts are chosen and measured, and how text lands in a bitmap. The plain tests build
 * requests, mostly through the helper Font, and compare family, file, metrics and extents. The
 * TextOut fixture draws with a fixed-pitch font in ink on a fill background over paper, so that
 * glyph, background and untouched pixels can be told apart. The last test covers a context that
 * had no font selected.
 */
#include <optional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "host/faults.h"
#include "host/fonts/font.h"
#include "host/tests/pixels.h"

namespace {

using namespace Qv_Host_Testing;

// A negative height asks for the em and a positive one for the whole cell. The result is null when
// the font can't be made, as after an injected fault.
std::unique_ptr<Qv_Host_Font> Font(int pitch_and_family, int height = -11, int weight = 400, bool italic = false,
                                   bool underline = false) {
  Qv_Host_Font_Request request;
  request.height = height;
  request.weight = weight;
  request.italic = italic;
  request.underline = underline;
  request.pitch_and_family = pitch_and_family;
  return Qv_Host_Font::Make(request);
}

struct Family_Case {
  int pitch_and_family;
  const char* preferred;
  const char* fallback;
};

TEST(Fonts, PitchAndFamilyChooseMonoSerifOrSans) {
  // 0x11 and 0x12 share the high digit and yet give mono and serif, so a low digit of 1 outranks
  // the family. 0x00 names neither and ends at sans.
  const Family_Case cases[] = {{0x01, "Liberation Mono", "DejaVu Sans Mono"},
                               {0x11, "Liberation Mono", "DejaVu Sans Mono"},
                               {0x12, "Liberation Serif", "DejaVu Serif"},
                               {0x22, "Liberation Sans", "DejaVu Sans"},
                               {0x00, "Liberation Sans", "DejaVu Sans"}};
  for (const Family_Case& c : cases) {
    auto font = Font(c.pitch_and_family);
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(font->Family() == c.preferred || font->Family() == c.fallback)
        << std::hex << c.pitch_and_family << ": " << font->Family();
  }
}

TEST(Fonts, BoldAndItalicOpenTheirOwnFaces) {
  std::set<std::string> files;
  for (int weight : {400, 700}) {
    // Two weights by two slants must give four distinct files; a bold or italic made up from the
    // regular file would leave fewer in the set.
    for (bool italic : {false, true}) files.insert(Font(0x22, -11, weight, italic)->File());
  }
  EXPECT_EQ(files.size(), 4u);
}

TEST(Fonts, FaceNameIsTriedFirstAndAnUnknownOneFallsBackToTheFamily) {
  Qv_Host_Font_Request request;
  request.height = -12;
  request.pitch_and_family = 0x22;
  // This serif name contradicts 0x22, which by itself gives a sans family, so the result shows
  // that the name wins.
  request.face = "DejaVu Serif";
  EXPECT_EQ(Qv_Host_Font::Make(request)->Family(), "DejaVu Serif");
  request.face = "No Such Face Anywhere";
  EXPECT_EQ(Qv_Host_Font::Make(request)->Family(), Font(0x22, -12)->Family());
}

TEST(Fonts, MetricsAreConsistentForEmAndCellHeights) {
  for (int em : {8, 11, 16, 24, 27}) {
    for (int family : {0x01, 0x12, 0x22}) {
      auto font = Font(family, -em);
      const Qv_Host_Text_Metrics& m = font->Metrics();
      EXPECT_EQ(m.height, m.ascent + m.descent);
      // If em 16 gave a height of 19, the leading would be 3, and asking for a cell of 19 would
      // have to give height 19 again.
      EXPECT_EQ(m.internal_leading, m.height - em);
      EXPECT_GE(m.internal_leading, 0);
      EXPECT_GT(m.average_width, 0);
      EXPECT_GE(m.maximum_width, m.average_width);
      EXPECT_EQ(m.overhang, 0);
      // A positive height asks for the cell.
      auto cell = Font(family, m.height);
      EXPECT_EQ(cell->Metrics().height, m.height) << "em " << em;
    }
  }
}

TEST(Fonts, HostileHeightsAreClamped) {
  // Written as a subtraction because 2147483648 does not fit an int. The value has no positive
  // counterpart in int either, so plain negation to get the em would overflow.
  EXPECT_LE(Font(0x22, -2147483647 - 1)->Metrics().height, 2 * 1024);
  EXPECT_LE(Font(0x22, 2147483647)->Metrics().height, 3 * 1024);
}

TEST(Fonts, ExtentIsTheSumOfAdvances) {
  auto mono = Font(0x01);
  const int one = mono->Extent("M", 1).width;
  EXPECT_GT(one, 0);
  EXPECT_EQ(mono->Extent("Mill.", 5).width, 5 * one);
  EXPECT_EQ(mono->Extent("", 0).width, 0);
  EXPECT_EQ(mono->Extent("M", 1).height, mono->Metrics().height);
  auto sans = Font(0x22);
  // The width of a string is the plain sum of its characters' widths, with no kerning between
  // neighbours such as W and i.
  EXPECT_EQ(sans->Extent("Wil", 3).width,
            sans->Extent("W", 1).width + sans->Extent("i", 1).width + sans->Extent("l", 1).width);
  // Control bytes and bytes without a character still advance (the missing glyph).
  EXPECT_GT(sans->Extent("\x01", 1).width, 0);
  EXPECT_GT(sans->Extent("\x81", 1).width, 0);
}

TEST(Fonts, ShiftJisLeadByteTakesItsTrailByteIntoOneCharacter) {
  Qv_Host_Font_Request request;
  request.height = -12;
  request.charset = 128;
  request.pitch_and_family = 0x11;
  auto font = Qv_Host_Font::Make(request);
  int used = 0;
  const Qv_Host_Glyph& glyph = font->Next_Glyph("\x82\xa0", 2, &used);
  EXPECT_EQ(used, 2);
  // The two bytes give one advance, so measuring pairs them just as Next_Glyph does.
  EXPECT_EQ(font->Extent("\x82\xa0", 2).width, glyph.advance);
  font->Next_Glyph("\x82", 1, &used);  // a lead byte at the end stands alone
  EXPECT_EQ(used, 1);
}

TEST(Fonts, InjectedFaultFailsTheNextFontOnly) {
  // The first Font call uses the fault up; left pending, it would fail a font made later.
  Qv_Host_Fail_Next(Qv_Host_Fault::Font);
  EXPECT_EQ(Font(0x22), nullptr);
  EXPECT_NE(Font(0x22), nullptr);
}

class TextOut : public testing::Test {
 protected:
  void SetUp() override {
    font_ = Font(0x01, -16);
    bitmap_ = Paper(80, 30);
    // The context can be built only now, since it draws into the bitmap made just above, hence the
    // optional.
    context_.emplace(Qv_Host_Context::For_Bitmap(*bitmap_));
    context_->Select_Font(font_.get());
    context_->Set_Text_Colour(ink);
    context_->Set_Back_Colour(fill);
  }
  // Every pixel inside the box is ink or fill, every pixel outside paper.
  void Expect_Only_Inside(const Qv_Host_Rect& box, bool back_expected) {
    int inks = 0, backs = 0;
    for (int y = 0; y < bitmap_->Height(); ++y) {
      for (int x = 0; x < bitmap_->Width(); ++x) {
        const Qv_Host_Colour c = bitmap_->Pixel(x, y);
        if (!box.Contains({x, y})) {
          EXPECT_EQ(c, paper) << x << "," << y;
          continue;
        }
        // Each pixel must be exactly one of two colours, so a blended edge shade fails too.
        EXPECT_TRUE(c == ink || c == (back_expected ? fill : paper)) << x << "," << y;
        inks += c == ink;
        backs += c == fill;
      }
    }
    EXPECT_GT(inks, 10);
    EXPECT_EQ(backs > 0, back_expected);
  }
  // Members are destroyed in reverse order, so the context goes before the bitmap and the font it
  // was given.
  std::unique_ptr<Qv_Host_Font> font_;
  std::unique_ptr<Qv_Host_Bitmap> bitmap_;
  std::optional<Qv_Host_Context> context_;
};

TEST_F(TextOut, OpaqueModeFillsTheExtentBoxAndDrawsGlyphsInTheTextColour) {
  const Qv_Host_Size extent = context_->Text_Extent("Ag", 2);
  context_->Text_Out(3, 4, "Ag", 2);
  Expect_Only_Inside({3, 4, 3 + extent.width, 4 + extent.height}, true);
  EXPECT_EQ(bitmap_->Pixel(3, 4), fill);
  // Text_Out takes its place from the arguments and leaves the current position alone.
  EXPECT_EQ(context_->Position(), (Qv_Host_Point{0, 0}));
}

TEST_F(TextOut, TransparentModeDrawsOnlyTheGlyphPixels) {
  context_->Set_Back_Opaque(false);
  const Qv_Host_Size extent = context_->Text_Extent("Ag", 2);
  context_->Text_Out(3, 4, "Ag", 2);
  Expect_Only_Inside({3, 4, 3 + extent.width, 4 + extent.height}, false);
}

TEST_F(TextOut, MixModeDoesNotApplyToText) {
  context_->Text_Out(3, 4, "Ag", 2);
  const std::string once = Picture(*bitmap_);
  // Under Xor a second drawing of the same text would cancel ink against ink, so an unchanged
  // picture shows plain overwriting.
  context_->Set_Mix(Qv_Host_Mix::Xor);
  context_->Text_Out(3, 4, "Ag", 2);
  EXPECT_EQ(Picture(*bitmap_), once);
}

TEST_F(TextOut, UnderlineRunsUnderTheWholeText) {
  auto underlined = Font(0x01, -16, 400, false, true);
  context_->Select_Font(underlined.get());
  context_->Set_Back_Opaque(false);
  const Qv_Host_Size extent = context_->Text_Extent("a b", 3);
  context_->Text_Out(2, 2, "a b", 3);
  // The space has no ink of its own, so it takes an underline to fill a row with ink from end to
  // end.
  bool found = false;
  for (int y = 2; y < 2 + extent.height && !found; ++y) {
    int run = 0;
    for (int x = 2; x < 2 + extent.width; ++x) run += bitmap_->Pixel(x, y) == ink;
    found = run == extent.width;
  }
  EXPECT_TRUE(found);
}

TEST_F(TextOut, ClippedAndFarAwayTextStaysInsideTheClip) {
  const Qv_Host_Rect clip{10, 0, 20, 30};
  context_->Set_Clip(&clip);
  // This text crosses the clip and supplies the ink counted at the end; the two after it start far
  // outside.
  context_->Text_Out(5, 2, "WWWWWW", 6);
  context_->Text_Out(-2000000000, 2, "WWWWWW", 6);
  context_->Text_Out(2000000000, 2, "WWWWWW", 6);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 80; ++x) {
      if (!clip.Contains({x, y})) {
        EXPECT_EQ(bitmap_->Pixel(x, y), paper);
      }
    }
  }
  EXPECT_GT(Count(*bitmap_, ink), 0);
}

TEST(TextDefaults, ContextWithoutAFontMeasuresWithTheDefaultFont) {
  Qv_Host_Context display = Qv_Host_Context::For_Display();
  ASSERT_NE(Qv_Host_Font::Default(), nullptr);
  EXPECT_EQ(display.Text_Metrics().height, Qv_Host_Font::Default()->Metrics().height);
  EXPECT_EQ(display.Text_Extent("abc", 3), Qv_Host_Font::Default()->Extent("abc", 3));
  display.Text_Out(0, 0, "abc", 3);  // no target: nothing happens
}

}  // namespace
