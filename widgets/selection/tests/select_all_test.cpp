// Select All by its accelerator, its undo, and Select All without a widget
// to act on.
#include <gtest/gtest.h>

#include "interactors/core/interactor_slot_keys.h"
#include "widgets/buttons/button_prototypes.h"
#include "widgets/selection/selecting.h"
#include "widgets/selection/tests/selection_scene.h"

namespace {

using selection_scene::Canvas;
using Objects = std::vector<Qv_Object>;

// Runs the Select All command in two ways: by its accelerator, through a button that carries the
// command in a window with a canvas, and by calling its method directly on a command that lacks a
// widget or whose widget lacks a group. The fixture grows the window from 200 to 260 so that the
// button at 220 fits below the canvas.
class Select_All : public ::testing::Test {
 protected:
  Select_All() : canvas("select_all", 300, 200) {
    a = canvas.Box(20, 20, 40, 30);
    b = canvas.Box(100, 20, 40, 30);
    canvas.window.Set(HEIGHT, 260);
    command = Qv_Select_All_Command.Create("select_all_here");
    command.Set(SELECTION_WIDGET, canvas.widget);
    button = Qv_Button.Create("select_all_button");
    button.Set(LEFT, 10).Set(TOP, 220);
    button.Set_Part(COMMAND, command);
    canvas.window.Add_Part(button);
    widget_scene::Settle();
  }

  Canvas canvas;
  Qv_Object a, b, command, button;
};

TEST_F(Select_All, Control_A_Selects_The_Parts_List_Of_The_Group_Itself_And_Undo_Puts_Back_The_Selection) {
  canvas.Click_At(30, 30);
  widget_scene::Focus(canvas.window);
  // Clicking a again leaves the selection as it is, so the undo below returns to a alone.
  canvas.Click_At(30, 30);
  widget_scene::Type_With("a", true);
  EXPECT_EQ(canvas.Selection(), (Objects{a, b}));
  // Equal data pointers show that the selection shares the group's parts list instead of holding a
  // copy with the same objects.
  EXPECT_EQ(canvas.widget.Get(VALUE).Counted_Data(), canvas.group.Get(GRAPHICAL_PARTS).Counted_Data());
  EXPECT_EQ(command.Get(OBJECT_MODIFIED), Qv_Value(canvas.widget));
  canvas.Undo();
  EXPECT_EQ(canvas.Selection(), Objects{a});
  canvas.Redo();
  EXPECT_EQ(canvas.Selection(), (Objects{a, b}));
}

TEST(Select_All_Alone, Without_A_Widget_Or_A_Group_It_Does_Nothing) {
  Canvas canvas("select_all_alone");
  canvas.Box(20, 20, 40, 30);
  Qv_Object command = Qv_Select_All_Command.Create();
  const Qv_Object_Method select(&select_all_do);
  select(command);
  EXPECT_FALSE(command.Get(OBJECT_MODIFIED, 3).Is_Nonzero());
  command.Set(SELECTION_WIDGET, canvas.widget);
  canvas.widget.Set(OPERATES_ON, 0);
  select(command);
  EXPECT_EQ(canvas.Selection(), Objects{});
  // No button owns this command, so the test destroys it.
  command.Destroy();
}

}  // namespace
