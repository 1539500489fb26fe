#include "animation/kinds/animator_kinds.h"

#include "animation/animator.h"
#include "animation/kinds/stepping_animator.h"
#include "interactors/animation/animation_slot_keys.h"
#include "interactors/core/interactor_slot_keys.h"

Qv_Object Qv_Stepping_Animator;

void Qv_Create_Animator_Kinds() {
  Qv_Stepping_Animator = Qv_Animator.Create("Qv_Stepping_Animator");
  Qv_Stepping_Animator.Set(ANIMATION_METHOD, Qv_Stepping_Animator_Animation.Get_Wrapper())
      .Add(SMALL_INCREMENT, 5);
}

void Qv_Release_Animator_Kinds() {
  Qv_Stepping_Animator = Qv_Object();
}
