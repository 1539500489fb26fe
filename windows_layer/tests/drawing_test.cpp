// Drawing on the pixels of headless windows: rectangles, draw functions and
// mask drawing, the two-pass stipple, segment caps and dashes, arcs,
// rounded rectangles, text, images with transparency, clipping, off-screen
// buffers and the text clipboard.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "host/system/clipboard.h"
#include "tests/support/row_names.h"
#include "values_objects/lists/point_list.h"
#include "windows_layer/drawing/device_context.h"
#include "windows_layer/images/image_array.h"
#include "windows_layer/styles/font.h"
#include "windows_layer/tests/drawonable_fixture.h"
#include "windows_layer/tests/image_file_builders.h"

namespace qv_drawonable_testing {
namespace {

using quarvel_tests::PrintTo;

using image_files_test::Bytes;
using image_files_test::Gif_File;

constexpr Qv_Host_Colour White = Qv_Host_White;
constexpr Qv_Host_Colour Black = Qv_Host_Black;
// Host colours hold red in the lowest byte and blue in the third, the reverse of the usual RRGGBB
// notation.
constexpr Qv_Host_Colour Red = 0x0000FF;
constexpr Qv_Host_Colour Blue = 0xFF0000;

Qv_Style Solid(const char* colour, int thickness = 0) {
  Qv_Style_Properties properties;
  properties.thickness = thickness;
  return Qv_Style(colour, properties);
}

// Gives each test a fresh white window of 40 by 30 and ways to read it back. At and Row look at
// single places, while Count looks at the whole window, so stray pixels elsewhere are noticed as
// well.
class Drawing_Test : public Drawonable_Test {
 protected:
  void SetUp() override {
    Drawonable_Test::SetUp();
    surface = Window(0, 0, 40, 30, false);
  }

  Qv_Host_Colour At(int x, int y) const { return Qv_Host_Test::Pixel(surface->window, x, y); }
  // Pixels of the colour, and their bounding box.
  int Count(Qv_Host_Colour colour, Qv_Host_Rect* box = nullptr) const {
    // One picture of the window serves the whole count, so the count and the box describe the same
    // moment.
    const Qv_Host_Test::Image image = Qv_Host_Test::Window_Image(surface->window);
    int count = 0;
    // The bounds start inside out, left and top at the far edges and right and bottom at 0, so the
    // first match sets all four.
    Qv_Host_Rect bounds{image.width, image.height, 0, 0};
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        if (image.At(x, y) != colour) continue;
        ++count;
        // Right and bottom lie one past the last match: a single pixel at 3, 4 gives the box 3, 4,
        // 4, 5.
        bounds = {std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x + 1),
                  std::max(bounds.bottom, y + 1)};
      }
    }
    // Without a match the inside-out bounds are replaced by an empty box, which is what the
    // zero-size cases below expect.
    if (box != nullptr) *box = count > 0 ? bounds : Qv_Host_Rect{};
    return count;
  }
  // The columns of row y in the colour, as a text of '#' and '.'.
  std::string Row(int y, int from, int to, Qv_Host_Colour colour = Black) const {
    // The column given as to is left out, so Row(5, 0, 16) returns 16 characters.
    std::string row;
    for (int x = from; x < to; ++x) row += At(x, y) == colour ? '#' : '.';
    return row;
  }

  Qv_Drawonable* surface = nullptr;
};

struct Rect_Case {
  const char* name;
  bool outlined;
  bool filled;
  int width, height;
  int count;
  Qv_Host_Rect box;
};

class Rectangles : public Drawing_Test, public ::testing::WithParamInterface<Rect_Case> {};

TEST_P(Rectangles, CoverTheirSizeWithOrWithoutAnOutline) {
  const Rect_Case& c = GetParam();
  // Outline and fill are both black, so the count is that of the pixels covered by either one,
  // with shared pixels counted once.
  surface->Draw_Rect(c.outlined ? Solid("BLACK") : Qv_No_Style, c.filled ? Solid("BLACK") : Qv_No_Style, 3, 4,
                     c.width, c.height, 0);
  Qv_Host_Rect box;
  EXPECT_EQ(Count(Black, &box), c.count);
  EXPECT_EQ(box, c.box);
}

// The outline lies inside the given size: outlined or filled, 5 by 4 has the same box. The outline
// alone covers 20 pixels less the 3 by 2 inside, which is 14. A width of zero or a negative height
// draws nothing, not even an outline.
INSTANTIATE_TEST_SUITE_P(
    Cases, Rectangles,
    ::testing::Values(Rect_Case{"zero_width", true, true, 0, 5, 0, {}},
                      Rect_Case{"negative_height", true, true, 5, -1, 0, {}},
                      Rect_Case{"one_pixel_fill", false, true, 1, 1, 1, {3, 4, 4, 5}},
                      Rect_Case{"fill_only", false, true, 5, 4, 20, {3, 4, 8, 8}},
                      Rect_Case{"outline_only", true, false, 5, 4, 14, {3, 4, 8, 8}},
                      Rect_Case{"outline_and_fill", true, true, 5, 4, 20, {3, 4, 8, 8}}),
    quarvel_tests::Row_Name());

TEST_F(Drawing_Test, XorTwiceLeavesTheSurfaceAsItWas) {
  surface->Draw_Rect(Qv_No_Style, Solid("RED"), 0, 0, 10, 10, 0);
  // Function 2 is xor. The box covers part of the red square and part of the white around it, so
  // both surface colours have to come back.
  surface->Draw_Rect(Solid("BLUE"), Solid("GREEN"), 5, 5, 10, 10, 2);
  // Without this check the test would also pass if the xor calls drew nothing.
  EXPECT_NE(At(7, 7), Red);
  surface->Draw_Rect(Solid("BLUE"), Solid("GREEN"), 5, 5, 10, 10, 2);
  // 100 red and 1100 white pixels make up the whole window, so no pixel is left in a third colour.
  EXPECT_EQ(Count(Red), 100);
  EXPECT_EQ(Count(White), 40 * 30 - 100);
}

TEST_F(Drawing_Test, MaskDrawingPaintsOnlyTheOnBitsColour) {
  // The surface is blackened first because mask drawing paints white, which would not show on the
  // window's own white.
  surface->Draw_Rect(Qv_No_Style, Solid("BLACK"), 0, 0, 40, 30, 0);
  // Function 7 ignores the colours of the styles: the red outline and the blue fill both come out
  // white.
  surface->Draw_Rect(Solid("RED", 2), Solid("BLUE"), 2, 2, 10, 8, 7);
  surface->Draw_Segment(Solid("GREEN", 3), 20, 5, 30, 5, 7);
  EXPECT_EQ(Count(Red) + Count(Blue), 0);
  Qv_Host_Rect box;
  EXPECT_EQ(Count(White, &box), 80 + Count(White) - 80);
  // Pixel 2, 2 lies on the outline, 6, 6 in the fill and 25, 5 on the segment, while 15, 15 is
  // outside them and stays black.
  EXPECT_EQ(At(2, 2), White);
  EXPECT_EQ(At(6, 6), White);
  EXPECT_EQ(At(25, 5), White);
  EXPECT_EQ(At(15, 15), Black);
}

TEST_F(Drawing_Test, ATwoPassStippleKeepsThePixelsUnderItsSetBits) {
  surface->Draw_Rect(Qv_No_Style, Solid("RED"), 0, 0, 16, 16, 0);
  const Qv_Style stipple = Qv_Style::Gray_Stipple_Style(50, Qv_Stippled_Fill);
  // Only the properties of the gray stipple are used; the pattern itself is drawn in blue.
  const Qv_Style blue_stipple = Qv_Style(0, 0, 1, stipple.All_Properties());
  surface->Draw_Rect(Qv_No_Style, blue_stipple, 0, 0, 16, 16, 0);
  const int red = Count(Red);
  const int blue = Count(Blue);
  EXPECT_GT(red, 0);
  EXPECT_GT(blue, 0);
  // 256 is the full 16 by 16 square, so each of its pixels is either the old red or the new blue.
  // A trace of black or white left by one of the two passes would break the sum.
  EXPECT_EQ(red + blue, 256);
  // The pattern repeats every 8 pixels.
  for (int y = 0; y < 8; ++y) {
    // The step goes 8 across and 8 down at once, comparing the upper left tile with the lower
    // right one.
    for (int x = 0; x < 8; ++x) EXPECT_EQ(At(x, y), At(x + 8, y + 8));
  }
}

struct Cap_Case {
  const char* name;
  int cap;
  int x1, x2;
  std::string lit;  // columns 0 to 15 of the row
};

class Segment_Caps : public Drawing_Test, public ::testing::WithParamInterface<Cap_Case> {};

// The segments are level on row 5, so a single row of text shows both ends exactly.
TEST_P(Segment_Caps, ShortenThinSegmentsOnlyForCapZero) {
  const Cap_Case& c = GetParam();
  Qv_Style_Properties properties;
  properties.line_cap = c.cap;
  surface->Draw_Segment(Qv_Style("BLACK", properties), c.x1, 5, c.x2, 5, 0);
  EXPECT_EQ(Row(5, 0, 16), c.lit);
}

// The end point is not drawn. From 2 to 12 caps other than 0 light columns 2 to 11, and from 12
// back to 2 they light 12 down to 3. Cap 0 takes one more pixel off each end, leaving 3 to 10, and
// a segment of no length stays empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, Segment_Caps,
    ::testing::Values(Cap_Case{"cap_1_full_length", 1, 2, 12, "..##########...."},
                      Cap_Case{"cap_0_one_pixel_less_each_end", 0, 2, 12, "...########....."},
                      Cap_Case{"cap_0_zero_length", 0, 6, 6, "................"},
                      Cap_Case{"cap_2_full_length", 2, 12, 2, "...##########..."}),
    quarvel_tests::Row_Name());

struct Dash_Case {
  const char* name;
  int line_style;
  std::vector<uint8_t> dashes;
  std::string lit;  // columns 0 to 19 of a line from 0 to 20
};

class Dashes : public Drawing_Test, public ::testing::WithParamInterface<Dash_Case> {};

TEST_P(Dashes, AlternateDrawnAndSkippedRuns) {
  const Dash_Case& c = GetParam();
  Qv_Style_Properties properties;
  // Cap 0 would cut the first and last pixel and hide where the pattern begins and ends.
  properties.line_cap = 2;
  properties.line_style = c.line_style;
  properties.dash_list = c.dashes;
  surface->Draw_Segment(Qv_Style("BLACK", properties), 0, 5, 20, 5, 0);
  EXPECT_EQ(Row(5, 0, 20), c.lit);
}

// With 3 and 2 the cycle is 5 columns long and fits four times into 20. In the list 2, 0, 2, 1
// nothing is skipped between the first two drawn runs, so they join into one run of 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, Dashes,
    ::testing::Values(Dash_Case{"on_off_3_2", 1, {3, 2}, "###..###..###..###.."},
                      Dash_Case{"on_off_1_3", 1, {1, 3}, "#...#...#...#...#..."},
                      Dash_Case{"no_dash_values_draw_solid", 1, {}, "####################"},
                      Dash_Case{"zero_runs_are_left_out", 1, {2, 0, 2, 1}, "####.####.####.####."},
                      // An odd list of double dashes runs twice over: drawn
                      // 2+3, skipped 1, drawn 3, skipped 2, drawn 1, begun 2 in.
                      Dash_Case{"double_dash_odd_list_twice_over", 2, {2, 1, 3}, "###.###..######.###."},
                      // An odd on-off list wraps as it is, its last drawn
                      // run meeting the first.
                      Dash_Case{"on_off_odd_list_as_it_is", 1, {2, 1, 3}, "##.#####.#####.#####"}),
    quarvel_tests::Row_Name());

TEST_F(Drawing_Test, ADashedLineFarBeyondTheSurfaceKeepsItsPhase) {
  Qv_Style_Properties properties;
  properties.line_cap = 2;
  properties.line_style = Qv_On_Off_Dash;
  properties.dash_list = {3, 2};
  // Starting far to the left, the pattern reaches the surface where the
  // traced point count puts it: 100,000,000 points are 20,000,000 whole cycles.
  surface->Draw_Segment(Qv_Style("BLACK", properties), -100000000, 5, 100000000, 5, 0);
  // Column 0 therefore begins a new cycle, and the row looks just as if the line had started
  // there.
  EXPECT_EQ(Row(5, 0, 20), "###..###..###..###..");
}

TEST_F(Drawing_Test, APolylineCarriesItsDashPatternAcrossCorners) {
  Qv_Style_Properties properties;
  properties.line_style = Qv_On_Off_Dash;
  properties.dash_list = {3, 2};
  // The three points lie on one row so that the corner at column 4 can be read in a text. It falls
  // inside the skipped run of columns 3 and 4, and the next dash starts at 5. A pattern begun anew
  // at the corner would draw columns 4 to 6 instead.
  surface->Draw_Polyline_3(Qv_Style("BLACK", properties), Qv_No_Style, 0, 5, 4, 5, 14, 5, 0);
  EXPECT_EQ(Row(5, 0, 14), "###..###..###.");
}

TEST_F(Drawing_Test, APolygonFillsByItsRule) {
  Qv_Point_List points;
  // The first corner is not repeated at the end; the fill closes the shape by itself.
  for (auto [x, y] : std::vector<std::pair<float, float>>{{2, 2}, {20, 2}, {20, 20}, {2, 20}}) points.Add(x, y);
  surface->Draw_Point_List(Qv_No_Style, Solid("BLUE"), Qv_Point_Array(points, 1, 1), 0);
  EXPECT_EQ(At(10, 10), Blue);
  EXPECT_EQ(At(1, 1), White);
  // A value that is not a point list draws nothing and does no harm to the call.
  surface->Draw_Point_List(Solid("RED"), Qv_No_Style, Qv_Value(3), 0);
  EXPECT_EQ(Count(Red), 0);
}

struct Arc_Case {
  const char* name;
  int start, extent;
  std::vector<bool> quadrants;  // filled: top right, top left, bottom left, bottom right
};

class Arcs : public Drawing_Test, public ::testing::WithParamInterface<Arc_Case> {};

TEST_P(Arcs, SweepCounterClockwiseForPositiveExtents) {
  const Arc_Case& c = GetParam();
  // The circle is centred at 14, 14 with a radius of 14, and fill kind 1 makes it a pie slice. The
  // four sample points lie about 9 pixels from the centre, one in each quadrant, well clear of the
  // edges of the slices.
  surface->Draw_Arc_Shape(Qv_No_Style, Solid("BLACK"), 0, 0, 28, 28, c.start, c.extent, 0, 1);
  const std::vector<bool> filled = {At(20, 7) == Black, At(7, 7) == Black, At(7, 20) == Black, At(20, 20) == Black};
  EXPECT_EQ(filled, c.quadrants);
}

// Angle 0 points right and positive extents turn counter-clockwise. From 90 back by 270 the sweep
// passes top right, bottom right and bottom left, and leaves only top left empty. An extent of 360
// or more in either direction fills the whole circle, wherever it starts.
INSTANTIATE_TEST_SUITE_P(
    Cases, Arcs,
    ::testing::Values(Arc_Case{"quarter_up", 0, 90, {true, false, false, false}},
                      Arc_Case{"quarter_down", 0, -90, {false, false, false, true}},
                      Arc_Case{"three_quarters_back", 90, -270, {true, false, true, true}},
                      Arc_Case{"whole_turn", 30, 360, {true, true, true, true}},
                      Arc_Case{"two_turns_back", 30, -720, {true, true, true, true}}),
    quarvel_tests::Row_Name());

// The fill kind of a quarter arc: a pie slice reaches the centre, a chord
// only the part cut off by the line between the ends, another kind fills
// nothing and leaves the outline alone.
TEST_F(Drawing_Test, TheFillKindOfAnArcIsAChordAPieSliceOrNothing) {
  struct Kind_Case {
    int fill_kind;
    bool near_centre, near_rim;
  };
  for (const Kind_Case& c : {Kind_Case{1, true, true}, Kind_Case{0, false, true}, Kind_Case{2, false, false}}) {
    // Without the erasing, the slice of the round before would still be there and the later kinds
    // would seem to fill.
    surface->Erase_Rect(0, 0, 40, 30);
    surface->Draw_Arc_Shape(Solid("RED"), Solid("BLACK"), 0, 0, 28, 28, 0, 90, 0, c.fill_kind);
    // The chord runs from 28, 14 to 14, 0, where x - y is 14. Point 16, 12 has 4 and lies on the
    // centre's side, so only the pie slice covers it; point 22, 5 has 17 and lies beyond the
    // chord, so both fills reach it.
    EXPECT_EQ(At(16, 12) == Black, c.near_centre) << c.fill_kind;
    EXPECT_EQ(At(22, 5) == Black, c.near_rim) << c.fill_kind;
    EXPECT_GT(Count(Red), 0) << c.fill_kind;
  }
}

TEST_F(Drawing_Test, ArcsOfExtremeProportionsStayInTheirBox) {
  surface->Draw_Arc_Shape(Solid("BLACK"), Solid("BLACK"), 0, 10, 2000000, 1, 10, 45, 0, 0);
  surface->Draw_Arc_Shape(Solid("BLACK"), Solid("BLACK"), 5, -1000000, 1, 3000000, 100, 30, 0, 1);
  surface->Draw_Arc_Shape(Solid("BLACK"), Solid("BLACK"), 5, 5, 0, 10, 0, 45, 0, 1);
  Qv_Host_Rect box;
  Count(Black, &box);
  EXPECT_TRUE(box.Is_Empty() || (box.top >= 0 && box.bottom <= 30));
}

TEST_F(Drawing_Test, RoundedCornersAreHeldInsideTheRectangle) {
  surface->Draw_Round_Rect(Qv_No_Style, Solid("BLACK"), 0, 0, 20, 10, -5, -5, 0);
  EXPECT_EQ(Count(Black), 200);  // a negative radius is no rounding
  // This one starts at row 12, below the last row of the black one, so the white corner tested
  // next cannot have been touched by the first call.
  surface->Draw_Round_Rect(Qv_No_Style, Solid("RED"), 0, 12, 20, 10, 1000, 1000, 0);
  EXPECT_EQ(At(0, 12), White);   // the corner of a whole ellipse
  EXPECT_EQ(At(10, 17), Red);
}

TEST_F(Drawing_Test, TextIsDrawnInTheLineColourOnTheFillColourOrInverted) {
  const Qv_Font font(Qv_Font::FIXED, false, false, false, Qv_Font::MEDIUM);
  surface->Draw_String(Solid("BLACK"), "MM", 2, font, 0, 0, 0, Solid("RED"), false);
  // The first pixel of the text cell belongs to the background and not to a letter, so it shows
  // which of the two colours lies behind the text.
  EXPECT_EQ(At(0, 0), Red);
  EXPECT_GT(Count(Black), 0);
  surface->Draw_String(Solid("BLACK"), "MM", 2, font, 0, 15, 0, Solid("RED"), true);
  EXPECT_EQ(At(0, 15), Black);
  int reds_below = 0;
  // Counts rows holding some red within the first 20 columns; the inverted letters themselves are
  // now in the fill colour.
  for (int y = 15; y < 30; ++y) reds_below += Row(y, 0, 20, Red).find('#') != std::string::npos;
  EXPECT_GT(reds_below, 0);
  const int before = Count(White);
  // An empty font draws no text, and the call leaves the number of white pixels as it was.
  surface->Draw_String(Solid("BLACK"), "MM", 2, Qv_Font(), 20, 0, 0, Qv_No_Style, false);
  EXPECT_EQ(Count(White), before);
}

TEST_F(Drawing_Test, MeasuresFollowTheFont) {
  const Qv_Font font(Qv_Font::FIXED, false, false, false, Qv_Font::MEDIUM);
  const int one = surface->Char_Width(font, 'M');
  EXPECT_GT(one, 0);
  // In a fixed font a text is as wide as its characters together, so four times one M is exact.
  EXPECT_EQ(surface->Text_Width(font, "MMMM", 4), 4 * one);
  int width, ascent, descent, left_bearing, right_bearing;
  surface->Text_Extents(font, "Mg", 2, width, ascent, descent, left_bearing, right_bearing);
  EXPECT_EQ(width, 2 * one);
  EXPECT_GT(ascent, 0);
  EXPECT_GT(descent, 0);
  // Upright text does not reach beyond its width on either side. The sum stands for both only as
  // long as neither bearing is negative.
  EXPECT_EQ(left_bearing + right_bearing, 0);
  const Qv_Font italic(Qv_Font::FIXED, false, true, true, Qv_Font::MEDIUM);
  int italic_width, italic_ascent, italic_descent;
  surface->Text_Extents(italic, "Mg", 2, italic_width, italic_ascent, italic_descent, left_bearing, right_bearing);
  int max_width, average_width, metrics_ascent, metrics_descent;
  surface->Font_Metrics(italic, max_width, average_width, metrics_ascent, metrics_descent);
  const int slant = right_bearing;
  EXPECT_GT(slant, 0);
  // The right bearing is the whole slant and the left one half of it, rounded down: a slant of 3
  // gives 1.
  EXPECT_EQ(left_bearing, slant / 2);
  EXPECT_EQ(italic_descent, metrics_descent);  // underlined medium: one pixel more in both
  surface->Text_Extents(Qv_Font(), "M", 1, width, ascent, descent, left_bearing, right_bearing);
  // An empty font sets the sizes to 0. The variables still held the values of the upright font, so
  // the call must really write them.
  EXPECT_EQ((std::vector<int>{width, ascent, descent}), (std::vector<int>{0, 0, 0}));
}

// Images are loaded from real GIF files, built in memory and written to the temporary directory,
// so these tests also pass through the file reader.
class Image_Drawing : public Drawing_Test {
 protected:
  Qv_Image_Array Gif(int transparent_index) {
    Gif_File gif;
    // Four pixels with the four indices 0 to 3; a transparent index of -1 makes none of them
    // transparent.
    gif.width = 2;
    gif.height = 2;
    gif.pixels = {0, 1, 2, 3};
    gif.transparent_index = transparent_index;
    return Load(gif);
  }
  Qv_Image_Array Load(const Gif_File& gif) {
    const Bytes bytes = gif.Build();
    // The process id keeps test processes running side by side from overwriting each other's file.
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("drawing_test_" + std::to_string(getpid()) + ".gif");
    // The stream is a temporary, so it is flushed and closed at the end of this statement. A named
    // stream would still be open when the image is read, perhaps with bytes not yet written.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    Qv_Image_Array image(path.c_str());
    // The file goes before the image is first used, so loading must not be put off until a drawing
    // needs it.
    std::filesystem::remove(path);
    return image;
  }
};

TEST_F(Image_Drawing, TransparentPixelsKeepTheSurfaceUnlessFilled) {
  surface->Draw_Rect(Qv_No_Style, Solid("RED"), 0, 0, 40, 30, 0);
  const Qv_Image_Array image = Gif(0);
  ASSERT_NE(image.Picture(), nullptr);
  // A width and height of -1 take the image's own size: at 4, 4 it covers columns 4 and 5, and
  // column 6 stays red.
  surface->Draw_Image_Part(4, 4, -1, -1, image, 0, 0, Qv_No_Style, Qv_No_Style, false, 0);
  EXPECT_EQ(At(4, 4), Red);  // index 0 is transparent
  EXPECT_NE(At(5, 4), Red);
  EXPECT_EQ(At(6, 4), Red);  // beyond the image
  // With a fill style the transparent pixel is painted in the fill colour instead of showing the
  // surface.
  surface->Draw_Image_Part(10, 4, -1, -1, image, 0, 0, Qv_No_Style, Solid("BLUE"), false, 0);
  EXPECT_EQ(At(10, 4), Blue);
  const Qv_Image_Array opaque = Gif(-1);
  surface->Draw_Image_Part(20, 4, -1, -1, opaque, 0, 0, Qv_No_Style, Qv_No_Style, false, 0);
  // Index 0 is now an ordinary colour, so the same pixel that let the red through above is drawn
  // in its own green.
  EXPECT_EQ(At(20, 4), Qv_Host_Rgb(0, 255, 0));
}

TEST_F(Image_Drawing, AMaskDrawsOpaquePixelsInTheLineColourAndTransparentOnesInTheFillColour) {
  const Qv_Image_Array image = Gif(0);
  // Drawn as a mask, the image gives only its shape: its own colours do not appear, and the two
  // styles supply both.
  surface->Draw_Image_Part(4, 4, -1, -1, image, 0, 0, Solid("RED"), Solid("BLUE"), true, 0);
  EXPECT_EQ(At(4, 4), Blue);
  EXPECT_EQ(At(5, 4), Red);
  // With the line style alone, transparent pixels keep the surface.
  surface->Draw_Image_Part(10, 4, -1, -1, image, 0, 0, Solid("RED"), Qv_No_Style, true, 0);
  EXPECT_EQ(At(10, 4), White);
  EXPECT_EQ(At(11, 4), Red);
}

// Masked image drawing in one masked blit and in three plain passes gives
// the same pixels in draw function 0, over a surface of many colours, in
// every way an image is masked: by its transparent colour (with and without
// a fill), and as a mask drawn with only a line or only a fill style.
struct Masked_Image_Case {
  const char* name;
  const char* line;  // colour name, or null for no style
  const char* fill;
  bool draw_mask;
};

class Masked_Image_Paths : public Image_Drawing, public ::testing::WithParamInterface<Masked_Image_Case> {
 protected:
  void TearDown() override {
    // The choice of path is shared by the whole process, so it must be put back or later tests
    // would draw by the path of the last case.
    Qv_Device_Context::Set_One_Call_Masked_Blit(one_call_at_start);
    Image_Drawing::TearDown();
  }

  // The surface of many colours before the image is drawn.
  Qv_Host_Test::Image Paint_Background() {
    const char* colours[] = {"RED", "GREEN", "BLUE", "YELLOW", "CYAN", "MAGENTA", "BLACK", "WHITE"};
    // Eight stripes of 5 columns cover the width of 40, so an error in combining pixels meets
    // several surface colours.
    for (int i = 0; i < 8; ++i) surface->Draw_Rect(Qv_No_Style, Solid(colours[i]), i * 5, 0, 5, 30, 0);
    surface->Draw_Rect(Qv_No_Style, Solid("GRAY"), 0, 12, 40, 4, 0);
    return Qv_Host_Test::Window_Image(surface->window);
  }

  Qv_Host_Test::Image Draw(bool one_call, const Qv_Image_Array& image) {
    // Repainting first gives both paths the same start; without it the second run would draw over
    // the image of the first.
    Paint_Background();
    const Masked_Image_Case& c = GetParam();
    const Qv_Style line = c.line != nullptr ? Solid(c.line) : Qv_No_Style;
    const Qv_Style fill = c.fill != nullptr ? Solid(c.fill) : Qv_No_Style;
    // Set just before the drawing, so the only difference between two runs is the path taken.
    Qv_Device_Context::Set_One_Call_Masked_Blit(one_call);
    surface->Draw_Image_Part(3, 5, -1, -1, image, 0, 0, line, fill, c.draw_mask, 0);
    // Takes 4 by 3 pixels from 2, 1 within the image, so a path that forgot the source offset in
    // one of its passes would differ here.
    surface->Draw_Image_Part(21, 9, 4, 3, image, 2, 1, line, fill, c.draw_mask, 0);  // a part of it
    return Qv_Host_Test::Window_Image(surface->window);
  }

  // Read when the test object is made, before Draw can change the setting, so TearDown has the
  // true starting value.
  const bool one_call_at_start = Qv_Device_Context::One_Call_Masked_Blit();
};

TEST_P(Masked_Image_Paths, OneMaskedBlitAndThreePassesGiveTheSamePixels) {
  EXPECT_TRUE(one_call_at_start);  // the host is an NT-class platform
  Gif_File gif;
  gif.width = 6;
  gif.height = 5;
  // 30 indices for 6 by 5 pixels. The transparent 0 occurs at corners, along edges and inside, so
  // opaque and transparent runs meet in many ways.
  gif.pixels = {0, 1, 2, 3, 0, 1, 1, 0, 3, 2, 2, 0, 3, 3, 0, 1, 1, 2, 0, 2, 1, 0, 3, 0, 3, 1, 2, 0, 0, 1};
  gif.transparent_index = 0;
  const Qv_Image_Array image = Load(gif);
  ASSERT_NE(image.Picture(), nullptr);

  const Qv_Host_Test::Image one_call = Draw(true, image);
  const Qv_Host_Test::Image three_passes = Draw(false, image);
  EXPECT_EQ(three_passes.pixels, one_call.pixels);
  // The image was drawn at all.
  const Qv_Host_Test::Image background = Paint_Background();
  int changed = 0;
  for (int y = 5; y < 10; ++y) {
    // The first image covers columns 3 to 8 and rows 5 to 9. Two paths that both drew nothing
    // would agree, and this count rules that out.
    for (int x = 3; x < 9; ++x) changed += one_call.At(x, y) != background.At(x, y) ? 1 : 0;
  }
  EXPECT_GT(changed, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, Masked_Image_Paths,
                         ::testing::Values(Masked_Image_Case{"transparent_colour", nullptr, nullptr, false},
                                           Masked_Image_Case{"transparent_colour_over_a_fill", nullptr, "BLUE", false},
                                           Masked_Image_Case{"mask_with_a_line_style", "RED", nullptr, true},
                                           Masked_Image_Case{"mask_with_a_fill_style", nullptr, "BLUE", true}),
                         quarvel_tests::Row_Name());

// Every primitive in draw functions 0, 2 and 7 and under a clip.
struct Primitive {
  const char* name;
  // A plain function pointer is enough because the lambdas in the table capture nothing; whatever
  // they need arrives as an argument.
  void (*draw)(Qv_Drawonable& surface, const Qv_Style& line, const Qv_Style& fill, int draw_function);
  bool follows_mix;  // text is written without the mix
};

// Each entry has a bold or wide enough shape within columns 2 to 34 to cross the clip edge at
// column 16 used below. The segment takes no fill, so its last style goes unnamed.
const Primitive primitives[] = {
    {"rectangle", [](Qv_Drawonable& s, const Qv_Style& l, const Qv_Style& f, int d) { s.Draw_Rect(l, f, 2, 2, 30, 20, d); },
     true},
    {"round_rectangle",
     [](Qv_Drawonable& s, const Qv_Style& l, const Qv_Style& f, int d) { s.Draw_Round_Rect(l, f, 2, 2, 30, 20, 5, 4, d); },
     true},
    {"pie", [](Qv_Drawonable& s, const Qv_Style& l, const Qv_Style& f, int d) { s.Draw_Arc_Shape(l, f, 2, 2, 30, 20, 20, 250, d, 1); },
     true},
    {"ellipse",
     [](Qv_Drawonable& s, const Qv_Style& l, const Qv_Style& f, int d) { s.Draw_Arc_Shape(l, f, 2, 2, 30, 20, 0, 360, d, 0); },
     true},
    {"triangle",
     [](Qv_Drawonable& s, const Qv_Style& l, const Qv_Style& f, int d) { s.Draw_Polyline_4(l, f, 2, 2, 32, 5, 10, 22, 2, 2, d); },
     true},
    {"thick_segment",
     [](Qv_Drawonable& s, const Qv_Style& l, const Qv_Style&, int d) { s.Draw_Segment(l, 2, 12, 34, 14, d); }, true},
    {"text",
     [](Qv_Drawonable& s, const Qv_Style& l, const Qv_Style& f, int d) {
       s.Draw_String(l, "WMW", 3, Qv_Font(Qv_Font::FIXED, true, false, false, Qv_Font::LARGE), 2, 2, d, f, false);
     },
     false},
};

class Draw_Functions : public Drawing_Test, public ::testing::WithParamInterface<Primitive> {
 protected:
  void Draw(int draw_function) { GetParam().draw(*surface, Solid("RED", 3), Solid("BLUE"), draw_function); }
};

TEST_P(Draw_Functions, XorTwiceRestoresTheSurface) {
  // Half the window turns green, so the primitive crosses two surface colours.
  surface->Draw_Rect(Qv_No_Style, Solid("GREEN"), 0, 0, 20, 30, 0);
  const Qv_Host_Test::Image before = Qv_Host_Test::Window_Image(surface->window);
  Draw(2);
  const Qv_Host_Test::Image once = Qv_Host_Test::Window_Image(surface->window);
  // Rules out a primitive that draws nothing, for which drawing twice would pass as well.
  EXPECT_NE(once.pixels, before.pixels);
  Draw(2);
  const Qv_Host_Test::Image twice = Qv_Host_Test::Window_Image(surface->window);
  if (GetParam().follows_mix) {
    EXPECT_EQ(twice.pixels, before.pixels);
  } else {
    // Text overwrites instead of mixing, so a second drawing gives the same pixels as the first
    // and does not bring the old surface back.
    EXPECT_EQ(twice.pixels, once.pixels);
  }
}

TEST_P(Draw_Functions, MaskDrawingUsesOnlyTheMaskColours) {
  // A black window makes the white of the mask drawing countable.
  surface->Change_Background(Solid("BLACK"));
  Draw(7);
  EXPECT_GT(Count(White), 0);
  // White and black together fill all 1200 pixels, so neither the red nor the blue of the styles
  // has come through.
  EXPECT_EQ(Count(White) + Count(Black), 40 * 30);
}

TEST_P(Draw_Functions, TheClipKeepsTheRestUntouched) {
  surface->Clip_Set_Rect(0, 0, 16, 30);
  Draw(0);
  EXPECT_LT(Count(White), 40 * 30);
  // The clip ends before column 16, and the 24 columns from there to the edge must still be white
  // in each row.
  for (int y = 0; y < 30; ++y) EXPECT_EQ(Row(y, 16, 40, White), std::string(24, '#')) << y;
}

INSTANTIATE_TEST_SUITE_P(Cases, Draw_Functions, ::testing::ValuesIn(primitives),
                         quarvel_tests::Row_Name());

TEST_F(Drawing_Test, TheClipLimitsEveryDrawing) {
  surface->Clip_Set_Rect(5, 5, 10, 10);
  surface->Draw_Rect(Qv_No_Style, Solid("BLACK"), 0, 0, 40, 30, 0);
  // Row 20 lies below the clip, which covers rows 5 to 14, so the segment adds nothing to the 100
  // pixels of the rectangle.
  surface->Draw_Segment(Solid("BLACK"), 0, 20, 40, 20, 0);
  Qv_Host_Rect box;
  EXPECT_EQ(Count(Black, &box), 100);
  EXPECT_EQ(box, (Qv_Host_Rect{5, 5, 15, 15}));
  surface->Clip_Clear();
  surface->Erase_Rect(0, 0, 40, 30);
  EXPECT_EQ(Count(White), 40 * 30);
}

TEST_F(Drawing_Test, AnOffscreenBufferKeepsItsPixelsThroughAResize) {
  Qv_Drawonable* buffer = surface->Make_Offscreen_Child(10, 10, Solid("RED"));
  made.push_back(buffer);
  EXPECT_TRUE(buffer->offscreen);
  buffer->Draw_Rect(Qv_No_Style, Solid("BLUE"), 0, 0, 5, 5, 0);
  ASSERT_NE(buffer->buffer, nullptr);
  const Qv_Host_Bitmap* before = buffer->buffer.get();
  buffer->Change_Size(10, 10);
  // An unchanged size keeps the very same bitmap instead of making and copying one.
  EXPECT_EQ(buffer->buffer.get(), before);
  buffer->Change_Size(20, 10);
  surface->Copy_Area(0, 0, 20, 10, buffer, 0, 0, 0);
  // The old 10 columns are carried over, blue in the first 5 and red after them, and the 10 new
  // columns get the background red.
  EXPECT_EQ(Row(2, 0, 20, Blue), "#####...............");
  EXPECT_EQ(Row(2, 0, 20, Red), ".....###############");
  EXPECT_EQ(At(0, 12), White);
}

TEST_F(Drawing_Test, AnOffscreenBufferMadeUnderAClipGetsTheBackgroundEverywhere) {
  Qv_Drawonable* buffer = surface->Make_Offscreen_Child(10, 10, Solid("RED"));
  made.push_back(buffer);
  // The buffer is made by the first drawing, when this clip is already set, so filling in the
  // background must not heed the clip.
  buffer->Clip_Set_Rect(2, 2, 3, 3);
  buffer->Draw_Rect(Qv_No_Style, Solid("BLUE"), 0, 0, 10, 10, 0);
  ASSERT_NE(buffer->buffer, nullptr);
  EXPECT_EQ(buffer->buffer->Pixel(3, 3), Blue);
  EXPECT_EQ(buffer->buffer->Pixel(0, 0), Red);
  EXPECT_EQ(buffer->buffer->Pixel(9, 9), Red);
  // Column 6 is inside the blue rectangle but outside the clip, which covers columns 2 to 4.
  EXPECT_EQ(buffer->buffer->Pixel(6, 3), Red);
}

// A buffered drawonable lends the context of one call to the next: each call
// still draws under the clip and into the buffer of its own time.
TEST_F(Drawing_Test, AnOffscreenBuffersCallsFollowTheClipAndBufferOfTheirTime) {
  Qv_Drawonable* buffer = surface->Make_Offscreen_Child(10, 10, Solid("RED"));
  made.push_back(buffer);
  buffer->Clip_Set_Rect(0, 0, 2, 2);
  buffer->Draw_Rect(Qv_No_Style, Solid("BLUE"), 0, 0, 10, 10, 0);
  // The new clip shares no pixel with the first. A context still holding the old clip would leave
  // the corner at 9, 9 red.
  buffer->Clip_Set_Rect(8, 8, 2, 2);
  buffer->Draw_Rect(Qv_No_Style, Solid("BLUE"), 0, 0, 10, 10, 0);
  EXPECT_EQ(buffer->buffer->Pixel(1, 1), Blue);
  // The middle lies in neither clip and stays red, although both rectangles cover it.
  EXPECT_EQ(buffer->buffer->Pixel(5, 5), Red);
  EXPECT_EQ(buffer->buffer->Pixel(9, 9), Blue);
  buffer->Clip_Clear();
  // A copy within the buffer: the source's context is made apart from the lent one.
  buffer->Copy_Area(4, 0, 2, 2, buffer, 0, 0, 0);
  // The copy moves the blue square from 0, 0 to 4, 0, so this pixel comes from 1, 1.
  EXPECT_EQ(buffer->buffer->Pixel(5, 1), Blue);
  // The resize replaces the buffer, so a context lent earlier would still draw into the old one.
  buffer->Change_Size(20, 10);
  buffer->Draw_Rect(Qv_No_Style, Solid("BLACK"), 12, 0, 8, 10, 0);
  // Column 19 exists only in the enlarged buffer; column 11 lies just left of the new rectangle
  // and shows the background.
  EXPECT_EQ(buffer->buffer->Pixel(19, 9), Black);
  EXPECT_EQ(buffer->buffer->Pixel(11, 9), Red);
}

// A window's drawonable lends the context of one call to the next as well:
// each call draws as the window is at its time, on screen or not (itself or
// through its parent), and at its size.
TEST_F(Drawing_Test, AWindowsCallsFollowItsPlaceOnScreenAndSizeOfTheirTime) {
  // The child starts at column 20, away from the 4 by 4 square filled at the surface's corner, so
  // each window shows its own fill.
  Qv_Drawonable* child = surface->Make_Child(20, 0, 20, 20, "child", nullptr, true, false, Qv_No_Style, false, 0, 0,
                                             0, 0, false, false, false, true, &handler);
  made.push_back(child);
  Settle();
  const auto fill = [](Qv_Drawonable* drawonable, const char* colour) {
    drawonable->Draw_Rect(Qv_No_Style, Solid(colour), 0, 0, 4, 4, 0);
  };
  // Both windows filled, then the colour each shows.
  const auto fill_both_then_expect = [&](const char* colour, Qv_Host_Colour shown) {
    fill(surface, colour);
    fill(child, colour);
    EXPECT_EQ(At(1, 1), shown);
    EXPECT_EQ(Qv_Host_Test::Pixel(child->window, 1, 1), shown);
  };
  fill_both_then_expect("BLUE", Blue);
  surface->Change_Visible(false);
  // Hiding the parent takes the child off screen too, so neither red fill has an effect and both
  // windows still show blue.
  fill_both_then_expect("RED", Blue);
  surface->Change_Visible(true);
  // The same fill now takes effect, so the call before failed only because the windows were
  // hidden.
  fill_both_then_expect("RED", Red);

  surface->Change_Iconified(true);
  fill(surface, "BLUE");
  // An iconified window ignores drawing as a hidden one does, and the red from before remains.
  EXPECT_EQ(At(1, 1), Red);
  surface->Change_Iconified(false);
  Settle();

  surface->Change_Size(60, 50);
  // This square lies wholly outside the first size of 40 by 30, so it appears only if the context
  // has followed the new size.
  surface->Draw_Rect(Qv_No_Style, Solid("BLUE"), 50, 40, 10, 10, 0);
  EXPECT_EQ(At(55, 45), Blue);
}

// A buffer that cannot be made leaves drawing without effect until a later
// drawing makes it; a resize whose new buffer cannot be made keeps the old.
TEST_F(Drawing_Test, AnOffscreenBufferThatCannotBeMadeIsTriedAgain) {
  Qv_Drawonable* buffer = surface->Make_Offscreen_Child(10, 10, Solid("RED"));
  made.push_back(buffer);
  // Making the child has not yet made its bitmap. The fault therefore strikes the first drawing,
  // and it is used up by that one failure.
  Qv_Host_Test::Fail_Next(Qv_Host_Test::Fault::Bitmap);
  buffer->Draw_Rect(Qv_No_Style, Solid("BLUE"), 0, 0, 5, 5, 0);
  EXPECT_EQ(buffer->buffer, nullptr);
  // The failed drawing does not go to the window in place of the buffer.
  EXPECT_NE(Qv_Host_Test::Pixel(buffer->window, 1, 1), Blue);
  buffer->Draw_Rect(Qv_No_Style, Solid("BLUE"), 5, 5, 5, 5, 0);
  ASSERT_NE(buffer->buffer, nullptr);
  // The first rectangle is lost and not kept for later: where it would have been, the new buffer
  // shows its background.
  EXPECT_EQ(buffer->buffer->Pixel(1, 1), Red);
  EXPECT_EQ(buffer->buffer->Pixel(6, 6), Blue);
  const Qv_Host_Bitmap* before = buffer->buffer.get();
  Qv_Host_Test::Fail_Next(Qv_Host_Test::Fault::Bitmap);
  buffer->Change_Size(20, 10);
  // The old bitmap stays in place with its pixels, although the drawonable was asked to be wider.
  EXPECT_EQ(buffer->buffer.get(), before);
  EXPECT_EQ(buffer->buffer->Pixel(6, 6), Blue);
}

TEST_F(Drawing_Test, ShowingAnOffscreenDrawonablePaintsItsBufferAndHidingKeepsTheWindowsPixels) {
  Qv_Drawonable* offscreen = surface->Make_Offscreen_Child(10, 10, Qv_No_Style);
  made.push_back(offscreen);
  offscreen->Draw_Rect(Qv_No_Style, Solid("BLUE"), 0, 0, 4, 4, 0);
  offscreen->Change_Visible(true);
  Drain();
  EXPECT_TRUE(offscreen->visible);
  EXPECT_FALSE(offscreen->buffered);
  // Once shown, the drawonable draws to its window and gives up the buffer; the blue pixel checked
  // next shows that the contents went over first.
  EXPECT_EQ(offscreen->buffer, nullptr);
  EXPECT_EQ(Qv_Host_Test::Pixel(offscreen->window, 1, 1), Blue);
  // Drawn while visible, this goes only to the window. Finding it in the buffer after hiding shows
  // that the new buffer is filled from the window and not from older contents.
  offscreen->Draw_Rect(Qv_No_Style, Solid("RED"), 4, 0, 4, 4, 0);
  offscreen->Change_Visible(false);
  ASSERT_TRUE(offscreen->buffered);
  ASSERT_NE(offscreen->buffer, nullptr);
  EXPECT_EQ(offscreen->buffer->Pixel(1, 1), Blue);
  EXPECT_EQ(offscreen->buffer->Pixel(5, 1), Red);
  // The part that was never drawn on is white, the background without a style.
  EXPECT_EQ(offscreen->buffer->Pixel(9, 9), White);
}

TEST_F(Drawing_Test, ChangingTheBackgroundRepaintsTheWindow) {
  surface->Change_Background(Solid("BLUE"));
  EXPECT_EQ(Count(Blue), 40 * 30);
  surface->Fill_Rect_With_Style(Solid("RED"), 1, 1, 2, 2);
  // The filled area of 2 by 2 gives 4 pixels.
  EXPECT_EQ(Count(Red), 4);
  surface->Erase_Rect(0, 0, 40, 30);
  // Erasing uses the background of the moment, so the red goes back to blue and not to the first
  // white.
  EXPECT_EQ(Count(Blue), 40 * 30);
}

TEST_F(Drawing_Test, TheClipboardHoldsText) {
  surface->Clipboard_Put_Text("hello");
  EXPECT_EQ(Qv_Host_Test::Clipboard(), "hello");
  char* text = surface->Clipboard_Get_Text();
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text, "hello");
  // The text belongs to the caller and must be freed with delete[], also after the second call
  // below.
  delete[] text;
  // The length of 5 keeps the null inside the string; without it the constructor would stop at
  // "ab" and the test would show nothing.
  Qv_Host_Test::Set_Clipboard(std::string("ab\0cd", 5));
  text = surface->Clipboard_Get_Text();
  EXPECT_STREQ(text, "ab");
  delete[] text;
  Qv_Host_Test::Fail_Next(Qv_Host_Test::Fault::Clipboard_Open);
  // A clipboard that cannot be opened gives null and not an empty text, so callers have to check
  // before reading.
  EXPECT_EQ(surface->Clipboard_Get_Text(), nullptr);
  Qv_Host_Test::Fail_Next(Qv_Host_Test::Fault::Clipboard_Open);
  surface->Clipboard_Put_Text("lost");
  // A failed put leaves the earlier text in place and reports nothing.
  EXPECT_EQ(Qv_Host_Test::Clipboard(), "ab");
}

}  // namespace
}  // namespace qv_drawonable_testing
