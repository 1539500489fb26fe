/*
 * Undoes and repeats a move or grow recorded in a command. Undo_Or_Repeat does the work for the
 * four registered methods, which differ only in the flags they pass. The command's slots are the
 * shared state: OBJECT_MODIFIED holds the objects, OLD_VALUE and VALUE the places before and
 * after, LEFT and TOP the corner where the objects were last put. Each run rewrites these slots,
 * so that the command can be undone or repeated again from the result.
 */
#include "widgets/selection/move_undo.h"

#include <algorithm>
#include <iostream>

#include "graphics/core/graphics_slot_keys.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/placement/inter_location.h"
#include "interactors/placement/multi_owners.h"
#include "interactors/placement/position_setting.h"
#include "values_objects/support/fatal_error.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/selection/selection_box.h"
#include "widgets/selection/selection_support.h"

using namespace qv_selection;

namespace {

// The result has the shape of its argument: a list gives one place per object, which
// Apply_Locations later pairs by index, and a single object gives a single place. Anything else is
// a fatal error.
Qv_Value Current_Locations(const Qv_Value& objects) {
  if (Qv_Value_List::Is_List(objects)) {
    const Qv_Value_List list(objects);
    Qv_Value_List places;
    for (const Qv_Object& object : Objects_Of(list)) places.Add(qv_box_location_of(object), true, false);
    return places;
  }
  if (Qv_Object::Value_Is_Object(objects)) return qv_box_location_of(Qv_Object(objects));
  Qv_Fatal_Error("objs not a list or object");
}

// Called once an object has changed owner: the selection widget's VALUE is rebuilt without it, the
// other items being kept.
void Drop_From_Old_Selection(const Qv_Object& object, const Qv_Object& command) {
  const Qv_Object widget = Object_Slot(command, SELECTION_WIDGET);
  if (!widget.Valid()) return;
  const Qv_Value_List selection = List_Slot(widget, VALUE);
  Qv_Value_List kept;
  For_Each_Item(selection, [&](const Qv_Value& item) {
    if (Qv_Object_In(item) != object) kept.Add(item, true, false);
  });
  widget.Set(VALUE, kept, create_or_set);
}

void Place(const Qv_Object& object, const Qv_Value& location, bool growing, const Qv_Object& command) {
  const Qv_Inter_Location place = Qv_Inter_Location::From_Value(location);
  // The owner comes first, because LEFT and TOP count within an owner and would mean another spot
  // in the old one.
  if (Qv_Move_Object_To_Location_Owner(object, place)) Drop_From_Old_Selection(object, command);
  Qv_Set_Position_From_Location(object, place, growing);
}

// Objects and places must match in shape, and lists in length; a mismatch is a fatal error before
// anything is moved. The command's LEFT and TOP end up as the smallest left and top of the placed
// objects: objects put at (40, 10) and (15, 60) give 15 and 10.
void Apply_Locations(const Qv_Value& objects, const Qv_Value& locations, bool growing, const Qv_Object& command) {
  if (Qv_Value_List::Is_List(objects)) {
    if (!Qv_Value_List::Is_List(locations)) Qv_Fatal_Error("list of objs but not list of values");
    const Qv_Value_List list(objects), places(locations);
    if (list.Length() != places.Length()) Qv_Fatal_Error("Lists have different lengths");
    int left = 29999, top = 29999;
    // Both lists are unpacked before the loop, since Place may reset the selection widget's VALUE
    // on the way.
    const std::vector<Qv_Object> each_object = Objects_Of(list);
    const std::vector<Qv_Value> each_place = Items_Of(places);
    for (std::size_t i = 0; i < each_object.size(); ++i) {
      const Qv_Object& object = each_object[i];
      Place(object, each_place[i], growing, command);
      left = std::min(left, Int_Slot(object, LEFT));
      top = std::min(top, Int_Slot(object, TOP));
    }
    command.Set(LEFT, left, create_or_set).Set(TOP, top, create_or_set);
    return;
  }
  if (!Qv_Object::Value_Is_Object(objects)) Qv_Fatal_Error("objs not a list or object");
  const Qv_Object object(objects);
  Place(object, locations, growing, command);
  command.Set(LEFT, Int_Slot(object, LEFT), create_or_set).Set(TOP, Int_Slot(object, TOP), create_or_set);
}

// Shifts every object by the same distance and returns the places read after the shift, which
// become the command's new VALUE.
Qv_Value_List Offset_Objects(const Qv_Value_List& objects, int dx, int dy) {
  Qv_Value_List places;
  for (const Qv_Object& object : Objects_Of(objects)) {
    const int left = Int_Slot(object, LEFT) + dx, top = Int_Slot(object, TOP) + dy;
    if (Qv_Trace_Code_Is_On(Qv_TRACE_SETTING_SLOTS)) {
      std::cout << "++Setting " << object << " left " << left << " top " << top << std::endl;
    }
    object.Set(LEFT, left, Qv_SET_WITHOUT_ANIMATION).Set(TOP, top, Qv_SET_WITHOUT_ANIMATION);
    places.Add(qv_box_location_of(object), true, false);
  }
  return places;
}

// A grow gives the new objects the recorded places, so a list must be as long as the recorded one.
// A move shifts the objects together until the corner of their bounding box is at (left, top):
// with the box at (10, 20) and a goal of (50, 25), each object moves by 40 and 5, keeping the
// arrangement.
Qv_Value Place_On_New_Objects(const Qv_Value& objects, int left, int top, const Qv_Value& new_value, bool growing,
                              const Qv_Object& command) {
  if (growing) {
    Apply_Locations(objects, new_value, true, command);
    return new_value;
  }
  if (Qv_Value_List::Is_List(objects)) {
    const Qv_Value_List list(objects);
    const Qv_Selection_Box box = qv_selection_bounding_box(list);
    const Qv_Value_List places = Offset_Objects(list, left - box.left, top - box.top);
    command.Set(LEFT, box.left, create_or_set).Set(TOP, box.top, create_or_set);
    return places;
  }
  const Qv_Object object = Qv_Object_In(objects);
  object.Set(LEFT, left, Qv_SET_WITHOUT_ANIMATION).Set(TOP, top, Qv_SET_WITHOUT_ANIMATION);
  command.Set(LEFT, left, create_or_set).Set(TOP, top, create_or_set);
  return qv_box_location_of(object);
}

void Undo_Or_Repeat(const Qv_Object& command, bool undo, bool selective, bool on_new, const Qv_Value& new_objects) {
  const Qv_Object widget = Object_Slot(command, SAVED_OLD_OWNER);
  Qv_Value objects;
  if (on_new) {
    objects = new_objects;
    // The new objects replace the recorded ones, in the implementation parent too, so a later undo
    // works on them.
    command.Set(OBJECT_MODIFIED, objects, create_or_set);
    const Qv_Object parent = Object_Slot(command, IMPLEMENTATION_PARENT);
    if (parent.Valid()) parent.Set(OBJECT_MODIFIED, objects, create_or_set);
  } else {
    objects = command.Get(OBJECT_MODIFIED, missing_as_zero);
  }
  if (widget.Valid() && Qv_Trace_Is_On_For(widget)) {
    std::cout << (selective ? "Selective " : "") << (undo ? "Undo" : "repeat") << " command " << command << " on "
              << objects << std::endl;
  }
  if (!objects.Is_Nonzero()) return;
  Qv_Value old_value = command.Get(OLD_VALUE, missing_as_zero);
  Qv_Value new_value = on_new ? Qv_Value() : command.Get(VALUE, missing_as_zero);
  const bool growing = command.Get(GROWING, missing_as_zero).Is_Nonzero();
  // A selective run cannot rely on the recorded places, as the objects may have moved since. Their
  // present places are read here, before anything below moves them, and become what the next undo
  // goes back to.
  if (selective && undo) new_value = Current_Locations(objects);
  if (selective && !undo) old_value = Current_Locations(objects);
  if (undo) {
    Apply_Locations(objects, old_value, growing, command);
    // The two values trade places, which makes undoing an undo a redo: after a move from A to B,
    // the first undo leaves OLD_VALUE B and VALUE A, and the second one goes to B.
    command.Set(OLD_VALUE, new_value, create_or_set).Set(VALUE, old_value, create_or_set);
  } else if (!on_new) {
    Apply_Locations(objects, new_value, growing, command);
    // VALUE stays as it was, since the objects now lie there again; only the way back is new.
    command.Set(OLD_VALUE, old_value, create_or_set);
  } else {
    // Read before the call, which overwrites both slots, and written back after it, so the next
    // repeat on new objects aims at the same corner.
    const int left = Int_Slot(command, LEFT), top = Int_Slot(command, TOP);
    new_value = Place_On_New_Objects(objects, left, top, command.Get(VALUE, missing_as_zero), growing, command);
    command.Set(LEFT, left, create_or_set)
        .Set(TOP, top, create_or_set)
        .Set(OLD_VALUE, old_value, create_or_set)
        .Set(VALUE, new_value, create_or_set);
  }
}

// Plain undo takes the recorded VALUE as the place to return to later; the three other methods are
// selective and read present places instead.
void undo_move(Qv_Object command) { Undo_Or_Repeat(command, true, false, false, Qv_Value()); }
void selective_undo_move(Qv_Object command) { Undo_Or_Repeat(command, true, true, false, Qv_Value()); }
void repeat_move(Qv_Object command) { Undo_Or_Repeat(command, false, true, false, Qv_Value()); }
void repeat_move_on_new(Qv_Object command, Qv_Value new_objects) {
  Undo_Or_Repeat(command, false, true, true, new_objects);
}

}  // namespace

Qv_Registered_Method<Qv_Object_Method_Type> sel_move_undo(undo_move, "sel_move_undo");
Qv_Registered_Method<Qv_Object_Method_Type> sel_move_selective_undo(selective_undo_move, "sel_move_selective_undo");
Qv_Registered_Method<Qv_Object_Method_Type> sel_move_selective_repeat(repeat_move, "sel_move_selective_repeat");
Qv_Registered_Method<Qv_Selective_Repeat_New_Method_Type> sel_move_selective_repeat_new(
    repeat_move_on_new, "sel_move_selective_repeat_new");
