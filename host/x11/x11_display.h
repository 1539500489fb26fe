// The X11 presenter: every top-level host window is an X window on the
// display DISPLAY names. The X window covers the host window's client area;
// the window manager draws the frame around it.
//   Window_Changed   makes the X window on first sight; title, position,
//                    size, mapping (minimised: iconified) and stacking follow
//                    the host window; a change inside marks it for a repaint
//   Window_Destroyed destroys the X window
//   Flush            puts the window's pixels, children composited, on screen
//   Wait_For_Events  puts pending pixels, then waits on the X connection and
//                    the wake-up pipe together; X events become host input
//                    (host/x11/x11_events.cpp)
//   Take_Pending_Input  the X events already there become host input
//   Wake             writes to the wake-up pipe (safe from any thread)
//   Screen_Size      the X screen's size
// Xlib is used on the message thread only.
// Host-internal: used by host/ itself.
#pragma once

#include <map>
#include <string>
#include <vector>

// Xlib's macros (None, Expose, ...) would clash with host names: every host
// header a file needs comes before this one, Xlib last.
#include "host/internal/composite.h"
#include "host/internal/input.h"
#include "host/internal/window_internals.h"
#include "host/presenter.h"
#include "host/system/system.h"
#include "host/windows/windows.h"

#include <X11/Xlib.h>

class Qv_Host_X11_Presenter : public Qv_Host_Presenter {
 public:
  // Takes over an open display whose default visual shows true colour.
  explicit Qv_Host_X11_Presenter(Display* display);
  ~Qv_Host_X11_Presenter() override;
  Qv_Host_X11_Presenter(const Qv_Host_X11_Presenter&) = delete;
  Qv_Host_X11_Presenter& operator=(const Qv_Host_X11_Presenter&) = delete;

  const char* Name() const override { return "x11"; }
  std::optional<Qv_Host_Size> Screen_Size() const override;
  void Window_Changed(Qv_Host_Window window) override;
  void Window_Destroyed(Qv_Host_Window window) override;
  void Flush(Qv_Host_Window window) override;
  void Wait_For_Events(int timeout_ms) override;
  void Take_Pending_Input() override { Handle_Pending_Events(); }
  void Wake() override;

 private:
  // What the presenter knows of one top-level window's X window.
  struct Shown {
    Window x_window = 0;
    Qv_Host_Rect placed;       // client area on screen as the X window has it (our last request or the server's report)
    std::string title;         // last title given to the window manager
    bool map_wanted = false;   // last mapping state asked for
    int own_maps = 0;          // map notifications still due from our own requests
    int own_unmaps = 0;        // unmap notifications still due from our own requests
    bool viewable = false;     // mapped, as the server last said
    bool stale = false;        // the pixels on screen are older than the host's
    Qv_Host_Window kept_focus = 0;  // host focus inside the window when X took the keyboard away
    bool unframed = false;     // no title bar: placed exactly, above the others, never focused
  };

  // x11_presenter.cpp: windows and pixels
  Shown& Shown_For(Qv_Host_Window top);
  void Sync(Qv_Host_Window top);
  void Set_Title(Shown& shown, const std::string& text);
  void Set_Size_Hints(Qv_Host_Window top, Shown& shown);
  // The state (NormalState, IconicState) the window manager gives the
  // window when it is mapped from the withdrawn state.
  void Set_Initial_State(Shown& shown, int state);
  void Restack();
  void Put_Pixels(Qv_Host_Window top);
  void Put_Stale_Pixels();
  void Focus_If_Wanted(Qv_Host_Window top);
  void Follow_Focus_Back();
  unsigned long Pixel_Of(std::uint32_t colour) const;

  // x11_events.cpp: events into host input
  bool Handle_Pending_Events();
  void Handle(XEvent& event);
  void Handle_Configure(Qv_Host_Window top, const XConfigureEvent& event);
  void Handle_Map(Qv_Host_Window top, bool mapped);
  void Handle_Key(Qv_Host_Window top, XKeyEvent& event);
  void Handle_Pointer(Qv_Host_Window top, int x, int y, unsigned state);
  void Handle_Button(Qv_Host_Window top, const XButtonEvent& event, bool down);
  void Handle_Focus(Qv_Host_Window top, const XFocusChangeEvent& event, bool in);
  bool Is_Iconic(Window window);
  Qv_Host_Window Top_Of(Window x_window) const;

  Display* display_;
  int screen_;
  Window root_;
  Visual* visual_;
  int depth_;
  GC gc_;
  bool window_manager_running_;
  Atom wm_protocols_, wm_delete_window_, wm_state_, net_wm_name_, net_wm_pid_, utf8_string_;
  int wake_pipe_[2] = {-1, -1};             // read end, write end; both non-blocking
  std::map<Qv_Host_Window, Shown> shown_;   // by top-level host window
  std::vector<Window> stacking_;            // mapped X windows in the order last asked for, front first
  Qv_Host_Window focus_top_ = 0;            // top-level window that held the host focus at the last sync
  Qv_Host_Window focus_pending_ = 0;        // top-level window to get the X focus once it is viewable
  unsigned long focus_request_serial_ = 0;  // request number of our latest focus request
  bool focus_went_with_window_ = false;     // the window with the X focus was destroyed since the last wait
};
