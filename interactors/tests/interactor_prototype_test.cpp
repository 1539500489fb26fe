// The interactor prototype: its slots and defaults in the order they are
// added, the slots every interactor keeps for itself, its own command part
// and the formula that tells the command who owns it.
#include "interactors/core/interactor_prototype.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "graphics/core/graphics_slot_keys.h"
#include "interactors/commands/command.h"
#include "interactors/core/inter_state.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/state_methods.h"
#include "interactors/core/where_tests.h"
#include "interactors/dispatch/inter_registration.h"
#include "interactors/tests/interactor_scene.h"
#include "tests/support/row_names.h"
#include "values_objects/objects/slot_key.h"

namespace {

using quarvel_tests::PrintTo;

using interactor_scene::Settle;

// One expected slot; its place in the returned vector is also its expected place among the
// prototype's slots.
struct Default {
  Qv_Slot_Key key;
  Qv_Value value;
};

// Every plain slot of the prototype, in the order it is added; the formulas
// and the command part sit between them as the comments say.
std::vector<Default> Defaults() {
  // The type of each value matters as well as the value: RUN_ALSO must hold the boolean false,
  // MULTI_OWNERS the integer 0 and PRIORITY a floating-point number.
  return {
      {START_WHEN, Qv_Default_Start_Char.Pack_As_Value()},
      {START_WHERE_TEST, Qv_Inter_In_Object_Or_Part.Get_Wrapper()},
      {INTERNAL_INTER_START_METHOD, Qv_Inter_Start_Method.Get_Wrapper()},
      {ABORT_WHEN, Qv_Input_Char("CONTROL_g").Pack_As_Value()},
      {RUNNING_WHERE_TEST, true},
      {INTERNAL_INTER_RUNNING_METHOD, Qv_Inter_Running_Method.Get_Wrapper()},
      {INTERNAL_INTER_ABORT_METHOD, Qv_Inter_Abort_Method.Get_Wrapper()},
      {STOP_WHEN, Qv_Input_Char("ANY_MOUSE_UP").Pack_As_Value()},
      {INTERNAL_INTER_STOP_METHOD, Qv_Inter_Stop_Method.Get_Wrapper()},
      {INTERNAL_INTER_OUTSIDE_METHOD, Qv_Inter_Outside_Method.Get_Wrapper()},
      {INTERNAL_INTER_OUTSIDE_STOP_METHOD, Qv_Inter_Outside_Stop_Method.Get_Wrapper()},
      {INTERNAL_INTER_BACK_INSIDE_METHOD, Qv_Inter_Back_Inside_Method.Get_Wrapper()},
      {START_DO_METHOD, 0},
      {INTERIM_DO_METHOD, 0},
      {ABORT_DO_METHOD, 0},
      {DO_METHOD, 0},
      {CONTINUOUS, true},
      {RUN_ALSO, false},
      {ACTIVE, true},
      {PRIORITY, 1.0},
      {INTERNAL_CURRENT_STATE, 0},
      {INTERNAL_OWNER_DEPTH, -1},
      {INTERNAL_LAST_WINDOW, 0},
      {MULTI_OWNERS, 0},
      {MULTI_FEEDBACK_OWNERS, 0},
      {ALL_WINDOWS, false},
      {INTERNAL_LAST_WINDOWS, 0},
      {INTERNAL_INTER_LIST, 0},
      // ~DEPENDS_ON_PRIORITY~, ~DEPENDS_ON_RANK_DEPTH~, ~DEPENDS_ON_MULTI_OWNERS~, part COMMAND
      {START_OBJECT, 0},
      {START_CHAR, 0},
      {FIRST_X, 0},
      {FIRST_Y, 0},
      {INTERIM_X, 0},
      {INTERIM_Y, 0},
      {WINDOW, 0},
      {CURRENT_OBJECT, 0},
      {VALUE, 0},
      {OLD_VALUE, 0},
      {INTERIM_VALUE, 0},
      {OLD_INTERIM_VALUE, 0},
      {OBJECT_MODIFIED, 0},
      // ~SET_COMMAND_OLD_OWNER~
      {INTER_BEEP_ON_ABORT, true},
      {CHECK_INACTIVE_COMMANDS, true},
  };
}

TEST(Interactor_Prototype, HoldsItsDefaultsInTheOrderTheyAreAdded) {
  ASSERT_TRUE(Qv_Interactor.Valid());
  EXPECT_STREQ(Qv_Interactor.Get_Name(), "Qv_Interactor");
  EXPECT_EQ(Qv_Interactor.Get_Prototype(), Qv_Root_Object);
  std::vector<Qv_Slot_Key> expected_order;
  for (const Default& d : Defaults()) {
    const Qv_Value& held = Qv_Interactor.Get(d.key);
    // Checked apart from the value, so that a default of the wrong type is reported as such.
    EXPECT_EQ(held.Type(), d.value.Type()) << Qv_Find_Slot_Name(d.key);
    EXPECT_TRUE(held == d.value) << Qv_Find_Slot_Name(d.key) << " holds " << held;
    expected_order.push_back(d.key);
  }
  const Qv_Slot_Key formulas[] = {INTERNAL_DEPENDS_ON_PRIORITY, INTERNAL_DEPENDS_ON_RANK_DEPTH,
                                  INTERNAL_DEPENDS_ON_MULTI_OWNERS, COMMAND};
  // Inserting at the position found puts the three formulas and the command part directly before
  // START_OBJECT, behind INTERNAL_INTER_LIST.
  expected_order.insert(std::find(expected_order.begin(), expected_order.end(), START_OBJECT),
                        std::begin(formulas), std::end(formulas));
  expected_order.insert(
      std::find(expected_order.begin(), expected_order.end(), INTER_BEEP_ON_ABORT),
      INTERNAL_SET_COMMAND_OLD_OWNER);

  std::vector<Qv_Slot_Key> held_order;
  Qv_Slot_Iterator slots(Qv_Interactor);
  for (slots.Move_First(); !slots.Past_End(); slots.Move_Next()) {
    // Slots that are not expected are skipped, so an additional slot does not fail the test, while
    // a missing or misplaced one does.
    if (std::find(expected_order.begin(), expected_order.end(), slots.Get()) !=
        expected_order.end()) {
      held_order.push_back(slots.Get());
    }
  }
  EXPECT_EQ(held_order, expected_order);
  // The prototype holds the shared command prototype itself; instances get a command of their own
  // made from it.
  EXPECT_EQ(Qv_Interactor.Get_Slot_Object(COMMAND), Qv_Command_in_Interactor);
  EXPECT_TRUE(Qv_Command_in_Interactor.Derives_From(Qv_Command));
  EXPECT_STREQ(Qv_Command_in_Interactor.Get_Name(), "Qv_Command_in_Interactor");
}

TEST(Interactor_Prototype, AFreshInstanceReadsWaitingThoughItsStateIsNotInherited) {
  Qv_Object inter = Qv_Interactor.Create("fresh");
  // These slots belong to a single interactor, so a new instance must not see the prototype's
  // values. Asking for errors as values makes a missing slot testable through Has_Value.
  for (Qv_Slot_Key local : {INTERNAL_CURRENT_STATE, INTERNAL_LAST_WINDOW, INTERNAL_LAST_WINDOWS,
                            OLD_VALUE}) {
    EXPECT_FALSE(inter.Get(local, Qv_Get_Errors_As_Values).Has_Value())
        << Qv_Find_Slot_Name(local);
  }
  EXPECT_TRUE(inter.Get(VALUE, Qv_Get_Errors_As_Values).Has_Value());  // inherited
  // This read creates the state slot with 0, so the check that the slot is absent has to come
  // before it.
  EXPECT_EQ(Qv_Get_Inter_State(inter), 0);
  EXPECT_EQ(static_cast<int>(inter.Get(INTERNAL_CURRENT_STATE)), 0);  // made by the read
  inter.Destroy();
}

// The value read and the value kept are listed separately because reading the state can also
// rewrite the slot.
struct State_Read {
  const char* name;
  Qv_Value stored;
  int read;
  int kept;  // what the slot holds afterwards
};

class Inter_State_Reads : public ::testing::TestWithParam<State_Read> {};

TEST_P(Inter_State_Reads, AbortedAndNonIntegerStatesReadAsWaiting) {
  const State_Read& c = GetParam();
  Qv_Object inter = Qv_Interactor.Create("state");
  // A fresh instance has no state slot yet, so the write must be allowed to create it.
  inter.Set(INTERNAL_CURRENT_STATE, c.stored, Qv_Set_May_Create | Qv_Set_May_Exist);
  EXPECT_EQ(Qv_Get_Inter_State(inter), c.read);
  // Shows that the correction is stored: after a read of the aborted state 3 the slot itself holds
  // 0, not 3.
  EXPECT_TRUE(inter.Get(INTERNAL_CURRENT_STATE) == Qv_Value(c.kept));
  inter.Destroy();
}

// States 1, 2 and 4 pass unchanged, while 3 becomes 0. The boolean true and the text "1" also
// become 0, because the type decides and neither is converted to 1.
INSTANTIATE_TEST_SUITE_P(Values, Inter_State_Reads,
                         ::testing::Values(State_Read{"Running", 1, 1, 1},
                                           State_Read{"Outside", 2, 2, 2},
                                           State_Read{"Aborted", 3, 0, 0},
                                           State_Read{"Ignoring", 4, 4, 4},
                                           State_Read{"Boolean", true, 0, 0},
                                           State_Read{"Text", "1", 0, 0}),
                         quarvel_tests::Row_Name());

TEST(Interactor_Prototype, EveryInteractorHasItsOwnCommandThatKnowsItsOwner) {
  Qv_Object first = Qv_Interactor.Create("first");
  Qv_Object second = Qv_Interactor.Create("second");
  const Qv_Object first_command = first.Get_Slot_Object(COMMAND);
  const Qv_Object second_command = second.Get_Slot_Object(COMMAND);
  ASSERT_TRUE(first_command.Valid());
  EXPECT_NE(first_command, second_command);
  // Were the prototype's command shared, the two interactors would overwrite each other's owner in
  // SAVED_OLD_OWNER.
  EXPECT_NE(first_command, Qv_Command_in_Interactor);
  EXPECT_EQ(first_command.Get_Prototype(), Qv_Command_in_Interactor);
  EXPECT_EQ(first_command.Get_Slot_Object(SAVED_OLD_OWNER), first);
  EXPECT_EQ(second_command.Get_Slot_Object(SAVED_OLD_OWNER), second);

  Qv_Object replacement = Qv_Command.Create("replacement");
  first.Set_Part(COMMAND, replacement);
  // The owner formula has to run again after the part is replaced; it then writes the interactor
  // into the new command and answers 1.
  Settle();
  EXPECT_EQ(replacement.Get_Slot_Object(SAVED_OLD_OWNER), first);
  EXPECT_EQ(static_cast<int>(first.Get(INTERNAL_SET_COMMAND_OLD_OWNER)), 1);
  first.Destroy();
  second.Destroy();
}

TEST(Interactor_Prototype, WithoutACommandTheOwnerFormulaAnswersZero) {
  Qv_Object inter = Qv_Interactor.Create("no_command");
  // Removes the command that the instance got at creation, so the formula has no object to write
  // the owner into and answers 0 where it otherwise answers 1.
  inter.Remove_Part(COMMAND);
  Settle();
  EXPECT_EQ(static_cast<int>(inter.Get(INTERNAL_SET_COMMAND_OLD_OWNER)), 0);
  inter.Destroy();
}

}  // namespace
