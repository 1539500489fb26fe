/*
 * Switches the view settings of an inspector window and the program-wide automatic refresh. The
 * menu item's label is the state that decides: Switch() compares it with the offering text, sets
 * the opposite label and answers the new flag. Switch_Window_Flag() stores that answer in the
 * window and rebuilds the view, which reads the flags while it lays out its lines.
 */
#include "inspector/menus/view_commands.h"

#include <cstring>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/slot_reading.h"
#include "inspector/inspector_slot_keys.h"
#include "inspector/inspector_window.h"
#include "inspector/menus/command_window.h"
#include "values_objects/values/shared_string.h"
#include "widgets/foundation/widget_slot_keys.h"

namespace {

// A switch: while the label reads `offer`, choosing turns the flag on and
// the label becomes `other`; otherwise the flag goes off and the label back
// to `offer`.
struct View_Switch {
  const char* offer;
  const char* other;
};

// Whether the command's label reads the text.
bool Label_Is(const Qv_Object& command, const char* text) {
  // A missing label or one that is no string gives a value of another type, which counts as not
  // matching.
  const Qv_Value& label = command.Get(LABEL, Qv_Get_Errors_As_Values);
  if (label.Type() != Qv_STRING_ID) return false;
  const char* shown = Qv_String(label).Text();
  return shown != nullptr && std::strcmp(shown, text) == 0;
}

// Switches the label and answers the flag's new value.
bool Switch(const Qv_Object& command, const View_Switch& view_switch) {
  // Must be read before the label changes. A label that matches neither text also switches the
  // flag off and is then set to the offer.
  const bool offered = Label_Is(command, view_switch.offer);
  command.Set(LABEL, offered ? view_switch.other : view_switch.offer);
  return offered;
}

void Switch_Window_Flag(const Qv_Object& command, Qv_Slot_Key flag, const View_Switch& view_switch) {
  const Qv_Object window = command_inspector_window_or_fatal(command, "window not valid");
  window.Set(flag, Switch(command, view_switch));
  refresh_inspector_window(window, Qv_Quiet_Object(window, INSPECTING_OBJECT), 0);
}

void switch_inherited(Qv_Object command) {
  // The first text must be the one that turns the flag on. Choosing "Hide Inherited Slots" sets
  // HIDE_INHERITED to true; for the parts below it is "Show Parts" that sets SHOW_PARTS to true.
  Switch_Window_Flag(command, HIDE_INHERITED, {"Hide Inherited Slots", "Show Inherited Slots"});
}
void switch_internal(Qv_Object command) {
  Switch_Window_Flag(command, HIDE_INTERNAL, {"Hide Internal Slots", "Show Internal Slots"});
}
void switch_parts(Qv_Object command) { Switch_Window_Flag(command, SHOW_PARTS, {"Show Parts", "Hide Parts"}); }
void switch_instances(Qv_Object command) {
  Switch_Window_Flag(command, SHOW_INSTANCES, {"Show Instances", "Hide Instances"});
}
void switch_sorting(Qv_Object command) {
  Switch_Window_Flag(command, SORT_BY_NAME, {"Sort by Name", "Stop sorting by Name"});
}
void switch_auto_refresh(Qv_Object command) {
  Qv_Set_Inspector_Auto_Refresh(Switch(command, {"Automatic Refresh", "Manual Refresh"}));
}

}  // namespace

Qv_Inspector_Command hide_inherited_slots(switch_inherited, "hide_inherited_slots");
Qv_Inspector_Command hide_internal_slots(switch_internal, "hide_internal_slots");
Qv_Inspector_Command show_parts(switch_parts, "show_parts");
Qv_Inspector_Command show_instances(switch_instances, "show_instances");
Qv_Inspector_Command sort_by_name(switch_sorting, "sort_by_name");
Qv_Inspector_Command update_when_values_change(switch_auto_refresh, "update_when_values_change");

// The texts must match those in switch_auto_refresh byte for byte. With refresh on, the item reads
// "Manual Refresh", which is not the offer there, so choosing it switches refresh off.
const char* Qv_Auto_Refresh_Label() { return Qv_Inspector_Auto_Refresh() ? "Manual Refresh" : "Automatic Refresh"; }
