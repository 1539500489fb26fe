/*
 * Runs a widget from program code by looking up a method in one of its slots and calling it with
 * the widget. The three public functions do the lookup and decide what a missing method means:
 * fatal for a start, ignored for a stop or an abort. The standard methods registered here pass the
 * call on to the widget's interactor part, after storing any non-zero value in VALUE.
 */
#include "widgets/foundation/explicit_widget_run.h"

#include <iostream>

#include "interactors/commands/command.h"
#include "interactors/core/interactor_prototype.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/dispatch/explicit_operations.h"
#include "values_objects/support/fatal_error.h"
#include "widgets/foundation/widget_slot_keys.h"

namespace {

// Lets a missing slot read as zero, which becomes an invalid object handle instead of an error.
constexpr int missing_as_zero = Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero;

// Rejects error values, zeros and values that are not methods. A method of the wrong type still
// passes and is stopped later, when the typed handle is made from it.
bool Is_Nonzero_Method(const Qv_Value& value) {
  return Qv_Is_Method_ID(value.Type()) && value.Is_Nonzero();
}

void standard_widget_start(Qv_Object widget, Qv_Value value) {
  if (value.Is_Nonzero()) widget.Set(VALUE, value, Qv_Set_May_Create | Qv_Set_May_Exist);
  Qv_Explicit_Start(widget.Get_Slot_Object(INTERNAL_INTERACTOR), Qv_Object(), Qv_Default_Start_Char,
                    Qv_Object(), 0, 0, true);
}

// VALUE is written before the interactor stops because stopping runs the interactor's command,
// whose method may read the widget's VALUE.
void standard_widget_stop(Qv_Object widget, Qv_Value value) {
  if (value.Is_Nonzero()) widget.Set(VALUE, value, Qv_Set_May_Create | Qv_Set_May_Exist);
  Qv_Explicit_Stop(widget.Get_Slot_Object(INTERNAL_INTERACTOR), Qv_Object(), Qv_Default_Stop_Char,
                   Qv_Object(), 0, 0, true);
}

void standard_widget_abort(Qv_Object widget) {
  Qv_Explicit_Abort(widget.Get_Slot_Object(INTERNAL_INTERACTOR), true);
}

}  // namespace

Qv_Registered_Method<Qv_Explicit_Widget_Run_Method_Type> Qv_Standard_Widget_Start_Method(
    standard_widget_start, "Qv_Standard_Widget_Start_Method");
Qv_Registered_Method<Qv_Explicit_Widget_Run_Method_Type> Qv_Standard_Widget_Stop_Method(
    standard_widget_stop, "Qv_Standard_Widget_Stop_Method");
Qv_Registered_Method<Qv_Object_Method_Type> Qv_Standard_Widget_Abort_Method(
    standard_widget_abort, "Qv_Standard_Widget_Abort_Method");

void Qv_Explicit_Widget_Start(const Qv_Object& widget, const Qv_Value& initial_value) {
  const Qv_Value& method = widget.Get(INTERNAL_WIDGET_START_METHOD, Qv_Get_Errors_As_Values);
  if (!Is_Nonzero_Method(method)) {
    std::cerr << "** Quarvel_Error: " << "Widget " << widget << " has no start method" << std::endl;
    Qv_Fatal_Error();
  }
  const Qv_Explicit_Widget_Run_Method start(method);
  start(widget, initial_value);
}

void Qv_Explicit_Widget_Stop(const Qv_Object& widget, const Qv_Value& final_value) {
  const Qv_Value& method = widget.Get(INTERNAL_WIDGET_STOP_METHOD, Qv_Get_Errors_As_Values);
  if (!Is_Nonzero_Method(method)) return;
  const Qv_Explicit_Widget_Run_Method stop(method);
  stop(widget, final_value);
}

void Qv_Explicit_Widget_Abort(const Qv_Object& widget_or_command) {
  Qv_Object command;
  Qv_Object widget = widget_or_command;
  // Validity is tested first so that an invalid handle is never asked for its prototype.
  if (widget_or_command.Valid() && widget_or_command.Derives_From(Qv_Command)) {
    command = widget_or_command;
    widget = command.Get_Slot_Object(SAVED_OLD_OWNER, missing_as_zero);
  }
  if (widget.Valid()) {
    // An interactor is aborted without a look at any abort method, so one passed here need not
    // have that slot.
    if (widget.Derives_From(Qv_Interactor)) {
      Qv_Explicit_Abort(widget, true);
    } else {
      const Qv_Value& method = widget.Get(INTERNAL_WIDGET_ABORT_METHOD, Qv_Get_Errors_As_Values);
      if (Is_Nonzero_Method(method)) {
        const Qv_Object_Method abort(method);
        abort(widget);
      }
    }
  }
  // Done after the abort and whether or not a widget was found, so a command with no saved owner
  // is still marked.
  if (command.Valid()) {
    command.Set(INTERNAL_COMMAND_IS_ABORTING, true, Qv_Set_May_Create | Qv_Set_May_Exist);
  }
}
