// The types of the widget layer: the look enum, the colours record, the
// method type of explicit widget runs and those of the selection widget.
#pragma once

// Gives Qv_Widget_Look, Computed_Colors_Record,
// Qv_Explicit_Widget_Run_Method and the selection widget's method types their
// ids, in this order; calling it again changes nothing.
void Qv_Register_Widget_Types();
