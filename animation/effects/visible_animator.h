// The visibility animator: attached to an object's VISIBLE slot, it turns a
// change of visibility into a movement, a resize or a fade of the object,
// run by its part SUB_ANIMATOR on the object's LEFT, TOP, WIDTH, HEIGHT and
// VALUE. The object stays visible while it moves and takes its final
// visibility at the end, back at its visible place and size, unfaded.
//
// Qv_Visible_Animator (an instance of Qv_Animator, path Qv_Step_Path) adds:
//   LEFT, TOP, WIDTH, HEIGHT   without value; integers set here give the
//                              place and size the object has when invisible
//                              (LEFT and TOP kept from just off the screen
//                              to its right and bottom edges)
//   USE_FADING (key 265)       false; true also fades the object's VALUE
//                              from 0 (visible) to 100 (invisible), as fade
//                              groups use it
//   VISIBLE_LOCATION, INVISIBLE_LOCATION   0; each start stores the two lists
//                              of slot values there
// The sub-animator, Qv_Visible_Sub_Animator, runs for DURATION 500 ms, also
// when there is nothing to move. Setting VISIBLE back while it runs turns
// the movement round from where it is; setting it to the value it is going
// to finishes at once. With INTERRUPTIBLE false new targets are queued in
// VALUES as by any animator.
#pragma once

#include "animation/animation_types.h"
#include "values_objects/objects/object.h"

extern Qv_Object Qv_Visible_Animator;

// Makes Qv_Visible_Animator with its sub-animator part.
void Qv_Create_Visible_Animator();

// The registered methods, under these names.
//   Start_Do: trace "Visible Start of <animator>"; the key list and the two
//     location lists, the sub-animator started between them with trace
//     "  Animating to visible from <invisible> to <visible>" or
//     "  Animating invisible from <visible> to <invisible>", and VALUE true
//     written.
//   Do: trace "Visible Stop of <animator>"; the visible location written,
//     then VALUE := VALUE_2 written.
//   Abort_Do: trace "Visible Abort of <animator>"; the sub-animator aborted
//     and the end as Do.
//   Interrupt: trace "Visible Interrupt of <animator>"; see above, with
//     "Visible Interrupt changing direction, now animating to <new>" for a
//     turn.
//   Sub_Do (the sub-animator's DO_METHOD): its normal end, then the owner's
//     stop.
extern const Qv_Object_Method Qv_Visible_Animator_Start_Do;
extern const Qv_Object_Method Qv_Visible_Animator_Do;
extern const Qv_Object_Method Qv_Visible_Animator_Abort_Do;
extern const Qv_Anim_Update_Method Qv_Visible_Animator_Interrupt;
extern const Qv_Object_Method Qv_Visible_Sub_Do;
