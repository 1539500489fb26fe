// The run methods of Qv_Animator: start of a leg, the tick, end of a leg,
// interrupt, abort and the normal end.
#include <iostream>

#include "animation/animator.h"
#include "animation/animator_slot_keys.h"
#include "animation/animator_slots.h"
#include "graphics/loop/timers.h"
#include "interactors/animation/animation_slot_keys.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/lists/value_list.h"
#include "windows_layer/time/time_value.h"

namespace {

void Run_Command_Chain(const Qv_Object& animator, Qv_Slot_Key key) {
  Qv_Animator_Call_Command_Method(Qv_Animator_Read(animator, COMMAND), key, animator, false);
}

// Runs once per leg: interim_do calls the method in START_DO_METHOD again when a further leg
// follows.
void start_do(Qv_Object animator) {
  const Qv_Time delay(animator.Get(REPEAT_DELAY));
  if (Qv_Trace_Is_On_For(animator)) {
    std::cout << "Animator Start of " << animator << " delay = " << delay << std::endl;
  }
  // The timer is in place before the direct tick, so a method in ANIMATION_METHOD that ends the
  // run at once still finds it to remove.
  Qv_Add_Timer(delay, animator, ANIMATION_METHOD, false);
  Qv_Animator_Call<Qv_Timer_Method_Type>(animator, ANIMATION_METHOD, Qv_Time(0));
  Qv_Animator_Write_Value(animator);
}

float Fraction_At(const Qv_Object& animator, const Qv_Time& elapsed) {
  const Qv_Timing_Function timing(animator.Get(TIMING_FUNCTION));
  // Without a timing function the fraction is 1, so the leg ends at its first tick later than time
  // 0.
  return timing.Is_Valid() ? timing(animator, elapsed) : 1.0f;
}

void animation(Qv_Object animator, Qv_Time elapsed) {
  animator.Set(ELAPSED_TIME, Qv_Value(elapsed));
  const float fraction = Fraction_At(animator, elapsed);
  const Qv_Value value_1 = Qv_Animator_Read(animator, VALUE_1);
  const Qv_Value value_2 = Qv_Animator_Read(animator, VALUE_2);
  const Qv_Path_Function path(animator.Get(PATH_FUNCTION));
  // Without a path function VALUE keeps what it held until the leg ends, when it becomes VALUE_2.
  if (path.Is_Valid()) animator.Set(VALUE, path(animator, value_1, value_2, fraction));
  if (Qv_Trace_Is_On_For(animator)) {
    std::cout << "Animator Animation of " << animator << ", time=" << elapsed
              << ", duration=" << animator.Get(CURRENT_DURATION) << ", val=" << animator.Get(VALUE)
              << std::endl;
  }
  // The tick that start_do makes at time 0 must not end the leg, even with a fraction of 1:
  // interim_do would call start_do from inside start_do, and a run of several legs would rush
  // through them with no time passing.
  if (fraction >= 1.0f && !elapsed.Holds_Zero()) {
    // A late tick can bring a fraction above 1, and a linear path from 10 to 370 would give 377.2
    // at 1.02; the leg has to end on VALUE_2 exactly.
    animator.Set(VALUE, value_2);
    Qv_Animator_Call<Qv_Object_Method_Type>(animator, INTERIM_DO_METHOD);
  }
  Qv_Animator_Write_Value(animator);
}

void interim_do(Qv_Object animator) {
  if (Qv_Trace_Is_On_For(animator)) std::cout << "Animator Interim Do of " << animator << std::endl;
  const Qv_Value_List values(animator.Get(VALUES));
  const int last = values.Length() - 1;
  int phase = animator.Get(CURRENT_PHASE);
  // The phase moves on before the second test. With five waypoints last is 4: phase 0 becomes 1
  // and the leg from waypoint 1 to 2 starts, while phase 3 becomes 4 and the run stops. An empty
  // list makes last -1, which also stops it.
  if (phase < last) animator.Set(CURRENT_PHASE, ++phase);
  if (phase < last) {
    // start_do adds a timer for the new leg, so the old one goes first.
    Qv_Remove_Timer(animator, ANIMATION_METHOD);
    animator.Set(VALUE_1, values.Get_Nth(phase));
    animator.Set(VALUE_2, values.Get_Nth(phase + 1));
    Qv_Animator_Call<Qv_Object_Method_Type>(animator, START_DO_METHOD);
  } else {
    Qv_Stop_Animator(animator);
  }
  Qv_Animator_Write_Value(animator);
}

void Restart_Towards(const Qv_Object& animator, const Qv_Value& new_value) {
  // Read before the abort, whose commands may change VALUE.
  const Qv_Value current = animator.Get(VALUE);
  if (Qv_Trace_Is_On_For(animator)) {
    std::cout << "Animator Interrupt of " << animator << "; restarting from value " << current
              << " towards new value " << new_value << std::endl;
  }
  Qv_Abort_Animator(animator);
  // With the target already reached, the animator just stays aborted.
  if (current != new_value) Qv_Start_Animator(animator, current, new_value);
}

void Queue_Leg_Towards(const Qv_Object& animator, const Qv_Value& new_value) {
  if (Qv_Trace_Is_On_For(animator)) {
    std::cout << "Animator Interrupt of " << animator << "(running uninterrupted); got new value "
              << new_value << std::endl;
  }
  Qv_Value_List values(animator.Get(VALUES));
  const int phase = animator.Get(CURRENT_PHASE);
  // The list doesn't cover the current leg, as in a plain run from VALUE_1 to VALUE_2 or after a
  // finished list, so it is rebuilt around that leg. A run from 10 to 370 that gets 190 holds 10,
  // 370, 190 at phase 0, and interim_do goes on from 370 to 190; a further target is then simply
  // appended.
  if (phase < 0 || phase >= values.Length() - 1) {
    values = Qv_Value_List();
    values.Add(animator.Get(VALUE_1));
    values.Add(animator.Get(VALUE_2));
    animator.Set(CURRENT_PHASE, 0);
  }
  values.Add(new_value);
  animator.Set(VALUES, Qv_Value(values));
  Qv_Animator_Write_Value(animator);
}

void interrupt(Qv_Object animator, Qv_Value new_value) {
  if (static_cast<bool>(animator.Get(INTERRUPTIBLE))) {
    Restart_Towards(animator, new_value);
  } else {
    Queue_Leg_Towards(animator, new_value);
  }
}

void abort_do(Qv_Object animator) {
  if (Qv_Trace_Is_On_For(animator)) std::cout << "Animator Abort of " << animator << std::endl;
  Qv_Remove_Timer(animator, ANIMATION_METHOD);
  Qv_Animator_Write_Value(animator);
  // Last, so that a command that starts the animator again keeps its new timer.
  Run_Command_Chain(animator, ABORT_DO_METHOD);
}

// VALUE_2 is the end of the current leg, so a call in the middle of several legs jumps there and
// not to the last waypoint.
void do_method(Qv_Object animator) {
  const Qv_Value value_2 = Qv_Animator_Read(animator, VALUE_2);
  if (Qv_Trace_Is_On_For(animator)) {
    std::cout << "Animator Do of " << animator << " setting value to " << value_2 << std::endl;
  }
  animator.Set(VALUE, value_2);
  Qv_Remove_Timer(animator, ANIMATION_METHOD);
  Qv_Animator_Write_Value(animator);
  Run_Command_Chain(animator, DO_METHOD);
}

Qv_Registered_Method<Qv_Object_Method_Type> start_do_wrapper(start_do, "Qv_Animator_Start_Do");
Qv_Registered_Method<Qv_Timer_Method_Type> animation_wrapper(animation, "Qv_Animator_Animation");
Qv_Registered_Method<Qv_Object_Method_Type> interim_do_wrapper(interim_do, "Qv_Animator_Interim_Do");
Qv_Registered_Method<Qv_Anim_Update_Method_Type> interrupt_wrapper(interrupt, "Qv_Animator_Interrupt");
Qv_Registered_Method<Qv_Object_Method_Type> abort_do_wrapper(abort_do, "Qv_Animator_Abort_Do");
Qv_Registered_Method<Qv_Object_Method_Type> do_wrapper(do_method, "Qv_Animator_Do");

}  // namespace

// Objects of one file are initialized from top to bottom, so each wrapper is built before the
// constant that points to it.
const Qv_Object_Method Qv_Animator_Start_Do(&start_do_wrapper);
const Qv_Timer_Method Qv_Animator_Animation(&animation_wrapper);
const Qv_Object_Method Qv_Animator_Interim_Do(&interim_do_wrapper);
const Qv_Anim_Update_Method Qv_Animator_Interrupt(&interrupt_wrapper);
const Qv_Object_Method Qv_Animator_Abort_Do(&abort_do_wrapper);
const Qv_Object_Method Qv_Animator_Do(&do_wrapper);
