// Coordinates between objects, windows and the screen, and point-in tests.
#include "graphics/core/point_in.h"

#include <gtest/gtest.h>

#include "graphics/core/core_prototypes.h"
#include "graphics/groups/aggregates.h"
#include "graphics/window/window_update.h"
#include "scene.h"
#include "tests/support/row_names.h"

namespace {

using quarvel_tests::PrintTo;

// Builds a bordered top-level window, a window inside it and a box inside that, then converts
// points between them and asks which object lies under a point. Offsets add up along the chain of
// owners: inner starts at (30, 10) in top, and the box at (10, 20) in inner. Each probe is given
// in the coordinates of a reference object passed along with it. The object test looks at one
// object, the part test at direct parts, and the leaf test descends further. Destroying top takes
// its parts along, so a test destroys only what it leaves outside top.
class Point_In : public ::testing::Test {
 protected:
  void SetUp() override {
    top_ = scene::Window("top", 100, 40, 200, 150);
    top_.Set(LEFT_BORDER_WIDTH, 4).Set(TOP_BORDER_WIDTH, 20);
    inner_ = scene::Window("inner", 30, 10, 100, 100, top_);
    box_ = scene::Box("box", 10, 20, 30, 40);
    inner_.Add_Part(box_);
  }
  void TearDown() override {
    top_.Destroy();
    Qv_Update_Display();
  }
  Qv_Object top_, inner_, box_;
};

TEST_F(Point_In, PointsConvertThroughWindowsAndTheTopLevelBorders) {
  int x = -1, y = -1;
  ASSERT_TRUE(Qv_Convert_Coordinates(top_, 50, 50, box_, x, y));
  EXPECT_EQ(x, 50 - 30 - 10);
  EXPECT_EQ(y, 50 - 10 - 20);
  // The borders of top shift its origin on the screen: 100 + 4 = 104 and 40 + 20 = 60.
  ASSERT_TRUE(Qv_Convert_Coordinates(top_, 0, 0, Qv_Screen, x, y));
  EXPECT_EQ(x, 104);
  EXPECT_EQ(y, 60);
  ASSERT_TRUE(Qv_Convert_Coordinates(box_, 0, 0, Qv_Screen, x, y));
  EXPECT_EQ(x, 104 + 30 + 10);
  EXPECT_EQ(y, 60 + 10 + 20);
  // The point goes in and comes out through the same two variables: (60, 70) in inner, less the
  // box's (10, 20), is (50, 50).
  int own_x = 60, own_y = 70;
  Qv_Convert_To_Own_Coordinates(box_, inner_, own_x, own_y);
  EXPECT_EQ(own_x, 50);
  EXPECT_EQ(own_y, 50);
}

TEST_F(Point_In, NoCommonAncestorLeavesTheOutputsAlone) {
  // This box gets no owner, so its chain of owners has nothing in common with that of box_.
  Qv_Object loose = scene::Box("loose", 5, 5, 5, 5);
  int x = 7, y = 8;
  EXPECT_FALSE(Qv_Convert_Coordinates(box_, 1, 1, loose, x, y));
  EXPECT_EQ(x, 7);
  EXPECT_EQ(y, 8);
  loose.Destroy();
}

struct Edge_Case {
  const char* name;
  int x, y;
  bool hit;
};

// The parameter interface is added to the fixture, not TestWithParam, which would bring in a
// second test base class. Each row thus gets the same scene as the plain tests.
class Object_Edges : public Point_In, public ::testing::WithParamInterface<Edge_Case> {};

TEST_P(Object_Edges, HitTheHalfOpenExtent) {
  const Edge_Case& c = GetParam();
  // (x, y) are in the box's own coordinates; the test gives them in inner's.
  EXPECT_EQ(Qv_Hit_Test_Object(box_, c.x + 10, c.y + 20, inner_).Valid(), c.hit);
}

// The box is 30 by 40, so its last pixel is (29, 39), which is (39, 59) in inner. Column 30 and
// row 40 are already outside.
INSTANTIATE_TEST_SUITE_P(Box, Object_Edges,
                         ::testing::Values(Edge_Case{"TopLeft", 0, 0, true}, Edge_Case{"BottomRight", 29, 39, true},
                                           Edge_Case{"JustRight", 30, 0, false}, Edge_Case{"JustBelow", 0, 40, false},
                                           Edge_Case{"Left", -1, 5, false}),
                         quarvel_tests::Row_Name());

TEST_F(Point_In, AnInvisibleObjectIsNeverHit) {
  box_.Set(VISIBLE, false);
  EXPECT_FALSE(Qv_Hit_Test_Object(box_, 15, 25, inner_).Valid());
}

TEST_F(Point_In, AWindowAnswersItsUppermostPartOrItself) {
  Qv_Object upper = scene::Box("upper", 20, 30, 30, 30);
  inner_.Add_Part(upper);
  // The point (25, 35) lies in both boxes, and the one added later is on top. At (12, 22) only
  // box_ is left.
  EXPECT_EQ(Qv_Hit_Test_Part(inner_, 25, 35, inner_, true, false), upper);
  EXPECT_EQ(Qv_Hit_Test_Part(inner_, 12, 22, inner_, true, false), box_);
  // The fifth argument decides whether the searched object may answer itself where none of its
  // parts is hit.
  EXPECT_EQ(Qv_Hit_Test_Part(inner_, 90, 90, inner_, true, false), inner_);
  EXPECT_FALSE(Qv_Hit_Test_Part(inner_, 90, 90, inner_, false, false).Valid());
  EXPECT_EQ(Qv_Hit_Test_Leaf(inner_, 25, 35, inner_, false, false), upper);
  inner_.Set(PRETEND_TO_BE_LEAF, true, Qv_Set_May_Create);
  // Pretending to be a leaf ends the descent at inner, which is answered although the fifth
  // argument is false.
  EXPECT_EQ(Qv_Hit_Test_Leaf(inner_, 25, 35, inner_, false, false), inner_);
}

// A group in a window holding two boxes: the part and leaf tests look into it
// unless it pretends to be a leaf, and answer it only when groups are wanted.
TEST_F(Point_In, SearchableGroupsAreAnsweredOnlyWhenGroupsAreWanted) {
  Qv_Object group = Qv_Group.Create("group");
  // In inner the group covers 50 to 89 both ways and the box inside it 50 to 69. So (55, 55) is
  // over both, (80, 80) over the group alone, and neither touches box_.
  group.Set(LEFT, 50).Set(TOP, 50).Set(WIDTH, 40).Set(HEIGHT, 40);
  Qv_Object inside = scene::Box("inside", 0, 0, 20, 20);
  group.Add_Part(inside);
  inner_.Add_Part(group);
  EXPECT_TRUE(Qv_Is_Searchable_Group(group));
  EXPECT_FALSE(Qv_Is_Searchable_Group(box_));

  EXPECT_EQ(Qv_Hit_Test_Part(inner_, 55, 55, inner_, true, true), group);
  // The sixth argument asks for groups. Without it the part test passes over the group and, not
  // looking for the box inside, falls back to inner.
  EXPECT_EQ(Qv_Hit_Test_Part(inner_, 55, 55, inner_, true, false), inner_);
  EXPECT_EQ(Qv_Hit_Test_Leaf(inner_, 55, 55, inner_, false, false), inside);
  EXPECT_EQ(Qv_Hit_Test_Leaf(inner_, 80, 80, inner_, true, false), inner_);
  EXPECT_EQ(Qv_Hit_Test_Leaf(inner_, 80, 80, inner_, true, true), group);
  // The group itself is searched here and may answer itself, yet it is still a searchable group,
  // so without the sixth argument nothing is answered.
  EXPECT_FALSE(Qv_Hit_Test_Part(group, 80, 80, inner_, true, false).Valid());

  group.Set(PRETEND_TO_BE_LEAF, true, Qv_Set_May_Create);
  EXPECT_FALSE(Qv_Is_Searchable_Group(group));
  // As a leaf the group counts as an ordinary object and is answered without groups being asked
  // for.
  EXPECT_EQ(Qv_Hit_Test_Part(inner_, 55, 55, inner_, true, false), group);
  EXPECT_EQ(Qv_Hit_Test_Leaf(inner_, 55, 55, inner_, false, false), group);
}

// Parts of the screen that are neither windows nor graphical objects (the
// interactors that start-ups add) have no point-in methods and are passed over.
TEST_F(Point_In, TheScreenWalkPassesOverPartsThatAreNotDrawn) {
  Qv_Object interactor_like = Qv_Root_Object.Create("not_drawn");
  Qv_Screen.Add_Part(interactor_like);
  Qv_Object direct = scene::Box("direct", 150, 80, 40, 60);
  top_.Add_Part(direct);
  // The box starts at (104 + 150, 60 + 80) = (254, 140) on the screen and is 40 by 60, so it
  // contains (270, 170).
  EXPECT_EQ(Qv_Hit_Test_Leaf(Qv_Screen, 270, 170, Qv_Screen, false, false), direct);
  EXPECT_FALSE(Qv_Hit_Test_Leaf(Qv_Screen, 900, 700, Qv_Screen, false, false).Valid());
  EXPECT_EQ(Qv_Hit_Test_Part(Qv_Screen, 900, 700, Qv_Screen, true, true), Qv_Screen);
  // This point is also over inner and box_, but the part test stops at the screen's direct part.
  EXPECT_EQ(Qv_Hit_Test_Part(Qv_Screen, 150, 100, Qv_Screen, true, true), top_);
  // The screen outlives the test, so a part left on it would stay there for the tests that follow.
  interactor_like.Destroy();
}

TEST_F(Point_In, InsideOwnersNeedsEveryOwnerUpToTheReferenceToContainThePoint) {
  EXPECT_TRUE(Qv_Point_Inside_Owners(box_, 40, 30, top_));
  EXPECT_FALSE(Qv_Point_Inside_Owners(box_, 140, 30, top_));  // outside inner
  EXPECT_FALSE(Qv_Point_Inside_Owners(top_, 1, 1, box_));      // the reference is not an owner
  // The screen gives true even for a point outside it and a reference that does not own it, unlike
  // top_ just above.
  EXPECT_TRUE(Qv_Point_Inside_Owners(Qv_Screen, -5, -5, box_));
}

TEST(Point_In_Death, APointInSlotOfAnotherMethodTypeStops) {
  // The slot is given the address of this wrapper, so it is static and outlives the box.
  static Qv_Registered_Method<Qv_Timer_Method_Type> not_point_in([](Qv_Object, Qv_Time) {}, "not_point_in");
  Qv_Object box = scene::Box("bad_hit", 0, 0, 5, 5);
  box.Set(INTERNAL_POINT_IN_OBJ_METHOD, &not_point_in);
  // Setting the slot passes; the stop comes when the hit test wants to use the method. The death
  // happens in a child process, so the box still exists here and has to be destroyed.
  EXPECT_DEATH(Qv_Hit_Test_Object(box, 1, 1, box),
               "\\*\\* Tried to assign a Qv_Point_In_Method method with a non Qv_Point_In_Method wrapper: not_point_in");
  box.Destroy();
}

}  // namespace
