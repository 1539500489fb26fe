// The new-points interactor driven by mouse input queued at the host: the
// window procedure, the window event handler and the dispatch bring each
// press, move and release to it.
#include <gtest/gtest.h>

#include "graphics/window/window_update.h"
#include "windows_layer/testing/windows_test.h"
#include "interactors/tests/new_points_test_support.h"
#include "windows_layer/drawonable/drawonable.h"
#include "windows_layer/time/event_wait.h"

namespace {

using interactor_tests::Box;
using interactor_tests::Box_Of;
using interactor_tests::creations;
using interactor_tests::New_Points_Scene;

class New_Points_End_To_End : public New_Points_Scene {
 protected:
  Qv_Host_Window Host() const { return Qv_Window_Drawonable(window)->window; }
  // Events are processed after each move, so the interactor sees every position as a step of its
  // own and the feedback can be checked in between.
  void Pointer_To(int x, int y) {
    Qv_Windows_Test::Move_Pointer_In(Host(), x, y);
    Qv_Process_Pending_Events();
  }
  // The button acts where the pointer was last put, so a Pointer_To has to come before it.
  void Button(bool down) {
    if (down) {
      Qv_Windows_Test::Press(Qv_Windows_Test::Button::Left);
    } else {
      Qv_Windows_Test::Release(Qv_Windows_Test::Button::Left);
    }
    Qv_Process_Pending_Events();
  }
};

TEST_F(New_Points_End_To_End, ADragCreatesOneObjectThatUndoAndRedoTakeOutAndBack) {
  // The grid of 5 applies to y as well, although GRID_X alone is set: 52 goes to 50, 46 to 45 and
  // 78 to 80.
  interactor.Set(MINIMUM_WIDTH, 10).Set(MINIMUM_HEIGHT, 10).Set(GRID_X, 5);
  Pointer_To(71, 82);  // (51, 52) in the group, gridded to (50, 50)
  Button(true);
  EXPECT_EQ(Qv_Get_Inter_State(interactor), Qv_INTER_RUNNING);
  EXPECT_TRUE(static_cast<bool>(feedback.Get(VISIBLE)));
  // One point spans nothing yet, so the feedback starts at the minimum size.
  EXPECT_EQ(Box_Of(feedback), (Box{50, 50, 10, 10}));
  // The width is 50 - 30 = 20. The height of 5 is raised to 10, and as the drag goes upward the
  // top gives way, to 50 - 10 = 40, while the first point stays on the bottom edge.
  Pointer_To(49, 76);  // (29, 46): gridded to (30, 45)
  EXPECT_EQ(Box_Of(feedback), (Box{30, 40, 20, 10}));
  Pointer_To(102, 108);  // (82, 78): gridded to (80, 80)
  EXPECT_EQ(Box_Of(feedback), (Box{50, 50, 30, 30}));
  // Until the release just the feedback object has changed, so a drag that is given up has nothing
  // to remove.
  EXPECT_TRUE(creations.empty());
  Button(false);

  ASSERT_EQ(creations.size(), 1u);
  const Qv_Object made = creations[0].made;
  EXPECT_EQ(made.Get_Owner_Object(), group);
  EXPECT_EQ(Box_Of(made), (Box{50, 50, 30, 30}));
  EXPECT_FALSE(static_cast<bool>(feedback.Get(VISIBLE)));
  EXPECT_EQ(Qv_Get_Inter_State(interactor), Qv_INTER_WAITING);
  ASSERT_EQ(History_Length(), 1);
  EXPECT_STREQ(Qv_String(Qv_Object(History().Get_Nth(0)).Get(LABEL)).Text(), "Create");

  Undo();
  EXPECT_FALSE(made.Get_Owner_Object().Valid());
  Redo();
  EXPECT_EQ(made.Get_Owner_Object(), group);
  EXPECT_EQ(creations.size(), 1u);
}

TEST_F(New_Points_End_To_End, AReleaseBelowTheMinimumCreatesNothing) {
  interactor.Set(MINIMUM_WIDTH, 10).Set(MINIMUM_HEIGHT, 10).Set(ABORT_IF_TOO_SMALL, true);
  Pointer_To(70, 80);
  Button(true);
  // From (50, 50) to (75, 75) in the group is 25 by 25, above the minimum, so the feedback shows.
  Pointer_To(95, 105);
  EXPECT_TRUE(static_cast<bool>(feedback.Get(VISIBLE)));
  // Now 4 by 4. With ABORT_IF_TOO_SMALL the size is not raised to the minimum: the feedback is
  // hidden, and a release in this state creates and records nothing.
  Pointer_To(74, 84);
  EXPECT_FALSE(static_cast<bool>(feedback.Get(VISIBLE)));
  Button(false);
  EXPECT_TRUE(creations.empty());
  EXPECT_EQ(History_Length(), 0);
  EXPECT_EQ(Qv_Get_Inter_State(interactor), Qv_INTER_WAITING);

  // The pointer is still at (74, 84), which makes (54, 54) the new first point. The size to (75,
  // 75) is 21 by 21; a first point left over from before would have given 25.
  Button(true);  // the next drag starts afresh
  Pointer_To(95, 105);
  Button(false);
  ASSERT_EQ(creations.size(), 1u);
  EXPECT_EQ(creations[0].numbers, (Box{54, 54, 21, 21}));
}

}  // namespace
