/*
 * Follows a drag over drop targets and decides what its release does. The where method searches
 * for an object with a DROP_TARGET, tracking asks that object's command whether it accepts the
 * selection, and the release runs the command's drop method. The interactor's DROP_TARGET slot
 * links the steps: tracking stores the accepted command or null there, and the release reads and
 * clears it. Commands with a background test take another path, being asked through the group that
 * is to own the objects instead of being marked by tracking.
 */
#include "widgets/selection/drop_targets.h"

#include <iostream>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/point_in.h"
#include "graphics/shapes/shape_support.h"
#include "interactors/commands/command.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/dispatch/explicit_operations.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/selection/selection_method_types.h"
#include "widgets/selection/selection_support.h"

using namespace qv_selection;

Qv_Object Qv_Drop_Target_Command;

namespace {

bool Has_Target(const Qv_Object& object) { return object.Get(DROP_TARGET, missing_as_zero).Is_Nonzero(); }

// Climbs from the hit leaf towards top. At each level it first searches the parts lying beneath
// the branch it came from, then asks the parent itself, so a target covered by another object is
// still found before the group around both. A null leaf, or a climb that leaves top, finds
// nothing.
Qv_Object Find_Drop_Target(const Qv_Object& top, const Qv_Object& current, const Qv_Object& window, int x, int y) {
  if (!current.Valid()) return Qv_Object();
  if (Has_Target(current)) return current;
  if (current == top) return Qv_Object();
  Qv_Object child = current;
  for (Qv_Object parent = child.Get_Owner_Object(); parent.Valid(); parent = parent.Get_Owner_Object()) {
    if (!parent.Contained_In(top)) return Qv_Object();
    const std::vector<Qv_Object> parts = Objects_Of(List_Slot(parent, GRAPHICAL_PARTS));
    // Parts later in the list lie on top. With parts A, B, C and the climb coming from C, below is
    // 2 and B is tried before A. A child missing from the list leaves -1, and no sibling is
    // searched.
    int below = -1;
    for (int i = 0; i < static_cast<int>(parts.size()); ++i) {
      if (parts[i] == child) below = i;
    }
    for (int i = below - 1; i >= 0; --i) {
      const Qv_Object& under = parts[i];
      if (!under.Valid() || !Qv_Hit_Test_Object(under, x, y, window).Valid()) continue;
      const Qv_Object leaf = Qv_Hit_Test_Leaf(under, x, y, window, true, true);
      // The search beneath is bounded by parent, so it cannot climb past the level this loop is
      // working on.
      const Qv_Object found = Find_Drop_Target(parent, leaf, window, x, y);
      if (found.Valid()) return found;
    }
    if (Has_Target(parent)) return parent;
    child = parent;
  }
  return Qv_Object();
}

Qv_Object in_target(Qv_Object, Qv_Object object, Qv_Object window, int x, int y) {
  // The point must lie inside the object's owners as well as hit the object, so a part that its
  // owner cuts off at this point yields no target.
  if (!Qv_Point_Inside_Owners(object, x, y, window) || !Qv_Hit_Test_Object(object, x, y, window).Valid()) {
    return Qv_Object();
  }
  return Find_Drop_Target(object, Qv_Hit_Test_Leaf(object, x, y, window, true, true), window, x, y);
}

bool drag_drop_on(const Qv_Object& interactor) {
  return Object_Slot(interactor, OWNER).Get(DROP_TARGET_TEST, missing_as_zero).Is_Nonzero();
}

// The background test of a target command, or an invalid holder when it
// holds none.
Qv_Drop_Target_Background_Interim_Do_Method Background_Test(const Qv_Object& command) {
  const Qv_Value& test = command.Get(DROP_TARGET_TEST, missing_as_zero);
  // DROP_TARGET_TEST may hold either kind of test method, so the type is checked before the value
  // is wrapped.
  if (test.Type() != Qv_Drop_Target_Background_Interim_Do_Method_Type::ID) return {};
  return Qv_Drop_Target_Background_Interim_Do_Method(test);
}

// A command without a test accepts everything, and a plain test decides by its own answer. A
// background test is called here but its answer is not used: the result is false, so tracking
// never marks such a command. Its answer counts in qv_background_refuses and qv_drop_at_release.
bool Accepts(const Qv_Object& command, const Qv_Inter_Location& location, const Qv_Value& selection) {
  const Qv_Value& test = command.Get(DROP_TARGET_TEST, missing_as_zero);
  if (!test.Is_Nonzero()) return true;
  if (test.Type() == Qv_Drop_Target_Interim_Do_Method_Type::ID) {
    const Qv_Drop_Target_Interim_Do_Method accepts(test);
    return accepts(command, selection);
  }
  if (const auto background = Background_Test(command); background.Is_Valid()) background(command, location, selection);
  return false;
}

void Register_Drop_Command(const Qv_Object& interactor, const Qv_Object& command) {
  const Qv_Object handler = Qv_Undo_Handler_Of(interactor);
  if (!handler.Valid()) return;
  const Qv_Register_Command_Method register_method(handler.Get(REGISTER_COMMAND, missing_as_zero));
  if (register_method.Is_Valid()) register_method(handler, command);
  Qv_Do_Parent_Commands(command, handler, register_method);
  // The abort ends the move itself, so the undo handler is left with the drop command registered
  // above.
  Qv_Explicit_Abort(interactor, true);
}

void Refuse(const Qv_Object& interactor) {
  Qv_Object_Beep(Qv_Object());
  Qv_Explicit_Abort(interactor, true);
}

// Runs the target's drop method; false when it holds none.
bool Run_Drop(const Qv_Object& target, const Qv_Inter_Location& location, const Qv_Value& selection) {
  const Qv_Value& method = target.Get(DO_METHOD, missing_as_zero);
  // The two kinds of drop method differ in their arguments: only the background kind is also given
  // the place of the drop.
  if (method.Type() == Qv_Drop_Target_Do_Method_Type::ID) {
    const Qv_Drop_Target_Do_Method drop(method);
    drop(target, selection);
    return true;
  }
  if (method.Type() == Qv_Drop_Target_Background_Do_Method_Type::ID) {
    const Qv_Drop_Target_Background_Do_Method drop(method);
    drop(target, location, selection);
    return true;
  }
  return false;
}

}  // namespace

Qv_Registered_Method<Qv_Where_Method_Type> Qv_In_Target(in_target, "Qv_In_Target");
Qv_Formula qv_drag_drop_on(drag_drop_on, "qv_drag_drop_on");

void Qv_Create_Drop_Target_Command() {
  Qv_Drop_Target_Command = Qv_Command.Create("Drop_Target_Command");
  Qv_Drop_Target_Command.Set(INTERIM_SELECTED, false, create_or_set);
}

bool qv_background_refuses(const Qv_Object& group, const Qv_Inter_Location& location, const Qv_Value& selection) {
  const Qv_Object target = Object_Slot(group, DROP_TARGET);
  if (!target.Valid()) return false;
  const auto test = Background_Test(target);
  return test.Is_Valid() && test(target, location, selection) == 1;
}

void qv_track_drop_targets(const Qv_Object& interactor, const Qv_Object& widget, const Qv_Inter_Location& location) {
  Qv_Object holder;
  const Qv_Value& test = widget.Get(DROP_TARGET_TEST, missing_as_zero);
  // Only a where method can search. With any other value in the slot the holder stays null, and a
  // target marked earlier is cleared below.
  if (test.Type() == Qv_Where_Method_Type::ID) {
    const Qv_Object window = Object_Slot(interactor, WINDOW);
    const Qv_Where_Method find(test);
    // The window is passed both as the object to search and as the frame of the coordinates, so
    // targets anywhere in the window are found.
    holder = find(interactor, window, window, Int_Slot(interactor, INTERIM_X),
                                   Int_Slot(interactor, INTERIM_Y));
  }
  while (holder.Valid() && !Has_Target(holder)) holder = holder.Get_Owner_Object();
  const Qv_Object previous = Object_Slot(interactor, DROP_TARGET);
  if (!holder.Valid()) {
    if (previous.Valid()) previous.Set(INTERIM_SELECTED, false, create_or_set);
    interactor.Set(DROP_TARGET, Qv_Object(), create_or_set);
    return;
  }
  const Qv_Value& value = holder.Get(DROP_TARGET, missing_as_zero);
  if (!Qv_Object::Value_Is_Object(value)) {
    std::cerr << "** Quarvel_Error: " << "Discovered an object with a non-command Qv_DROP_TARGET_SLOT" << std::endl;
    Qv_Abort_On_Object(holder, DROP_TARGET);
  }
  const Qv_Object command(value);
  // While the mouse stays on an accepted target its test is not run again. A refusing command is
  // not stored, so it is asked anew on every call.
  if (command == previous) return;
  if (Accepts(command, location, widget.Get(VALUE, missing_as_zero))) {
    interactor.Set(DROP_TARGET, command, create_or_set);
    command.Set(INTERIM_SELECTED, true, create_or_set);
  } else {
    interactor.Set(DROP_TARGET, Qv_Object(), create_or_set);
  }
  // Reached only when the command under the mouse differs from the previous one, so this cannot
  // unmark the command just marked above.
  if (previous.Valid()) previous.Set(INTERIM_SELECTED, false, create_or_set);
}

bool qv_drop_at_release(const Qv_Object& interactor, const Qv_Object& widget, const Qv_Object& new_owner,
                        const Qv_Inter_Location& location) {
  Qv_Object target = Object_Slot(interactor, DROP_TARGET);
  if (!target.Valid() && !new_owner.Valid()) {
    Refuse(interactor);
    return true;
  }
  const Qv_Value selection = widget.Get(VALUE, missing_as_zero);
  // Without an accepted target, the new owner's own target is tried. Its background test answers 0
  // to let the ordinary move go on, 1 to refuse with a beep, and anything else to take the
  // objects. A target without such a test is kept.
  if (!target.Valid()) {
    target = Object_Slot(new_owner, DROP_TARGET);
    if (target.Valid()) {
      if (const auto test = Background_Test(target); test.Is_Valid()) {
        const int answer = test(target, location, selection);
        if (answer == 0) target = Qv_Object();
        if (answer == 1) {
          Refuse(interactor);
          return true;
        }
      }
    }
  }
  if (!target.Valid()) return false;
  // Cleared before the drop method runs, so neither the interactor nor the command still looks
  // marked while it works.
  interactor.Set(DROP_TARGET, Qv_Object(), create_or_set);
  target.Set(INTERIM_SELECTED, false, create_or_set);
  if (Run_Drop(target, location, selection)) {
    Register_Drop_Command(interactor, target);
    return true;
  }
  // The target had no drop method: with a new owner the ordinary move goes on, without one there
  // is nowhere to put the objects.
  if (new_owner.Valid()) return false;
  Refuse(interactor);
  return true;
}
