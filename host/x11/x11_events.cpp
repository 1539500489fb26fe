// The X11 presenter's wait and its events: X input becomes host input, the
// window manager's moves, resizes, iconifying and close box become the
// host's user actions, exposures repaint from the pixel stores.
#include <poll.h>
#include <unistd.h>

#include "host/messages/keys.h"
#include "host/x11/x11_keys.h"
#include "host/x11/x11_display.h"

// After the host headers (see x11_display.h).
#include <X11/Xutil.h>

void Qv_Host_X11_Presenter::Wait_For_Events(int timeout_ms) {
  Follow_Focus_Back();
  Put_Stale_Pixels();
  if (Handle_Pending_Events()) return;
  XFlush(display_);
  pollfd watched[2] = {{ConnectionNumber(display_), POLLIN, 0}, {wake_pipe_[0], POLLIN, 0}};
  poll(watched, 2, timeout_ms);
  char drained[64];
  while (read(wake_pipe_[0], drained, sizeof drained) > 0) {
  }
  Handle_Pending_Events();
}

bool Qv_Host_X11_Presenter::Handle_Pending_Events() {
  bool handled = false;
  while (XPending(display_) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
    Handle(event);
    handled = true;
  }
  return handled;
}

Qv_Host_Window Qv_Host_X11_Presenter::Top_Of(Window x_window) const {
  for (const auto& [window, shown] : shown_)
    if (shown.x_window == x_window) return window;
  return 0;
}

void Qv_Host_X11_Presenter::Handle(XEvent& event) {
  if (event.type == MappingNotify) {
    XRefreshKeyboardMapping(&event.xmapping);  // the keyboard layout changed
    return;
  }
  const Qv_Host_Window top = Top_Of(event.xany.window);
  if (top == 0 || !Qv_Host_Is_Window(top)) return;
  switch (event.type) {
    case Expose:
      if (event.xexpose.count == 0) Put_Pixels(top);
      return;
    case ConfigureNotify: Handle_Configure(top, event.xconfigure); return;
    case MapNotify: Handle_Map(top, true); return;
    case UnmapNotify: Handle_Map(top, false); return;
    case ClientMessage:
      if (event.xclient.message_type == wm_protocols_ && event.xclient.format == 32 &&
          static_cast<Atom>(event.xclient.data.l[0]) == wm_delete_window_)
        Qv_Host_User_Command(top, Qv_Host_Command_Close);
      return;
    case KeyPress:
    case KeyRelease: Handle_Key(top, event.xkey); return;
    case MotionNotify: Handle_Pointer(top, event.xmotion.x, event.xmotion.y, event.xmotion.state); return;
    case EnterNotify: Handle_Pointer(top, event.xcrossing.x, event.xcrossing.y, event.xcrossing.state); return;
    case ButtonPress: Handle_Button(top, event.xbutton, true); return;
    case ButtonRelease: Handle_Button(top, event.xbutton, false); return;
    case FocusIn: Handle_Focus(top, event.xfocus, true); return;
    case FocusOut: Handle_Focus(top, event.xfocus, false); return;
    default: return;
  }
}

// The window manager moved or resized the window (or the server reports
// our own request). A size outside the window's limits is put back.
void Qv_Host_X11_Presenter::Handle_Configure(Qv_Host_Window top, const XConfigureEvent& event) {
  Shown& shown = shown_.at(top);
  int x = event.x, y = event.y;
  if (!event.send_event) {
    Window child = 0;
    XTranslateCoordinates(display_, shown.x_window, root_, 0, 0, &x, &y, &child);
  }
  shown.placed = {x, y, x + event.width, y + event.height};
  const Qv_Host_Borders borders = Qv_Host_Window_Borders(top);
  const Qv_Host_Point client = Qv_Host_To_Screen(top, {0, 0});
  if (client.x != x || client.y != y) Qv_Host_Move_Window(top, {x - borders.left, y - borders.top});
  if (!Qv_Host_Is_Window(top)) return;
  const Qv_Host_Rect now = Qv_Host_Client_Rect(top);
  if (std::max(1, now.Width()) != event.width || std::max(1, now.Height()) != event.height)
    Qv_Host_User_Resize(top, {event.width + borders.left + borders.right, event.height + borders.top + borders.bottom});
  if (Qv_Host_Is_Window(top)) Sync(top);
}

bool Qv_Host_X11_Presenter::Is_Iconic(Window window) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  bool iconic = false;
  if (XGetWindowProperty(display_, window, wm_state_, 0, 1, False, wm_state_, &type, &format, &count, &after, &data) ==
          Success &&
      data != nullptr && count > 0 && format == 32)
    iconic = *reinterpret_cast<long*>(data) == IconicState;
  if (data != nullptr) XFree(data);
  return iconic;
}

// A map or unmap that no request of ours caused is the user's: restoring or
// iconifying through the window manager.
void Qv_Host_X11_Presenter::Handle_Map(Qv_Host_Window top, bool mapped) {
  Shown& shown = shown_.at(top);
  shown.viewable = mapped;
  if (mapped) {
    if (shown.own_maps > 0)
      --shown.own_maps;
    else if (Qv_Host_Is_Minimised(top))
      Qv_Host_User_Command(top, Qv_Host_Command_Restore);
    if (Qv_Host_Is_Window(top)) Focus_If_Wanted(top);
    return;
  }
  if (shown.own_unmaps > 0)
    --shown.own_unmaps;
  else if (Qv_Host_Is_On_Screen(top) && Is_Iconic(shown.x_window))
    Qv_Host_User_Command(top, Qv_Host_Command_Minimise);
}

namespace {

void sync_modifiers(unsigned state) {
  Qv_Host_Input_Modifiers((state & ShiftMask) != 0, (state & ControlMask) != 0, (state & Mod1Mask) != 0,
                          (state & LockMask) != 0);
}

// The character the key types on the display's keyboard layout with the
// event's Shift, Caps Lock and level modifiers (AltGr), or 0. Ctrl and Alt
// are left out: the host applies their rules to the key number itself.
// Characters are Latin-1, as the host's are.
int layout_character(XKeyEvent event) {
  event.state &= ~static_cast<unsigned>(ControlMask | Mod1Mask);
  char text[8];
  KeySym symbol = NoSymbol;
  const int length = XLookupString(&event, text, sizeof text, &symbol, nullptr);
  return length == 1 ? static_cast<unsigned char>(text[0]) : 0;
}

}  // namespace

// The event's state tells the modifiers before the event; the key itself
// then goes down or up (Caps Lock toggling on its press). Its key number
// comes from the symbol of its first level; what it types comes from the
// display's layout. Keys that type nothing by themselves (arrows, function
// keys, the number pad's navigation keys) keep typing nothing; a key
// without a number of its own that types a character is known by that.
void Qv_Host_X11_Presenter::Handle_Key(Qv_Host_Window, XKeyEvent& event) {
  sync_modifiers(event.state);
  int key = Qv_Host_X11_Key_Number(XLookupKeysym(&event, 0));
  int typed = layout_character(event);
  if (key == 0 && typed != 0) key = Qv_Host_Key_Character_Only;
  if (key == 0) return;
  if (key != Qv_Host_Key_Character_Only && Qv_Host_Key_Character(key, false, false, false, false) == 0) typed = 0;
  Qv_Host_Input_Key(key, event.type == KeyPress, typed);
}

void Qv_Host_X11_Presenter::Handle_Pointer(Qv_Host_Window top, int x, int y, unsigned state) {
  sync_modifiers(state);
  Qv_Host_Input_Pointer(Qv_Host_To_Screen(top, {x, y}));
}

// A press in a window that the host has behind another at that point
// brings it to the front first, as a click into a window does.
void Qv_Host_X11_Presenter::Handle_Button(Qv_Host_Window top, const XButtonEvent& event, bool down) {
  Qv_Host_Button button;
  switch (event.button) {
    case Button1: button = Qv_Host_Button::Left; break;
    case Button2: button = Qv_Host_Button::Middle; break;
    case Button3: button = Qv_Host_Button::Right; break;
    default: return;
  }
  const Qv_Host_Point screen = Qv_Host_To_Screen(top, {event.x, event.y});
  if (down && Qv_Host_Capture() == 0) {
    Qv_Host_Window under = Qv_Host_Window_At(screen);
    while (under != 0 && Qv_Host_Parent(under) != Qv_Host_Desktop()) under = Qv_Host_Parent(under);
    if (under != top) Qv_Host_Bring_To_Top(top);
  }
  Handle_Pointer(top, event.x, event.y, event.state);
  Qv_Host_Input_Button(button, down);
}

// The window manager (or the pointer, without one) gave the keyboard to a
// window or took it away. A change the server made before it took our
// latest focus request is already overtaken by that request, whose own
// change follows: it is passed over, so that the host's focus does not
// wander through the windows the program focused on the way.
void Qv_Host_X11_Presenter::Handle_Focus(Qv_Host_Window top, const XFocusChangeEvent& event, bool in) {
  if (event.mode == NotifyGrab || event.mode == NotifyUngrab || event.detail == NotifyInferior) return;
  if (event.serial < focus_request_serial_) return;
  const Qv_Host_Window focus = Qv_Host_Focus();
  Qv_Host_Window focus_top = focus;
  while (focus_top != 0 && Qv_Host_Parent(focus_top) != Qv_Host_Desktop()) focus_top = Qv_Host_Parent(focus_top);
  Shown& shown = shown_.at(top);
  if (in) {
    focus_top_ = top;
    if (focus_top == top) return;
    if (shown.kept_focus != 0 && Qv_Host_Is_Window(shown.kept_focus)) Qv_Host_Set_Focus(shown.kept_focus);
    shown.kept_focus = 0;
    Qv_Host_Bring_To_Top(top);
  } else if (focus_top == top) {
    shown.kept_focus = focus;
    Qv_Host_Set_Focus(0);
    focus_top_ = 0;
  }
}
