// The host clock, one-shot timers and sleeping.
// Only windows_layer/ includes host headers, besides host/ itself.
//
// The clock counts milliseconds in 32 bits and wraps. It is either real
// (steady time since the host started, plus the configured start value) or,
// under test, virtual: it stands still until a wait, a sleep or the test
// interface moves it (see host/testing/host_test.h).
#pragma once

#include <cstdint>

std::uint32_t Qv_Host_Clock();

// Called once when a timer is due, on a thread that is not the message
// thread, with the timer's id and the caller's data. It should do little more
// than post the wake-up (Qv_Host_Post_Wake).
using Qv_Host_Timer_Callback = void (*)(std::uint32_t id, void* data);

// Starts a one-shot timer due `delay_ms` from now. Answers its id (ids are
// never 0 and never reused), or 0 when the timer cannot be started (fault
// injection).
std::uint32_t Qv_Host_Start_One_Shot(std::uint32_t delay_ms, Qv_Host_Timer_Callback callback,
                                     void* data);
// Cancels a timer that has not fired. When its callback is running on the
// timer thread at that moment, waits until it has returned. Ids of fired or
// unknown timers are ignored.
void Qv_Host_Cancel_One_Shot(std::uint32_t id);

// Suspends the calling thread; with the virtual clock it moves the clock on
// instead, running the scripted actions and timers due on the way.
void Qv_Host_Sleep(std::uint32_t ms);

// The id of the calling thread (never 0).
std::uint64_t Qv_Host_Current_Thread();
