// The registered formulas through which widgets follow the screen-wide look
// and take their colours record from their fill style.
#pragma once

#include "values_objects/constraints/formula.h"

// "Qv_Default_Widget_Look": the WIDGET_LOOK of Qv_Screen, read as a
// dependency, so every widget using it follows a change of the default look.
extern Qv_Formula Qv_Default_Widget_Look;
// "Qv_Default_Motif_Fill_Style": Qv_White when the object's WINDOW is a valid
// window whose IS_COLOR is false, else Qv_Quarvel_Purple (also without a
// window). Offered to applications; no toolkit prototype installs it.
extern Qv_Formula Qv_Default_Motif_Fill_Style;
// "Qv_Get_Computed_Colors_Record_Form": the monochrome record when the
// object's window has a drawonable of depth 1, else the record of the
// object's FILL_STYLE (of the null style when that is missing or not a
// wrapper).
extern Qv_Formula Qv_Get_Computed_Colors_Record_Form;
