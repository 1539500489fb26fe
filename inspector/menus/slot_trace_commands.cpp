/*
 * Switches tracing, breaking and the collecting of old values for the slot selected in an
 * inspector window. Selected() turns the item command into object, item and key, and an empty
 * object in its answer tells the caller to stop. The switches then change the slot's trace records
 * and bring the window's items into line with them. For trace and break the present state is read
 * from the flags on the selected item; for old values it is read from the trace record itself.
 */
#include "inspector/menus/slot_trace_commands.h"

#include <iostream>

#include "graphics/core/slot_reading.h"
#include "inspector/inspector_slot_keys.h"
#include "inspector/menus/command_window.h"
#include "inspector/object_view.h"
#include "inspector/slot_tracing.h"

namespace {

// The selected slot of the command's window, with the window's object.
struct Selected_Slot {
  Qv_Object object;  // the window's object; empty: nothing to do
  Qv_Object item;    // the selected item
  Qv_Slot_Key key = 0;
};

// The selection of the command's window, or an empty object after saying
// what is missing.
Selected_Slot Selected(const Qv_Object& command, const char* missing_selection) {
  const Qv_Object window = command_inspector_window_or_fatal(command, "inspector window not valid");
  Selected_Slot selected;
  const Qv_Object object = Qv_Quiet_Object(window, INSPECTING_OBJECT);
  if (!object.Valid()) return selected;
  selected.item = Qv_Quiet_Object(window, SELECTED_ANY);
  if (!selected.item.Valid()) {
    std::cerr << missing_selection << std::flush;
    return selected;
  }
  selected.key = Qv_Quiet_Int(selected.item, INSPECTING_SLOT);
  // Prepare_Item in the object view sets the key to 0, and only items that belong to a slot get
  // another one afterwards.
  if (selected.key == 0) {
    std::cerr << "** problem with slot key.\n" << std::flush;
    return selected;
  }
  // Filled in last, because callers test only the object: on the earlier returns item or key may
  // be set already while the object is still empty.
  selected.object = object;
  return selected;
}

void Switch_Slot_Report(const Qv_Object& command, const char* missing_selection, bool breaking) {
  const Selected_Slot selected = Selected(command, missing_selection);
  if (!selected.object.Valid()) return;
  const int flags = Qv_Quiet_Int(selected.item, TRACING_SLOT);
  // A break counts as on when either flag is set, but a trace only when it is the sole flag. With
  // trace and break both set, the trace command therefore adds a trace again, while the break
  // command removes both.
  const bool on = breaking ? (flags & (Qv_Trace_Active | Qv_Trace_Break)) != 0 : flags == Qv_Trace_Active;
  if (on) {
    Qv_Remove_Slot_Trace(selected.object, selected.key, Qv_No_Value);
    selected.item.Set(TRACING_SLOT, 0);
    return;
  }
  if (breaking) {
    Qv_Add_Slot_Break(selected.object, selected.key, Qv_No_Value);
  } else {
    Qv_Add_Slot_Trace(selected.object, selected.key, Qv_No_Value);
  }
  const std::uint16_t attached = attach_trace_display(selected.object, selected.key,
                                                      Qv_Quiet_Object(selected.item, VALUE_STRING_OBJECT));
  // Written back so that the next choice finds the state this one left.
  selected.item.Set(TRACING_SLOT, static_cast<int>(attached));
}

void switch_trace(Qv_Object command) {
  Switch_Slot_Report(command, "** You must first select a slot to trace.\n", false);
}
void switch_break(Qv_Object command) {
  Switch_Slot_Report(command, "** You must first select a slot to break.\n", true);
}

void switch_old_values(Qv_Object command) {
  const Selected_Slot selected = Selected(command, "** You must first select a slot to trace.\n");
  if (!selected.object.Valid()) return;
  const Qv_Object value_item = Qv_Quiet_Object(selected.item, VALUE_STRING_OBJECT);
  // The name item leads to the last item of its value. For a list that is the closing bracket,
  // which is not marked as a value, so lists are turned away here.
  if (!value_item.Valid() || value_item.Get(INSPECTING_VALUE, Qv_Quiet_Get) != true) {
    std::cerr << "** You can't show old values of a list.\n" << std::flush;
    return;
  }
  // Compares the whole set of flags: if the slot has a break flag as well, this is not equal and
  // collecting is started again.
  if (slot_trace_flags(selected.object, selected.key) == (Qv_Trace_Active | Qv_Trace_Collecting)) {
    Qv_Stop_Slot_Value_Tracing(selected.object, selected.key);
    // An empty list places nothing, so the old-value items shown so far are all taken out of the
    // window.
    show_old_values(value_item, Qv_Value_List(), nullptr);
  } else {
    Qv_Start_Slot_Value_Tracing(selected.object, selected.key);
    show_old_values(value_item, collected_slot_values(selected.object, selected.key, value_item), nullptr);
  }
}

void break_at_once(Qv_Object command) {
  command_inspector_window_or_fatal(command, "inspector window not valid");
  Qv_Inspector_Debugger_Break("Break now");
}

}  // namespace

Qv_Inspector_Command trace_when_this_slot_set(switch_trace, "trace_when_this_slot_set");
Qv_Inspector_Command break_when_this_slot_set(switch_break, "break_when_this_slot_set");
Qv_Inspector_Command show_old_slot_values(switch_old_values, "show_old_slot_values");
Qv_Inspector_Command break_now(break_at_once, "break_now");
