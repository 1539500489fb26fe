// The upkeep of GRAPHICAL_PARTS, the bottom-to-top drawing order of the
// graphical parts of a window or group, and of each part's ~RANK~, its index
// in that list (0 for the bottom part). Windows inside a window are not in
// the list.
#pragma once

#include "values_objects/objects/object.h"

// Parts-changed demon of windows and groups (owner, removed part, added part;
// either may be null): takes a removed graphical part out of the list,
// appends an added one, and has the part's extent repainted.
void Qv_Graphical_Parts_Demon(Qv_Object owner, Qv_Object removed, Qv_Object added);

// Rebuild GRAPHICAL_PARTS of a new instance in its prototype's order, from
// the instance's parts matched by prototype (inherited parts only), or of a
// new copy from its parts matched by SOURCE_OF_COPY.
void Qv_Graphical_Parts_From_Prototype(const Qv_Object& instance);
void Qv_Graphical_Parts_From_Source(const Qv_Object& copy);

// Renumbers ~RANK~ of the list's parts from the index `from` on.
void Qv_Renumber_Ranks(const Qv_Object& owner, int from);
// Queues the extent demon (bit 1 changes) or the appearance demon of the part
// on the graphics demon queue, so that its area is repainted.
void Qv_Enqueue_Extent_Change(const Qv_Object& part);
void Qv_Enqueue_Appearance_Change(const Qv_Object& part);
