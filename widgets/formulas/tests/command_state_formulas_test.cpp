// Active and default states from the command, the activity of a widget's
// interactor, the largest item of a panel and the alignment of boxed labels.
#include "widgets/formulas/command_state_formulas.h"

#include <gtest/gtest.h>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/method_types.h"
#include "graphics/groups/aggregates.h"
#include "graphics/shapes/standard_shapes.h"
#include "interactors/core/interactor_prototype.h"
#include "widgets/formulas/tests/test_widgets.h"
#include "widgets/test_support/widget_scene.h"

namespace {

using formula_tests::create_or_set;
using formula_tests::Test_Button;

bool Bool(const Qv_Object& object, Qv_Slot_Key key) { return static_cast<bool>(object.Get(key)); }

// Reads both slots before and after the command changes, so a formula that kept its first answer
// would fail.
TEST(Command_State, Active_And_Default_Follow_The_Command) {
  Qv_Object button = Test_Button().Create();
  const Qv_Object command = button.Get_Slot_Object(COMMAND);
  EXPECT_TRUE(Bool(button, ACTIVE));
  EXPECT_FALSE(Bool(button, DEFAULT));
  command.Set(ACTIVE, false).Set(DEFAULT, true);
  EXPECT_FALSE(Bool(button, ACTIVE));
  EXPECT_TRUE(Bool(button, DEFAULT));
  button.Destroy();
}

TEST(Command_State, A_Widget_Without_Command_Is_Active_And_Not_The_Default) {
  Qv_Object button = Test_Button().Create();
  // The command is a part, so it is removed before a string takes its slot. A string is no
  // command, and the formulas fall back to true for ACTIVE and false for DEFAULT.
  button.Remove_Part(COMMAND);
  button.Set(COMMAND, "just a label", Qv_Set_May_Create);
  EXPECT_TRUE(Bool(button, ACTIVE));
  EXPECT_FALSE(Bool(button, DEFAULT));
  button.Destroy();
}

TEST(Interactor_Activity, Needs_Both_Active_Flags_Of_The_Owner) {
  Qv_Object ownerless = Qv_Interactor.Create();
  // With no owner the formula answers true before it reads any flag.
  ownerless.Set(ACTIVE, Qv_Active_And_Active2.Make_Constraint());
  EXPECT_TRUE(Bool(ownerless, ACTIVE));
  ownerless.Destroy();
  // The owner is read without a dependency: the interactor is in place first.
  Qv_Object interactor = Qv_Interactor.Create();
  // A bare object with the two flags is enough for an owner, as the formula reads nothing else
  // from it.
  Qv_Object owner = Qv_Root_Object.Create();
  owner.Add(ACTIVE, true).Add(ACTIVE_2, false);
  owner.Add_Part(interactor);
  interactor.Set(ACTIVE, Qv_Active_And_Active2.Make_Constraint());
  EXPECT_FALSE(Bool(interactor, ACTIVE));
  // Unlike the owner, its flags are read with a dependency, so each change shows at the next read.
  owner.Set(ACTIVE_2, true);
  EXPECT_TRUE(Bool(interactor, ACTIVE));
  owner.Set(ACTIVE, false);
  EXPECT_FALSE(Bool(interactor, ACTIVE));
  owner.Destroy();
}

// The widths counted are 30 and 45, since the third item's real width replaces its WIDTH of 10, so
// the result is 45. The heights counted are 12 and 10, since a real height that is a string gives
// way to HEIGHT, so the result is 12. The hidden item's 90 would win both if it were counted.
TEST(Largest_Item, Counts_Visible_Items_And_Prefers_Their_Real_Size) {
  Qv_Object panel = Qv_Group.Create();
  panel.Set(MAX_WIDTH, max_item_width.Make_Constraint(), create_or_set)
      .Set(MAX_HEIGHT, max_item_height.Make_Constraint(), create_or_set);
  const auto add_item = [&](int width, int height) {
    Qv_Object item = Qv_Rectangle.Create();
    item.Set(WIDTH, width).Set(HEIGHT, height);
    panel.Add_Part(item);
    // Returned so that an item can be hidden or given real sizes after it has joined the panel.
    return item;
  };
  add_item(30, 12);
  Qv_Object hidden = add_item(90, 90);
  hidden.Set(VISIBLE, false);
  Qv_Object real = add_item(10, 10);
  real.Add(INTERNAL_REAL_WIDTH, 45).Add(INTERNAL_REAL_HEIGHT, "not a number");
  EXPECT_EQ(static_cast<int>(panel.Get(MAX_WIDTH)), 45);
  EXPECT_EQ(static_cast<int>(panel.Get(MAX_HEIGHT)), 12);
  panel.Destroy();
}

// The formula reads only BOX_ON_LEFT, so a plain object stands in for a check box. The second read
// shows that the alignment follows a later change.
TEST(Label_Alignment, Follows_The_Side_Of_The_Box) {
  Qv_Object box = Qv_Root_Object.Create();
  box.Add(BOX_ON_LEFT, true).Add(H_ALIGN, Qv_Align_From_Box_On_Left.Make_Constraint());
  EXPECT_EQ(Qv_Enum_Holder<Qv_Alignment_Type>(box.Get(H_ALIGN)), Qv_LEFT_ALIGN);
  box.Set(BOX_ON_LEFT, false);
  EXPECT_EQ(Qv_Enum_Holder<Qv_Alignment_Type>(box.Get(H_ALIGN)), Qv_RIGHT_ALIGN);
  box.Destroy();
}

}  // namespace
