// The exaggerated animator: moves a value with a cartoon-like wind-up before
// the move and wiggles of shrinking size after it, by running its part
// SUB_ANIMATOR once per piece of the motion. The sub-animator has no
// animation constraint; it takes SLOT_TO_ANIMATE and OPERATES_ON from its
// owner and writes straight into the object, with the set flags animation
// constraints ignore. The owner's VALUE follows the sub-animator's VALUE (a
// lasting formula). No timer of the owner's own ticks.
//
// Qv_Exaggerated_Animator (an instance of Qv_Animator) adds:
//   WINDUP_DELAY 200 ms, WINDUP_AMOUNT 5    the step back before the move
//   WIGGLE_DELAY 100 ms, WIGGLE_AMOUNT 2    each wiggle after it
//   WIGGLES 4                               how many wiggles
//   ~EXAGGERATOR_STATE~ -2                  the piece that starts next: -2
//                                           the wind-up, -1 the main move,
//                                           0 and up the wiggles begun
// From 0 to 100 with the defaults: 0 -> -5 in 200 ms, -5 -> 100 in the
// animator's CURRENT_DURATION, then 100 -> 102 -> 98 -> 101 -> 99 in 100 ms
// each, and the run ends on 100. Further legs queued in VALUES start with the
// main move and have no wind-up or wiggles between them.
#pragma once

#include "values_objects/objects/object.h"
#include "values_objects/values/value.h"

// The prototype; null outside the animation set-up and clean-up.
extern Qv_Object Qv_Exaggerated_Animator;

// Makes Qv_Exaggerated_Animator with its sub-animator part.
void Qv_Create_Exaggerated_Animator();

// The base moved by amount x scale toward the reference (toward) or away
// from it: an int for an int or long base (truncated toward zero), a float
// for a float base, and for a list base the list of the item results, the
// amount and reference lists walked alongside. Any other base writes
// "** Quarvel_Error: Exaggerated_Animator can't handle type of <base>" to
// the error stream and stops the program.
Qv_Value Qv_Exaggerate_Value(const Qv_Value& base, const Qv_Value& amount, bool toward,
                             const Qv_Value& reference, float scale);

// The registered methods, under these names.
//   Start_Do: trace "Exaggerated Start of <animator>", then the first piece.
//   Interim_Do: trace "Exaggerated Interim Do of <animator>"; CURRENT_PHASE
//     moves on; the next leg of VALUES starts with its main move, or the
//     animator stops; then VALUE is written.
//   Do: trace "Exaggerated Do of <animator>"; the state goes back to -2 and
//     VALUE becomes VALUE_2.
//   Abort_Do: trace "Exaggerated Abort of <animator>"; the sub-animator is
//     aborted; VALUE becomes VALUE_1 during the wind-up, VALUE_2 during the
//     wiggles, and stays the sub-animator's during the main move; it is
//     written, and the state goes back to -2.
//   Sub_Do (the sub-animator's DO_METHOD): the sub-animator's normal end,
//     then the owner's next piece.
extern const Qv_Object_Method Qv_Exaggerated_Animator_Start_Do;
extern const Qv_Object_Method Qv_Exaggerated_Animator_Interim_Do;
extern const Qv_Object_Method Qv_Exaggerated_Animator_Do;
extern const Qv_Object_Method Qv_Exaggerated_Animator_Abort_Do;
extern const Qv_Object_Method Qv_Exaggerated_Sub_Do;
