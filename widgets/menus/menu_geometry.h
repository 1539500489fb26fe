// The look-dependent geometry of menus and their items, and the state an
// item takes from its command. Menu items install:
//   ~MENU_ITEM_TOP_OFFSET   menu_item_top_offset    Motif 5, Windows 3, Macintosh 2
//   ~MENU_ITEM_BOT_OFFSET   menu_item_bot_offset    5, 5, 4
//   ~MENU_ITEM_LEFT_OFFSET  menu_item_left_offset   in a menu bar 5, 6, 11; else 15, 22, 15
//   ~MENU_ITEM_ACCEL_OFFSET menu_item_accel_offset  16, 9, 11 (the gap before the accelerator)
//   ~MENU_ITEM_RIGHT_OFFSET menu_item_right_offset  in a menu bar 5, 5, 10; else 5, 19, 6
//   CHECKED_ITEM            qv_checked_from_command the command's CHECKED_ITEM, or no value
//   WIDTH (~REAL_WIDTH~ in a menu)  menu_item_width
//   ~REAL_HEIGHT~ in a menu         menu_item_height
// Menus install:
//   ~MENU_BORDER            menu_border_size        2, 3, 1
//   ~MENU_LINE_HEIGHT       menu_line_height        2, 9, 16 (the height of a separator)
//   WIDTH, HEIGHT           menu_width, menu_height
// A look of another type, or a number outside the three looks, stops them.
#pragma once

#include "values_objects/constraints/formula.h"

extern Qv_Formula menu_item_top_offset;
extern Qv_Formula menu_item_bot_offset;
extern Qv_Formula menu_item_left_offset;
extern Qv_Formula menu_item_accel_offset;
extern Qv_Formula menu_item_right_offset;
extern Qv_Formula qv_checked_from_command;
// The label measured in FONT on the drawonable of the item's window, plus
// the left and right offsets, plus the accelerator text and the gap before
// it; 0 for a separator (so that separators never widen a menu) and 20
// without a drawonable or a label.
extern Qv_Formula menu_item_width;
// Top offset + the label's ascent (or its object's HEIGHT) + bottom offset;
// a separator is the menu's ~MENU_LINE_HEIGHT; 10 without a drawonable or
// a label.
extern Qv_Formula menu_item_height;
extern Qv_Formula menu_border_size;
extern Qv_Formula menu_line_height;
// The largest right (bottom) edge of the visible items, plus the border,
// plus 1 in the Macintosh look.
extern Qv_Formula menu_width;
extern Qv_Formula menu_height;
