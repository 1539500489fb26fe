/*
 * Restarts an animator when its run finishes, through two command prototypes that share one abort
 * method. Both restart methods take the animator from the command's SAVED_OLD_OWNER, ask
 * Waypoints_Of whether VALUES holds a usable route, and start either its first leg or a run
 * between VALUE_1 and VALUE_2. The abort method works on the command's owner instead.
 * Qv_Create_Animation_Commands makes both prototypes from Qv_Command, which therefore has to exist
 * first.
 */
#include "animation/effects/wrap_bounce_commands.h"

#include "animation/animator.h"
#include "animation/animator_slot_keys.h"
#include "animation/animator_slots.h"
#include "interactors/animation/animation_command_support.h"
#include "interactors/commands/command.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/lists/value_list.h"

Qv_Object Qv_Animation_Wrap_Command;
Qv_Object Qv_Animation_Bounce_Command;

namespace {

// The animator's waypoints when there are at least two, else an empty list.
Qv_Value_List Waypoints_Of(const Qv_Object& animator) {
  // A list of one item counts as no waypoints, because a leg needs both item 0 and item 1.
  const Qv_Value values = Qv_Animator_Read(animator, VALUES);
  if (!Qv_Value_List::Is_List(values)) return Qv_Value_List();
  const Qv_Value_List waypoints(values);
  return waypoints.Length() >= 2 ? waypoints : Qv_Value_List();
}

void Start_First_Leg(const Qv_Object& animator, const Qv_Value_List& waypoints) {
  // The phase is reset before the start, so that the new run does not begin with the phase the
  // finished one left behind.
  animator.Set(CURRENT_PHASE, 0);
  Qv_Start_Animator(animator, waypoints.Get_Nth(0), waypoints.Get_Nth(1));
}

void wrap(Qv_Object command) {
  const Qv_Object animator = Qv_Animation_Read_Object(command, SAVED_OLD_OWNER);
  const Qv_Value_List waypoints = Waypoints_Of(animator);
  if (waypoints.Length() > 0) {
    Start_First_Leg(animator, waypoints);
  } else {
    Qv_Start_Animator(animator, Qv_Animator_Read(animator, VALUE_1), Qv_Animator_Read(animator, VALUE_2));
  }
}

void bounce(Qv_Object command) {
  const Qv_Object animator = Qv_Animation_Read_Object(command, SAVED_OLD_OWNER);
  Qv_Value_List waypoints = Waypoints_Of(animator);
  if (waypoints.Length() > 0) {
    // Waypoints 10, 20, 50 become 50, 20, 10, so the way back begins with the leg from 50 to 20.
    Qv_Value_List reversed;
    for (waypoints.Move_First(); !waypoints.No_Current_Item(); waypoints.Move_Next()) {
      reversed.Add(waypoints.Get(), false, false);
    }
    // The reversed list replaces VALUES, so the next bounce turns it round again and the direction
    // alternates from run to run.
    animator.Set(VALUES, Qv_Value(reversed));
    Start_First_Leg(animator, reversed);
  } else {
    // Only the arguments are swapped here; the next bounce reads both slots afresh.
    Qv_Start_Animator(animator, Qv_Animator_Read(animator, VALUE_2), Qv_Animator_Read(animator, VALUE_1));
  }
}

void discard(Qv_Object command) {
  command.Get_Owner_Object().Set(VALUES, Qv_Value(Qv_No_Value_List));
}

Qv_Registered_Method<Qv_Object_Method_Type> wrap_wrapper(wrap, "wrap_do");
Qv_Registered_Method<Qv_Object_Method_Type> bounce_wrapper(bounce, "bounce_do");
Qv_Registered_Method<Qv_Object_Method_Type> discard_wrapper(discard, "discard_intermediate_values");

}  // namespace

const Qv_Object_Method wrap_do(&wrap_wrapper);
const Qv_Object_Method bounce_do(&bounce_wrapper);
const Qv_Object_Method discard_intermediate_values(&discard_wrapper);

void Qv_Create_Animation_Commands() {
  Qv_Animation_Wrap_Command = Qv_Command.Create("Qv_Animation_Wrap_Command");
  Qv_Animation_Wrap_Command.Set(DO_METHOD, wrap_do.Get_Wrapper(), Qv_Animation_Create_Or_Set)
      .Set(ABORT_DO_METHOD, discard_intermediate_values.Get_Wrapper(), Qv_Animation_Create_Or_Set);
  Qv_Animation_Bounce_Command = Qv_Command.Create("Qv_Animation_Bounce_Command");
  Qv_Animation_Bounce_Command.Set(DO_METHOD, bounce_do.Get_Wrapper(), Qv_Animation_Create_Or_Set)
      .Set(ABORT_DO_METHOD, discard_intermediate_values.Get_Wrapper(), Qv_Animation_Create_Or_Set);
}
