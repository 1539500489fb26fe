/*
 * Writes the desktop image to a numbered PNG on each flush when a directory is known, and puts the
 * waiting thread to sleep until a wake or a timeout. The directory in the configuration wins over
 * the one the constructor took from the environment. Wait_For_Events and Wake meet in one flag
 * under a mutex, so a wake that comes before the wait is not lost.
 */
#include "host/headless/headless_presenter.h"

#include <chrono>
#include <cstdio>

#include "host/internal/host_state.h"
#include "host/system/system.h"
#include "host/testing/host_test.h"

Qv_Host_Headless_Presenter::Qv_Host_Headless_Presenter() {
  const char* from_environment = Qv_Host_Environment("QUARVEL_HOST_FLUSH_DIR");
  if (from_environment != nullptr) environment_flush_directory_ = from_environment;
}

void Qv_Host_Headless_Presenter::Flush(Qv_Host_Window) {
  Qv_Host_State& host = Qv_Host();
  const std::string& directory =
      host.config.flush_png_directory.empty() ? environment_flush_directory_ : host.config.flush_png_directory;
  if (directory.empty()) return;
  // The longest result still fits: with flush_count 7 the name is /flush-00007.png, and a larger
  // count only adds digits.
  char name[32];
  std::snprintf(name, sizeof name, "/flush-%05d.png", host.flush_count);
  Qv_Host_Test::Save_PNG(Qv_Host_Test::Desktop_Image(true), directory + name);
}

void Qv_Host_Headless_Presenter::Wait_For_Events(int timeout_ms) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (timeout_ms < 0)
    woken_.wait(lock, [this] { return wake_pending_; });
  else
    woken_.wait_for(lock, std::chrono::milliseconds(timeout_ms), [this] { return wake_pending_; });
  // Cleared after a timeout too; several wakes before one wait count as one.
  wake_pending_ = false;
}

void Qv_Host_Headless_Presenter::Wake() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    wake_pending_ = true;
  }
  woken_.notify_all();
}
