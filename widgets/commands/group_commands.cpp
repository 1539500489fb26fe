/*
 * Moves graphical objects between an enclosing group and a created group while keeping them at the
 * same spot on the screen, by adding or subtracting the created group's LEFT and TOP. Group and
 * Ungroup act on the widget's selection and record on the command what they changed. The two undo
 * workers read that record back, and HAS_BEEN_UNDONE tells them whether the next call is an undo
 * or a redo. Dissolved and undone groups are taken out of their owner but not destroyed, because
 * the record still refers to them. The allowed tests compare the objects' present owners with the
 * recorded or operated group.
 */
#include "widgets/commands/group_commands.h"

#include <algorithm>
#include <iostream>
#include <vector>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/groups/resize_parts_group.h"
#include "graphics/redraw/stacking.h"
#include "interactors/commands/command.h"
#include "interactors/commands/inactive_commands.h"
#include "interactors/commands/selective_undo.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/support/fatal_error.h"
#include "widgets/commands/editing_support.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/selection/selection_support.h"

using namespace qv_selection;

Qv_Object Qv_Group_Objects_Command;
Qv_Object Qv_Ungroup_Objects_Command;

namespace {

// Positions are relative to the owning group, so a change of owner needs a shift. For a group at
// 100,50, an object at 120,80 enters it with the offset -100,-50 and becomes 20,30; leaving it
// adds 100,50 again.
void Offset_Positions(const std::vector<Qv_Object>& objects, int dx, int dy) {
  for (const Qv_Object& object : objects) {
    object.Set(LEFT, Int_Slot(object, LEFT) + dx);
    object.Set(TOP, Int_Slot(object, TOP) + dy);
  }
}

// Takes the objects, in order, out of one group and (when it is valid) into
// another, each right below the given part or else on top.
void Move_Parts_Between(const Qv_Value_List& objects, const Qv_Object& from, const Qv_Object& to,
                        const Qv_Object& below) {
  if (Qv_Trace_Code_Is_On(Qv_TRACE_SETTING_SLOTS)) {
    std::cout << "++ Removing parts " << Qv_Value(objects) << " from " << from << " and adding them to " << to
              << std::endl;
  }
  for (const Qv_Object& object : Objects_Of(objects)) {
    from.Remove_Part(object);
    // Without a target the objects are left with no owner, ready for a caller to put them back
    // elsewhere or keep them for redo.
    if (!to.Valid()) continue;
    to.Add_Part(object);
    // Placing the objects one by one directly below the same part keeps their order: a, b and c
    // below P give a P, then a b P, then a b c P. Sending them to the top in turn keeps it too.
    if (below.Valid()) {
      Qv_Move_Object(object, below, false);
    } else {
      Qv_To_Top(object);
    }
  }
}

// Sizes the group to the objects' box, moves them into it in their order
// with coordinates relative to it, and gives the place (the part above) of
// the topmost object; the places of all are appended to the list first.
Qv_Object Gather_Into_Group(const Qv_Value_List& objects, Qv_Value_List& places, const Qv_Object& from,
                            const Qv_Object& group) {
  // The bounds start inverted so that the first object replaces them, which holds for coordinates
  // between -9999 and 9999. Objects at 10,20 sized 30x40 and at 50,10 sized 20x20 give left 10,
  // top 10, right 70 and bottom 60, so a group of 60x50 at 10,10. The objects then move to 0,10
  // and 40,0.
  int left = 9999, top = 9999, right = -9999, bottom = -9999;
  const std::vector<Qv_Object> items = Objects_Of(objects);
  Qv_Object last_place;
  for (const Qv_Object& object : items) {
    const int x = Int_Slot(object, LEFT), y = Int_Slot(object, TOP);
    left = std::min(left, x);
    top = std::min(top, y);
    right = std::max(right, x + Int_Slot(object, WIDTH));
    bottom = std::max(bottom, y + Int_Slot(object, HEIGHT));
    // The places must be read while the objects are still in their old group, before
    // Move_Parts_Between takes them out. An object's place can be another of the gathered objects.
    // As the list runs bottom first, the last place lies above them all, or is invalid when
    // nothing does.
    last_place = Qv_Next_Part_After(object, from);
    places.Add(last_place, true, false);
  }
  group.Set(LEFT, left).Set(TOP, top).Set(WIDTH, right - left).Set(HEIGHT, bottom - top);
  Offset_Positions(items, -left, -top);
  Move_Parts_Between(objects, from, group, Qv_Object());
  return last_place;
}

// Selects the created group alone.
void Select_Only(const Qv_Object& widget, const Qv_Object& created) {
  Qv_Value_List only_created;
  only_created.Add(created, true, false);
  widget.Set(VALUE, only_created, create_or_set);
}

// The objects leave the old group before the created group enters it, so the place found for the
// topmost object is still a part of the old group when the new one is moved below it.
void Group(Qv_Object command) {
  const Qv_Object widget = Qv_Selection_Widget_Of(command);
  const Qv_Sorted_Selection sorted = Qv_Sorted_Selection_Of(widget);
  // A repeat runs through here again and overwrites the record, so HAS_BEEN_UNDONE starts from
  // false each time.
  command.Set(OBJECT_MODIFIED, sorted.objects, create_or_set)
      .Set(SAVED_OLD_OBJECT_OWNER, sorted.group, create_or_set)
      .Set(HAS_BEEN_UNDONE, false, create_or_set);
  const Qv_Object created = Qv_Object(command.Get(ITEM_PROTOTYPE)).Create();
  // All_Created_Groups looks for this mark; without it the group could not be ungrouped by the
  // command.
  created.Set(INTERNAL_CREATED_GROUP, true, create_or_set);
  Qv_Value_List places;
  const Qv_Object place = Gather_Into_Group(sorted.objects, places, sorted.group, created);
  command.Set(INTERNAL_OBJECT_MODIFIED_PLACES, places, create_or_set);
  sorted.group.Add_Part(created);
  // An invalid place means nothing lay above the topmost object, so the group stays where Add_Part
  // put it.
  if (place.Valid()) Qv_Move_Object(created, place, false);
  command.Set(VALUE, created, create_or_set);
  Select_Only(widget, created);
}

// With undo false this is a repeat, which runs Group afresh: on the recorded objects after
// selecting them again, or on the current selection when repeat_on_new is set. With undo true it
// switches between undo and redo by HAS_BEEN_UNDONE.
void Group_Undo_Worker(const Qv_Object& command, bool undo, bool selective, bool repeat_on_new) {
  const Qv_Object widget = Qv_Selection_Widget_Of(command);
  if (!undo) {
    if (!repeat_on_new) Qv_Select_Modified_Objects(command, widget);
    Group(command);
    return;
  }
  const Qv_Object group = Object_Slot(command, SAVED_OLD_OBJECT_OWNER);
  const Qv_Value_List objects = List_Slot(command, OBJECT_MODIFIED);
  const Qv_Object created = Object_Slot(command, VALUE);
  // The created group's present position is used, not the one it had when made. If it has since
  // moved from 100,50 to 130,50, an object at 20,30 in it comes out at 150,80, where the user sees
  // it.
  const int left = Int_Slot(created, LEFT), top = Int_Slot(created, TOP);
  const bool undone = static_cast<bool>(command.Get(HAS_BEEN_UNDONE, missing_as_zero));
  if (!undone) {
    Offset_Positions(Objects_Of(objects), left, top);
    Move_Parts_Between(objects, created, Qv_Object(), Qv_Object());
    // The emptied group is detached but kept, since VALUE still names it and redo fills the same
    // object again.
    group.Remove_Part(created);
    if (selective) {
      Qv_Add_Back_Parts(group, objects);
    } else {
      Qv_Put_Back_Parts(group, objects, List_Slot(command, INTERNAL_OBJECT_MODIFIED_PLACES), true);
    }
    widget.Set(VALUE, objects, create_or_set);
  } else {
    // After an undo the objects no longer belong to the created group, so group_undo_allowed
    // refuses and a selective call should not arrive here.
    if (selective) Qv_Fatal_Error("** Shouldn't be possible to redo if selective");
    // The created group kept its LEFT and TOP while detached, so subtracting them restores the
    // relative positions without computing the box again.
    Offset_Positions(Objects_Of(objects), -left, -top);
    Move_Parts_Between(objects, group, created, Qv_Object());
    group.Add_Part(created);
    Select_Only(widget, created);
  }
  command.Set(HAS_BEEN_UNDONE, !undone, create_or_set);
}

// For each selected group, bottom first, the parts go into the enclosing group right below the
// part above it, and then the empty group is taken out. They thus take over its stacking level.
void Ungroup(Qv_Object command) {
  const Qv_Object widget = Qv_Selection_Widget_Of(command);
  const Qv_Sorted_Selection sorted = Qv_Sorted_Selection_Of(widget);
  command.Set(OBJECT_MODIFIED, sorted.objects, create_or_set)
      .Set(SAVED_OLD_OBJECT_OWNER, sorted.group, create_or_set)
      .Set(HAS_BEEN_UNDONE, false, create_or_set);
  Qv_Value_List places;
  Qv_Value_List freed;
  for (const Qv_Object& dissolved : Objects_Of(sorted.objects)) {
    const int left = Int_Slot(dissolved, LEFT), top = Int_Slot(dissolved, TOP);
    // The place has to be read before the group is removed. It may be another selected group,
    // which is still in the enclosing group at this point because the loop works upwards.
    const Qv_Object place = Qv_Next_Part_After(dissolved, sorted.group);
    places.Add(place, true, false);
    // The parts are collected in a list of their own, because the group's GRAPHICAL_PARTS change
    // as they are moved out.
    Qv_Value_List parts;
    parts.Add_All(List_Slot(dissolved, GRAPHICAL_PARTS), false);
    // The same slot has two uses: on a dissolved group it holds the former parts, on the command
    // the stacking places of the groups. Regroup_Or_Dissolve depends on the first.
    dissolved.Set(INTERNAL_OBJECT_MODIFIED_PLACES, parts, create_or_set);
    Offset_Positions(Objects_Of(parts), left, top);
    Move_Parts_Between(parts, dissolved, sorted.group, place);
    freed.Add_All(parts, false);
    sorted.group.Remove_Part(dissolved);
  }
  command.Set(INTERNAL_OBJECT_MODIFIED_PLACES, places, create_or_set).Set(VALUE, freed, create_or_set);
  widget.Set(VALUE, freed, create_or_set);
}

enum class Regroup { keeping_the_box, recomputing_the_box, dissolve };

// Works through the parts that Ungroup stored on each group. The two regrouping ways need the
// parts to be direct parts of the owner, and dissolve needs them in their group.
void Regroup_Or_Dissolve(const Qv_Value_List& groups, const Qv_Object& owner, Regroup how) {
  for (const Qv_Object& group : Objects_Of(groups)) {
    const int left = Int_Slot(group, LEFT), top = Int_Slot(group, TOP);
    const Qv_Value_List parts = List_Slot(group, INTERNAL_OBJECT_MODIFIED_PLACES);
    switch (how) {
      // A selective undo may come after the parts were moved or resized, so the group takes its
      // box from them as they are now. The collected places are not needed and are dropped with
      // the scratch list.
      case Regroup::recomputing_the_box: {
        Qv_Value_List scratch;
        Gather_Into_Group(parts, scratch, owner, group);
        break;
      }
      // The group still has the position it had when dissolved, so subtracting it gives the parts
      // their old relative coordinates: 120,80 with a group at 100,50 becomes 20,30.
      case Regroup::keeping_the_box:
        Offset_Positions(Objects_Of(parts), -left, -top);
        Move_Parts_Between(parts, owner, group, Qv_Object());
        break;
      case Regroup::dissolve:
        Offset_Positions(Objects_Of(parts), left, top);
        Move_Parts_Between(parts, group, owner, Qv_Object());
        break;
    }
  }
}

// Takes the same flags as Group_Undo_Worker. Undo puts the empty groups back into the owner first
// and then refills them; redo empties them first and then takes them out.
void Ungroup_Undo_Worker(const Qv_Object& command, bool undo, bool selective, bool repeat_on_new) {
  const Qv_Object widget = Qv_Selection_Widget_Of(command);
  if (!undo) {
    if (!repeat_on_new) Qv_Select_Modified_Objects(command, widget);
    Ungroup(command);
    return;
  }
  const Qv_Object owner = Object_Slot(command, SAVED_OLD_OBJECT_OWNER);
  const Qv_Value_List groups = List_Slot(command, OBJECT_MODIFIED);
  const bool undone = static_cast<bool>(command.Get(HAS_BEEN_UNDONE, missing_as_zero));
  if (!undone) {
    if (selective) {
      Qv_Add_Back_Parts(owner, groups);
      Regroup_Or_Dissolve(groups, owner, Regroup::recomputing_the_box);
    } else {
      Qv_Put_Back_Parts(owner, groups, List_Slot(command, INTERNAL_OBJECT_MODIFIED_PLACES), true);
      Regroup_Or_Dissolve(groups, owner, Regroup::keeping_the_box);
    }
    widget.Set(VALUE, groups, create_or_set);
  } else {
    // Once undone, the freed parts are inside their groups again, so ungroup_undo_allowed no
    // longer holds and a selective call is not expected.
    if (selective) Qv_Fatal_Error("** Shouldn't be possible to redo if selective");
    Regroup_Or_Dissolve(groups, owner, Regroup::dissolve);
    Move_Parts_Between(groups, owner, Qv_Object(), Qv_Object());
    // The command's VALUE still lists the freed parts from Ungroup, as undo leaves it alone, so
    // redo can select them again.
    widget.Set(VALUE, command.Get(VALUE, missing_as_zero), create_or_set);
  }
  command.Set(HAS_BEEN_UNDONE, !undone, create_or_set);
}

// Whether the objects are all visible and all (or, expecting others, none)
// direct parts of the owner.
bool Check_Objects_Owner(const Qv_Value& objects, const Qv_Object& owner, bool expect_other) {
  if (!owner.Valid() || !Qv_Objects_Usable(objects)) return false;
  std::vector<Qv_Object> items;
  if (Qv_Value_List::Is_List(objects)) {
    items = Objects_Of(Qv_Value_List(objects));
  } else if (Qv_Object::Value_Is_Object(objects)) {
    items.push_back(Qv_Object(objects));
  }
  return std::all_of(items.begin(), items.end(), [&](const Qv_Object& object) {
    // With expect_other false an object passes when the owner matches; with true it passes when it
    // differs.
    return (object.Get_Owner_Object() == owner) != expect_other;
  });
}

// An empty list gives true, so callers check the length as well.
bool All_Created_Groups(const Qv_Value_List& objects) {
  const std::vector<Qv_Object> items = Objects_Of(objects);
  return std::all_of(items.begin(), items.end(), [](const Qv_Object& object) {
    // An object without the mark reads as zero and fails. The read bypasses the context, so the
    // ungroup_active formula does not come to depend on the mark of each object.
    return object.Valid() &&
           object.Get(INTERNAL_CREATED_GROUP, missing_as_zero | Qv_Get_Bypass_Context).Is_Nonzero();
  });
}

// The owner here is the created group in the command's VALUE, unlike the other tests, which use
// the group the widget operates on.
bool group_undo_allowed(Qv_Object command) {
  return Check_Objects_Owner(command.Get(OBJECT_MODIFIED, missing_as_zero), Object_Slot(command, VALUE), false);
}
bool group_repeat_allowed(Qv_Object command) {
  const Qv_Object widget = Qv_Selection_Widget_Of(command);
  return widget.Valid() &&
         Check_Objects_Owner(command.Get(OBJECT_MODIFIED, missing_as_zero), Object_Slot(widget, OPERATES_ON), false);
}
bool ungroup_undo_allowed(Qv_Object command) {
  const Qv_Object widget = Qv_Selection_Widget_Of(command);
  return widget.Valid() &&
         Check_Objects_Owner(command.Get(VALUE, missing_as_zero), Object_Slot(widget, OPERATES_ON), false);
}
// True once the freed parts have left the operated group, for instance after an undo put them back
// into their groups.
bool ungroup_repeat_allowed(Qv_Object command) {
  const Qv_Object widget = Qv_Selection_Widget_Of(command);
  return widget.Valid() &&
         Check_Objects_Owner(command.Get(VALUE, missing_as_zero), Object_Slot(widget, OPERATES_ON), true);
}
// Takes a list or a single object. Another kind of value leaves the list empty and is refused.
bool ungroup_repeat_new_allowed(Qv_Object command, Qv_Value new_objects) {
  Qv_Value_List objects;
  if (Qv_Value_List::Is_List(new_objects)) {
    objects = Qv_Value_List(new_objects);
  } else if (Qv_Object::Value_Is_Object(new_objects)) {
    objects.Add(new_objects, true, false);
  }
  return objects.Length() > 0 && All_Created_Groups(objects) && Qv_Objects_Allow_Command(objects, command);
}

// Applies the same conditions as ungroup_repeat_new_allowed, but to the widget's current
// selection.
Qv_Value can_ungroup(const Qv_Object& command) {
  const Qv_Object widget = Qv_Selection_Widget_Of(command);
  if (!widget.Valid()) return Qv_Value(false);
  const Qv_Value_List selection = List_Slot(widget, VALUE);
  return Qv_Value(selection.Length() > 0 && All_Created_Groups(selection) &&
                  Qv_Objects_Allow_Command(selection, command));
}

// The flags are undo, selective and repeat_on_new. The repeats pass selective as true, but the
// workers return before reading it when undo is false.
void group_undo(Qv_Object command) { Group_Undo_Worker(command, true, false, false); }
void group_selective_undo(Qv_Object command) { Group_Undo_Worker(command, true, true, false); }
void group_repeat(Qv_Object command) { Group_Undo_Worker(command, false, true, false); }
// The new objects passed in are not used, because Group reads the selection from the widget.
void group_repeat_new(Qv_Object command, Qv_Value) { Group_Undo_Worker(command, false, true, true); }
void ungroup_undo(Qv_Object command) { Ungroup_Undo_Worker(command, true, false, false); }
void ungroup_selective_undo(Qv_Object command) { Ungroup_Undo_Worker(command, true, true, false); }
void ungroup_repeat(Qv_Object command) { Ungroup_Undo_Worker(command, false, true, false); }
void ungroup_repeat_new(Qv_Object command, Qv_Value) { Ungroup_Undo_Worker(command, false, true, true); }

}  // namespace

Qv_Registered_Method<Qv_Object_Method_Type> group_objects(Group, "group_objects");
Qv_Registered_Method<Qv_Object_Method_Type> ungroup_objects(Ungroup, "ungroup_objects");
Qv_Registered_Method<Qv_Object_Method_Type> group_objects_undo(group_undo, "group_objects_undo");
Qv_Registered_Method<Qv_Object_Method_Type> group_objects_sel_undo(group_selective_undo, "group_objects_sel_undo");
Qv_Registered_Method<Qv_Object_Method_Type> group_objects_sel_repeat(group_repeat, "group_objects_sel_repeat");
Qv_Registered_Method<Qv_Selective_Repeat_New_Method_Type> group_objects_sel_repeat_new(group_repeat_new,
                                                                                       "group_objects_sel_repeat_new");
Qv_Registered_Method<Qv_Object_Method_Type> ungroup_objects_undo(ungroup_undo, "ungroup_objects_undo");
Qv_Registered_Method<Qv_Object_Method_Type> ungroup_objects_sel_undo(ungroup_selective_undo,
                                                                     "ungroup_objects_sel_undo");
Qv_Registered_Method<Qv_Object_Method_Type> ungroup_objects_sel_repeat(ungroup_repeat, "ungroup_objects_sel_repeat");
Qv_Registered_Method<Qv_Selective_Repeat_New_Method_Type> ungroup_objects_sel_repeat_new(
    ungroup_repeat_new, "ungroup_objects_sel_repeat_new");
Qv_Registered_Method<Qv_Selective_Allowed_Method_Type> group_selective_undo_allowed(group_undo_allowed,
                                                                                    "group_selective_undo_allowed");
Qv_Registered_Method<Qv_Selective_Allowed_Method_Type> group_selective_repeat_allowed(
    group_repeat_allowed, "group_selective_repeat_allowed");
Qv_Registered_Method<Qv_Selective_Allowed_Method_Type> ungroup_selective_undo_allowed(
    ungroup_undo_allowed, "ungroup_selective_undo_allowed");
Qv_Registered_Method<Qv_Selective_Allowed_Method_Type> ungroup_selective_repeat_allowed(
    ungroup_repeat_allowed, "ungroup_selective_repeat_allowed");
Qv_Registered_Method<Qv_Selective_New_Allowed_Method_Type> ungroup_selective_repeat_new_allowed(
    ungroup_repeat_new_allowed, "ungroup_selective_repeat_new_allowed");
Qv_Formula ungroup_active(can_ungroup, "ungroup_active");

void Qv_Create_Group_Commands() {
  Qv_Group_Objects_Command = Qv_Make_Editing_Prototype("Group_Objects_Command", "Group", "CONTROL_p",
                                                       &Qv_Active_If_Selection, &group_objects);
  // Group creates its new group from ITEM_PROTOTYPE, so setting another prototype here changes the
  // kind of group that is made.
  Qv_Group_Objects_Command.Set(SLOT_FOR_THIS_COMMAND_INACTIVE, GROUP_INACTIVE, create_or_set)
      .Set(ITEM_PROTOTYPE, Qv_Resize_Parts_Group, create_or_set)
      .Set(INTERNAL_OBJECT_MODIFIED_PLACES, 0, create_or_set);
  // The order is undo, selective undo, its test, selective repeat, its test, repeat on new, its
  // test. Group gives no value for the last, while Ungroup needs one since it works on created
  // groups alone.
  Qv_Set_Undo_Family(Qv_Group_Objects_Command,
                     {&group_objects_undo, &group_objects_sel_undo, &group_selective_undo_allowed,
                      &group_objects_sel_repeat, &group_selective_repeat_allowed, &group_objects_sel_repeat_new,
                      Qv_No_Value});

  // Having a selection is not enough for Ungroup, so it uses its own formula in place of
  // Qv_Active_If_Selection.
  Qv_Ungroup_Objects_Command = Qv_Make_Editing_Prototype("Ungroup_Objects_Command", "Ungroup", "CONTROL_h",
                                                         &ungroup_active, &ungroup_objects);
  Qv_Ungroup_Objects_Command.Set(SLOT_FOR_THIS_COMMAND_INACTIVE, UNGROUP_INACTIVE, create_or_set)
      .Set(INTERNAL_OBJECT_MODIFIED_PLACES, 0, create_or_set);
  Qv_Set_Undo_Family(Qv_Ungroup_Objects_Command,
                     {&ungroup_objects_undo, &ungroup_objects_sel_undo, &ungroup_selective_undo_allowed,
                      &ungroup_objects_sel_repeat, &ungroup_selective_repeat_allowed,
                      &ungroup_objects_sel_repeat_new, &ungroup_selective_repeat_new_allowed});
}
