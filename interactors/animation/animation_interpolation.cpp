// The timed commands: slots interpolated over TIME_FOR_ANIMATION, and a slot
// moved at a constant VELOCITY between two values.
#include <cmath>
#include <iostream>
#include <sstream>
#include <utility>

#include "graphics/loop/timers.h"
#include "interactors/animation/animation_command_support.h"
#include "interactors/animation/animation_commands.h"
#include "interactors/animation/animation_slot_keys.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_prototype.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/placement/clamp_and_scale.h"

namespace {

// The elapsed time of the interactor's ticks counts from now on. A
// non-continuous interactor's single tick is no longer registered while it
// runs, and nothing follows it to restart.
void Restart_Ticks(const Qv_Object& interactor) {
  if (!Qv_Has_Timer(interactor, ANIMATION_METHOD)) return;
  Qv_Reset_Timer_Start(interactor, ANIMATION_METHOD);
}

void Require_List(const Qv_Object& command, const Qv_Value& slots, const Qv_Value& value,
                  const char* slot_name) {
  if (Qv_Value_List::Is_List(value)) return;
  std::ostringstream text;
  text << "In " << command << " Qv_SLOT_TO_ANIMATE is a list " << slots << " but " << slot_name
       << " is not:" << value;
  Qv_Animation_Command_Error(text.str());
}

// Recomputes the slot on every tick from ELAPSED_TIME over TIME_FOR_ANIMATION, keeping no progress
// of its own, so a late tick lands where the clock says. The slot is written before the end check,
// so the tick that ends the run still updates it.
void slot_animator_do(Qv_Object command) {
  const Qv_Object object = Qv_Animation_Operated_Object(command);
  if (!object.Valid()) return;
  const Qv_Value slots = Qv_Animation_Read(command, SLOT_TO_ANIMATE);
  Qv_Value first = Qv_Animation_Read(command, VALUE_1);
  Qv_Value last = Qv_Animation_Read(command, VALUE_2);
  const bool forward = static_cast<bool>(Qv_Animation_Read(command, INTERNAL_Qv_ANIMATE_FORWARD));
  // Running backward swaps the ends instead of reversing the time: with VALUE_1 10 and VALUE_2 50,
  // the run starts at 50 and heads for 10 while elapsed still counts up from 0.
  if (!forward) std::swap(first, last);
  const Qv_Time elapsed(Qv_Animation_Read(command, ELAPSED_TIME));
  const Qv_Time total(Qv_Animation_Read(command, TIME_FOR_ANIMATION));
  if (Qv_Value_List::Is_List(slots)) {
    // Undoes the swap for the message, so that the slot named is the one that really holds the
    // wrong value.
    Require_List(command, slots, forward ? first : last, "Qv_VALUE_1");
    Require_List(command, slots, forward ? last : first, "Qv_VALUE_2");
    Qv_Animation_Interpolate_Slot_List(Qv_Value_List(slots), Qv_Value_List(first),
                                       Qv_Value_List(last), elapsed, total, object, command);
  } else {
    Qv_Animation_Interpolate_Slot(Qv_Animation_Key_Of(slots), first, last, elapsed, total, object,
                                  command);
  }
  // The comparison is strict: with a total of 1000 ms, a tick at exactly 1000 does not end the
  // run, but a later one does.
  if (!(elapsed > total)) return;
  const Qv_Object interactor = Qv_Animation_Read_Object(command, SAVED_OLD_OWNER);
  switch (Qv_Animation_End_Action_Of(command)) {
    case Qv_ANIMATION_STOP:
      Qv_Animation_Stop_Interactor(command);
      break;
    case Qv_ANIMATION_WRAP:
      Restart_Ticks(interactor);
      break;
    case Qv_ANIMATION_BOUNCE:
      // Without the restart, elapsed would stay above the total and the direction would flip again
      // on every later tick.
      Restart_Ticks(interactor);
      command.Set(INTERNAL_Qv_ANIMATE_FORWARD, !forward, Qv_Animation_Create_Or_Set);
      break;
  }
}

// The interactor whose REPEAT_DELAY sets the step: the command's OWNER when
// the command is an interactor's part, else (for a command higher up the
// chain) the interactor that called it.
Qv_Object Ticking_Interactor(const Qv_Object& command) {
  const Qv_Object owner = Qv_Animation_Read_Object(command, OWNER);
  // An owner that does not derive from Qv_Interactor is passed over in favour of SAVED_OLD_OWNER,
  // which Qv_Animation_Call_Chain sets before it calls the command.
  if (owner.Valid() && Qv_Interactor.Valid() && owner.Derives_From(Qv_Interactor)) return owner;
  return Qv_Animation_Read_Object(command, SAVED_OLD_OWNER);
}

// Advances by a fixed step taken from VELOCITY and REPEAT_DELAY and does not look at ELAPSED_TIME,
// so a late tick moves no further than a punctual one. The command's own VALUE carries the
// position between ticks.
void constant_velocity_do(Qv_Object command) {
  const Qv_Object object = Qv_Animation_Operated_Object(command, "Constant Velocity command ");
  if (!object.Valid()) return;
  const Qv_Slot_Key key = Qv_Animation_Key_Of(Qv_Animation_Read(command, SLOT_TO_ANIMATE));
  const Qv_Value value_1 = Qv_Animation_Read(command, VALUE_1);
  const Qv_Value value_2 = Qv_Animation_Read(command, VALUE_2);
  const bool integers = Qv_Animation_Is_Integer(value_1) && Qv_Animation_Is_Integer(value_2);
  const float f1 = static_cast<float>(value_1);
  const float f2 = static_cast<float>(value_2);
  const float velocity = static_cast<float>(Qv_Animation_Read(command, VELOCITY));
  bool forward = static_cast<bool>(Qv_Animation_Read(command, INTERNAL_Qv_ANIMATE_FORWARD));
  const Qv_Value progress = Qv_Animation_Read(command, VALUE);
  // A float in VALUE is the position left by an earlier tick; with anything else the motion starts
  // from the slot's present value. Reading an integer slot back would lose fractions: at velocity
  // 5 and a 100 ms delay the step is 0.5, so a slot at 0 would never leave it. With VALUE it shows
  // 0, 1, 1, 2.
  const float current = progress.Type() == Qv_FLOAT_ID
                            ? static_cast<float>(progress)
                            : static_cast<float>(Qv_Animation_Read(object, key));
  const Qv_Time delay(Qv_Animation_Read(Ticking_Interactor(command), REPEAT_DELAY));
  // Velocity is in units per second; the product is taken in double so that
  // whole steps stay whole.
  float step = static_cast<float>(
      std::fabs(static_cast<double>(velocity) * delay.Millisecond_Count() * 0.001));
  // The sign of VELOCITY is dropped above; here the step is pointed from VALUE_1 to VALUE_2. Going
  // from 100 to 0 at velocity 50 with a 200 ms delay gives -10, which forward adds and backward
  // subtracts.
  if (!(f2 > f1)) step = -step;

  float next = 0;
  bool at_end = false;
  if (forward) {
    next = current + step;
    // The end counts as reached when a step would pass it, not on landing there: with an end of
    // 100 and a step of 10, 90 moves to 100 normally, and the next tick's 110 is cut back to 100.
    // A zero step never reaches an end.
    at_end = (step > 0 && next > f2) || (step < 0 && next < f2);
    if (at_end) next = f2;
  } else {
    next = current - step;
    at_end = (step > 0 && next < f1) || (step < 0 && next > f1);
    if (at_end) next = f1;
  }
  if (at_end) {
    switch (Qv_Animation_End_Action_Of(command)) {
      case Qv_ANIMATION_STOP:
        Qv_Animation_Stop_Interactor(command);
        return;
      case Qv_ANIMATION_WRAP:
        // Jumps to the start of the current direction within this same tick: from 0 to 100 with a
        // step of 30 the values run 30, 60, 90, 0.
        next = forward ? f1 : f2;
        break;
      case Qv_ANIMATION_BOUNCE:
        forward = !forward;
        // The end value in next is kept for this tick, and the stored flag makes the following
        // tick move away from it.
        command.Set(INTERNAL_Qv_ANIMATE_FORWARD, forward, Qv_Animation_Create_Or_Set);
        break;
    }
    const Qv_Object_Method end_method(Qv_Animation_Read(command, ANIMATE_END_METHOD));
    // Runs before the writes below, so anything it stores in the animated slot or in VALUE is
    // overwritten.
    if (end_method.Is_Valid()) end_method(command);
  }
  if (integers) {
    object.Set(key, static_cast<int>(next), Qv_Animation_Create_Or_Set);
  } else {
    object.Set(key, next, Qv_Animation_Create_Or_Set);
  }
  // Keeps the position with its fraction. While this holds a float, later ticks continue from it
  // and ignore changes made to the slot from elsewhere.
  command.Set(VALUE, next, Qv_Animation_Create_Or_Set);
}

Qv_Registered_Method<Qv_Object_Method_Type> slot_animator_wrapper(slot_animator_do,
                                                                  "Qv_Slot_Animator_Do");
Qv_Registered_Method<Qv_Object_Method_Type> constant_velocity_wrapper(constant_velocity_do,
                                                                      "Qv_Constant_Velocity_Do");

}  // namespace

const Qv_Object_Method Qv_Slot_Animator_Do(&slot_animator_wrapper);
const Qv_Object_Method Qv_Constant_Velocity_Do(&constant_velocity_wrapper);

void Qv_Animation_Interpolate_Slot(Qv_Slot_Key key, const Qv_Value& first, const Qv_Value& last,
                                   const Qv_Time& elapsed, const Qv_Time& total,
                                   const Qv_Object& object, const Qv_Object& command) {
  const float value = Qv_Clamp_And_Scale_Float(static_cast<float>(elapsed.Millisecond_Count()),
                                               0.0f, static_cast<float>(total.Millisecond_Count()),
                                               static_cast<float>(first), static_cast<float>(last));
  if (Qv_Trace_Code_Is_On(Qv_TRACE_SETTING_SLOTS)) {
    std::cout << "++ Animation command " << command << " interpolating time " << elapsed
              << " out of " << total << " to get " << value << " for slot "
              << Qv_Animation_Key_Value(key) << " of " << object << std::endl;
  }
  // Both ends must be integers for an integer result: 2.5 between 0 and 10 is then stored as 2,
  // while a float at either end keeps the 2.5.
  if (Qv_Animation_Is_Integer(first) && Qv_Animation_Is_Integer(last)) {
    object.Set(key, static_cast<int>(value), Qv_Animation_Create_Or_Set);
  } else {
    object.Set(key, value, Qv_Animation_Create_Or_Set);
  }
}

void Qv_Animation_Interpolate_Slot_List(const Qv_Value_List& keys, const Qv_Value_List& firsts,
                                        const Qv_Value_List& lasts, const Qv_Time& elapsed,
                                        const Qv_Time& total, const Qv_Object& object,
                                        const Qv_Object& command) {
  if (keys.Length() != firsts.Length() || keys.Length() != lasts.Length()) {
    std::ostringstream text;
    text << "length of list of slots not equal to length of list in  Qv_VALUE_1 or Qv_VALUE_2 "
            "slots of "
         << command;
    Qv_Animation_Command_Error(text.str());
  }
  // The lengths are equal here: the three lists are walked side by side.
  Qv_Value_List key_walk(keys);
  Qv_Value_List first_walk(firsts);
  Qv_Value_List last_walk(lasts);
  // The loop tests the end of key_walk alone, so the other two lists rely on the length check
  // above.
  for (key_walk.Move_First(), first_walk.Move_First(), last_walk.Move_First(); !key_walk.No_Current_Item();
       key_walk.Move_Next(), first_walk.Move_Next(), last_walk.Move_Next()) {
    // Integer or float is decided per entry, so one list may mix both kinds of slot.
    Qv_Animation_Interpolate_Slot(Qv_Animation_Key_Of(key_walk.Get()), first_walk.Get(), last_walk.Get(), elapsed,
                                  total, object, command);
  }
}
