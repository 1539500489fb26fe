// Locations kept in slots of interactors and commands (OLD_VALUE,
// INTERIM_VALUE, VALUE): updated in place when the slot already holds one,
// so that the slot's dependents see a change of the same value.
#pragma once

#include "interactors/placement/inter_location.h"
#include "values_objects/objects/object.h"

// When the slot holds a location, gives the slot its own copy of it, copies
// the location's contents into that copy and notes the change; otherwise
// sets the slot (made when missing) to a new copy of the location.
void Qv_Set_Location_Slot(const Qv_Object& object, Qv_Slot_Key key,
                          const Qv_Inter_Location& location);
// The slot's location after giving the slot its own copy of it, for a change
// in place (the caller notes the change); an empty handle when the slot holds
// no location.
Qv_Inter_Location Qv_Unshared_Location_Slot(const Qv_Object& object, Qv_Slot_Key key);
// Fills the location in place with the object's place in its owner's
// coordinates: a line (X1, Y1, X2, Y2) when the object's AS_LINE is nonzero
// and the location already is a line, otherwise a rectangle (LEFT, TOP,
// WIDTH, HEIGHT).
void Qv_Location_From_Object(const Qv_Object& object, Qv_Inter_Location& location);
