// Registered formulas through which widgets follow their command's state,
// panels size their items, and boxed widgets align their labels:
//   Qv_Active_From_Command     ACTIVE of buttons and panels
//   Qv_Default_From_Command    DEFAULT of buttons
//   Qv_Active_And_Active2      ACTIVE of the interactors of widgets
//   max_item_width, max_item_height  MAX_WIDTH and MAX_HEIGHT of panels
//   Qv_Align_From_Box_On_Left  H_ALIGN of check boxes and radio buttons
#pragma once

#include "values_objects/constraints/formula.h"

// "Qv_Active_From_Command": the ACTIVE of the widget's COMMAND when that is
// a command, else true.
extern Qv_Formula Qv_Active_From_Command;
// "Qv_Default_From_Command": the DEFAULT of the widget's COMMAND when that
// is a command, else false.
extern Qv_Formula Qv_Default_From_Command;
// "Qv_Active_And_Active2": true for an interactor without owner; otherwise
// whether its owner's ACTIVE and ACTIVE_2 are both true. The owner is read
// without a dependency.
extern Qv_Formula Qv_Active_And_Active2;
// "max_item_width", "max_item_height": the largest ~REAL_WIDTH~ (or WIDTH
// where that is not an integer) over the visible GRAPHICAL_PARTS, 0 without
// any; the same with ~REAL_HEIGHT~ and HEIGHT.
extern Qv_Formula max_item_width;
extern Qv_Formula max_item_height;
// "Qv_Align_From_Box_On_Left": Qv_LEFT_ALIGN when the object's BOX_ON_LEFT
// is true, else Qv_RIGHT_ALIGN.
extern Qv_Formula Qv_Align_From_Box_On_Left;
