// Drag and drop: a graphical object whose DROP_TARGET holds a command (an
// instance of Drop_Target_Command) is a drop target. While selected objects
// are dragged over a target that accepts them its command is
// INTERIM_SELECTED; a release there runs the command's DO_METHOD with the
// selection, records the command instead of the move and leaves the objects
// where they were. A group's own target is asked as soon as the mouse
// enters it, and may refuse the objects or take them.
#pragma once

#include "interactors/core/interactor_types.h"
#include "interactors/placement/inter_location.h"
#include "values_objects/constraints/formula.h"
#include "values_objects/objects/object.h"
#include "values_objects/values/method_wrapper.h"

// "Drop_Target_Command", an instance of Qv_Command with INTERIM_SELECTED
// false; null before Qv_Create_Drop_Target_Command.
extern Qv_Object Qv_Drop_Target_Command;
void Qv_Create_Drop_Target_Command();

// "Qv_In_Target" (interactor, object, window, x, y): the object under the
// point, or under the objects lying on top of it, that carries a
// DROP_TARGET, innermost first.
extern Qv_Registered_Method<Qv_Where_Method_Type> Qv_In_Target;
// "qv_drag_drop_on": the owner widget's DROP_TARGET_TEST is set.
extern Qv_Formula qv_drag_drop_on;

// Whether the group's own target, asked with the place of the drag, refuses
// the selection (its background test answers 1).
bool qv_background_refuses(const Qv_Object& group, const Qv_Inter_Location& location, const Qv_Value& selection);
// Finds the target under the mouse with the widget's DROP_TARGET_TEST and
// makes it the interactor's DROP_TARGET (INTERIM_SELECTED) when it accepts.
void qv_track_drop_targets(const Qv_Object& interactor, const Qv_Object& widget, const Qv_Inter_Location& location);
// The release: drops on the accepted target (or on the group's own target),
// or refuses with a beep. True when the move ends here.
bool qv_drop_at_release(const Qv_Object& interactor, const Qv_Object& widget, const Qv_Object& new_owner,
                        const Qv_Inter_Location& location);
