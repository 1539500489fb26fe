/*
 * Runs timers, display updates and event handling in turn, timers first so that what their methods
 * change is drawn before the wait.
 */
#include "graphics/loop/main_loop.h"

#include "graphics/loop/timers.h"
#include "graphics/window/window_update.h"
#include "windows_layer/time/event_wait.h"
#include "windows_layer/time/time_value.h"

void Qv_Run_Main_Loop() {
  while (Qv_Main_Loop_Running) {
    const Qv_Time next_due = Qv_Fire_Due_Timers();
    Qv_Update_Display();
    Qv_Wait_And_Process_Events(next_due);
  }
}

bool Qv_Run_Event_Step(bool wait) {
  Qv_Fire_Due_Timers();
  Qv_Update_Display();
  if (wait) {
    Qv_Wait_And_Process_Events(Qv_Time::Current() + 100);
  } else {
    Qv_Process_Pending_Events();
  }
  Qv_Update_Display();
  return Qv_Main_Loop_Running;
}

void Qv_Stop_Main_Loop() {
  // Cleared before the wake, so the woken loop finds it false and ends.
  Qv_Main_Loop_Running = false;
  Qv_Wake_Message_Thread();
}
