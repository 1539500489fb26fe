// The one ordered registration of the type ids that the values and objects
// layer takes from the id counter. Start-up calls it before any other
// subsystem's registration, so that every program hands out the same ids
// whatever it touches first; until it runs, each id is still taken by its own
// accessor on first use.
#pragma once

// Registers, in this order: the point-list and point-array wrapper ids, the
// load/save context and its method types, the save-object and object method
// types, and the constraint kinds: explicit sets, formulas with the six
// parameter stores, and webs.
// Calling it again changes nothing.
void Qv_Register_Values_Objects_Types();
