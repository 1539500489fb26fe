// The wait for messages and deadlines, and the wake-up timer.
#include "windows_layer/time/event_wait.h"

#include <atomic>

#include "host/messages/messages.h"
#include "host/system/clock.h"
#include "windows_layer/drawonable/notification_queue.h"
#include "windows_layer/time/main_loop_flag.h"
#include "windows_layer/time/time_value.h"

// Dynamic initialisation records whichever thread runs it, so wake-ups reach the loop only when
// that same thread also runs the loop.
const std::uint64_t Qv_Message_Thread_Id = Qv_Host_Current_Thread();

namespace {

// The running wake-up timer, 0 when none. The waiting thread sets it; the
// timer's callback clears it on another thread.
std::atomic<std::uint32_t> wake_timer{0};

enum class Phase_End { Go_On, Return_Now };

// Looks without removing, so a quit message or a second input message stays queued for a later
// turn.
bool Next_Message(Qv_Host_Message& message) { return Qv_Host_Peek(message, 0, false); }

void Take_And_Dispatch(Qv_Host_Message& message) {
  // This peek removes the message and fills it in again, so the caller's input test afterwards
  // sees the message that was dispatched.
  Qv_Host_Peek(message, 0, true);
  Qv_Host_Translate(message);
  Qv_Host_Dispatch(message);
}

// The two dispatch phases; `deadline` null means none.
Phase_End Dispatch_Messages(const Qv_Time* deadline) {
  Qv_Host_Message message;
  while (Next_Message(message)) {
    if (message.kind == Qv_Host_Message_Kind::Quit) {
      Qv_Main_Loop_Running = false;
      return Phase_End::Return_Now;
    }
    Take_And_Dispatch(message);
    // Tested before the input check: a deadline that passes while an input message is handled also
    // skips the second phase.
    if (deadline != nullptr && deadline->Has_Passed()) return Phase_End::Return_Now;
    if (Qv_Is_Input_Message(message)) break;
  }
  // With other, key-down, other, character queued, the first loop takes the first two, and this
  // one takes the third and leaves the character for the next turn.
  while (Next_Message(message)) {
    if (message.kind == Qv_Host_Message_Kind::Quit) {
      Qv_Main_Loop_Running = false;
      return Phase_End::Return_Now;
    }
    if (Qv_Is_Input_Message(message)) break;
    Take_And_Dispatch(message);
    if (deadline != nullptr && deadline->Has_Passed()) return Phase_End::Return_Now;
  }
  return Phase_End::Go_On;
}

}  // namespace

bool Qv_Is_Input_Message(const Qv_Host_Message& message) {
  const std::uint32_t number = Qv_Host_Message_Number(message);
  // The numbers between the listed ones, such as 0x101, do not count as input and so do not end a
  // phase.
  return number == 0x100 || number == 0x102 || number == 0x104 || number == 0x106 ||
         (number >= 0x200 && number <= 0x209);
}

void Qv_Wait_And_Process_Events(const Qv_Time& deadline) {
  const bool has_deadline = !deadline.Holds_Zero();
  const bool delivered = Qv_Flush_Notifications();
  Qv_Host_Message message;
  // A delivered notification already counts as work for this turn, so the sleep is skipped and
  // control goes back to the loop sooner.
  if (!delivered && !Next_Message(message)) {
    if (has_deadline) {
      const Qv_Time now = Qv_Time::Current();
      // The strict test keeps the unsigned subtraction from wrapping: deadline 1500 at clock 1200
      // waits 300, while an equal reading takes the other branch.
      if (deadline > now) {
        Qv_Timed_Wait((deadline - now).Millisecond_Count());
      } else {
        Qv_Host_Take_Pending_Input();
      }
    } else {
      Qv_Host_Wait_Message();
    }
  }
  if (Dispatch_Messages(has_deadline ? &deadline : nullptr) == Phase_End::Return_Now) return;
  Qv_Flush_Notifications();
}

void Qv_Process_Pending_Events() {
  Qv_Flush_Notifications();
  if (Dispatch_Messages(nullptr) == Phase_End::Return_Now) return;
  Qv_Flush_Notifications();
}

void Qv_Timed_Wait(std::uint32_t milliseconds) {
  const std::uint32_t started = Qv_Host_Start_One_Shot(milliseconds, Qv_Wake_Timer_Callback, nullptr);
  if (started == 0) return;
  wake_timer.store(started);
  Qv_Host_Wait_Message();
  // Reading and clearing in one step leaves a single owner of the id: nonzero here means the
  // callback has not cleared it, as when another message ended the wait early.
  if (const std::uint32_t unfired = wake_timer.exchange(0)) Qv_Host_Cancel_One_Shot(unfired);
}

void Qv_Wake_Message_Thread() { Qv_Host_Post_Wake(Qv_Message_Thread_Id); }

void Qv_Wake_Timer_Callback(std::uint32_t timer_id, void*) {
  Qv_Host_Post_Wake(Qv_Message_Thread_Id);
  // Only this timer is forgotten; a newer wait's timer stays.
  std::uint32_t expected = timer_id;
  // If timer 7 fires late while 8 is stored, the comparison fails and 8 stays.
  wake_timer.compare_exchange_strong(expected, 0);
}
