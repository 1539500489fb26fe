/*
 * Drives animations as an interactor whose ticks come from a timer. The state methods combine the
 * generic behaviour of Qv_Interactor with the do-methods: starting adds the timer, and going
 * outside, aborting or stopping removes it. On a tick, Qv_Animation_Call_Chain goes through the
 * command and its implementation parents and calls their INTERIM_DO_METHODs. Commands learn their
 * interactor through SAVED_OLD_OWNER, from which Qv_Get_Inter_Object finds the animated object, so
 * that slot has to be set before a procedure runs.
 */
#include "interactors/animation/animation_interactor.h"

#include <iostream>

#include "graphics/core/method_types.h"
#include "graphics/loop/timers.h"
#include "interactors/animation/animation_commands.h"
#include "interactors/animation/animation_slot_keys.h"
#include "interactors/commands/command.h"
#include "interactors/commands/selective_undo.h"
#include "interactors/core/do_methods.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_prototype.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/interactor_types.h"
#include "interactors/placement/inter_location.h"

Qv_Object Qv_Animation_Interactor;
Qv_Object Animation_Command;

namespace {

constexpr int missing_as_zero = Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero;
constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;

// The time of the abort and stop walks.
const Qv_Time zero_time(0);

Qv_Object Read_Object(const Qv_Object& object, Qv_Slot_Key key) {
  return Qv_Object_In(object.Get(key, missing_as_zero));
}

// Decides where the walks up IMPLEMENTATION_PARENT end: at a null object, at one that does not
// derive from Qv_Command, or at once when Qv_Command itself is not set.
bool Is_Command(const Qv_Object& object) {
  return object.Valid() && Qv_Command.Valid() && object.Derives_From(Qv_Command);
}

// The object method in the slot, or a holder without a procedure when the
// slot holds anything else.
Qv_Object_Method Method_In(const Qv_Object& command, Qv_Slot_Key key) {
  const Qv_Value& value = command.Get(key, missing_as_zero);
  // The type is tested before the conversion, so the 0 that Animation_Command puts in its method
  // slots comes out as a holder that fails Is_Valid.
  if (value.Type() != Qv_Object_Method_Type::ID) return Qv_Object_Method();
  return Qv_Object_Method(value);
}

void Note_Owner_And_Time(const Qv_Object& command, const Qv_Object& interactor,
                         const Qv_Time& time) {
  command.Set(SAVED_OLD_OWNER, interactor, create_or_set);
  // Without a set time the command keeps the elapsed time it had, while the interactor is recorded
  // either way.
  if (Qv_Handle_Is_Set(time)) command.Set(ELAPSED_TIME, Qv_Value(time), create_or_set);
}

// The generic state method of the same slot of Qv_Interactor.
void Generic_State_Method(Qv_Slot_Key key, const Qv_Object& interactor, const Qv_Object& object,
                          const Qv_Object& window, const Qv_Input_Event& event) {
  // Read from the Qv_Interactor prototype and not from the interactor at hand, whose slot holds
  // the animation method that is calling; reading it there would make the method call itself
  // without end.
  const Qv_Inter_Internal_Method generic(Qv_Interactor.Get(key));
  generic(interactor, object, window, event);
}

void Run_Do_Slot(const Qv_Object& interactor, Qv_Slot_Key key, const Qv_Object& object,
                 const Qv_Object& window, const Qv_Input_Event& event) {
  Qv_Inter_Run_Do_Slot(interactor, Read_Object(interactor, COMMAND), key, event.x, event.y, window,
                       event.input_char, object, Qv_No_Location);
}

// --- state methods ------------------------------------------------------------

void animation_start_method(Qv_Object interactor, Qv_Object object, Qv_Object window,
                            const Qv_Input_Event& event) {
  if (Qv_Trace_Is_On_For(interactor)) {
    std::cout << "Animation starting over " << object << std::endl;
  }
  Generic_State_Method(INTERNAL_INTER_START_METHOD, interactor, object, window, event);
  Run_Do_Slot(interactor, START_DO_METHOD, object, window, event);
}

void animation_outside_method(Qv_Object interactor, Qv_Object object, Qv_Object window,
                              const Qv_Input_Event& event) {
  if (Qv_Trace_Is_On_For(interactor)) std::cout << "Animation Outside" << std::endl;
  Generic_State_Method(INTERNAL_INTER_OUTSIDE_METHOD, interactor, object, window, event);
  // Leaving is handled as an abort, which removes the timer, so the object stands still while the
  // interactor is outside. The object passed on is START_OBJECT, whatever object came with the
  // event.
  Run_Do_Slot(interactor, ABORT_DO_METHOD, Read_Object(interactor, START_OBJECT), window, event);
}

void animation_back_inside_method(Qv_Object interactor, Qv_Object object, Qv_Object window,
                                  const Qv_Input_Event& event) {
  if (Qv_Trace_Is_On_For(interactor)) {
    std::cout << "Animation back inside over " << object << std::endl;
  }
  Generic_State_Method(INTERNAL_INTER_BACK_INSIDE_METHOD, interactor, object, window, event);
  // Runs the start do-method again to add back the timer that going outside removed. The animation
  // goes on with the object it was started on, not with the one passed in.
  Run_Do_Slot(interactor, START_DO_METHOD, Read_Object(interactor, START_OBJECT), window, event);
}

void animation_abort_method(Qv_Object interactor, Qv_Object object, Qv_Object window,
                            const Qv_Input_Event& event) {
  if (Qv_Trace_Is_On_For(interactor)) std::cout << "Animation Aborting" << std::endl;
  Generic_State_Method(INTERNAL_INTER_ABORT_METHOD, interactor, object, window, event);
  Run_Do_Slot(interactor, ABORT_DO_METHOD, Read_Object(interactor, START_OBJECT), window, event);
}

void animation_stop_method(Qv_Object interactor, Qv_Object object, Qv_Object window,
                           const Qv_Input_Event& event) {
  if (Qv_Trace_Is_On_For(interactor)) std::cout << "Animation stopping " << object << std::endl;
  // Here the do-method and the registration of the command come before the generic method, the
  // reverse of the other states, so START_OBJECT is read before the generic stop has run.
  Qv_Inter_Do_And_Register(interactor, Read_Object(interactor, COMMAND), event.x, event.y, window,
                           event.input_char, Read_Object(interactor, START_OBJECT), Qv_No_Location,
                           nullptr);
  Generic_State_Method(INTERNAL_INTER_STOP_METHOD, interactor, object, window, event);
}

Qv_Registered_Method<Qv_Inter_Internal_Method_Type> start_method_wrapper(
    animation_start_method, "Qv_Animation_Start_Method");
Qv_Registered_Method<Qv_Inter_Internal_Method_Type> outside_method_wrapper(
    animation_outside_method, "Qv_Animation_Outside_Method");
Qv_Registered_Method<Qv_Inter_Internal_Method_Type> back_inside_method_wrapper(
    animation_back_inside_method, "Qv_Animation_Back_Inside_Method");
Qv_Registered_Method<Qv_Inter_Internal_Method_Type> abort_method_wrapper(
    animation_abort_method, "Qv_Animation_Abort_Method");
Qv_Registered_Method<Qv_Inter_Internal_Method_Type> stop_method_wrapper(animation_stop_method,
                                                                        "Qv_Animation_Stop_Method");

// --- timer and do methods -----------------------------------------------------

void animation_timer_method(Qv_Object interactor, Qv_Time elapsed) {
  // The walk begins with the command itself. If COMMAND is missing or holds no object, the value
  // gives a null object and the tick does nothing.
  Qv_Animation_Call_Chain(interactor.Get(COMMAND, missing_as_zero), INTERIM_DO_METHOD, interactor,
                          elapsed, false);
}
Qv_Registered_Method<Qv_Timer_Method_Type> timer_method_wrapper(animation_timer_method,
                                                                "animation_timer_method");

void animation_start_do(Qv_Object interactor) {
  // A missing CONTINUOUS reads as false and gives a timer that fires once.
  const bool once = !static_cast<bool>(interactor.Get(CONTINUOUS, missing_as_zero));
  // The interactor and ANIMATION_METHOD together identify the timer; the abort and stop do-methods
  // remove it by the same pair, so the three places have to agree.
  Qv_Add_Timer(Qv_Time(interactor.Get(REPEAT_DELAY)), interactor, ANIMATION_METHOD, once);
}

void animation_abort_do(Qv_Object interactor) {
  Qv_Remove_Timer(interactor, ANIMATION_METHOD);
  // Starts at the implementation parent and leaves out the command itself, which Run_Do_Slot has
  // already handed over together with ABORT_DO_METHOD.
  Qv_Animation_Call_Chain(interactor.Get(COMMAND, missing_as_zero), ABORT_DO_METHOD, interactor,
                          zero_time, true);
}

// The DO_METHODs above the command are run (and registered) once, by the
// registration that follows this do-method in the stop; here they only learn
// their interactor and a zero elapsed time first.
void animation_stop_do(Qv_Object interactor) {
  Qv_Remove_Timer(interactor, ANIMATION_METHOD);
  const Qv_Object command = Read_Object(interactor, COMMAND);
  if (!command.Valid()) return;
  for (Qv_Object parent = Read_Object(command, IMPLEMENTATION_PARENT); Is_Command(parent);
       parent = Read_Object(parent, IMPLEMENTATION_PARENT)) {
    // Parents without a procedure in DO_METHOD are passed over and keep their old owner and time,
    // but the walk goes on above them.
    if (Method_In(parent, DO_METHOD).Is_Valid()) Note_Owner_And_Time(parent, interactor, zero_time);
  }
}

Qv_Registered_Method<Qv_Object_Method_Type> start_do_wrapper(animation_start_do,
                                                             "Qv_Animation_Start_Do");
Qv_Registered_Method<Qv_Object_Method_Type> abort_do_wrapper(animation_abort_do,
                                                             "Qv_Animation_Abort_Do");
Qv_Registered_Method<Qv_Object_Method_Type> stop_do_wrapper(animation_stop_do,
                                                            "Qv_Animation_Stop_Do");

// Follows two links, from the command to its interactor and from there to START_OBJECT, and gives
// the null object if the first is not valid. A command that has not run yet may have no interactor
// recorded, so the tick procedures check the object before they use it.
Qv_Object get_inter_object(const Qv_Object& command) {
  const Qv_Object interactor = Read_Object(command, SAVED_OLD_OWNER);
  if (!interactor.Valid()) return Qv_Object();
  return Read_Object(interactor, START_OBJECT);
}

void Create_Animation_Command() {
  Animation_Command = Qv_Command.Create("Animation_Command");
  const Qv_Object& c = Animation_Command;
  for (Qv_Slot_Key key :
       {INTERIM_DO_METHOD, DO_METHOD, UNDO_METHOD, REDO_METHOD, SELECTIVE_UNDO_METHOD,
        SELECTIVE_REPEAT_SAME_METHOD, SELECTIVE_REPEAT_ON_NEW_METHOD}) {
    // The zeros hide the methods that would otherwise come from Qv_Command. Method_In finds no
    // procedure in them, so the walks pass over a command that sets none of its own.
    c.Set(key, 0);
  }
  // With these methods in place, selective undo and both kinds of selective repeat are refused for
  // animations.
  c.Set(SELECTIVE_UNDO_ALLOWED, Qv_Selective_Allowed_Return_False.Get_Wrapper());
  c.Set(SELECTIVE_REPEAT_SAME_ALLOWED, Qv_Selective_Allowed_Return_False.Get_Wrapper());
  c.Set(SELECTIVE_REPEAT_NEW_ALLOWED, Qv_Selective_New_Allowed_Return_False.Get_Wrapper());
  c.Set(LABEL, "Animation command");
  // A plain 0 until the first run, when Note_Owner_And_Time puts a time value in its place.
  c.Add(ELAPSED_TIME, 0);
}

void Create_Animation_Interactor() {
  Qv_Animation_Interactor = Qv_Interactor.Create("Qv_Animation_Interactor");
  const Qv_Object& i = Qv_Animation_Interactor;
  i.Set(INTERNAL_INTER_START_METHOD, &start_method_wrapper);
  i.Set(INTERNAL_INTER_ABORT_METHOD, &abort_method_wrapper);
  i.Set(INTERNAL_INTER_OUTSIDE_METHOD, &outside_method_wrapper);
  i.Set(INTERNAL_INTER_BACK_INSIDE_METHOD, &back_inside_method_wrapper);
  i.Set(INTERNAL_INTER_STOP_METHOD, &stop_method_wrapper);
  i.Set(START_DO_METHOD, &start_do_wrapper);
  i.Set(ABORT_DO_METHOD, &abort_do_wrapper);
  i.Set(DO_METHOD, &stop_do_wrapper);
  i.Add(ANIMATION_METHOD, &timer_method_wrapper);
  i.Add(REPEAT_DELAY, Qv_Value(Qv_Time(100)));
  // Makes the timer repeat, since animation_start_do asks for a single firing when this is false.
  i.Set(CONTINUOUS, true);
  i.Set(STOP_WHEN, false);
  // The default command has 0 as its INTERIM_DO_METHOD and so adds nothing to a tick; an animation
  // needs one of the derived commands, or its own procedure, here.
  i.Set_Part(COMMAND, Animation_Command);
}

}  // namespace

const Qv_Formula Qv_Get_Inter_Object(get_inter_object, "Qv_Get_Inter_Object");

void Qv_Set_Up_Animation_Interactor() {
  Qv_Register_Animation_Slot_Names();
  // Clean-up does not unregister the enum type, so the test keeps a second set-up from registering
  // it again.
  if (Qv_Animation_End_Action_Type::ID == 0) {
    Qv_Register_Enum_Type<Qv_Animation_End_Action_Type>(
        "Qv_ANIMATION_STOP Qv_ANIMATION_WRAP Qv_ANIMATION_BOUNCE");
  }
  // The order matters: the command prototypes are created from Animation_Command, and the
  // interactor takes it as its COMMAND part.
  Create_Animation_Command();
  Qv_Create_Animation_Command_Prototypes();
  Create_Animation_Interactor();
}

void Qv_Clean_Up_Animation_Interactor() {
  Qv_Release_Animation_Command_Prototypes();
  Qv_Animation_Interactor = Qv_Object();
  Animation_Command = Qv_Object();
}

void Qv_Animation_Call_Chain(const Qv_Value& value, Qv_Slot_Key key, const Qv_Object& interactor,
                             const Qv_Time& time, bool skip_first) {
  Qv_Object command = Qv_Object_In(value);
  // For callers whose first command is dealt with elsewhere; a null command is left as it is and
  // ends the loop below at once.
  if (skip_first && command.Valid()) command = Read_Object(command, IMPLEMENTATION_PARENT);
  for (; Is_Command(command); command = Read_Object(command, IMPLEMENTATION_PARENT)) {
    const Qv_Object_Method method = Method_In(command, key);
    if (!method.Is_Valid()) continue;
    // Cleared before each procedure, so a request to abort left over from an earlier tick does not
    // cut this walk short.
    command.Set(INTERNAL_COMMAND_IS_ABORTING, false, create_or_set);
    // Has to come before the call: the OPERATES_ON formula reads SAVED_OLD_OWNER, and the
    // procedure may read ELAPSED_TIME.
    Note_Owner_And_Time(command, interactor, time);
    if (Qv_Trace_Is_On_For(interactor)) {
      std::cout << "%%Animator " << interactor << " executing " << key << " of " << command << "="
                << command.Get(key);
      if (Qv_Handle_Is_Set(time)) std::cout << " at elapsedtime " << time;
      std::cout << std::endl;
    }
    method(command);
    // A procedure can set this flag on its command to keep the parents above from being called; a
    // missing flag reads as false and the walk goes on.
    if (static_cast<bool>(command.Get(INTERNAL_COMMAND_IS_ABORTING, missing_as_zero))) return;
  }
}
