// The animation commands: INTERIM_DO_METHOD procedures that the animation
// interactor calls on every tick, each changing slots of the object the
// interactor was started on (the command's OPERATES_ON) by a fixed
// increment, by moving it inside its owner, by interpolating over a time, at
// a constant velocity, by stepping through a list of values or by blinking
// between two values. At the end of a path each applies its
// ANIMATE_END_ACTION. The commands keep their progress in their own slots,
// so it survives a stop and a restart of the interactor.
#pragma once

#include "values_objects/lists/value_list.h"
#include "values_objects/objects/object.h"
#include "values_objects/objects/slot_key.h"
#include "values_objects/values/value.h"
#include "windows_layer/time/time_value.h"

// The command prototypes, each named as its handle; null outside the set-up
// and clean-up. Constant_Velocity_Command is made from
// Animator_Animation_Command, the others from Animation_Command.
extern Qv_Object Incrementer_Animation_Command;
extern Qv_Object Animation_Object_In_Owner_Command;
extern Qv_Object Animator_Animation_Command;
extern Qv_Object Constant_Velocity_Command;
extern Qv_Object Animation_Through_List_Command;
extern Qv_Object Animation_Blink_Command;

// The INTERIM_DO_METHOD procedures (registered under their own names).
extern const Qv_Object_Method Qv_Slot_Incrementer_Do;
extern const Qv_Object_Method Qv_Inc_Object_In_Owner_Do;
extern const Qv_Object_Method Qv_Slot_Animator_Do;
extern const Qv_Object_Method Qv_Constant_Velocity_Do;
extern const Qv_Object_Method Qv_Slot_List_Setter_Do;
extern const Qv_Object_Method Qv_Slot_Blink_Do;

// Makes the six prototypes in the order above; Animation_Command must exist.
void Qv_Create_Animation_Command_Prototypes();
// Lets go of the six handles.
void Qv_Release_Animation_Command_Prototypes();

// Adds an int increment to the slot read as an int, or a float increment to
// the slot read as a float; another increment stops the program.
void Qv_Animation_Increment_Slot(Qv_Slot_Key key, const Qv_Value& increment,
                                 const Qv_Object& object, const Qv_Object& command);
void Qv_Animation_Increment_Int_Slot(const Qv_Object& object, Qv_Slot_Key key, int increment,
                                     const Qv_Object& command);
void Qv_Animation_Increment_Float_Slot(const Qv_Object& object, Qv_Slot_Key key, float increment,
                                       const Qv_Object& command);
// Pairs the keys with the increments in list order; lists of different
// lengths stop the program.
void Qv_Animation_Increment_Slot_List(const Qv_Value_List& keys, const Qv_Value_List& increments,
                                      const Qv_Object& object, const Qv_Object& command);
// Sets the slot to the value linear in the elapsed time from first (at 0)
// to last (at total and after): truncated toward zero when both ends are
// integers, else as a float.
void Qv_Animation_Interpolate_Slot(Qv_Slot_Key key, const Qv_Value& first, const Qv_Value& last,
                                   const Qv_Time& elapsed, const Qv_Time& total,
                                   const Qv_Object& object, const Qv_Object& command);
// The same for each key with the ends of the same position; lists of
// different lengths stop the program.
void Qv_Animation_Interpolate_Slot_List(const Qv_Value_List& keys, const Qv_Value_List& firsts,
                                        const Qv_Value_List& lasts, const Qv_Time& elapsed,
                                        const Qv_Time& total, const Qv_Object& object,
                                        const Qv_Object& command);
