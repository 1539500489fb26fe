// "option_button_draw": an option button in its look. Motif: a button face
// with the label left-aligned at ~MENU_ITEM_LEFT_OFFSET and a small raised
// box (12 by 8) 24 pixels from the right edge. Windows: the same face with
// the scroll bars' down-arrow box over the rightmost 16 pixels. Macintosh: a
// white body with a shadow (inset by 4 with LEAVE_ROOM_FOR_FRINGE), the
// label and a downward triangle in black, or in the grey stipple while
// inactive. Without a value the button shows no label; a label that is
// neither a string nor an object stops with a message naming the button.
#pragma once

#include "graphics/core/method_types.h"

extern Qv_Registered_Method<Qv_Draw_Method_Type> option_button_draw;
