/*
 * Advances an animator's VALUE by a fixed increment at each tick instead of placing it by elapsed
 * time. The tick method reads VALUE, the increment and the target, and passes them to
 * Qv_Stepping_Step_Value, directly for a single number or through Step_List for a list. The moving
 * flag starts false at each tick and is raised by a step that counts as movement; if it stays
 * false, the leg is ended.
 */
#include "animation/kinds/stepping_animator.h"

#include <iostream>

#include "animation/animator.h"
#include "animation/animator_slots.h"
#include "animation/path_functions.h"
#include "interactors/animation/animation_slot_keys.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/lists/value_list.h"
#include "windows_layer/time/time_value.h"

namespace {

Qv_Value Step_List(const Qv_Value& current, const Qv_Value& increment, const Qv_Value& target,
                   bool& moving) {
  Qv_Value_List currents(current);
  Qv_Value_List increments(increment);
  // Without a target an empty list stands in for the targets, and the loop condition leaves it
  // out; otherwise the loop would end before the first item.
  const bool has_targets = target.Has_Value();
  Qv_Value_List targets(has_targets ? target : Qv_Value(Qv_Value_List()));
  Qv_Value_List result;
  currents.Move_First();
  increments.Move_First();
  targets.Move_First();
  for (; !currents.No_Current_Item() && !increments.No_Current_Item() &&
         (!has_targets || !targets.No_Current_Item());
       currents.Move_Next(), increments.Move_Next(), targets.Move_Next()) {
    const Qv_Value& item_target = has_targets ? targets.Get() : Qv_No_Value;
    // The same flag is passed for every item, so one item still under way keeps the whole list
    // running while the others rest on their targets.
    result.Add(Qv_Stepping_Step_Value(currents.Get(), increments.Get(), item_target, moving));
  }
  return result;
}

void stepping_animation(Qv_Object animator, Qv_Time elapsed) {
  animator.Set(ELAPSED_TIME, Qv_Value(elapsed));
  if (elapsed.Holds_Zero()) return;
  const Qv_Value current = animator.Get(VALUE);
  const Qv_Value increment = animator.Get(SMALL_INCREMENT);
  const Qv_Value target = Qv_Animator_Read(animator, VALUE_2);
  bool moving = false;
  const Qv_Value next = Qv_Value_List::Is_List(current)
                            ? Step_List(current, increment, target, moving)
                            : Qv_Stepping_Step_Value(current, increment, target, moving);
  if (Qv_Trace_Is_On_For(animator)) {
    std::cout << "Stepper Animation " << animator << " new value " << next << std::endl;
  }
  animator.Set(VALUE, next);
  // The new VALUE is already in place when the leg ends, so the called method finds the final
  // value there. Writing it out comes last.
  if (!moving) Qv_Animator_Call<Qv_Object_Method_Type>(animator, INTERIM_DO_METHOD);
  Qv_Animator_Write_Value(animator);
}

Qv_Registered_Method<Qv_Timer_Method_Type> stepping_animation_wrapper(
    stepping_animation, "Qv_Stepping_Animator_Animation");

}  // namespace

Qv_Value Qv_Stepping_Step_Value(const Qv_Value& current, const Qv_Value& increment,
                                const Qv_Value& target, bool& moving) {
  const float c = static_cast<float>(current);
  const float i = static_cast<float>(increment);
  float result = c;
  if (!target.Has_Value()) {
    result = c + i;
    moving = true;
  } else {
    // With a target, the comparison picks the direction and the increment serves as a distance;
    // without one, the increment's own sign decides. From 8 by 5 toward 10 the sum 13 is cut to 10
    // and moving stays as it was; from 5 the sum is exactly 10 and moving is set.
    const float t = static_cast<float>(target);
    const bool below = c < t;
    if (below || c > t) {
      const float toward = below ? c + i : c - i;
      const bool within = below ? toward <= t : toward >= t;
      result = within ? toward : t;
      if (within) moving = true;
    }
  }
  // The type follows the current value, not the increment: an int 3 stepped by 1.5 gives 4.5 and
  // is returned as 4, so the fraction is not carried into the next tick.
  if (current.Type() == Qv_INT_ID || current.Type() == Qv_LONG_ID) {
    return Qv_Value(Qv_Truncated_Int(result));
  }
  return Qv_Value(result);
}

const Qv_Timer_Method Qv_Stepping_Animator_Animation(&stepping_animation_wrapper);
