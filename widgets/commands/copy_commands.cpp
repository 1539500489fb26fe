/*
 * Copies the selection to the clipboard, pastes the clipboard into the operated group, and
 * duplicates the selection within its group. Paste and Duplicate add new objects on top, select
 * them and record them in OBJECT_MODIFIED, so one routine, Unpaste_Or_Repaste, can undo and redo
 * both. Copy changes no group, and its undo deals with the clipboard alone. As with the clear
 * commands, HAS_BEEN_UNDONE decides between undo and redo, and a repeat runs the command's work
 * again. The prototypes are made at the end, where each gets its own set of undo methods.
 */
#include "widgets/commands/copy_commands.h"

#include "interactors/commands/command.h"
#include "interactors/commands/selective_undo.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/support/fatal_error.h"
#include "widgets/commands/editing_support.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/selection/selection_support.h"

using namespace qv_selection;

Qv_Object Qv_Copy_Objects_Command;
Qv_Object Qv_Paste_Objects_Command;
Qv_Object Qv_Duplicate_Objects_Command;

namespace {

// Passed as the offset for the visible duplicates. The stored pattern is copied with 0 instead.
constexpr int duplicate_offset = 10;

// The widget's selection stays as it is. The original objects are recorded besides their copies
// because a redo and a repeat copy them again.
void Copy(Qv_Object command) {
  const Qv_Sorted_Selection sorted = Qv_Sorted_Selection_Of(Qv_Selection_Widget_Of(command));
  command.Set(OBJECT_MODIFIED, sorted.objects, create_or_set)
      .Set(HAS_BEEN_UNDONE, false, create_or_set)
      .Set(SAVED_OLD_OBJECT_OWNER, sorted.group, create_or_set);
  Qv_Store_Copies_In_Clipboard(command, sorted.objects);
  command.Set(VALUE, sorted.objects.Length(), create_or_set);
}

// Adds the new objects on top of the group, selects them and records them.
void Add_And_Select(const Qv_Object& command, const Qv_Object& widget, const Qv_Object& group,
                    const Qv_Value_List& added) {
  command.Set(HAS_BEEN_UNDONE, false, create_or_set).Set(OBJECT_MODIFIED, added, create_or_set);
  Qv_Add_Back_Parts(group, added);
  // The old selection must be read before the widget's VALUE is overwritten two statements below;
  // it is what an undo selects again.
  command.Set(OLD_VALUE, widget.Get(VALUE, missing_as_zero), create_or_set)
      .Set(VALUE, added.Length(), create_or_set);
  widget.Set(VALUE, added, create_or_set);
}

// The clipboard's objects are copied once more on the way into the group. The clipboard keeps its
// own set, so a second paste gives further new objects rather than moving the first ones.
void Paste(Qv_Object command) {
  const Qv_Object clipboard = Qv_Clipboard_Of(command);
  const Qv_Object widget = Qv_Selection_Widget_Of(command);
  const Qv_Object group(widget.Get(OPERATES_ON));
  Add_And_Select(command, widget, group, Qv_Copy_List_With_Offset(List_Slot(clipboard, VALUE), Qv_Object(), 0));
  // Add_And_Select does not record the group, and an undo finds it in this slot.
  command.Set(SAVED_OLD_OBJECT_OWNER, group, create_or_set);
}

// Makes two sets of copies: the shifted ones go into the group, and an unshifted set is kept in
// START_OBJECT as the pattern for a repeat.
void Duplicate(Qv_Object command) {
  const Qv_Object widget = Qv_Selection_Widget_Of(command);
  const Qv_Sorted_Selection sorted = Qv_Sorted_Selection_Of(widget);
  const Qv_Value_List copies = Qv_Copy_List_With_Offset(sorted.objects, sorted.group, duplicate_offset);
  command.Set(HAS_BEEN_UNDONE, false, create_or_set);
  Qv_Add_Back_Parts(sorted.group, copies);
  // The pattern is a copy, so a repeat gives the objects as they were at this moment, even if the
  // originals have been changed or removed since. It is taken with offset 0 because the repeat
  // adds the 10 itself; a pattern made from the duplicates would end up at 20.
  command.Set(OBJECT_MODIFIED, copies, create_or_set)
      .Set(START_OBJECT, Qv_Copy_List_With_Offset(sorted.objects, sorted.group, 0), create_or_set)
      .Set(OLD_VALUE, widget.Get(VALUE, missing_as_zero), create_or_set)
      .Set(SAVED_OLD_OBJECT_OWNER, sorted.group, create_or_set)
      .Set(VALUE, copies.Length(), create_or_set);
  widget.Set(VALUE, copies, create_or_set);
}

// Repeats are handled first and return, so the check on selective concerns undo calls alone. Undo
// and redo touch neither the group nor the selection.
void Copy_Undo_Worker(const Qv_Object& command, bool undo, bool selective, bool repeat_on_new) {
  if (!undo) {
    if (!repeat_on_new) Qv_Select_Modified_Objects(command, Qv_Selection_Widget_Of(command));
    Copy(command);
    return;
  }
  if (selective) Qv_Fatal_Error("** Shouldn't be possible to selective undo");
  const bool undone = static_cast<bool>(command.Get(HAS_BEEN_UNDONE, missing_as_zero));
  if (!undone) {
    Qv_Restore_Clipboard(command);
  } else {
    // A redo makes new copies of the recorded objects, which therefore show the state those
    // objects have now.
    Qv_Store_Copies_In_Clipboard(command, List_Slot(command, OBJECT_MODIFIED));
  }
  command.Set(HAS_BEEN_UNDONE, !undone, create_or_set);
}

// Takes pasted or duplicated objects away again, or puts them back.
void Unpaste_Or_Repaste(const Qv_Object& command, bool selective) {
  const Qv_Object widget = Qv_Selection_Widget_Of(command);
  const Qv_Object group = Object_Slot(command, SAVED_OLD_OBJECT_OWNER);
  const Qv_Value_List objects = List_Slot(command, OBJECT_MODIFIED);
  const bool undone = static_cast<bool>(command.Get(HAS_BEEN_UNDONE, missing_as_zero));
  if (!undone) {
    Qv_Remove_Parts_From_Group(group, objects);
    // A plain undo also brings back the selection from before the command; after a selective undo
    // the widget's VALUE is left as it stands.
    if (!selective) widget.Set(VALUE, command.Get(OLD_VALUE, missing_as_zero), create_or_set);
  } else {
    Qv_Add_Back_Parts(group, objects);
    widget.Set(VALUE, objects, create_or_set);
  }
  command.Set(HAS_BEEN_UNDONE, !undone, create_or_set);
}

// A repeat is simply a new Paste: it takes what the clipboard holds at that time, which may differ
// from what this command pasted before.
void Paste_Undo_Worker(const Qv_Object& command, bool undo, bool selective) {
  if (undo) {
    Unpaste_Or_Repaste(command, selective);
  } else {
    Paste(command);
  }
}

// Undo and redo are the same as for Paste. The rest is the repeat, which differs from Duplicate in
// taking its objects from the pattern.
void Duplicate_Undo_Worker(const Qv_Object& command, bool undo, bool selective, bool repeat_on_new) {
  if (undo) {
    Unpaste_Or_Repaste(command, selective);
    return;
  }
  const Qv_Object widget = Qv_Selection_Widget_Of(command);
  Qv_Value_List pattern = List_Slot(command, START_OBJECT);
  Qv_Object group = Object_Slot(command, SAVED_OLD_OBJECT_OWNER);
  // On a new selection the pattern is made from that selection and stored, so a later repeat of
  // this command follows the new objects.
  if (repeat_on_new) {
    const Qv_Sorted_Selection sorted = Qv_Sorted_Selection_Of(widget);
    pattern = Qv_Copy_List_With_Offset(sorted.objects, Qv_Object(), 0);
    command.Set(START_OBJECT, pattern, create_or_set);
    group = sorted.group;
  }
  // The pattern is copied again instead of being added itself. It stays out of the group and can
  // serve any number of repeats.
  Add_And_Select(command, widget, group, Qv_Copy_List_With_Offset(pattern, group, duplicate_offset));
}

// The arguments are undo, selective and, for Copy and Duplicate, repeat_on_new. Repeats pass
// selective as true, but the workers do not look at it when undo is false.
void copy_undo(Qv_Object command) { Copy_Undo_Worker(command, true, false, false); }
void copy_repeat(Qv_Object command) { Copy_Undo_Worker(command, false, true, false); }
void copy_repeat_new(Qv_Object command, Qv_Value) { Copy_Undo_Worker(command, false, true, true); }
void paste_undo(Qv_Object command) { Paste_Undo_Worker(command, true, false); }
void paste_selective_undo(Qv_Object command) { Paste_Undo_Worker(command, true, true); }
void paste_repeat(Qv_Object command) { Paste_Undo_Worker(command, false, true); }
void duplicate_undo(Qv_Object command) { Duplicate_Undo_Worker(command, true, false, false); }
void duplicate_selective_undo(Qv_Object command) { Duplicate_Undo_Worker(command, true, true, false); }
void duplicate_repeat(Qv_Object command) { Duplicate_Undo_Worker(command, false, true, false); }
void duplicate_repeat_new(Qv_Object command, Qv_Value) { Duplicate_Undo_Worker(command, false, true, true); }

// A null clipboard gives false before its list is read, so Paste is inactive both without a
// clipboard and with an empty one.
Qv_Value clipboard_has_copies(const Qv_Object& command) {
  const Qv_Object clipboard = Qv_Clipboard_Of(command);
  return Qv_Value(clipboard.Valid() && List_Slot(clipboard, VALUE).Length() > 0);
}

}  // namespace

Qv_Registered_Method<Qv_Object_Method_Type> copy_objects(Copy, "copy_objects");
Qv_Registered_Method<Qv_Object_Method_Type> paste_objects(Paste, "paste_objects");
Qv_Registered_Method<Qv_Object_Method_Type> duplicate_objects(Duplicate, "duplicate_objects");
Qv_Registered_Method<Qv_Object_Method_Type> copy_objects_undo(copy_undo, "copy_objects_undo");
Qv_Registered_Method<Qv_Object_Method_Type> copy_objects_sel_repeat(copy_repeat, "copy_objects_sel_repeat");
Qv_Registered_Method<Qv_Selective_Repeat_New_Method_Type> copy_objects_sel_repeat_new(copy_repeat_new,
                                                                                      "copy_objects_sel_repeat_new");
Qv_Registered_Method<Qv_Object_Method_Type> paste_objects_undo(paste_undo, "paste_objects_undo");
Qv_Registered_Method<Qv_Object_Method_Type> paste_objects_sel_undo(paste_selective_undo, "paste_objects_sel_undo");
Qv_Registered_Method<Qv_Object_Method_Type> paste_objects_sel_repeat(paste_repeat, "paste_objects_sel_repeat");
Qv_Registered_Method<Qv_Object_Method_Type> duplicate_objects_undo(duplicate_undo, "duplicate_objects_undo");
Qv_Registered_Method<Qv_Object_Method_Type> duplicate_objects_sel_undo(duplicate_selective_undo,
                                                                       "duplicate_objects_sel_undo");
Qv_Registered_Method<Qv_Object_Method_Type> duplicate_objects_sel_repeat(duplicate_repeat,
                                                                         "duplicate_objects_sel_repeat");
Qv_Registered_Method<Qv_Selective_Repeat_New_Method_Type> duplicate_objects_sel_repeat_new(
    duplicate_repeat_new, "duplicate_objects_sel_repeat_new");
Qv_Formula active_if_clipboard(clipboard_has_copies, "active_if_clipboard");

void Qv_Create_Copy_Commands() {
  Qv_Copy_Objects_Command = Qv_Make_Editing_Prototype("Copy_Objects_Command", "Copy", "CONTROL_c",
                                                      &Qv_Active_If_Selection, &copy_objects);
  Qv_Copy_Objects_Command.Set(CLIPBOARD, 0, create_or_set)
      .Set(INTERNAL_OLD_CLIPBOARD_OBJECTS, 0, create_or_set)
      .Set(SLOT_FOR_THIS_COMMAND_INACTIVE, COPY_INACTIVE, create_or_set);
  // Copy has no selective undo: its method is 0 and the test for it returns false. That is the
  // rule behind the fatal error in Copy_Undo_Worker.
  Qv_Set_Undo_Family(Qv_Copy_Objects_Command,
                     {&copy_objects_undo, 0, Qv_Selective_Allowed_Return_False.Get_Wrapper(),
                      &copy_objects_sel_repeat, Qv_No_Value, &copy_objects_sel_repeat_new, Qv_No_Value});

  Qv_Paste_Objects_Command = Qv_Make_Editing_Prototype("Paste_Objects_Command", "Paste", "CONTROL_v",
                                                       &active_if_clipboard, &paste_objects);
  Qv_Paste_Objects_Command.Set(CLIPBOARD, 0, create_or_set);
  // Paste does not depend on the selection, and a repeat on a new one is refused: the method is 0
  // and its test returns false.
  Qv_Set_Undo_Family(Qv_Paste_Objects_Command,
                     {&paste_objects_undo, &paste_objects_sel_undo, Qv_No_Value, &paste_objects_sel_repeat,
                      Qv_No_Value, 0, Qv_Selective_New_Allowed_Return_False.Get_Wrapper()});

  Qv_Duplicate_Objects_Command = Qv_Make_Editing_Prototype("Duplicate_Objects_Command", "Duplicate", "CONTROL_d",
                                                           &Qv_Active_If_Selection, &duplicate_objects);
  Qv_Duplicate_Objects_Command.Set(SLOT_FOR_THIS_COMMAND_INACTIVE, DUPLICATE_INACTIVE, create_or_set)
      .Set(START_OBJECT, 0, create_or_set);
  // Duplicate has the full set, and its test for a repeat on new returns true.
  Qv_Set_Undo_Family(Qv_Duplicate_Objects_Command,
                     {&duplicate_objects_undo, &duplicate_objects_sel_undo, Qv_No_Value,
                      &duplicate_objects_sel_repeat, Qv_No_Value, &duplicate_objects_sel_repeat_new,
                      Qv_Selective_New_Allowed_Return_True.Get_Wrapper()});
}
