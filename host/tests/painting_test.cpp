// Painting: invalid areas, the erase protocol, paint clipping, per-window
// pixel stores and the composited desktop.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <random>

#include "host/tests/window_fixture.h"

namespace Qv_Host_Testing {
namespace {

constexpr Qv_Host_Colour red = Qv_Host_Rgb(255, 0, 0);
constexpr Qv_Host_Colour green = Qv_Host_Rgb(0, 255, 0);

// Fills the whole client area through the context (its clip decides what
// changes).
void flood(Qv_Host_Context& context, Qv_Host_Colour colour) {
  // The brush is dereferenced without a check, so a failed Make_Solid is not handled here.
  const std::optional<Qv_Host_Brush> brush = Qv_Host_Brush::Make_Solid(colour);
  context.Select_Brush(*brush);
  // Without a pen the rectangle has no outline, so every pixel it changes gets the brush colour.
  context.Select_Pen(Qv_Host_Pen::None());
  context.Rectangle(-1000, -1000, 1000, 1000);
}

// Counts exact matches over the whole image, so a pixel that is even slightly off is not counted.
int count_colour(const Qv_Host_Test::Image& image, Qv_Host_Colour colour) {
  return static_cast<int>(std::count(image.pixels.begin(), image.pixels.end(), colour));
}

TEST_F(Window_Test, BeginPaintErasesWhenAskedAndReportsWhetherItDid) {
  const Qv_Host_Window window = Shown_Window();
  Qv_Host_Context context = Qv_Host_Context_For_Window(window);
  // Red first, so that the white left by erasing can be told from a window that starts out white.
  flood(context, red);
  const Qv_Host_Rect area{10, 10, 20, 30};

  // Default erase handling fills the invalid area white and answers "erased".
  Qv_Host_Invalidate(window, &area, true);
  Qv_Host_Paint paint = Qv_Host_Begin_Paint(window);
  EXPECT_EQ(Kinds(), std::vector<Kind>{Kind::Erase_Background});
  EXPECT_FALSE(paint.erase_needed);
  EXPECT_EQ(paint.rect, area);
  // Begin_Paint itself validates the area; it is already empty before End_Paint.
  EXPECT_EQ(Qv_Host_Update_Rect(window), Qv_Host_Rect{});
  Qv_Host_End_Paint(window, paint);
  const Qv_Host_Test::Image image = Qv_Host_Test::Window_Image(window);
  // The area runs from 10 to 20 across and from 10 to 30 down, with right and bottom excluded: 10
  // x 20 = 200 white pixels.
  EXPECT_EQ(count_colour(image, Qv_Host_White), 10 * 20);
  EXPECT_EQ(image.At(10, 10), Qv_Host_White);
  EXPECT_EQ(image.At(9, 10), red);

  // A procedure that answers 0 leaves the erasing to the painter.
  Answer() = [](Qv_Host_Window, Qv_Host_Message& message) -> std::optional<long> {
    if (message.kind == Kind::Erase_Background) return 0;
    return std::nullopt;
  };
  Qv_Host_Invalidate(window, &area, true);
  paint = Qv_Host_Begin_Paint(window);
  // The flag tells the painter that the background is still its job, because the procedure did not
  // report it as erased.
  EXPECT_TRUE(paint.erase_needed);
  Qv_Host_End_Paint(window, paint);

  // Without erasing pending, no erase message at all.
  Log().clear();
  Qv_Host_Invalidate(window, &area, false);
  paint = Qv_Host_Begin_Paint(window);
  EXPECT_TRUE(Log().empty());
  EXPECT_FALSE(paint.erase_needed);
  Qv_Host_End_Paint(window, paint);
}

TEST_F(Window_Test, PaintContextReachesOnlyTheInvalidArea) {
  const Qv_Host_Window window = Shown_Window();
  const Qv_Host_Rect first{0, 0, 10, 10};
  const Qv_Host_Rect second{5, 5, 20, 8};  // overlaps the first
  Qv_Host_Invalidate(window, &first, false);
  Qv_Host_Invalidate(window, &second, false);
  // The update rectangle is the box around both areas. It also covers pixels that belong to
  // neither, so it is larger than what the paint may touch.
  EXPECT_EQ(Qv_Host_Update_Rect(window), (Qv_Host_Rect{0, 0, 20, 10}));
  Qv_Host_Paint paint = Qv_Host_Begin_Paint(window);
  flood(paint.context, green);
  Qv_Host_End_Paint(window, paint);
  const Qv_Host_Test::Image image = Qv_Host_Test::Window_Image(window);
  // The first area has 100 pixels. The second has 15 x 3 = 45, of which 5 x 3 lie in the first,
  // leaving 10 x 3 new ones: 130 in all.
  EXPECT_EQ(count_colour(image, green), 100 + 10 * 3);
  // Inside the box but in neither area, so the clip must keep the flood away from it.
  EXPECT_EQ(image.At(15, 9), Qv_Host_White);
  EXPECT_EQ(image.At(19, 7), green);
}

TEST(Invalid_Areas, AddAndRemoveMatchAPixelGrid) {
  Qv_Host_Test::Reset();
  ASSERT_TRUE(Qv_Host_Register_Class("plain", {}, &Qv_Host_Default_Handling));
  const Qv_Host_Window window =
      Qv_Host_Create_Window("plain", "", Qv_Host_Style_Popup | Qv_Host_Style_Visible, 0, {0, 0}, {40, 30}, 0, nullptr);
  // The grid starts all false, so the window has to start with nothing invalid.
  Qv_Host_Validate(window, nullptr);
  bool grid[30][40] = {};
  // A fixed seed repeats the same steps on each run, so a failure can be reproduced.
  std::mt19937 random(7);
  // Reaches 5 beyond the left and top edges and past the right and bottom ones, so rectangles that
  // stick out of the 40 x 30 window occur too. Equal coordinates give an empty rectangle, which
  // must change nothing.
  std::uniform_int_distribution<int> coordinate(-5, 45);
  for (int step = 0; step < 200; ++step) {
    const int x1 = coordinate(random), x2 = coordinate(random), y1 = coordinate(random), y2 = coordinate(random);
    const Qv_Host_Rect rect{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    // Two additions are followed by one removal, so areas are cut apart as well as joined.
    const bool add = step % 3 != 2;
    if (add)
      Qv_Host_Invalidate(window, &rect, false);
    else
      Qv_Host_Validate(window, &rect);
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x)
        if (rect.Contains({x, y})) grid[y][x] = add;
  }
  // An exclusive-or flood through the paint clip turns each invalid pixel
  // green exactly once; a pixel covered twice would turn back to white.
  Qv_Host_Paint paint = Qv_Host_Begin_Paint(window);
  paint.context.Set_Mix(Qv_Host_Mix::Xor);
  // White exclusive-or (255, 0, 255) gives (0, 255, 0), the green expected below.
  flood(paint.context, Qv_Host_Rgb(255, 0, 255));
  Qv_Host_End_Paint(window, paint);
  const Qv_Host_Test::Image image = Qv_Host_Test::Window_Image(window);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x)
      ASSERT_EQ(image.At(x, y), grid[y][x] ? green : Qv_Host_White) << x << "," << y;
}

TEST_F(Window_Test, PixelsSurviveOverlapAndTheDesktopCompositesInStackingOrder) {
  // The frame takes 4 on the left, right and bottom and 23 at the top: 4 + 100 + 4 = 108 and 23 +
  // 100 + 4 = 127.
  const Qv_Host_Window back = Shown_Window({0, 0}, {108, 127});   // client 100 x 100 at (4, 23)
  const Qv_Host_Window front = Shown_Window({50, 0}, {108, 127});  // client at (54, 23)
  Qv_Host_Context back_context = Qv_Host_Context_For_Window(back);
  Qv_Host_Context front_context = Qv_Host_Context_For_Window(front);
  flood(back_context, red);
  flood(front_context, green);

  Qv_Host_Test::Image desktop = Qv_Host_Test::Desktop_Image(false);
  // This point lies in both client areas, and the window shown later is in front. The next point
  // lies in the back window alone.
  EXPECT_EQ(desktop.At(60, 50), green);
  EXPECT_EQ(desktop.At(40, 50), red);
  EXPECT_EQ(desktop.At(2, 2), Qv_Host_Test::Current_Config().desktop_colour);  // frames not drawn
  EXPECT_EQ(Qv_Host_Test::Desktop_Image(true).At(2, 2), 0xC0C0C0u);

  // Moving the front window away uncovers the back window's own pixels.
  Qv_Host_Move_Window(front, {500, 0});
  desktop = Qv_Host_Test::Desktop_Image(false);
  // Nothing was redrawn after the move. The red comes from the back window's own store, which the
  // front window's drawing did not touch.
  EXPECT_EQ(desktop.At(60, 50), red);
  EXPECT_EQ(count_colour(Qv_Host_Test::Window_Image(back), red), 100 * 100);

  // A child shows over its parent, cut to the parent's client area.
  const Qv_Host_Window child = Qv_Host_Create_Window("recorded", "", Qv_Host_Style_Child | Qv_Host_Style_Visible, 0,
                                                     {90, 90}, {30, 30}, back, nullptr);
  Qv_Host_Context child_context = Qv_Host_Context_For_Window(child);
  flood(child_context, Qv_Host_Black);
  desktop = Qv_Host_Test::Desktop_Image(false);
  // The child starts at (90, 90) in a client area 100 wide, so just its first 10 columns and rows
  // show. Column 95 is visible and column 101 is cut off.
  EXPECT_EQ(desktop.At(4 + 95, 23 + 95), Qv_Host_Black);
  EXPECT_EQ(desktop.At(4 + 101, 23 + 95), Qv_Host_Test::Current_Config().desktop_colour);
  // The child's own store is not cut: (25, 25) would be at 115 in the parent, yet the pixel is
  // there.
  EXPECT_EQ(Qv_Host_Test::Pixel(child, 25, 25), Qv_Host_Black);
}

TEST_F(Window_Test, DrawingIntoAWindowNotOnScreenIsDiscarded) {
  const Qv_Host_Window window = Shown_Window();
  Qv_Host_Show_Window(window, Qv_Host_Show::Hide);
  Qv_Host_Context hidden = Qv_Host_Context_For_Window(window);
  flood(hidden, red);
  Qv_Host_Show_Window(window, Qv_Host_Show::Show);
  Qv_Host_Minimise(window);
  Qv_Host_Context minimised = Qv_Host_Context_For_Window(window);
  flood(minimised, red);
  EXPECT_EQ(count_colour(Qv_Host_Test::Window_Image(window), red), 0);
  // No window has this handle here, so the context has nothing to draw into.
  Qv_Host_Context stale = Qv_Host_Context_For_Window(12345);
  flood(stale, red);  // draws nothing, harmlessly
}

TEST_F(Window_Test, ResizingKeepsThePixelsThatStayInside) {
  const Qv_Host_Window window = Shown_Window({0, 0}, {108, 127});
  Qv_Host_Context context = Qv_Host_Context_For_Window(window);
  flood(context, red);
  // Less the frame, the client area shrinks to 50 x 50 and then grows back to 100 x 100. The
  // pixels cut off are lost, and the regained part comes back white.
  Qv_Host_Resize_Window(window, {58, 77});
  Qv_Host_Resize_Window(window, {108, 127});
  const Qv_Host_Test::Image image = Qv_Host_Test::Window_Image(window);
  EXPECT_EQ(count_colour(image, red), 50 * 50);
  EXPECT_EQ(image.At(49, 49), red);
  EXPECT_EQ(image.At(50, 49), Qv_Host_White);
}

TEST_F(Window_Test, WindowStoresIgnoreInjectedBitmapFailures) {
  // Armed before the window is made, so a window store that used up the failure would be caught by
  // the Make below, which has to be the call that fails.
  Qv_Host_Test::Fail_Next(Qv_Host_Test::Fault::Bitmap);
  const Qv_Host_Window window = Shown_Window();
  EXPECT_EQ(Qv_Host_Test::Window_Image(window).width, 192);
  EXPECT_EQ(Qv_Host_Bitmap::Make({2, 2}, Qv_Host_Bitmap_Kind::Colour), nullptr);  // still armed
}

TEST_F(Window_Test, EachPaintCanBeSavedAsANumberedPicture) {
  // The process id keeps test runs that happen at the same time out of each other's directory.
  const std::filesystem::path directory =
      std::filesystem::temp_directory_path() / ("quarvel-flush-" + std::to_string(::getpid()));
  std::filesystem::create_directories(directory);
  Qv_Host_Test::Config config;
  config.flush_png_directory = directory.string();
  // The host is started again with this setting before the window exists, so the painting below
  // runs with it.
  Start(config);
  const Qv_Host_Window window = Shown_Window();
  Qv_Host_Invalidate(window, nullptr, true);
  Run_Queue();
  Qv_Host_Invalidate(window, nullptr, true);
  // This pair of calls writes the picture. It gets number 1, so the earlier paint handled by the
  // queue did not use one up.
  Qv_Host_Paint paint = Qv_Host_Begin_Paint(window);
  Qv_Host_End_Paint(window, paint);
  EXPECT_TRUE(std::filesystem::exists(directory / "flush-00001.png"));
  EXPECT_FALSE(std::filesystem::exists(directory / "flush-00002.png"));  // the default paint only validated
  std::filesystem::remove_all(directory);
}

}  // namespace
}  // namespace Qv_Host_Testing
