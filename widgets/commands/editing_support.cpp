/*
 * Carries out the work that the editing commands have in common. A command first finds its
 * selection widget, whose VALUE is the selection and whose OPERATES_ON is the group holding the
 * objects. The selection is then sorted bottom first, and the sorted list can be copied, removed
 * from the group or put back at remembered places. Clipboard storing keeps the replaced list on
 * the command itself, so undo needs no other state. The last functions fill in the slots of new
 * command prototypes.
 */
#include "widgets/commands/editing_support.h"

#include <iostream>
#include <unordered_map>
#include <vector>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/redraw/stacking.h"
#include "interactors/commands/command.h"
#include "interactors/commands/inactive_commands.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/placement/inter_location.h"
#include "values_objects/support/fatal_error.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/selection/selection_support.h"
#include "windows_layer/input/input_char.h"

using namespace qv_selection;

Qv_Object Qv_Global_Clipboard;

namespace {

bool Tracing_Slots() { return Qv_Trace_Code_Is_On(Qv_TRACE_SETTING_SLOTS); }

// The ancestor of the object that is a direct part of the group (the object
// itself when it is one), or the null object.
Qv_Object Part_Holding(const Qv_Object& object, const Qv_Object& group) {
  Qv_Object current = object;
  while (current.Valid()) {
    const Qv_Object owner = current.Get_Owner_Object();
    if (owner == group) return current;
    current = owner;
  }
  // The climb passed the topmost owner without meeting the group, so the object lies outside it.
  return Qv_Object();
}

[[noreturn]] void Stop_Not_In_Group(const std::vector<Qv_Object>& remaining, const Qv_Object& group) {
  Qv_Value_List list;
  for (const Qv_Object& object : remaining) list.Add(object, true, false);
  std::cerr << "** Quarvel error: Selected parts " << Qv_Value(list) << " not in group " << group << std::endl;
  Qv_Fatal_Error();
}

// The walk of the group's parts, bottom first, taking each selected part in
// turn. While nothing has been taken, a part holding the first selected
// object that concerns it (before the part itself in the selection) means
// the selection is ordered within that part instead. Looking the parts up in
// a table keeps the walk linear in the parts and the selection.
Qv_Value_List Sort_Within(const std::vector<Qv_Object>& selection, const Qv_Object& group) {
  struct Entry {
    int count = 0;               // how often the part itself is selected
    int first_self = -1;         // its first place in the selection
    int first_inside = -1;       // the first place of an object inside it
  };
  // Keyed by the object's data pointer, so a part from the group's list finds the entry made for
  // it from the selection.
  std::unordered_map<const void*, Entry> entries;
  for (int i = 0; i < static_cast<int>(selection.size()); ++i) {
    const Qv_Object part = Part_Holding(selection[i], group);
    if (!part.Valid()) continue;
    Entry& entry = entries[part.Data()];
    if (part == selection[i]) {
      if (entry.count++ == 0) entry.first_self = i;
    } else if (entry.first_inside < 0) {
      entry.first_inside = i;
    }
  }
  Qv_Value_List result;
  int taken = 0;
  for (const Qv_Object& part : Objects_Of(List_Slot(group, GRAPHICAL_PARTS))) {
    const auto found = entries.find(part.Data());
    if (found == entries.end()) continue;
    Entry& entry = found->second;
    // For the selection {x, A} with x inside A, first_inside is 0 and first_self is 1, so the
    // order is sought within A; for {A, x} it is not.
    const bool inside_first =
        entry.first_inside >= 0 && (entry.first_self < 0 || entry.first_inside < entry.first_self);
    // The whole selection goes down, so its members must all lie under this part. With x inside A
    // and B a sibling of A, the selection {x, B} descends into A, fails to find B there and stops
    // the program. Once a part has been taken there is no descent, and an object inside a later
    // part ends up among the remaining ones.
    if (taken == 0 && inside_first) return Sort_Within(selection, part);
    if (entry.count > 0) {
      // One visit uses up one mention. A part selected twice but listed once in the group leaves
      // taken short of the selection's size and stops the program, so a selection must not repeat
      // an object.
      --entry.count;
      entry.first_self = -1;
      result.Add(part, true, false);
      ++taken;
    }
  }
  if (taken < static_cast<int>(selection.size())) {
    std::vector<Qv_Object> remaining;
    std::unordered_map<const void*, int> left_to_skip;
    // Counts what was sorted, so that the message names just the selected objects that were not
    // placed, in selection order. An object absent from the result gets a count of 0 and is
    // reported.
    for (const Qv_Object& object : Objects_Of(result)) ++left_to_skip[object.Data()];
    for (const Qv_Object& object : selection) {
      int& skip = left_to_skip[object.Data()];
      if (skip > 0) {
        --skip;
      } else {
        remaining.push_back(object);
      }
    }
    Stop_Not_In_Group(remaining, group);
  }
  return result;
}

bool Active_If_Selection(const Qv_Object& command) {
  const Qv_Object widget = Qv_Selection_Widget_Of(command);
  // Without a widget there is no selection to act on, so the command is inactive.
  if (!widget.Valid()) return false;
  const Qv_Value_List selection = List_Slot(widget, VALUE);
  return selection.Length() > 0 && Qv_Objects_Allow_Command(selection, command);
}

Qv_Value active_if_selection(const Qv_Object& command) { return Qv_Value(Active_If_Selection(command)); }

}  // namespace

Qv_Formula Qv_Active_If_Selection(active_if_selection, "Qv_Active_If_Selection");

Qv_Object Qv_Selection_Widget_Of(const Qv_Object& command) {
  const Qv_Value& own = command.Get(SELECTION_WIDGET, missing_as_zero);
  // Prototypes made here hold 0 in this slot, which sends the search on to the widget holding the
  // command.
  if (own.Is_Nonzero()) return Qv_Object_In(own);
  return Qv_Object_In(Object_Slot(command, SAVED_OLD_OWNER), SELECTION_WIDGET, missing_as_zero);
}

Qv_Value_List Qv_Sort_By_Stacking_Order(const Qv_Value_List& selection, const Qv_Object& group) {
  return Sort_Within(Objects_Of(selection), group);
}

Qv_Sorted_Selection Qv_Sorted_Selection_Of(const Qv_Object& widget) {
  const Qv_Object group(widget.Get(OPERATES_ON));
  return {Qv_Sort_By_Stacking_Order(List_Slot(widget, VALUE), group), group};
}

Qv_Object Qv_Next_Part_After(const Qv_Object& object, const Qv_Object& group) {
  Qv_Value_List parts = List_Slot(group, GRAPHICAL_PARTS);
  parts.Move_First();
  if (!parts.Find(object)) return Qv_Object();
  // In the bottom-first parts [A, B, C], B gives C, while C runs off the end and gives the null
  // object.
  parts.Move_Next();
  return parts.No_Current_Item() ? Qv_Object() : Qv_Object_In(parts.Get());
}

Qv_Value_List Qv_Copy_List_With_Offset(const Qv_Value_List& objects, const Qv_Object& target, int offset) {
  Qv_Value_List copies;
  for (const Qv_Object& object : Objects_Of(objects)) {
    const Qv_Object copy = object.Copy();
    if (offset != 0) {
      // Shifted before any conversion, so the offset counts in the original owner's coordinates:
      // with an offset of 10, a LEFT of 30 becomes 40 there and is then translated.
      copy.Set(LEFT, Int_Slot(copy, LEFT) + offset);
      copy.Set(TOP, Int_Slot(copy, TOP) + offset);
    }
    const Qv_Object owner = object.Get_Owner_Object();
    if (target.Valid() && owner.Valid() && owner != target) {
      Qv_Inter_Location location = Qv_Inter_Location::From_Object(copy);
      // The copy has no owner of its own, so its position must be tied to the original's owner
      // before it can be translated.
      location.Set_Ref_Obj(owner, true);
      if (location.Translate_To(target)) {
        // The reference is dropped again before applying, because the copy is still ownerless; the
        // numbers are now those of the target.
        location.Set_Ref_Obj(Qv_Object(), true);
        location.Apply_To_Object(copy, true);
      }
    }
    copies.Add(copy, true, false);
  }
  return copies;
}

Qv_Object Qv_Clipboard_Of(const Qv_Object& command) {
  const Qv_Object own = Object_Slot(command, CLIPBOARD);
  return own.Valid() ? own : Qv_Global_Clipboard;
}

void Qv_Store_Copies_In_Clipboard(const Qv_Object& command, const Qv_Value_List& objects) {
  const Qv_Object group = Object_Slot(Qv_Selection_Widget_Of(command), OPERATES_ON);
  const Qv_Value_List copies = Qv_Copy_List_With_Offset(objects, group, 0);
  const Qv_Object clipboard = Qv_Clipboard_Of(command);
  // Must be read before the new list is set, or undo would have nothing to give back.
  const Qv_Value kept = clipboard.Get(VALUE, missing_as_zero);
  clipboard.Set(VALUE, copies, create_or_set);
  command.Set(INTERNAL_OLD_CLIPBOARD_OBJECTS, kept, create_or_set);
}

// Works one way only: the list it overwrites is not kept, so a redo has to store copies anew.
void Qv_Restore_Clipboard(const Qv_Object& command) {
  Qv_Clipboard_Of(command).Set(VALUE, command.Get(INTERNAL_OLD_CLIPBOARD_OBJECTS, missing_as_zero), create_or_set);
}

void Qv_Remove_Parts_From_Group(const Qv_Object& group, const Qv_Value_List& objects) {
  if (Tracing_Slots()) {
    std::cout << "++ `Deleting' objects " << Qv_Value(objects) << " by removing them from " << group << std::endl;
  }
  // The objects are detached, not destroyed, so undo can add the same ones back.
  for (const Qv_Object& object : Objects_Of(objects)) group.Remove_Part(object);
}

void Qv_Add_Back_Parts(const Qv_Object& group, const Qv_Value_List& objects) {
  if (Tracing_Slots()) std::cout << "++ Adding parts " << Qv_Value(objects) << " to " << group << std::endl;
  for (const Qv_Object& object : Objects_Of(objects)) {
    // An object that already has an owner, whichever it is, stays where it is.
    if (!object.Get_Owner_Object().Valid()) group.Add_Part(object);
  }
}

// The places are the parts that stood right above each object, as Qv_Next_Part_After gives them; a
// null place means the top. With parts [A, B, C, D] and B and C removed, the places are C and D.
void Qv_Put_Back_Parts(const Qv_Object& group, const Qv_Value_List& objects, const Qv_Value_List& places,
                       bool re_add) {
  const std::vector<Qv_Object> items = Objects_Of(objects);
  const std::vector<Qv_Object> above = Objects_Of(places);
  if (items.size() != above.size()) Qv_Fatal_Error("** Lists not the same length in put_back");
  if (Tracing_Slots()) std::cout << "++ Adding parts " << Qv_Value(objects) << " to " << group << std::endl;
  // Runs from the topmost object down, because an object's place may itself be in the list: C goes
  // below D first, and then B finds C back in the group. In the other order B would not find C and
  // would land on top.
  for (std::size_t i = items.size(); i-- > 0;) {
    const Qv_Object& object = items[i];
    if (re_add && !object.Get_Owner_Object().Valid()) group.Add_Part(object);
    const Qv_Object& place = above[i];
    if (place.Valid() && place.Get_Owner_Object() == object.Get_Owner_Object()) {
      Qv_Move_Object(object, place, false);
    } else {
      Qv_To_Top(object);
    }
  }
}

void Qv_Select_Modified_Objects(const Qv_Object& command, const Qv_Object& widget) {
  widget.Set(VALUE, command.Get(OBJECT_MODIFIED, missing_as_zero), create_or_set);
}

Qv_Object Qv_Make_Editing_Prototype(const char* name, const char* label, const char* accelerator,
                                    const Qv_Formula* active, const Qv_Value& do_method) {
  Qv_Object prototype = Qv_Command.Create(name);
  if (active != nullptr) {
    // A constraint rather than a fixed value, so ACTIVE follows the selection instead of keeping
    // its state at start-up.
    prototype.Set(ACTIVE, active->Make_Constraint(), create_or_set);
  } else {
    prototype.Set(ACTIVE, true, create_or_set);
  }
  prototype.Set(LABEL, label, create_or_set)
      .Set(DO_METHOD, do_method, create_or_set)
      .Set(SELECTION_WIDGET, 0, create_or_set);
  if (accelerator != nullptr) prototype.Set(ACCELERATOR, Qv_Input_Char(accelerator).Pack_As_Value(), create_or_set);
  return prototype;
}

// One method serves both undo and redo, so it has to work in both directions, as cycle_value_undo
// does by swapping its two values. An explicit 0 is stored, unlike Qv_No_Value, and so replaces
// what Qv_Command would supply.
void Qv_Set_Undo_Family(const Qv_Object& prototype, const Qv_Undo_Family& family) {
  const auto set = [&](Qv_Slot_Key key, const Qv_Value& value) {
    if (value.Has_Value()) prototype.Set(key, value, create_or_set);
  };
  set(UNDO_METHOD, family.undo);
  set(REDO_METHOD, family.undo);
  set(SELECTIVE_UNDO_METHOD, family.selective_undo);
  set(SELECTIVE_UNDO_ALLOWED, family.selective_undo_allowed);
  set(SELECTIVE_REPEAT_SAME_METHOD, family.repeat_same);
  set(SELECTIVE_REPEAT_SAME_ALLOWED, family.repeat_same_allowed);
  set(SELECTIVE_REPEAT_ON_NEW_METHOD, family.repeat_on_new);
  set(SELECTIVE_REPEAT_NEW_ALLOWED, family.repeat_new_allowed);
}
