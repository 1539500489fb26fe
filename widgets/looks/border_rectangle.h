// Border_Rectangle: a bordered area drawn in the look of the widgets from
// its FILL_STYLE's colours record, raised, or sunken while SELECTED in the
// Motif look. It is offered to applications; no widget descends from it.
//
// Slots: SELECTED false; FILL_STYLE Qv_Quarvel_Purple; WIDTH and HEIGHT 50;
// ~STYLE_RECORD~ the formula Qv_Get_Computed_Colors_Record_Form;
// WIDGET_LOOK the formula Qv_Default_Widget_Look. A change of SELECTED,
// FILL_STYLE or WIDGET_LOOK redraws it.
#pragma once

#include "graphics/core/method_types.h"
#include "values_objects/objects/object.h"

// "Border_Rectangle"; null before the widget start-up.
extern Qv_Object Qv_Border_Rectangle;

// "border_rectangle_draw": Motif draws qv_draw_motif_box (depressed while
// SELECTED); Windows outlines the rectangle in high, the rectangle inset by
// 1 in high filled with fore, and the rectangle one pixel narrower and
// shorter in back; Macintosh outlines it in Qv_Black and fills it with
// Qv_White. A look value of another type, or outside the three looks,
// stops the program (Qv_Checked_Look).
extern Qv_Registered_Method<Qv_Draw_Method_Type> border_rectangle_draw;

// Makes the prototype with its slots and their demon bits.
void Qv_Create_Border_Rectangle();
