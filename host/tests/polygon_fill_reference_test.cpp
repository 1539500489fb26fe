// Random polygons filled by the raster against a fill that decides every
// pixel on its own: a pixel is inside when the crossings of its row's centre
// that lie at or left of its centre make an odd count (alternate rule) or a
// non-zero winding. Both sides find a crossing with the same arithmetic, so
// they must agree on every pixel. The fills are drawn with the Xor mix, which
// shows a pixel painted twice as well as one missed.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "host/tests/pixels.h"
#include "tests/support/row_names.h"

namespace {

using namespace Qv_Host_Testing;
using quarvel_tests::PrintTo;

constexpr int width = 48, height = 36;

struct Fill_Case {
  const char* name;
  bool winding;
  Qv_Host_Point origin;                      // device position of logical (0, 0)
  std::vector<Qv_Host_Rect> device_clip;     // the context's device clip; empty for the whole bitmap
  std::optional<Qv_Host_Rect> logical_clip;  // a clip rectangle set on top of it
};

bool Is_Drawable(const Fill_Case& row, int x, int y) {
  bool in_device_clip = row.device_clip.empty();
  for (const Qv_Host_Rect& rect : row.device_clip) in_device_clip = in_device_clip || rect.Contains({x, y});
  if (!in_device_clip) return false;
  if (!row.logical_clip) return true;
  const Qv_Host_Rect& logical = *row.logical_clip;
  return logical.Contains({x - row.origin.x, y - row.origin.y});
}

// Whether the centre of device pixel (x, y) is inside the polygon with
// device vertices `points`.
bool Is_Inside(const std::vector<Qv_Host_Point>& points, bool winding, int x, int y) {
  const double row_centre = y + 0.5;
  int crossings = 0, turns = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Qv_Host_Point a = points[i], b = points[(i + 1) % points.size()];
    if (a.y == b.y) continue;
    const Qv_Host_Point upper = a.y < b.y ? a : b, lower = a.y < b.y ? b : a;
    if (!(upper.y <= row_centre && row_centre < lower.y)) continue;
    const double slope = static_cast<double>(lower.x - upper.x) / (lower.y - upper.y);
    const double crossing = upper.x + (row_centre - upper.y) * slope;
    if (std::ceil(crossing - 0.5) > x) continue;
    ++crossings;
    turns += a.y < b.y ? 1 : -1;
  }
  return winding ? turns != 0 : crossings % 2 == 1;
}

std::string Points_Text(const std::vector<Qv_Host_Point>& points) {
  std::ostringstream text;
  for (const Qv_Host_Point& p : points) text << " (" << p.x << ", " << p.y << ")";
  return text.str();
}

class Polygon_Fill_Reference : public ::testing::TestWithParam<Fill_Case> {};

TEST_P(Polygon_Fill_Reference, EveryPixelOfRandomPolygonsMatchesThePixelByPixelFill) {
  const Fill_Case& row = GetParam();
  std::mt19937 random(20261227);
  auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  for (int polygon = 0; polygon < 400; ++polygon) {
    // Small boxes give many crossings on the same pixel and many
    // horizontal edges; large ones reach past every side.
    const int box = polygon % 3 == 0 ? uniform(2, 8) : uniform(10, 70);
    const int cx = uniform(-10, width + 10), cy = uniform(-10, height + 10);
    const int count = uniform(3, 12);
    std::vector<Qv_Host_Point> logical, device;
    for (int k = 0; k < count; ++k) {
      logical.push_back({cx - box / 2 + uniform(0, box) - row.origin.x, cy - box / 2 + uniform(0, box) - row.origin.y});
      device.push_back({logical.back().x + row.origin.x, logical.back().y + row.origin.y});
    }

    auto bitmap = Paper(width, height);
    Qv_Host_Context context =
        row.device_clip.empty() ? Qv_Host_Context::For_Bitmap(*bitmap)
                                : Qv_Host_Context::For_Target(*bitmap, row.origin, row.device_clip);
    if (row.logical_clip) context.Set_Clip(&*row.logical_clip);
    context.Select_Pen(Qv_Host_Pen::None());
    context.Select_Brush(*Qv_Host_Brush::Make_Solid(fill));
    context.Set_Mix(Qv_Host_Mix::Xor);
    context.Set_Fill_Winding(row.winding);
    context.Polygon(logical.data(), count);

    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const bool painted = Is_Drawable(row, x, y) && Is_Inside(device, row.winding, x, y);
        const Qv_Host_Colour wanted = painted ? (paper ^ fill) : paper;
        ASSERT_EQ(bitmap->Pixel(x, y), wanted)
            << "polygon " << polygon << ", device pixel (" << x << ", " << y << "), device vertices"
            << Points_Text(device) << "\n"
            << Picture(*bitmap, {{paper ^ fill, '#'}});
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rules_And_Clips, Polygon_Fill_Reference,
    ::testing::Values(
        Fill_Case{"Alternate_Whole_Bitmap", false, {0, 0}, {}, std::nullopt},
        Fill_Case{"Winding_Whole_Bitmap", true, {0, 0}, {}, std::nullopt},
        Fill_Case{"Alternate_Clip_Rectangle_Inside_Every_Side", false, {0, 0}, {}, Qv_Host_Rect{7, 5, 39, 28}},
        Fill_Case{"Winding_Clip_Rectangle_Inside_Every_Side", true, {0, 0}, {}, Qv_Host_Rect{7, 5, 39, 28}},
        Fill_Case{"Alternate_Three_Device_Rectangles_Moved_Origin", false, {5, -3},
                  {{0, 0, 20, 14}, {24, 4, 48, 30}, {2, 20, 18, 36}}, std::nullopt},
        Fill_Case{"Winding_Device_Rectangles_And_Clip_Rectangle", true, {-4, 6},
                  {{3, 2, 30, 20}, {30, 10, 45, 34}}, Qv_Host_Rect{2, -2, 36, 22}}),
    quarvel_tests::Row_Name{});

}  // namespace
