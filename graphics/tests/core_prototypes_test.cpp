/*
 * Checks what windows and their parts get from the core prototypes: update records, default slots,
 * owner depth, ranks, inherited parts and the type check on LEFT. Ranks and Names walk
 * GRAPHICAL_PARTS from front to back, so comparing their results checks order as well as content.
 * Each test makes its own objects and destroys them, and some then update the display before the
 * next one starts.
 */
#include "graphics/core/core_prototypes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/method_types.h"
#include "graphics/window/window_update.h"
#include "scene.h"
#include "values_objects/lists/value_list.h"

namespace {

// The ranks are listed by position, so correct upkeep gives 0, 1, 2 and so on without gaps.
std::vector<int> Ranks(const Qv_Object& owner) {
  std::vector<int> ranks;
  const Qv_Value_List parts(owner.Get(GRAPHICAL_PARTS));
  for (int index = 0; index < parts.Length(); ++index) {
    ranks.push_back(static_cast<int>(Qv_Object(parts.Get_Nth(index)).Get(INTERNAL_RANK)));
  }
  return ranks;
}

// Every part must have a name here, since a null name cannot become a string.
std::vector<std::string> Names(const Qv_Object& owner) {
  std::vector<std::string> names;
  const Qv_Value_List parts(owner.Get(GRAPHICAL_PARTS));
  for (int index = 0; index < parts.Length(); ++index) names.emplace_back(Qv_Object(parts.Get_Nth(index)).Get_Name());
  return names;
}

TEST(Core_Prototypes, AWindowInstanceHasItsOwnRecordAndTheDefaults) {
  Qv_Object first = Qv_Window.Create("first");
  Qv_Object second = Qv_Window.Create("second");
  ASSERT_NE(Qv_Update_Record_Of(first), nullptr);
  EXPECT_NE(Qv_Update_Record_Of(first), Qv_Update_Record_Of(second));
  // The window was never added to the screen, so it has a record but no drawonable yet.
  EXPECT_EQ(Qv_Window_Drawonable(first), nullptr);
  EXPECT_EQ(static_cast<int>(first.Get(WIDTH)), 100);
  EXPECT_EQ(static_cast<int>(first.Get(HEIGHT)), 100);
  EXPECT_STREQ(Qv_String(first.Get(TITLE)).Text(), "Quarvel");
  EXPECT_EQ(Qv_Object(first.Get(WINDOW)), first);
  std::ostringstream printed;
  printed << first.Get(H_ALIGN);
  EXPECT_EQ(printed.str(), "Qv_CENTER_ALIGN");
  first.Destroy();
  second.Destroy();
}

// The depth is -1 as long as the owner chain does not reach the screen. Once outer is added it
// becomes 1 there, 2 for inner and 3 for the box. WINDOW is the nearest window, so the box reports
// inner and not outer.
TEST(Core_Prototypes, DepthAndWindowFollowTheOwnerChain) {
  Qv_Object outer = Qv_Window.Create("outer");
  Qv_Object inner = Qv_Window.Create("inner");
  Qv_Object box = scene::Box("deep", 0, 0, 5, 5);
  inner.Add_Part(box);
  outer.Add_Part(inner);
  EXPECT_EQ(static_cast<int>(box.Get(INTERNAL_OWNER_DEPTH)), -1);
  EXPECT_EQ(Qv_Object(box.Get(WINDOW)), inner);
  Qv_Screen.Add_Part(outer);
  EXPECT_EQ(static_cast<int>(outer.Get(INTERNAL_OWNER_DEPTH)), 1);
  EXPECT_EQ(static_cast<int>(box.Get(INTERNAL_OWNER_DEPTH)), 3);
  outer.Destroy();
  Qv_Update_Display();
}

TEST(Core_Prototypes, RanksFollowTheListWhenPartsComeAndGo) {
  Qv_Object window = Qv_Window.Create("ranked");
  Qv_Object a = scene::Box("a", 0, 0, 5, 5), b = scene::Box("b", 0, 0, 5, 5), c = scene::Box("c", 0, 0, 5, 5);
  window.Add_Part(a);
  window.Add_Part(b);
  window.Add_Part(c);
  EXPECT_THAT(Ranks(window), ::testing::ElementsAre(0, 1, 2));
  // Removing the first part makes the others move down, from ranks 1 and 2 to 0 and 1.
  window.Remove_Part(a);
  EXPECT_THAT(Names(window), ::testing::ElementsAre("b", "c"));
  EXPECT_THAT(Ranks(window), ::testing::ElementsAre(0, 1));
  a.Destroy();
  window.Destroy();
  Qv_Update_Display();
}

TEST(Core_Prototypes, AnInstanceListsItsInheritedPartsInThePrototypesOrder) {
  Qv_Object prototype = Qv_Window.Create("three_parts");
  prototype.Add_Part(scene::Box("p0", 0, 0, 5, 5));
  prototype.Add_Part(scene::Box("p1", 0, 0, 5, 5));
  // The false keeps this part from being inherited: the prototype has four parts, the instance
  // three, and p2 takes rank 2 there with no gap left for the missing one.
  prototype.Add_Part(scene::Box("private", 0, 0, 5, 5), false);
  prototype.Add_Part(scene::Box("p2", 0, 0, 5, 5));
  Qv_Object instance = prototype.Create("instance");
  const Qv_Value_List parts(instance.Get(GRAPHICAL_PARTS));
  ASSERT_EQ(parts.Length(), 3);
  for (int index = 0; index < 3; ++index) {
    const Qv_Object part(parts.Get_Nth(index));
    EXPECT_EQ(Qv_Object(part.Get_Owner_Object()), instance);
    EXPECT_EQ(static_cast<int>(part.Get(INTERNAL_RANK)), index);
    EXPECT_EQ(std::string(part.Get_Prototype().Get_Name()), "p" + std::to_string(index));
  }
  prototype.Destroy();
  Qv_Update_Display();
}

TEST(Core_Prototypes_Death, LeftAndTopOfGraphicalObjectsTakeOnlyInts) {
  Qv_Object box = scene::Box("typed", 0, 0, 5, 5);
  // The statement dies in a child process, so the box still exists here and is destroyed
  // afterwards. The pattern is a regular expression, hence the escaped asterisks.
  EXPECT_DEATH(box.Set(LEFT, "ten"), "\\*\\* Quarvel error, Expected int type in Object but got");
  box.Destroy();
}

}  // namespace
