/*
 * Keeps one atomic count of pending failures for each fault kind, which tests raise and creation
 * functions use up one at a time.
 */
#include "host/faults.h"

#include <array>
#include <atomic>

namespace {

// Clipboard_Open must stay the last enumerator, or later kinds would index past the array.
constexpr int fault_kinds = static_cast<int>(Qv_Host_Fault::Clipboard_Open) + 1;

std::array<std::atomic<int>, fault_kinds>& pending_faults() {
  static std::array<std::atomic<int>, fault_kinds> pending{};
  return pending;
}

}  // namespace

void Qv_Host_Fail_Next(Qv_Host_Fault kind, int count) {
  if (count > 0) pending_faults()[static_cast<int>(kind)] += count;
}

bool Qv_Host_Take_Fault(Qv_Host_Fault kind) {
  std::atomic<int>& pending = pending_faults()[static_cast<int>(kind)];
  int now = pending.load();
  while (now > 0) {
    // A failed exchange reloads now, so the loop tests for zero again.
    if (pending.compare_exchange_weak(now, now - 1)) return true;
  }
  return false;
}

void Qv_Host_Clear_Faults() {
  for (std::atomic<int>& pending : pending_faults()) pending = 0;
}
