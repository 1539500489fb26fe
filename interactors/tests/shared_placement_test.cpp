// Gridding, scaling, position setting, location slots and the choice of a new
// owner among MULTI_OWNERS.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "interactors/core/inter_trace.h"
#include "interactors/placement/clamp_and_scale.h"
#include "interactors/placement/gridding.h"
#include "interactors/placement/location_slots.h"
#include "interactors/placement/multi_owners.h"
#include "interactors/placement/position_setting.h"
#include "interactors/tests/interactor_test_support.h"
#include "interactors/tests/placement_test_support.h"
#include "values_objects/lists/value_list.h"

namespace {

using interactor_tests::Box;
using interactor_tests::Box_Of;
using interactor_tests::Ends_Of;
using interactor_tests::Output_Capture;
using interactor_tests::Placed;

constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;

struct Grid_Case {
  int grid_x, grid_y, origin_x, origin_y;
  int x, y;
  int out_x, out_y;
};

// The expected values follow from adding half the spacing, dividing and multiplying back. With
// spacing 10, 14 gives 19 / 10 = 1 and so 10, while 15 gives 20 / 10 = 2 and so 20. Below zero the
// division drops toward zero: -14 gives -9 / 10 = 0, and -16 gives -11 / 10 = -1 and so -10. An
// origin is taken off first and added again at the end: 14 with origin 3 gives 16 / 10 = 1 and so
// 13.
TEST(Gridding, SnapsToTheNearestLineWithDivisionsTowardZero) {
  const std::vector<Grid_Case> cases = {
      {0, 0, 0, 0, 17, -3, 17, -3},     // no grid
      {10, 0, 0, 0, 14, 15, 10, 20},    // GRID_Y 0 takes GRID_X
      {10, 0, 0, 0, -14, -16, 0, -10},  // truncation toward zero
      {10, 4, 0, 0, 14, 5, 10, 4},
      {10, 0, 3, 1, 14, 7, 13, 11},     // a grid through (3, 1)
  };
  Qv_Object interactor = Qv_Root_Object.Create("grid_inter");
  for (const Grid_Case& c : cases) {
    // The first case creates the slots and the later ones overwrite them, so both flags are
    // needed.
    interactor.Set(GRID_X, c.grid_x, create_or_set)
        .Set(GRID_Y, c.grid_y, create_or_set)
        .Set(GRID_ORIGIN_X, c.origin_x, create_or_set)
        .Set(GRID_ORIGIN_Y, c.origin_y, create_or_set);
    // No case expects 999, so an output that was never written can't pass by chance.
    int out_x = 999, out_y = 999;
    Qv_Gridding(interactor, Qv_No_Object, c.x, c.y, out_x, out_y);
    EXPECT_EQ(out_x, c.out_x) << "grid " << c.grid_x << " x " << c.x;
    EXPECT_EQ(out_y, c.out_y) << "grid " << c.grid_y << " y " << c.y;
  }
  interactor.Destroy();
}

// Halve is a plain function and can't capture anything, so it leaves the reference it was given
// here for the test to compare.
Qv_Object gridding_reference_seen;
void Halve(Qv_Object, Qv_Object reference, int x, int y, int& out_x, int& out_y) {
  gridding_reference_seen = reference;
  out_x = x / 2;
  out_y = y / 2;
}
Qv_Registered_Method<Qv_Custom_Gridding_Method_Type> halve_wrapper(Halve, "halve_gridding");

TEST(Gridding, ACustomMethodReplacesTheGridAndIsTraced) {
  Qv_Object interactor = Qv_Root_Object.Create("custom_grid_inter");
  Qv_Object reference = Qv_Root_Object.Create("grid_reference");
  // GRID_X is set as well to show that the method wins: the grid would move 41 to 40, but halving
  // gives 20. The 9 becomes 4 by integer division.
  interactor.Add(GRID_X, 10).Add(GRID_METHOD, &halve_wrapper);
  Output_Capture output;
  Qv_Trace_One_Interactor(interactor);
  // Cleared after tracing is switched on, and read before it is switched off, so that only the
  // text from Qv_Gridding is compared.
  output.Clear();
  int out_x = 0, out_y = 0;
  Qv_Gridding(interactor, reference, 41, 9, out_x, out_y);
  const std::string traced = output.Text();
  Qv_Stop_Tracing_Interactors();
  EXPECT_EQ(out_x, 20);
  EXPECT_EQ(out_y, 4);
  EXPECT_EQ(gridding_reference_seen, reference);
  EXPECT_EQ(traced, "Custom Gridding function halve_gridding\n     maps (41,9 to (20,4)\n");
  // The global handle would otherwise outlast the reference object, which is destroyed just below.
  gridding_reference_seen = Qv_Object();
  interactor.Destroy();
  reference.Destroy();
}

TEST(Gridding_Death, AGridMethodOfAnotherTypeStops) {
  static Qv_Registered_Method<Qv_Object_Method_Type> not_gridding([](Qv_Object) {}, "not_gridding");
  Qv_Object interactor = Qv_Root_Object.Create("bad_grid_inter");
  interactor.Add(GRID_METHOD, &not_gridding);
  int x = 0, y = 0;
  // The call that stops the program runs in a child process, so the interactor still exists here
  // and has to be destroyed. The message is a regular expression, hence the escaped stars.
  EXPECT_DEATH(Qv_Gridding(interactor, Qv_No_Object, 1, 1, x, y),
               "\\*\\* Tried to assign a Qv_Custom_Gridding_Method method with a non "
               "Qv_Custom_Gridding_Method wrapper: not_gridding");
  interactor.Destroy();
}

TEST(Clamp_And_Scale, MapsInsideAndClampsBeyondEitherEnd) {
  struct Case {
    int v, in1, in2, out1, out2, expected;
  };
  // The input range may run downward: in 10..0 the value 12 lies before the first end and gives
  // the first output, 0, while -1 lies past the second and gives 100. In the empty range 4..4 a
  // value above takes the second output and one below the first, with no division by the zero
  // width. The last row maps a third of the way to -10 and drops the fraction, giving -3.
  const std::vector<Case> cases = {
      {5, 0, 10, 0, 100, 50},  {-3, 0, 10, 0, 100, 0}, {15, 0, 10, 0, 100, 100},
      {5, 10, 0, 0, 100, 50},  {12, 10, 0, 0, 100, 0}, {-1, 10, 0, 0, 100, 100},
      {7, 4, 4, 1, 2, 2},      {3, 4, 4, 1, 2, 1},     {1, 0, 3, 0, -10, -3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Qv_Clamp_And_Scale(c.v, c.in1, c.in2, c.out1, c.out2), c.expected)
        << c.v << " in " << c.in1 << ".." << c.in2 << " onto " << c.out1 << ".." << c.out2;
  }
  EXPECT_FLOAT_EQ(Qv_Clamp_And_Scale_Float(1.0f, 0.0f, 4.0f, 0.0f, 1.0f), 0.25f);
  EXPECT_FLOAT_EQ(Qv_Clamp_And_Scale_Float(9.0f, 0.0f, 4.0f, 0.0f, 1.0f), 1.0f);
  // From 4 down to 0, the value 3 is a quarter of the way, so the result is a quarter of the way
  // from 10 to 20.
  EXPECT_FLOAT_EQ(Qv_Clamp_And_Scale_Float(3.0f, 4.0f, 0.0f, 10.0f, 20.0f), 12.5f);
}

// A window holding a group that starts at (10, 20) and an object beside it.
class Placement : public ::testing::Test {
 protected:
  void SetUp() override {
    window = interactor_tests::Shown_Window("place_window", 0, 0, 300, 200);
    // The group's corner at (10, 20) is the shift that the expected coordinates below contain; the
    // box lies directly in the window and has none.
    group = Placed(Qv_Group, "place_group", 10, 20, 200, 150, window);
    box = Placed(Qv_Rectangle, "place_box", 1, 2, 30, 40, window);
  }
  // Tracing is stopped here too, so a test that leaves it on doesn't affect the next one. The
  // capture keeps the output of the clean-up off the console.
  void TearDown() override {
    Output_Capture quiet;
    Qv_Stop_Tracing_Interactors();
    window.Destroy();
    Qv_Update_Display();
  }
  Qv_Object window, group, box;
};

TEST_F(Placement, APositionFromAnotherReferenceIsShiftedIntoTheOwner) {
  Qv_Set_Position_From_Location(box, Qv_Inter_Location::From_Values(false, group, 5, 6, 70, 80),
                                false);
  // The box is owned by the window, so the group's corner is added: 5 + 10 = 15 and 6 + 20 = 26.
  // The last argument is false, so the size stays 30 by 40 and the location's 70 by 80 is ignored.
  EXPECT_EQ(Box_Of(box), (Box{15, 26, 30, 40}));
  Qv_Set_Position_From_Location(box, Qv_Inter_Location::From_Values(false, window, 5, 6, 70, 80),
                                true);
  // The reference is the owner itself, so nothing is added, and with true the size is set as well.
  EXPECT_EQ(Box_Of(box), (Box{5, 6, 70, 80}));
  Qv_Object line = interactor_tests::Line_In("place_line", 0, 0, 1, 1, window);
  Qv_Set_Position_From_Location(line, Qv_Inter_Location::From_Values(true, group, 1, 2, 3, 4),
                                false);
  // A line has no separate size: both of its ends are shifted and set, even though the last
  // argument is false.
  EXPECT_EQ(Ends_Of(line), (Box{11, 22, 13, 24}));
}

TEST_F(Placement, SettingSlotsIsTracedLineByLine) {
  Output_Capture output;
  Qv_Trace_Interactors(Qv_TRACE_SETTING_SLOTS);
  output.Clear();
  Qv_Set_Position_From_Location(box, Qv_Inter_Location::From_Values(false, group, 5, 6, 70, 80),
                                true);
  Qv_Trace_Visible_Set(group, box, false);
  EXPECT_EQ(output.Text(),
            "Translating set coordinates from <place_group> to <place_window>\n"
            "++Object setting obj position=<place_box>\n"
            " setting obj=<place_box> LEFT=15 TOP=26 WIDTH=70 HEIGHT=80\n"
            "++Object <place_group> setting Qv_VISIBLE of <place_box> to false\n");
}

TEST_F(Placement, CopyingALinePositionConvertsBetweenOwners) {
  Qv_Object source = interactor_tests::Line_In("source_line", 1, 2, 30, 40, group);
  Qv_Object copy = interactor_tests::Line_In("copy_line", 0, 0, 0, 0, window);
  Qv_Copy_Line_Position(copy, source);
  // The source's ends are relative to the group, so its corner is added to each: (1, 2) becomes
  // (11, 22) and (30, 40) becomes (40, 60).
  EXPECT_EQ(Ends_Of(copy), (Box{11, 22, 40, 60}));
}

TEST_F(Placement, ALocationSlotIsCopiedOnceThenChangedInPlaceWithoutTouchingSharers) {
  Qv_Object holder = Qv_Root_Object.Create("location_holder");
  const Qv_Inter_Location first = Qv_Inter_Location::From_Values(false, group, 1, 2, 3, 4);
  Qv_Set_Location_Slot(holder, VALUE, first);
  const Qv_Inter_Location stored = Qv_Inter_Location::From_Value(holder.Get(VALUE));
  // Different data with an equal value: the slot holds a copy, so the caller's location is not
  // tied to it.
  EXPECT_NE(stored.Get_Data(), first.Get_Data());
  EXPECT_EQ(Qv_Value(stored), Qv_Value(first));

  Qv_Set_Location_Slot(holder, VALUE, Qv_Inter_Location::From_Values(true, window, 5, 6, 7, 8));
  // `stored` shared the slot's data, so the slot took its own copy first.
  int32_t a, b, c, d;
  stored.Get_Points(a, b, c, d);
  EXPECT_EQ((Box{a, b, c, d}), (Box{1, 2, 3, 4}));
  // The slot has to be read again, because the earlier handle still refers to the old points.
  const Qv_Inter_Location changed = Qv_Inter_Location::From_Value(holder.Get(VALUE));
  changed.Get_Points(a, b, c, d);
  EXPECT_EQ((Box{a, b, c, d}), (Box{5, 6, 7, 8}));
  EXPECT_EQ(changed.Get_Ref_Obj(), window);
  holder.Destroy();
}

TEST_F(Placement, ALocationFromAnObjectTakesTheLineFormOnlyWhenBothAgree) {
  Qv_Object line = interactor_tests::Line_In("from_line", 1, 2, 3, 4, group);
  // Starts in line form with the window as reference. Since the object is a line too, its end
  // points are taken, and the reference becomes its owner, the group.
  Qv_Inter_Location location = Qv_Inter_Location::From_Values(true, window, 0, 0, 0, 0);
  Qv_Location_From_Object(line, location);
  EXPECT_EQ(Qv_Value(location), Qv_Value(Qv_Inter_Location::From_Values(true, group, 1, 2, 3, 4)));
  location.Set_Location(false, window, 0, 0, 0, 0, false);
  Qv_Location_From_Object(box, location);
  EXPECT_EQ(Qv_Value(location), Qv_Value(Qv_Inter_Location::From_Values(false, window, 1, 2, 30, 40)));
}

// Groups outer (10, 20, 200, 150) and, inside it, inner at (20, 20) of 80 by
// 60, so at (30, 40) to (110, 100) in the window; a movable group in the
// outer group holds a group of its own.
class Multi_Owners : public Placement {
 protected:
  void SetUp() override {
    Placement::SetUp();
    // Owners are listed from the outside in. The moving group is left out of the list, but the
    // group inside it is in, which gives the tests an entry that the moving group can't go into.
    inner = Placed(Qv_Group, "inner_group", 20, 20, 80, 60, group);
    moving = Placed(Qv_Group, "moving_group", 120, 10, 70, 70, group);
    descendant = Placed(Qv_Group, "descendant_group", 0, 0, 70, 70, moving);
    interactor = Qv_Root_Object.Create("multi_inter");
    interactor.Add(WINDOW, window).Add(INTERIM_X, 0).Add(INTERIM_Y, 0);
    Qv_Value_List owners;
    for (const Qv_Object& entry : {group, inner, descendant}) owners.Add(Qv_Value(entry));
    interactor.Add(MULTI_OWNERS, Qv_Value(owners)).Add(MULTI_FEEDBACK_OWNERS, 0);
  }
  void TearDown() override {
    // The interactor was never made a part of the window, so destroying the window would leave it
    // behind.
    interactor.Destroy();
    Placement::TearDown();
  }
  // The point is in window coordinates: (50, 50) lies in the inner group, which spans 30 to 110
  // across and 40 to 100 down.
  void Pointer_At(int x, int y) const { interactor.Set(INTERIM_X, x).Set(INTERIM_Y, y); }

  Qv_Object inner, moving, descendant, interactor;
};

TEST_F(Multi_Owners, TheInnermostGroupUnderThePointerBecomesTheOwner) {
  Qv_Object new_owner;
  Pointer_At(50, 50);
  EXPECT_TRUE(Qv_Multi_Window_Move_Object(box, interactor, new_owner));
  EXPECT_EQ(new_owner, inner);
  EXPECT_EQ(box.Get_Owner_Object(), inner);
  // Inside the outer group, which starts at x 10, but left of the inner one, which starts at x 30.
  Pointer_At(20, 30);
  EXPECT_TRUE(Qv_Multi_Window_Move_Object(box, interactor, new_owner));
  EXPECT_EQ(box.Get_Owner_Object(), group);
  Pointer_At(250, 190);  // over no listed group
  EXPECT_FALSE(Qv_Multi_Window_Move_Object(box, interactor, new_owner));
  // A failed move clears the caller's variable, which still held the group from the call before,
  // and leaves the box where it was.
  EXPECT_FALSE(new_owner.Valid());
  EXPECT_EQ(box.Get_Owner_Object(), group);
}

TEST_F(Multi_Owners, AGroupInsideTheMovedObjectIsRefused) {
  Pointer_At(140, 40);  // over descendant, which lies in moving
  Qv_Object new_owner;
  // Moving a group into its own descendant would make it contain itself. The outer group also lies
  // under this point, yet the answer is no owner at all and not that group.
  EXPECT_FALSE(Qv_Multi_Window_Move_Object(moving, interactor, new_owner));
  EXPECT_EQ(moving.Get_Owner_Object(), group);
  EXPECT_FALSE(Qv_Multi_Window_Owner(moving, interactor).Valid());
  EXPECT_EQ(Qv_Multi_Window_Owner(box, interactor), descendant);
  EXPECT_EQ(box.Get_Owner_Object(), window);  // asking moves nothing
}

TEST_F(Multi_Owners, NoListMeansNoOwnerChanges) {
  // A value of true in place of a list switches the choice of owners off. The move then reports
  // success and the owner asked for is the present one, even with the pointer over the inner
  // group.
  interactor.Set(MULTI_OWNERS, true);
  Pointer_At(50, 50);
  EXPECT_TRUE(Qv_Multi_Window_Move_Object(box, interactor));
  EXPECT_EQ(box.Get_Owner_Object(), window);
  EXPECT_EQ(Qv_Multi_Window_Owner(box, interactor), window);
  EXPECT_FALSE(Qv_Multi_Window_Feedback_Owner(box, interactor).Valid());
}

TEST_F(Multi_Owners, FeedbackGoesToTheGroupParallelToTheEntryUnderThePointer) {
  Qv_Object feedback_outer = Placed(Qv_Group, "feedback_outer", 0, 0, 300, 200, window);
  Qv_Object feedback_inner = Placed(Qv_Group, "feedback_inner", 0, 0, 300, 200, window);
  Qv_Value_List feedback_owners;
  // The entries match those of MULTI_OWNERS by position: outer, inner, descendant. The inner
  // feedback group appears twice so that the descendant has a partner too.
  for (const Qv_Object& entry : {feedback_outer, feedback_inner, feedback_inner}) {
    feedback_owners.Add(Qv_Value(entry));
  }
  interactor.Set(MULTI_FEEDBACK_OWNERS, Qv_Value(feedback_owners));
  // Both feedback groups cover the point; the nesting of outer and inner
  // decides, so the later entry wins.
  Pointer_At(50, 50);
  Output_Capture output;
  Qv_Trace_Interactors(Qv_TRACE_SETTING_SLOTS);
  output.Clear();
  // Unlike Qv_Multi_Window_Owner, this call also moves the object, as the next check shows.
  EXPECT_EQ(Qv_Multi_Window_Feedback_Owner(box, interactor), feedback_inner);
  EXPECT_EQ(box.Get_Owner_Object(), feedback_inner);
  EXPECT_EQ(output.Text(),
            "Inter <multi_inter> moving feedback object <place_box> to new owner <feedback_inner> "
            "because mouse moved from prev owner <place_window> to <feedback_inner>\n");
}

TEST_F(Multi_Owners, MovingToALocationOwnerFollowsItsReference) {
  // The box is already in the window, so there is nothing to move and the result is false. A
  // reference to the inner group does change the owner and gives true.
  EXPECT_FALSE(Qv_Move_Object_To_Location_Owner(
      box, Qv_Inter_Location::From_Values(false, window, 0, 0, 1, 1)));
  EXPECT_TRUE(Qv_Move_Object_To_Location_Owner(
      box, Qv_Inter_Location::From_Values(false, inner, 0, 0, 1, 1)));
  EXPECT_EQ(box.Get_Owner_Object(), inner);
}

TEST_F(Multi_Owners, FeedbackOwnersThatAreNotAListStop) {
  // A number other than 0, because 0 is a valid value here and means that there are no feedback
  // owners.
  interactor.Set(MULTI_FEEDBACK_OWNERS, 7);
  EXPECT_DEATH(Qv_Multi_Window_Feedback_Owner(box, interactor),
               "\\*\\* Quarvel_Error: Qv_MULTI_FEEDBACK_OWNERS slot of <multi_inter> must be list "
               "of objects but is 7");
}

}  // namespace
