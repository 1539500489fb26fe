// Scripted actions and the virtual clock's progress: what runs when the
// clock reaches a tick.
// Host-internal: used by host/ itself.
#pragma once

#include <cstdint>
#include <optional>

// Runs the scripted actions due now and, with the virtual clock, fires the
// timers due now, in time order, until nothing more is due. Does nothing when
// called from inside a scripted action. Answers whether anything ran.
bool Qv_Host_Run_Due();
// The earliest tick at which a scripted action or (virtual clock) a timer is due.
std::optional<std::uint64_t> Qv_Host_Next_Scheduled();
// Virtual clock: moves the clock to `tick` (never back), stopping at each
// scheduled tick on the way to run what is due there.
void Qv_Host_Advance_To(std::uint64_t tick);
