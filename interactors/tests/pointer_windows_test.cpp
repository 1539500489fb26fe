// The window under the pointer, and moving an interactor's WINDOW there.
#include "interactors/placement/pointer_windows.h"

#include <gtest/gtest.h>

#include "graphics/core/point_in.h"
#include "windows_layer/testing/windows_test.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/tests/placement_test_support.h"
#include "values_objects/lists/value_list.h"
#include "windows_layer/drawonable/drawonable.h"

namespace {

using interactor_tests::Placed;

// Gives the host window that the pointer helpers need. The drawonable is used without a null
// check, so the window must already have been shown.
Qv_Host_Window Host_Window_Of(const Qv_Object& window) {
  return Qv_Window_Drawonable(window)->window;
}

// Two windows of 200 by 150 with a gap of 100 between them, so a point is over one of them or over
// neither. The interactor is a plain object with just the slots these tests use, and the group
// covers only a 100 by 100 corner of the left window.
class Pointer_Windows : public ::testing::Test {
 protected:
  void SetUp() override {
    left = interactor_tests::Shown_Window("left_window", 0, 0, 200, 150);
    right = interactor_tests::Shown_Window("right_window", 300, 0, 200, 150);
    group = Placed(Qv_Group, "left_group", 0, 0, 100, 100, left);
    interactor = Qv_Root_Object.Create("pointer_inter");
    interactor.Add(WINDOW, left).Add(INTERIM_X, 0).Add(INTERIM_Y, 0).Add(MULTI_OWNERS, 0);
  }
  void TearDown() override {
    interactor.Destroy();
    left.Destroy();
    right.Destroy();
    Qv_Update_Display();
  }
  Qv_Object left, right, group, interactor;
};

// The window passed in does not limit the search: asking from the left finds the right one, and
// the other way round. Over neither window the result is an invalid object.
TEST_F(Pointer_Windows, TheWindowUnderThePointerIsFoundFromAnyWindow) {
  Qv_Windows_Test::Move_Pointer_In(Host_Window_Of(right), 10, 20);
  EXPECT_EQ(Qv_Window_Under_Pointer(left), right);
  Qv_Windows_Test::Move_Pointer_In(Host_Window_Of(left), 10, 20);
  EXPECT_EQ(Qv_Window_Under_Pointer(right), left);
  Qv_Windows_Test::Move_Pointer({900, 700});
  EXPECT_FALSE(Qv_Window_Under_Pointer(left).Valid());
}

TEST_F(Pointer_Windows, TheInteractorMovesToThatWindowWithItsPointConverted) {
  Qv_Windows_Test::Move_Pointer_In(Host_Window_Of(right), 10, 20);
  int x = 0, y = 0;
  // The interactor's point is stored in its own window's coordinates, so the spot in the right
  // window is first expressed relative to the left one. Moving the interactor then has to turn it
  // back into (10, 20).
  ASSERT_TRUE(Qv_Convert_Coordinates(right, 10, 20, left, x, y));
  interactor.Set(INTERIM_X, x).Set(INTERIM_Y, y);
  // The second argument must be the interactor's current WINDOW for a move to happen; otherwise
  // that WINDOW is returned and left as it is.
  EXPECT_EQ(Qv_Move_To_Window_Under_Pointer(interactor, right), left);  // not its window
  EXPECT_EQ(Qv_Move_To_Window_Under_Pointer(interactor, left), right);
  EXPECT_EQ(Qv_Object(interactor.Get(WINDOW)), right);
  EXPECT_EQ(int(interactor.Get(INTERIM_X)), 10);
  EXPECT_EQ(int(interactor.Get(INTERIM_Y)), 20);
  Qv_Windows_Test::Move_Pointer({900, 700});
  // With no window under the pointer the result is invalid, but WINDOW keeps its last value.
  EXPECT_FALSE(Qv_Move_To_Window_Under_Pointer(interactor, right).Valid());
  EXPECT_EQ(Qv_Object(interactor.Get(WINDOW)), right);
}

TEST_F(Pointer_Windows, OnlyTheWindowsOfTheMultiOwnersCount) {
  Qv_Windows_Test::Move_Pointer_In(Host_Window_Of(right), 10, 20);
  EXPECT_TRUE(Qv_Pointer_Over_Multi_Owner_Window(interactor));  // no list
  Qv_Value_List owners;
  owners.Add(Qv_Value(group));
  interactor.Set(MULTI_OWNERS, Qv_Value(owners));
  EXPECT_FALSE(Qv_Pointer_Over_Multi_Owner_Window(interactor));
  // The point (150, 120) is outside the 100 by 100 group but inside its window, which shows that
  // the owner's window is tested and not the owner's own area.
  Qv_Windows_Test::Move_Pointer_In(Host_Window_Of(left), 150, 120);
  EXPECT_TRUE(Qv_Pointer_Over_Multi_Owner_Window(interactor));
}

}  // namespace
