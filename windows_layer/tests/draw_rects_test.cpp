// Draw_Rects against Draw_Rect: overlapping boxes drawn in one call give the
// pixels of one Draw_Rect a box in the same order, for every kind of line
// and fill style, draw function and clip.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/row_names.h"
#include "windows_layer/drawing/rectangle.h"
#include "windows_layer/tests/drawonable_fixture.h"

namespace qv_drawonable_testing {
namespace {

using quarvel_tests::PrintTo;

Qv_Style Solid(const char* colour, int thickness = 0) {
  Qv_Style_Properties properties;
  properties.thickness = thickness;
  return Qv_Style(colour, properties);
}

// The gray stipple is made only for its properties. Passed on to a style of colour 0, 0, 1, they
// draw the same pattern in blue.
Qv_Style Stippled(int fill_kind) {
  const Qv_Style stipple = Qv_Style::Gray_Stipple_Style(50, fill_kind);
  return Qv_Style(0, 0, 1, stipple.All_Properties());
}

struct Draw_Rects_Row {
  const char* name;
  Qv_Style line;
  Qv_Style fill;
  int draw_function;
  bool clipped;  // to a rectangle through some of the boxes
};

// Each case draws into two fresh buffers with the same stripes and clip, so a difference in pixels
// can come only from the two ways of drawing the boxes.
class Draw_Rects_Test : public Drawonable_Test, public ::testing::WithParamInterface<Draw_Rects_Row> {
 protected:
  // An off-screen buffer of coloured stripes, so that mixes and stipples
  // show what lay under them.
  Qv_Drawonable* Striped_Buffer() {
    Qv_Drawonable* buffer = surface->Make_Offscreen_Child(48, 32, Solid("WHITE"));
    made.push_back(buffer);
    const char* colours[] = {"RED", "GREEN", "YELLOW", "CYAN", "MAGENTA", "BLACK"};
    // Six stripes of 8 columns fill the width of 48; the last one starts at column 40.
    for (int i = 0; i < 6; ++i) buffer->Draw_Rect(Qv_No_Style, Solid(colours[i]), i * 8, 0, 8, 32, 0);
    // The clip is set after the stripes, which would otherwise be missing outside it. It leaves
    // columns 5 to 34 and rows 3 to 24 open to the boxes.
    if (GetParam().clipped) buffer->Clip_Set_Rect(5, 3, 30, 22);
    return buffer;
  }
  static std::string Pixels(const Qv_Drawonable* buffer) {
    std::string text;
    for (int y = 0; y < 32; ++y) {
      // Pixels come straight from the buffer, so those outside the clip are compared too. A line
      // break after column 47 keeps one text line to a pixel row, which makes a failure readable.
      for (int x = 0; x < 48; ++x) text += std::to_string(buffer->buffer->Pixel(x, y)) + (x == 47 ? "\n" : " ");
    }
    return text;
  }

  void SetUp() override {
    Drawonable_Test::SetUp();
    surface = Window(0, 0, 48, 32, false);
  }

  Qv_Drawonable* surface = nullptr;
};

TEST_P(Draw_Rects_Test, GivesThePixelsOfOneDrawRectABoxInOrder) {
  const Draw_Rects_Row& row = GetParam();
  // The order matters, since many boxes overlap: the first two share columns 5 to 10. Among them
  // are a box of no width, one of a single pixel, one of 2 by 2 that an outline fills completely,
  // and boxes that reach past the left, right and bottom edges of the buffer.
  const Qv_Rect boxes[] = {
      Qv_Rect::From_Size(2, 2, 9, 9),   Qv_Rect::From_Size(5, 4, 9, 9),   Qv_Rect::From_Size(9, 1, 2, 2),
      Qv_Rect::From_Size(12, 6, 3, 3),  Qv_Rect::From_Size(14, 2, 30, 7), Qv_Rect::From_Size(20, 5, 0, 9),
      Qv_Rect::From_Size(1, 14, 40, 14), Qv_Rect::From_Size(30, 20, 25, 20), Qv_Rect::From_Size(6, 18, 1, 1),
      Qv_Rect::From_Size(33, 1, 9, 9),  Qv_Rect::From_Size(24, 16, 9, 9), Qv_Rect::From_Size(-4, 26, 9, 9),
  };
  Qv_Drawonable* one_call = Striped_Buffer();
  one_call->Draw_Rects(row.line, row.fill, boxes, static_cast<int>(std::size(boxes)), row.draw_function);
  Qv_Drawonable* box_by_box = Striped_Buffer();
  for (const Qv_Rect& box : boxes) {
    // Draw_Rect takes a width and a height where Qv_Rect holds edges, so the sizes are worked out
    // again: left 2 and right 11 give 9.
    box_by_box->Draw_Rect(row.line, row.fill, box.left, box.top, box.right - box.left, box.bottom - box.top,
                          row.draw_function);
  }
  // Pixels follows the buffer pointer, so the test has to stop here if either buffer was not made.
  ASSERT_NE(one_call->buffer, nullptr);
  ASSERT_NE(box_by_box->buffer, nullptr);
  EXPECT_EQ(Pixels(one_call), Pixels(box_by_box));
}

// Draw function 2 is the xor and 7 the mask drawing. Under xor a pixel shared by two boxes is
// changed twice, so a way of drawing that merged the boxes first would show.
INSTANTIATE_TEST_SUITE_P(
    Styles, Draw_Rects_Test,
    ::testing::Values(Draw_Rects_Row{"white_outline_and_solid_fill", Solid("WHITE"), Solid("BLUE"), 0, false},
                      Draw_Rects_Row{"clipped_outline_and_fill", Solid("WHITE"), Solid("BLUE"), 0, true},
                      Draw_Rects_Row{"fill_alone", Qv_No_Style, Solid("BLUE"), 0, true},
                      Draw_Rects_Row{"outline_alone", Solid("BLUE"), Qv_No_Style, 0, true},
                      Draw_Rects_Row{"thick_outline", Solid("BLUE", 3), Solid("WHITE"), 0, true},
                      Draw_Rects_Row{"xor", Solid("BLUE"), Solid("WHITE"), 2, false},
                      Draw_Rects_Row{"mask", Solid("BLUE", 2), Solid("WHITE"), 7, true},
                      Draw_Rects_Row{"opaque_stipple", Solid("WHITE"), Stippled(Qv_Opaque_Stippled_Fill), 0, true},
                      Draw_Rects_Row{"two_pass_stipple", Solid("WHITE"), Stippled(Qv_Stippled_Fill), 0, true}),
    quarvel_tests::Row_Name());

TEST_F(Drawonable_Test, DrawRectsOfNoBoxesDrawsNothing) {
  Qv_Drawonable* surface = Window(0, 0, 8, 8, false);
  const Qv_Host_Test::Image before = Qv_Host_Test::Window_Image(surface->window);
  // With a count of 0 the box array may be null.
  surface->Draw_Rects(Solid("BLACK"), Solid("BLACK"), nullptr, 0, 0);
  EXPECT_EQ(Qv_Host_Test::Window_Image(surface->window).pixels, before.pixels);
}

}  // namespace
}  // namespace qv_drawonable_testing
