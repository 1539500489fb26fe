// Animation_Constraint: the link between ordinary slots of an object and an
// animator. Put into a slot like any constraint, it hears every change of
// the slot and decides whether the value is taken at once or the animator
// is started, redirected or aborted, so that the slot moves from its old
// value to the new one over time. The animator writes its values back as
// this constraint's computed values, which are not taken as changes.
//
// One constraint serves one animator; put into further slots of the same
// object, the animator's SLOT_TO_ANIMATE becomes the list of their keys and
// every value handled here a list in the same order.
//
// Per batch of changes (the changes before the demon queue next runs):
//   idle,    not animated: the value is taken; nothing is queued
//   idle,    animated:     the update demon starts the animator from the
//                          value before the batch to the last value set
//   running, animated:     the update demon redirects it to the last value
//   running, not animated: the update demon aborts it and stores the last
//                          value set into the slots
// The decision is the animator's ACTIVE; a set's Qv_SET_WITH_ANIMATION
// makes it true, else Qv_SET_WITHOUT_ANIMATION false, else
// Qv_SET_BYPASSES_ANIMATION hides the set from the constraint.
//
// An instance or a copy of the animated object gets a constraint of its own
// with an instance or a copy of the animator; with several slots it puts
// itself into the further slots when the demon queue next runs, or earlier
// at its first change notice or further attach.
//
// When the constraint goes (its last slot left it, another animation
// constraint replaced it, or its object was destroyed), the animator's
// ANIM_CONSTRAINT and OPERATES_ON become 0 and a running animation is
// aborted, so nothing is written through it afterwards. Once its animator is
// destroyed the constraint lets every change through.
#pragma once

#include "values_objects/constraints/constraint.h"
#include "values_objects/objects/object.h"
#include "values_objects/objects/slot_key.h"

// The constraint recorded in the animator's ANIM_CONSTRAINT when it is a
// live animation constraint of this very animator (an instance inherits its
// prototype's record, which is not its own); else a new one, recorded there,
// with ~RUNNING~ set false.
Qv_Constraint* Qv_Get_Animation_Constraint(const Qv_Object& animator);
// The animator of the first animation constraint of the object's slot, or
// the empty object.
Qv_Object Qv_Get_Slot_Animator(const Qv_Object& object, Qv_Slot_Key key);
// The constraint's animator when it is an animation constraint, else the
// empty object.
Qv_Object Qv_Get_Constraint_Animator(Qv_Constraint* constraint);
