/*
 * Builds the object from which interactors inherit their defaults, and destroys it at the end.
 * Creation makes the command first, fills the slots, attaches the command as a part, and finishes
 * with inherit rules and demons. While an interactor runs, its kind's state method can call in
 * here for the generic work held in the prototype's slots.
 */
#include "interactors/core/interactor_prototype.h"

#include "graphics/core/graphics_slot_keys.h"
#include "interactors/commands/command.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/state_methods.h"
#include "interactors/core/where_tests.h"
#include "interactors/dispatch/inter_registration.h"
#include "windows_layer/input/input_char.h"

Qv_Input_Char Qv_Default_Start_Char;
Qv_Input_Char Qv_Default_Stop_Char;
Qv_Object Qv_Interactor;
Qv_Object Qv_Command_in_Interactor;

void Qv_Create_Interactor_Prototype() {
  Qv_Command_in_Interactor = Qv_Command.Create("Qv_Command_in_Interactor");
  Qv_Interactor = Qv_Root_Object.Create("Qv_Interactor");
  const Qv_Object& i = Qv_Interactor;
  i.Add(START_WHEN, Qv_Default_Start_Char.Pack_As_Value());
  i.Add(START_WHERE_TEST, Qv_Inter_In_Object_Or_Part.Get_Wrapper());
  i.Add(INTERNAL_INTER_START_METHOD, Qv_Inter_Start_Method.Get_Wrapper());
  i.Add(ABORT_WHEN, Qv_Input_Char("CONTROL_g").Pack_As_Value());
  // A plain true, unlike the method in START_WHERE_TEST, so a reader of this slot cannot assume a
  // method.
  i.Add(RUNNING_WHERE_TEST, true);
  i.Add(INTERNAL_INTER_RUNNING_METHOD, Qv_Inter_Running_Method.Get_Wrapper());
  i.Add(INTERNAL_INTER_ABORT_METHOD, Qv_Inter_Abort_Method.Get_Wrapper());
  i.Add(STOP_WHEN, Qv_Default_Stop_Char.Pack_As_Value());
  i.Add(INTERNAL_INTER_STOP_METHOD, Qv_Inter_Stop_Method.Get_Wrapper());
  i.Add(INTERNAL_INTER_OUTSIDE_METHOD, Qv_Inter_Outside_Method.Get_Wrapper());
  i.Add(INTERNAL_INTER_OUTSIDE_STOP_METHOD, Qv_Inter_Outside_Stop_Method.Get_Wrapper());
  i.Add(INTERNAL_INTER_BACK_INSIDE_METHOD, Qv_Inter_Back_Inside_Method.Get_Wrapper());
  // Zero stands for no method, which Qv_Call_Command_Method passes over.
  for (Qv_Slot_Key key : {START_DO_METHOD, INTERIM_DO_METHOD, ABORT_DO_METHOD, DO_METHOD}) {
    i.Add(key, 0);
  }
  i.Add(CONTINUOUS, true);
  i.Add(RUN_ALSO, false);
  i.Add(ACTIVE, true);
  i.Add(PRIORITY, 1.0);
  i.Add(INTERNAL_CURRENT_STATE, 0);
  i.Add(INTERNAL_OWNER_DEPTH, -1);
  i.Add(INTERNAL_LAST_WINDOW, 0);
  i.Add(MULTI_OWNERS, 0);
  i.Add(MULTI_FEEDBACK_OWNERS, 0);
  i.Add(ALL_WINDOWS, false);
  i.Add(INTERNAL_LAST_WINDOWS, 0);
  i.Add(INTERNAL_INTER_LIST, 0);
  i.Add(INTERNAL_DEPENDS_ON_PRIORITY,
        maintain_inter_to_window_list_priority_formula.Make_Constraint());
  i.Add(INTERNAL_DEPENDS_ON_RANK_DEPTH, maintain_inter_to_window_list_rank_formula.Make_Constraint());
  i.Add(INTERNAL_DEPENDS_ON_MULTI_OWNERS, maintain_inter_for_multi_owners_formula.Make_Constraint());
  i.Add_Part(COMMAND, Qv_Command_in_Interactor);
  for (Qv_Slot_Key key : {START_OBJECT, START_CHAR, FIRST_X, FIRST_Y, INTERIM_X, INTERIM_Y, WINDOW,
                          CURRENT_OBJECT, VALUE, OLD_VALUE, INTERIM_VALUE, OLD_INTERIM_VALUE,
                          OBJECT_MODIFIED}) {
    i.Add(key, 0);
  }
  i.Add(INTERNAL_SET_COMMAND_OLD_OWNER, Qv_Set_Old_Owner_To_Me.Make_Constraint());
  i.Add(INTER_BEEP_ON_ABORT, true);
  i.Add(CHECK_INACTIVE_COMMANDS, true);
  // These slots belong to one interactor's own run; if they were inherited, a running state of 1
  // would show through in its instances.
  for (Qv_Slot_Key key :
       {INTERNAL_LAST_WINDOW, INTERNAL_LAST_WINDOWS, INTERNAL_CURRENT_STATE, OLD_VALUE}) {
    i.Set_Inherit_Rule(key, LOCAL);
  }
  // The set is duplicated because installing the destroy demon in the root's own set would reach
  // other objects that use it.
  Qv_Demon_Set demons = Qv_Root_Object.Get_Demons().Duplicate();
  demons.Install_Object_Demon(Qv_Destroy_Demon, Qv_Interactor_Destroy_Demon);
  i.Set_Demons(demons);
}

void Qv_Destroy_Interactor_Prototype() {
  // The test lets this run when nothing was created. The command goes as a part of Qv_Interactor,
  // so only its handle is cleared.
  if (Qv_Interactor.Valid()) Qv_Interactor.Destroy();
  Qv_Interactor = Qv_Object();
  Qv_Command_in_Interactor = Qv_Object();
}

void Qv_Call_Generic_State_Method(Qv_Slot_Key key, const Qv_Object& interactor,
                                  const Qv_Object& object, const Qv_Object& window,
                                  const Qv_Input_Event& event) {
  // The method is read from the prototype, not from the interactor passed in: that one's slot may
  // hold the kind's own method, which made this call and would then call itself without end.
  const Qv_Inter_Internal_Method generic(Qv_Interactor.Get(key));
  generic(interactor, object, window, event);
}
