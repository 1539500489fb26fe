// Texts, hidden texts and bitmaps: their measured sizes, the cursor and the
// scrolling that keeps it in view, and their pixels in a headless window.
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/method_types.h"
#include "graphics/core/standard_styles.h"
#include "graphics/text/text_objects.h"
#include "graphics/window/window_update.h"
#include "windows_layer/testing/windows_test.h"
#include "scene.h"
#include "windows_layer/drawonable/drawonable.h"
#include "windows_layer/images/image_array.h"

namespace {

// The desktop's drawonable can measure text without a window, so the model tests need none.
Qv_Drawonable* Measurer() { return Qv_Desktop_Drawonable(); }
// Expected widths are measured with the default font at run time instead of being written as
// numbers, so the tests hold whatever the font's real metrics are.
int Width_Of(const std::string& text) {
  return Measurer()->Text_Width(Qv_Default_Font, text.c_str(), static_cast<int>(text.size()));
}
int Line_Height() {
  int max_width = 0, average = 0, ascent = 0, descent = 0;
  Measurer()->Font_Metrics(Qv_Default_Font, max_width, average, ascent, descent);
  // A line is as high as the font's ascent and descent together, with no leading added.
  return ascent + descent;
}
int Int(const Qv_Object& object, Qv_Slot_Key key) { return static_cast<int>(object.Get(key)); }

// The text is never added to a window and no display update runs, so the sizes and offsets read
// here are worked out by Get from the slots just set.
class Text_Model : public ::testing::Test {
 protected:
  void TearDown() override { text_.Destroy(); }
  Qv_Object text_ = Qv_Text.Create();
};

TEST_F(Text_Model, AnEmptyTextIsTenWideAndOneLineHigh) {
  // Ten pixels is the least width of an unsized text, so an empty one still has an extent.
  EXPECT_EQ(Int(text_, WIDTH), 10);
  EXPECT_EQ(Int(text_, HEIGHT), Line_Height());
  text_.Set(TEXT, "Hello, world");
  EXPECT_EQ(Int(text_, WIDTH), Width_Of("Hello, world"));
}

TEST_F(Text_Model, TheSizeFollowsTheFont) {
  text_.Set(TEXT, "Hello");
  const int small_width = Int(text_, WIDTH);
  const int small_height = Int(text_, HEIGHT);
  // WIDTH and HEIGHT were already read above, so this also shows that a new font makes the earlier
  // results out of date.
  text_.Set(FONT, Qv_Font(Qv_Font::FIXED, true, false, false, Qv_Font::VERY_LARGE));
  EXPECT_GT(Int(text_, WIDTH), small_width);
  EXPECT_GT(Int(text_, HEIGHT), small_height);
}

TEST_F(Text_Model, TheCursorSitsBeforeItsCharacterAndOnePixelInsideTheEnd) {
  text_.Set(TEXT, "Hello");
  // An index of 2 lies after "He". At 5, the end, the offset is one less than the full width, so
  // that the cursor's column is still inside the box. Larger indexes such as 9 are held to the
  // end, and -1 gives 0.
  const struct {
    int index, offset;
  } cases[] = {
      {-1, 0}, {0, 0}, {2, Width_Of("He")}, {5, Width_Of("Hello") - 1}, {9, Width_Of("Hello") - 1},
  };
  for (const auto& c : cases) {
    text_.Set(CURSOR_INDEX, c.index);
    EXPECT_EQ(Int(text_, CURSOR_OFFSET), c.offset) << "index " << c.index;
  }
}

TEST_F(Text_Model, ScrollingKeepsTheCursorInViewAndReturnsWhenTheTextShrinks) {
  std::string long_text;
  while (Width_Of(long_text) < 300) long_text += 'm';
  // The text is at least 300 wide in a view of 100. With the cursor at the end, the offset is the
  // width less 100: a text of 304 would be scrolled by 204.
  text_.Set(TEXT, long_text.c_str());
  text_.Set(WIDTH, 100);
  text_.Set(CURSOR_INDEX, static_cast<int>(long_text.size()));
  EXPECT_EQ(Int(text_, X_OFFSET), Width_Of(long_text) - 100);

  // The cursor moved left of the view goes to the left edge.
  text_.Set(CURSOR_INDEX, 3);
  EXPECT_EQ(Int(text_, X_OFFSET), Width_Of(long_text.substr(0, 3)));
  text_.Set(CURSOR_INDEX, 0);
  EXPECT_EQ(Int(text_, X_OFFSET), 0);

  // Scrolls to the end again, so that the short text starts from a non-zero offset; the assertion
  // makes sure of that. At 60 pixels or less it fits the view, and the offset must fall back to 0.
  text_.Set(CURSOR_INDEX, static_cast<int>(long_text.size()));
  ASSERT_GT(Int(text_, X_OFFSET), 0);
  std::string short_text = long_text;
  while (Width_Of(short_text) > 60) short_text.pop_back();
  text_.Set(TEXT, short_text.c_str());
  text_.Set(CURSOR_INDEX, static_cast<int>(short_text.size()));
  EXPECT_EQ(Int(text_, X_OFFSET), 0);
}

// The two measures differ on purpose: WIDTH comes from the stored characters, but CURSOR_OFFSET
// from as many asterisks, since those are what is drawn. Index 3 is the end, so it too is one
// pixel short.
TEST(Hidden_Text_Model, MeasuresTheRealCharactersAndPlacesTheCursorByReplacements) {
  Qv_Object hidden = Qv_Hidden_Text.Create();
  hidden.Set(TEXT, "abc");
  EXPECT_EQ(Int(hidden, WIDTH), std::max(10, Width_Of("abc")));
  hidden.Set(CURSOR_INDEX, 2);
  EXPECT_EQ(Int(hidden, CURSOR_OFFSET), Width_Of("**"));
  hidden.Set(CURSOR_INDEX, 3);
  EXPECT_EQ(Int(hidden, CURSOR_OFFSET), Width_Of("***") - 1);
  hidden.Destroy();
}

TEST(Bitmap_Model, TakesTheSizeOfItsImage) {
  Qv_Object bitmap = Qv_Bitmap.Create();
  EXPECT_EQ(Int(bitmap, WIDTH), 0);
  EXPECT_EQ(Int(bitmap, HEIGHT), 0);
  // A row of 12 one-bit pixels takes two bytes here, hence 12 * 2 for 12 rows.
  const uint8_t bits[12 * 2] = {};
  bitmap.Set(IMAGE, Qv_Image_Array(bits, 12, 12));
  EXPECT_EQ(Int(bitmap, WIDTH), 12);
  EXPECT_EQ(Int(bitmap, HEIGHT), 12);
  bitmap.Destroy();
}

// ---- pixels -------------------------------------------------------------------

class Text_Pixels : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = scene::Window("text canvas", 10, 10, 300, 60);
    scene::Settle();
  }
  void TearDown() override { window_.Destroy(); }

  // Each call reads the window afresh, so a test has to settle first and fetch a new image after
  // each change.
  Qv_Windows_Test::Image Image() { return Qv_Windows_Test::Window_Image(scene::Host_Window_Of(window_)); }
  // Counts the pixels of the colour inside (or outside) the rectangle.
  static int Count(const Qv_Windows_Test::Image& image, Qv_Host_Colour colour, int left, int top, int width,
                   int height, bool inside) {
    int count = 0;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        // The right and bottom edges are exclusive: left 20 and width 60 cover the columns 20 to
        // 79. An empty rectangle with inside false therefore counts over the whole image.
        const bool in = x >= left && x < left + width && y >= top && y < top + height;
        if (in == inside && image.At(x, y) == colour) ++count;
      }
    }
    return count;
  }

  Qv_Object window_;
};

TEST_F(Text_Pixels, CharactersAndCursorStayInsideTheBoxAndInvertSwapsTheColours) {
  Qv_Object text = Qv_Text.Create();
  text.Set(LEFT, 20).Set(TOP, 15).Set(TEXT, "Wide text here");
  text.Set(WIDTH, 60);  // narrower than the characters
  // Index 14 is the end of the 14 characters, so the text is scrolled and has characters cut off
  // at the left of the box, where they could spill out.
  text.Set(LINE_STYLE, Qv_Red).Set(FILL_STYLE, Qv_Blue).Set(CURSOR_INDEX, 14);
  window_.Add_Part(text);
  scene::Settle();
  const int height = Int(text, HEIGHT);

  Qv_Windows_Test::Image image = Image();
  EXPECT_EQ(Count(image, scene::Red, 20, 15, 60, height, false), 0);
  EXPECT_EQ(Count(image, scene::Blue, 20, 15, 60, height, false), 0);
  const int red = Count(image, scene::Red, 20, 15, 60, height, true);
  const int blue = Count(image, scene::Blue, 20, 15, 60, height, true);
  EXPECT_GT(red, 0);
  EXPECT_GT(blue, red);  // a background behind thin characters

  text.Set(INVERT, true);
  scene::Settle();
  image = Image();
  EXPECT_EQ(Count(image, scene::Red, 20, 15, 60, height, false), 0);
  // After inverting, the box is filled with red and the characters are blue, so the larger count
  // changes sides.
  EXPECT_GT(Count(image, scene::Red, 20, 15, 60, height, true), Count(image, scene::Blue, 20, 15, 60, height, true));
  text.Destroy();
}

TEST_F(Text_Pixels, TheCursorIsALineOfTheTextsHeightAtItsOffset) {
  Qv_Object text = Qv_Text.Create();
  text.Set(LEFT, 10).Set(TOP, 5).Set(TEXT, "ab").Set(LINE_STYLE, Qv_Red).Set(CURSOR_INDEX, 1);
  window_.Add_Part(text);
  scene::Settle();
  // The cursor stands in the window at the text's LEFT plus the width of the one character before
  // it.
  const int x = 10 + Width_Of("a");
  const Qv_Windows_Test::Image image = Image();
  for (int y = 5; y < 5 + Int(text, HEIGHT); ++y) EXPECT_EQ(image.At(x, y), scene::Red) << "y " << y;
  // An index of -1 takes the cursor away, and the pixel at the top of its column goes back to the
  // window's white.
  text.Set(CURSOR_INDEX, -1);
  scene::Settle();
  EXPECT_EQ(Image().At(x, 5), scene::White);
  text.Destroy();
}

TEST_F(Text_Pixels, AHiddenTextDrawsAtMost249Replacements) {
  Qv_Object hidden = Qv_Hidden_Text.Create();
  // With an asterisk 7 wide, X_OFFSET is 249 * 7 - 50 = 1693 and the 249th ends at 1743, which is
  // column 50. All 300 would reach column 407 and fill the box of 200, so red beyond column 50
  // would mean that the limit was passed.
  const int star = Measurer()->Char_Width(Qv_Default_Font, '*');
  hidden.Set(TEXT, std::string(300, 'x').c_str());
  hidden.Set(LINE_STYLE, Qv_Red).Set(WIDTH, 200);
  // Scrolled so that the 249th replacement ends 50 pixels into the box.
  hidden.Set(X_OFFSET, 249 * star - 50);
  window_.Add_Part(hidden);
  scene::Settle();
  const int height = Int(hidden, HEIGHT);
  const Qv_Windows_Test::Image image = Image();
  EXPECT_GT(Count(image, scene::Red, 0, 0, 50, height, true), 0);
  EXPECT_EQ(Count(image, scene::Red, 50, 0, 150, height, true), 0);
  hidden.Destroy();
}

TEST_F(Text_Pixels, AHiddenTextsCaretAtTheEndIsDrawnInsideItsBox) {
  Qv_Object hidden = Qv_Hidden_Text.Create();
  hidden.Set(LEFT, 10).Set(TOP, 5).Set(TEXT, std::string(20, 'n').c_str());
  hidden.Set(LINE_STYLE, Qv_Red).Set(CURSOR_INDEX, 20);
  window_.Add_Part(hidden);
  scene::Settle();
  // The caret is placed by asterisks but the box is sized by the letters n. The assertion below
  // checks that this font really puts the caret inside the box, as otherwise the pixel test would
  // look in the wrong place.
  const int caret = Width_Of(std::string(20, '*')) - 1;
  EXPECT_EQ(Int(hidden, CURSOR_OFFSET), caret);
  ASSERT_LT(caret, Int(hidden, WIDTH));
  const Qv_Windows_Test::Image image = Image();
  for (int y = 5; y < 5 + Int(hidden, HEIGHT); ++y) {
    EXPECT_EQ(image.At(10 + caret, y), scene::Red) << "y " << y;
  }
  hidden.Destroy();
}

// The pixels an object's draw or mask method leaves on a surface cleared to
// the background, with nothing else drawn over them.
Qv_Windows_Test::Image Drawn_Alone(const Qv_Object& window, const Qv_Object& object, Qv_Slot_Key method,
                                const Qv_Style& background) {
  Qv_Drawonable* surface = Qv_Window_Drawonable(window);
  // Clearing the clip region lets the fill reach the whole 300 by 60 window, so nothing from an
  // earlier drawing is left to be compared.
  surface->Clip_Clear();
  surface->Draw_Rect(Qv_No_Style, background, 0, 0, 300, 60, 0);
  // Calling the method straight from its slot bypasses the display update, so the object needn't
  // be a part of the window. The image is read at once, before an update could paint over it.
  const Qv_Draw_Method draw(object.Get(method));
  draw(object, surface, 0, 0);
  return Qv_Windows_Test::Window_Image(scene::Host_Window_Of(window));
}

TEST_F(Text_Pixels, AHiddenTextsMaskIsWhatItDrawsNeverItsRealCharacters) {
  const auto masks_and_drawing = [&](const Qv_Object& prototype, const char* characters) {
    Qv_Object text = prototype.Create();
    // The fixed WIDTH keeps the box alike for wide and thin characters, so any difference in the
    // pixels must come from what is drawn in it.
    text.Set(LEFT, 20).Set(TOP, 15).Set(TEXT, characters).Set(WIDTH, 200);
    text.Set(LINE_STYLE, Qv_Red).Set(CURSOR_INDEX, 3);
    // The mask is drawn on black and the object on white. Each call clears the surface first, so
    // one window serves both, and the members of the braced list are made in the order written.
    std::pair<Qv_Windows_Test::Image, Qv_Windows_Test::Image> result{
        Drawn_Alone(window_, text, INTERNAL_MASK_METHOD, Qv_Black),
        Drawn_Alone(window_, text, INTERNAL_DRAW_METHOD, Qv_White)};
    text.Destroy();
    return result;
  };
  const auto [wide_mask, wide_drawing] = masks_and_drawing(Qv_Hidden_Text, "WWW");
  const auto [thin_mask, thin_drawing] = masks_and_drawing(Qv_Hidden_Text, "iii");

  // "WWW" and "iii" have the same length, so both appear as three asterisks with the cursor at the
  // same place. A real character showing through would make the images differ.
  EXPECT_EQ(wide_drawing.pixels, thin_drawing.pixels);
  EXPECT_EQ(wide_mask.pixels, thin_mask.pixels);
  // A pixel agrees when it is red in the drawing and white in the mask, or neither. The count of
  // red pixels guards against two blank images passing as equal.
  int set = 0;
  int differing = 0;
  for (int y = 0; y < wide_mask.height; ++y) {
    for (int x = 0; x < wide_mask.width; ++x) {
      const bool drawn = wide_drawing.At(x, y) == scene::Red;
      if (drawn) ++set;
      if (drawn != (wide_mask.At(x, y) == scene::White)) ++differing;
    }
  }
  EXPECT_GT(set, 0);
  EXPECT_EQ(differing, 0);

  // A plain text's mask does follow its characters.
  EXPECT_NE(masks_and_drawing(Qv_Text, "WWW").first.pixels, masks_and_drawing(Qv_Text, "iii").first.pixels);
}

TEST_F(Text_Pixels, ABitmapDrawsInTwoColoursOrNothingWithoutAnImage) {
  Qv_Object bitmap = Qv_Bitmap.Create();
  bitmap.Set(LEFT, 30).Set(TOP, 20);
  window_.Add_Part(bitmap);
  scene::Settle();
  // The empty rectangle counts every white pixel of the window, so all 18000 being white shows
  // that a bitmap without an image draws nothing.
  EXPECT_EQ(Count(Image(), scene::White, 0, 0, 0, 0, false), 300 * 60);

  // Left half of each row set (white in a one-bit image): the clear (black)
  // half is the foreground drawn in LINE_STYLE, the set half the background.
  uint8_t bits[8 * 2];
  for (int row = 0; row < 8; ++row) {
    // 0xF0 sets the four leftmost pixels of the row; the second byte only fills the row up to two
    // bytes.
    bits[2 * row] = 0xF0;
    bits[2 * row + 1] = 0;
  }
  bitmap.Set(IMAGE, Qv_Image_Array(bits, 8, 8));
  bitmap.Set(DRAW_MONOCHROME, true).Set(LINE_STYLE, Qv_Red).Set(FILL_STYLE, Qv_Blue);
  scene::Settle();
  const Qv_Windows_Test::Image image = Image();
  // With LEFT at 30, the set half covers the columns 30 to 33 and the clear half 34 to 37, each 4
  // * 8 = 32 pixels. The other 17936 pixels of the window must stay white.
  EXPECT_EQ(Count(image, scene::Blue, 30, 20, 4, 8, true), 32);
  EXPECT_EQ(Count(image, scene::Red, 34, 20, 4, 8, true), 32);
  EXPECT_EQ(Count(image, scene::White, 30, 20, 8, 8, false), 300 * 60 - 64);
  bitmap.Destroy();
}

}  // namespace
