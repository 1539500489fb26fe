// The slot keys of the gesture interactor and its commands (301 to 323).
// Every key but GESTURE_IMPLEMENTATION_COMMAND is registered with its name
// by Qv_Set_Up_Gesture_Interactor.
#pragma once

#include "values_objects/objects/slot_key.h"

// The measurements of the last completed stroke, taken from its feature
// vector; the integer ones are truncated toward zero.
inline constexpr Qv_Slot_Key START_X = 301;       // int: first point
inline constexpr Qv_Slot_Key START_Y = 302;
inline constexpr Qv_Slot_Key INITIAL_SIN = 303;   // double: initial direction
inline constexpr Qv_Slot_Key INITIAL_COS = 304;
inline constexpr Qv_Slot_Key DX2 = 305;           // int: the last kept step
inline constexpr Qv_Slot_Key DY2 = 306;
inline constexpr Qv_Slot_Key MAGSQ2 = 307;        // double: its squared length
inline constexpr Qv_Slot_Key END_X = 308;         // int: last kept point
inline constexpr Qv_Slot_Key END_Y = 309;
inline constexpr Qv_Slot_Key MIN_X = 310;         // int: the stroke's box
inline constexpr Qv_Slot_Key MAX_X = 311;
inline constexpr Qv_Slot_Key MIN_Y = 312;
inline constexpr Qv_Slot_Key MAX_Y = 313;
inline constexpr Qv_Slot_Key TOTAL_LENGTH = 314;  // doubles
inline constexpr Qv_Slot_Key TOTAL_ANGLE = 315;
inline constexpr Qv_Slot_Key ABS_ANGLE = 316;
inline constexpr Qv_Slot_Key SHARPNESS = 317;
// A Qv_Gesture_Classifier, or 0 for none.
inline constexpr Qv_Slot_Key CLASSIFIER = 318;
// What the classifier reported for the last stroke (doubles).
inline constexpr Qv_Slot_Key NONAMBIGUITY_PROB = 319;
inline constexpr Qv_Slot_Key DIST_TO_MEAN = 320;
// The acceptance limits: the least probability, and the greatest distance
// (0 or less accepts any distance).
inline constexpr Qv_Slot_Key MIN_NONAMBIGUITY_PROB = 321;
inline constexpr Qv_Slot_Key MAX_DIST_TO_MEAN = 322;
// The implementation command part of the create command; no registered name.
inline constexpr Qv_Slot_Key GESTURE_IMPLEMENTATION_COMMAND = 323;

// Registers the names of the keys above: CLASSIFIER and the two limits
// first, then START_X to SHARPNESS, then the two reported numbers.
void Qv_Register_Gesture_Slot_Names();
