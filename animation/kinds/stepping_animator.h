// The stepping animator's tick: instead of following a path over a given
// time, it moves VALUE by SMALL_INCREMENT at every tick of its timer
// (REPEAT_DELAY apart) until VALUE reaches VALUE_2. The scroll bars'
// auto-repeat runs on it.
#pragma once

#include "graphics/core/method_types.h"
#include "values_objects/values/value.h"

// One step from the current value by the increment toward the target:
// below the target the sum, above it the difference, each held at the
// target; on the target the value itself. Without a target (the no value)
// the sum, with no end. Moving is set (never cleared) for a step of the
// whole increment, one landing exactly on the target included, and for a
// step without a target; a step held at the target, or one from the target
// itself, leaves it as it was. The result is an int (truncated toward zero)
// when the current value is an int or a long, else a float.
Qv_Value Qv_Stepping_Step_Value(const Qv_Value& current, const Qv_Value& increment,
                                const Qv_Value& target, bool& moving);

// "Qv_Stepping_Animator_Animation": ELAPSED_TIME := the elapsed time; at 0 ms
// (the tick of the start itself) nothing else. Otherwise VALUE :=
// Qv_Stepping_Step_Value(VALUE, SMALL_INCREMENT, VALUE_2); a list VALUE
// steps item by item with lists of increments and targets, walked together
// until one ends (without a target every item has none) and moving when any
// item moves. Traced as "Stepper Animation <animator> new value <VALUE>".
// A step that moves nothing ends the leg through INTERIM_DO_METHOD; then
// VALUE is written. So a step that lands exactly on the target ends the leg
// at the following tick.
extern const Qv_Timer_Method Qv_Stepping_Animator_Animation;
