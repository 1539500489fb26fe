// One-shot timers. With the real clock a worker thread sleeps until the next
// timer is due and runs its callback; with the virtual clock timers fire when
// the clock is moved past their due tick, each callback on a short-lived
// thread of its own that is joined before the clock moves on, so that tests
// stay deterministic while callbacks still run off the message thread.
// Host-internal: used by host/ itself.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "host/system/clock.h"

class Qv_Host_Timer_Service {
 public:
  // `start` is the real time of tick 0.
  Qv_Host_Timer_Service(bool virtual_clock, std::chrono::steady_clock::time_point start);
  ~Qv_Host_Timer_Service();  // stops the worker; pending timers never fire
  Qv_Host_Timer_Service(const Qv_Host_Timer_Service&) = delete;
  Qv_Host_Timer_Service& operator=(const Qv_Host_Timer_Service&) = delete;

  // Adds a timer due at `due_tick` (clock ticks since the host started).
  std::uint32_t Start(std::uint64_t due_tick, Qv_Host_Timer_Callback callback, void* data);
  void Cancel(std::uint32_t id);

  // Virtual clock: the earliest due tick, if any timer is pending.
  std::optional<std::uint64_t> Next_Due();
  // Virtual clock: fires every timer due at or before `now_tick`, in due order.
  // Answers whether any fired.
  bool Fire_Due(std::uint64_t now_tick);

 private:
  struct Timer {
    std::uint64_t due_tick;
    Qv_Host_Timer_Callback callback;
    void* data;
  };
  void Run_Worker();
  std::chrono::steady_clock::time_point Real_Time_Of(std::uint64_t tick) const;

  const bool virtual_clock_;
  const std::chrono::steady_clock::time_point start_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::uint32_t, Timer> pending_;  // by id
  std::uint32_t next_id_ = 1;
  std::uint32_t firing_ = 0;                // id whose callback runs now, 0 none
  std::thread::id firing_thread_;
  bool stopping_ = false;
  std::thread worker_;                      // real clock only, started with the first timer
};
