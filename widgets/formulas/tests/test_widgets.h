// Small widget prototypes made from Widget_Aggregate for the formula tests:
// a button-like widget that shows its command, follows its state and shows
// its accelerator, and a panel item that takes its command from its ITEM.
#pragma once

#include "interactors/commands/command.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/objects/object.h"
#include "widgets/formulas/accelerator_text.h"
#include "widgets/formulas/command_state_formulas.h"
#include "widgets/formulas/label_formulas.h"
#include "widgets/foundation/widget_prototypes.h"
#include "widgets/foundation/widget_slot_keys.h"

namespace formula_tests {

inline constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;

// "Test_Button": COMMAND a command part; ~REAL_STRING_OR_OBJ~, ACTIVE,
// DEFAULT and ~ACCELERATOR_STRING~ from the formulas; ACTIVE_2 true.
inline Qv_Object Test_Button() {
  static Qv_Object prototype;
  if (!prototype.Valid()) {
    prototype = Qv_Widget_Aggregate.Create("Test_Button");
    prototype.Set(ACTIVE, Qv_Active_From_Command.Make_Constraint(), create_or_set)
        .Set(ACTIVE_2, true, create_or_set)
        .Set(DEFAULT, Qv_Default_From_Command.Make_Constraint(), create_or_set)
        .Set(INTERNAL_REAL_STRING_OR_OBJ, Qv_Get_Real_String_Or_Obj.Make_Constraint(), create_or_set)
        .Set(INTERNAL_ACCELERATOR_STRING, check_accel_string.Make_Constraint(), create_or_set)
        .Set(INTERNAL_ACCELERATOR_LIST, 0, create_or_set)
        .Set(INTERNAL_ACCELERATOR_INTER, 0, create_or_set);
    prototype.Add_Part(COMMAND, Qv_Command.Create("Test_Button_Command"));
  }
  return prototype;
}

// "Test_Item": ITEM 0, COMMAND 0, and ~ITEM_TO_COMMAND~ from its formula.
inline Qv_Object Test_Item() {
  static Qv_Object prototype;
  if (!prototype.Valid()) {
    prototype = Qv_Widget_Aggregate.Create("Test_Item");
    prototype.Set(ITEM, 0, create_or_set)
        .Set(COMMAND, 0, create_or_set)
        .Set(INTERNAL_REAL_STRING_OR_OBJ, Qv_Get_Real_String_Or_Obj.Make_Constraint(), create_or_set)
        .Set(INTERNAL_ITEM_TO_COMMAND, Qv_Copy_Item_To_Command.Make_Constraint(), create_or_set);
  }
  return prototype;
}

}  // namespace formula_tests
