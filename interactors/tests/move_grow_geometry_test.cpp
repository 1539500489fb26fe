// Attach points and the places computed for moving and growing rectangles
// and lines.
#include "interactors/move_grow/move_grow_geometry.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "interactors/core/interactor_slot_keys.h"
#include "interactors/tests/interactor_test_support.h"
#include "interactors/tests/placement_test_support.h"
#include "values_objects/values/enum_type.h"

namespace {

using interactor_tests::Box;
using interactor_tests::Box_Of;
using interactor_tests::Placed;
using Where_Attach = Qv_Enum_Holder<Qv_Move_Grow_Where_Attach_Type>;

// An object with the slots the geometry reads, in a window, and a rectangle
// of 30 by 30 at (0, 0) beside it.
class Move_Grow_Geometry : public ::testing::Test {
 protected:
  // Gives the interactor the slots at neutral values: 0 means no grid, no offset and no minimum. A
  // test then sets only the slots it is about.
  void SetUp() override {
    window = interactor_tests::Shown_Window("geometry_window", 0, 0, 300, 200);
    box = Placed(Qv_Rectangle, "geometry_box", 0, 0, 30, 30, window);
    inter = Qv_Root_Object.Create("geometry_inter");
    for (Qv_Slot_Key key : {GRID_X, GRID_Y, GRID_ORIGIN_X, GRID_ORIGIN_Y, GRID_METHOD, X_OFFSET,
                            Y_OFFSET, MINIMUM_WIDTH, MINIMUM_HEIGHT, MINIMUM_LENGTH}) {
      inter.Add(key, 0);
    }
    inter.Add(GROWING, false).Add(AS_LINE, false).Add(WHERE_ATTACH, Qv_Value(Where_Attach(Qv_ATTACH_WHERE_HIT)));
  }
  void TearDown() override {
    inter.Destroy();
    window.Destroy();
  }
  // The enum has to be wrapped in its holder; a plain integer in this slot is a fatal error, as
  // the last test shows.
  void Attach(Qv_Move_Grow_Where_Attach attach) const {
    inter.Set(WHERE_ATTACH, Qv_Value(Where_Attach(attach)));
  }
  // Reads what the attach-point functions recorded, which is separate from the WHERE_ATTACH that
  // the interactor asks for.
  Qv_Move_Grow_Where_Attach Hit_Attach() const {
    return Where_Attach(inter.Get(INTERNAL_WHERE_HIT_WHERE_ATTACH));
  }
  // The line operations take the line's length and direction from OLD_VALUE. SetUp doesn't add
  // that slot, hence the flags that let Set create it.
  void Old_Line(int x1, int y1, int x2, int y2) const {
    inter.Set(OLD_VALUE, Qv_Inter_Location::From_Values(true, window, x1, y1, x2, y2),
              Qv_Set_May_Create | Qv_Set_May_Exist);
  }

  Qv_Object window, box, inter;
};

// The sides are cut at 10 and 20, and 20 itself still belongs to the middle, so (20, 21) gives S.
// The middle ninth has no side of its own and counts as NW. An offset is the grabbed side minus
// the mouse, so x 25 gives 30 - 25 = 5 for E; along an axis the grab doesn't change, the offset is
// 0.
TEST_F(Move_Grow_Geometry, AGrowPicksTheNinthOfTheRectangleUnderTheMouse) {
  struct Case {
    int x, y;
    Qv_Move_Grow_Where_Attach attach;
    int x_offset, y_offset;
  };
  const std::vector<Case> cases = {
      {29, 29, Qv_ATTACH_SE, 1, 1}, {15, 15, Qv_ATTACH_NW, -15, -15}, {25, 15, Qv_ATTACH_E, 5, 0},
      {2, 3, Qv_ATTACH_NW, -2, -3}, {15, 2, Qv_ATTACH_N, 0, -2},      {2, 28, Qv_ATTACH_SW, -2, 2},
      {28, 1, Qv_ATTACH_NE, 2, -1}, {1, 15, Qv_ATTACH_W, -1, 0},      {20, 21, Qv_ATTACH_S, 0, 9},
  };
  inter.Set(GROWING, true);
  for (const Case& c : cases) {
    Qv_Rect_Attach_Point(inter, c.x, c.y, 0, 0, 30, 30);
    EXPECT_EQ(Hit_Attach(), c.attach) << c.x << "," << c.y;
    EXPECT_EQ(int(inter.Get(X_OFFSET)), c.x_offset) << c.x << "," << c.y;
    EXPECT_EQ(int(inter.Get(Y_OFFSET)), c.y_offset) << c.x << "," << c.y;
  }
}

TEST_F(Move_Grow_Geometry, AMoveKeepsTheOffsetAndALineGrowTakesTheNearerEnd) {
  // For a move the sign is the other way round from a grow: the mouse minus the left and top, here
  // 15 - 10 and 25 - 20. The line below is measured from its first end, giving (2, 3).
  Qv_Rect_Attach_Point(inter, 15, 25, 10, 20, 30, 30);
  // Box serves as a pair here, its last two members fixed at 0, so one comparison covers both
  // offsets.
  EXPECT_EQ((Box{inter.Get(X_OFFSET), inter.Get(Y_OFFSET), 0, 0}), (Box{5, 5, 0, 0}));
  Qv_Line_Attach_Point(inter, 12, 13, 10, 10, 50, 50);
  EXPECT_EQ((Box{inter.Get(X_OFFSET), inter.Get(Y_OFFSET), 0, 0}), (Box{2, 3, 0, 0}));
  inter.Set(GROWING, true);
  Qv_Line_Attach_Point(inter, 12, 13, 10, 10, 50, 50);
  EXPECT_EQ(Hit_Attach(), Qv_ATTACH_END_1);
  Qv_Line_Attach_Point(inter, 30, 30, 10, 10, 50, 50);  // a tie
  EXPECT_EQ(Hit_Attach(), Qv_ATTACH_END_2);
}

// Only WHERE_HIT uses the offsets, 115 - 5 = 110; the named points ignore them. For right and
// bottom sides the last pixel goes under the mouse: SE gives 115 - 30 + 1 = 86 and 25 - 30 + 1 =
// -4. The centre subtracts half the size, 115 - 15 = 100. In the row with a grid, both results are
// multiples of 10.
TEST_F(Move_Grow_Geometry, AMovedRectanglePutsItsAttachPointAtTheMouse) {
  struct Case {
    Qv_Move_Grow_Where_Attach attach;
    int grid;
    int left, top;
  };
  // The box is 30 by 30; the mouse is at (115, 25); the offsets are (5, 5).
  const std::vector<Case> cases = {
      {Qv_ATTACH_WHERE_HIT, 0, 110, 20}, {Qv_ATTACH_NW, 0, 115, 25}, {Qv_ATTACH_SE, 0, 86, -4},
      {Qv_ATTACH_CENTER, 0, 100, 10},    {Qv_ATTACH_S, 0, 100, -4},  {Qv_ATTACH_E, 0, 86, 10},
      {Qv_ATTACH_SE, 10, 90, 0},
  };
  inter.Set(X_OFFSET, 5).Set(Y_OFFSET, 5);
  for (const Case& c : cases) {
    Attach(c.attach);
    // GRID_Y stays 0, yet the grid row expects the top to be snapped as well: a zero GRID_Y takes
    // its spacing from GRID_X.
    inter.Set(GRID_X, c.grid);
    int left = 0, top = 0;
    calc_position(inter, box, 115, 25, left, top);
    EXPECT_EQ((Box{left, top, 0, 0}), (Box{c.left, c.top, 0, 0})) << c.attach;
  }
}

// The sides that aren't grabbed stay put, here the right at 100 and the bottom at 70. For NW at
// (55, 45) that leaves 100 - 55 = 45 by 70 - 45 = 25. With a minimum of 20 by 15 the grabbed
// corner stops at (80, 55), so the opposite corner isn't pushed along. N ignores the mouse's x and
// W its y.
TEST_F(Move_Grow_Geometry, AGrownRectangleStopsAtItsMinimumSize) {
  struct Case {
    Qv_Move_Grow_Where_Attach attach;
    int x, y, min_w, min_h, grid;
    Box expected;
  };
  // The box is at (40, 40) with 60 by 30.
  const std::vector<Case> cases = {
      {Qv_ATTACH_NW, 55, 45, 0, 0, 0, {55, 45, 45, 25}},
      {Qv_ATTACH_NW, 95, 65, 20, 15, 0, {80, 55, 20, 15}},    // past both minimums
      {Qv_ATTACH_NW, 150, 90, 0, 0, 0, {100, 70, 0, 0}},      // past the opposite sides
      {Qv_ATTACH_SE, 130, 90, 0, 0, 0, {40, 40, 90, 50}},     // width x - left, not + 1
      {Qv_ATTACH_SE, 45, 41, 20, 15, 0, {40, 40, 20, 15}},
      {Qv_ATTACH_N, 10, 30, 0, 0, 0, {40, 30, 60, 40}},
      {Qv_ATTACH_W, 10, 300, 0, 0, 0, {10, 40, 90, 30}},
      {Qv_ATTACH_NW, 57, 48, 20, 15, 10, {60, 50, 40, 20}},
  };
  for (const Case& c : cases) {
    box.Set(LEFT, 40).Set(TOP, 40).Set(WIDTH, 60).Set(HEIGHT, 30);
    Attach(c.attach);
    // Set for each row, zeros included, or the minimum and grid of an earlier row would carry
    // over.
    inter.Set(MINIMUM_WIDTH, c.min_w).Set(MINIMUM_HEIGHT, c.min_h).Set(GRID_X, c.grid);
    Box out{};
    calc_size(inter, box, c.x, c.y, out.left, out.top, out.width, out.height);
    EXPECT_EQ(out, c.expected) << c.attach << " to " << c.x << "," << c.y;
  }
}

TEST_F(Move_Grow_Geometry, AGrowWhereHitAddsTheOffsetsToTheMouse) {
  inter.Set(GROWING, true);
  // WHERE_ATTACH is still WHERE_HIT, so calc_size uses the recorded NE and its offsets. The right
  // side goes to 50 + 1 = 51 and the top to 12 - 2 = 10; with the left at 0 and the bottom at 30,
  // the size is 51 by 20.
  Qv_Rect_Attach_Point(inter, 29, 2, 0, 0, 30, 30);  // NE with offsets (1, -2)
  Box out{};
  calc_size(inter, box, 50, 12, out.left, out.top, out.width, out.height);
  EXPECT_EQ(out, (Box{0, 10, 51, 20}));
}

TEST_F(Move_Grow_Geometry, AMovedLineKeepsItsLengthAndDirection) {
  struct Case {
    Qv_Move_Grow_Where_Attach attach;
    Box expected;
  };
  const std::vector<Case> cases = {
      {Qv_ATTACH_WHERE_HIT, {98, 47, 128, 87}},
      {Qv_ATTACH_END_1, {100, 50, 130, 90}},
      {Qv_ATTACH_END_2, {70, 10, 100, 50}},
  };
  // The line spans (30, 40), and each result must keep that difference between its ends. WHERE_HIT
  // puts the first end at (100 - 2, 50 - 3) and adds (30, 40) to get (128, 87); END_2 puts the
  // second end at the mouse and subtracts it to get (70, 10).
  Old_Line(10, 20, 40, 60);
  inter.Set(X_OFFSET, 2).Set(Y_OFFSET, 3);
  for (const Case& c : cases) {
    Attach(c.attach);
    Box out{};
    calc_line_position(inter, window, 100, 50, out.left, out.top, out.width, out.height);
    EXPECT_EQ(out, c.expected) << c.attach;
  }
}

// The dragged end is pushed away from the fixed one along the same direction until the length
// reaches the minimum. From (0, 0) to (3, 4) the length is 5, so a minimum of 20 scales it by 4 to
// (12, 16). With both ends on one point there is no direction, and the line goes out diagonally,
// 20 / √2 being about 14 on each axis. A line that is already long enough, such as the last row
// with length 50, isn't changed.
TEST_F(Move_Grow_Geometry, AGrownLineIsPushedOutToItsMinimumLength) {
  struct Case {
    Qv_Move_Grow_Where_Attach attach;
    int x, y, minimum;
    Box expected;
  };
  // The old line runs from (0, 0) to (50, 50).
  const std::vector<Case> cases = {
      {Qv_ATTACH_END_2, 3, 4, 20, {0, 0, 12, 16}},
      {Qv_ATTACH_END_2, 0, 0, 20, {0, 0, 14, 14}},
      {Qv_ATTACH_END_2, -3, -4, 20, {0, 0, -12, -16}},
      {Qv_ATTACH_END_2, 3, 4, 0, {0, 0, 3, 4}},
      {Qv_ATTACH_END_1, 47, 46, 20, {38, 34, 50, 50}},
      {Qv_ATTACH_END_1, 80, 90, 20, {80, 90, 50, 50}},
  };
  Old_Line(0, 0, 50, 50);
  for (const Case& c : cases) {
    Attach(c.attach);
    inter.Set(MINIMUM_LENGTH, c.minimum);
    Box out{};
    calc_move_line_end(inter, window, c.x, c.y, out.left, out.top, out.width, out.height);
    EXPECT_EQ(out, c.expected) << c.attach << " to " << c.x << "," << c.y;
  }
}

TEST_F(Move_Grow_Geometry, TheStartLocationRecordsTheOldPlaceInPlace) {
  inter.Set(GROWING, true);
  box.Set(LEFT, 40).Set(TOP, 40).Set(WIDTH, 60).Set(HEIGHT, 30);
  // Stores the object's current rectangle in OLD_VALUE, records the attach point and offsets, and
  // returns a location to start the operation from. The mouse at (42, 43) lies in the NW ninth, so
  // the offsets are 40 - 42 = -2 and 40 - 43 = -3.
  Qv_Inter_Location interim = Qv_Move_Grow_Start_Location(inter, box, 42, 43, window);
  const Qv_Inter_Location old_value = Qv_Inter_Location::From_Value(inter.Get(OLD_VALUE));
  EXPECT_EQ(Qv_Value(old_value), Qv_Value(Qv_Inter_Location::From_Values(false, window, 40, 40, 60, 30)));
  EXPECT_EQ(Qv_Value(interim), Qv_Value(old_value));
  // Equal contents but separate data, so changing the interim location as the mouse moves can't
  // alter the recorded old one.
  EXPECT_NE(interim.Get_Data(), old_value.Get_Data());
  EXPECT_EQ(Hit_Attach(), Qv_ATTACH_NW);
  EXPECT_EQ((Box{inter.Get(X_OFFSET), inter.Get(Y_OFFSET), 0, 0}), (Box{-2, -3, 0, 0}));

  // A second start changes the slot's own location; an earlier holder of
  // that location keeps what it had.
  box.Set(LEFT, 0);
  Qv_Move_Grow_Start_Location(inter, box, 2, 43, window);
  int32_t a, b, c, d;
  old_value.Get_Points(a, b, c, d);
  EXPECT_EQ(a, 40);
  // Read from the slot again, because old_value no longer shares its data with the slot after the
  // second start.
  Qv_Inter_Location::From_Value(inter.Get(OLD_VALUE)).Get_Points(a, b, c, d);
  EXPECT_EQ(a, 0);
}

// The mouse comes in window coordinates, and the group's origin at (100, 50) is taken off: (130,
// 70) becomes (30, 20). The location is both input and output: its reference changes to the group,
// while the size 7 by 8 that it came with is kept for a move, not replaced by the box's 20 by 20.
TEST_F(Move_Grow_Geometry, TheComputedPlaceIsInTheOwnersCoordinates) {
  Qv_Object group = Placed(Qv_Group, "geometry_group", 100, 50, 150, 100, window);
  Qv_Object inner_box = Placed(Qv_Rectangle, "inner_box", 10, 10, 20, 20, group);
  Attach(Qv_ATTACH_NW);
  Qv_Inter_Location location = Qv_Inter_Location::From_Values(false, window, 0, 0, 7, 8);
  Qv_Move_Grow_Compute_Location(inter, inner_box, 130, 70, window, location);
  EXPECT_EQ(Qv_Value(location), Qv_Value(Qv_Inter_Location::From_Values(false, group, 30, 20, 7, 8)));
}

using Move_Grow_Geometry_Death = Move_Grow_Geometry;

// Lines accept only their ends or the point that was hit, and rectangles accept no line ends. The
// patterns are regular expressions, so the asterisks are escaped, and they follow each message's
// own spelling, with a space or an underscore after the first word.
TEST_F(Move_Grow_Geometry_Death, AttachPointsAnOperationDoesNotTakeStop) {
  int a = 0, b = 0, c = 0, d = 0;
  Attach(Qv_ATTACH_CENTER);
  Old_Line(0, 0, 1, 1);
  EXPECT_DEATH(calc_line_position(inter, window, 1, 1, a, b, c, d),
               "\\*\\* Quarvel Error: Bad Qv_WHERE_ATTACH Qv_ATTACH_CENTER for move on inter "
               "<geometry_inter>");
  Attach(Qv_ATTACH_END_1);
  EXPECT_DEATH(calc_position(inter, box, 1, 1, a, b),
               "\\*\\* Quarvel_Error: Bad Qv_WHERE_ATTACH Qv_ATTACH_END_1 for move on inter "
               "<geometry_inter>");
  EXPECT_DEATH(calc_size(inter, box, 1, 1, a, b, c, d),
               "\\*\\* Quarvel_Error: Bad Qv_WHERE_ATTACH Qv_ATTACH_END_1 for grow on inter "
               "<geometry_inter>");
  // With WHERE_HIT the function goes on to the recorded attach point, so a rectangle corner stored
  // there must be refused too.
  Attach(Qv_ATTACH_WHERE_HIT);
  inter.Set(INTERNAL_WHERE_HIT_WHERE_ATTACH, Qv_Value(Where_Attach(Qv_ATTACH_SE)),
            Qv_Set_May_Create | Qv_Set_May_Exist);
  EXPECT_DEATH(calc_move_line_end(inter, window, 1, 1, a, b, c, d),
               "\\*\\* Quarvel_Error: Bad Qv_WHERE_ATTACH Qv_ATTACH_SE for move line end on "
               "inter <geometry_inter>");
}

// Two slots are checked, each with its own message: WHERE_ATTACH says "assign" and the recorded
// attach point says "set". The first has to hold something acceptable before the second is read at
// all.
TEST_F(Move_Grow_Geometry_Death, AnAttachSlotOfAnotherTypeStops) {
  inter.Set(WHERE_ATTACH, 3);
  EXPECT_DEATH(Qv_Where_Attach_Of(inter),
               "\\*\\* Tried to assign a Qv_Move_Grow_Where_Attach enum with a non "
               "Qv_Move_Grow_Where_Attach wrapper: 3");
  inter.Set(WHERE_ATTACH, Qv_Zero_Value);  // reads as Qv_ATTACH_WHERE_HIT
  inter.Set(GROWING, true);
  inter.Set(INTERNAL_WHERE_HIT_WHERE_ATTACH, 5, Qv_Set_May_Create | Qv_Set_May_Exist);
  int a = 0, b = 0, c = 0, d = 0;
  EXPECT_DEATH(calc_size(inter, box, 1, 1, a, b, c, d),
               "\\*\\* Tried to set a Qv_Move_Grow_Where_Attach enum with a non "
               "Qv_Move_Grow_Where_Attach wrapper: 5");
}

}  // namespace
