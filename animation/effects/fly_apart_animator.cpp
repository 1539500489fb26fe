/*
 * Shows or hides an object by hiding it at once and letting copies of its pieces fly, then giving
 * it its final visibility. The start method has the pieces made and launched and records how many
 * are in flight. The end of the last flight stops this animator, which brings in do_method. Pieces
 * are only detached at an end or abort; they are destroyed at the next start or with the animator.
 */
#include "animation/effects/fly_apart_animator.h"

#include "animation/animator.h"
#include "animation/animator_slot_keys.h"
#include "animation/animator_slots.h"
#include "animation/effects/effect_trace.h"
#include "animation/effects/fly_apart_pieces.h"
#include "animation/path_functions.h"
#include "interactors/animation/animation_command_support.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/lists/value_list.h"

Qv_Object Qv_Fly_Apart_Animator;

namespace {

void Run_Command_Chain(const Qv_Object& animator, Qv_Slot_Key key) {
  Qv_Animator_Call_Command_Method(Qv_Animator_Read(animator, COMMAND), key, animator, false);
}

void start_do(Qv_Object animator) {
  Qv_Effect_Trace(animator, "Animator Start of ", animator);
  const bool visible = Qv_Animator_Read(animator, VALUE_2).Is_Nonzero();
  const Qv_Object object = Qv_Animation_Read_Object(animator, OPERATES_ON);
  // Has to come before GRAPHICAL_PARTS is overwritten below, as that list is how the previous
  // run's pieces are found.
  Qv_Release_Fly_Apart_Pieces(animator);
  int in_flight = 0;
  const Qv_Value_List pieces = Qv_Make_Fly_Apart_Pieces(animator, object, visible, in_flight);
  animator.Set(GRAPHICAL_PARTS, Qv_Value(pieces), Qv_Animation_Create_Or_Set);
  animator.Set(WIGGLES, in_flight, Qv_Animation_Create_Or_Set);
  animator.Set(VALUE, false);
  Qv_Animator_Write_Value(animator);
  // With nothing in flight no piece would ever report an end, so the run is ended here.
  if (in_flight == 0) Qv_Stop_Animator(animator);
}

void do_method(Qv_Object animator) {
  Qv_Effect_Trace(animator, "Fly Apart Stop of ", animator);
  animator.Set(VALUE, Qv_Animator_Read(animator, VALUE_2));
  Qv_Animator_Write_Value(animator);
  Qv_Detach_Fly_Apart_Pieces(animator);
  Run_Command_Chain(animator, DO_METHOD);
}

void abort_do(Qv_Object animator) {
  Qv_Effect_Trace(animator, "Fly Apart Abort of ", animator);
  Qv_Animator_Write_Value(animator);
  Qv_Detach_Fly_Apart_Pieces(animator);
  // Cuts the flights still running off from this animator, so their late ends cannot lower the
  // WIGGLES count of a following run.
  Qv_Disown_Fly_Apart_Pieces(animator);
  Run_Command_Chain(animator, ABORT_DO_METHOD);
}

// An animator that goes takes its pieces with it.
Qv_Object_Demon animator_destroy_demon = nullptr;

void destroy_demon(Qv_Object animator) {
  Qv_Release_Fly_Apart_Pieces(animator);
  // The demon saved from Qv_Animator runs last, after the pieces have been released through the
  // animator's slots and parts.
  if (animator_destroy_demon != nullptr) animator_destroy_demon(animator);
}

Qv_Registered_Method<Qv_Object_Method_Type> start_do_wrapper(start_do, "Qv_Visible_By_Fly_Apart_Start_Do");
Qv_Registered_Method<Qv_Object_Method_Type> do_wrapper(do_method, "Qv_Fly_Apart_Animator_Do");
Qv_Registered_Method<Qv_Object_Method_Type> abort_do_wrapper(abort_do, "Qv_Fly_Apart_Animator_Abort_Do");

}  // namespace

const Qv_Object_Method Qv_Visible_By_Fly_Apart_Start_Do(&start_do_wrapper);
const Qv_Object_Method Qv_Fly_Apart_Animator_Do(&do_wrapper);
const Qv_Object_Method Qv_Fly_Apart_Animator_Abort_Do(&abort_do_wrapper);

void Qv_Create_Fly_Apart_Animator() {
  Qv_Fly_Apart_Animator = Qv_Animator.Create("Qv_Fly_Apart_Animator");
  const Qv_Object& a = Qv_Fly_Apart_Animator;
  a.Set(START_DO_METHOD, Qv_Visible_By_Fly_Apart_Start_Do.Get_Wrapper());
  a.Set(ABORT_DO_METHOD, Qv_Fly_Apart_Animator_Abort_Do.Get_Wrapper());
  a.Set(DO_METHOD, Qv_Fly_Apart_Animator_Do.Get_Wrapper());
  a.Set(PATH_FUNCTION, Qv_Step_Path.Get_Wrapper());
  animator_destroy_demon = Qv_Animator.Get_Demons().Object_Demon(Qv_Destroy_Demon);
  // The demon goes into a duplicate set, so that other animators keep theirs.
  Qv_Demon_Set demons = a.Get_Demons().Duplicate();
  demons.Install_Object_Demon(Qv_Destroy_Demon, destroy_demon);
  a.Set_Demons(demons);
}
