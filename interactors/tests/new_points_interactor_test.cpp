// The new-points interactor: creating rectangles and lines from one or two
// points with a feedback object, minimum sizes, gridding and too-small
// results, and the creation recorded for undo.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "graphics/core/point_in.h"
#include "interactors/core/inter_trace.h"
#include "interactors/dispatch/priority_list.h"
#include "interactors/dispatch/window_inter_lists.h"
#include "interactors/new_points/new_points_command.h"
#include "interactors/tests/interactor_test_support.h"
#include "interactors/tests/new_points_test_support.h"

namespace {

using interactor_tests::Box;
using interactor_tests::Box_Of;
using interactor_tests::creations;
using interactor_tests::Ends_Of;
using interactor_tests::New_Points_Scene;
using interactor_tests::Output_Capture;
using interactor_tests::Placed;
using interactor_tests::Qv_Object_Text;

using New_Points_Interactor = New_Points_Scene;

// Takes one drag through start, running, outside, back inside and stop. The group sits at (20, 30)
// in the window, so the press at (70, 80) fixes the first corner at (50, 50), and the later boxes
// are measured from that corner. The object may appear only at the stop, which is why creations
// must still be empty just before the release.
TEST_F(New_Points_Interactor, TwoPointsDragAFeedbackAndCreateAtTheRelease) {
  interactor.Set(MINIMUM_WIDTH, 10).Set(MINIMUM_HEIGHT, 10);
  Press(70, 80);  // (50, 50) in the group
  EXPECT_EQ(Qv_Get_Inter_State(interactor), Qv_INTER_RUNNING);
  EXPECT_TRUE(static_cast<bool>(feedback.Get(VISIBLE)));
  // The press alone spans 0 by 0, so both sides are raised to the minimum of 10.
  EXPECT_EQ(Box_Of(feedback), (Box{50, 50, 10, 10}));
  EXPECT_EQ(interactor.Get_Slot_Object(SAVED_OLD_OWNER), group);

  // The pointer is at (30, 45) in the group, so the width is 50 - 30 = 20 but the height only 50 -
  // 45 = 5. The height grows upwards to 10, giving a top of 50 - 10 = 40, so the pressed corner
  // stays where it was.
  Move(50, 75);  // above and left: the rectangle flips, its height is raised
  EXPECT_EQ(Box_Of(feedback), (Box{30, 40, 20, 10}));
  Leave(400, 400);
  EXPECT_FALSE(static_cast<bool>(feedback.Get(VISIBLE)));
  // The box is worked out afresh from (100, 100), so nothing of the earlier flip or raised height
  // is left in it: 100 - 50 = 50 both ways.
  Come_Back(120, 130);
  EXPECT_TRUE(static_cast<bool>(feedback.Get(VISIBLE)));
  EXPECT_EQ(Box_Of(feedback), (Box{50, 50, 50, 50}));
  EXPECT_TRUE(creations.empty());

  Release(100, 110);
  ASSERT_EQ(creations.size(), 1u);
  const auto& made = creations[0];
  EXPECT_EQ(made.interactor, interactor);
  EXPECT_FALSE(made.as_line);
  EXPECT_EQ(made.reference, group);
  // The release is at (80, 80) in the group, and 80 - 50 = 30. The create method gets these
  // numbers relative to the reference object, not to the window.
  EXPECT_EQ(made.numbers, (Box{50, 50, 30, 30}));
  EXPECT_FALSE(made.old_object.Valid());
  EXPECT_EQ(made.made.Get_Owner_Object(), group);
  EXPECT_EQ(Box_Of(made.made), (Box{50, 50, 30, 30}));
  EXPECT_FALSE(static_cast<bool>(feedback.Get(VISIBLE)));
  EXPECT_EQ(Qv_Get_Inter_State(interactor), Qv_INTER_WAITING);
  EXPECT_EQ(static_cast<double>(interactor.Get(PRIORITY)), 1.0);
  EXPECT_EQ(interactor.Get_Slot_Object(VALUE), made.made);
  EXPECT_EQ(interactor.Get_Slot_Object(OBJECT_MODIFIED), made.made);
  EXPECT_EQ(interactor.Get_Slot_Object(COMMAND).Get_Slot_Object(VALUE), made.made);

  // The handler's list holds the outer command with its label; the data of the creation is in the
  // internal command one level below it.
  ASSERT_EQ(History_Length(), 1);
  const Qv_Object entry(History().Get_Nth(0));
  EXPECT_EQ(std::string(Qv_String(entry.Get(LABEL)).Text()), "Create");
  const Qv_Object internal = Internal_Of(entry);
  EXPECT_EQ(internal.Get_Slot_Object(OBJECT_MODIFIED), made.made);
  EXPECT_FALSE(static_cast<bool>(internal.Get(HAS_BEEN_UNDONE)));
  // The command keeps a second object with the same box. If it held the created object itself,
  // later changes to that object would change the recorded model too.
  const Qv_Object model = internal.Get_Slot_Object(START_OBJECT);
  ASSERT_TRUE(model.Valid());
  EXPECT_NE(model, made.made);
  EXPECT_EQ(Box_Of(model), (Box{50, 50, 30, 30}));
  // For a rectangle the four numbers are left, top, width and height, so the last two are 30 and
  // 30 and not the far corner (80, 80).
  int32_t a = 0, b = 0, c = 0, d = 0;
  Qv_Inter_Location::From_Value(internal.Get(INTERIM_VALUE)).Get_Points(a, b, c, d);
  EXPECT_EQ((Box{a, b, c, d}), (Box{50, 50, 30, 30}));
}

// With ABORT_IF_TOO_SMALL the minimum is a threshold and no longer a size to grow to: a box below
// it is not enlarged, and the feedback is hidden until the drag is big enough again.
TEST_F(New_Points_Interactor, TooSmallHidesTheFeedbackAndTheStopAborts) {
  interactor.Set(MINIMUM_WIDTH, 10).Set(MINIMUM_HEIGHT, 10).Set(ABORT_IF_TOO_SMALL, true);
  Press(70, 80);
  EXPECT_TRUE(static_cast<bool>(interactor.Get(TOO_SMALL)));
  EXPECT_FALSE(static_cast<bool>(feedback.Get(VISIBLE)));
  Move(90, 100);
  EXPECT_FALSE(static_cast<bool>(interactor.Get(TOO_SMALL)));
  EXPECT_TRUE(static_cast<bool>(feedback.Get(VISIBLE)));
  EXPECT_EQ(Box_Of(feedback), (Box{50, 50, 20, 20}));
  // This is (55, 52) in the group, a box of 5 by 2 and so below 10 by 10.
  Move(75, 82);
  EXPECT_TRUE(static_cast<bool>(interactor.Get(TOO_SMALL)));
  EXPECT_FALSE(static_cast<bool>(feedback.Get(VISIBLE)));
  EXPECT_EQ(Box_Of(feedback), (Box{50, 50, 20, 20}));  // left where it was

  // The size at the stop decides, even though the drag was large enough in between. An abort
  // leaves neither an object nor an undo entry, but the interactor still has to return to waiting.
  Release(75, 82);
  EXPECT_TRUE(creations.empty());
  EXPECT_EQ(History_Length(), 0);
  EXPECT_FALSE(static_cast<bool>(feedback.Get(VISIBLE)));
  EXPECT_EQ(Qv_Get_Inter_State(interactor), Qv_INTER_WAITING);
  EXPECT_EQ(static_cast<double>(interactor.Get(PRIORITY)), 1.0);
}

// With one point every point places the minimum size, so nothing is ever too
// small, also with ABORT_IF_TOO_SMALL.
TEST_F(New_Points_Interactor, OnePointPlacesTheMinimumSizeAtThePointer) {
  interactor.Set(HOW_MANY_POINTS, 1).Set(ABORT_IF_TOO_SMALL, true);
  interactor.Set(MINIMUM_WIDTH, 20).Set(MINIMUM_HEIGHT, 15);
  // The pointer gives the top left corner and the two minimums give the size, so later events move
  // the box without resizing it.
  Press(70, 80);
  EXPECT_EQ(Box_Of(feedback), (Box{50, 50, 20, 15}));
  Move(30, 40);
  EXPECT_EQ(Box_Of(feedback), (Box{10, 10, 20, 15}));
  EXPECT_TRUE(static_cast<bool>(feedback.Get(VISIBLE)));
  // The object goes to the release point, (45 - 20, 35 - 30) = (25, 5), not to the last place of
  // the feedback.
  Release(45, 35);
  ASSERT_EQ(creations.size(), 1u);
  EXPECT_EQ(creations[0].numbers, (Box{25, 5, 20, 15}));
  EXPECT_EQ(History_Length(), 1);
}

TEST_F(New_Points_Interactor, LinesAreGriddedAndKeptToTheMinimumLength) {
  Qv_Object line_feedback = interactor_tests::Line_In("np_line_feedback", 0, 0, 1, 1, group);
  interactor.Set(FEEDBACK_OBJECT, line_feedback).Set(AS_LINE, true);
  // Only GRID_X is set, yet y is gridded by 10 as well: 3 goes to 0 below, and 38 goes to 40.
  interactor.Set(GRID_X, 10).Set(MINIMUM_LENGTH, 20);
  Press(24, 33);  // (4, 3) in the group, gridded to (0, 0)
  // Both ends fall on (0, 0), which gives the line no direction; it is then laid to the right at
  // the minimum length of 20.
  EXPECT_EQ(Ends_Of(line_feedback), (Box{0, 0, 20, 0}));
  Move(56, 68);  // (36, 38): gridded to (40, 40)
  EXPECT_EQ(Ends_Of(line_feedback), (Box{0, 0, 40, 40}));
  // From (0, 0) to (10, 0) is a length of 10, so the end moves on along the same direction to (20,
  // 0). For lines the last two numbers are the second end point, not a size.
  Release(34, 31);  // (14, 1): gridded to (10, 0), pushed out to 20
  ASSERT_EQ(creations.size(), 1u);
  EXPECT_TRUE(creations[0].as_line);
  EXPECT_EQ(creations[0].numbers, (Box{0, 0, 20, 0}));
  EXPECT_EQ(Ends_Of(creations[0].made), (Box{0, 0, 20, 0}));
  EXPECT_TRUE(static_cast<bool>(Internal_Of(Qv_Object(History().Get_Nth(0))).Get(AS_LINE)));
}

// With MULTI_OWNERS the feedback goes into the listed group under the
// pointer, and the points and the new object follow it there.
TEST_F(New_Points_Interactor, TheFeedbacksGroupAmongMultiOwnersTakesThePoints) {
  Qv_Object other = Placed(Qv_Group, "np_other_group", 230, 30, 60, 100, window);
  Qv_Value_List owners;
  owners.Add(group);
  owners.Add(other);
  interactor.Set(MULTI_OWNERS, owners);
  // Press still passes the first group as the object and START_OBJECT, so the other group can only
  // have been found through MULTI_OWNERS and the pointer. The point there is (250 - 230, 60 - 30)
  // = (20, 30).
  Press(250, 60);  // (20, 30) in the other group
  EXPECT_EQ(feedback.Get_Owner_Object(), other);
  EXPECT_EQ(interactor.Get_Slot_Object(SAVED_OLD_OWNER), other);
  // No minimum is set in this test, so the box starts at 0 by 0.
  EXPECT_EQ(Box_Of(feedback), (Box{20, 30, 0, 0}));
  Release(270, 90);
  ASSERT_EQ(creations.size(), 1u);
  EXPECT_EQ(creations[0].reference, other);
  EXPECT_EQ(creations[0].numbers, (Box{20, 30, 20, 30}));
  EXPECT_EQ(creations[0].made.Get_Owner_Object(), other);
}

// Tells whether the window's list holds the interactor; a window without a list counts as no.
// Member searches from the current item onwards, so Start has to come first, and the call moves
// the current item of the window's own list.
bool Listed_In(const Qv_Object& window, const Qv_Object& interactor) {
  Qv_Priority_List* list = Qv_Window_Inter_List(window);
  if (list == nullptr) return false;
  list->Start();
  return list->Member(interactor);
}

// A feedback that is a window of its own takes the interactor into its
// list while it is shown, so the drag goes on over it.
TEST_F(New_Points_Interactor, AFeedbackWindowCarriesTheInteractorWhileShown) {
  Qv_Object feedback_window = interactor_tests::Shown_Window("np_feedback_window", 0, 0, 5, 5);
  feedback_window.Set(VISIBLE, false);
  interactor.Set(FEEDBACK_OBJECT, feedback_window).Set(MINIMUM_WIDTH, 10).Set(MINIMUM_HEIGHT, 10);
  Press(70, 80);
  EXPECT_TRUE(Listed_In(feedback_window, interactor));
  EXPECT_TRUE(static_cast<bool>(feedback_window.Get(VISIBLE)));
  // The points stay relative to the interactor's group although the feedback is not inside it.
  EXPECT_EQ(interactor.Get_Slot_Object(SAVED_OLD_OWNER), group);
  int left = 0, top = 0;
  // The feedback window lies on the screen, so its place is compared with the group's (50, 50)
  // converted to screen coordinates, while the created object below keeps the group's numbers.
  ASSERT_TRUE(Qv_Convert_Coordinates(group, 50, 50, Qv_Screen, left, top));
  EXPECT_EQ(Box_Of(feedback_window), (Box{left, top, 10, 10}));
  Release(100, 110);
  EXPECT_FALSE(Listed_In(feedback_window, interactor));
  EXPECT_FALSE(static_cast<bool>(feedback_window.Get(VISIBLE)));
  ASSERT_EQ(creations.size(), 1u);
  EXPECT_EQ(creations[0].numbers, (Box{50, 50, 30, 30}));
  // This window belongs to the screen and not to the scene's window, so TearDown does not destroy
  // it.
  feedback_window.Destroy();
}

// No move or release follows: the start event alone has to create, record and return to waiting.
// The single point has no extent, so the object gets the minimum size of 8 by 6.
TEST_F(New_Points_Interactor, NonContinuousCreatesAtTheStartEvent) {
  interactor.Set(CONTINUOUS, false).Set(MINIMUM_WIDTH, 8).Set(MINIMUM_HEIGHT, 6);
  Press(70, 80);
  ASSERT_EQ(creations.size(), 1u);
  EXPECT_EQ(creations[0].numbers, (Box{50, 50, 8, 6}));
  EXPECT_EQ(Qv_Get_Inter_State(interactor), Qv_INTER_WAITING);
  EXPECT_EQ(History_Length(), 1);
}

TEST_F(New_Points_Interactor, WithoutFeedbackOrCreateMethodNothingIsMade) {
  interactor.Set(FEEDBACK_OBJECT, 0).Set(CREATE_NEW_OBJECT_METHOD, 0);
  Output_Capture output;
  Qv_Trace_Interactors(Qv_TRACE_SETTING_SLOTS);
  Press(70, 80);
  Release(90, 100);
  // The text is taken before tracing is switched off, so that only output from the press and
  // release is compared.
  const std::string traced = output.Text();
  Qv_Stop_Tracing_Interactors();
  EXPECT_NE(traced.find("++Create object inter " + Qv_Object_Text(interactor) +
                        " running, but no feedback object to set\n"),
            std::string::npos)
      << traced;
  EXPECT_FALSE(interactor.Get_Slot_Object(VALUE).Valid());
  // The stop is recorded even though nothing was made; the entry then has 0 in place of a model
  // object.
  ASSERT_EQ(History_Length(), 1);
  const Qv_Object internal = Internal_Of(Qv_Object(History().Get_Nth(0)));
  EXPECT_EQ(static_cast<int>(internal.Get(START_OBJECT)), 0);
}

TEST_F(New_Points_Interactor, FeedbackOutsideAnyWindowIsWarnedAbout) {
  Qv_Object stray = Qv_Rectangle.Create("np_stray_feedback");
  interactor.Set(FEEDBACK_OBJECT, stray);
  Output_Capture output;
  Press(70, 80);
  // Only the first line of the output is compared, up to and including its line break.
  EXPECT_EQ(output.Text().substr(0, output.Text().find('\n') + 1),
            "** QUARVEL WARNING: feedback object " + Qv_Object_Text(stray) + " in interactor " +
                Qv_Object_Text(interactor) +
                " does not seem to be in a group or window, so it won't be visible\n");
  // The warning does not end the interaction, so the release still creates an object.
  Release(90, 100);
  EXPECT_EQ(creations.size(), 1u);
  // It has no owner that would destroy it along with the scene.
  stray.Destroy();
}

using New_Points_Interactor_Death = New_Points_Scene;

TEST_F(New_Points_Interactor_Death, OnlyOneOrTwoPointsAreImplemented) {
  interactor.Set(HOW_MANY_POINTS, 3);
  // The number is checked when the interactor starts, not when the slot is set. The press runs in
  // a child process, so the scene here stays untouched for TearDown.
  EXPECT_DEATH(Press(70, 80),
               "\\*\\* Quarvel Error: Number of points for .*np_inter.* is 3 but only 1 or 2 are "
               "implemented");
}

}  // namespace
