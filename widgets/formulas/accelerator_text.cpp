/*
 * Computes a widget's accelerator text by a formula that also keeps the window's registration in
 * step. A run looks up the command's accelerator and the window that serves the widget, compares
 * command and window with the pair remembered in the widget, and moves the registration when
 * either differs. Without an accelerator it drops the registration and yields no value. The
 * registration is a side effect of the evaluation, so a change reaches the window when the formula
 * runs again.
 */
#include "widgets/formulas/accelerator_text.h"

#include "graphics/core/graphics_slot_keys.h"
#include "interactors/commands/command.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/values/shared_string.h"
#include "widgets/accelerators/window_accelerators.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/menus/pop_up_windows.h"
#include "windows_layer/input/input_char.h"

namespace {

// The memory slots are read without a dependency, since the formula writes them itself and would
// otherwise put itself out of date.
constexpr int quiet = Qv_Get_Errors_As_Values | Qv_Get_Bypass_Context;  // flags 5

// The command's accelerator; a name is parsed and stored back as the character.
Qv_Input_Char Accelerator_Of(const Qv_Object& command) {
  const Qv_Value accelerator = command.Get(ACCELERATOR, Qv_Get_Errors_As_Values);
  if (accelerator.Type() == Qv_Input_Char_Type()) return Qv_Input_Char(accelerator);
  if (accelerator.Type() != Qv_STRING_ID) return Qv_Input_Char();
  const Qv_Input_Char parsed(Qv_String(accelerator).Text(), true);
  // With the character stored, the next run returns at the first type test and parses nothing.
  command.Set(ACCELERATOR, parsed.Pack_As_Value());
  return parsed;
}

void Forget_Registration(const Qv_Object& widget, const Qv_Object& registered, const Qv_Object& window) {
  if (!registered.Valid() || !window.Valid()) return;
  qv_remove_accelerator(registered, window);
  widget.Set(INTERNAL_ACCELERATOR_LIST, 0, Qv_Set_May_Create);
  widget.Set(INTERNAL_ACCELERATOR_INTER, 0, Qv_Set_May_Create);
}

Qv_Value accelerator_string(const Qv_Object& widget) {
  const Qv_Object registered = Qv_Object_In(widget.Get(INTERNAL_ACCELERATOR_LIST, quiet));
  const Qv_Object registered_in = Qv_Object_In(widget.Get(INTERNAL_ACCELERATOR_INTER, quiet));
  const Qv_Object command = Qv_Object_In(widget.Get(COMMAND, Qv_Get_Errors_As_Values));
  const Qv_Input_Char accelerator =
      command.Valid() && command.Derives_From(Qv_Command) ? Accelerator_Of(command) : Qv_Input_Char();
  if (accelerator.Code() == 0) {
    Forget_Registration(widget, registered, registered_in);
    return Qv_No_Value;
  }
  const Qv_Object window = qv_window_serving_widget(widget);
  if (registered != command || registered_in != window) {
    // Removal uses the remembered pair, not the present one: after a move from window A to window
    // B, the entry to take out is still in A.
    if (registered.Valid() && registered_in.Valid()) qv_remove_accelerator(registered, registered_in);
    if (window.Valid()) qv_add_accelerator(command, window);
    widget.Set(INTERNAL_ACCELERATOR_LIST, command, Qv_Set_May_Create);
    widget.Set(INTERNAL_ACCELERATOR_INTER, window, Qv_Set_May_Create);
  }
  return Qv_Value(accelerator.Name_Short_Form().c_str());
}

}  // namespace

Qv_Formula check_accel_string(accelerator_string, "check_accel_string");

Qv_Object qv_window_serving_widget(const Qv_Object& widget) {
  constexpr int missing_as_zero = Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero;
  const Qv_Object window = Qv_Object_In(widget.Get(WINDOW, missing_as_zero));
  // The prototype is tested for validity before Derives_From uses it; without it the window can
  // only stand for itself.
  if (!window.Valid() || !Qv_Pop_Up_Menu_From_Widget.Valid() || !window.Derives_From(Qv_Pop_Up_Menu_From_Widget)) {
    return window;
  }
  const Qv_Object served = Qv_Object_In(window.Get(INTERNAL_FOR_ITEM, missing_as_zero));
  return Qv_Object_In(served, WINDOW, missing_as_zero);
}
