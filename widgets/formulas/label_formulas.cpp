/*
 * Works out what a widget displays and gives panel or menu items a command of their own, both
 * through formulas with side effects on the object they are computed for. The label formula first
 * reduces COMMAND to a label value and, where there is one, a label object, then brings
 * GRAPHICAL_PARTS into line with that object. The item formula passes ITEM to qv_item_to_command,
 * which fills the COMMAND slot that a label formula reads. Ownership decides whether an object is
 * taken as a part, instanced or merely referred to.
 */
#include "widgets/formulas/label_formulas.h"

#include <iostream>
#include <sstream>
#include <string>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "interactors/commands/command.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/values/shared_string.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/menus/menu_prototypes.h"

namespace {

constexpr int quiet = Qv_Get_Errors_As_Values | Qv_Get_Bypass_Context;  // flags 5
constexpr int longest_printed_label = 99;

bool Is_String(const Qv_Value& value) { return value.Type() == Qv_STRING_ID; }

// The label and the label object of the command, or of the graphical object
// in COMMAND.
void Label_Of_Command(const Qv_Object& widget, const Qv_Object& command, Qv_Value& label,
                      Qv_Object& label_object) {
  if (command.Derives_From(Qv_Command)) {
    // A separator command shows as a line.
    if (Qv_Menu_Line_Command.Valid() && command.Derives_From(Qv_Menu_Line_Command)) {
      // The label object stays null here, so a label part left from an earlier command is taken
      // out when the parts are brought into line.
      label = Qv_Value(true);
      return;
    }
    const Qv_Value& text = command.Get(LABEL, Qv_Get_Errors_As_Values);
    if (Is_String(text)) {
      label = text;
    } else if (Qv_Object::Value_Is_Object(text)) {
      label = text;
      label_object = Qv_Object(text);
    } else {
      label = qv_printed_label(text);
    }
    return;
  }
  if (!command.Derives_From(Qv_Graphical_Object)) {
    std::cerr << "** Quarvel_Error: " << "Object " << command << " being added as part of widget " << widget
              << " should be a Command or Graphical Object" << std::endl;
    Qv_Abort_On_Object(widget, COMMAND);
  }
  label = Qv_Value(command);
  label_object = command;
}

// Keeps the label object as the widget's one graphical part (see the header).
Qv_Value Place_Label_Object(const Qv_Object& widget, Qv_Value label, Qv_Object label_object) {
  // Read without a dependency, because this function sets the same slot at its end and would
  // otherwise invalidate the formula that called it.
  Qv_Value_List parts(widget.Get(GRAPHICAL_PARTS, Qv_Get_Bypass_Context));
  Qv_Object current;
  if (parts.Length() == 1) {
    current = Qv_Object_In(parts.Get_Nth(0));
  } else if (parts.Length() > 1) {
    std::cerr << "** Quarvel_Error: " << "Components of " << widget << " should be length 1" << std::endl;
    Qv_Abort_On_Object(widget, GRAPHICAL_PARTS);
  }
  const auto drop_current = [&] {
    parts.Move_First();
    parts.Delete();
    // The list entry goes in either case, but only an object the widget owns is detached from it;
    // a borrowed label stays with its owner.
    if (current.Get_Owner_Object(Qv_Get_Bypass_Context) == widget) widget.Remove_Part(current);
  };
  if (label_object.Valid()) {
    const Qv_Object holder = label_object.Get_Owner_Object(Qv_Get_Bypass_Context);
    if (label_object == current) {
      if (holder.Valid() && holder != widget) {
        label_object = label_object.Create();
        label = Qv_Value(label_object);
      }
    } else {
      // The old label leaves before the new one is added: a list of two would stop the program at
      // the length test on the next run.
      if (current.Valid()) drop_current();
      parts.Add(Qv_Value(label_object));
      if (!holder.Valid()) widget.Set_Part(INTERNAL_ATTACHED_OBJECT, label_object, Qv_Set_May_Create);
    }
  } else if (current.Valid()) {
    drop_current();
  }
  widget.Set(GRAPHICAL_PARTS, Qv_Value(parts));
  return label;
}

Qv_Value get_real_string_or_obj(const Qv_Object& widget) {
  // Read with a dependency, unlike the parts, so that a new COMMAND computes the label again.
  const Qv_Value command_value = widget.Get(COMMAND, Qv_Get_Errors_As_Values);
  if (!command_value.Is_Nonzero()) return Qv_Value(Qv_Object());
  Qv_Value label;
  Qv_Object label_object;
  if (Qv_Object::Value_Is_Object(command_value)) {
    Label_Of_Command(widget, Qv_Object(command_value), label, label_object);
  } else if (Is_String(command_value)) {
    label = command_value;
  } else {
    label = qv_printed_label(command_value);
  }
  if (!widget.Get(GRAPHICAL_PARTS, quiet).Has_Value()) return Qv_Value(Qv_Object());
  return Place_Label_Object(widget, label, label_object);
}

Qv_Value copy_item_to_command(const Qv_Object& item) {
  const Qv_Value value = item.Get(ITEM, Qv_Get_Errors_As_Values);
  qv_item_to_command(item, value);
  return value;
}

void Remove_Command_Part(const Qv_Object& item) {
  // A COMMAND that holds a plain value or a borrowed object is no part, so there is nothing to
  // detach.
  if (item.Is_Part_Slot(COMMAND)) item.Remove_Part(COMMAND);
}

}  // namespace

Qv_Formula Qv_Get_Real_String_Or_Obj(get_real_string_or_obj, "Qv_Get_Real_String_Or_Obj");
Qv_Formula Qv_Copy_Item_To_Command(copy_item_to_command, "Qv_Copy_Item_To_Command");

Qv_Value qv_printed_label(const Qv_Value& value) {
  std::ostringstream printed;
  printed << value;
  // A printed form of 150 characters keeps its first 99; a shorter one is left whole.
  const std::string text = printed.str().substr(0, longest_printed_label);
  return Qv_Value(text.c_str());
}

void qv_item_to_command(const Qv_Object& item, const Qv_Value& value) {
  Qv_Object command = Qv_Object_In(value);
  if (!command.Valid() || !command.Derives_From(Qv_Command)) {
    Remove_Command_Part(item);
    item.Set(COMMAND, value, Qv_Set_May_Create);
    return;
  }
  const Qv_Object holder = command.Get_Owner_Object(Qv_Get_Bypass_Context);
  if (holder == item) {
    // The command is already in place, so repeated runs of the formula change nothing.
    if (Qv_Object_In(item.Get(COMMAND, Qv_Get_Bypass_Context)) == command) return;
    // The item owns the command but COMMAND does not hold it; it is detached so that it can come
    // back below as the COMMAND part.
    item.Remove_Part(command);
  } else if (holder.Valid()) {
    // An item made as an instance of another item already has an instance
    // of that command as its part: it stays the item's own command. A second
    // instance would leave the first registered for the same accelerator.
    const Qv_Object current = Qv_Object_In(item.Get(COMMAND, Qv_Get_Bypass_Context | Qv_Get_Errors_As_Values));
    if (current.Valid() && current.Get_Prototype() == command &&
        current.Get_Owner_Object(Qv_Get_Bypass_Context) == item) {
      item.Set(INTERNAL_ATTACHED_COMMAND, current, Qv_Set_May_Create);
      return;
    }
    // When two items are given the same ownerless command, the first takes the command itself, and
    // the second finds it owned and gets an instance.
    command = command.Create();
  }
  // A command that reaches this point has no owner: it never had one, was just detached, or was
  // just created. The former COMMAND part must leave before the slot takes the new one.
  Remove_Command_Part(item);
  item.Set_Part(COMMAND, command, Qv_Set_May_Create);
  item.Set(INTERNAL_ATTACHED_COMMAND, command, Qv_Set_May_Create);
}
