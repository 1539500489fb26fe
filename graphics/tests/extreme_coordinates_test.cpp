// Coordinates anywhere in the int range: every place that adds or subtracts
// slot coordinates gives the picture and the answers that the clipped
// geometry defines, without overflowing (which the sanitizer build stops on).
#include <climits>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "graphics/groups/aggregates.h"
#include "graphics/core/point_in.h"
#include "graphics/shapes/standard_shapes.h"
#include "graphics/core/standard_styles.h"
#include "graphics/window/window_update.h"
#include "tests/support/row_names.h"
#include "windows_layer/drawonable/drawonable.h"
#include "windows_layer/styles/style.h"
#include "scene.h"

namespace {

using quarvel_tests::PrintTo;
using scene::Pixel;

constexpr Qv_Host_Colour Black = 0x000000;

// Lets one comparison cover four numbers and print them together; checks of a point or a size fill
// the last two with 0.
struct Rect {
  int left, top, width, height;
  bool operator==(const Rect&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Rect& r) {
  return out << "(" << r.left << ", " << r.top << ", " << r.width << ", " << r.height << ")";
}

// A window of 100 by 100 for each case.
class Extreme_Coordinates : public ::testing::Test {
 public:
  void SetUp() override {
    window = scene::Window("extremes", 10, 10, 100, 100);
    scene::Settle();
  }
  void TearDown() override {
    // Settling after the destruction finishes the pending work before the next case opens its
    // window.
    window.Destroy();
    scene::Settle();
  }
  // The line from (INT_MIN, INT_MIN) to (INT_MAX, INT_MAX), 50 thick.
  Qv_Object Diagonal() {
    Qv_Object line = Qv_Line.Create("diagonal");
    line.Set(LINE_STYLE, scene::Black_Of_Thickness(50));
    // The ends lie on the line y = x, so the distance of any point from it is easy to work out:
    // the difference of its coordinates divided by the square root of 2.
    line.Set(X1, INT_MIN).Set(Y1, INT_MIN).Set(X2, INT_MAX).Set(Y2, INT_MAX);
    window.Add_Part(line);
    scene::Settle();
    return line;
  }

  Qv_Object window;
};

// A row holds a whole check as a function. It receives the fixture by reference, which is why the
// fixture's members are public.
struct Extreme_Case {
  const char* name;
  std::function<void(Extreme_Coordinates&)> check;
};

class Extreme_Place : public Extreme_Coordinates, public ::testing::WithParamInterface<Extreme_Case> {};

// Each row runs as a test of its own, with a fresh window from SetUp.
TEST_P(Extreme_Place, GivesTheClippedGeometry) { GetParam().check(*this); }

const Extreme_Case extreme_cases[] = {
    {"UpdateAreaReachingPastTheIntRange",
     [](Extreme_Coordinates&) {
       Qv_Window_Update_Record record;
       record.Add_Area(0, 0, 10, 10);
       // The union would reach from 0 to 4000000000, so its width is held at INT_MAX. The next
       // area moves the corner to INT_MIN, and both sizes are held there again.
       record.Add_Area(2000000000, 0, 2000000000, 10);
       EXPECT_EQ((Rect{record.left, record.top, record.width, record.height}), (Rect{0, 0, INT_MAX, 10}));
       record.Add_Area(INT_MIN, INT_MIN, 10, 10);
       EXPECT_EQ((Rect{record.left, record.top, record.width, record.height}),
                 (Rect{INT_MIN, INT_MIN, INT_MAX, INT_MAX}));
     }},
    {"PartRectangleAtTheIntLimits",
     [](Extreme_Coordinates&) {
       struct Clip {
         Rect part, group, expected;
       };
       // In the second row the part ends at INT_MIN + 10 + INT_MAX = 9, one short of the group's
       // left edge 10, hence width -1. In the third only the left edge is clamped: the width is
       // still the exact 100 - (INT_MAX - 5) = -2147483542. In the fourth the part starts at 0 and
       // the group ends at INT_MAX - 2000000000 = 147483647.
       const Clip clips[] = {
           {{-5, -5, INT_MAX, INT_MAX}, {10, 20, 100, 50}, {10, 20, 100, 50}},
           {{INT_MIN, 0, INT_MAX, 10}, {10, 20, 100, 50}, {10, 20, -1, 10}},
           {{INT_MAX - 5, 0, INT_MAX, 10}, {2000000000, 0, 100, 50}, {INT_MAX, 0, -2147483542, 10}},
           {{2000000000, 0, 2000000000, 10}, {-2000000000, 0, INT_MAX, 50}, {0, 0, 147483647, 10}},
       };
       for (const Clip& c : clips) {
         Rect part = c.part;
         Qv_Clip_Part_Rectangle(part.left, part.top, part.width, part.height, c.group.left, c.group.top,
                                c.group.width, c.group.height);
         EXPECT_EQ(part, c.expected) << c.part << " in " << c.group;
       }
     }},
    {"LineWithEndsAtTheIntLimitsDrawsItsDiagonal",
     [](Extreme_Coordinates& test) {
       const Qv_Object line = test.Diagonal();
       // The ends are 4294967295 apart, which no int holds, so the expected box has the largest
       // width and is centred on 0.
       EXPECT_EQ((Rect{line.Get(LEFT), line.Get(TOP), line.Get(WIDTH), line.Get(HEIGHT)}),
                 (Rect{INT_MIN / 2, INT_MIN / 2, INT_MAX, INT_MAX}));
       for (int at : {0, 30, 60, 99}) EXPECT_EQ(Pixel(test.window, at, at), Black) << at;
       // These corners are about 70 pixels from the line, well past the 25 that its thickness
       // reaches to each side.
       EXPECT_EQ(Pixel(test.window, 0, 99), scene::White);
       EXPECT_EQ(Pixel(test.window, 99, 0), scene::White);
       // Moving the box moves the ends with it, clamped to the int range.
       line.Set(LEFT, 0);
       // A thickness of 50 puts a margin of 25 on each side, so the ends lie 25 inside the box,
       // which now runs from 0 to INT_MAX.
       EXPECT_EQ(static_cast<int>(line.Get(X1)), 25);
       EXPECT_EQ(static_cast<int>(line.Get(X2)), INT_MAX - 25);
     }},
    {"LineWithEndsAtTheIntLimitsIsHitAlongItsDiagonal",
     [](Extreme_Coordinates& test) {
       const Qv_Object line = test.Diagonal();
       EXPECT_EQ(Qv_Hit_Test_Object(line, 40, 40, test.window), line);
       // Ten pixels below the diagonal's end is about 7 from the line and hits; (40, 90) is about
       // 35 away and misses.
       EXPECT_EQ(Qv_Hit_Test_Object(line, INT_MAX, INT_MAX - 10, test.window), line);
       EXPECT_FALSE(Qv_Hit_Test_Object(line, 40, 90, test.window).Valid());
       EXPECT_FALSE(Qv_Hit_Test_Object(line, INT_MIN, INT_MAX, test.window).Valid());
     }},
    {"PointInAnObjectPlacedAtTheIntLimits",
     [](Extreme_Coordinates& test) {
       Qv_Object box = scene::Box("far_box", INT_MIN, INT_MIN, INT_MAX, INT_MAX);
       test.window.Add_Part(box);
       // The box ends at INT_MIN + INT_MAX = -1, so 40 lies outside it and -5 inside.
       EXPECT_FALSE(Qv_Hit_Test_Object(box, 40, 40, test.window).Valid());
       EXPECT_EQ(Qv_Hit_Test_Object(box, -5, -5, test.window), box);
       Qv_Object group = Qv_Group.Create("far_group");
       group.Set(LEFT, 2000000000).Set(TOP, INT_MIN).Set(WIDTH, 10).Set(HEIGHT, 10);
       test.window.Add_Part(group);
       int x = 0, y = 0;
       // The sums are 4000000000 and INT_MIN - 10, and both are clamped to the nearest limit. The
       // way back gives -4000000000 and 2147483658, clamped likewise. The conversion still reports
       // success.
       EXPECT_TRUE(Qv_Convert_Coordinates(group, 2000000000, -10, test.window, x, y));
       EXPECT_EQ((Rect{x, y, 0, 0}), (Rect{INT_MAX, INT_MIN, 0, 0}));
       EXPECT_TRUE(Qv_Convert_Coordinates(test.window, -2000000000, 10, group, x, y));
       EXPECT_EQ((Rect{x, y, 0, 0}), (Rect{INT_MIN, INT_MAX, 0, 0}));
     }},
    {"WindowOfTheLargestWidthAndBackAgain",
     [](Extreme_Coordinates& test) {
       test.window.Add_Part(scene::Box("inside", 10, 10, 30, 30));
       scene::Settle();
       EXPECT_EQ(Pixel(test.window, 20, 20), scene::Red);
       // The content must survive a width far beyond what was painted before, and the drawonable
       // must return to 100.
       test.window.Set(WIDTH, INT_MAX);
       scene::Settle();
       test.window.Set(WIDTH, 100);
       scene::Settle();
       EXPECT_EQ(Qv_Window_Drawonable(test.window)->width, 100);
       EXPECT_EQ(Pixel(test.window, 20, 20), scene::Red);
       EXPECT_EQ(Pixel(test.window, 60, 60), scene::White);
       // The width plus 4 and 4 passes INT_MAX and is clamped, while the height plus 23 and 4 fits
       // and stays exact.
       const Qv_Windows_Test::Size outer = Qv_Windows_Test::Outer_Size(INT_MAX, INT_MIN, 4, 23, 4, 4);
       EXPECT_EQ((Rect{outer.width, outer.height, 0, 0}), (Rect{INT_MAX, INT_MIN + 27, 0, 0}));
     }},
};

INSTANTIATE_TEST_SUITE_P(Places, Extreme_Place, ::testing::ValuesIn(extreme_cases), quarvel_tests::Row_Name());

}  // namespace
