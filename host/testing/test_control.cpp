// The testing interface: configuration, clock, scripts, faults.
#include <algorithm>

#include "host/faults.h"
#include "host/internal/host_state.h"
#include "host/internal/scheduler.h"
#include "host/testing/host_test.h"

namespace Qv_Host_Test {

void Reset(const Config& config) {
  // Any reference into the old host state must not be used after this; callers have to ask for the
  // state again.
  Qv_Host_Replace_State(config);
  Qv_Host_Clear_Faults();
}

const Config& Current_Config() { return Qv_Host().config; }

void Advance_Clock(std::uint32_t ms) { Qv_Host_Advance_To(Qv_Host_Now_Ticks() + ms); }

void At(std::uint32_t time, std::function<void()> action) {
  Qv_Host_State& host = Qv_Host();
  // The signed difference keeps working when the 32-bit clock wraps: with the clock at 0xFFFFFFFB,
  // time 5 is 10 ahead. A time already past gives a negative value, which is raised to 0, so the
  // action is due at once.
  const std::int32_t ahead = static_cast<std::int32_t>(time - Qv_Host_Clock_Now());
  Qv_Host_Scripted_Action entry{Qv_Host_Now_Ticks() + static_cast<std::uint64_t>(std::max(0, ahead)),
                                host.next_action_order++, std::move(action)};
  // The list stays sorted by due tick, then by the rising order number, so a new action goes
  // behind those due at the same tick.
  const auto later = std::upper_bound(host.actions.begin(), host.actions.end(), entry,
                                      [](const Qv_Host_Scripted_Action& a, const Qv_Host_Scripted_Action& b) {
                                        return a.due_tick != b.due_tick ? a.due_tick < b.due_tick : a.order < b.order;
                                      });
  host.actions.insert(later, std::move(entry));
  host.presenter->Wake();
}

void On_Idle(std::function<bool()> hook) { Qv_Host().idle_hook = std::move(hook); }

std::size_t Queue_Length() {
  Qv_Host_State& host = Qv_Host();
  std::lock_guard<std::mutex> lock(host.posted_mutex);
  return host.posted.size() + host.input.size();
}

void Fail_Next(Fault fault, int count) { Qv_Host_Fail_Next(fault, count); }

}  // namespace Qv_Host_Test
