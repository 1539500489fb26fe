// The formulas and methods of the text input widgets: the geometry of the
// entry box and of the edited text part from the label's width in
// LABEL_FONT, the two lasting formulas that tie the widget's VALUE and the
// text part's TEXT both ways, the draw method, the where-test that keeps a
// press on the label from editing, the do-method that hands the edited text
// to the widget's COMMAND, and the start from program code.
#pragma once

#include "graphics/core/method_types.h"
#include "interactors/core/interactor_types.h"
#include "values_objects/constraints/formula.h"
#include "values_objects/values/method_wrapper.h"
#include "widgets/foundation/explicit_widget_run.h"

// On the widget. "text_widget_box_left": the label's width (its text width
// in LABEL_FONT, a label object's WIDTH, or 0) + 2, and 2 more in Motif; 10
// without a window with a drawable surface. "get_text_input_height": the
// larger of the label's base (8, or a label object's HEIGHT + k) and
// k + the text part's HEIGHT + 6, with k = 4 in Motif and 0 otherwise; 10
// without a drawable surface. "get_text_part_value": the text part's TEXT
// as a string ("" without a text part).
extern Qv_Formula text_widget_box_left;
extern Qv_Formula get_text_input_height;
extern Qv_Formula get_text_part_value;

// On the text part. "get_text_widget_value": the owner's VALUE, a value
// that is not a string printed into at most 99 characters. LEFT is the
// owner's box left + 3; WIDTH the owner's WIDTH - box left - 6 (- 2 more in
// Motif; 100 without an owner); TOP centres it in the owner's HEIGHT.
// "text_widget_value_style": black or white on an active widget by the
// face's lightness (light in every look but Motif), the gray or white
// stipple on an inactive one.
extern Qv_Formula get_text_widget_value;
extern Qv_Formula text_widget_value_left;
extern Qv_Formula text_widget_value_top;
extern Qv_Formula text_widget_value_width;
extern Qv_Formula text_widget_value_style;

// "text_input_draw": the Motif key-selection frame, the label, the sunken
// entry box per look and the text part.
extern Qv_Registered_Method<Qv_Draw_Method_Type> text_input_draw;
// "text_input_in": the text part for a press right of the box's left edge,
// the null object for a press on the label.
extern Qv_Registered_Method<Qv_Where_Method_Type> text_input_in;
// "text_input_command_inter_do": the widget's COMMAND gets the widget's
// VALUE (its old VALUE into OLD_VALUE), so that the chain records it.
extern Qv_Registered_Method<Qv_Object_Method_Type> text_input_command_inter_do;
// "text_widget_start_method": a non-zero value becomes VALUE; the text
// interactor starts on the text part, which with WANT_PENDING_DELETE gets
// its whole text selected.
extern Qv_Registered_Method<Qv_Explicit_Widget_Run_Method_Type> text_widget_start_method;
