// Maps: aggregates whose parts are made from data, one part per item of
// ITEMS (a count, or a Qv_Value_List of items). Each part is an instance of
// ITEM_PROTOTYPE passed through ITEM_METHOD, which tells it its index and
// item and may replace it. The formula in GRAPHICAL_PARTS keeps the parts,
// reusing the existing ones in order when the items change.
#pragma once

#include "graphics/core/method_types.h"
#include "values_objects/objects/object.h"

extern Qv_Object Qv_Map;

// The standard item method: sets the part's ~RANK~ to the index and its ITEM
// to the item, and keeps the part.
extern Qv_Registered_Method<Qv_Item_Method_Type> Qv_Standard_Item_Method;

// Makes Qv_Map from Qv_Aggregate.
void Qv_Create_Map_Prototype();
