/*
 * Holds two pairs of commands. Undo and Redo find the undo handler of a window and ask it to
 * perform the step, and their active formulas look at the same handler entries. To Top and To
 * Bottom share one routine that takes the sorted selection, records each object's upper neighbour
 * on the command and restacks. Their undo toggles between putting the objects back and moving them
 * again, steered by HAS_BEEN_UNDONE, so it depends on the list, group and places that the last run
 * stored. Thin wrappers fix the direction and mode and are registered for the prototypes.
 */
#include "widgets/commands/stacking_commands.h"

#include <iostream>
#include <vector>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/redraw/stacking.h"
#include "interactors/commands/command.h"
#include "interactors/commands/selective_undo.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/support/fatal_error.h"
#include "widgets/commands/editing_support.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/selection/selection_support.h"

using namespace qv_selection;

Qv_Object Qv_Undo_Command;
Qv_Object Qv_Redo_Command;
Qv_Object Qv_To_Top_Objects_Command;
Qv_Object Qv_To_Bottom_Objects_Command;

namespace {

// The handler's UNDO_ALLOWED or REDO_ALLOWED as an object.
Qv_Object Allowed_Entry(const Qv_Object& handler, Qv_Slot_Key key) {
  return Qv_Object_In(handler, key, 0);
}

// Does nothing when there is no handler or no entry to act on, so it may be called while the
// command is inactive. The command itself changes nothing; the handler's own method does the step.
void Undo_Or_Redo(const Qv_Object& command, bool undo) {
  const Qv_Object handler = Qv_Editing_Undo_Handler_Of(command);
  if (!handler.Valid()) return;
  const Qv_Object entry = Allowed_Entry(handler, undo ? UNDO_ALLOWED : REDO_ALLOWED);
  if (!entry.Valid()) return;
  if (!undo && Qv_Trace_Code_Is_On(Qv_TRACE_SHORT)) std::cout << "Redo command " << entry << std::endl;
  // The method is read from the handler, not from the command, so each handler can bring its own
  // way of undoing.
  const Qv_Object_Method perform(handler.Get(undo ? PERFORM_UNDO : PERFORM_REDO));
  if (undo && Qv_Trace_Code_Is_On(Qv_TRACE_SHORT)) std::cout << "Undoing command " << entry << std::endl;
  perform(handler);
}

void do_undo(Qv_Object command) { Undo_Or_Redo(command, true); }
void do_redo(Qv_Object command) { Undo_Or_Redo(command, false); }
// This is the test Undo_Or_Redo makes before acting, so the active state and the effect of the
// command agree.
Qv_Value can_undo(const Qv_Object& command) {
  return Qv_Value(Allowed_Entry(Qv_Editing_Undo_Handler_Of(command), UNDO_ALLOWED).Valid());
}
Qv_Value can_redo(const Qv_Object& command) {
  return Qv_Value(Allowed_Entry(Qv_Editing_Undo_Handler_Of(command), REDO_ALLOWED).Valid());
}

// Raises the objects to the top bottom first, or lowers them to the bottom
// top first: either way they keep their relative order.
void Move_All(const std::vector<Qv_Object>& objects, bool to_top) {
  if (to_top) {
    // With parts abcd and objects a and c, raising a gives bcda and raising c gives bdac: a is
    // still below c. The other order would leave c below a.
    for (const Qv_Object& object : objects) Qv_To_Top(object);
  } else {
    // With the same parts and objects, lowering c gives cabd and lowering a gives acbd, so a ends
    // up below c again.
    for (auto object = objects.rbegin(); object != objects.rend(); ++object) Qv_To_Bottom(*object);
  }
}

// Serves first runs and repeats alike: the objects come from the current selection, and each call
// replaces the recorded list, group and places. HAS_BEEN_UNDONE is reset so that the next undo
// puts the objects back instead of moving them again.
void Raise_Or_Lower(const Qv_Object& command, bool to_top) {
  const Qv_Sorted_Selection sorted = Qv_Sorted_Selection_Of(Qv_Selection_Widget_Of(command));
  command.Set(OBJECT_MODIFIED, sorted.objects, create_or_set)
      .Set(SAVED_OLD_OBJECT_OWNER, sorted.group, create_or_set)
      .Set(HAS_BEEN_UNDONE, false, create_or_set);
  if (Qv_Trace_Code_Is_On(Qv_TRACE_SETTING_SLOTS)) {
    std::cout << "++ Moving parts " << Qv_Value(sorted.objects) << (to_top ? " to top" : " to bottom") << std::endl;
  }
  const std::vector<Qv_Object> objects = Objects_Of(sorted.objects);
  Qv_Value_List places;
  for (const Qv_Object& object : objects) {
    // The place is read before the object moves, since afterwards its neighbour is a different
    // one. When raising, a place reflects the raises already done: for c and d in abcd, c's place
    // is d, and once c is on top d's place is c.
    places.Add(Qv_Next_Part_After(object, sorted.group), true, false);
    if (to_top) Qv_To_Top(object);
  }
  // Lowering waits until all the places are known, so these describe the starting order. For b and
  // c in abcd they are c and d, and the parts then become bcad.
  if (!to_top) Move_All(objects, false);
  // The places are parallel to OBJECT_MODIFIED, one per object, and VALUE is their number.
  command.Set(INTERNAL_OBJECT_MODIFIED_PLACES, places, create_or_set)
      .Set(VALUE, static_cast<int>(objects.size()), create_or_set);
}

void Stacking_Undo_Worker(const Qv_Object& command, bool undo, bool selective, bool repeat_on_new, bool to_top) {
  if (!undo) {
    // Raise_Or_Lower works from the selection, so a plain repeat first selects the recorded
    // objects. A repeat on new skips this and takes the selection as it stands.
    if (!repeat_on_new) Qv_Select_Modified_Objects(command, Qv_Selection_Widget_Of(command));
    Raise_Or_Lower(command, to_top);
    return;
  }
  // The repeat wrappers also pass selective as true, but they have returned above and do not reach
  // this test.
  if (selective) Qv_Fatal_Error("Selective Undo of to top not allowed");
  const Qv_Value_List objects = List_Slot(command, OBJECT_MODIFIED);
  const bool undone = static_cast<bool>(command.Get(HAS_BEEN_UNDONE, missing_as_zero));
  // The first undo finds false, puts the parts back and stores true. The next call finds true,
  // moves the objects again and stores false. A missing slot reads as false.
  if (!undone) {
    Qv_Put_Back_Parts(Object_Slot(command, SAVED_OLD_OBJECT_OWNER), objects,
                      List_Slot(command, INTERNAL_OBJECT_MODIFIED_PLACES), false);
  } else {
    // Redo moves the recorded objects whatever is selected now, and leaves the recorded places
    // alone so that a further undo can use them.
    Move_All(Objects_Of(objects), to_top);
  }
  command.Set(HAS_BEEN_UNDONE, !undone, create_or_set);
}

void to_top(Qv_Object command) { Raise_Or_Lower(command, true); }
void to_bottom(Qv_Object command) { Raise_Or_Lower(command, false); }
void top_undo(Qv_Object command) { Stacking_Undo_Worker(command, true, false, false, true); }
void top_repeat(Qv_Object command) { Stacking_Undo_Worker(command, false, true, false, true); }
// The list handed in is ignored: the objects come from the selection widget.
void top_repeat_new(Qv_Object command, Qv_Value) { Stacking_Undo_Worker(command, false, true, true, true); }
void bottom_undo(Qv_Object command) { Stacking_Undo_Worker(command, true, false, false, false); }
void bottom_repeat(Qv_Object command) { Stacking_Undo_Worker(command, false, true, false, false); }
void bottom_repeat_new(Qv_Object command, Qv_Value) { Stacking_Undo_Worker(command, false, true, true, false); }

// Undo and Redo take part in no history: every undo-family slot is 0 and
// every allowed test says no.
void Never_Recorded(const Qv_Object& prototype) {
  // Set on the prototype, not during a run: neither do method here touches this slot.
  prototype.Set(IMPLEMENTATION_PARENT, true, create_or_set);
  Qv_Set_Undo_Family(prototype, {0, 0, Qv_Selective_Allowed_Return_False.Get_Wrapper(), 0,
                                 Qv_Selective_Allowed_Return_False.Get_Wrapper(), 0,
                                 Qv_Selective_New_Allowed_Return_False.Get_Wrapper()});
}

Qv_Object Stacking_Prototype(const char* name, const char* label, const char* accelerator, const Qv_Value& do_method,
                             Qv_Slot_Key inactive_key, const Qv_Value& undo, const Qv_Value& repeat,
                             const Qv_Value& repeat_new) {
  // Common to To Top and To Bottom, which differ in names, key, inactive slot and methods.
  // Selective undo gets no method and an allowed test that says no, in keeping with the fatal
  // error in the worker.
  const Qv_Object prototype =
      Qv_Make_Editing_Prototype(name, label, accelerator, &Qv_Active_If_Selection, do_method);
  prototype.Set(SLOT_FOR_THIS_COMMAND_INACTIVE, inactive_key, create_or_set)
      .Set(INTERNAL_OBJECT_MODIFIED_PLACES, 0, create_or_set);
  Qv_Set_Undo_Family(prototype, {undo, 0, Qv_Selective_Allowed_Return_False.Get_Wrapper(), repeat, Qv_No_Value,
                                 repeat_new, Qv_No_Value});
  return prototype;
}

}  // namespace

Qv_Registered_Method<Qv_Object_Method_Type> undo_cmd_do_undo(do_undo, "undo_cmd_do_undo");
Qv_Registered_Method<Qv_Object_Method_Type> redo_cmd_do_redo(do_redo, "redo_cmd_do_redo");
// These formulas supply the active state of the two commands, while the registered methods above
// do the work.
Qv_Formula undo_cmd_active(can_undo, "undo_cmd_active");
Qv_Formula redo_cmd_active(can_redo, "redo_cmd_active");
Qv_Registered_Method<Qv_Object_Method_Type> to_top_objects(to_top, "to_top_objects");
Qv_Registered_Method<Qv_Object_Method_Type> to_bottom_objects(to_bottom, "to_bottom_objects");
Qv_Registered_Method<Qv_Object_Method_Type> to_top_objects_undo(top_undo, "to_top_objects_undo");
Qv_Registered_Method<Qv_Object_Method_Type> to_top_objects_sel_repeat(top_repeat, "to_top_objects_sel_repeat");
Qv_Registered_Method<Qv_Selective_Repeat_New_Method_Type> to_top_objects_sel_repeat_new(
    top_repeat_new, "to_top_objects_sel_repeat_new");
Qv_Registered_Method<Qv_Object_Method_Type> to_bottom_objects_undo(bottom_undo, "to_bottom_objects_undo");
Qv_Registered_Method<Qv_Object_Method_Type> to_bottom_objects_sel_repeat(bottom_repeat,
                                                                         "to_bottom_objects_sel_repeat");
Qv_Registered_Method<Qv_Selective_Repeat_New_Method_Type> to_bottom_objects_sel_repeat_new(
    bottom_repeat_new, "to_bottom_objects_sel_repeat_new");

Qv_Object Qv_Editing_Undo_Handler_Of(const Qv_Object& command) {
  const Qv_Object widget = Qv_Selection_Widget_Of(command);
  Qv_Object window = Object_Slot(widget, WINDOW);
  // The choice falls on the window, not on the handler: if the selection widget has a window
  // without a handler, the window of the command's holder is not tried.
  if (!window.Valid()) window = Object_Slot(Object_Slot(command, SAVED_OLD_OWNER), WINDOW);
  return Object_Slot(window, UNDO_HANDLER);
}

void Qv_Create_Undo_Redo_Commands() {
  // The wrappers and formulas are passed by address, so they have to outlive the prototypes; as
  // globals they do.
  Qv_Undo_Command = Qv_Make_Editing_Prototype("Undo_Command", "Undo", "CONTROL_z", &undo_cmd_active, &undo_cmd_do_undo);
  Never_Recorded(Qv_Undo_Command);
  Qv_Redo_Command =
      Qv_Make_Editing_Prototype("Redo_Command", "Redo", "CONTROL_SHIFT_Z", &redo_cmd_active, &redo_cmd_do_redo);
  Never_Recorded(Qv_Redo_Command);
}

void Qv_Create_Stacking_Commands() {
  // Each direction must get its own undo and repeat methods, because the direction is fixed in the
  // wrapper and not stored on the command.
  Qv_To_Top_Objects_Command =
      Stacking_Prototype("To_Top_Objects_Command", "To Top", "CONTROL_>", &to_top_objects, TO_TOP_INACTIVE,
                         &to_top_objects_undo, &to_top_objects_sel_repeat, &to_top_objects_sel_repeat_new);
  Qv_To_Bottom_Objects_Command = Stacking_Prototype(
      "To_Bottom_Objects_Command", "To Bottom", "CONTROL_<", &to_bottom_objects, TO_BOTTOM_INACTIVE,
      &to_bottom_objects_undo, &to_bottom_objects_sel_repeat, &to_bottom_objects_sel_repeat_new);
}
