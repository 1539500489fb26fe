/*
 * Carries a press on a panel through to the commands. The where-test yields an item, the
 * interactor records its choice, and the do-method translates that choice into labels in the
 * panel's VALUE before passing old and new values to the panel interactor's command and then to a
 * parent command. The panel's OLD_VALUE links the do-method with the abort, which reads it back.
 * Program code can start or abort the same interactor without a pointer event.
 */
#include "widgets/panels/panel_interaction.h"

#include <iostream>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/point_in.h"
#include "interactors/commands/command.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_prototype.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/dispatch/explicit_operations.h"
#include "values_objects/lists/value_list.h"
#include "widgets/buttons/button_values.h"
#include "widgets/foundation/widget_slot_keys.h"

namespace {

constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;

bool Is_Command(const Qv_Object& object) { return object.Valid() && object.Derives_From(Qv_Command); }

Qv_Object in_active_widget_part(Qv_Object /*interactor*/, Qv_Object panel, Qv_Object window, int x, int y) {
  if (!Qv_Point_Inside_Owners(panel, x, y, window)) return Qv_Object();
  const Qv_Object part = Qv_Hit_Test_Part(panel, x, y, window, false, true);
  if (!part.Valid()) return Qv_Object();
  const Qv_Value& active = part.Get(ACTIVE, Qv_Get_Errors_As_Values);
  // The condition takes in both tests: a part without an ACTIVE value counts as active, and one
  // whose ACTIVE is zero gives the null object.
  return !active.Has_Value() || active.Is_Nonzero() ? part : Qv_Object();
}

void Trace_Setting(const char* who, const Qv_Object& object, const Qv_Value& value) {
  if (Qv_Trace_Code_Is_On(Qv_TRACE_SETTING_SLOTS)) {
    std::cout << "++ " << who << " " << object << " to " << value << std::endl;
  }
}

// Relies on the ownership chain from command to interactor to panel; a command without an owner
// does nothing.
void inter_for_panel_do(Qv_Object command) {
  const Qv_Object interactor = command.Get_Owner_Object();
  if (!interactor.Valid()) return;
  const Qv_Object panel = interactor.Get_Owner_Object();
  // Must be read before qv_panel_value_from_inter overwrites VALUE. Going from "Cut" to "Copy"
  // leaves "Cut" in OLD_VALUE and "Copy" in VALUE, on both the panel and the command.
  const Qv_Value old_value = panel.Get(VALUE, Qv_Get_Errors_As_Values);
  panel.Set(OLD_VALUE, old_value, create_or_set);
  qv_panel_value_from_inter(interactor);
  const Qv_Value new_value = panel.Get(VALUE, Qv_Get_Errors_As_Values);
  command.Set(OLD_VALUE, old_value, create_or_set);
  Trace_Setting("DO method setting the Qv_VALUE of", command, new_value);
  command.Set(VALUE, new_value, create_or_set);

  // The item comes from INTERIM_VALUE because a press can also turn an item off, and then VALUE no
  // longer holds it although its command must still run.
  const Qv_Object item = Qv_Object_In(interactor.Get(INTERIM_VALUE, Qv_Get_Errors_As_Values));
  const Qv_Object item_command = Qv_Object_In(item, COMMAND, Qv_Get_Errors_As_Values);
  const Qv_Object panel_command = Qv_Object_In(panel.Get(COMMAND, Qv_Get_Errors_As_Values));
  Qv_Object parent;
  Qv_Value parent_value;
  if (Is_Command(item_command)) {
    parent = item_command;
    // If the choice was (Bold, Italic) and Bold is turned off, Bold's command gets 0, while a
    // panel command would get the remaining list (Italic).
    parent_value = qv_item_is_chosen(interactor, item) ? Qv_Value(item.Get(INTERNAL_LABEL_OR_ID)) : Qv_Value(0);
  } else if (Is_Command(panel_command)) {
    parent = panel_command;
    parent_value = new_value;
  }
  if (parent.Valid()) {
    Trace_Setting("DO method setting the Qv_VALUE of parent", parent, parent_value);
    qv_record_value_in_parent(parent, parent_value);
  }
  // Set on each completed run, even to the null object, so that the parent of an earlier press
  // does not stay behind.
  command.Set(IMPLEMENTATION_PARENT, parent, create_or_set);
}

void abort_panel(Qv_Object panel) {
  Qv_Explicit_Abort(panel.Get_Slot_Object(INTERNAL_INTERACTOR), true);
  panel.Set(VALUE, panel.Get(OLD_VALUE, Qv_Get_Errors_As_Values), create_or_set);
}

void start_on_first_member(Qv_Object panel, Qv_Value value) {
  // A zero value leaves the panel's present VALUE alone, so it cannot be used to clear the choice.
  if (value.Is_Nonzero()) panel.Set(VALUE, value, create_or_set);
  const Qv_Value& parts_value = panel.Get(GRAPHICAL_PARTS, Qv_Get_Errors_As_Values);
  const Qv_Value_List parts = Qv_Value_List::Is_List(parts_value) ? Qv_Value_List(parts_value) : Qv_Value_List();
  const Qv_Object first = parts.Length() > 0 ? Qv_Object_In(parts.Get_Nth(0)) : Qv_Object();
  Qv_Explicit_Start(panel.Get_Slot_Object(INTERNAL_INTERACTOR), first, Qv_Default_Start_Char, Qv_Object(), 0, 0,
                    true);
}

}  // namespace

Qv_Registered_Method<Qv_Where_Method_Type> Qv_In_Active_Widget_Part(in_active_widget_part,
                                                                    "Qv_In_Active_Widget_Part");
Qv_Registered_Method<Qv_Object_Method_Type> Qv_Inter_For_Panel_Do(inter_for_panel_do, "Qv_Inter_For_Panel_Do");
Qv_Registered_Method<Qv_Object_Method_Type> button_panel_abort_method(abort_panel, "button_panel_abort_method");
Qv_Registered_Method<Qv_Explicit_Widget_Run_Method_Type> widget_first_member_start_method(
    start_on_first_member, "widget_first_member_start_method");

void qv_panel_value_from_inter(const Qv_Object& interactor) {
  const Qv_Object panel = interactor.Get_Owner_Object();
  const Qv_Value& choice = interactor.Get(VALUE, Qv_Get_Errors_As_Values);
  // Stays 0 when the choice is neither a list nor a valid object.
  Qv_Value value(0);
  if (Qv_Value_List::Is_List(choice)) {
    Qv_Value_List items(choice);
    // An empty choice list gives an empty label list and not 0. Entries that are not valid objects
    // are skipped, so the labels can be fewer than the entries.
    Qv_Value_List labels;
    for (items.Move_First(); !items.No_Current_Item(); items.Move_Next()) {
      const Qv_Object item = Qv_Object_In(items.Get());
      if (item.Valid()) labels.Add(item.Get(INTERNAL_LABEL_OR_ID, Qv_Get_Errors_As_Values), true, false);
    }
    value = labels;
  } else if (const Qv_Object item = Qv_Object_In(choice); item.Valid()) {
    value = item.Get(INTERNAL_LABEL_OR_ID, Qv_Get_Errors_As_Values);
  }
  Trace_Setting("Panel DO method setting the Qv_VALUE of", panel, value);
  // The formula on the interactor's VALUE reads this slot, so the SELECTED marks of the parts
  // follow from it.
  panel.Set(VALUE, value, create_or_set);
}

bool qv_item_is_chosen(const Qv_Object& interactor, const Qv_Object& item) {
  const Qv_Value& choice = interactor.Get(VALUE, Qv_Get_Errors_As_Values);
  if (Qv_Value_List::Is_List(choice)) {
    Qv_Value_List items(choice);
    for (items.Move_First(); !items.No_Current_Item(); items.Move_Next()) {
      if (Qv_Object_In(items.Get()) == item) return true;
    }
    return false;
  }
  // The validity test keeps a null item from matching an empty choice, as two null objects would
  // otherwise compare equal.
  return Qv_Object_In(choice) == item && item.Valid();
}
