// Timers: a software list of periodic and one-shot calls of Qv_Timer_Method
// procedures stored in object slots, sorted by due time and polled by the
// main loop. The time the timers see is a clock that can be paused and
// single-stepped, so that every animation can be frozen and stepped at once.
#pragma once

#include "values_objects/objects/object.h"
#include "values_objects/objects/slot_key.h"
#include "windows_layer/time/time_value.h"

// How the timer clock moves (Qv_Set_Timer_Clock_Mode).
enum Qv_Timer_Clock_Mode_Value : int {
  Qv_Timer_Clock_Running = 0,      // the clock follows the host clock
  Qv_Timer_Clock_Paused = 1,       // the clock stands still and nothing fires
  Qv_Timer_Clock_Single_Step = 2,  // running until one pass has fired, then paused
};

// Registers a timer that calls the Qv_Timer_Method in the object's slot every
// interval (once: a single time, then the timer is dropped). Timers due at
// the same time fire in the order they were registered.
void Qv_Add_Timer(const Qv_Time& interval, const Qv_Object& object, Qv_Slot_Key key, bool once);
// Removes the first timer of the object and key; nothing when there is none.
void Qv_Remove_Timer(const Qv_Object& object, Qv_Slot_Key key);
// Removes every timer of the object.
void Qv_Remove_Timers_Of(const Qv_Object& object);
// Whether the object's slot has a registered timer (a once-timer stops being
// registered when it fires, before its method runs).
bool Qv_Has_Timer(const Qv_Object& object, Qv_Slot_Key key);
// The elapsed time of that timer counts from now on; its due time stays. A
// timer that is not registered stops the program.
void Qv_Reset_Timer_Start(const Qv_Object& object, Qv_Slot_Key key);
// 0 resume, 1 pause, 2 single step. Leaving a pause shifts every timer's due
// and start time by the time paused.
void Qv_Set_Timer_Clock_Mode(int mode);
int Qv_Timer_Clock_Mode();
// Fires every timer that is due (a timer behind by several intervals fires
// once per interval; a repeating timer with a zero interval at most once)
// and returns the next due time, or a time holding 0 when nothing is pending
// or the clock is paused.
Qv_Time Qv_Fire_Due_Timers();
// The number of registered timers.
int Qv_Timer_Count();
// Drops every timer and resumes the clock (the state before the first timer).
void Qv_Clear_Timers();
