/*
 * Builds the specialised animator prototypes from Qv_Animator and later empties the global handles
 * to them. All but one replace or add slots, so that an instance runs as an ordinary animator with
 * another path, tick or length. Qv_Animator must exist before the build, and the handles can be
 * used only between the create and the release call.
 */
#include "animation/kinds/animator_kinds.h"

#include "animation/animator.h"
#include "animation/animator_slot_keys.h"
#include "animation/kinds/blink_animator.h"
#include "animation/kinds/point_list_animator.h"
#include "animation/kinds/stepping_animator.h"
#include "animation/kinds/through_list_animator.h"
#include "animation/path_functions.h"
#include "interactors/animation/animation_slot_keys.h"
#include "interactors/core/interactor_slot_keys.h"
#include "windows_layer/time/time_value.h"

Qv_Object Qv_Stepping_Animator;
Qv_Object Qv_Style_Animator;
Qv_Object Qv_Blink_Animator;
Qv_Object Qv_Through_List_Animator;
Qv_Object Qv_Object_In_Owner_Animator;
Qv_Object Qv_Point_List_Animator;

void Qv_Create_Animator_Kinds() {
  Qv_Stepping_Animator = Qv_Animator.Create("Qv_Stepping_Animator");
  Qv_Stepping_Animator.Set(ANIMATION_METHOD, Qv_Stepping_Animator_Animation.Get_Wrapper())
      .Add(SMALL_INCREMENT, 5);

  Qv_Style_Animator = Qv_Animator.Create("Qv_Style_Animator");
  Qv_Style_Animator.Set(PATH_FUNCTION, Qv_Style_Path.Get_Wrapper()).Add(RGB_COLOR, true);

  Qv_Blink_Animator = Qv_Animator.Create("Qv_Blink_Animator");
  // The boolean ends let a fresh instance blink an on/off slot without further settings; other
  // values can be blinked by setting VALUE_1 and VALUE_2.
  Qv_Blink_Animator.Set(PATH_FUNCTION, Qv_Step_Path.Get_Wrapper())
      .Set(ANIMATION_METHOD, Qv_Blink_Animator_Animation.Get_Wrapper())
      .Set(DURATION, Qv_Value(Qv_Time(500)))
      .Set(VALUE_1, true)
      .Set(VALUE_2, false);

  Qv_Through_List_Animator = Qv_Animator.Create("Qv_Through_List_Animator");
  // The path and its length are formulas, while LIST_OF_VALUES starts as a plain 0. At VELOCITY 10
  // one listed value lasts 1000 / 10 = 100 ms.
  Qv_Through_List_Animator.Set(PATH_FUNCTION, Qv_Through_List_Path.Get_Wrapper())
      .Add(LIST_OF_VALUES, 0)
      .Add(INTERNAL_CURRENT_PATH, Qv_Compute_List_Path.Make_Constraint())
      .Set(PATH_LENGTH, Qv_Compute_List_Path_Length.Make_Constraint())
      .Set(VELOCITY, 10);

  Qv_Object_In_Owner_Animator = Qv_Animator.Create("Qv_Object_In_Owner_Animator");

  Qv_Point_List_Animator = Qv_Animator.Create("Qv_Point_List_Animator");
  // The end list has no formula of its own: evaluating the start list's formula fills
  // INTERNAL_POINT_VALUE_2 as a side effect.
  Qv_Point_List_Animator.Add(INTERNAL_POINT_VALUE_1, Qv_Compute_Point_Lists.Make_Constraint())
      .Add(INTERNAL_POINT_VALUE_2, 0)
      .Set(PATH_FUNCTION, Qv_Point_List_Path.Get_Wrapper());
}

void Qv_Release_Animator_Kinds() {
  // A kind added to the create function needs an entry here too, or its handle keeps its reference
  // after the release.
  for (Qv_Object* kind : {&Qv_Stepping_Animator, &Qv_Style_Animator, &Qv_Blink_Animator,
                          &Qv_Through_List_Animator, &Qv_Object_In_Owner_Animator,
                          &Qv_Point_List_Animator}) {
    *kind = Qv_Object();
  }
}
