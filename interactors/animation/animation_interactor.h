// The animation interactor: a start event turns into a running timer, and
// every tick calls the INTERIM_DO_METHOD of the interactor's command and of
// each command above it in the implementation chain, with the time since the
// timer started in the command's ELAPSED_TIME. The pointer leaving the
// object removes the timer (coming back makes a new one, whose time counts
// from 0 again); an abort removes it and runs the abort-do methods; an
// explicit stop, normally made by a command that reached the end of its
// path, removes it, runs the do methods and registers the command.
#pragma once

#include "values_objects/constraints/formula.h"
#include "values_objects/objects/object.h"
#include "values_objects/objects/slot_key.h"
#include "values_objects/values/enum_type.h"
#include "values_objects/values/value.h"
#include "windows_layer/time/time_value.h"

// What a command does at the end of its path.
enum Qv_Animation_End_Action : int {
  Qv_ANIMATION_STOP = 0,    // the interactor is stopped explicitly
  Qv_ANIMATION_WRAP = 1,    // the animation starts over from its beginning
  Qv_ANIMATION_BOUNCE = 2,  // the animation runs back the other way
};
struct Qv_Animation_End_Action_Type {
  using Enum = Qv_Animation_End_Action;
  static constexpr const char* Name = "Qv_Animation_End_Action";
  static inline Qv_ID_Tag ID = 0;
};
using Qv_Animation_End_Action_Holder = Qv_Enum_Holder<Qv_Animation_End_Action_Type>;

// "Qv_Animation_Interactor" (from Qv_Interactor) and "Animation_Command"
// (from Qv_Command), the base of every animation command; null outside the
// set-up and clean-up.
extern Qv_Object Qv_Animation_Interactor;
extern Qv_Object Animation_Command;

// Object formula of every animation command's OPERATES_ON: the START_OBJECT
// of the interactor in the command's SAVED_OLD_OWNER.
extern const Qv_Formula Qv_Get_Inter_Object;

// Registers the slot names and the end-action enum, then makes
// Animation_Command, the six command prototypes and Qv_Animation_Interactor.
// Needs Qv_Command and Qv_Interactor.
void Qv_Set_Up_Animation_Interactor();
// Lets go of the prototype handles; the prototypes themselves go with
// Qv_Command and Qv_Interactor.
void Qv_Clean_Up_Animation_Interactor();

// Walks the command chain from the value (from its IMPLEMENTATION_PARENT
// when skip_first is set): each command whose slot holds a Qv_Object_Method
// gets ~COMMAND_IS_ABORTING~ false, SAVED_OLD_OWNER the interactor and, when
// the time holds data, ELAPSED_TIME the time, and is called. The walk ends
// at a value that is not a command, and after a command that set
// ~COMMAND_IS_ABORTING~. Slots holding anything else are passed over. The
// trace line of each call ends with " at elapsedtime <time>" only when the
// time holds data.
void Qv_Animation_Call_Chain(const Qv_Value& value, Qv_Slot_Key key, const Qv_Object& interactor,
                             const Qv_Time& time, bool skip_first);
