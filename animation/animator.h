// Animators: objects that move a value from VALUE_1 to VALUE_2 over time.
// While an animator runs, a repeating timer calls its ANIMATION_METHOD; each
// tick turns the time since the leg's timer started into a fraction
// (TIMING_FUNCTION), the fraction into a VALUE (PATH_FUNCTION), and writes
// VALUE into the animated slots. At the end of a leg the animator goes on to
// the next waypoint of VALUES, or stops and runs the do-methods of its
// command chain. Every step is a method slot, so that animator kinds replace
// single methods and inherit the rest; the run's state lives in slots only.
//
// Qv_Animator (an instance of the root, "Qv_Animator") holds:
//   ANIM_CONSTRAINT    0: no constraint; else the constraint the values go through
//   SLOT_TO_ANIMATE    0: the key of the animated slot, or a list of keys
//   OPERATES_ON        0: the object whose slots are animated
//   START_DO_METHOD    Qv_Animator_Start_Do      begins a leg
//   INTERRUPT_METHOD   Qv_Animator_Interrupt     a new target while running
//   ABORT_DO_METHOD    Qv_Animator_Abort_Do      ends an aborted run
//   ANIMATION_METHOD   Qv_Animator_Animation     one tick (a Qv_Timer_Method)
//   INTERIM_DO_METHOD  Qv_Animator_Interim_Do    ends a leg
//   DO_METHOD          Qv_Animator_Do            the normal end of a run
//   ~RUNNING~          false
//   ACTIVE             true: plain changes of an animated slot are animated
//   ELAPSED_TIME       0 ms: the time of the last tick since its leg started
//   VALUE, VALUE_1, VALUE_2   no value: the current, start and end values
//   VALUES             the empty list: the waypoints of a run of several legs
//   CURRENT_PHASE      0: the index in VALUES of the current leg's start
//   INTERRUPTIBLE      true: a new target restarts the run from the current
//                      value; false: it is queued as a further leg
//   PATH_FUNCTION      Qv_Linear_Path
//   PATH_LENGTH        compute_path_length
//   ~TIMING_MODE~      250, VELOCITY 200, DURATION 0 ms, CURRENT_VELOCITY the
//                      velocity web, CURRENT_DURATION 0 (see velocity_web.h)
//   REPEAT_DELAY       compute_repeat_delay, MIN_REPEAT_DELAY 25 ms
//   TIMING_FUNCTION    Qv_Linear_Timing
//   COMMAND            the part "Qv_Animator_Command", an instance of Qv_Command
//                      that heads the chain run at the end of a run
// INITIAL_DELAY, SHARPNESS_1 and SHARPNESS_2 are left to the animators whose
// timing functions read them.
//
// A method slot holding no method is passed over; a method of another type
// stops the program with the method type's message. The tick's fraction is
// 1 without a timing function, and its VALUE stays without a path function.
// Trace lines go to the standard output when tracing is on for the
// animator (Qv_Trace_Is_On_For).
#pragma once

#include "animation/animation_types.h"
#include "graphics/core/method_types.h"
#include "values_objects/values/method_wrapper.h"
#include "values_objects/objects/object.h"
#include "values_objects/objects/slot_key.h"
#include "values_objects/values/value.h"

// The animator prototype; null outside the set-up and clean-up.
extern Qv_Object Qv_Animator;

// Makes Qv_Animator with its command part and a destroy demon that takes
// the animator's timers off the timer list; needs Qv_Command and the
// animator slot keys.
void Qv_Create_Animator_Prototype();

// An idle animator starts: ~RUNNING~ true; a from value (anything but the
// no value) becomes VALUE_1 and VALUE and is written; a to value becomes
// VALUE_2; then START_DO_METHOD. Nothing happens while it runs.
void Qv_Start_Animator(const Qv_Object& animator, const Qv_Value& from, const Qv_Value& to);
// A running animator gets INTERRUPT_METHOD(animator, target); an idle one
// nothing.
void Qv_Redirect_Animator(const Qv_Object& animator, const Qv_Value& target);
// A running animator: ~RUNNING~ false, then ABORT_DO_METHOD (or DO_METHOD
// for the stop, the normal end of a run); an idle one nothing.
void Qv_Abort_Animator(const Qv_Object& animator);
void Qv_Stop_Animator(const Qv_Object& animator);

// Writes VALUE into the animated slots of OPERATES_ON: with a list of keys,
// VALUE is a list and the two are walked together until either ends. With a
// constraint in ANIM_CONSTRAINT each value is stored as the constraint's
// computed value (so the constraint does not take it for a change) and the
// slot is invalidated on its behalf; without one it is set with
// Qv_SET_KEEPS_FORMULA and Qv_SET_BYPASSES_ANIMATION. Nothing is written
// while VALUE has no value or OPERATES_ON holds no valid object.
void Qv_Animator_Write_Value(const Qv_Object& animator);

// Runs the Qv_Object_Method in the key's slot of each command up the chain
// from the command value (from its IMPLEMENTATION_PARENT with skip_first),
// each after ~COMMAND_IS_ABORTING~ false and SAVED_OLD_OWNER the animator;
// the walk ends at a value that is not a command, and after a command that
// set ~COMMAND_IS_ABORTING~.
void Qv_Animator_Call_Command_Method(const Qv_Value& command, Qv_Slot_Key key,
                                     const Qv_Object& animator, bool skip_first);

// The registered methods of Qv_Animator, under these names.
//   Start_Do: trace "Animator Start of <animator> delay = <REPEAT_DELAY>",
//     a repeating timer of REPEAT_DELAY on ANIMATION_METHOD, the first tick
//     at 0 ms at once, and a write.
//   Animation (the tick): ELAPSED_TIME := the elapsed time, VALUE from the
//     path at the timing function's fraction, trace "Animator Animation of
//     <animator>, time=<elapsed>, duration=<CURRENT_DURATION>, val=<VALUE>";
//     a fraction of 1 or more after 0 ms ends the leg (VALUE := VALUE_2,
//     INTERIM_DO_METHOD); a write.
//   Interim_Do: trace "Animator Interim Do of <animator>"; with a further
//     leg in VALUES, CURRENT_PHASE moves on, the timer goes, and the leg's
//     ends become VALUE_1 and VALUE_2 for START_DO_METHOD; otherwise the
//     animator stops. A write.
//   Interrupt: with INTERRUPTIBLE true, trace "Animator Interrupt of
//     <animator>; restarting from value <VALUE> towards new value <new>",
//     an abort and, for a new value that differs, a start from VALUE; with
//     false, trace "Animator Interrupt of <animator>(running
//     uninterrupted); got new value <new>" and the new value is appended to
//     VALUES (made VALUE_1, VALUE_2 first when no further leg is queued,
//     with CURRENT_PHASE 0). A write.
//   Abort_Do: trace "Animator Abort of <animator>", the timer goes, the
//     current VALUE is written, ABORT_DO_METHOD along the command chain.
//   Do: trace "Animator Do of <animator> setting value to <VALUE_2>", VALUE
//     := VALUE_2, the timer goes, a write, DO_METHOD along the chain.
extern const Qv_Object_Method Qv_Animator_Start_Do;
extern const Qv_Timer_Method Qv_Animator_Animation;
extern const Qv_Object_Method Qv_Animator_Interim_Do;
extern const Qv_Anim_Update_Method Qv_Animator_Interrupt;
extern const Qv_Object_Method Qv_Animator_Abort_Do;
extern const Qv_Object_Method Qv_Animator_Do;
