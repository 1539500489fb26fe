// The registered draw and mask methods of buttons, check boxes and radio
// buttons, which read the widget's slots and call the shared painter, and
// the size formulas that make each widget as large as its label, rings and
// box need.
//
// A label (~REAL_STRING_OR_OBJ~) that is neither a string nor an object
// stops the draw methods with a message naming the widget and the value.
// A look of another type, or a number outside the three looks, stops every
// method and formula here.
#pragma once

#include "graphics/core/method_types.h"
#include "values_objects/constraints/formula.h"

// "button_draw", "button_mask": the button itself, and the area it covers
// in Qv_On_Bits.
extern Qv_Registered_Method<Qv_Draw_Method_Type> button_draw;
extern Qv_Registered_Method<Qv_Draw_Method_Type> button_mask;
// "checkbox_draw", "checkbox_mask", "radio_button_draw", "radio_button_mask".
extern Qv_Registered_Method<Qv_Draw_Method_Type> checkbox_draw;
extern Qv_Registered_Method<Qv_Draw_Method_Type> checkbox_mask;
extern Qv_Registered_Method<Qv_Draw_Method_Type> radio_button_draw;
extern Qv_Registered_Method<Qv_Draw_Method_Type> radio_button_mask;

// Sizes from the label measured in FONT on the drawonable of the widget's
// window (an empty text measured as "W" for heights), ITEM_OFFSET on each
// side, and the rings of a button or the box of the others. While the
// window has no drawonable a text label counts as none: a button is 20 by
// 10, a check box BOX_WIDTH + 20 by BOX_HEIGHT + 4.
//   "button_width"    text width + 3, or the object's WIDTH, + 2 ITEM_OFFSET + rings
//   "button_height"   ascent + descent, or the object's HEIGHT (+ 6 in the
//                     Windows look), + 2 ITEM_OFFSET + rings
//   "checkbox_width"  text or object width + 2 ITEM_OFFSET + 8 + BOX_WIDTH
//   "checkbox_height" max(BOX_HEIGHT, text or object height) + 2 ITEM_OFFSET + 4
// where the rings are qv_button_fringe_size + 10.
extern Qv_Formula button_width;
extern Qv_Formula button_height;
extern Qv_Formula checkbox_width;
extern Qv_Formula checkbox_height;
// "checkbox_box_width" (also named for the height) and
// "radio_button_diameter": the box of the widget's look.
extern Qv_Formula checkbox_box_width;
extern Qv_Formula checkbox_box_height;
extern Qv_Formula radio_button_diameter;
