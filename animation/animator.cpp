/*
 * Starts, redirects, aborts and stops animators and writes their values into the animated slots.
 * Each of the four transitions tests ~RUNNING~ before it calls a method held in a slot, so an
 * animator can replace single steps and keep the rest. Ends of a run go in through VALUE_1 and
 * VALUE_2, and the current value comes out through VALUE. The prototype has to be created first,
 * because its slots supply the defaults read here.
 */
#include "animation/animator.h"

#include "animation/animator_slots.h"
#include "animation/animator_slot_keys.h"
#include "animation/path_functions.h"
#include "animation/timing_functions.h"
#include "animation/velocity_web.h"
#include "graphics/loop/timers.h"
#include "interactors/animation/animation_command_support.h"
#include "interactors/animation/animation_interactor.h"
#include "interactors/animation/animation_slot_keys.h"
#include "interactors/commands/command.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/constraints/constraint.h"
#include "values_objects/objects/slot.h"
#include "values_objects/lists/value_list.h"
#include "windows_layer/time/time_value.h"

Qv_Object Qv_Animator;

namespace {

bool Is_Running(const Qv_Object& animator) {
  return static_cast<bool>(animator.Get(INTERNAL_RUNNING));
}

void Write_Slot(const Qv_Object& object, Qv_Slot_Key key, const Qv_Value& value,
                Qv_Constraint* constraint) {
  if (constraint == nullptr) {
    // The slot may still carry another animator's constraint; the bypass flag makes that one's
    // Changed return before it records a target or starts anything.
    object.Set(key, value, Qv_SET_KEEPS_FORMULA | Qv_SET_BYPASSES_ANIMATION);
    return;
  }
  const Qv_Slot slot = object.Get_Slot(key);
  slot.Store_Computed_Value(value, constraint);
  // Naming the constraint as the cause marks the write as its own. Its Changed ignores that cause,
  // while another one would be recorded as a new target and, during a run, queue a redirect.
  slot.Invalidate(constraint);
}

// A destroyed animator's timers leave the timer list with it.
void destroy_animator(Qv_Object animator) { Qv_Remove_Timers_Of(animator); }

}  // namespace

void Qv_Create_Animator_Prototype() {
  Qv_Animator = Qv_Root_Object.Create("Qv_Animator");
  const Qv_Object& a = Qv_Animator;
  a.Add(ANIM_CONSTRAINT, 0);
  a.Add(SLOT_TO_ANIMATE, 0);
  a.Add(OPERATES_ON, 0);
  a.Add(START_DO_METHOD, Qv_Animator_Start_Do.Get_Wrapper());
  a.Add(INTERRUPT_METHOD, Qv_Animator_Interrupt.Get_Wrapper());
  a.Add(ABORT_DO_METHOD, Qv_Animator_Abort_Do.Get_Wrapper());
  a.Add(ANIMATION_METHOD, Qv_Animator_Animation.Get_Wrapper());
  a.Add(INTERIM_DO_METHOD, Qv_Animator_Interim_Do.Get_Wrapper());
  a.Add(DO_METHOD, Qv_Animator_Do.Get_Wrapper());
  a.Add(INTERNAL_RUNNING, false);
  a.Add(ACTIVE, true);
  a.Add(ELAPSED_TIME, Qv_Value(Qv_Time(0)));
  a.Add(VALUE, Qv_No_Value);
  a.Add(VALUE_1, Qv_No_Value);
  a.Add(VALUE_2, Qv_No_Value);
  a.Add(VALUES, Qv_Value(Qv_No_Value_List));
  a.Add(CURRENT_PHASE, 0);
  a.Add(INTERRUPTIBLE, true);
  a.Add(PATH_FUNCTION, Qv_Linear_Path.Get_Wrapper());
  a.Add(PATH_LENGTH, Qv_Compute_Path_Length.Make_Constraint());
  a.Add(INTERNAL_TIMING_MODE, static_cast<int>(VELOCITY));
  a.Add(VELOCITY, 200);
  a.Add(DURATION, Qv_Value(Qv_Time(0)));
  a.Add(CURRENT_DURATION, 0);
  a.Add(CURRENT_VELOCITY, Qv_Velocity_Web.Make_Constraint());
  a.Add(REPEAT_DELAY, Qv_Compute_Repeat_Delay.Make_Constraint());
  a.Add(MIN_REPEAT_DELAY, Qv_Value(Qv_Time(25)));
  a.Add(TIMING_FUNCTION, Qv_Linear_Timing.Get_Wrapper());
  a.Add_Part(COMMAND, Qv_Command.Create("Qv_Animator_Command"));
  // The root's demon set is duplicated first, so that the destroy demon is installed for animators
  // and not in the set the root itself uses.
  Qv_Demon_Set demons = Qv_Root_Object.Get_Demons().Duplicate();
  demons.Install_Object_Demon(Qv_Destroy_Demon, destroy_animator);
  a.Set_Demons(demons);
}

void Qv_Start_Animator(const Qv_Object& animator, const Qv_Value& from, const Qv_Value& to) {
  if (Is_Running(animator)) return;
  // Set before the write and the method call, so that a start made from within either returns at
  // the guard above.
  animator.Set(INTERNAL_RUNNING, true);
  if (from.Type() != Qv_NO_VALUE_ID) {
    animator.Set(VALUE_1, from);
    animator.Set(VALUE, from);
    // When a set changes a slot from 10 to 50, the slot already holds 50 by now; this write puts
    // 10 back, so the movement begins at the old value.
    Qv_Animator_Write_Value(animator);
  }
  if (to.Type() != Qv_NO_VALUE_ID) animator.Set(VALUE_2, to);
  Qv_Animator_Call<Qv_Object_Method_Type>(animator, START_DO_METHOD);
}

void Qv_Redirect_Animator(const Qv_Object& animator, const Qv_Value& target) {
  if (Is_Running(animator)) Qv_Animator_Call<Qv_Anim_Update_Method_Type>(animator, INTERRUPT_METHOD, target);
}

void Qv_Abort_Animator(const Qv_Object& animator) {
  if (!Is_Running(animator)) return;
  // Cleared before the method runs, so an abort or stop made from within it does nothing, while a
  // new start is accepted.
  animator.Set(INTERNAL_RUNNING, false);
  Qv_Animator_Call<Qv_Object_Method_Type>(animator, ABORT_DO_METHOD);
}

void Qv_Stop_Animator(const Qv_Object& animator) {
  if (!Is_Running(animator)) return;
  animator.Set(INTERNAL_RUNNING, false);
  Qv_Animator_Call<Qv_Object_Method_Type>(animator, DO_METHOD);
}

void Qv_Animator_Write_Value(const Qv_Object& animator) {
  const Qv_Value keys = animator.Get(SLOT_TO_ANIMATE);
  const Qv_Value value = animator.Get(VALUE);
  auto* constraint = static_cast<Qv_Constraint*>(static_cast<void*>(animator.Get(ANIM_CONSTRAINT)));
  const Qv_Object object = Qv_Animation_Read_Object(animator, OPERATES_ON);
  // A constraint being destroyed sets OPERATES_ON to 0 before it aborts the animator, so a write
  // made during that abort ends here.
  if (!value.Has_Value() || !object.Valid()) return;
  if (!Qv_Value_List::Is_List(keys)) {
    Write_Slot(object, Qv_Animation_Key_Of(keys), value, constraint);
    return;
  }
  Qv_Value_List key_list(keys);
  Qv_Value_List values(value);
  key_list.Move_First();
  values.Move_First();
  // With three keys and a VALUE of (5, 9), the first two slots get 5 and 9 and the third keeps
  // what it has.
  for (; !key_list.No_Current_Item() && !values.No_Current_Item();
       key_list.Move_Next(), values.Move_Next()) {
    Write_Slot(object, Qv_Animation_Key_Of(key_list.Get()), values.Get(), constraint);
  }
}

void Qv_Animator_Call_Command_Method(const Qv_Value& command, Qv_Slot_Key key,
                                     const Qv_Object& animator, bool skip_first) {
  // A time without data: the commands of an animator get no ELAPSED_TIME.
  Qv_Animation_Call_Chain(command, key, animator, Qv_Time(Qv_Zero_Value), skip_first);
}
