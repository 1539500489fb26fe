// The animator kinds: prototypes made from Qv_Animator that each replace a
// method or a slot or two and inherit the rest. An application makes an
// instance of one and attaches it to a slot with
// Qv_Get_Animation_Constraint, or starts it from its own code.
//
// Qv_Stepping_Animator ("Qv_Stepping_Animator"): ANIMATION_METHOD
//   Qv_Stepping_Animator_Animation, SMALL_INCREMENT 5 (a number, or a list
//   of numbers for a list VALUE). Moves by the increment each REPEAT_DELAY
//   until VALUE_2, or without end when VALUE_2 has no value.
#pragma once

#include "values_objects/objects/object.h"

// Null outside the set-up and clean-up.
extern Qv_Object Qv_Stepping_Animator;

// Makes the kinds above from Qv_Animator, in the order given.
void Qv_Create_Animator_Kinds();
// Lets go of their handles; the objects go with Qv_Animator.
void Qv_Release_Animator_Kinds();
