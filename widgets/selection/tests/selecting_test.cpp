// Selecting through the host queue: clicks, shift-clicks, clicks on empty
// space and rubber bands, exclusive selections, and their undo.
#include <gtest/gtest.h>

#include "interactors/core/interactor_slot_keys.h"
#include "widgets/scrolling/scrolling_group_prototype.h"
#include "widgets/selection/tests/selection_scene.h"

namespace {

using selection_scene::Canvas;
using Objects = std::vector<Qv_Object>;

// Clicks and drags on a canvas with three boxes and compares the widget's selection, in order,
// with the expected list. Some tests also read the history length or the widget's COMMAND object,
// which describes the latest selection change. Two further tests build their own scenes, one with
// a scrolled canvas and one with selection recording turned off.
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
  // After a click on empty space the command has a zero OBJECT_MODIFIED, as nothing is selected,
  // while OLD_VALUE still holds what was selected before.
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
  // The three entries are a alone, a with b, and the clearing click, so the first undo reverses
  // the clearing.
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
  // Dragging up and to the left must work like the opposite direction. The band spans 10 to 150
  // both ways, which encloses a and b but not c at x 200.
  canvas.Drag(150, 150, 10, 10);
  EXPECT_EQ(canvas.Selection(), (Objects{a, b}));
  canvas.Drag(190, 10, 260, 140, true);
  EXPECT_EQ(canvas.Selection(), (Objects{a, b, c}));
  // With shift held, the band toggles what it encloses: b and c were selected and drop out, while
  // a starts at x 20, outside the band's left edge of 90, and stays.
  canvas.Drag(90, 10, 250, 140, true);
  EXPECT_EQ(canvas.Selection(), Objects{a});
  const Qv_Object command = canvas.widget.Get_Slot_Object(COMMAND);
  EXPECT_EQ(selection_scene::Objects_Of(command.Get(OBJECT_MODIFIED)), Objects{a});
}

}  // namespace

namespace {

TEST(Selecting_In_A_Scrolling_Group, The_Widget_Covers_The_Inner_Size_And_Selects_In_Scrolled_Coordinates) {
  button_scene::Window_Of_Buttons scene("scrolled_selection", 300, 250);
  Qv_Object scrolling = Qv_Scrolling_Group.Create();
  scrolling.Set(LEFT, 10).Set(TOP, 20).Set(INNER_WIDTH, 400).Set(INNER_HEIGHT, 300);
  scene.window.Add_Part(scrolling);
  Qv_Object group = Qv_Group.Create();
  group.Set(LEFT, 0).Set(TOP, 0).Set(WIDTH, 400).Set(HEIGHT, 300);
  scrolling.Add_Part(group);
  Qv_Object widget = Qv_Selection_Widget.Create();
  widget.Set(OPERATES_ON, group);
  scrolling.Add_Part(widget);
  const Qv_Object box = selection_scene::Canvas::Box_In(group, 20, 120, 40, 30);
  // Scrolling by 100 brings the box from content y 120 to window y 20 + 1 + 120 - 100 = 41. The
  // click and the pixel check below both fail if the widget ignores the offset.
  scrolling.Set(Y_OFFSET, 100);
  widget_scene::Settle();
  EXPECT_EQ(static_cast<int>(widget.Get(WIDTH)), 400);
  EXPECT_EQ(static_cast<int>(widget.Get(HEIGHT)), 300);
  // Content (30, 130) lies at 10 + 1 + 30, 20 + 1 + 130 - 100 in the window.
  scene.Press_At(41, 51);
  scene.Release_At(41, 51);
  EXPECT_EQ(selection_scene::Objects_Of(widget.Get(VALUE)), std::vector<Qv_Object>{box});
  // The north-west handle's square lies at content (16, 116).
  EXPECT_EQ(widget_scene::Pixel(scene.window, 10 + 1 + 20, 20 + 1 + 20), widget_scene::Colour_Of(Qv_Black));
}

}  // namespace

namespace {

TEST(Selecting_Unrecorded, With_The_Prototypes_Parent_Of_Minus_One_No_Selection_Is_Recorded_But_Moves_Are) {
  Canvas canvas("unrecorded_selection");
  // This affects the selection command alone. The later drag also selects a before moving it, yet
  // adds one entry, the move, and takes a from 20 to 50.
  canvas.widget.Get_Slot_Object(COMMAND).Set(IMPLEMENTATION_PARENT, -1);
  const Qv_Object a = canvas.Box(20, 20, 40, 30);
  canvas.Click_At(30, 30);
  canvas.Click_At(300, 250);
  EXPECT_EQ(canvas.History_Length(), 0);
  canvas.Drag(30, 30, 60, 60);
  EXPECT_EQ(canvas.History_Length(), 1);
  EXPECT_EQ(static_cast<int>(a.Get(LEFT)), 50);
}

}  // namespace
