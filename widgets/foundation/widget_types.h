// The types of the widget layer: the look enum, the colours record and the
// method type of explicit widget runs.
#pragma once

// Gives Qv_Widget_Look, Computed_Colors_Record and
// Qv_Explicit_Widget_Run_Method their ids, in this order; calling it again
// changes nothing.
void Qv_Register_Widget_Types();
