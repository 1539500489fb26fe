// The registered draw methods of the scroll bar (its trough, then its
// parts) and of its indicators, and the one-bit stipple of the Macintosh
// trough.
#pragma once

#include "graphics/core/method_types.h"
#include "windows_layer/images/image_array.h"

// "scroll_draw": the trough, then the parts with Qv_Aggregate's draw
// method. Motif: the key-selection outline while KEY_SELECTED, and a
// depressed Motif box 2 pixels in. Windows: a flat fill in high2.
// Macintosh: a black frame filled with fore and, while ACTIVE, stippled
// over in the colour of shad on the even rows. A look outside the three
// stops with "Illegal look detected in scroll_draw".
extern Qv_Registered_Method<Qv_Draw_Method_Type> scroll_draw;
// "v_scroll_indicator_draw", "h_scroll_indicator_draw": Motif a raised
// Motif box; Windows the Windows arrow box, not pressed; Macintosh nothing
// while not ACTIVE, else a 16 pixel thumb with four grip lines across the
// bar. A look outside the three stops with "Unknown Look parameter".
extern Qv_Registered_Method<Qv_Draw_Method_Type> v_scroll_indicator_draw;
extern Qv_Registered_Method<Qv_Draw_Method_Type> h_scroll_indicator_draw;

// The 8 by 8 stipple of the Macintosh trough, rows 0, 2, 4 and 6 painted;
// made by the scroll-widget start-up, null before it and after the
// clean-up.
const Qv_Image_Array& qv_scroll_trough_stipple();
void qv_make_scroll_trough_stipple();
void qv_release_scroll_trough_stipple();
