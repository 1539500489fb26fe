/*
 * Runs scripted actions and, under the virtual clock, timers as they fall due. Advancing the clock
 * moves it from one due tick to the next and drains the due work at each stop, so callbacks see
 * the time they were scheduled for. A shared flag keeps the draining from nesting.
 */
#include "host/internal/scheduler.h"

#include <algorithm>
#include <utility>

#include "host/internal/host_state.h"

namespace {

// Runs the first scripted action due at `now`; answers whether there was one.
bool run_one_action(Qv_Host_State& host, std::uint64_t now) {
  // Only the front is tested, so the list has to stay ordered by due tick.
  if (host.actions.empty() || host.actions.front().due_tick > now) return false;
  // The action is moved out and its entry erased before the call, because running it may change
  // the list.
  std::function<void()> action = std::move(host.actions.front().action);
  host.actions.erase(host.actions.begin());
  action();
  return true;
}

}  // namespace

bool Qv_Host_Run_Due() {
  Qv_Host_State& host = Qv_Host();
  // An action that gets back here returns at once; the outer loop picks up whatever it made due.
  if (host.running_due) return false;
  host.running_due = true;
  bool ran = false;
  for (;;) {
    // Read afresh on each pass, since an action may have moved the clock.
    const std::uint64_t now = Qv_Host_Now_Ticks();
    const bool fired = host.config.virtual_clock && host.timers.Fire_Due(now);
    if (!run_one_action(host, now) && !fired) break;
    ran = true;
  }
  Qv_Host().running_due = false;
  return ran;
}

std::optional<std::uint64_t> Qv_Host_Next_Scheduled() {
  Qv_Host_State& host = Qv_Host();
  std::optional<std::uint64_t> next;
  if (!host.actions.empty()) next = host.actions.front().due_tick;
  // With the real clock, timers are not fired from Qv_Host_Run_Due, so they do not count here.
  if (host.config.virtual_clock) {
    if (std::optional<std::uint64_t> timer = host.timers.Next_Due(); timer && (!next || *timer < *next))
      next = timer;
  }
  return next;
}

void Qv_Host_Advance_To(std::uint64_t tick) {
  Qv_Host_State& host = Qv_Host();
  if (!host.config.virtual_clock) return;
  if (host.running_due) {
    // Inside a scripted action: the running Qv_Host_Run_Due picks up what
    // falls due once the action returns.
    if (tick > host.virtual_ticks.load()) host.virtual_ticks.store(tick);
    return;
  }
  for (;;) {
    const std::optional<std::uint64_t> next = Qv_Host_Next_Scheduled();
    // From tick 100 to 200 with an action due at 150, the loop stops at 150, runs it, then goes on
    // to 200.
    const std::uint64_t step = (next && *next <= tick) ? *next : tick;
    // Overdue work gives a step behind the clock; the test keeps time from running backwards.
    if (step > host.virtual_ticks.load()) host.virtual_ticks.store(step);
    Qv_Host_Run_Due();
    if (step >= tick) return;
  }
}
