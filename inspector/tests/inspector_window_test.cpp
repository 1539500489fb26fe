// Inspector windows through the window system and the looks of their items:
// the close box destroys the detail windows and never stops the main loop;
// object and value items are bold and underlined while pressed; constraints
// copied from a prototype are blue, and an animation constraint's item names
// its animator.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "animation/animation_constraint.h"
#include "animation/animator.h"
#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/standard_styles.h"
#include "inspector/inspector_slot_keys.h"
#include "inspector/inspector_window.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/constraints/formula.h"
#include "values_objects/lists/value_list.h"
#include "widgets/test_support/widget_scene.h"
#include "windows_layer/styles/font.h"

namespace {

// Opens inspector windows on small objects made from Qv_Root_Object and reads the result back from
// the text, font and colour of the items in the window's group. Items lists them and
// Item_With_Prefix finds one by how its text begins, so the tests do not depend on an item's
// position. Key registers a slot name on use, so the formula and the tests reach the same slot by
// its name. The fixture closes the inspector windows that a test leaves open, while the inspected
// objects are destroyed by the tests themselves.
Qv_Slot_Key Key(const char* name) { return Qv_Register_Slot_Name(name); }

int one_more(const Qv_Object& self) { return 1 + static_cast<int>(self.Get(Key("LOOK_BASE"))); }
const Qv_Formula one_more_formula(one_more, "one_more");

// Follows GROUP_OBJECT to its GRAPHICAL_PARTS and keeps their order, which decides what
// Item_With_Prefix finds first. The result is a snapshot, so items added by a later rebuild are
// not in it.
std::vector<Qv_Object> Items(const Qv_Object& window) {
  std::vector<Qv_Object> items;
  const Qv_Value_List parts(window.Get_Slot_Object(GROUP_OBJECT).Get(GRAPHICAL_PARTS));
  for (int index = 0; index < parts.Length(); ++index) items.emplace_back(parts.Get_Nth(index));
  return items;
}

std::string Text_Of(const Qv_Object& item) {
  const Qv_String text(item.Get(TEXT));
  // A std::string must not be built from a null pointer, so a null text becomes an empty one.
  return text.Text() != nullptr ? text.Text() : "";
}

Qv_Object Item_With_Prefix(const Qv_Object& window, const std::string& prefix) {
  for (const Qv_Object& item : Items(window)) {
    // With position 0, rfind can match only at the very start, which makes this a prefix test. The
    // first match wins; a miss gives a default object, so a caller has to check Valid().
    if (Text_Of(item).rfind(prefix, 0) == 0) return item;
  }
  return Qv_Object();
}

class Inspector_Window : public ::testing::Test {
 protected:
  void TearDown() override {
    // Loops over a copy, because closing a window takes it off the inspector's list and would
    // disturb a loop over that list itself.
    for (const Qv_Object& window : std::vector<Qv_Object>(Qv_Inspector_Windows())) kill_window(window);
  }
};

TEST_F(Inspector_Window, TheCloseBoxDestroysTheDetailWindowsAndKeepsTheLoopRunning) {
  Qv_Object inspected = Qv_Root_Object.Create("closed_thing");
  Qv_Object window = make_inspector_window(inspected, 30, 40, 0);
  Qv_Object detail = Qv_Window.Create("closed_detail");
  Qv_Screen.Add_Part(detail);
  // A plain window put in this slot by hand is enough: the slot is the link through which closing
  // reaches the detail window.
  window.Set(PROTOTYPES_OWNERS_WINDOW, detail);
  widget_scene::Settle();
  const bool was_running = Qv_Main_Loop_Running;
  // Forced to true so that a close that stopped the loop would show up as false. The former value
  // goes back right after the check, so that later tests find it unchanged.
  Qv_Main_Loop_Running = true;
  Qv_Windows_Test::Request_Close(widget_scene::Host_Window(window));
  widget_scene::Deliver_Queued_Input();
  EXPECT_TRUE(Qv_Main_Loop_Running);
  Qv_Main_Loop_Running = was_running;
  EXPECT_FALSE(window.Valid());
  EXPECT_FALSE(detail.Valid());
  EXPECT_TRUE(Qv_Inspector_Windows().empty());
  inspected.Destroy();
}

TEST_F(Inspector_Window, ObjectsAndValuesAreBoldAndUnderlinedWhilePressed) {
  Qv_Object inspected = Qv_Root_Object.Create("bold_thing");
  inspected.Add(Key("LOOK_BASE"), 3);
  Qv_Object window = make_inspector_window(inspected, 30, 40, 0);
  const Qv_Object label = Item_With_Prefix(window, "Instance of ");
  const Qv_Object value = Item_With_Prefix(window, "3");
  const Qv_Object object_item = Item_With_Prefix(window, "<bold_thing>");
  ASSERT_TRUE(label.Valid() && value.Valid() && object_item.Valid());
  EXPECT_FALSE(Qv_Font(label.Get(FONT)).Get_Data()->Bold());
  EXPECT_TRUE(Qv_Font(value.Get(FONT)).Get_Data()->Bold());
  EXPECT_TRUE(Qv_Font(object_item.Get(FONT)).Get_Data()->Bold());
  EXPECT_FALSE(Qv_Font(object_item.Get(FONT)).Get_Data()->Underline());
  // Set directly in place of a mouse press. Underline was false just before, so the new font,
  // fetched again from FONT, can only come from this slot.
  object_item.Set(INTERIM_SELECTED, true);
  EXPECT_TRUE(Qv_Font(object_item.Get(FONT)).Get_Data()->Underline());
  inspected.Destroy();
}

TEST_F(Inspector_Window, AConstraintCopiedFromThePrototypeIsBlueInALocalLine) {
  Qv_Object prototype = Qv_Root_Object.Create("blue_proto");
  prototype.Add(Key("LOOK_BASE"), 1).Add(Key("LOOK_SUM"), one_more_formula.Make_Constraint());
  Qv_Object instance = prototype.Create("blue_instance");
  instance.Set(Key("LOOK_BASE"), 5);
  // The formula reads LOOK_BASE from the object that holds the constraint, so the instance must
  // give 1 + 5 = 6; a 2 would mean that the prototype's value was still being used.
  ASSERT_EQ(static_cast<int>(instance.Get(Key("LOOK_SUM"))), 6);
  Qv_Object window = make_inspector_window(instance, 30, 40, 0);
  const Qv_Object name = Item_With_Prefix(window, "LOOK_SUM");
  const Qv_Object constraint = Item_With_Prefix(window, "one_more ");
  ASSERT_TRUE(name.Valid() && constraint.Valid());
  EXPECT_EQ(constraint.Get(LINE_STYLE), Qv_Value(Qv_Blue));
  EXPECT_EQ(Item_With_Prefix(window, " (constraint = ").Get(LINE_STYLE), Qv_Value(Qv_Blue));
  EXPECT_NE(constraint.Get(INSPECTING_CONSTRAINT).Payload(), 0u);
  // In the prototype's own view, the constraint is its own: black.
  Qv_Object own_view = make_inspector_window(prototype, 30, 40, 0);
  EXPECT_EQ(Item_With_Prefix(own_view, "one_more ").Get(LINE_STYLE), Qv_Value(Qv_Black));
  prototype.Destroy();
}

TEST_F(Inspector_Window, AnAnimationConstraintsItemNamesItsAnimator) {
  Qv_Object animator = Qv_Animator.Create("viewed_animator");
  Qv_Object box = Qv_Root_Object.Create("animated_box");
  box.Add(Key("LOOK_BASE"), 0);
  box.Set(Key("LOOK_BASE"), Qv_Get_Animation_Constraint(animator));
  Qv_Object window = make_inspector_window(box, 30, 40, 0);
  const Qv_Object name = Item_With_Prefix(window, "LOOK_BASE");
  ASSERT_TRUE(name.Valid());
  const Qv_Object value = name.Get_Slot_Object(VALUE_STRING_OBJECT);
  Qv_Object constraint;
  for (const Qv_Object& item : Items(window)) {
    // The flags turn a failed read into zero, so items without a constraint are passed over, and
    // && keeps INSPECTING_SLOT from being read on them.
    if (item.Get(INSPECTING_CONSTRAINT, Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero).Payload() != 0 &&
        static_cast<int>(item.Get(INSPECTING_SLOT)) == Key("LOOK_BASE")) {
      constraint = item;
    }
  }
  ASSERT_TRUE(constraint.Valid());
  // The item points at the animator and not at box, although the slot it describes belongs to box.
  EXPECT_EQ(constraint.Get_Slot_Object(INSPECTING_OBJECT), animator);
  EXPECT_TRUE(value.Valid());
  // The window goes first, so that neither object is destroyed while a view still shows it.
  kill_window(window);
  box.Destroy();
  animator.Destroy();
}

}  // namespace
