// The X11 presenter's windows: making them, keeping them in step with the
// host windows, and putting their pixels on screen.
#include "host/x11/x11_presenter.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/x11/x11_display.h"

// After the host headers (see x11_display.h).
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace {

[[noreturn]] void stop(const std::string& message) {
  std::fprintf(stderr, "host: %s\n", message.c_str());
  std::fflush(stderr);
  std::exit(1);
}

// Protocol errors come from races the presenter cannot avoid: a focus
// request for a window that was unmapped in the meantime, a request for a
// window the window manager already destroyed. They are reported and the
// program goes on.
int report_error(Display* display, XErrorEvent* error) {
  if (error->request_code == 42 /* SetInputFocus */ || error->error_code == BadWindow) return 0;
  char text[160];
  XGetErrorText(display, error->error_code, text, sizeof text);
  std::fprintf(stderr, "host: X error: %s (request %d)\n", text, error->request_code);
  return 0;
}

Qv_Host_Window top_level_of(Qv_Host_Window window) {
  const Qv_Host_State& host = Qv_Host();
  const Qv_Host_Window_Record* at = Qv_Host_Record(window);
  while (at != nullptr && at->parent != host.desktop) at = Qv_Host_Record(at->parent);
  return at == nullptr || at->parent == 0 ? 0 : at->id;
}

// The client area of a top-level window on screen, at least 1 by 1 (X has
// no empty windows).
Qv_Host_Rect x_area_of(const Qv_Host_Window_Record& record) {
  const Qv_Host_Point origin = Qv_Host_Screen_Client_Origin_Of(record);
  const Qv_Host_Size size = Qv_Host_Client_Size_Of(record);
  return {origin.x, origin.y, origin.x + std::max(1, size.width), origin.y + std::max(1, size.height)};
}

// Window titles are Latin-1 text; the window manager reads UTF-8.
std::string utf8_of_latin1(const std::string& text) {
  std::string utf8;
  for (unsigned char c : text) {
    if (c < 0x80) {
      utf8 += static_cast<char>(c);
    } else {
      utf8 += static_cast<char>(0xC0 | (c >> 6));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return utf8;
}

// A colour component (0-255) placed in a visual's mask.
unsigned long component(int value, unsigned long mask) {
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const int bits = std::popcount(mask);
  const unsigned long scaled = bits >= 8 ? static_cast<unsigned long>(value) << (bits - 8)
                                         : static_cast<unsigned long>(value) >> (8 - bits);
  return (scaled << shift) & mask;
}

}  // namespace

std::unique_ptr<Qv_Host_Presenter> Qv_Host_Make_X11_Presenter() {
  const char* name = Qv_Host_Environment("DISPLAY");
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr)
    stop(std::string("cannot open the X display \"") + (name != nullptr ? name : "") +
         "\" that DISPLAY names. Check that an X server runs there, run the program under xvfb-run -a, "
         "or set QUARVEL_HEADLESS=1 to run it without a display.");
  Visual* visual = DefaultVisual(display, DefaultScreen(display));
  if ((visual->c_class != TrueColor && visual->c_class != DirectColor) ||
      DefaultDepth(display, DefaultScreen(display)) < 15) {
    XCloseDisplay(display);
    stop("the X display DISPLAY names shows no true colour (a depth of 15 bits or more is needed)");
  }
  return std::make_unique<Qv_Host_X11_Presenter>(display);
}

Qv_Host_X11_Presenter::Qv_Host_X11_Presenter(Display* display)
    : display_(display),
      screen_(DefaultScreen(display)),
      root_(RootWindow(display, screen_)),
      visual_(DefaultVisual(display, screen_)),
      depth_(DefaultDepth(display, screen_)),
      gc_(XCreateGC(display, root_, 0, nullptr)) {
  XSetErrorHandler(report_error);
  XkbSetDetectableAutoRepeat(display_, True, nullptr);
  wm_protocols_ = XInternAtom(display_, "WM_PROTOCOLS", False);
  wm_delete_window_ = XInternAtom(display_, "WM_DELETE_WINDOW", False);
  wm_state_ = XInternAtom(display_, "WM_STATE", False);
  net_wm_name_ = XInternAtom(display_, "_NET_WM_NAME", False);
  net_wm_pid_ = XInternAtom(display_, "_NET_WM_PID", False);
  utf8_string_ = XInternAtom(display_, "UTF8_STRING", False);
  const Atom wm_check = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", True);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  window_manager_running_ = wm_check != None &&
                            XGetWindowProperty(display_, root_, wm_check, 0, 1, False, AnyPropertyType, &type,
                                               &format, &count, &after, &data) == Success &&
                            count > 0;
  if (data != nullptr) XFree(data);
  if (pipe(wake_pipe_) != 0) stop("cannot make the wake-up pipe of the X11 presenter");
  for (int end : wake_pipe_) fcntl(end, F_SETFL, fcntl(end, F_GETFL) | O_NONBLOCK);
}

Qv_Host_X11_Presenter::~Qv_Host_X11_Presenter() {
  for (const auto& [window, shown] : shown_) XDestroyWindow(display_, shown.x_window);
  XFreeGC(display_, gc_);
  XCloseDisplay(display_);
  close(wake_pipe_[0]);
  close(wake_pipe_[1]);
}

std::optional<Qv_Host_Size> Qv_Host_X11_Presenter::Screen_Size() const {
  return Qv_Host_Size{DisplayWidth(display_, screen_), DisplayHeight(display_, screen_)};
}

void Qv_Host_X11_Presenter::Wake() {
  const char byte = 1;
  // A full pipe already holds a wake-up.
  [[maybe_unused]] const ssize_t written = write(wake_pipe_[1], &byte, 1);
}

Qv_Host_X11_Presenter::Shown& Qv_Host_X11_Presenter::Shown_For(Qv_Host_Window top) {
  auto found = shown_.find(top);
  if (found != shown_.end()) return found->second;
  const Qv_Host_Window_Record& record = *Qv_Host_Record(top);
  Shown shown;
  shown.placed = x_area_of(record);
  // A window without a title bar (a pop-down) is kept away from the window
  // manager, so that it sits exactly where the host puts it.
  shown.unframed = (record.style & Qv_Host_Style_Caption) != Qv_Host_Style_Caption;
  XSetWindowAttributes attributes{};
  attributes.override_redirect = shown.unframed ? True : False;
  attributes.background_pixel = WhitePixel(display_, screen_);
  attributes.bit_gravity = NorthWestGravity;
  attributes.event_mask = ExposureMask | KeyPressMask | KeyReleaseMask | ButtonPressMask | ButtonReleaseMask |
                          PointerMotionMask | EnterWindowMask | FocusChangeMask | StructureNotifyMask;
  shown.x_window = XCreateWindow(display_, root_, shown.placed.left, shown.placed.top,
                                 static_cast<unsigned>(shown.placed.Width()),
                                 static_cast<unsigned>(shown.placed.Height()), 0, depth_, InputOutput, visual_,
                                 CWBackPixel | CWBitGravity | CWEventMask | CWOverrideRedirect, &attributes);
  XSetWMProtocols(display_, shown.x_window, &wm_delete_window_, 1);
  XClassHint class_hint{const_cast<char*>("quarvel"), const_cast<char*>("Quarvel")};
  XSetClassHint(display_, shown.x_window, &class_hint);
  const long pid = static_cast<long>(getpid());
  XChangeProperty(display_, shown.x_window, net_wm_pid_, XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&pid), 1);
  Shown& made = shown_.emplace(top, shown).first->second;
  Set_Initial_State(made, NormalState);
  Set_Size_Hints(top, made);
  return made;
}

void Qv_Host_X11_Presenter::Set_Initial_State(Shown& shown, int state) {
  XWMHints hints{};
  hints.flags = InputHint | StateHint;
  hints.input = shown.unframed ? False : True;
  hints.initial_state = state;
  XSetWMHints(display_, shown.x_window, &hints);
}

void Qv_Host_X11_Presenter::Set_Title(Shown& shown, const std::string& text) {
  if (shown.title == text) return;
  shown.title = text;
  XStoreName(display_, shown.x_window, text.c_str());
  const std::string utf8 = utf8_of_latin1(text);
  XChangeProperty(display_, shown.x_window, net_wm_name_, utf8_string_, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(utf8.data()), static_cast<int>(utf8.size()));
}

// The position is the client area's own (static gravity), so the window
// manager's frame goes around it; the user's sizes are the host's tracking
// limits less the borders.
void Qv_Host_X11_Presenter::Set_Size_Hints(Qv_Host_Window top, Shown& shown) {
  const Qv_Host_Size_Limits limits = Qv_Host_User_Size_Limits(top);
  const Qv_Host_Borders borders = Qv_Host_Window_Borders(top);
  const int across = borders.left + borders.right;
  const int down = borders.top + borders.bottom;
  XSizeHints hints{};
  hints.flags = USPosition | PPosition | PMinSize | PMaxSize | PWinGravity;
  hints.min_width = std::max(1, limits.min_track.width - across);
  hints.min_height = std::max(1, limits.min_track.height - down);
  hints.max_width = std::max(hints.min_width, limits.max_track.width - across);
  hints.max_height = std::max(hints.min_height, limits.max_track.height - down);
  hints.win_gravity = StaticGravity;
  XSetWMNormalHints(display_, shown.x_window, &hints);
}

void Qv_Host_X11_Presenter::Window_Changed(Qv_Host_Window window) {
  const Qv_Host_Window top = top_level_of(window);
  if (top == 0) return;
  if (top != window) {
    if (auto found = shown_.find(top); found != shown_.end()) found->second.stale = true;
    return;
  }
  Sync(top);
}

void Qv_Host_X11_Presenter::Sync(Qv_Host_Window top) {
  const Qv_Host_Window_Record* record = Qv_Host_Record(top);
  if (record == nullptr) return;
  Shown& shown = Shown_For(top);
  Set_Title(shown, record->text);
  const Qv_Host_Rect area = x_area_of(*record);
  if (!(area == shown.placed)) {
    XMoveResizeWindow(display_, shown.x_window, area.left, area.top, static_cast<unsigned>(area.Width()),
                      static_cast<unsigned>(area.Height()));
    shown.placed = area;
  }
  const bool visible = (record->style & Qv_Host_Style_Visible) != 0;
  const bool on_screen = visible && !(record->style & Qv_Host_Style_Minimised);
  if (on_screen != shown.map_wanted) {
    shown.map_wanted = on_screen;
    const bool mapped = shown.viewable || shown.own_maps > 0;
    if (on_screen) {
      Set_Initial_State(shown, NormalState);
      ++shown.own_maps;
      if (shown.unframed) {
        XMapRaised(display_, shown.x_window);
      } else {
        XMapWindow(display_, shown.x_window);
      }
    } else if (visible && window_manager_running_ && mapped) {
      XIconifyWindow(display_, shown.x_window, screen_);
    } else if (visible && window_manager_running_) {
      // Mapped from the withdrawn state as an icon: the window manager
      // keeps it unmapped.
      Set_Initial_State(shown, IconicState);
      XMapWindow(display_, shown.x_window);
    } else if (mapped) {
      ++shown.own_unmaps;
      XWithdrawWindow(display_, shown.x_window, screen_);
    }
  }
  shown.stale = true;
  const Qv_Host_Window focus_top = top_level_of(Qv_Host().focus);
  if (focus_top != focus_top_) {
    focus_top_ = focus_top;
    if (focus_top != 0) focus_pending_ = focus_top;
  }
  Restack();
  Focus_If_Wanted(focus_pending_);
}

// Without a window manager our own map request makes a window viewable at
// once, so the focus request goes out right behind it: it then reaches the
// server before anything the user sees of the window, and a focus change
// the user makes once the window shows comes after it and stays. Waiting
// for the map notification instead would send it late, taking the keyboard
// from wherever the user had put it in the meantime. A window manager maps
// the window itself, so there the request waits for the notification.
void Qv_Host_X11_Presenter::Focus_If_Wanted(Qv_Host_Window top) {
  if (top == 0 || focus_pending_ != top) return;
  const auto found = shown_.find(top);
  if (found == shown_.end()) return;
  const Shown& shown = found->second;
  if (!(window_manager_running_ ? shown.viewable : shown.map_wanted)) return;
  if (shown.unframed) {  // a pop-down leaves the keyboard where it is
    focus_pending_ = 0;
    return;
  }
  focus_request_serial_ = NextRequest(display_);
  XSetInputFocus(display_, shown.x_window, RevertToParent, CurrentTime);
  focus_pending_ = 0;
}

// The server hands the keyboard of a destroyed window to the root; the host
// gives it back to the window that had it before, once the destroy is
// done, and the X focus follows that at the next wait.
void Qv_Host_X11_Presenter::Follow_Focus_Back() {
  if (!focus_went_with_window_) return;
  focus_went_with_window_ = false;
  const Qv_Host_Window top = top_level_of(Qv_Host().focus);
  if (top == 0 || top == focus_top_ || !shown_.contains(top)) return;
  focus_top_ = top;
  focus_pending_ = top;
  Focus_If_Wanted(top);
}

// Raising each window from the back to the front gives the host's order,
// with a window manager (which is asked for each raise) as without one.
void Qv_Host_X11_Presenter::Restack() {
  std::vector<Window> order;
  for (Qv_Host_Window child : Qv_Host_Children(Qv_Host_Desktop()))
    if (const auto found = shown_.find(child); found != shown_.end() && found->second.map_wanted)
      order.push_back(found->second.x_window);
  if (order == stacking_) return;
  stacking_ = order;
  for (auto window = order.rbegin(); window != order.rend(); ++window) XRaiseWindow(display_, *window);
}

void Qv_Host_X11_Presenter::Window_Destroyed(Qv_Host_Window window) {
  const auto found = shown_.find(window);
  if (found == shown_.end()) {
    Window_Changed(window);
    return;
  }
  XDestroyWindow(display_, found->second.x_window);
  std::erase(stacking_, found->second.x_window);
  if (focus_pending_ == window) focus_pending_ = 0;
  if (focus_top_ == window) {
    focus_top_ = 0;
    focus_went_with_window_ = true;
  }
  shown_.erase(found);
  XFlush(display_);
}

void Qv_Host_X11_Presenter::Flush(Qv_Host_Window window) {
  const Qv_Host_Window top = top_level_of(window);
  if (top == 0 || !shown_.contains(top)) return;
  Put_Pixels(top);
  XFlush(display_);
}

unsigned long Qv_Host_X11_Presenter::Pixel_Of(std::uint32_t colour) const {
  return component(Qv_Host_Red(colour), visual_->red_mask) | component(Qv_Host_Green(colour), visual_->green_mask) |
         component(Qv_Host_Blue(colour), visual_->blue_mask);
}

void Qv_Host_X11_Presenter::Put_Pixels(Qv_Host_Window top) {
  const Qv_Host_Window_Record* record = Qv_Host_Record(top);
  const auto found = shown_.find(top);
  if (record == nullptr || found == shown_.end()) return;
  found->second.stale = false;
  const Qv_Host_Screen_Pixels pixels = Qv_Host_Client_Pixels(*record);
  const int width = pixels.area.Width();
  const int height = pixels.area.Height();
  if (width <= 0 || height <= 0) return;
  XImage* image = XCreateImage(display_, visual_, static_cast<unsigned>(depth_), ZPixmap, 0, nullptr,
                               static_cast<unsigned>(width), static_cast<unsigned>(height), 32, 0);
  if (image == nullptr) return;
  image->data = static_cast<char*>(std::malloc(static_cast<std::size_t>(image->bytes_per_line) * height));
  if (image->data == nullptr) {
    XDestroyImage(image);
    return;
  }
  const bool native_words = image->bits_per_pixel == 32 &&
                            image->byte_order == (std::endian::native == std::endian::little ? LSBFirst : MSBFirst);
  for (int y = 0; y < height; ++y) {
    const Qv_Host_Colour* row = &pixels.pixels[static_cast<std::size_t>(y) * width];
    if (native_words) {
      char* line = image->data + static_cast<std::ptrdiff_t>(y) * image->bytes_per_line;
      for (int x = 0; x < width; ++x) {
        const auto value = static_cast<std::uint32_t>(Pixel_Of(row[x]));
        std::memcpy(line + 4 * x, &value, 4);
      }
    } else {
      for (int x = 0; x < width; ++x) XPutPixel(image, x, y, Pixel_Of(row[x]));
    }
  }
  XPutImage(display_, found->second.x_window, gc_, image, 0, 0, 0, 0, static_cast<unsigned>(width),
            static_cast<unsigned>(height));
  XDestroyImage(image);
}

void Qv_Host_X11_Presenter::Put_Stale_Pixels() {
  std::vector<Qv_Host_Window> stale;
  for (const auto& [window, shown] : shown_)
    if (shown.stale && shown.map_wanted) stale.push_back(window);
  for (Qv_Host_Window window : stale) Put_Pixels(window);
}
