// The arrow buttons of scroll bars: the registered draw method of
// "Qv_Scroll_Arrow", the Windows arrow that option buttons show, and the
// Windows arrow box that the Windows indicator shares.
#pragma once

#include "graphics/core/method_types.h"
#include "widgets/looks/box_drawing.h"

// The way an arrow points, held as an int in ARROW_DIRECTION.
enum Qv_Scroll_Arrow_Direction : int {
  Qv_SCROLL_ARROW_UP = 0,
  Qv_SCROLL_ARROW_DOWN = 1,
  Qv_SCROLL_ARROW_LEFT = 2,
  Qv_SCROLL_ARROW_RIGHT = 3,
};

// "scroll_arrow_draw": the arrow in its look, pressed while
// INTERIM_SELECTED. Motif: two bevelled triangles. Windows: the arrow box
// with a small black triangle, one pixel right and down while pressed (the
// down arrow also moves down by half of what the box is taller than 16).
// Macintosh: a framed box with a head and a stem, black while pressed,
// drawn in the face colour while not ACTIVE. A look outside the three stops
// with "Illegal look detected in scroll_arrow_draw", a direction outside
// 0..3 with "Bad Qv_Scroll_Arrow_Direction in arrow object".
extern Qv_Registered_Method<Qv_Draw_Method_Type> scroll_arrow_draw;

// A Windows arrow: the arrow box with the small black triangle, as
// scroll_arrow_draw draws it (option buttons show the down arrow).
void qv_draw_windows_arrow(const Qv_Widget_Rect& rect, Qv_Scroll_Arrow_Direction direction, bool pressed,
                           const Computed_Colors_Record& record, Qv_Drawonable* drawonable);
// The Windows arrow box: an outer frame (fore and black, or shad and shad
// while pressed), an inner frame (high and back, or fore and fore while
// pressed) and a face of fore.
void qv_draw_windows_arrow_box(const Qv_Widget_Rect& rect, bool pressed, const Computed_Colors_Record& record,
                               Qv_Drawonable* drawonable);
