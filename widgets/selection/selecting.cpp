/*
 * Keeps the VALUE list of a selection widget in step with clicks, bands, Select All and the
 * visibility of the objects. A click or band first empties the linked widgets, builds a new list
 * from the old one and what was hit, stores it, and records both lists in the commands. With Shift
 * the objects pass through one toggling routine, which holds a selection to siblings with none
 * inside another. The formulas derive the starting events of the interactors from the widget's
 * START_WHEN, and drop objects that are no longer shown.
 */
#include "widgets/selection/selecting.h"

#include <iostream>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/where_tests.h"
#include "interactors/dispatch/explicit_operations.h"
#include "interactors/placement/inter_location.h"
#include "values_objects/support/fatal_error.h"
#include "values_objects/values/shared_string.h"
#include "widgets/buttons/button_values.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/scrolling/scrolling_group_prototype.h"
#include "widgets/selection/selection_support.h"

using namespace qv_selection;

namespace {

// Prints the given pieces in order and skips those that are null, so a message may end after any
// of them.
void Trace(const Qv_Object& widget, const char* first, const Qv_Object* object = nullptr,
           const char* second = nullptr, const Qv_Object* other = nullptr) {
  if (!Qv_Trace_Is_On_For(widget)) return;
  std::cout << first;
  if (object != nullptr) std::cout << *object;
  if (second != nullptr) std::cout << second;
  if (other != nullptr) std::cout << *other;
  std::cout << std::endl;
}

// The owner's inner size in a scrolling group (what it scrolls), else its
// size.
int Size_From_Owner(const Qv_Object& widget, Qv_Slot_Key inner, Qv_Slot_Key outer) {
  const Qv_Object owner = Object_Slot(widget, OWNER);
  if (!owner.Valid()) return 0;
  // The prototype is tested first, so an unset one makes the owner an ordinary group. With a
  // window of 200 and an inner width of 800, a scrolling owner gives 800, covering what is
  // scrolled out of view.
  const bool scrolling = Qv_Scrolling_Group.Valid() && owner.Derives_From(Qv_Scrolling_Group);
  return Int_Slot(owner, scrolling ? inner : outer);
}

int width_from_owner(const Qv_Object& widget) { return Size_From_Owner(widget, INNER_WIDTH, WIDTH); }
int height_from_owner(const Qv_Object& widget) { return Size_From_Owner(widget, INNER_HEIGHT, HEIGHT); }

// A formula evaluated for its effect: it names the widget in SAVED_OLD_OWNER of both its commands.
// The constant result carries no information.
int set_old_owners(const Qv_Object& widget) {
  for (Qv_Slot_Key key : {COMMAND, INTERNAL_MOVE_GROW_COMMAND}) {
    const Qv_Object command = Object_Slot(widget, key);
    if (command.Valid()) command.Set(SAVED_OLD_OWNER, widget, create_or_set);
  }
  return 1;
}

// Qv_Visible_On_Screen of objects one after another, walking the owners of
// a run of objects with the same owner once. An object's own VISIBLE and
// OWNER are read with a dependency, so that a formula asking this runs
// again when either changes.
class Shown_Objects {
 public:
  bool Of(const Qv_Object& object) {
    if (!object.Valid()) return false;
    // The screen is recognised before the owner is looked at, since having no owner otherwise
    // means not shown.
    if (object == Qv_Screen || object.Get_Prototype() == Qv_Screen) return true;
    if (!object.Get(VISIBLE, missing_as_zero).Is_Nonzero()) return false;
    const Qv_Object owner = Object_Slot(object, OWNER);
    if (!owner.Valid()) return false;
    // The answer for the last owner is reused: for 100 siblings in a row the chain of owners is
    // walked once. It is not refreshed, so an instance should last for a single pass over a list.
    if (owner != owner_) {
      owner_ = owner;
      owner_shown_ = Qv_Visible_On_Screen(owner);
    }
    return owner_shown_;
  }

 private:
  Qv_Object owner_;  // the last owner walked, and whether it is shown
  bool owner_shown_ = false;
};

// A formula whose work is its side effect on VALUE; the result is 0 either way. A first pass looks
// for hidden or removed objects, and the list is edited just when there are some.
int remove_invalid(const Qv_Object& widget) {
  const Qv_Value_List list = List_Slot(widget, VALUE);
  bool any_gone = false;
  Shown_Objects shown;
  for (const Qv_Object& object : Objects_Of(list)) {
    // The loop goes on after the first missing object, so that dependencies are set up on the rest
    // as well.
    if (!shown.Of(object)) {
      any_gone = true;
      continue;
    }
    // The value is not used: reading LEFT makes the formula depend on it and run again when the
    // object moves.
    object.Get(LEFT, missing_as_zero);
  }
  if (!any_gone) return 0;
  // The list may be shared with other slots, for example the group's GRAPHICAL_PARTS after
  // select_all. Deleting from a shared list would change those too, so the widget gets its own
  // first.
  widget.Unshare_Slot_Value(VALUE);
  Qv_Value_List own(widget.Get(VALUE));
  own.Move_First();
  while (!own.No_Current_Item()) {
    if (Qv_Visible_On_Screen(Qv_Object_In(own.Get()))) {
      own.Move_Next();
      continue;
    }
    own.Delete(false);
    // A deletion leaves the item before the gap current. With A, B, C and B gone, that is A, and
    // stepping on reaches C; when the first item goes nothing is current, and the walk restarts at
    // the new first.
    if (own.No_Current_Item()) own.Move_First(); else own.Move_Next();
  }
  // The list was edited in place, without a Set, so the change has to be announced.
  widget.Note_Changed(VALUE);
  return 0;
}

Qv_Object move_interactor_of_owner(const Qv_Object& interactor) {
  return Object_Slot(interactor.Get_Owner_Object(), INTERNAL_MOVE_INTERACTOR);
}

// Keeps the key, modifiers and click count of the widget's starting event and replaces the button
// state. A widget that starts on LEFT_DOWN thus gives a click for selecting an object and a drag
// for the band. The fallback serves an interactor with no widget yet.
Qv_Value Start_When(const Qv_Object& interactor, int state, const char* fallback) {
  const Qv_Object widget = Object_Slot(interactor, OWNER);
  if (!widget.Valid()) return Qv_Input_Char(fallback).Pack_As_Value();
  const Qv_Input_Char c = qv_widget_start_char(widget);
  return Qv_Input_Char(c.Code(), c.Shift(), c.Control(), c.Meta(), state, c.Click_Count(), c.Any_Modifier())
      .Pack_As_Value();
}

Qv_Value click_start_when(const Qv_Object& interactor) {
  return Start_When(interactor, Qv_BUTTON_CLICK, "LEFT_CLICK");
}
Qv_Value drag_start_when(const Qv_Object& interactor) {
  return Start_When(interactor, Qv_BUTTON_DRAG, "LEFT_DRAG");
}
// Moving and growing start without Shift, even if the widget accepts any modifier, because Shift
// extends the selection. An open button state becomes a press and an open click count becomes 1,
// so the event is a definite one.
Qv_Value mg_start_when(const Qv_Object& interactor) {
  const Qv_Object widget = Object_Slot(interactor, OWNER);
  if (!widget.Valid()) return Qv_Input_Char("LEFT_DOWN").Pack_As_Value();
  const Qv_Input_Char c = qv_widget_start_char(widget);
  const int state = c.Button_State() == Qv_ANY_BUTTON_STATE ? Qv_BUTTON_DOWN : c.Button_State();
  const int count = c.Click_Count() == Qv_ANY_CLICK_COUNT ? 1 : c.Click_Count();
  return Qv_Input_Char(c.Code(), false, c.Control(), c.Meta(), state, count, false).Pack_As_Value();
}

// Follows the command's SELECTION_WIDGET to that widget's own command and takes the parent from
// there; a break in the chain gives no value.
Qv_Value impl_parent_of_widget(const Qv_Object& command) {
  const Qv_Object command_of_widget = Object_Slot(Object_Slot(command, SELECTION_WIDGET), COMMAND);
  if (!command_of_widget.Valid()) return Qv_No_Value;
  return command_of_widget.Get(IMPLEMENTATION_PARENT, missing_as_zero);
}

Qv_Object under_press(Qv_Object interactor, Qv_Object widget, Qv_Object window, int x, int y) {
  return qv_object_under_press(interactor, widget, window, x, y);
}

// The list without the objects the test picks.
template <typename Test>
Qv_Value_List Without(const Qv_Value_List& list, Test picks) {
  Qv_Value_List kept;
  For_Each_Item(list, [&](const Qv_Value& item) {
    if (!picks(Qv_Object_In(item))) kept.Add(item, true, false);
  });
  return kept;
}

// Removes a selected object or adds an unselected one. Before adding, it drops those that contain
// it, lie inside it or have another owner. With A and B of one group selected, adding C of another
// group leaves just C. Moving several objects relies on this, taking the first one's owner for
// all.
void Toggle_Selection(const Qv_Object& widget, const Qv_Object& object, Qv_Value_List& list) {
  if (List_Holds(list, object)) {
    Trace(widget, "Selection handle removing ", &object, " from ", &widget);
    list = Without(list, [&](const Qv_Object& x) { return x == object; });
    return;
  }
  Trace(widget, "Selection handle adding ", &object, " to ", &widget);
  const Qv_Object owner = object.Get_Owner_Object();
  list = Without(list, [&](const Qv_Object& x) {
    return x.Contained_In(object) || object.Contained_In(x) || x.Get_Owner_Object() != owner;
  });
  list.Add(object, true, false);
}

void Clear_Multi_Selections(const Qv_Object& widget) {
  const Qv_Value_List others = List_Slot(widget, MULTI_SELECTIONS);
  for (const Qv_Object& other : Objects_Of(others)) {
    // The widget itself is passed over even when listed, since its VALUE is still needed for
    // extending the selection.
    if (other.Valid() && other != widget) other.Set(VALUE, Qv_Value_List(), create_or_set);
  }
}

// Both the interactor's command and the widget's get the same three values; either may be missing.
void Set_Commands_Values(const Qv_Object& interactor, const Qv_Object& widget, const Qv_Value& modified,
                         const Qv_Value& new_value, const Qv_Value& old_value) {
  for (const Qv_Object& command : {Object_Slot(interactor, COMMAND), Object_Slot(widget, COMMAND)}) {
    if (!command.Valid()) continue;
    command.Set(OLD_VALUE, old_value, create_or_set)
        .Set(VALUE, new_value, create_or_set)
        .Set(OBJECT_MODIFIED, modified, create_or_set);
  }
}

void select_object(Qv_Object interactor, int x, int y, Qv_Object window, Qv_Input_Char character) {
  if (!interactor.Valid()) return;
  const Qv_Object widget = interactor.Get_Owner_Object();
  Clear_Multi_Selections(widget);
  Qv_Object object = Object_Slot(interactor, START_OBJECT);
  if (!object.Valid()) return;
  const bool extend = character.Shift();
  Qv_Value_List new_value;
  // A start object equal to the widget stands for a press on no object. It empties the selection,
  // but with Shift it aborts and leaves the selection as it is.
  if (object == widget) {
    if (extend) {
      Qv_Explicit_Abort(interactor, true);
      return;
    }
    Trace(widget, "Selection handle setting empty for ", &widget);
    object = Qv_Object();
  } else {
    bool nothing_new = true;
    if (widget.Get(SELECT_CLOSEST_POINT_STYLE, missing_as_zero).Is_Nonzero()) {
      const Qv_Where_Method closest(widget.Get(SELECT_CLOSEST_POINT_METHOD, missing_as_zero));
      // A point found near the press counts as something new, so that a press on an object already
      // selected still goes through.
      if (closest.Is_Valid() && closest(widget, object, window, x, y).Valid()) nothing_new = false;
    }
    Qv_Value_List list = List_Slot(widget, VALUE);
    if (extend) {
      Toggle_Selection(widget, object, list);
      new_value = list;
    } else if (List_Holds(list, object)) {
      // Pressing a selected object again changes nothing, so the interactor is aborted and no
      // values are recorded for it.
      if (nothing_new) {
        Qv_Explicit_Abort(interactor, true);
        return;
      }
      new_value = list;
    } else {
      Trace(widget, "Selection handle setting ", &widget, " to contain only ", &object);
      new_value.Add(object, true, false);
    }
  }
  // Taken before VALUE is set, and as a value rather than a reference, so that the command gets
  // the former selection.
  const Qv_Value old_value = widget.Get(VALUE, missing_as_zero);
  widget.Set(VALUE, new_value, create_or_set);
  Set_Commands_Values(interactor, widget, object, new_value, old_value);
}

void select_in_band(Qv_Object interactor, Qv_Object, const Qv_Inter_Location& band) {
  const Qv_Object widget = interactor.Get_Owner_Object();
  const Qv_Value& start = interactor.Get(START_CHAR, missing_as_zero);
  // The Shift state comes from the event that began the band, so the slot must hold an input
  // character; anything else is fatal.
  if (start.Type() != Qv_Input_Char_Type()) {
    Qv_Fatal_Error("** Tried to set an Qv_Input_Char with a non Qv_Input_Char wrapper.");
  }
  const bool extend = Qv_Input_Char(start).Shift();
  const Qv_Object feedback = Object_Slot(interactor, FEEDBACK_OBJECT);
  if (feedback.Valid()) feedback.Set(VISIBLE, false, create_or_set);
  Clear_Multi_Selections(widget);
  const Qv_Object group = Object_Slot(widget, OPERATES_ON);
  if (!widget.Valid() || !group.Valid()) return;
  // Without Shift the list starts empty, so a band around nothing clears the selection.
  Qv_Value_List chosen = extend ? List_Slot(widget, VALUE) : Qv_Value_List();
  const Qv_In_Region_Method region_test(widget.Get(REGION_WHERE_TEST, missing_as_zero));
  const Qv_Value_List inside = region_test.Is_Valid() ? region_test(widget, group, band) : Qv_Value_List();
  // With Shift each object found is toggled: if siblings A and B are selected and the band holds B
  // and C, the result is A and C.
  for (const Qv_Object& object : Objects_Of(inside)) {
    if (extend) {
      Toggle_Selection(widget, object, chosen);
    } else {
      chosen.Add(object, true, false);
    }
  }
  const Qv_Value old_value = widget.Get(VALUE, missing_as_zero);
  widget.Set(VALUE, chosen, create_or_set);
  // The chosen list serves both as the objects modified and as the new value.
  Set_Commands_Values(interactor, widget, chosen, chosen, old_value);
}

// A part counts when the band contains its location, and the results keep the order of
// GRAPHICAL_PARTS. Visibility is not tested here.
Qv_Value_List parts_inside(Qv_Object, Qv_Object group, const Qv_Inter_Location& region) {
  Qv_Value_List inside;
  const Qv_Value_List parts = List_Slot(group, GRAPHICAL_PARTS);
  for (const Qv_Object& part : Objects_Of(parts)) {
    if (part.Valid() && region.Contains(Qv_Inter_Location::From_Object(part))) inside.Add(part, true, false);
  }
  return inside;
}

// The command may name its selection widget itself; if not, the widget is looked up in the object
// saved in SAVED_OLD_OWNER. Without a widget or a group nothing is changed or recorded.
void select_all(Qv_Object command) {
  const Qv_Value& own = command.Get(SELECTION_WIDGET, missing_as_zero);
  const Qv_Object widget =
      own.Is_Nonzero() ? Qv_Object_In(own) : Object_Slot(Object_Slot(command, SAVED_OLD_OWNER), SELECTION_WIDGET);
  if (!widget.Valid()) return;
  const Qv_Object group = Object_Slot(widget, OPERATES_ON);
  if (!group.Valid()) return;
  // The group's own value is used as the selection, hidden parts included; remove_invalid is what
  // can take those out of VALUE.
  const Qv_Value parts = group.Get(GRAPHICAL_PARTS, missing_as_zero);
  const Qv_Value old_value = widget.Get(VALUE, missing_as_zero);
  command.Set(OLD_VALUE, old_value, create_or_set).Set(VALUE, parts, create_or_set);
  widget.Set(VALUE, parts, create_or_set);
  command.Set(OBJECT_MODIFIED, widget, create_or_set);
}

// Select All records the widget in OBJECT_MODIFIED; the holder of the
// command (a menu item or a button) is no selection widget.
void Select_All_Undo_Or_Repeat(const Qv_Object& command, bool undo, bool selective) {
  qv_widget_value_undo_or_repeat(command, Object_Slot(command, OBJECT_MODIFIED), undo, selective);
}

// The two flags are undo and selective, so a repeat is passed as false and true.
void undo_select_all(Qv_Object command) { Select_All_Undo_Or_Repeat(command, true, false); }
void selective_undo_select_all(Qv_Object command) { Select_All_Undo_Or_Repeat(command, true, true); }
void selective_repeat_select_all(Qv_Object command) { Select_All_Undo_Or_Repeat(command, false, true); }

}  // namespace

Qv_Formula width_from_owner_or_zero(width_from_owner, "width_from_owner_or_zero");
Qv_Formula height_from_owner_or_zero(height_from_owner, "height_from_owner_or_zero");
Qv_Formula set_command_and_move_old_owner(set_old_owners, "set_command_and_move_old_owner");
Qv_Formula remove_from_value_if_invalid(remove_invalid, "remove_from_value_if_invalid");
Qv_Formula return_move_inter(move_interactor_of_owner, "return_move_inter");
Qv_Formula compute_click_start_when(click_start_when, "compute_click_start_when");
Qv_Formula compute_drag_start_when(drag_start_when, "compute_drag_start_when");
Qv_Formula compute_mg_start_when(mg_start_when, "compute_mg_start_when");
Qv_Formula get_sel_widgets_impl_parent(impl_parent_of_widget, "get_sel_widgets_impl_parent");

// Gives whatever the widget's test finds under the press, selected or not, unlike
// owner_start_where_or_fake, which needs a selected object.
Qv_Registered_Method<Qv_Where_Method_Type> owner_start_where_operates_on(under_press,
                                                                         "owner_start_where_operates_on");
Qv_Registered_Method<Qv_Mouse_Event_Method_Type> sel_object(select_object, "sel_object");
Qv_Registered_Method<Qv_Current_Location_Method_Type> background_sel_do(select_in_band, "background_sel_do");
Qv_Registered_Method<Qv_In_Region_Method_Type> Qv_Group_Parts_Inside(parts_inside, "Qv_Group_Parts_Inside");
Qv_Registered_Method<Qv_Object_Method_Type> select_all_do(select_all, "select_all_do");
Qv_Registered_Method<Qv_Object_Method_Type> select_all_undo(undo_select_all, "select_all_undo");
Qv_Registered_Method<Qv_Object_Method_Type> select_all_selective_undo(selective_undo_select_all,
                                                                       "select_all_selective_undo");
Qv_Registered_Method<Qv_Object_Method_Type> select_all_selective_repeat(selective_repeat_select_all,
                                                                         "select_all_selective_repeat");

// START_WHEN may be text such as "LEFT_DOWN", which is parsed here, or a ready input character. A
// missing slot reads as zero, which is neither, and so ends in the fatal error.
Qv_Input_Char qv_widget_start_char(const Qv_Object& widget) {
  const Qv_Value& value = widget.Get(START_WHEN, missing_as_zero);
  if (value.Type() == Qv_STRING_ID) return Qv_Input_Char(Qv_String(value).Text());
  if (value.Type() == Qv_Input_Char_Type()) return Qv_Input_Char(value);
  Qv_Fatal_Error("Qv_START_WHEN slot has wrong type");
}

// Runs the widget's START_WHERE_TEST on the group it operates on rather than on the widget. With
// no test set the press hits nothing.
Qv_Object qv_object_under_press(const Qv_Object& interactor, const Qv_Object& widget, const Qv_Object& window,
                                int x, int y) {
  const Qv_Where_Method test(widget.Get(START_WHERE_TEST, missing_as_zero));
  if (!test.Is_Valid()) return Qv_Object();
  return test(interactor, Object_Slot(widget, OPERATES_ON), window, x, y);
}
