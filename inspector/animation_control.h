// Animation control for the inspector's menus: pausing, resuming and single
// stepping the timer clock that drives every animation of the program.
// While paused no timer fires; on resuming every timer's due and start
// times move on by the time the clock stood still, so animations continue
// where they stopped.
#pragma once

#include "values_objects/objects/object.h"
#include "values_objects/values/method_wrapper.h"

// Do-methods of menu item commands; each receives the item command and
// ignores it.
// The clock stands still.
extern Qv_Registered_Method<Qv_Object_Method_Type> pause_animations;
// The clock runs again.
extern Qv_Registered_Method<Qv_Object_Method_Type> resume_animations;
// The next pass that fires timers fires once, then the clock is paused.
extern Qv_Registered_Method<Qv_Object_Method_Type> single_step_animations;
