// Layout formulas: registered int formulas that an application puts into
// slots to size and place objects from their owner, their siblings or a
// reference object, and the two row / column layouts that a group holds in
// its LAYOUT slot. Each reads its inputs as dependencies, so it runs again
// when any of them changes.
#pragma once

#include "values_objects/constraints/formula.h"
#include "values_objects/objects/slot_key.h"

// The reference objects of the centring formulas; these keys carry no names.
inline constexpr Qv_Slot_Key CENTER_X_REFERENCE = 178;
inline constexpr Qv_Slot_Key CENTER_Y_REFERENCE = 179;

// Owner-relative formulas: 0 when the object has no owner.
// owner WIDTH - own LEFT - owner RIGHT_OFFSET (and the same for the height).
extern const Qv_Formula Qv_Fill_To_Right;
extern const Qv_Formula Qv_Fill_To_Bottom;
// owner WIDTH - owner H_SPACING * (parts - 1) - the WIDTH of every other part
// - owner LEFT_OFFSET - owner RIGHT_OFFSET; invisible parts count too.
extern const Qv_Formula Qv_Fill_To_Rest_Of_Width;
extern const Qv_Formula Qv_Fill_To_Rest_Of_Height;
// (owner WIDTH - own WIDTH) / 2, and the same for the height.
extern const Qv_Formula Qv_Center_X_Is_Center_Of_Owner;
extern const Qv_Formula Qv_Center_Y_Is_Center_Of_Owner;
// owner WIDTH - own WIDTH - owner RIGHT_OFFSET, and the same for the bottom.
extern const Qv_Formula Qv_Right_Is_Right_Of_Owner;
extern const Qv_Formula Qv_Bottom_Is_Bottom_Of_Owner;

// Sizes of a group: the largest LEFT + WIDTH (TOP + HEIGHT) of the visible
// parts, 0 without one, plus RIGHT_OFFSET (BOTTOM_OFFSET).
extern const Qv_Formula Qv_Width_Of_Parts;
extern const Qv_Formula Qv_Height_Of_Parts;

// Centred on the object in CENTER_X_REFERENCE (CENTER_Y_REFERENCE):
// r LEFT + (r WIDTH - own WIDTH) / 2; 0 when the slot holds no object.
extern const Qv_Formula Qv_Center_X_Is_Center_Of;
extern const Qv_Formula Qv_Center_Y_Is_Center_Of;

// Layouts (result 0): place the group's visible parts in rows (columns),
// setting each part's LEFT and TOP from the group's offsets, spacings,
// alignments, fixed cell sizes, indent and wrap limits.
extern const Qv_Formula Qv_Horizontal_Layout;
extern const Qv_Formula Qv_Vertical_Layout;
