// The headless presenter: windows live only in memory, where tests read
// their pixels; nothing is shown and no input comes from outside.
//   Window_Changed, Window_Destroyed  nothing to show
//   Flush                             saves the desktop as a numbered PNG when
//                                     a flush directory is set (debugging aid;
//                                     QUARVEL_HOST_FLUSH_DIR is read when the
//                                     presenter is made)
//   Wait_For_Events, Wake             a condition variable
// Host-internal: used by host/ itself.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>

#include "host/presenter.h"

class Qv_Host_Headless_Presenter : public Qv_Host_Presenter {
 public:
  Qv_Host_Headless_Presenter();
  const char* Name() const override { return "headless"; }
  void Flush(Qv_Host_Window window) override;
  void Wait_For_Events(int timeout_ms) override;
  void Wake() override;

 private:
  std::mutex mutex_;
  std::condition_variable woken_;
  bool wake_pending_ = false;  // a Wake not yet seen by a wait
  std::string environment_flush_directory_;  // QUARVEL_HOST_FLUSH_DIR, or empty
};
