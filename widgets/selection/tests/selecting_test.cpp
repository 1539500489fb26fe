// Selecting through the host queue: clicks, shift-clicks, clicks on empty
// space and rubber bands, exclusive selections, and their undo.
#include <gtest/gtest.h>

#include "interactors/core/interactor_slot_keys.h"
#include "widgets/selection/tests/selection_scene.h"

namespace {

using selection_scene::Canvas;
using Objects = std::vector<Qv_Object>;

class Selecting : public ::testing::Test {
 protected:
  Selecting() : canvas("selecting") {
    a = canvas.Box(20, 20, 40, 30);
    b = canvas.Box(100, 20, 40, 30);
    c = canvas.Box(200, 100, 40, 30);
  }
  Canvas canvas;
  Qv_Object a, b, c;
};

TEST_F(Selecting, A_Click_Selects_One_Object_Alone_And_A_Click_On_Empty_Space_Clears) {
  canvas.Click_At(30, 30);
  EXPECT_EQ(canvas.Selection(), Objects{a});
  canvas.Click_At(110, 30);
  EXPECT_EQ(canvas.Selection(), Objects{b});
  canvas.Click_At(300, 250);
  EXPECT_EQ(canvas.Selection(), Objects{});
  const Qv_Object command = canvas.widget.Get_Slot_Object(COMMAND);
  EXPECT_FALSE(command.Get(OBJECT_MODIFIED).Is_Nonzero());
  EXPECT_EQ(selection_scene::Objects_Of(command.Get(OLD_VALUE)), Objects{b});
}

TEST_F(Selecting, Shift_Click_Adds_At_The_End_And_Takes_A_Selected_Object_Out) {
  canvas.Click_At(30, 30);
  canvas.Shift_Click_At(210, 110);
  canvas.Shift_Click_At(110, 30);
  EXPECT_EQ(canvas.Selection(), (Objects{a, c, b}));
  canvas.Shift_Click_At(210, 110);
  EXPECT_EQ(canvas.Selection(), (Objects{a, b}));
}

TEST_F(Selecting, Every_Change_Is_Recorded_And_Undo_And_Redo_Put_The_Lists_Back) {
  canvas.Click_At(30, 30);
  canvas.Shift_Click_At(110, 30);
  canvas.Click_At(300, 250);
  EXPECT_EQ(canvas.History_Length(), 3);
  canvas.Undo();
  EXPECT_EQ(canvas.Selection(), (Objects{a, b}));
  canvas.Undo();
  EXPECT_EQ(canvas.Selection(), Objects{a});
  canvas.Redo();
  EXPECT_EQ(canvas.Selection(), (Objects{a, b}));
}

TEST_F(Selecting, Shift_On_Empty_Space_And_A_Click_On_The_Selected_Object_Change_And_Record_Nothing) {
  canvas.Click_At(30, 30);
  canvas.Shift_Click_At(300, 250);
  canvas.Click_At(35, 35);
  EXPECT_EQ(canvas.Selection(), Objects{a});
  EXPECT_EQ(canvas.History_Length(), 1);
}

TEST_F(Selecting, A_Rubber_Band_Selects_The_Parts_Wholly_Inside_It_In_Part_Order) {
  canvas.Drag(150, 150, 10, 10);
  EXPECT_EQ(canvas.Selection(), (Objects{a, b}));
  canvas.Drag(190, 10, 260, 140, true);
  EXPECT_EQ(canvas.Selection(), (Objects{a, b, c}));
  canvas.Drag(90, 10, 250, 140, true);
  EXPECT_EQ(canvas.Selection(), Objects{a});
  const Qv_Object command = canvas.widget.Get_Slot_Object(COMMAND);
  EXPECT_EQ(selection_scene::Objects_Of(command.Get(OBJECT_MODIFIED)), Objects{a});
}

}  // namespace
