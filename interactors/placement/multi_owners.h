// The choice of a new owner while an object (or its feedback) is dragged
// among the groups and windows an interactor lists in MULTI_OWNERS, and the
// moves of objects into the owner a location refers to.
//
// The search looks at the interactor's WINDOW and its latest mouse point
// (INTERIM_X, INTERIM_Y in that window's coordinates). An entry g is a
// candidate when g lies in the window, the point lies inside every owner of g
// up to the window and g's own hit test at the point answers g. The first
// candidate wins unless a later one lies inside it: the innermost group wins.
#pragma once

#include "interactors/placement/inter_location.h"
#include "values_objects/objects/object.h"

// Moves the object into the candidate under the pointer. The out owner
// starts empty. An object owned by the screen, or a MULTI_OWNERS that is not
// a list, answers true and changes nothing. No candidate, or one that is the
// object itself or lies inside it, answers false. Otherwise the out owner is
// the candidate, the object becomes its part when it is not already, and the
// answer is true.
bool Qv_Multi_Window_Move_Object(const Qv_Object& object, const Qv_Object& interactor,
                                 Qv_Object& new_owner);
// As above, without the out owner.
bool Qv_Multi_Window_Move_Object(const Qv_Object& object, const Qv_Object& interactor);
// Moves a feedback object into the group that holds feedback while the
// pointer is over an entry of MULTI_OWNERS. With MULTI_FEEDBACK_OWNERS 0 this
// is Qv_Multi_Window_Move_Object; otherwise it must be a list parallel to
// MULTI_OWNERS (anything else stops the program), whose entries are tested
// while the nesting preference compares the MULTI_OWNERS entries. Returns the
// owner chosen, or the null object (also for a feedback owned by the screen
// and for a MULTI_OWNERS that is not a nonempty list).
Qv_Object Qv_Multi_Window_Feedback_Owner(const Qv_Object& feedback, const Qv_Object& interactor);
// The owner the object would move to, without moving it: its current owner
// when that is the screen or MULTI_OWNERS is not a nonempty list; else the
// candidate, or the null object when there is none or when a candidate other
// than the current owner lies inside the object.
Qv_Object Qv_Multi_Window_Owner(const Qv_Object& object, const Qv_Object& interactor);
// Makes the object a part of the location's reference when that is not its
// owner; answers whether it moved.
bool Qv_Move_Object_To_Location_Owner(const Qv_Object& object, const Qv_Inter_Location& location);
