// The fly-apart animator: the pieces it collects, the far points they fly
// to, runs apart and back together, runs with nothing to fly, a run turned
// round in flight, and what is left of runs once they are over.
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/row_names.h"

#include "animation/animation_constraint.h"
#include "animation/animator.h"
#include "animation/animator_slot_keys.h"
#include "animation/effects/fly_apart_animator.h"
#include "animation/effects/fly_apart_pieces.h"
#include "animation/effects/tests/effects_stage.h"
#include "animation/tests/traced_output.h"
#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/point_in.h"
#include "graphics/groups/aggregates.h"
#include "graphics/groups/maps.h"
#include "graphics/shapes/standard_shapes.h"
#include "interactors/animation/animation_slot_keys.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/lists/value_list.h"

namespace effects_tests {
namespace {

using quarvel_tests::PrintTo;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

struct Point {
  int x, y;
  bool operator==(const Point&) const = default;
};
// Lets a failed comparison show coordinates.
void PrintTo(const Point& point, std::ostream* stream) { *stream << "(" << point.x << ", " << point.y << ")"; }

std::vector<Qv_Object> Objects_Of(const Qv_Value_List& list) {
  std::vector<Qv_Object> objects;
  for (int index = 0; index < list.Length(); ++index) objects.emplace_back(list.Get_Nth(index));
  return objects;
}

// Walks the prototype's instances and not a list held by an animator, so a piece or piece animator
// that nobody refers to any longer is counted as well.
int Instances_Of(const Qv_Object& prototype) {
  int count = 0;
  Qv_Instance_Iterator instances(prototype);
  for (instances.Move_First(); !instances.Past_End(); instances.Move_Next()) ++count;
  return count;
}

class Fly_Apart_Stage : public Effects_Stage {
 public:
  // These are public, unlike the members they wrap, because the rows build their objects in free
  // functions that get the stage as a parameter.
  Qv_Object Window() const { return window; }
  Qv_Object Box() const { return box; }
  Qv_Object Remembered(Qv_Object object) { return Keep(object); }
  Qv_Object Rectangle_In(const Qv_Object& owner, const char* name, int left, int top, int width, int height) {
    Qv_Object rectangle = Qv_Rectangle.Create(name);
    rectangle.Set(LEFT, left).Set(TOP, top).Set(WIDTH, width).Set(HEIGHT, height);
    owner.Add_Part(rectangle);
    return rectangle;
  }
  // The group's size of 120 by 60 is larger than that of its parts in the rows, so a group wrongly
  // counted as a piece would show in widest and tallest.
  Qv_Object Group_In(const Qv_Object& owner, const char* name, int left, int top) {
    Qv_Object group = Qv_Group.Create(name);
    group.Set(LEFT, left).Set(TOP, top).Set(WIDTH, 120).Set(HEIGHT, 60);
    owner.Add_Part(group);
    return group;
  }

 protected:
  // Three rectangles of 10 by 10 in a group at (50, 20).
  Qv_Object Group_Of_Three() {
    Qv_Object group = Keep(Group_In(window, "three", 50, 20));
    Rectangle_In(group, "first", 0, 0, 10, 10);
    Rectangle_In(group, "second", 30, 10, 10, 10);
    Rectangle_In(group, "third", 60, 20, 10, 10);
    return group;
  }
  // The constraint in VISIBLE is what makes later settings of that slot start the animator; the
  // object keeps its current visibility until then.
  Qv_Object Fly_Apart(const Qv_Object& object) {
    Qv_Object animator = Keep(Qv_Fly_Apart_Animator.Create("flying"));
    object.Set(VISIBLE, Qv_Get_Animation_Constraint(animator));
    return animator;
  }
  static void Set_Visible(const Qv_Object& object, bool visible) {
    object.Set(VISIBLE, visible);
    object.Get(VISIBLE);  // runs the demon queue, which starts the animator
  }
  static Point Place_Of(const Qv_Object& object) { return {object.Get(LEFT), object.Get(TOP)}; }
  // The object's own (0, 0) in the window's coordinates, so the offsets of the groups it lies in
  // are included.
  Point Origin_Of(const Qv_Object& object) const {
    Point origin{0, 0};
    Qv_Convert_Coordinates(object, 0, 0, window, origin.x, origin.y);
    return origin;
  }
  // The pieces stay in GRAPHICAL_PARTS after a run, detached, so this works both in flight and
  // after the landing.
  static std::vector<Qv_Object> Pieces(const Qv_Object& animator) {
    return Objects_Of(Qv_Value_List(animator.Get(GRAPHICAL_PARTS)));
  }
  // Where the pieces' sources are, and their far points, in order.
  std::vector<Point> Origins(const Qv_Object& animator) const {
    std::vector<Point> points;
    for (const Qv_Object& piece : Pieces(animator)) points.push_back(Origin_Of(piece.Get(SOURCE_OF_COPY)));
    return points;
  }
  // The window's size is fixed here, so it has to match that of the stage, 200 by 100.
  static std::vector<Point> Far_Points(int count, int widest, int tallest) {
    std::vector<Point> points;
    for (int index = 0; index < count; ++index) {
      Point far{0, 0};
      Qv_Fly_Apart_Far_Point(index, count, 200, 100, widest, tallest, far.x, far.y);
      points.push_back(far);
    }
    return points;
  }
  static std::vector<Point> Places(const Qv_Object& animator) {
    std::vector<Point> points;
    for (const Qv_Object& piece : Pieces(animator)) points.push_back(Place_Of(piece));
    return points;
  }
  static bool Visible(const Qv_Object& object) { return static_cast<bool>(object.Get(VISIBLE)); }
};

// The tree a row collects from, and the objects whose copies it expects.
struct Tree {
  Qv_Object top;
  std::vector<Qv_Object> sources;
};

struct Collect_Row {
  const char* name;
  std::function<Tree(Fly_Apart_Stage&)> build;
  int widest, tallest;
};

class Collect_Pieces : public Fly_Apart_Stage, public ::testing::WithParamInterface<Collect_Row> {};

// Collecting alone starts nothing, so the copies are checked as they are made, before they are
// placed in a window.
TEST_P(Collect_Pieces, CopiesTheValuesOfEveryObjectThatDrawsItselfInOrder) {
  const Collect_Row& row = GetParam();
  const Tree tree = row.build(*this);
  Qv_Value_List pieces;
  int widest = 0, tallest = 0;
  Qv_Collect_Fly_Apart_Pieces(tree.top, pieces, widest, tallest);
  std::vector<Qv_Object> sources;
  for (Qv_Object piece : Objects_Of(pieces)) {
    sources.emplace_back(piece.Get(SOURCE_OF_COPY));
    EXPECT_NE(piece, sources.back());
    EXPECT_EQ(piece.Get_Prototype(), sources.back().Get_Prototype());
    // A copy still has its source's LEFT and TOP, which are relative to the source's owner and not
    // yet to the window.
    EXPECT_EQ(Place_Of(piece), Place_Of(sources.back()));
    // The collected copies have no owner to take them away, so the test destroys each one itself.
    piece.Destroy();
  }
  // The group rows would fail here if a group itself were copied, as it is not among the expected
  // sources.
  EXPECT_THAT(sources, ElementsAreArray(tree.sources));
  EXPECT_EQ(widest, row.widest);
  EXPECT_EQ(tallest, row.tallest);
}

Tree Leaf(Fly_Apart_Stage& stage) { return {stage.Box(), {stage.Box()}}; }

Tree Group_Of_Three(Fly_Apart_Stage& stage) {
  Qv_Object group = stage.Remembered(stage.Group_In(stage.Window(), "group", 0, 0));
  // A braced list is evaluated from left to right, so the rectangles join the group in the order
  // in which they are expected.
  return {group,
          {stage.Rectangle_In(group, "a", 0, 0, 10, 5), stage.Rectangle_In(group, "b", 0, 0, 20, 8),
           stage.Rectangle_In(group, "c", 0, 0, 5, 30)}};
}

Tree Nested_Groups(Fly_Apart_Stage& stage) {
  Qv_Object outer = stage.Remembered(stage.Group_In(stage.Window(), "outer", 0, 0));
  Qv_Object first = stage.Rectangle_In(outer, "a", 0, 0, 10, 5);
  Qv_Object inner = stage.Group_In(outer, "inner", 5, 5);
  // The inner group is gone into but gives no piece of its own, so its two parts follow the first
  // rectangle directly.
  return {outer, {first, stage.Rectangle_In(inner, "b", 0, 0, 20, 8), stage.Rectangle_In(inner, "c", 0, 0, 5, 30)}};
}

Tree Map_Of_Two(Fly_Apart_Stage& stage) {
  // Kept before the map, and so destroyed after it, since the map's items are made from this one.
  Qv_Object item = stage.Remembered(Qv_Rectangle.Create("item"));
  item.Set(WIDTH, 15).Set(HEIGHT, 25);
  Qv_Object map = stage.Remembered(Qv_Map.Create("map"));
  map.Set(ITEM_PROTOTYPE, item);
  map.Set(ITEMS, 2);
  stage.Window().Add_Part(map);
  // The map makes its own items, so the expected sources are read back from it after it has been
  // given the count.
  return {map, Objects_Of(Qv_Value_List(map.Get(GRAPHICAL_PARTS)))};
}

Tree Empty_Group(Fly_Apart_Stage& stage) { return {stage.Remembered(stage.Group_In(stage.Window(), "empty", 0, 0)), {}}; }

// Widest and tallest may come from different pieces: in the groups, 20 is the width of one
// rectangle and 30 the height of another. With no piece both stay at 0.
INSTANTIATE_TEST_SUITE_P(Trees, Collect_Pieces,
                         ::testing::Values(Collect_Row{"Leaf", Leaf, 40, 50},
                                           Collect_Row{"Group_Of_Three", Group_Of_Three, 20, 30},
                                           Collect_Row{"Nested_Groups", Nested_Groups, 20, 30},
                                           Collect_Row{"Map_Of_Two", Map_Of_Two, 15, 25},
                                           Collect_Row{"Empty_Group", Empty_Group, 0, 0}),
                         quarvel_tests::Row_Name());

struct Far_Point_Row {
  const char* name;
  int count;
  std::vector<Point> points;
};

class Far_Points : public ::testing::TestWithParam<Far_Point_Row> {};

// A window of 200 by 100 and pieces of at most 40 by 50: radius 121 round
// (100, 50), the first point straight above, the others clockwise.
TEST_P(Far_Points, LieOnTheCircleRoundTheWindowsCentreAtEqualAngles) {
  const Far_Point_Row& row = GetParam();
  std::vector<Point> points;
  for (int index = 0; index < row.count; ++index) {
    Point far{0, 0};
    Qv_Fly_Apart_Far_Point(index, row.count, 200, 100, 40, 50, far.x, far.y);
    points.push_back(far);
  }
  EXPECT_THAT(points, ElementsAreArray(row.points));
}

// The offset from the centre is truncated, not the sum: the last of the seven points lies 94.6 to
// the left of 100, and 100 - 94 gives 6, where truncating 5.4 would give 5.
INSTANTIATE_TEST_SUITE_P(
    Counts, Far_Points,
    ::testing::Values(Far_Point_Row{"One", 1, {{100, -71}}}, Far_Point_Row{"Two", 2, {{100, -71}, {100, 171}}},
                      Far_Point_Row{"Three", 3, {{100, -71}, {204, 110}, {-4, 110}}},
                      Far_Point_Row{"Seven",
                                    7,
                                    {{100, -71}, {194, -25}, {217, 76}, {152, 159}, {48, 159}, {-17, 76},
                                     {6, -25}}}),
    quarvel_tests::Row_Name());

using Fly_Apart_Run = Fly_Apart_Stage;

// Follows one group through a run apart and the run back, on the same animator. The second run
// depends on the first having left the group hidden and the window without pieces.
TEST_F(Fly_Apart_Run, PiecesFlyOutAndBackInAndTheObjectTakesItsVisibilityWhenTheLastLands) {
  const Qv_Object group = Group_Of_Three();
  const Qv_Object animator = Fly_Apart(group);
  // Counted before the run, to show at the end that the pieces have left the window again.
  const int window_parts = Qv_Value_List(window.Get(GRAPHICAL_PARTS)).Length();
  Set_Visible(group, false);
  ASSERT_TRUE(Running(animator));
  const std::vector<Point> origins = Origins(animator);
  // The group's place plus that of each part: the second rectangle, at (30, 10) in a group at (50,
  // 20), starts from (80, 30).
  EXPECT_THAT(origins, ElementsAreArray(std::vector<Point>{{50, 20}, {80, 30}, {110, 40}}));
  EXPECT_THAT(Places(animator), ElementsAreArray(origins));
  // WIGGLES holds the number of pieces still in flight; the run ends when the landings have
  // brought it down to 0.
  EXPECT_EQ(static_cast<int>(animator.Get(WIGGLES)), 3);
  // The group is hidden from the start of the run, so the pieces are seen in its place and not on
  // top of it.
  EXPECT_FALSE(Visible(group));
  for (const Qv_Object& piece : Pieces(animator)) {
    // The pieces belong to the window and not to the group, whose hidden state would otherwise
    // hide them too.
    EXPECT_EQ(piece.Get_Owner_Object(), window);
    EXPECT_TRUE(Visible(piece));
  }
  Run_For(100);
  EXPECT_THAT(Places(animator), ::testing::Not(ElementsAreArray(origins)));
  Run_Until_Stopped(animator);
  EXPECT_FALSE(Visible(group));
  EXPECT_EQ(static_cast<int>(animator.Get(WIGGLES)), 0);
  // With pieces of 10 by 10 the radius is (200 + 10) / 2 + 1 = 106, so the first one ends at (100,
  // -56), wholly outside the window.
  EXPECT_THAT(Places(animator), ElementsAreArray(Far_Points(3, 10, 10)));
  for (const Qv_Object& piece : Pieces(animator)) EXPECT_FALSE(piece.Get_Owner_Object().Valid());
  EXPECT_EQ(Qv_Value_List(window.Get(GRAPHICAL_PARTS)).Length(), window_parts);

  Set_Visible(group, true);
  ASSERT_TRUE(Running(animator));
  // On the way back the group stays hidden while its pieces fly, and is shown when the last one
  // has landed.
  EXPECT_FALSE(Visible(group));
  // The pieces of the second run begin at the far points and are on their way to the origins.
  EXPECT_THAT(Places(animator), ElementsAreArray(Far_Points(3, 10, 10)));
  Run_Until_Stopped(animator);
  EXPECT_TRUE(Visible(group));
  EXPECT_THAT(Places(animator), ElementsAreArray(origins));
  for (const Qv_Object& piece : Pieces(animator)) EXPECT_FALSE(piece.Get_Owner_Object().Valid());
}

TEST_F(Fly_Apart_Run, ALeafBecomingVisibleFliesInShown) {
  const Qv_Object animator = Fly_Apart(box);
  // Hides the box without a run, so that the one piece found below belongs to the run that shows
  // it.
  box.Set(VISIBLE, false, Qv_SET_WITHOUT_ANIMATION);
  Set_Visible(box, true);
  ASSERT_EQ(Pieces(animator).size(), 1u);
  // This piece is a copy of the hidden box itself, so it has to be shown expressly, while the box
  // waits for the landing.
  EXPECT_TRUE(Visible(Pieces(animator)[0]));
  EXPECT_FALSE(Visible(box));
  Run_Until_Stopped(animator);
  EXPECT_TRUE(Visible(box));
}

struct Nothing_Row {
  const char* name;
  std::function<Qv_Object(Fly_Apart_Stage&)> object;
};

class Nothing_To_Fly : public Fly_Apart_Stage, public ::testing::WithParamInterface<Nothing_Row> {};

// No piece animator starts in these rows, so no landing would ever end the run; the start itself
// has to do it.
TEST_P(Nothing_To_Fly, EndsTheRunAtOnceAtTheFinalVisibility) {
  const Qv_Object object = GetParam().object(*this);
  const Qv_Object animator = Fly_Apart(object);
  for (bool visible : {false, true}) {
    Set_Visible(object, visible);
    // The clock has not moved since the setting, so the run must have ended without waiting for a
    // timer.
    EXPECT_FALSE(Running(animator)) << visible;
    EXPECT_EQ(Visible(object), visible);
    EXPECT_EQ(static_cast<int>(animator.Get(WIGGLES)), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Objects, Nothing_To_Fly,
    ::testing::Values(
        Nothing_Row{"Empty_Group",
                    [](Fly_Apart_Stage& stage) {
                      return stage.Remembered(stage.Group_In(stage.Window(), "empty", 0, 0));
                    }},
        // 40 by 50 in a window of 200 by 100: the one far point is (100, -71).
        Nothing_Row{"Piece_Already_At_Its_Far_Point",
                    [](Fly_Apart_Stage& stage) {
                      // The start and the end of the piece are then the same point in both
                      // directions, and a piece that does not move gets no animator to count.
                      stage.Box().Set(LEFT, 100).Set(TOP, -71);
                      return stage.Box();
                    }}),
    quarvel_tests::Row_Name());

TEST_F(Fly_Apart_Run, ARunTurnedRoundInFlightEndsWhenItsOwnPiecesHaveLanded) {
  const Qv_Object group = Group_Of_Three();
  const Qv_Object animator = Fly_Apart(group);
  Set_Visible(group, false);
  Run_For(100);
  // Comes while the three pieces of the first run are still on their way out.
  Set_Visible(group, true);
  ASSERT_TRUE(Running(animator));
  // Three and not six: the pieces of the run that was cut short no longer count, so their landing
  // cannot end the new run early.
  EXPECT_EQ(static_cast<int>(animator.Get(WIGGLES)), 3);
  Run_Until_Stopped(animator);
  EXPECT_TRUE(Visible(group));
  EXPECT_THAT(Places(animator), ElementsAreArray(Origins(animator)));
  for (const Qv_Object& piece : Pieces(animator)) EXPECT_FALSE(Running(Qv_Get_Slot_Animator(piece, LEFT)));
}

// Checks that repeated runs do not pile up pieces or piece animators, and that destroying the
// animator in mid-flight removes those it still has.
TEST_F(Fly_Apart_Run, RunsLeaveOnlyTheLastRunsPiecesAndTheAnimatorTakesThoseWithIt) {
  const Qv_Object group = Group_Of_Three();
  // Counted before the fly-apart animator is made, as it is itself expected to be gone at the last
  // check.
  const int animators = Instances_Of(Qv_Animator);
  const int rectangles = Instances_Of(Qv_Rectangle);
  Qv_Object animator = Fly_Apart(group);
  int after_two_runs = 0;
  for (int run = 1; run <= 100; ++run) {
    // The group starts out visible, so odd runs hide it and even runs show it. Each setting is a
    // change, and run 100 leaves the group shown for the run after the loop.
    Set_Visible(group, run % 2 == 0);
    Run_Until_Stopped(animator);
    // Compared from run 2 on and not from the start, because the pieces and animators of the
    // latest run are still held when it is over.
    if (run == 2) after_two_runs = Instances_Of(Qv_Animator) + Instances_Of(Qv_Rectangle);
  }
  EXPECT_EQ(Instances_Of(Qv_Animator) + Instances_Of(Qv_Rectangle), after_two_runs);
  // One copy for each rectangle of the group, from the last run alone.
  EXPECT_EQ(Instances_Of(Qv_Rectangle), rectangles + 3);
  Set_Visible(group, false);
  Run_For(50);
  // After 50 ms the pieces are still flying and belong to the window, so destroying the animator
  // has to take them out of there too.
  animator.Destroy();
  EXPECT_EQ(Instances_Of(Qv_Animator), animators);
  EXPECT_EQ(Instances_Of(Qv_Rectangle), rectangles);
  // The box and the group are what the window held before the runs.
  EXPECT_THAT(Qv_Value_List(window.Get(GRAPHICAL_PARTS)).Length(), 2);
}

TEST_F(Fly_Apart_Run, TracesItsStartTheNewPiecesItsStopAndAnAbort) {
  const Qv_Object animator = Fly_Apart(box);
  std::string pieces;
  animator_tests::Traced_Output output(animator);
  Set_Visible(box, false);
  // Taken down now, because the next run replaces the pieces, and with them the list that the
  // first trace line shows.
  pieces = Printed(animator.Get(GRAPHICAL_PARTS));
  Run_Until_Stopped(animator);
  Set_Visible(box, true);
  Qv_Abort_Animator(animator);
  // The second list is read after the abort, so the line matches only if the aborted run's pieces
  // are still in GRAPHICAL_PARTS. The abort has a line of its own in place of the stop line.
  EXPECT_EQ(output.Text(), "Animator Start of <flying>\n  New parts = " + pieces +
                               "\nFly Apart Stop of <flying>\n"
                               "Animator Start of <flying>\n  New parts = " +
                               Printed(animator.Get(GRAPHICAL_PARTS)) + "\nFly Apart Abort of <flying>\n");
}

}  // namespace
}  // namespace effects_tests
