/*
 * Carries a press on a selected object through to a finished move or grow. The start test yields
 * the object itself or, for several, the widget's proxy rectangle. The move's start action checks
 * permission, the interim action drags the feedback, and the release places the objects, passes
 * the selection on when their group changes, and records the result in commands. For several
 * objects the distance is the proxy's position after the drop less that before it, so the proxy
 * must be laid over the selection at the press.
 */
#include "widgets/selection/moving.h"

#include <iostream>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/point_in.h"
#include "graphics/shapes/shape_support.h"
#include "interactors/commands/command.h"
#include "interactors/commands/inactive_commands.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/dispatch/explicit_operations.h"
#include "interactors/move_grow/move_grow_interactor.h"
#include "interactors/new_points/new_points_interactor.h"
#include "interactors/placement/inter_location.h"
#include "interactors/placement/multi_owners.h"
#include "interactors/placement/position_setting.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/selection/drop_targets.h"
#include "widgets/selection/selecting.h"
#include "widgets/selection/selection_box.h"
#include "widgets/selection/selection_support.h"

using namespace qv_selection;

namespace {

// Makes the object a part of the new owner (inheriting), leaving its old one.
void Move_Into(const Qv_Object& object, const Qv_Object& new_owner) {
  // An object already in the right owner is left alone, so it is not detached and added again for
  // nothing.
  if (object.Get_Owner_Object() == new_owner) return;
  object.Detach_From_Owner();
  new_owner.Add_Part(object, true);
}

// Beeps and aborts the interactor. The abort does not end the calling function, so a caller with
// work left must return by itself, as move_at_release does.
void Refuse(const Qv_Object& interactor) {
  Qv_Object_Beep(Qv_Object());
  Qv_Explicit_Abort(interactor, true);
}

// A formula that also builds what it returns: the feedback is made when first asked for, then
// stored in the widget, and later evaluations find it there.
Qv_Object feedback_of_widget(const Qv_Object& interactor) {
  const Qv_Object widget = Object_Slot(interactor, OWNER);
  const Qv_Slot_Key key = interactor.Get(AS_LINE, missing_as_zero).Is_Nonzero() ? INTERNAL_LINE_FEEDBACK_OBJECT
                                                                                  : INTERNAL_RECT_FEEDBACK_OBJECT;
  Qv_Object feedback = Object_Slot(widget, key);
  // OPERATES_ON tells whose feedback this is. One inherited from the prototype does not name this
  // widget, so an instance is made and marked with it; the mark makes the next evaluation skip
  // this block.
  if (feedback.Valid() && Object_Slot(feedback, OPERATES_ON) != widget) {
    feedback = feedback.Create();
    feedback.Set(VISIBLE, false, create_or_set).Set(OPERATES_ON, widget, create_or_set);
    widget.Set(key, feedback, create_or_set);
    widget.Add_Part(feedback, false);
  }
  return feedback;
}

// The interactor's feedback becomes a part of the interactor's owner.
void Feedback_To_Owner(const Qv_Object& interactor) {
  const Qv_Object feedback = Object_Slot(interactor, FEEDBACK_OBJECT);
  const Qv_Object owner = interactor.Get_Owner_Object();
  if (feedback.Valid() && owner.Valid()) Move_Into(feedback, owner);
}

// Stands in for the start action of the grow interactor: it first brings the feedback into the
// widget, then runs the action of Qv_Move_Grow_Interactor, which would otherwise be lost by the
// replacement.
void start_grow(Qv_Object interactor, Qv_Object object, const Qv_Inter_Location& location) {
  Feedback_To_Owner(interactor);
  const Qv_Current_Location_Method kind_start(Qv_Move_Grow_Interactor.Get(START_DO_METHOD));
  if (kind_start.Is_Valid()) kind_start(interactor, object, location);
}

// The same arrangement as start_grow for an interactor that sets new points, but with the
// one-argument method type that its prototype's action takes.
void start_new_points(Qv_Object interactor) {
  Feedback_To_Owner(interactor);
  const Qv_Object_Method kind_start(Qv_New_Points_Interactor.Get(START_DO_METHOD));
  if (kind_start.Is_Valid()) kind_start(interactor);
}

// Lays the proxy over the box around the objects. Converting the point 0, 0 gives the offset
// between the two coordinate systems: with an offset of 5, a box from 10 to 10 puts LEFT at 15,
// and its width of 0 becomes 1 so that the proxy has some extent.
void Place_Fake_Group(const Qv_Object& fake, const Qv_Value_List& objects) {
  const Qv_Selection_Box box = qv_selection_bounding_box(objects);
  int dx = 0, dy = 0;
  Qv_Convert_Coordinates(box.owner, 0, 0, fake.Get_Owner_Object(), dx, dy);
  const int width = box.right - box.left, height = box.bottom - box.top;
  fake.Set(LEFT, box.left + dx)
      .Set(TOP, box.top + dy)
      .Set(WIDTH, width == 0 ? 1 : width)
      .Set(HEIGHT, height == 0 ? 1 : height);
}

// Returns no object when the press misses or hits something unselected, so that no move starts
// there. A single selected object is returned itself; for several, the proxy is returned and the
// move works on that.
Qv_Object selected_under_press(Qv_Object interactor, Qv_Object widget, Qv_Object window, int x, int y) {
  const Qv_Object object = qv_object_under_press(interactor, widget, window, x, y);
  if (!object.Valid()) return Qv_Object();
  const Qv_Value_List selection = List_Slot(widget, VALUE);
  if (!List_Holds(selection, object)) return Qv_Object();
  if (selection.Length() <= 1) return object;
  Qv_Object fake = Object_Slot(widget, INTERNAL_FAKE_GROUP);
  // A proxy without an owner serves as the pattern: an instance is made, added to the widget and
  // stored. One that has an owner is reused, and brought back to the widget in case it was left
  // elsewhere.
  if (!fake.Get_Owner_Object().Valid()) {
    fake = fake.Create();
    widget.Add_Part(fake, true);
    widget.Set(INTERNAL_FAKE_GROUP, fake, create_or_set);
  } else {
    Move_Into(fake, widget);
  }
  Place_Fake_Group(fake, selection);
  return fake;
}

// Called with the command, so the interactor is its owner and the widget the owner of that. The
// whole selection is tested, not just the pressed object, since all of it would move.
void check_move_allowed(Qv_Object command, Qv_Object, const Qv_Inter_Location&) {
  const Qv_Object interactor = command.Get_Owner_Object();
  if (!Qv_Objects_Allow_Key(List_Slot(interactor.Get_Owner_Object(), VALUE), MOVE_INACTIVE)) Refuse(interactor);
}

void follow_mouse(Qv_Object interactor, Qv_Object object, const Qv_Inter_Location& location) {
  Qv_Object feedback = Object_Slot(interactor, FEEDBACK_OBJECT);
  const Qv_Object widget = interactor.Get_Owner_Object();
  const Qv_Object new_owner = Qv_Multi_Window_Owner(object, interactor);
  // The background is asked when the group under the pointer differs from the one saved by the
  // last call. Further events in the same group skip the question and go on to place the feedback.
  if (new_owner != Object_Slot(interactor, SAVED_OLD_OWNER)) {
    interactor.Set(SAVED_OLD_OWNER, new_owner, create_or_set);
    if (new_owner.Valid()) {
      const bool refused = qv_background_refuses(new_owner, location, widget.Get(VALUE, missing_as_zero));
      if (feedback.Valid()) feedback.Set(VISIBLE, !refused, create_or_set);
      if (refused) return;
    }
  }
  // Without a feedback object the dragged object itself follows the mouse.
  if (!feedback.Valid()) feedback = object;
  Qv_Multi_Window_Feedback_Owner(feedback, interactor);
  Qv_Set_Position_From_Location(feedback, location, false);
  if (widget.Get(DROP_TARGET_TEST, missing_as_zero).Is_Nonzero()) qv_track_drop_targets(interactor, widget, location);
}

// An empty list counts as no owners, although the slot holds a value; anything that is not a list
// counts by being nonzero.
bool Multi_Owners_Set(const Qv_Object& interactor) {
  const Qv_Value& owners = interactor.Get(MULTI_OWNERS, missing_as_zero);
  return Qv_Value_List::Is_List(owners) ? Qv_Value_List(owners).Length() > 0 : owners.Is_Nonzero();
}

// Writes the result twice: into the interactor's own command and into the widget's shared one. The
// second gets no LEFT, TOP or SELECTION_WIDGET, but GROWING is set to false so that its label
// reads "Move" even after an earlier grow.
void Record_Move_Values(const Qv_Object& widget, const Qv_Object& interactor, const Qv_Value& objects,
                        const Qv_Value& old_value, const Qv_Value& new_value, int left, int top,
                        const Qv_Object& new_selection_widget) {
  if (const Qv_Object command = Object_Slot(interactor, COMMAND); command.Valid()) {
    command.Set(OLD_VALUE, old_value, create_or_set)
        .Set(VALUE, new_value, create_or_set)
        .Set(OBJECT_MODIFIED, objects, create_or_set)
        .Set(LEFT, left, create_or_set)
        .Set(TOP, top, create_or_set)
        .Set(SELECTION_WIDGET, new_selection_widget, create_or_set);
  }
  if (const Qv_Object parent = Object_Slot(widget, INTERNAL_MOVE_GROW_COMMAND); parent.Valid()) {
    parent.Set(OLD_VALUE, old_value, create_or_set)
        .Set(VALUE, new_value, create_or_set)
        .Set(OBJECT_MODIFIED, objects, create_or_set)
        .Set(GROWING, false, create_or_set);
  }
}

// Shifts each object by the same distance and keeps its size: with dx 12 and dy -3, one at 40, 20
// goes to 52, 17. The two lists of places get one entry per object in the order of the objects, so
// the entries match by position.
void Move_Several_Objects(const Qv_Object& widget, const Qv_Object& interactor, const Qv_Value_List& objects,
                          int dx, int dy, int new_left, int new_top, const Qv_Object& new_owner,
                          const Qv_Object& new_selection_widget) {
  Qv_Value_List old_places, new_places;
  for (const Qv_Object& object : Objects_Of(objects)) {
    const int l = Int_Slot(object, LEFT), t = Int_Slot(object, TOP);
    const int w = Int_Slot(object, WIDTH), h = Int_Slot(object, HEIGHT);
    // Read before the object is moved, because the old place must name the owner it came from.
    const Qv_Object owner = object.Get_Owner_Object();
    old_places.Add(Qv_Inter_Location::From_Values(false, owner, l, t, w, h), true, false);
    new_places.Add(Qv_Inter_Location::From_Values(false, new_owner, l + dx, t + dy, w, h), true, false);
    if (Qv_Trace_Is_On_For(widget)) {
      std::cout << "Selection handle widget " << widget << " moving  " << object << " to " << l + dx << ","
                << t + dy << std::endl;
    }
    object.Set(LEFT, l + dx, Qv_SET_WITHOUT_ANIMATION).Set(TOP, t + dy, Qv_SET_WITHOUT_ANIMATION);
    if (owner != new_owner) Move_Into(object, new_owner);
  }
  Record_Move_Values(widget, interactor, objects, old_places, new_places, new_left, new_top,
                     new_selection_widget);
}

// Whether one of the objects is the group or one of its owners.
bool Moves_Into_Itself(const Qv_Value_List& objects, const Qv_Object& group) {
  // Adding an object to a group that lies inside it would close a loop in the chain of owners. An
  // invalid object or group counts as no conflict.
  for (const Qv_Object& object : Objects_Of(objects)) {
    if (object.Valid() && group.Valid() && group.Contained_In(object)) return true;
  }
  return false;
}

// The first widget of MULTI_SELECTIONS operating on the group.
Qv_Object Widget_Showing(const Qv_Object& widget, const Qv_Object& group) {
  // The first match wins. When no listed widget shows the group the result is an invalid object,
  // and the moved objects are then selected nowhere.
  const Qv_Value_List others = List_Slot(widget, MULTI_SELECTIONS);
  for (const Qv_Object& other : Objects_Of(others)) {
    if (other.Valid() && Object_Slot(other, OPERATES_ON) == group) return other;
  }
  return Qv_Object();
}

// The order matters: old positions are read first, then the drop target and the test for a loop
// may end the move before any object has changed, then the objects are placed and the selection
// and commands follow.
void move_at_release(Qv_Object interactor, Qv_Object object, const Qv_Inter_Location& location) {
  const Qv_Object feedback = Object_Slot(interactor, FEEDBACK_OBJECT);
  if (feedback.Valid()) Qv_Set_Feedback_Visible(interactor, feedback, false);
  // Emptied so that the next drag compares its first group with nothing and asks that group's
  // background again.
  interactor.Set(SAVED_OLD_OWNER, Qv_Object(), create_or_set);
  const Qv_Object widget = interactor.Get_Owner_Object();
  const Qv_Value_List selection = List_Slot(widget, VALUE);
  const bool several = selection.Length() > 1;
  const Qv_Object fake = Object_Slot(widget, INTERNAL_FAKE_GROUP);
  // The proxy is read before it is placed below; these two numbers are the start from which the
  // distance is measured.
  const int fake_left = Int_Slot(fake, LEFT), fake_top = Int_Slot(fake, TOP);
  // With several objects the dragged one is the proxy, whose owner is the widget, so the first
  // selected object gives the old group instead.
  const Qv_Object old_owner =
      several ? Qv_Object_In(selection.Get_Nth(0)).Get_Owner_Object() : object.Get_Owner_Object();
  Qv_Object new_owner = Qv_Multi_Window_Owner(object, interactor);
  if (qv_drop_at_release(interactor, widget, new_owner, location)) return;
  const bool among_groups = Multi_Owners_Set(interactor);
  // Without MULTI_OWNERS the objects stay in the widget's own group, wherever the release
  // happened. The object is first placed in the owner under the pointer and then carried over to
  // this one.
  const Qv_Object final_owner = among_groups ? new_owner : Object_Slot(widget, OPERATES_ON);
  if (several && Moves_Into_Itself(selection, final_owner)) {
    Refuse(interactor);
    return;
  }
  if (new_owner != old_owner) Move_Into(object, new_owner);
  Qv_Set_Position_From_Location(object, location, interactor.Get(GROWING, missing_as_zero).Is_Nonzero());
  new_owner = final_owner;

  Qv_Object new_selection_widget = widget;
  // A change of group takes the selection along: this widget is emptied and the widget showing the
  // new group, if there is one, gets the list. That widget is also what the command records.
  if (new_owner != old_owner) {
    widget.Set(VALUE, Qv_Value_List(), create_or_set);
    new_selection_widget = Widget_Showing(widget, new_owner);
    if (new_selection_widget.Valid()) new_selection_widget.Set(VALUE, selection, create_or_set);
  }
  if (several) {
    const int new_left = Int_Slot(fake, LEFT), new_top = Int_Slot(fake, TOP);
    Move_Several_Objects(widget, interactor, selection, new_left - fake_left, new_top - fake_top, new_left,
                         new_top, new_owner, new_selection_widget);
    // The proxy goes back to its widget after the move, ready for the next press.
    Move_Into(fake, widget);
    return;
  }
  // A copy is translated, so the location handed in by the caller stays as it was.
  Qv_Inter_Location place = location.Copy();
  if (new_owner != old_owner) {
    // The place is taken while the old owner still gives it meaning and applied again after the
    // change, which recomputes LEFT and TOP for the new owner.
    const Qv_Inter_Location kept = Qv_Inter_Location::From_Object(object);
    Move_Into(object, new_owner);
    kept.Apply_To_Object(object, false);
    place.Translate_To(new_owner);
  }
  // The interactor's OLD_VALUE gives the place before the drag; by now the object's own slots hold
  // the new one.
  const Qv_Inter_Location old_place = Qv_Inter_Location::From_Value(interactor.Get(OLD_VALUE, missing_as_zero));
  Record_Move_Values(widget, interactor, object, old_place.Copy(), place, Int_Slot(object, LEFT),
                     Int_Slot(object, TOP), new_selection_widget);
}

// Goes from the command to its interactor, to the widget, and to that widget's shared command.
// GROWING set to true makes the label there read "Grow".
void copy_grow_values(Qv_Object command) {
  const Qv_Object widget = Object_Slot(command.Get_Owner_Object(), OWNER);
  const Qv_Object parent = Object_Slot(widget, INTERNAL_MOVE_GROW_COMMAND);
  if (!parent.Valid()) return;
  parent.Set(OLD_VALUE, command.Get(OLD_VALUE, missing_as_zero), create_or_set)
      .Set(VALUE, command.Get(VALUE, missing_as_zero), create_or_set)
      .Set(OBJECT_MODIFIED, command.Get(OBJECT_MODIFIED, missing_as_zero), create_or_set)
      .Set(GROWING, true, create_or_set);
}

void refuse_grow_repeat(Qv_Object, Qv_Value) {
  Qv_Object_Beep(Qv_Object());
  std::cout << "** Sorry Do Again Grow not supported \n";
}

// A slot that holds something other than a command yields an invalid object, so the result can be
// used as a command without another test.
Qv_Object move_grow_command_of_owner(const Qv_Object& command) {
  const Qv_Object parent = Object_Slot(Object_Slot(command.Get_Owner_Object(), OWNER), INTERNAL_MOVE_GROW_COMMAND);
  return parent.Valid() && parent.Derives_From(Qv_Command) ? parent : Qv_Object();
}

Qv_Value operated_groups(const Qv_Object& interactor) {
  const Qv_Value& others = Object_Slot(interactor, OWNER).Get(MULTI_SELECTIONS, missing_as_zero);
  // An empty list is kept as false, which MULTI_OWNERS takes as none.
  if (!Qv_Value_List::Is_List(others) || Qv_Value_List(others).Length() == 0) return Qv_Value(false);
  const Qv_Value_List widgets(others);
  Qv_Value_List groups;
  for (const Qv_Object& widget : Objects_Of(widgets)) groups.Add(Object_Slot(widget, OPERATES_ON), true, false);
  return groups;
}

Qv_Value move_or_grow(const Qv_Object& command) {
  return Qv_Value(command.Get(GROWING, missing_as_zero).Is_Nonzero() ? "Grow" : "Move");
}

}  // namespace

Qv_Formula Qv_Compute_MG_Feedback_Object(feedback_of_widget, "Qv_Compute_MG_Feedback_Object");
Qv_Formula get_owners_move_grow_command(move_grow_command_of_owner, "get_owners_move_grow_command");
Qv_Formula qv_operates_list(operated_groups, "qv_operates_list");
Qv_Formula move_or_grow_label(move_or_grow, "move_or_grow_label");

Qv_Registered_Method<Qv_Current_Location_Method_Type> grow_start_do(start_grow, "grow_start_do");
Qv_Registered_Method<Qv_Object_Method_Type> new_points_start_do(start_new_points, "new_points_start_do");
Qv_Registered_Method<Qv_Where_Method_Type> owner_start_where_or_fake(selected_under_press,
                                                                     "owner_start_where_or_fake");
Qv_Registered_Method<Qv_Current_Location_Method_Type> sel_move_start_do(check_move_allowed, "sel_move_start_do");
Qv_Registered_Method<Qv_Current_Location_Method_Type> sel_move_inter_interim_do(follow_mouse,
                                                                                "sel_move_inter_interim_do");
Qv_Registered_Method<Qv_Current_Location_Method_Type> sel_move_do(move_at_release, "sel_move_do");
Qv_Registered_Method<Qv_Object_Method_Type> copy_values_for_grow(copy_grow_values, "copy_values_for_grow");
Qv_Registered_Method<Qv_Selective_Repeat_New_Method_Type> sel_grow_repeat_new(refuse_grow_repeat,
                                                                              "sel_grow_repeat_new");
