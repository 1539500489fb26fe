// The slot keys of the animation interactor and its commands (230 to 240),
// registered with their names by Qv_Set_Up_Animation_Interactor.
#pragma once

#include "values_objects/objects/slot_key.h"

// On the interactor: its Qv_Timer_Method, and the tick interval (a Qv_Time).
inline constexpr Qv_Slot_Key ANIMATION_METHOD = 230;
inline constexpr Qv_Slot_Key REPEAT_DELAY = 231;
// On a command: the Qv_Time since the timer started, set before each call.
inline constexpr Qv_Slot_Key ELAPSED_TIME = 232;
// The slot key (or list of keys) a command changes.
inline constexpr Qv_Slot_Key SLOT_TO_ANIMATE = 233;
// The Qv_Time a timed command takes from start to end.
inline constexpr Qv_Slot_Key TIME_FOR_ANIMATION = 234;
// The list of values a list command steps through, an optional list of
// indices into it, and the step through it (+1 or -1).
inline constexpr Qv_Slot_Key VALUES_FOR_SLOT_TO_ANIMATE = 235;
inline constexpr Qv_Slot_Key INDICES_FOR_VALUES_FOR_SLOT_TO_ANIMATE = 236;
inline constexpr Qv_Slot_Key CURRENT_DIRECTION = 237;
// A Qv_Animation_End_Action, and the Qv_Object_Method that the
// constant-velocity command calls at the end of its path.
inline constexpr Qv_Slot_Key ANIMATE_END_ACTION = 238;
inline constexpr Qv_Slot_Key ANIMATE_END_METHOD = 239;
// Internal: true while animating from VALUE_1 towards VALUE_2.
inline constexpr Qv_Slot_Key INTERNAL_Qv_ANIMATE_FORWARD = 240;

// Registers the names of the keys above; called once by the set-up.
void Qv_Register_Animation_Slot_Names();
