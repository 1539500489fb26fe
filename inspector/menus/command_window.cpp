/*
 * Finds what a menu command acts on and decides whether its menu item is enabled. The functions
 * climb from the command to its inspector window, then to the selected item and its object, and
 * the formulas test what they find there. Step does the climbing with dependencies recorded, so a
 * formula is evaluated again when a link or the selection changes; details of the item itself are
 * read quietly.
 */
#include "inspector/menus/command_window.h"

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/slot_reading.h"
#include "inspector/inspector_slot_keys.h"
#include "inspector/inspector_window.h"
#include "interactors/core/interactor_prototype.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/support/fatal_error.h"
#include "values_objects/values/id_tag.h"
#include "widgets/foundation/widget_slot_keys.h"

namespace {

// A missing slot reads as zero; a running formula records the dependency.
constexpr int Read_Depending = Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero;

// The object in the slot, read with a dependency; empty for an invalid
// object, a missing slot or a value that is no object.
Qv_Object Step(const Qv_Object& object, Qv_Slot_Key key) {
  // An empty input gives an empty result, so calls can be chained without a test between them:
  // once a link fails, the rest of the chain stays empty.
  if (!object.Valid()) return Qv_Object();
  const Qv_Object next = Qv_Object_In(object.Get(key, Read_Depending));
  return next.Valid() ? next : Qv_Object();
}

bool object_selected_now(const Qv_Object& command) { return selected_object_of_command(command).Valid(); }

bool inter_object_selected_now(const Qv_Object& command) {
  const Qv_Object object = selected_object_of_command(command);
  // The prototype is tested first, as Derives_From needs a valid one to compare with.
  return object.Valid() && Qv_Interactor.Valid() && object.Derives_From(Qv_Interactor);
}

bool constraint_selected_now(const Qv_Object& command) {
  const Qv_Object item = selected_item_of_command(command);
  if (!item.Valid()) return false;
  const Qv_Value& constraint = item.Get(INSPECTING_CONSTRAINT, Qv_Quiet_Get);
  // The item keeps its constraint as an untyped pointer; a slot of another type or a null pointer
  // counts as no constraint.
  return constraint.Type() == Qv_VOID_POINTER_ID && constraint.Payload() != 0;
}

bool is_there_previous_now(const Qv_Object& command) {
  const Qv_Object window = command_inspector_window(command);
  if (!window.Valid()) return false;
  const Qv_Value& history = window.Get(INSPECT_OBJ_LIST, Read_Depending);
  // The object on show is itself in the history, so a length of 1 means there is nothing to go
  // back to.
  return Qv_Value_List::Is_List(history) && Qv_Value_List(history).Length() > 1;
}

bool slot_selected_now(const Qv_Object& command) {
  const Qv_Object item = selected_item_of_command(command);
  return item.Valid() && item.Get(INSPECTING_SLOT_KEY, Qv_Quiet_Get) == true;
}

bool method_slot_selected_now(const Qv_Object& command) {
  const Qv_Object item = selected_item_of_command(command);
  if (!item.Valid() || item.Get(INSPECTING_VALUE, Qv_Quiet_Get) != true) return false;
  // The item holds only the slot's key, so the value is looked up in the object the window
  // inspects.
  const Qv_Object object = Qv_Quiet_Object(command_inspector_window(command), INSPECTING_OBJECT);
  if (!object.Valid()) return false;
  const Qv_Slot_Key key = Qv_Quiet_Int(item, INSPECTING_SLOT);
  // Reads the slot itself rather than the item's text, because only the value's type tells whether
  // it is a method.
  return Qv_Is_Method_ID(object.Get(key, Qv_Get_Errors_As_Values | Qv_Get_Bypass_Context).Type());
}

}  // namespace

Qv_Formula object_selected(object_selected_now, "object_selected");
Qv_Formula inter_object_selected(inter_object_selected_now, "inter_object_selected");
Qv_Formula constraint_selected(constraint_selected_now, "constraint_selected");
Qv_Formula is_there_previous(is_there_previous_now, "is_there_previous");
Qv_Formula slot_selected(slot_selected_now, "slot_selected");
Qv_Formula method_slot_selected(method_slot_selected_now, "method_slot_selected");

Qv_Object command_inspector_window(const Qv_Object& command) {
  const Qv_Object menu_item = Step(command, OWNER);
  const Qv_Object menu = Step(menu_item, OWNER);
  // A menu's WINDOW is its pop-down, not the inspector. INTERNAL_FOR_ITEM leads from there back to
  // the bar item, whose WINDOW is the inspector window.
  const Qv_Object pop_down = Step(menu, WINDOW);
  const Qv_Object bar_item = Step(pop_down, INTERNAL_FOR_ITEM);
  return Step(bar_item, WINDOW);
}

Qv_Object command_inspector_window_or_fatal(const Qv_Object& command, std::string_view fatal_message) {
  const Qv_Object window = command_inspector_window(command);
  if (!window.Valid()) Qv_Fatal_Error(fatal_message);
  return window;
}

Qv_Object selected_item_of_command(const Qv_Object& command) {
  return Step(command_inspector_window(command), SELECTED_ANY);
}

Qv_Object selected_object_of_command(const Qv_Object& command) {
  const Qv_Object item = selected_item_of_command(command);
  // Unlike selected_object, this does not fall back to the window's object, so object_selected is
  // false when no item is selected.
  return item.Valid() ? Qv_Quiet_Object(item, INSPECTING_OBJECT) : Qv_Object();
}

void not_implemented(const Qv_Object& command) {
  // The window is needed for the beep, so its absence stops the program before the message is
  // written.
  complain(command_inspector_window_or_fatal(command, "window not valid"), "** Sorry, not implemented yet");
}
