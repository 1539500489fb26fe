// The formulas that place the undo dialog's parts: the heading at (5, 5);
// the scrolling group of recorded commands 5 pixels below it, reaching 10
// pixels short of the check panel, its height the window's less its top,
// the button row's height and 15 (so it ends 10 pixels above the row);
// the check panel against the right edge (2 pixels in), its bottom level
// with the scrolling group's; the button row 5 pixels above the bottom edge.
#pragma once

#include "values_objects/constraints/formula.h"

// The scrolling group: below the dialog's heading (10 without one).
extern Qv_Formula scroll_group_top;
// The scrolling group: down to 15 pixels above the button row (10 without a
// button panel, 100 without a window).
extern Qv_Formula scroll_group_height;
// The scrolling group: up to 10 pixels short of the check panel's left.
extern Qv_Formula scroll_group_width;
// The button panel: 5 pixels above the window's bottom edge.
extern Qv_Formula button_panel_top_formula;
// The check panel: 2 pixels in from the window's right edge.
extern Qv_Formula check_panel_left;
// The check panel: its bottom level with the scrolling group's (100 without
// a scrolling group).
extern Qv_Formula check_panel_top;
