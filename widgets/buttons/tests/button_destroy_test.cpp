// The destroy demon of buttons: what the button took or registered goes back
// or away with it.
#include <gtest/gtest.h>

#include "graphics/core/core_prototypes.h"
#include "graphics/shapes/standard_shapes.h"
#include "interactors/commands/command.h"
#include "widgets/accelerators/window_accelerators.h"
#include "widgets/buttons/button_prototypes.h"
#include "widgets/buttons/tests/button_test_scene.h"
#include "windows_layer/input/input_char.h"

namespace {

using button_scene::Window_Of_Buttons;

TEST(Button_Destroy, The_Taken_Label_Object_Is_Detached_And_Survives) {
  Window_Of_Buttons scene("label_owner_window");
  Qv_Object button = scene.Add(Qv_Button, "shape", 10, 10);
  Qv_Object shape = Qv_Rectangle.Create("label_shape");
  shape.Set(WIDTH, 20).Set(HEIGHT, 10);
  button.Get_Slot_Object(COMMAND).Set(LABEL, shape);
  widget_scene::Settle();
  // This has to hold before the destroy, because a shape that was never taken would also have no
  // owner afterwards and the last check would prove nothing.
  ASSERT_EQ(shape.Get_Owner_Object(), button);
  button.Destroy();
  EXPECT_TRUE(shape.Valid());
  EXPECT_FALSE(shape.Get_Owner_Object().Valid());
  // The shape outlived its button, so the test has to destroy it itself.
  shape.Destroy();
}

TEST(Button_Destroy, An_Attached_Command_Is_Detached_And_The_Sub_Menu_Destroyed) {
  Window_Of_Buttons scene("attached_window");
  Qv_Object button = scene.Add(Qv_Button, "item", 10, 10);
  Qv_Object command = button.Get_Slot_Object(COMMAND);
  Qv_Object sub_menu = Qv_Window.Create("item_sub_menu");
  // The button's own command object goes into this slot too, and the local handle keeps it
  // reachable once the button is gone.
  button.Set(INTERNAL_ATTACHED_COMMAND, command, Qv_Set_May_Create | Qv_Set_May_Exist);
  button.Set(INTERNAL_SUB_MENU, sub_menu, Qv_Set_May_Create | Qv_Set_May_Exist);
  button.Destroy();
  EXPECT_TRUE(command.Valid());
  EXPECT_FALSE(command.Get_Owner_Object().Valid());
  EXPECT_FALSE(sub_menu.Valid());
  command.Destroy();
}

TEST(Button_Destroy, The_Accelerator_Registration_Leaves_The_Window) {
  Window_Of_Buttons scene("registration_window");
  Qv_Object button = scene.Add(Qv_Button, "Brew", 10, 10);
  Qv_Object command = Qv_Command.Create("shared_brew");
  command.Set(LABEL, "Brew").Set(ACCELERATOR, "CONTROL_b", Qv_Set_May_Create | Qv_Set_May_Exist);
  // The command part is emptied first, so that the shared command goes in through a plain Set and
  // not as a part; the test destroys it at the end.
  button.Set_Part(COMMAND, Qv_Object());
  button.Set(COMMAND, command, Qv_Set_May_Create | Qv_Set_May_Exist);
  widget_scene::Settle();
  const Qv_Input_Char key("CONTROL_b");
  ASSERT_EQ(qv_find_accelerator_command(key, scene.window), command);
  button.Destroy();
  // The command still exists here, so an empty answer means that the registration went, not that
  // the command did.
  EXPECT_FALSE(qv_find_accelerator_command(key, scene.window).Valid());
  command.Destroy();
}

}  // namespace
