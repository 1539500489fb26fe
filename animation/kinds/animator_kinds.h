// The animator kinds: prototypes made from Qv_Animator that each replace a
// method or a slot or two and inherit the rest. An application makes an
// instance of one and attaches it to a slot with
// Qv_Get_Animation_Constraint, or starts it from its own code. Each is
// registered under its handle's name.
//
// Qv_Stepping_Animator: ANIMATION_METHOD Qv_Stepping_Animator_Animation,
//   SMALL_INCREMENT 5 (a number, or a list of numbers for a list VALUE).
//   Moves by the increment each REPEAT_DELAY until VALUE_2, or without end
//   when VALUE_2 has no value.
// Qv_Style_Animator: PATH_FUNCTION Qv_Style_Path, RGB_COLOR true. Fades a
//   style's colour and line thickness.
// Qv_Blink_Animator: PATH_FUNCTION Qv_Step_Path, ANIMATION_METHOD
//   Qv_Blink_Animator_Animation, DURATION 500 ms, VALUE_1 true, VALUE_2
//   false. Switches between the two every DURATION (the step path's length
//   of 1 makes the velocity 1000 / DURATION), without end.
// Qv_Through_List_Animator: PATH_FUNCTION Qv_Through_List_Path,
//   LIST_OF_VALUES 0 (the application puts a value list there),
//   ~CURRENT_PATH~ compute_list_path, PATH_LENGTH compute_list_path_length,
//   VELOCITY 10: shows the listed values from VALUE_1 to VALUE_2, ten a
//   second.
// Qv_Object_In_Owner_Animator: Qv_Animator as it is.
// Qv_Point_List_Animator: ~POINT_VALUE_1~ compute_point_lists,
//   ~POINT_VALUE_2~ 0, PATH_FUNCTION Qv_Point_List_Path: morphs one point
//   list into another.
#pragma once

#include "values_objects/objects/object.h"

// Null outside the set-up and clean-up.
extern Qv_Object Qv_Stepping_Animator;
extern Qv_Object Qv_Style_Animator;
extern Qv_Object Qv_Blink_Animator;
extern Qv_Object Qv_Through_List_Animator;
extern Qv_Object Qv_Object_In_Owner_Animator;
extern Qv_Object Qv_Point_List_Animator;

// Makes the kinds above from Qv_Animator, in the order given.
void Qv_Create_Animator_Kinds();
// Lets go of their handles; the objects go with Qv_Animator.
void Qv_Release_Animator_Kinds();
