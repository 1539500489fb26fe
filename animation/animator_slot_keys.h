// The slot keys of animators (242 to 275). Keys that other layers register
// and animators use by number: the animation interactor's ANIMATION_METHOD,
// REPEAT_DELAY, ELAPSED_TIME and SLOT_TO_ANIMATE, the command keys, and
// VELOCITY, VALUE_1, VALUE_2, SMALL_INCREMENT and OPERATES_ON of
// interactors/interactor_slot_keys.h (VELOCITY's name is registered here).
#pragma once

#include "values_objects/objects/slot_key.h"

// Registered, read by no animator.
inline constexpr Qv_Slot_Key ANIM_UPDATE_METHOD = 242;
// Qv_Anim_Update_Method: a new target while the animator runs.
inline constexpr Qv_Slot_Key INTERRUPT_METHOD = 243;
// The animator's animation constraint as a void pointer, 0 without one.
inline constexpr Qv_Slot_Key ANIM_CONSTRAINT = 244;
// True from the start of a run to its stop or abort.
inline constexpr Qv_Slot_Key INTERNAL_RUNNING = 245;
// The length of the way from VALUE_1 to VALUE_2 (a float formula).
inline constexpr Qv_Slot_Key PATH_LENGTH = 246;
// True: a new target restarts the run; false: it is queued as a further leg.
inline constexpr Qv_Slot_Key INTERRUPTIBLE = 247;
// The waypoints of a run of several legs, and the index of the current
// leg's start point among them.
inline constexpr Qv_Slot_Key VALUES = 248;
inline constexpr Qv_Slot_Key CURRENT_PHASE = 249;
// The leg's duration as the application gave it (a Qv_Time), the velocity
// and duration in use, and which of VELOCITY or DURATION was given last
// (holds the key 250 or 251).
inline constexpr Qv_Slot_Key DURATION = 251;
inline constexpr Qv_Slot_Key CURRENT_VELOCITY = 252;
inline constexpr Qv_Slot_Key CURRENT_DURATION = 253;
inline constexpr Qv_Slot_Key INTERNAL_TIMING_MODE = 254;
// The shortest timer interval (a Qv_Time).
inline constexpr Qv_Slot_Key MIN_REPEAT_DELAY = 255;
// Qv_Timing_Function and Qv_Path_Function of the animator.
inline constexpr Qv_Slot_Key TIMING_FUNCTION = 256;
inline constexpr Qv_Slot_Key PATH_FUNCTION = 257;
// Read by the delayed and slow-in-slow-out timing functions.
inline constexpr Qv_Slot_Key INITIAL_DELAY = 258;
inline constexpr Qv_Slot_Key SHARPNESS_1 = 259;
inline constexpr Qv_Slot_Key SHARPNESS_2 = 260;
// The style path: true interpolates red, green and blue, false hue,
// saturation and value.
inline constexpr Qv_Slot_Key RGB_COLOR = 261;
// The keys of the animator kinds that run sub-animators and pieces.
inline constexpr Qv_Slot_Key SUB_ANIMATOR = 262;
inline constexpr Qv_Slot_Key VISIBLE_LOCATION = 263;
inline constexpr Qv_Slot_Key INVISIBLE_LOCATION = 264;
inline constexpr Qv_Slot_Key USE_FADING = 265;  // never registered under a name
inline constexpr Qv_Slot_Key WINDUP_AMOUNT = 266;
inline constexpr Qv_Slot_Key WINDUP_DELAY = 267;
inline constexpr Qv_Slot_Key WIGGLES = 268;
inline constexpr Qv_Slot_Key WIGGLE_AMOUNT = 269;
inline constexpr Qv_Slot_Key WIGGLE_DELAY = 270;
inline constexpr Qv_Slot_Key INTERNAL_EXAGGERATOR_STATE = 271;
// The point-list and through-list kinds.
inline constexpr Qv_Slot_Key INTERNAL_POINT_VALUE_1 = 272;
inline constexpr Qv_Slot_Key INTERNAL_POINT_VALUE_2 = 273;
inline constexpr Qv_Slot_Key LIST_OF_VALUES = 274;
inline constexpr Qv_Slot_Key INTERNAL_CURRENT_PATH = 275;

// Registers the names of the keys above (all but USE_FADING) and of
// VELOCITY; called once, first thing, by Qv_Set_Up_Animators. A second call
// stops the program.
void Qv_Register_Animator_Slot_Names();
