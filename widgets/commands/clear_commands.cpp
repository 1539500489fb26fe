/*
 * Takes the selected objects, or all parts of the operated group, out of that group and makes the
 * removal undoable. Delete_Selection does the work for the three commands: Delete_All first widens
 * the selection to the whole group, and Cut adds the clipboard step afterwards. What a run stores
 * in the command's slots is the sole input of a later undo, redo or repeat, which go through
 * Undo_Worker with flags set by small wrappers. HAS_BEEN_UNDONE tells that worker which direction
 * comes next. Qv_Create_Clear_Commands builds the prototypes and ties the registered methods to
 * them.
 */
#include "widgets/commands/clear_commands.h"

#include <iostream>

#include "graphics/core/graphics_slot_keys.h"
#include "interactors/commands/command.h"
#include "interactors/commands/inactive_commands.h"
#include "interactors/commands/selective_undo.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/support/fatal_error.h"
#include "widgets/commands/editing_support.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/selection/selection_support.h"
#include "windows_layer/input/input_char.h"

using namespace qv_selection;

Qv_Object Qv_Delete_Objects_Command;
Qv_Object Qv_Delete_All_Objects_Command;
Qv_Object Qv_Cut_Objects_Command;

namespace {

// Works on the widget's current selection, so a caller that wants other objects removed must
// select them first. The list is sorted bottom first, and the selection is emptied at the end,
// since its objects are no longer in the group.
void Delete_Selection(Qv_Object command) {
  const Qv_Object widget = Qv_Selection_Widget_Of(command);
  const Qv_Sorted_Selection sorted = Qv_Sorted_Selection_Of(widget);
  command.Set(OLD_VALUE, Qv_Object(), create_or_set)
      .Set(OBJECT_MODIFIED, sorted.objects, create_or_set)
      .Set(SAVED_OLD_OBJECT_OWNER, sorted.group, create_or_set)
      .Set(HAS_BEEN_UNDONE, false, create_or_set);
  if (Qv_Trace_Code_Is_On(Qv_TRACE_SETTING_SLOTS)) {
    std::cout << "++ `Deleting' " << Qv_Value(sorted.objects) << " by removing them from " << sorted.group
              << std::endl;
  }
  Qv_Value_List places;
  int count = 0;
  for (const Qv_Object& object : Objects_Of(sorted.objects)) {
    // The place must be read before the object leaves the group, as it has no neighbour
    // afterwards. With parts A, B, C and A, B selected, A is recorded below B and then removed,
    // and B is recorded below C. A place can thus be an object that is itself removed a step
    // later.
    places.Add(Qv_Next_Part_After(object, sorted.group), true, false);
    sorted.group.Remove_Part(object);
    ++count;
  }
  command.Set(INTERNAL_OBJECT_MODIFIED_PLACES, places, create_or_set).Set(VALUE, count, create_or_set);
  widget.Set(VALUE, Qv_Value_List(), create_or_set);
}

// The selection before the command is fetched first, because selecting every part overwrites it.
void Delete_All(Qv_Object command) {
  const Qv_Object widget = Qv_Selection_Widget_Of(command);
  const Qv_Sorted_Selection before = Qv_Sorted_Selection_Of(widget);
  Qv_Value_List every_part;
  every_part.Add_All(List_Slot(before.group, GRAPHICAL_PARTS), false);
  widget.Set(VALUE, every_part, create_or_set);
  Delete_Selection(command);
  // This has to follow Delete_Selection, which sets OLD_VALUE to the null object. With five parts
  // of which two were selected, an undo brings back five and selects those two.
  command.Set(OLD_VALUE, before.objects, create_or_set);
}

void Cut(Qv_Object command) {
  Delete_Selection(command);
  Qv_Store_Copies_In_Clipboard(command, List_Slot(command, OBJECT_MODIFIED));
}

// With undo false this is a repeat, and the command is run afresh and records anew. With undo true
// it is an undo or a redo, chosen by HAS_BEEN_UNDONE, which is flipped at the end so that the next
// call goes the other way.
void Undo_Worker(const Qv_Object& command, bool undo, bool selective, bool repeat_on_new, bool cut) {
  const Qv_Object widget = Qv_Selection_Widget_Of(command);
  if (!undo) {
    // The removal goes by the selection, so the recorded objects are selected again first. A
    // repeat on new skips this and takes what the user has selected now.
    if (!repeat_on_new) Qv_Select_Modified_Objects(command, widget);
    if (cut) {
      Cut(command);
    } else {
      Delete_Selection(command);
    }
    return;
  }
  const Qv_Object group = Object_Slot(command, SAVED_OLD_OBJECT_OWNER);
  const Qv_Value_List objects = List_Slot(command, OBJECT_MODIFIED);
  const bool undone = static_cast<bool>(command.Get(HAS_BEEN_UNDONE, missing_as_zero));
  if (!undone) {
    if (selective) {
      // Later commands may have changed the group since, so a selective undo does not use the
      // recorded places.
      Qv_Add_Back_Parts(group, objects);
    } else {
      Qv_Put_Back_Parts(group, objects, List_Slot(command, INTERNAL_OBJECT_MODIFIED_PLACES), true);
      if (cut) Qv_Restore_Clipboard(command);
    }
    const Qv_Value& old_value = command.Get(OLD_VALUE, missing_as_zero);
    // A nonzero OLD_VALUE is the selection from before a Clear All. After Clear or Cut it is the
    // null object, and the objects just put back become the selection.
    widget.Set(VALUE, old_value.Is_Nonzero() ? old_value : Qv_Value(objects), create_or_set);
  } else {
    if (selective) Qv_Fatal_Error("** Shouldn't be possible to redo if selective");
    // A redo removes the recorded objects, not the current selection, and keeps the recorded
    // places for the next undo.
    Qv_Remove_Parts_From_Group(group, objects);
    if (cut) Qv_Store_Copies_In_Clipboard(command, objects);
    widget.Set(VALUE, Qv_Value_List(), create_or_set);
  }
  command.Set(HAS_BEEN_UNDONE, !undone, create_or_set);
}

// The wrappers give the worker's flags the plain signatures that the registered methods need. The
// arguments are undo, selective, repeat_on_new and cut; the repeats return before selective is
// looked at. The value handed to a repeat on new is ignored, as the selection widget supplies the
// objects.
void clear_undo(Qv_Object command) { Undo_Worker(command, true, false, false, false); }
void clear_selective_undo(Qv_Object command) { Undo_Worker(command, true, true, false, false); }
void clear_repeat(Qv_Object command) { Undo_Worker(command, false, true, false, false); }
void clear_repeat_new(Qv_Object command, Qv_Value) { Undo_Worker(command, false, true, true, false); }
void cut_undo(Qv_Object command) { Undo_Worker(command, true, false, false, true); }
void cut_selective_undo(Qv_Object command) { Undo_Worker(command, true, true, false, true); }
void cut_repeat(Qv_Object command) { Undo_Worker(command, false, true, false, true); }
void cut_repeat_new(Qv_Object command, Qv_Value) { Undo_Worker(command, false, true, true, true); }

// The result is negated: once the objects are all usable again there is nothing left to bring
// back. A null command gives false.
bool delete_selective_undo_allowed(Qv_Object command) {
  if (!command.Valid()) return false;
  return !Qv_Objects_Usable(command.Get(OBJECT_MODIFIED, missing_as_zero | Qv_Get_Bypass_Context));
}

// A missing selection widget gives false before its group is looked up, and an empty group gives
// false before the parts are asked.
Qv_Value any_part(const Qv_Object& command) {
  const Qv_Object widget = Qv_Selection_Widget_Of(command);
  if (!widget.Valid()) return Qv_Value(false);
  const Qv_Value_List parts = List_Slot(Object_Slot(widget, OPERATES_ON), GRAPHICAL_PARTS);
  return Qv_Value(parts.Length() > 0 && Qv_Objects_Allow_Command(parts, command));
}

}  // namespace

Qv_Registered_Method<Qv_Object_Method_Type> delete_objects(Delete_Selection, "delete_objects");
Qv_Registered_Method<Qv_Object_Method_Type> delete_all_objects(Delete_All, "delete_all_objects");
Qv_Registered_Method<Qv_Object_Method_Type> cut_objects(Cut, "cut_objects");
Qv_Registered_Method<Qv_Object_Method_Type> delete_objects_undo(clear_undo, "delete_objects_undo");
Qv_Registered_Method<Qv_Object_Method_Type> delete_objects_sel_undo(clear_selective_undo, "delete_objects_sel_undo");
Qv_Registered_Method<Qv_Object_Method_Type> delete_objects_sel_repeat(clear_repeat, "delete_objects_sel_repeat");
Qv_Registered_Method<Qv_Selective_Repeat_New_Method_Type> delete_objects_sel_repeat_new(
    clear_repeat_new, "delete_objects_sel_repeat_new");
Qv_Registered_Method<Qv_Object_Method_Type> cut_objects_undo(cut_undo, "cut_objects_undo");
Qv_Registered_Method<Qv_Object_Method_Type> cut_objects_sel_undo(cut_selective_undo, "cut_objects_sel_undo");
Qv_Registered_Method<Qv_Object_Method_Type> cut_objects_sel_repeat(cut_repeat, "cut_objects_sel_repeat");
Qv_Registered_Method<Qv_Selective_Repeat_New_Method_Type> cut_objects_sel_repeat_new(cut_repeat_new,
                                                                                     "cut_objects_sel_repeat_new");
Qv_Registered_Method<Qv_Selective_Allowed_Method_Type> Qv_Delete_Selective_Undo_Allowed(
    delete_selective_undo_allowed, "Qv_Delete_Selective_Undo_Allowed");
Qv_Formula active_if_any(any_part, "active_if_any");

void Qv_Create_Clear_Commands() {
  Qv_Delete_Objects_Command = Qv_Make_Editing_Prototype("Delete_Objects_Command", "Clear", "DELETE",
                                                        &Qv_Active_If_Selection, &delete_objects);
  Qv_Delete_Objects_Command.Set(SLOT_FOR_THIS_COMMAND_INACTIVE, CLEAR_INACTIVE, create_or_set)
      .Set(INTERNAL_OBJECT_MODIFIED_PLACES, 0, create_or_set);
  Qv_Set_Undo_Family(Qv_Delete_Objects_Command,
                     {&delete_objects_undo, &delete_objects_sel_undo, &Qv_Delete_Selective_Undo_Allowed,
                      &delete_objects_sel_repeat, Qv_No_Value, &delete_objects_sel_repeat_new, Qv_No_Value});

  Qv_Delete_All_Objects_Command = Qv_Make_Editing_Prototype(
      "Delete_All_Objects_Command", "Clear All", "CONTROL_DELETE", &active_if_any, &delete_all_objects);
  Qv_Delete_All_Objects_Command.Set(SLOT_FOR_THIS_COMMAND_INACTIVE, CLEAR_INACTIVE, create_or_set)
      .Set(INTERNAL_OBJECT_MODIFIED_PLACES, 0, create_or_set);
  // Clear All shares the undo methods of Clear. Its repeat runs Delete_Selection on the recorded
  // objects, so parts added since then stay. A repeat on a new selection is not offered: its
  // method is 0 and the test for it returns false.
  Qv_Set_Undo_Family(Qv_Delete_All_Objects_Command,
                     {&delete_objects_undo, &delete_objects_sel_undo, &Qv_Delete_Selective_Undo_Allowed,
                      &delete_objects_sel_repeat, Qv_No_Value, 0, Qv_Selective_New_Allowed_Return_False.Get_Wrapper()});

  Qv_Cut_Objects_Command = Qv_Make_Editing_Prototype("Cut_Objects_Command", "Cut", "CONTROL_x",
                                                     &Qv_Active_If_Selection, &cut_objects);
  Qv_Cut_Objects_Command.Set(CLIPBOARD, 0, create_or_set)
      .Set(INTERNAL_OLD_CLIPBOARD_OBJECTS, 0, create_or_set)
      .Set(SLOT_FOR_THIS_COMMAND_INACTIVE, CUT_INACTIVE, create_or_set);
  // Cut needs methods of its own because they pass cut as true, which brings the clipboard into
  // undo, redo and repeat. The test for a selective undo is shared, since it looks at the removed
  // objects alone.
  Qv_Set_Undo_Family(Qv_Cut_Objects_Command,
                     {&cut_objects_undo, &cut_objects_sel_undo, &Qv_Delete_Selective_Undo_Allowed,
                      &cut_objects_sel_repeat, Qv_No_Value, &cut_objects_sel_repeat_new, Qv_No_Value});
}
