/*
 * Reads the clock, starts and cancels timers and sleeps, on either real or virtual time. Under the
 * virtual clock, reading or sleeping can itself move time on.
 */
#include "host/system/clock.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <thread>

#include "host/faults.h"
#include "host/internal/host_state.h"
#include "host/internal/scheduler.h"

std::uint32_t Qv_Host_Clock() {
  Qv_Host_State& host = Qv_Host();
  // The step is added before the read, so the value returned already includes it.
  if (host.config.virtual_clock && host.config.clock_step_per_read != 0)
    host.virtual_ticks.fetch_add(host.config.clock_step_per_read);
  return Qv_Host_Clock_Now();
}

std::uint32_t Qv_Host_Start_One_Shot(std::uint32_t delay_ms, Qv_Host_Timer_Callback callback, void* data) {
  if (callback == nullptr || Qv_Host_Take_Fault(Qv_Host_Fault::Timer_Start)) return 0;
  return Qv_Host().timers.Start(Qv_Host_Now_Ticks() + delay_ms, callback, data);
}

void Qv_Host_Cancel_One_Shot(std::uint32_t id) {
  // Id 0 is what a failed start returns, so callers can pass it on unchecked.
  if (id != 0) Qv_Host().timers.Cancel(id);
}

void Qv_Host_Sleep(std::uint32_t ms) {
  if (Qv_Host().config.virtual_clock) {
    // Called from within a scripted action, this only moves the clock; due work runs after that
    // action returns.
    Qv_Host_Advance_To(Qv_Host_Now_Ticks() + ms);
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

std::uint64_t Qv_Host_Current_Thread() { return static_cast<std::uint64_t>(::syscall(SYS_gettid)); }
