/*
 * Keeps the value of a button in step with the commands that record it. On a press, the
 * interactor's VALUE says whether the button was chosen, and the DO method writes the label-or-ID
 * or 0 to the widget, to the interactor's command and, through its parent, to the widget's
 * command. Undo, redo and repeat work from the two values stored in the interactor's command and
 * find the widget through SAVED_OLD_OWNER. The formulas and registered methods are globals so that
 * prototypes can install them in slots.
 */
#include "widgets/buttons/button_values.h"

#include <iostream>

#include "graphics/core/graphics_slot_keys.h"
#include "interactors/commands/command.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/dispatch/explicit_operations.h"
#include "widgets/commands/cycle_value_command.h"
#include "widgets/foundation/widget_slot_keys.h"

namespace {

constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;

bool Is_Command(const Qv_Object& object) { return object.Valid() && object.Derives_From(Qv_Command); }

// A missing link in the chain gives the null object, and so does a COMMAND that is only a label,
// such as a string. The DO method then has no parent to record in.
Qv_Object owners_command(const Qv_Object& command) {
  const Qv_Object interactor = command.Get_Owner_Object();
  if (!interactor.Valid()) return Qv_Object();
  const Qv_Object widget = interactor.Get_Owner_Object();
  if (!widget.Valid()) return Qv_Object();
  const Qv_Object widget_command = Qv_Object_In(widget.Get(COMMAND, Qv_Get_Errors_As_Values));
  return Is_Command(widget_command) ? widget_command : Qv_Object();
}

bool selected_from_value(const Qv_Object& widget) {
  return widget.Get(VALUE, Qv_Get_Errors_As_Values).Is_Nonzero();
}

// The interactor chooses among objects while the widget holds a label or an ID, so this turns the
// one form into the other: with VALUE "OK" the result is the widget itself.
Qv_Object widget_value(const Qv_Object& interactor) {
  const Qv_Object widget = interactor.Get_Owner_Object();
  if (widget.Valid() && widget.Get(VALUE, Qv_Get_Errors_As_Values).Is_Nonzero()) return widget;
  return Qv_Object();
}

// A command with ID 7 and LABEL "OK" gives 7; with ID 0 it gives "OK". A COMMAND that is the plain
// string "Cut" gives "Cut".
Qv_Value label_or_id(const Qv_Object& widget) {
  const Qv_Value& command_value = widget.Get(COMMAND, Qv_Get_Errors_As_Values);
  const Qv_Object command = Qv_Object_In(command_value);
  if (!Is_Command(command)) return command_value;
  const Qv_Value& id = command.Get(ID, Qv_Get_Errors_As_Values);
  if (id.Is_Nonzero()) return id;
  return command.Get(LABEL, Qv_Get_Errors_As_Values);
}

// This formula is evaluated for its side effect, and the 0 it returns carries no information. It
// reads COMMAND and GRAPHICAL_PARTS, so a change in either makes it due to run again and mark the
// new commands.
int panel_set_old_owner_to_me(const Qv_Object& panel) {
  const Qv_Object command = Qv_Object_In(panel.Get(COMMAND, Qv_Get_Errors_As_Values));
  if (command.Valid()) command.Set(SAVED_OLD_OWNER, panel, create_or_set);
  qv_set_parts_commands_old_owner(Qv_Value_List(panel.Get(GRAPHICAL_PARTS)), panel);
  return 0;
}

void do_button_inter_command(Qv_Object command) {
  const Qv_Object parent = Qv_Object_In(command.Get(IMPLEMENTATION_PARENT, Qv_Get_Errors_As_Values));
  const Qv_Object interactor = command.Get_Owner_Object();
  const Qv_Object widget = interactor.Get_Owner_Object();
  // Both values are taken as copies before anything is set. The interactor's VALUE has a formula
  // on the widget's VALUE, so reading it after the widget was set could lose the interactor's
  // choice. For a button "OK" that is off, a press gives old 0 and new "OK"; the next press gives
  // old "OK" and new 0.
  const Qv_Value old_value = widget.Get(VALUE, Qv_Get_Errors_As_Values);
  const Qv_Value new_value = interactor.Get(VALUE, Qv_Get_Errors_As_Values).Is_Nonzero()
                                 ? Qv_Value(widget.Get(INTERNAL_LABEL_OR_ID))
                                 : Qv_Value(0);
  if (Qv_Trace_Code_Is_On(Qv_TRACE_SETTING_SLOTS)) {
    std::cout << "++ DO method setting the Qv_VALUE of " << widget << " to " << new_value << std::endl;
    std::cout << "++ DO method setting the Qv_VALUE of " << command << " to " << new_value << std::endl;
  }
  widget.Set(VALUE, new_value, create_or_set);
  command.Set(OLD_VALUE, old_value, create_or_set);
  command.Set(VALUE, new_value, create_or_set);
  if (parent.Valid()) qv_record_value_in_parent(parent, new_value);
}

}  // namespace

void qv_record_value_in_parent(const Qv_Object& parent, const Qv_Value& value) {
  // The validity test covers the time when the cycle-value prototype does not exist, when no
  // parent can derive from it.
  if (Qv_Cycle_Value_Command.Valid() && parent.Derives_From(Qv_Cycle_Value_Command)) return;
  // OLD_VALUE has to be filled first, since the next line overwrites the value it keeps.
  parent.Set(OLD_VALUE, parent.Get(VALUE, Qv_Get_Errors_As_Values), create_or_set);
  parent.Set(VALUE, value, create_or_set);
}

namespace {

void Undo_Or_Repeat(const Qv_Object& command, bool undo, bool selective) {
  // The saved owner is the interactor, so the widget is one step further up. Undo goes by this
  // slot and not by the command's current owner, which the DO method uses.
  const Qv_Object interactor = Qv_Object_In(command.Get(SAVED_OLD_OWNER, Qv_Get_Errors_As_Values));
  qv_widget_value_undo_or_repeat(command, interactor.Valid() ? interactor.Get_Owner_Object() : Qv_Object(), undo,
                                 selective);
}

void undo_widget_inter_command(Qv_Object command) { Undo_Or_Repeat(command, true, false); }
void selective_undo_widget_inter_command(Qv_Object command) { Undo_Or_Repeat(command, true, true); }
void selective_repeat_widget_inter_command(Qv_Object command) { Undo_Or_Repeat(command, false, true); }

void abort_button(Qv_Object widget) {
  Qv_Explicit_Abort(widget.Get_Slot_Object(INTERNAL_INTERACTOR), true);
  // VALUE is tested after the abort, so the flip starts from whatever the abort left. It writes
  // the widget directly and records nothing in a command, and it leaves OLD_VALUE as it was.
  // Running it twice flips the widget twice.
  if (widget.Get(VALUE, Qv_Get_Errors_As_Values).Is_Nonzero()) {
    widget.Set(VALUE, 0, create_or_set);
    widget.Set(SELECTED, false, create_or_set);
  } else {
    widget.Set(VALUE, widget.Get(INTERNAL_LABEL_OR_ID), create_or_set);
    widget.Set(SELECTED, true, create_or_set);
  }
}

}  // namespace

Qv_Formula Qv_Get_Owners_Command(owners_command, "Qv_Get_Owners_Command");
Qv_Formula button_sel_from_value(selected_from_value, "button_sel_from_value");
Qv_Formula get_button_widget_value(widget_value, "get_button_widget_value");
Qv_Formula Qv_Get_Label_Or_ID(label_or_id, "Qv_Get_Label_Or_ID");
Qv_Formula Qv_Panel_Set_Old_Owner_To_Me(panel_set_old_owner_to_me, "Qv_Panel_Set_Old_Owner_To_Me");

Qv_Registered_Method<Qv_Object_Method_Type> button_inter_command_do(do_button_inter_command,
                                                                    "button_inter_command_do");
Qv_Registered_Method<Qv_Object_Method_Type> Qv_Widget_Inter_Command_Undo(undo_widget_inter_command,
                                                                         "Qv_Widget_Inter_Command_Undo");
Qv_Registered_Method<Qv_Object_Method_Type> Qv_Widget_Inter_Command_Selective_Undo(
    selective_undo_widget_inter_command, "Qv_Widget_Inter_Command_Selective_Undo");
Qv_Registered_Method<Qv_Object_Method_Type> Qv_Widget_Inter_Command_Selective_Repeat(
    selective_repeat_widget_inter_command, "Qv_Widget_Inter_Command_Selective_Repeat");
Qv_Registered_Method<Qv_Object_Method_Type> button_abort_method(abort_button, "button_abort_method");

void qv_set_value_from_item(const Qv_Object& widget, const Qv_Object& item) {
  const Qv_Value value = item.Valid() ? item.Get(INTERNAL_LABEL_OR_ID, Qv_Get_Errors_As_Values) : Qv_Value(0);
  widget.Set(VALUE, value, create_or_set);
}

void qv_set_parts_commands_old_owner(const Qv_Value_List& objects, const Qv_Object& owner) {
  // One walk of a handle of its own: Get_Nth would walk from the head for
  // every object.
  Qv_Value_List walk(objects);
  for (walk.Move_First(); !walk.No_Current_Item(); walk.Move_Next()) {
    const Qv_Object object = Qv_Object_In(walk.Get());
    // Parts that are not objects, or whose COMMAND is a plain label, are passed over, so a mixed
    // list is walked to its end.
    if (!object.Valid()) continue;
    const Qv_Object command = Qv_Object_In(object.Get(COMMAND, Qv_Get_Errors_As_Values));
    if (Is_Command(command)) command.Set(SAVED_OLD_OWNER, owner, create_or_set);
  }
}

// Take a command with OLD_VALUE 0 and VALUE "OK". Undo leaves it with "OK" and 0 and sets the
// widget to 0; running it again swaps them back, which is redo. A selective repeat while the
// widget shows 0 keeps 0 as OLD_VALUE and sets "OK" again.
void qv_widget_value_undo_or_repeat(const Qv_Object& command, const Qv_Object& widget, bool undo, bool selective) {
  // For a selective operation without a valid widget this stays a default value, and that is what
  // the command's OLD_VALUE becomes.
  Qv_Value keep;
  if (!selective) {
    keep = command.Get(VALUE, Qv_Get_Errors_As_Values);
  } else if (widget.Valid()) {
    keep = widget.Get(VALUE, Qv_Get_Errors_As_Values);
  }
  // The value to set is copied before OLD_VALUE is overwritten, because for an undo it comes from
  // that very slot.
  const Qv_Value set = command.Get(undo ? OLD_VALUE : VALUE, Qv_Get_Errors_As_Values);
  command.Set(OLD_VALUE, keep, create_or_set);
  command.Set(VALUE, set, create_or_set);
  if (!widget.Valid()) return;
  if (Qv_Trace_Code_Is_On(Qv_TRACE_SETTING_SLOTS)) {
    std::cout << "++ " << (selective ? "selective " : "") << (undo ? "undo " : "repeat ")
              << "setting the Qv_VALUE of " << widget << " to " << set << std::endl;
  }
  widget.Set(OLD_VALUE, keep, create_or_set);
  widget.Set(VALUE, set, create_or_set);
}
