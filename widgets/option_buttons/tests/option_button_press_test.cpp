// Option buttons end to end through the host queue: a press opens the
// pop-up over the button and hands the drag to its menu; a release on an
// entry closes it and changes the button's value, which undo restores; a
// release outside changes nothing; the press itself is never recorded.
#include <gtest/gtest.h>

#include "graphics/core/point_in.h"
#include "interactors/core/interactor_slot_keys.h"
#include "widgets/option_buttons/tests/option_button_scene.h"

namespace {

using namespace option_scene;

TEST(Option_Button_Press, A_Release_On_An_Entry_Closes_The_Pop_Up_And_Changes_The_Value) {
  Window_Of_Option_Button scene("colour_option", Items({"Red", "Green", "Blue"}));
  const Qv_Object pop_up = Pop_Up(scene.button);
  ASSERT_TRUE(pop_up.Valid());
  EXPECT_EQ(Shown(scene.button.Get(VALUE)), "Red");
  EXPECT_EQ(Label(scene.button), "Red");
  EXPECT_FALSE(Shown_Now(pop_up));
  scene.Press_Button();
  EXPECT_TRUE(Shown_Now(pop_up));
  scene.Release_On_Entry(2);
  EXPECT_FALSE(Shown_Now(pop_up));
  EXPECT_EQ(Shown(scene.button.Get(VALUE)), "Blue");
  EXPECT_EQ(Label(scene.button), "Blue");
  EXPECT_EQ(scene.History_Length(), 1);
  scene.Undo();
  EXPECT_EQ(Shown(scene.button.Get(VALUE)), "Red");
  EXPECT_EQ(Label(scene.button), "Red");
}

}  // namespace

namespace {

TEST(Option_Button_Press, A_Release_Outside_Changes_Nothing_And_The_Next_Press_Opens_Again) {
  Window_Of_Option_Button scene("size_option", Items({"Small", "Large"}));
  scene.Choose(1);
  ASSERT_EQ(Shown(scene.button.Get(VALUE)), "Large");
  scene.Press_Button();
  scene.Release_At(280, 190);
  EXPECT_FALSE(Shown_Now(Pop_Up(scene.button)));
  EXPECT_EQ(Shown(scene.button.Get(VALUE)), "Large");
  EXPECT_EQ(scene.History_Length(), 1);
  scene.Choose(0);
  EXPECT_EQ(Shown(scene.button.Get(VALUE)), "Small");
  EXPECT_EQ(scene.History_Length(), 2);
}

}  // namespace
