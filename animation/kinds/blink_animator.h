// The blink animator's tick: VALUE switches between VALUE_1 and VALUE_2 at
// every tick, without end.
#pragma once

#include "graphics/core/method_types.h"

// "Qv_Blink_Animator_Animation": ELAPSED_TIME := the elapsed time; VALUE :=
// VALUE_2 when it equals VALUE_1, else VALUE_1 (so a VALUE that is neither
// becomes VALUE_1 at the first tick); then VALUE is written. The run ends
// only when it is stopped or aborted.
extern const Qv_Timer_Method Qv_Blink_Animator_Animation;
