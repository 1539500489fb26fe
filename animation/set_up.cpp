/*
 * Brings the animators up in a fixed order, slot names before the prototype and the prototype
 * before kinds and effects, and takes the prototype down first.
 */
#include "animation/set_up.h"

#include "animation/animator.h"
#include "animation/animator_slot_keys.h"
#include "animation/effects/animator_effects.h"
#include "animation/kinds/animator_kinds.h"

void Qv_Set_Up_Animators() {
  Qv_Register_Animator_Slot_Names();
  Qv_Create_Animator_Prototype();
  Qv_Create_Animator_Kinds();
  Qv_Create_Animator_Effects();
}

void Qv_Clean_Up_Animators() {
  if (Qv_Animator.Valid()) Qv_Animator.Destroy();
  Qv_Animator = Qv_Object();
  Qv_Release_Animator_Kinds();
  Qv_Release_Animator_Effects();
}
