// The six animation command prototypes with their default slots.
#include "graphics/core/graphics_slot_keys.h"
#include "interactors/animation/animation_commands.h"
#include "interactors/animation/animation_interactor.h"
#include "interactors/animation/animation_slot_keys.h"
#include "interactors/core/interactor_slot_keys.h"

Qv_Object Incrementer_Animation_Command;
Qv_Object Animation_Object_In_Owner_Command;
Qv_Object Animator_Animation_Command;
Qv_Object Constant_Velocity_Command;
Qv_Object Animation_Through_List_Command;
Qv_Object Animation_Blink_Command;

namespace {

// The value carries the slot-key type, which Qv_Animation_Key_Of recognises and unpacks from the
// payload.
Qv_Value Key_Value(Qv_Slot_Key key) { return Qv_Value::Of_Enum(Qv_SLOT_KEY_ID, key); }

Qv_Value End_Action(Qv_Animation_End_Action action) {
  return Qv_Animation_End_Action_Holder(action);
}

// An instance of Animation_Command with its tick procedure and the
// OPERATES_ON formula.
Qv_Object Command_From(const Qv_Object& prototype, const char* name,
                       const Qv_Object_Method& method) {
  Qv_Object command = prototype.Create(name);
  // Animation_Command already has this slot, with 0 in it, so the procedure replaces a value here
  // and is not added as a new slot.
  command.Set(INTERIM_DO_METHOD, method.Get_Wrapper());
  // A formula and not a stored object: on evaluation it goes from the command's SAVED_OLD_OWNER to
  // that interactor's START_OBJECT, so the command follows whatever object the interactor was
  // started on.
  command.Add(OPERATES_ON, Qv_Get_Inter_Object.Make_Constraint());
  return command;
}

}  // namespace

void Qv_Create_Animation_Command_Prototypes() {
  Incrementer_Animation_Command =
      Command_From(Animation_Command, "Incrementer_Animation_Command", Qv_Slot_Incrementer_Do);
  Incrementer_Animation_Command.Add(SLOT_TO_ANIMATE, Key_Value(LEFT)).Add(SMALL_INCREMENT, 1);

  Animation_Object_In_Owner_Command = Command_From(
      Animation_Command, "Animation_Object_In_Owner_Command", Qv_Inc_Object_In_Owner_Do);
  // The offsets are both step and direction. Under bounce the tick procedure writes the negated
  // offset back into these slots, so after a reversal they no longer hold the value given here.
  Animation_Object_In_Owner_Command.Add(X_OFFSET, 1)
      .Add(Y_OFFSET, 1)
      .Add(ANIMATE_END_ACTION, End_Action(Qv_ANIMATION_BOUNCE));

  Animator_Animation_Command =
      Command_From(Animation_Command, "Animator_Animation_Command", Qv_Slot_Animator_Do);
  Animator_Animation_Command.Add(SLOT_TO_ANIMATE, Key_Value(LEFT))
      .Add(VALUE_1, 0)
      .Add(VALUE_2, 100)
      .Add(INTERNAL_Qv_ANIMATE_FORWARD, true)
      .Add(ANIMATE_END_ACTION, End_Action(Qv_ANIMATION_STOP))
      .Add(TIME_FOR_ANIMATION, Qv_Value(Qv_Time(3000)));

  // Created from the animator after that one has its slots, so the slot to animate, the two end
  // values and the end action come from there. Moving this above the animator's set-up would leave
  // nothing to take them from.
  Constant_Velocity_Command = Animator_Animation_Command.Create("Constant_Velocity_Command");
  Constant_Velocity_Command.Set(INTERIM_DO_METHOD, Qv_Constant_Velocity_Do.Get_Wrapper());
  Constant_Velocity_Command.Add(VELOCITY, 1000);
  // The animator's total time has no place beside VELOCITY, so the slot is taken out here.
  Constant_Velocity_Command.Remove_Slot(TIME_FOR_ANIMATION);

  Animation_Through_List_Command =
      Command_From(Animation_Command, "Animation_Through_List_Command", Qv_Slot_List_Setter_Do);
  // Both list slots start as 0 and not as lists; the values to step through have to be put in for
  // a particular animation.
  Animation_Through_List_Command.Add(SLOT_TO_ANIMATE, Key_Value(IMAGE))
      .Add(VALUES_FOR_SLOT_TO_ANIMATE, 0)
      .Add(INDICES_FOR_VALUES_FOR_SLOT_TO_ANIMATE, 0)
      .Add(ANIMATE_END_ACTION, End_Action(Qv_ANIMATION_BOUNCE))
      .Add(CURRENT_DIRECTION, 1)
      .Add(INTERNAL_CURRENT_STATE, 0);

  Animation_Blink_Command =
      Command_From(Animation_Command, "Animation_Blink_Command", Qv_Slot_Blink_Do);
  Animation_Blink_Command.Add(SLOT_TO_ANIMATE, Key_Value(VISIBLE))
      .Add(VALUE_1, true)
      .Add(VALUE_2, false)
      .Add(TIME_FOR_ANIMATION, Qv_Value(Qv_Time(3000)));
}

void Qv_Release_Animation_Command_Prototypes() {
  // The loop goes over the addresses of the handles. A list of the objects themselves would hold
  // copies, and resetting those would leave the global handles as they were.
  for (Qv_Object* prototype : {&Incrementer_Animation_Command, &Animation_Object_In_Owner_Command,
                               &Animator_Animation_Command, &Constant_Velocity_Command,
                               &Animation_Through_List_Command, &Animation_Blink_Command}) {
    *prototype = Qv_Object();
  }
}
