// The presenter puts the host's windows in front of a user and takes the
// user's input: the headless presenter (host/headless/) keeps them in memory
// for tests; the X11 presenter (host/x11/) shows them on an X display. The
// window manager tells the presenter what changed and waits through it.
// Host-internal: used by host/ itself.
#pragma once

#include <memory>
#include <optional>

#include "host/presenter_kind.h"
#include "host/types.h"

class Qv_Host_Presenter {
 public:
  virtual ~Qv_Host_Presenter() = default;

  // A short name for messages ("headless", "x11").
  virtual const char* Name() const = 0;
  // The size of the screen the windows are shown on, when the presenter has
  // one; the host's desktop then takes that size. Default: none.
  virtual std::optional<Qv_Host_Size> Screen_Size() const { return std::nullopt; }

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
  // Queues the input the window system holds for the program, without
  // waiting. Default: nothing (input that is queued as it comes).
  virtual void Take_Pending_Input() {}
  // Ends a Wait_For_Events; safe from any thread.
  virtual void Wake() = 0;
};

// The presenter a program runs with, from its environment: headless when
// QUARVEL_HEADLESS is set to anything but "" or "0"; else X11 when DISPLAY
// is set and not empty; else the program stops with a message that names
// DISPLAY (exit code 1).
Qv_Host_Presenter_Kind Qv_Host_Program_Presenter_Kind();

// Makes the presenter of a kind. The X11 presenter stops the program with a
// message (exit code 1) when the display cannot be opened or cannot show the
// host's colours.
std::unique_ptr<Qv_Host_Presenter> Qv_Host_Make_Presenter(Qv_Host_Presenter_Kind kind);
