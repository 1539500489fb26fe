/*
 * Runs drawing calls with coordinates at the ends of the int range through one parameterised test.
 * A row gives a pen width, a function that draws on the context, and whether any pixel should
 * change. The test clips the context to the middle of a small bitmap, lets the row draw, then
 * requires the margin to be still paper and the inside to have changed or not, as the row says.
 */
#include <climits>
#include <functional>

#include <gtest/gtest.h>

#include "host/tests/pixels.h"
#include "tests/support/row_names.h"

namespace {

using quarvel_tests::PrintTo;

using namespace Qv_Host_Testing;

// Each primitive given coordinates at the ends of the int range: the work
// is bounded by the clip (an unclipped loop would not finish), the drawing
// stays inside the bitmap, and the figures still reach the visible area.
struct Hostile_Case {
  const char* name;
  // Below zero selects the null pen.
  int pen_width;
  std::function<void(Qv_Host_Context&)> draw;
  bool draws;
};

class HostileCoordinates : public testing::TestWithParam<Hostile_Case> {};

TEST_P(HostileCoordinates, CostOnlyTheClippedAreaAndStayInside) {
  const Hostile_Case& c = GetParam();
  auto bitmap = Paper(16, 12);
  // The clip keeps columns 2 to 13 and rows 2 to 9, so a margin two pixels wide on every side
  // shows any drawing that leaks out.
  Qv_Host_Context context = Qv_Host_Context::For_Target(*bitmap, {0, 0}, {{2, 2, 14, 10}});
  context.Select_Pen(c.pen_width < 0 ? Qv_Host_Pen::None() : *Qv_Host_Pen::Make(c.pen_width, ink));
  context.Select_Brush(*Qv_Host_Brush::Make_Solid(fill));
  c.draw(context);
  int changed = 0;
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 16; ++x) {
      const bool inside = x >= 2 && x < 14 && y >= 2 && y < 10;
      if (!inside) {
        EXPECT_EQ(bitmap->Pixel(x, y), paper) << x << "," << y;
      }
      changed += bitmap->Pixel(x, y) != paper;
    }
  }
  EXPECT_EQ(changed > 0, c.draws);
}

// The distance hi - lo is 4294967295, more than a 32-bit int holds, so the width of such a figure
// needs a wider type.
constexpr int lo = INT_MIN, hi = INT_MAX;

// The text row is the one that expects no change: its strings start at lo and hi, out of sight.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostileCoordinates,
    testing::Values(
        Hostile_Case{"thin_line", 1, [](Qv_Host_Context& c) { c.Move_To(lo, lo); c.Line_To(hi, hi); }, true},
        Hostile_Case{"wide_line", 4000, [](Qv_Host_Context& c) { c.Move_To(lo, 5); c.Line_To(hi, 7); }, true},
        Hostile_Case{"huge_pen", hi, [](Qv_Host_Context& c) { c.Move_To(0, 0); c.Line_To(1, 1); }, true},
        Hostile_Case{"polyline", 3,
                     [](Qv_Host_Context& c) {
                       // Only the first segment, along x = y, crosses the clip; the last runs
                       // along x + y = -1 and misses it.
                       const Qv_Host_Point p[] = {{lo, lo}, {hi, hi}, {lo, hi}, {hi, lo}};
                       c.Polyline(p, 4);
                     },
                     true},
        Hostile_Case{"polygon", 1,
                     [](Qv_Host_Context& c) {
                       // All four sides lie far off the bitmap, so it is the filled interior that
                       // changes pixels.
                       const Qv_Host_Point p[] = {{lo, lo}, {hi, lo}, {hi, hi}, {lo, hi}};
                       c.Polygon(p, 4);
                     },
                     true},
        Hostile_Case{"rectangle", 7, [](Qv_Host_Context& c) { c.Rectangle(lo, lo, hi, hi); }, true},
        Hostile_Case{"ellipse", 1, [](Qv_Host_Context& c) { c.Ellipse(lo, lo, hi, hi); }, true},
        Hostile_Case{"round_rectangle", 2, [](Qv_Host_Context& c) { c.Round_Rectangle(lo, lo, hi, hi, -1, hi); },
                     true},
        Hostile_Case{"arc", 3, [](Qv_Host_Context& c) { c.Arc(lo, 4, hi, 8, hi, 0, lo, lo); }, true},
        Hostile_Case{"pie", 1, [](Qv_Host_Context& c) { c.Pie(lo, lo, hi, hi, 0, hi, hi, 0); }, true},
        Hostile_Case{"chord", -1, [](Qv_Host_Context& c) { c.Chord(lo, lo, hi, hi, hi, hi, lo, lo); }, true},
        Hostile_Case{"pattern_blit", -1, [](Qv_Host_Context& c) { c.Pattern_Blit(-5, -5, hi, hi); }, true},
        Hostile_Case{"stretch_blit", -1,
                     [](Qv_Host_Context& c) { c.Stretch_Blit(-5, -5, hi, hi, c, hi, lo, lo, hi); }, true},
        Hostile_Case{"text", -1, [](Qv_Host_Context& c) { c.Text_Out(lo, 2, "WWWW", 4); c.Text_Out(hi, 2, "W", 1); },
                     false}),
    quarvel_tests::Row_Name());

}  // namespace
