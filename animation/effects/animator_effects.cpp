/*
 * Creates the exaggerated, visible and fly-apart animators and the animation commands in one call,
 * and in a second call resets their five global handles to empty objects without destroying
 * anything itself.
 */
#include "animation/effects/animator_effects.h"

#include "animation/effects/wrap_bounce_commands.h"
#include "animation/effects/exaggerated_animator.h"
#include "animation/effects/fly_apart_animator.h"
#include "animation/effects/visible_animator.h"

void Qv_Create_Animator_Effects() {
  Qv_Create_Exaggerated_Animator();
  Qv_Create_Visible_Animator();
  Qv_Create_Fly_Apart_Animator();
  Qv_Create_Animation_Commands();
}

void Qv_Release_Animator_Effects() {
  for (Qv_Object* handle : {&Qv_Exaggerated_Animator, &Qv_Visible_Animator, &Qv_Fly_Apart_Animator,
                            &Qv_Animation_Wrap_Command, &Qv_Animation_Bounce_Command}) {
    *handle = Qv_Object();
  }
}
