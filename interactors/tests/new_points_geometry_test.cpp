// The rectangles and lines made from the points of a new-points interactor:
// flipping, minimum sizes, too-small results and the reference object.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/new_points/new_points_geometry.h"
#include "interactors/placement/inter_location.h"
#include "interactors/tests/interactor_test_support.h"
#include "interactors/tests/placement_test_support.h"

namespace {

using interactor_tests::Box;
using interactor_tests::Output_Capture;
using interactor_tests::Placed;

// Both flags are needed: the first call of Configure creates the slots, and later calls in a loop
// of cases find them there.
constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;

// An object with the slots the geometry reads.
class New_Points_Geometry : public ::testing::Test {
 protected:
  // A plain object is enough, since the geometry just reads and writes slots. INTERIM_VALUE must
  // hold a location from the start, because it is where the first point of a line is found later.
  void SetUp() override {
    interactor = Qv_Root_Object.Create("points_inter");
    interactor.Set(INTERIM_VALUE, Qv_Inter_Location::From_Values(false, Qv_Object(), 0, 0, 0, 0),
                   create_or_set);
  }
  void TearDown() override { interactor.Destroy(); }

  // Sets all six slots on each call, so that no case inherits a setting from the one before it.
  void Configure(int points, bool flip, bool abort, int min_width, int min_height, int min_length) {
    interactor.Set(HOW_MANY_POINTS, points, create_or_set)
        .Set(FLIP_IF_CHANGE_SIDES, flip, create_or_set)
        .Set(ABORT_IF_TOO_SMALL, abort, create_or_set)
        .Set(MINIMUM_WIDTH, min_width, create_or_set)
        .Set(MINIMUM_HEIGHT, min_height, create_or_set)
        .Set(MINIMUM_LENGTH, min_length, create_or_set);
  }

  Qv_Object interactor;
};

struct Rect_Case {
  const char* what;
  bool flip, abort;
  int x, y;  // the later point; the first is (50, 50), the minimum 10 by 10
  Box expected;
  bool too_small;
};

// The first case runs from (50, 50) to (30, 45): width 20, and height 5 raised to 10 upward, so
// the top is 40. Without flipping, the same point gives negative sizes. They are raised to the
// minimum when there is no abort, or kept and reported as too small when there is.
TEST_F(New_Points_Geometry, RectangleSpansFromTheFirstPointWithinTheMinimum) {
  const std::vector<Rect_Case> cases = {
      {"flip: up and left, height raised", true, false, 30, 45, {30, 40, 20, 10}, false},
      {"flip: below the minimum", true, false, 55, 52, {50, 50, 10, 10}, false},
      {"flip: down and right", true, false, 70, 80, {50, 50, 20, 30}, false},
      {"abort: too small, sizes kept", true, true, 55, 52, {50, 50, 5, 2}, true},
      {"abort: large enough", true, true, 30, 20, {30, 20, 20, 30}, false},
      {"no flip: origin stays at the first point", false, false, 30, 45, {50, 50, 10, 10}, false},
      {"no flip with abort: a negative size", false, true, 30, 45, {50, 50, -20, -5}, true},
  };
  for (const Rect_Case& c : cases) {
    Configure(2, c.flip, c.abort, 10, 10, 0);
    bool too_small = true;
    Box box{};
    Qv_New_Points_Rect_From_Point(interactor, true, 50, 50, too_small, box.left, box.top,
                                  box.width, box.height);
    // The first point gives the minimum size in each case, whatever the flip and abort settings
    // are.
    EXPECT_EQ(box, (Box{50, 50, 10, 10})) << c.what;
    // The first point is stored in the slots here. The later call is given just the new point and
    // measures from these, so the two calls have to come in this order.
    EXPECT_EQ(static_cast<int>(interactor.Get(FIRST_X)), 50);
    EXPECT_EQ(static_cast<int>(interactor.Get(FIRST_Y)), 50);
    Qv_New_Points_Rect_From_Point(interactor, false, c.x, c.y, too_small, box.left, box.top,
                                  box.width, box.height);
    EXPECT_EQ(box, c.expected) << c.what;
    EXPECT_EQ(too_small, c.too_small) << c.what;
  }
}

struct First_Point_Case {
  int points;
  bool abort;
  int min_width, min_length;
  bool too_small;
};

// A first point is too small only while a second point is still to come.
TEST_F(New_Points_Geometry, FirstPointIsTooSmallOnlyWhenASecondPointFollows) {
  const std::vector<First_Point_Case> cases = {
      {2, true, 10, 10, true},
      {2, true, 0, 0, false},
      {2, false, 10, 10, false},
      {1, true, 10, 10, false},
  };
  for (const First_Point_Case& c : cases) {
    Configure(c.points, true, c.abort, c.min_width, 0, c.min_length);
    // Preset to the opposite of what is expected, so that a function that fails to write the flag
    // is caught.
    bool too_small = !c.too_small;
    Box box{};
    Qv_New_Points_Rect_From_Point(interactor, true, 7, 8, too_small, box.left, box.top,
                                  box.width, box.height);
    EXPECT_EQ(too_small, c.too_small) << "rectangle, points " << c.points << " abort " << c.abort;
    // The minimum height was configured as 0, so the width alone is raised.
    EXPECT_EQ(box, (Box{7, 8, c.min_width, 0}));
    too_small = !c.too_small;
    Box line{};
    Qv_New_Points_Line_From_Point(interactor, true, 7, 8, too_small, line.left, line.top,
                                  line.width, line.height);
    EXPECT_EQ(too_small, c.too_small) << "line, points " << c.points << " abort " << c.abort;
    // For a line the four fields are two end points and not a place and a size. The second end
    // lies the minimum length to the right, at x 7 + min_length, on the same y.
    EXPECT_EQ(line, (Box{7, 8, 7 + c.min_length, 8}));
  }
}

struct Line_Case {
  int x1, y1, x, y;
  bool abort;
  // Two end points, x1, y1, x2 and y2, in the fields of a Box.
  Box expected;
  bool too_small;
};

TEST_F(New_Points_Geometry, ShortLinesArePushedOutToTheMinimumLength) {
  const std::vector<Line_Case> cases = {
      {0, 0, 3, 4, false, {0, 0, 12, 16}, false},
      {0, 0, 0, 0, false, {0, 0, 20, 0}, false},        // no direction: to the right
      {10, 10, 7, 6, false, {10, 10, -2, -6}, false},
      {0, 0, -1, -1, false, {0, 0, -14, -14}, false},   // truncation toward zero
      {0, 0, 3, 4, true, {0, 0, 12, 16}, true},         // extended and too small
      {0, 0, 30, 40, true, {0, 0, 30, 40}, false},
  };
  for (const Line_Case& c : cases) {
    Configure(2, true, c.abort, 0, 0, 20);
    // Stands in for the call with the first point: later calls take the fixed end from
    // INTERIM_VALUE. The change is made in the value held by the slot, so it needs no Set
    // afterwards.
    Qv_Inter_Location::From_Value(interactor.Get(INTERIM_VALUE))
        .Set_Location(true, Qv_Object(), c.x1, c.y1, c.x1 + 20, c.y1, false);
    bool too_small = !c.too_small;
    Box line{};
    Qv_New_Points_Line_From_Point(interactor, false, c.x, c.y, too_small, line.left, line.top,
                                  line.width, line.height);
    EXPECT_EQ(line, c.expected) << "to (" << c.x << "," << c.y << ")";
    EXPECT_EQ(too_small, c.too_small) << "to (" << c.x << "," << c.y << ")";
  }
}

TEST_F(New_Points_Geometry, TooSmallResultsAreTracedForATracedInteractor) {
  Configure(2, true, true, 10, 10, 20);
  Output_Capture output;
  Qv_Trace_One_Interactor(interactor);
  // Drops what was written when tracing began, because the comparison below is exact.
  output.Clear();
  bool too_small = false;
  Box box{};
  // With abort on and a second point to come, the minimum of 10 makes the first point too small.
  // The line call does the same with its minimum length of 20, so each writes one line.
  Qv_New_Points_Rect_From_Point(interactor, true, 0, 0, too_small, box.left, box.top, box.width,
                                box.height);
  Qv_New_Points_Line_From_Point(interactor, true, 0, 0, too_small, box.left, box.top, box.width,
                                box.height);
  const std::string traced = output.Text();
  Qv_Stop_Tracing_Interactors();
  EXPECT_EQ(traced, "-- rectangle too small\n-- line too small\n");
}

// Later points given in another object's coordinates are taken into the
// first point's reference object.
TEST_F(New_Points_Geometry, LocationKeepsTheReferenceOfTheFirstPoint) {
  Qv_Object window = Placed(Qv_Window, "points_window", 0, 0, 200, 200, Qv_Object());
  Qv_Object group = Placed(Qv_Group, "points_group", 20, 30, 100, 100, window);
  Configure(2, true, false, 0, 0, 0);
  Qv_Inter_Location location = Qv_Inter_Location::From_Value(interactor.Get(INTERIM_VALUE));
  bool too_small = true;
  // The reference is passed in and out: it names the object the point is given in and comes back
  // as the one the result is given in.
  Qv_Object reference = window;
  Qv_New_Points_Compute_Location(interactor, reference, true, 50, 50, too_small, location);
  EXPECT_EQ(interactor.Get_Slot_Object(INTERNAL_INITIAL_REF_OBJECT), window);
  reference = group;
  // (10, 20) in the group, which lies at (20, 30), is (30, 50) in the window. From the first point
  // (50, 50) this spans 20 to the left and nothing in height, hence (30, 50, 20, 0).
  Qv_New_Points_Compute_Location(interactor, reference, false, 10, 20, too_small, location);
  EXPECT_EQ(reference, window);
  // Starts as true, so that the false expected below must have been written by Get_Location.
  bool as_line = true;
  Qv_Object location_reference;
  int32_t a = 0, b = 0, c = 0, d = 0;
  location.Get_Location(as_line, location_reference, a, b, c, d);
  EXPECT_FALSE(as_line);
  EXPECT_EQ(location_reference, window);
  EXPECT_EQ((Box{a, b, c, d}), (Box{30, 50, 20, 0}));
  EXPECT_FALSE(too_small);

  // The same location object now has to change from a rectangle to a line, and its numbers become
  // the end points (5, 6) and (40, 46). The reference is set to the window again for the new first
  // point.
  interactor.Set(AS_LINE, true, create_or_set);
  reference = window;
  Qv_New_Points_Compute_Location(interactor, reference, true, 5, 6, too_small, location);
  Qv_New_Points_Compute_Location(interactor, reference, false, 40, 46, too_small, location);
  location.Get_Location(as_line, location_reference, a, b, c, d);
  EXPECT_TRUE(as_line);
  EXPECT_EQ((Box{a, b, c, d}), (Box{5, 6, 40, 46}));
  window.Destroy();
}

}  // namespace
