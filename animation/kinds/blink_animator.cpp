/*
 * Flips an animator's VALUE between its two ends at each timer tick and writes it out.
 */
#include "animation/kinds/blink_animator.h"

#include "animation/animator.h"
#include "animation/animator_slots.h"
#include "interactors/animation/animation_slot_keys.h"
#include "interactors/core/interactor_slot_keys.h"
#include "windows_layer/time/time_value.h"

namespace {

void blink_animation(Qv_Object animator, Qv_Time elapsed) {
  animator.Set(ELAPSED_TIME, Qv_Value(elapsed));
  const Qv_Value value_1 = Qv_Animator_Read(animator, VALUE_1);
  // The comparison comes before VALUE changes: with ends true and false, true gives false and the
  // next tick gives true again. The elapsed time plays no part in the choice, so a late tick still
  // makes one switch.
  const bool showing_first = Qv_Animator_Read(animator, VALUE) == value_1;
  animator.Set(VALUE, showing_first ? Qv_Animator_Read(animator, VALUE_2) : value_1);
  Qv_Animator_Write_Value(animator);
}

Qv_Registered_Method<Qv_Timer_Method_Type> blink_animation_wrapper(blink_animation,
                                                                   "Qv_Blink_Animator_Animation");

}  // namespace

const Qv_Timer_Method Qv_Blink_Animator_Animation(&blink_animation_wrapper);
