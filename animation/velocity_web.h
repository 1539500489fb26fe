// How fast an animator runs. The application gives either VELOCITY (path
// units per second) or DURATION (a Qv_Time per leg); the velocity web in
// CURRENT_VELOCITY keeps CURRENT_VELOCITY and CURRENT_DURATION consistent
// with PATH_LENGTH and remembers in ~TIMING_MODE~ which of the two was given
// last, and REPEAT_DELAY turns the velocity into the timer interval.
#pragma once

#include "values_objects/constraints/formula.h"
#include "values_objects/constraints/web.h"

// Made for CURRENT_VELOCITY only. Inputs: VELOCITY, DURATION, PATH_LENGTH,
// ~TIMING_MODE~; outputs: VELOCITY, DURATION, CURRENT_DURATION,
// ~TIMING_MODE~ and CURRENT_VELOCITY itself. Every validation starts from
// the current velocity v := VELOCITY and duration d := DURATION and walks
// the changed inputs in order:
//   VELOCITY above 0:    CURRENT_DURATION := PATH_LENGTH * 1000 / v ms,
//                        DURATION := 0 ms, mode := velocity;
//   DURATION above 0 ms: CURRENT_VELOCITY := PATH_LENGTH * 1000 / d,
//                        VELOCITY := 0, mode := duration;
//   PATH_LENGTH or ~TIMING_MODE~: the current duration again in velocity
//                        mode, the current velocity in duration mode.
// A velocity of 0 or below in velocity mode, or a duration of 0 ms in
// duration mode, leaves the value it would divide by unused: the output
// keeps the value it had. Times are truncated toward zero and held within
// 0 ms to 2^32 - 1 ms. The first validation of a new web computes the
// current velocity and duration from the inputs as they stand, as for a
// change of ~TIMING_MODE~, so that every animator has usable ones before
// its first run.
extern const Qv_Web Qv_Velocity_Web;

// "compute_path_length" (float): PATH_FUNCTION's length of the way from
// VALUE_1 to VALUE_2, or 0 while either has no value or there is no path
// function.
extern const Qv_Formula Qv_Compute_Path_Length;
// "compute_repeat_delay" (a Qv_Time): 1000 / CURRENT_VELOCITY ms, truncated,
// when that is longer than MIN_REPEAT_DELAY, otherwise MIN_REPEAT_DELAY; a
// CURRENT_VELOCITY of 0 or below gives MIN_REPEAT_DELAY.
extern const Qv_Formula Qv_Compute_Repeat_Delay;
