// The presenter puts the host's windows in front of a user and takes the
// user's input: the headless presenter (host/headless/) keeps them in memory
// for tests; a presenter for a display server lives in its own folder. The
// window manager tells the presenter what changed and waits through it.
// Host-internal: used by host/ itself.
#pragma once

#include <memory>

#include "host/types.h"

class Qv_Host_Presenter {
 public:
  virtual ~Qv_Host_Presenter() = default;

  // A short name for messages ("headless").
  virtual const char* Name() const = 0;

  // A window was created, moved, resized, shown, hidden, minimised,
  // restored, restacked or retitled. Default: nothing.
  virtual void Window_Changed(Qv_Host_Window) {}
  // A window is about to be destroyed. Default: nothing.
  virtual void Window_Destroyed(Qv_Host_Window) {}
  // A paint of the window has ended: its pixels are new. Default: nothing.
  virtual void Flush(Qv_Host_Window) {}

  // Blocks the message thread until Wake is called or the presenter has
  // queued input, or until `timeout_ms` has passed (negative: no limit).
  // A Wake that came before the call makes it return at once.
  virtual void Wait_For_Events(int timeout_ms) = 0;
  // Ends a Wait_For_Events; safe from any thread.
  virtual void Wake() = 0;
};

enum class Qv_Host_Presenter_Kind { Headless };

// Makes the presenter of a kind.
std::unique_ptr<Qv_Host_Presenter> Qv_Host_Make_Presenter(Qv_Host_Presenter_Kind kind);
