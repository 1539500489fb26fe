// Resize-parts groups: groups that scale their parts' positions and sizes by
// the change of their own size, and trace each size change with the line
// "resize of <group>" on the standard output.
#pragma once

#include "values_objects/objects/object.h"
#include "values_objects/objects/slot.h"
#include "values_objects/objects/slot_key.h"

// Saved with the group: true on groups made by the group command, false on
// the prototype; named by the widget layer's start-up.
inline constexpr Qv_Slot_Key INTERNAL_CREATED_GROUP = 481;  // ~CREATED_GROUP~

extern Qv_Object Qv_Resize_Parts_Group;

// Slot demon (bit 0x10, on WIDTH and HEIGHT, once per group per queue run):
// scales LEFT, WIDTH, TOP and HEIGHT of every part by the new size over the
// old one (~OLD_WIDTH~, ~OLD_HEIGHT~), truncating; the first size only
// becomes the old size.
void Qv_Resize_Parts_Demon(Qv_Slot slot);

// Makes Qv_Resize_Parts_Group from Qv_Group and names it
// "Qv_RESIZE_PARTS_GROUP" for loading and saving.
void Qv_Create_Resize_Parts_Group();
