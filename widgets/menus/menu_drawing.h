// The draw methods of menus and menu items in the three looks.
//
// "menu_draw": the menu's frame (a raised Motif box; two Windows edge pairs
// around a face; a Macintosh body with a shadow, or for a menu bar one
// outlined white rectangle), then its items. "menu_mask" is the generic
// mask of graphical objects under the menu's own name.
// "menu_item_draw": a separator as lines across the item; otherwise the
// highlight (while pressed, or selected with final feedback), the check
// mark in the left margin, the label at the item's left and top offsets and
// the accelerator text 5 pixels from the right edge. A label that is
// neither a string, an object, an integer nor a boolean stops the program
// with a message naming the item and the value.
#pragma once

#include "graphics/core/method_types.h"
#include "windows_layer/styles/style.h"

extern Qv_Registered_Method<Qv_Draw_Method_Type> menu_draw;
extern Qv_Registered_Method<Qv_Draw_Method_Type> menu_mask;
extern Qv_Registered_Method<Qv_Draw_Method_Type> menu_item_draw;

// The check marks of inactive items (50 % grey) and of highlighted items in
// the Macintosh look (white), both two pixels thick; made by the start-up.
extern Qv_Style Qv_Inactive_Check_Style;
extern Qv_Style Qv_Selected_Macintosh_Check_Style;
void qv_make_check_mark_styles();
void qv_release_check_mark_styles();
