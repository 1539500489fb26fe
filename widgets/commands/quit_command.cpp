/*
 * Stops the main loop and builds the prototype of the command that does so. The two formulas look
 * up the widget holding the command and choose a label or accelerator by its look.
 */
#include "widgets/commands/quit_command.h"

#include "graphics/loop/main_loop.h"
#include "interactors/commands/command.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/values/enum_type.h"
#include "values_objects/values/shared_string.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/looks/widget_look.h"
#include "windows_layer/input/input_char.h"

Qv_Object Qv_Quit_No_Ask_Command;

namespace {

constexpr int missing_as_zero = Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero;

void stop_main_loop(Qv_Object) { Qv_Stop_Main_Loop(); }

// Whether the widget holding the command is drawn in the Windows look.
bool Held_In_Windows_Look(const Qv_Object& command) {
  // The prototype itself, or a command not yet in a widget, has no holder here and counts as not
  // Windows, so its label is "Quit".
  const Qv_Value& holder_value = command.Get(SAVED_OLD_OWNER, missing_as_zero);
  if (!Qv_Object::Value_Is_Object(holder_value)) return false;
  const Qv_Object holder(holder_value);
  if (!holder.Valid()) return false;
  const Qv_Value& look = holder.Get(WIDGET_LOOK, missing_as_zero | Qv_Get_Bypass_Context);
  // The typed holder starts from a valid look and takes the slot's value by assignment, so the
  // comparison is between look values and not raw slot contents.
  Qv_Enum_Holder<Qv_Widget_Look_Type> checked(Qv_MOTIF_LOOK);
  checked = look;
  return checked == Qv_WINDOWS_LOOK;
}

Qv_Value quit_or_exit_label(const Qv_Object& command) {
  return Qv_Value(Qv_String(Held_In_Windows_Look(command) ? "Exit" : "Quit"));
}

Qv_Value control_q_unless_windows(const Qv_Object& command) {
  return Held_In_Windows_Look(command) ? Qv_No_Value : Qv_Input_Char("CONTROL_q").Pack_As_Value();
}

}  // namespace

Qv_Registered_Method<Qv_Object_Method_Type> quit_no_ask(stop_main_loop, "quit_no_ask");
Qv_Formula quit_or_exit(quit_or_exit_label, "quit_or_exit");
Qv_Formula control_q_or_none(control_q_unless_windows, "control_q_or_none");

void Qv_Create_Quit_Command() {
  constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;
  Qv_Quit_No_Ask_Command = Qv_Command.Create("Quit_No_Ask_Command");
  // A constraint is installed and not a fixed string, so the label is worked out again when the
  // command's holder changes.
  Qv_Quit_No_Ask_Command.Set(LABEL, quit_or_exit.Make_Constraint(), create_or_set)
      .Set(ACTIVE, true, create_or_set)
      .Set(DO_METHOD, &quit_no_ask, create_or_set)
      .Set(ACCELERATOR, Qv_Input_Char("CONTROL_q").Pack_As_Value(), create_or_set);
}
