/*
 * Wraps three functions, each of which puts the timer clock into one mode, as registered methods
 * with a text name, so that a menu command can hold one as its do-method.
 */
#include "inspector/animation_control.h"

#include "graphics/loop/timers.h"

namespace {

void pause(Qv_Object) { Qv_Set_Timer_Clock_Mode(Qv_Timer_Clock_Paused); }
void resume(Qv_Object) { Qv_Set_Timer_Clock_Mode(Qv_Timer_Clock_Running); }
void single_step(Qv_Object) { Qv_Set_Timer_Clock_Mode(Qv_Timer_Clock_Single_Step); }

}  // namespace

Qv_Registered_Method<Qv_Object_Method_Type> pause_animations(pause, "pause_animations");
Qv_Registered_Method<Qv_Object_Method_Type> resume_animations(resume, "resume_animations");
Qv_Registered_Method<Qv_Object_Method_Type> single_step_animations(single_step, "single_step_animations");
