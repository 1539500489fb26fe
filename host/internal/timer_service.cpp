/*
 * Keeps pending timers in a map and runs each callback once, outside the lock. With the real clock
 * the first Start launches a worker that sleeps until the earliest due time; with the virtual
 * clock the caller drives everything through Next_Due and Fire_Due. Both paths record the running
 * timer and its thread, which Cancel uses to wait for a callback in progress.
 */
#include "host/internal/timer_service.h"

Qv_Host_Timer_Service::Qv_Host_Timer_Service(bool virtual_clock,
                                             std::chrono::steady_clock::time_point start)
    : virtual_clock_(virtual_clock), start_(start) {}

Qv_Host_Timer_Service::~Qv_Host_Timer_Service() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    pending_.clear();
  }
  // Wakes a sleeping worker so that it sees stopping_; the join then also waits for a callback
  // still running.
  changed_.notify_all();
  if (worker_.joinable()) worker_.join();
}

std::chrono::steady_clock::time_point Qv_Host_Timer_Service::Real_Time_Of(std::uint64_t tick) const {
  return start_ + std::chrono::milliseconds(tick);
}

std::uint32_t Qv_Host_Timer_Service::Start(std::uint64_t due_tick, Qv_Host_Timer_Callback callback,
                                           void* data) {
  std::uint32_t id;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    id = next_id_++;
    // After the counter wraps, 0 is skipped because it stands for no timer.
    if (next_id_ == 0) next_id_ = 1;
    pending_[id] = Timer{due_tick, callback, data};
    if (!virtual_clock_ && !worker_.joinable()) worker_ = std::thread([this] { Run_Worker(); });
  }
  // The new timer may be due before the one the worker is sleeping for, so it must choose again.
  changed_.notify_all();
  return id;
}

void Qv_Host_Timer_Service::Cancel(std::uint32_t id) {
  std::unique_lock<std::mutex> lock(mutex_);
  pending_.erase(id);
  // A callback may cancel its own timer; only other threads wait for it.
  if (firing_thread_ == std::this_thread::get_id()) return;
  // Once this returns, the callback of that timer is no longer running, so the caller must not
  // hold a lock the callback needs. Id 0 has to pass at once, since firing_ is 0 while idle.
  changed_.wait(lock, [&] { return firing_ != id || id == 0; });
}

std::optional<std::uint64_t> Qv_Host_Timer_Service::Next_Due() {
  std::lock_guard<std::mutex> lock(mutex_);
  std::optional<std::uint64_t> next;
  for (const auto& [id, timer] : pending_)
    if (!next || timer.due_tick < *next) next = timer.due_tick;
  return next;
}

bool Qv_Host_Timer_Service::Fire_Due(std::uint64_t now_tick) {
  bool fired = false;
  for (;;) {
    std::uint32_t id = 0;
    Timer timer{};
    {
      std::lock_guard<std::mutex> lock(mutex_);
      for (const auto& [candidate, entry] : pending_) {
        if (entry.due_tick > now_tick) continue;
        // The strict comparison lets the lower id win a tie. With timers 1, 2 and 3 due at 30, 10
        // and 10 and now_tick 20, timer 2 fires, then 3, and 1 stays. Each round searches afresh,
        // so a due timer started by a callback fires in the same call.
        if (id == 0 || entry.due_tick < timer.due_tick) {
          id = candidate;
          timer = entry;
        }
      }
      if (id == 0) return fired;
      pending_.erase(id);
      firing_ = id;
    }
    std::thread callback_thread([&] {
      {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set before the callback starts, so that a Cancel made inside it does not wait for
        // itself.
        firing_thread_ = std::this_thread::get_id();
      }
      timer.callback(id, timer.data);
    });
    // The calling thread is blocked here, so a callback must not wait for work from that thread.
    callback_thread.join();
    {
      std::lock_guard<std::mutex> lock(mutex_);
      firing_ = 0;
      firing_thread_ = std::thread::id();
    }
    changed_.notify_all();
    fired = true;
  }
}

void Qv_Host_Timer_Service::Run_Worker() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!stopping_) {
    if (pending_.empty()) {
      changed_.wait(lock);
      continue;
    }
    auto next = pending_.begin();
    for (auto it = pending_.begin(); it != pending_.end(); ++it)
      if (it->second.due_tick < next->second.due_tick) next = it;
    const auto due = Real_Time_Of(next->second.due_tick);
    if (std::chrono::steady_clock::now() < due) {
      // Cancel does not wake the worker, which may therefore wake for a timer that is gone; going
      // round the loop picks the next one again.
      changed_.wait_until(lock, due);
      continue;
    }
    const std::uint32_t id = next->first;
    const Timer timer = next->second;
    pending_.erase(next);
    firing_ = id;
    firing_thread_ = std::this_thread::get_id();
    // The callback runs unlocked so that it can call Start and Cancel; the timer was copied and
    // erased first because the map may change meanwhile.
    lock.unlock();
    timer.callback(id, timer.data);
    lock.lock();
    firing_ = 0;
    firing_thread_ = std::thread::id();
    changed_.notify_all();
  }
}
