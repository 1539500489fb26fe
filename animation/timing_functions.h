// The timing functions: they turn the time since a leg's timer started into
// the fraction of the leg done, from the animator's CURRENT_DURATION.
#pragma once

#include "animation/animation_types.h"

// "Qv_Linear_Timing", the default: elapsed / CURRENT_DURATION, and 1 from
// the end of the duration on (at once for a zero duration).
extern const Qv_Timing_Function Qv_Linear_Timing;
// "Qv_Delayed_Timing": 0 until INITIAL_DELAY (a Qv_Time) has passed, then
// linear over the time after it.
extern const Qv_Timing_Function Qv_Delayed_Timing;
// "Qv_Slow_In_Slow_Out": the linear fraction f bent by the arc tangent,
// (atan((s1 + s2) f - s1) + atan(s1)) / (atan(s2) + atan(s1)) with s1, s2 the
// floats SHARPNESS_1 and SHARPNESS_2: the larger s1, the slower the start,
// the larger s2, the slower the end; 0 at f = 0 and 1 at f = 1.
extern const Qv_Timing_Function Qv_Slow_In_Slow_Out;
