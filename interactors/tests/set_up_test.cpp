/*
 * Checks what the start-up of the interactor layer leaves in global state: the default characters,
 * the slot names, the enum printers, the type numbers and the list of interactors that serve
 * several windows. The tests only read that state, so their order doesn't matter, but the start-up
 * must have run before the first of them, as none of them runs it.
 */
#include "interactors/set_up.h"

#include <sstream>

#include <gtest/gtest.h>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/method_types.h"
#include "graphics/text/text_viewing_context.h"
#include "interactors/core/interactor_prototype.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/interactor_types.h"
#include "interactors/dispatch/window_inter_lists.h"
#include "interactors/placement/inter_location.h"
#include "values_objects/objects/slot_key.h"

namespace {

TEST(Interactor_Set_Up, DefaultCharactersAreTheLeftPressAndAnyRelease) {
  EXPECT_EQ(Qv_Default_Start_Char.Code(), Qv_CODE_LEFT);
  EXPECT_EQ(Qv_Default_Start_Char.Button_State(), Qv_BUTTON_DOWN);
  EXPECT_EQ(Qv_Default_Start_Char.Click_Count(), Qv_ANY_CLICK_COUNT);
  EXPECT_FALSE(Qv_Default_Start_Char.Shift() || Qv_Default_Start_Char.Control() ||
               Qv_Default_Start_Char.Meta() || Qv_Default_Start_Char.Any_Modifier());
  EXPECT_EQ(Qv_Default_Stop_Char, Qv_Input_Char("ANY_MOUSE_UP"));
  // The default start character accepts any click count, so a double press matches it just as a
  // single one does.
  EXPECT_TRUE(Qv_Input_Char("DOUBLE_LEFT_DOWN").Match_Pattern(Qv_Default_Start_Char));
}

TEST(Interactor_Set_Up, SlotNamesOfThisLayerAreRegisteredButNotThoseOfLaterLayers) {
  EXPECT_STREQ(Qv_Find_Slot_Name(PRIORITY), "PRIORITY");
  EXPECT_STREQ(Qv_Find_Slot_Name(INTERNAL_CURRENT_STATE), "~CURRENT_STATE~");
  EXPECT_STREQ(Qv_Find_Slot_Name(LAST_UNDONE_COMMAND), "LAST_UNDONE_COMMAND");
  // A key without a name gives a null pointer, not an empty string.
  EXPECT_EQ(Qv_Find_Slot_Name(CHOICE_SETS_SELECTED), nullptr);
  // The animation and widget start-ups name the keys this layer uses by
  // number; naming a key twice would have stopped the start-up.
  const struct {
    Qv_Slot_Key key;
    const char* name;
  } named_above[] = {{VELOCITY, "VELOCITY"},
                     {DEFAULT, "DEFAULT"},
                     {VALUE_1, "VALUE_1"},
                     {VALUE_2, "VALUE_2"},
                     {SMALL_INCREMENT, "SMALL_INCREMENT"},
                     {OPERATES_ON, "OPERATES_ON"}};
  for (const auto& entry : named_above) EXPECT_STREQ(Qv_Find_Slot_Name(entry.key), entry.name);
}

TEST(Interactor_Set_Up, EnumsPrintByName) {
  std::ostringstream text;
  Qv_Print_How_Set(text, Qv_CHOICE_LIST_TOGGLE);
  text << " ";
  Qv_Print_Where_Attach(text, Qv_ATTACH_CENTER);
  EXPECT_EQ(text.str(), "Qv_CHOICE_LIST_TOGGLE Qv_ATTACH_CENTER");
}

TEST(Interactor_Set_Up, TypeIdsFollowTheGraphicsLayersInOrder) {
  // The order of this array is what is tested: each type must have the number right after the one
  // before it. If the text viewing context had number 40, these would have to be 41 to 45, so a
  // type registered in between makes the test fail.
  const Qv_ID_Tag in_order[] = {
      Qv_Priority_List::Type_ID(), Qv_Inter_Location::Type_ID(), Qv_Where_Method_Type::ID,
      Qv_Event_Method_Type::ID, Qv_Custom_Gridding_Method_Type::ID,
  };
  // The graphics layer registers the text viewing context last.
  int number = (Qv_Text_Viewing_Context_Type() & Qv_NUMBER_MASK) + 1;
  for (Qv_ID_Tag id : in_order) EXPECT_EQ(id & Qv_NUMBER_MASK, number++) << std::hex << id;
  EXPECT_EQ(Qv_ID_Class(Qv_Priority_List::Type_ID()), Qv_ENUM_CLASS);
  // The expected value borrows the number from the id itself, so this checks just the bits outside
  // the mask.
  EXPECT_EQ(Qv_Inter_Location::Type_ID(), Qv_COUNTED_WRAPPER | (Qv_Inter_Location::Type_ID() & Qv_NUMBER_MASK));
  EXPECT_EQ(Qv_ID_Class(Qv_Move_Grow_Where_Attach_Type::ID), Qv_ENUM_CLASS);
}

TEST(Interactor_Set_Up, MultiWindowListHoldsOnlyTheScreensInteractors) {
  // An assertion that ends the test, because the loop below reads through this pointer. An empty
  // list passes.
  ASSERT_NE(Qv_Multi_Owner_Inter_List, nullptr);
  // This layer registers nothing in it; the layers above register the
  // interactors they put on the screen (the widgets' look-cycling key).
  for (const Qv_Priority_List::Item* item = Qv_Multi_Owner_Inter_List->First(); item != nullptr;
       item = item->next) {
    EXPECT_EQ(item->object.Get_Owner_Object(), Qv_Screen) << item->object;
  }
}

}  // namespace
