// One headless window with every standard shape, a text, a hidden text and a
// bitmap, saved as shape_gallery.png beside the test program, with pixel
// checks of each object's box and colours; then the repaints that slot
// changes cause, and the surface and beep of an object.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/method_types.h"
#include "graphics/core/standard_styles.h"
#include "graphics/shapes/polygon.h"
#include "graphics/shapes/shape_support.h"
#include "graphics/shapes/standard_shapes.h"
#include "graphics/text/text_objects.h"
#include "graphics/window/window_update.h"
#include "windows_layer/testing/windows_test.h"
#include "scene.h"
#include "values_objects/lists/point_list.h"
#include "windows_layer/drawonable/drawonable.h"
#include "windows_layer/images/image_array.h"

namespace {

// 0x00BBGGRR colours of the standard styles used below.
constexpr Qv_Host_Colour Black = 0x000000;
constexpr Qv_Host_Colour Orange = 0x0040C0;
constexpr Qv_Host_Colour Cyan = 0xFFFF00;
constexpr Qv_Host_Colour Purple = 0xFF00FF;

// Follows the /proc link to the running executable, so the PNG files land in the same folder
// whatever the working directory is. If the link can't be read, read_symlink throws and the
// calling test fails.
std::filesystem::path Beside_Test_Program(const char* file_name) {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / file_name;
}

// Gives the new instance its box before it joins the window. The returned handle still reaches
// that part, so callers style it after adding and later read its slots.
Qv_Object Add(const Qv_Object& window, const Qv_Object& prototype, int left, int top, int width, int height) {
  Qv_Object shape = prototype.Create();
  shape.Set(LEFT, left).Set(TOP, top).Set(WIDTH, width).Set(HEIGHT, height);
  window.Add_Part(shape);
  return shape;
}

Qv_Object Add_Line(const Qv_Object& window, const Qv_Object& prototype, int x1, int y1, int x2, int y2) {
  Qv_Object line = prototype.Create();
  line.Set(X1, x1).Set(Y1, y1).Set(X2, x2).Set(Y2, y2);
  window.Add_Part(line);
  return line;
}

// Looks for one exact match in a half-open area: left + width and top + height are already
// outside. An empty area gives false, so a text of zero width fails its EXPECT_TRUE. Callers keep
// the area inside the image.
bool Has_Colour(const Qv_Windows_Test::Image& image, Qv_Host_Colour colour, int left, int top, int width,
                int height) {
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) {
      if (image.At(x, y) == colour) return true;
    }
  }
  return false;
}

TEST(Gallery, EveryShapeTextAndBitmapDrawsInItsBoxAndColours) {
  Qv_Object window = scene::Window("gallery", 40, 40, 320, 200);

  Qv_Object rectangle = Add(window, Qv_Rectangle, 10, 10, 60, 40);
  rectangle.Set(FILL_STYLE, Qv_Orange);
  Qv_Object roundtangle = Add(window, Qv_Roundtangle, 90, 10, 60, 40);
  roundtangle.Set(FILL_STYLE, Qv_Green);
  Qv_Object arc = Add(window, Qv_Arc, 170, 10, 60, 40);
  arc.Set(FILL_STYLE, Qv_Blue);
  Qv_Object quarter = Add(window, Qv_Arc, 250, 10, 60, 40);
  quarter.Set(FILL_STYLE, Qv_Blue).Set(ANGLE1, 0).Set(ANGLE2, 90);

  Qv_Object line = Add_Line(window, Qv_Line, 10, 70, 70, 70);
  line.Set(LINE_STYLE, Qv_Purple);
  Qv_Object arrow = Add_Line(window, Qv_Arrow_Line, 90, 70, 150, 70);

  Qv_Object polygon = Qv_Polygon.Create();
  Qv_Point_List triangle;
  triangle.Add(170, 60);
  triangle.Add(230, 60);
  triangle.Add(200, 100);
  polygon.Set(POINT_LIST, triangle).Set(FILL_STYLE, Qv_Cyan);
  window.Add_Part(polygon);

  Qv_Object text = Qv_Text.Create();
  text.Set(LEFT, 10).Set(TOP, 120).Set(TEXT, "Gallery").Set(LINE_STYLE, Qv_Red);
  window.Add_Part(text);
  Qv_Object hidden = Qv_Hidden_Text.Create();
  hidden.Set(LEFT, 100).Set(TOP, 120).Set(TEXT, "secret").Set(LINE_STYLE, Qv_Blue);
  window.Add_Part(hidden);

  // One bit a pixel makes 16 / 8 = 2 bytes a row and 32 in all. Rows of all ones or all zeros look
  // the same in either bit order.
  uint8_t bits[16 * 2];
  for (int row = 0; row < 16; ++row) {
    bits[2 * row] = row < 8 ? 0xFF : 0x00;
    bits[2 * row + 1] = row < 8 ? 0xFF : 0x00;
  }
  Qv_Object bitmap = Qv_Bitmap.Create();
  bitmap.Set(LEFT, 250).Set(TOP, 120).Set(IMAGE, Qv_Image_Array(bits, 16, 16));
  bitmap.Set(DRAW_MONOCHROME, true).Set(LINE_STYLE, Qv_Purple).Set(FILL_STYLE, Qv_Cyan);
  window.Add_Part(bitmap);

  scene::Settle();
  // Serves the pixel checks and the later comparison with the masks, so it has to be taken after
  // the objects are drawn and before the surface is painted black.
  const Qv_Windows_Test::Image image = Qv_Windows_Test::Window_Image(scene::Host_Window_Of(window));
  EXPECT_TRUE(Qv_Windows_Test::Save_PNG(image, Beside_Test_Program("shape_gallery.png").string()));

  // Rectangle: outline on its box's edge, fill inside, nothing outside.
  EXPECT_EQ(image.At(10, 10), Black);
  EXPECT_EQ(image.At(69, 49), Black);
  EXPECT_EQ(image.At(40, 30), Orange);
  EXPECT_EQ(image.At(9, 30), scene::White);
  EXPECT_EQ(image.At(70, 30), scene::White);
  // Rounded rectangle: the corners are cut, the middle of each edge is not.
  EXPECT_EQ(image.At(90, 10), scene::White);
  EXPECT_EQ(image.At(90, 30), Black);
  EXPECT_EQ(image.At(120, 30), scene::Green);
  // Whole ellipse and a quarter pie (upper right quadrant) in their boxes.
  EXPECT_EQ(image.At(170, 10), scene::White);
  EXPECT_EQ(image.At(200, 30), scene::Blue);
  // The box's centre is (280, 30): this point lies right of and above it, inside the quarter, and
  // the next one lies left of and below it, where a whole ellipse would be blue.
  EXPECT_EQ(image.At(290, 20), scene::Blue);
  EXPECT_EQ(image.At(270, 40), scene::White);
  // Lines: the shaft, the arrow tip and both corners of its head.
  EXPECT_EQ(image.At(40, 70), Purple);
  EXPECT_EQ(image.At(40, 72), scene::White);
  EXPECT_EQ(image.At(120, 70), Black);
  EXPECT_EQ(image.At(147, 68), Black);
  EXPECT_EQ(image.At(147, 72), Black);
  EXPECT_EQ(image.At(147, 75), scene::White);
  // Polygon: outline along the top edge, fill inside, white beside it.
  EXPECT_EQ(image.At(200, 80), Cyan);
  EXPECT_EQ(image.At(200, 60), Black);
  // Inside the polygon's box but outside the triangle: at row 95 the left edge is at 170 + 30 * 35
  // / 40, about 196, so column 175 must stay white.
  EXPECT_EQ(image.At(175, 95), scene::White);
  // Texts: characters in their colour inside their boxes only.
  const int text_width = text.Get(WIDTH);
  const int text_height = text.Get(HEIGHT);
  EXPECT_TRUE(Has_Colour(image, scene::Red, 10, 120, text_width, text_height));
  // The strip may run into the hidden text at column 100, but that one is blue, so red found here
  // would come from the first text.
  EXPECT_FALSE(Has_Colour(image, scene::Red, 10 + text_width, 120, 80, text_height));
  EXPECT_TRUE(Has_Colour(image, scene::Blue, 100, 120, hidden.Get(WIDTH), text_height));
  // Bitmap: set rows in the fill colour, clear rows in the line colour.
  EXPECT_EQ(image.At(250, 120), Cyan);
  // The 16 by 16 box ends at column 265 and row 135; rows 120 to 127 hold the set bits and rows
  // 128 to 135 the clear ones.
  EXPECT_EQ(image.At(265, 127), Cyan);
  EXPECT_EQ(image.At(250, 128), Purple);
  EXPECT_EQ(image.At(265, 135), Purple);
  EXPECT_EQ(image.At(266, 130), scene::White);

  // Drawing and masks (drawn on black) stay inside the objects' boxes, and the
  // masks cover every pixel the shapes and texts drew. (A two-colour
  // bitmap's mask is its set bits.)
  Qv_Drawonable* surface = Qv_Window_Drawonable(window);
  surface->Clip_Clear();
  // Masks show up as white, and so does the window's background, hence the black fill first.
  surface->Draw_Rect(Qv_No_Style, Qv_Black, 0, 0, image.width, image.height, 0);
  const Qv_Object shapes[] = {rectangle, roundtangle, arc, quarter, line, arrow, polygon, text, hidden, bitmap};
  for (const Qv_Object& shape : shapes) {
    // Each object supplies its own mask method through the slot. It is called directly on the
    // window's surface, without an update in between, so the second snapshot shows the black fill
    // and the masks.
    const Qv_Draw_Method mask(shape.Get(INTERNAL_MASK_METHOD));
    mask(shape, surface, 0, 0);
  }
  const Qv_Windows_Test::Image masks = Qv_Windows_Test::Window_Image(scene::Host_Window_Of(window));
  Qv_Windows_Test::Save_PNG(masks, Beside_Test_Program("shape_gallery_masks.png").string());
  const auto in_box = [](const Qv_Object& shape, int x, int y) {
    const int left = shape.Get(LEFT);
    const int top = shape.Get(TOP);
    return x >= left && x < left + static_cast<int>(shape.Get(WIDTH)) && y >= top &&
           y < top + static_cast<int>(shape.Get(HEIGHT));
  };
  const auto in_some_box = [&](int x, int y) {
    for (const Qv_Object& shape : shapes) {
      if (in_box(shape, x, y)) return true;
    }
    return false;
  };
  // Counting first and checking once gives one failure with a number instead of up to 64,000 (320
  // * 200) messages.
  int uncovered = 0;
  int outside = 0;
  int drawn_outside = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // The bitmap is left out because its clear rows are drawn in purple but aren't in its mask;
      // counted, they would give 8 * 16 = 128 uncovered pixels.
      const bool drawn = image.At(x, y) != scene::White && !in_box(bitmap, x, y);
      if (drawn && masks.At(x, y) != scene::White) ++uncovered;
      if (masks.At(x, y) == scene::White && !in_some_box(x, y)) ++outside;
      if (image.At(x, y) != scene::White && !in_some_box(x, y)) ++drawn_outside;
    }
  }
  EXPECT_EQ(uncovered, 0);
  EXPECT_EQ(outside, 0);
  EXPECT_EQ(drawn_outside, 0);

  window.Destroy();
  EXPECT_TRUE(std::filesystem::exists(Beside_Test_Program("shape_gallery.png")));
}

TEST(Shape_Redraw, ChangedSlotsRepaintTheOldAndNewAreas) {
  Qv_Object window = scene::Window("changes", 40, 40, 200, 100);
  Qv_Object rectangle = Add(window, Qv_Rectangle, 10, 10, 30, 30);
  Qv_Object line = Add_Line(window, Qv_Line, 60, 20, 180, 20);
  Qv_Object text = Qv_Text.Create();
  text.Set(LEFT, 10).Set(TOP, 60).Set(TEXT, "one").Set(LINE_STYLE, Qv_Red);
  window.Add_Part(text);
  scene::Settle();
  const auto pixel = [&](int x, int y) { return scene::Pixel(window, x, y); };
  // Both must hold before the changes: if the line had never reached column 170, finding it white
  // afterwards would prove nothing.
  ASSERT_EQ(pixel(25, 25), Black);
  ASSERT_EQ(pixel(170, 20), Black);

  rectangle.Set(FILL_STYLE, Qv_Orange);  // appearance only
  // Columns 101 to 180 lie outside the line's new extent, so only a repaint of the old one can
  // clear them.
  line.Set(X2, 100);                      // the extent shrinks
  text.Set(TEXT, "one two three");        // the extent grows
  scene::Settle();
  EXPECT_EQ(pixel(25, 25), Orange);
  EXPECT_EQ(pixel(170, 20), scene::White);
  EXPECT_EQ(pixel(90, 20), Black);
  const int width = text.Get(WIDTH);
  // Searches the last 20 columns of the grown text, which a repaint of the old, shorter area alone
  // wouldn't fill.
  EXPECT_TRUE(Has_Colour(Qv_Windows_Test::Window_Image(scene::Host_Window_Of(window)), scene::Red,
                         10 + width - 20, 60, 20, text.Get(HEIGHT)));
  window.Destroy();
}

TEST(Object_Drawonable, IsTheWindowsOnceShownElseTheScreensAndTheBeepSoundsThere) {
  Qv_Object window = scene::Window("beeper", 40, 40, 100, 100);
  Qv_Object box = Add(window, Qv_Rectangle, 10, 10, 20, 20);
  EXPECT_EQ(Qv_Object_Drawonable(box), Qv_Desktop_Drawonable());  // not shown yet
  scene::Settle();
  EXPECT_EQ(Qv_Object_Drawonable(box), Qv_Window_Drawonable(window));
  Qv_Object loose = Qv_Rectangle.Create();
  EXPECT_EQ(Qv_Object_Drawonable(loose), Qv_Desktop_Drawonable());
  // The count may include beeps from before this point, so only the difference is checked.
  const int beeps = Qv_Windows_Test::Beeps();
  Qv_Object_Beep(box);
  EXPECT_EQ(Qv_Windows_Test::Beeps(), beeps + 1);
  loose.Destroy();
  window.Destroy();
}

TEST(Shape_Details, ArcSweepsAndRoundedCornersFollowTheirSlots) {
  Qv_Object window = scene::Window("details", 40, 40, 200, 100);
  Qv_Object arc = Add(window, Qv_Arc, 10, 10, 60, 40);
  scene::Settle();
  // With the default angles the arc is a whole ellipse, and this picture is the reference for
  // ANGLE2 at 720, which is 2 * 360.
  const Qv_Windows_Test::Image whole = Qv_Windows_Test::Window_Image(scene::Host_Window_Of(window));
  arc.Set(ANGLE2, 720);  // a multiple of 360 draws the whole ellipse
  scene::Settle();
  EXPECT_EQ(Qv_Windows_Test::Window_Image(scene::Host_Window_Of(window)).pixels, whole.pixels);
  arc.Set(WIDTH, 0);
  scene::Settle();
  // The arc is the window's only part here, so the entire 200 by 100 surface can be searched for
  // leftovers; this has to come before the rounded rectangle is added.
  EXPECT_FALSE(Has_Colour(Qv_Windows_Test::Window_Image(scene::Host_Window_Of(window)), Black, 0, 0, 200, 100));

  Qv_Object rounded = Add(window, Qv_Roundtangle, 100, 10, 100, 40);
  rounded.Set(RADIUS, -2);
  // With RADIUS -2 the drawn radius is a quarter of the height here: 40 / 4 = 10, then 80 / 4 = 20
  // once HEIGHT changes. A RADIUS of 30 is taken as it is, and -7 gives 0.
  EXPECT_EQ(static_cast<int>(rounded.Get(DRAW_RADIUS)), 10);
  rounded.Set(HEIGHT, 80);
  EXPECT_EQ(static_cast<int>(rounded.Get(DRAW_RADIUS)), 20);
  rounded.Set(RADIUS, 30);
  EXPECT_EQ(static_cast<int>(rounded.Get(DRAW_RADIUS)), 30);
  rounded.Set(RADIUS, -7);
  EXPECT_EQ(static_cast<int>(rounded.Get(DRAW_RADIUS)), 0);
  window.Destroy();
}

}  // namespace
