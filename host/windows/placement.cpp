// Showing, minimising, moving, resizing and stacking windows.
#include <algorithm>

#include "host/internal/window_internals.h"
#include "host/messages/messages.h"
#include "host/painting/painting.h"
#include "host/windows/windows.h"

namespace {

// Walks up the parent links, starting at the window itself, so a window counts as inside itself.
// An id without a record gives false.
bool is_inside(Qv_Host_Window window, Qv_Host_Window ancestor) {
  for (const Qv_Host_Window_Record* at = Qv_Host_Record(window); at != nullptr; at = Qv_Host_Record(at->parent))
    if (at->id == ancestor) return true;
  return false;
}

// Climbs until the parent is the desktop. For a button in a panel in a top-level window it answers
// the top-level window; for a top-level window it answers the window itself. The desktop has no
// such ancestor, so the walk runs out and answers 0.
Qv_Host_Window top_level_of(Qv_Host_Window window) {
  Qv_Host_State& host = Qv_Host();
  const Qv_Host_Window_Record* at = Qv_Host_Record(window);
  while (at != nullptr && at->parent != host.desktop) at = Qv_Host_Record(at->parent);
  return at == nullptr ? 0 : at->id;
}

// Focus and capture leave a window that stops being on screen; the focus
// goes back to the window that had it before.
void leave_window(Qv_Host_Window window) {
  Qv_Host_State& host = Qv_Host();
  // Callers clear the visible bit or set the minimised bit before calling, so the window no longer
  // counts as on screen while the focus looks for a new place. Focus in a descendant counts too,
  // because the descendant disappears along with the window.
  if (host.focus != 0 && is_inside(host.focus, window)) Qv_Host_Focus_Back();
  if (host.capture != 0 && is_inside(host.capture, window)) host.capture = 0;
}

// Reorders the parent's child list, which is kept front first, and sends no message. With children
// 5, 6, 7, putting 7 behind 5 first leaves 5, 6 and then gives 5, 7, 6. The sibling argument
// matters only for Behind.
void move_in_siblings(Qv_Host_Window_Record& record, Qv_Host_Stacking where, Qv_Host_Window sibling) {
  Qv_Host_Window_Record* parent = Qv_Host_Record(record.parent);
  if (parent == nullptr) return;
  auto& list = parent->children;
  // Checked before anything is removed, so a refused request leaves the order as it was. It also
  // guarantees that the search below finds the sibling: if it were missing, or were the window
  // just removed, the insertion point would lie past the end of the list.
  if (where == Qv_Host_Stacking::Behind &&
      (sibling == record.id || std::find(list.begin(), list.end(), sibling) == list.end()))
    return;
  list.erase(std::remove(list.begin(), list.end(), record.id), list.end());
  switch (where) {
    case Qv_Host_Stacking::Top: list.insert(list.begin(), record.id); break;
    case Qv_Host_Stacking::Bottom: list.push_back(record.id); break;
    case Qv_Host_Stacking::Behind:
      list.insert(std::find(list.begin(), list.end(), sibling) + 1, record.id);
      break;
  }
}

// Activating a top-level window brings it to the front and focuses it;
// child windows are not activated.
void activate(Qv_Host_Window window) {
  Qv_Host_State& host = Qv_Host();
  Qv_Host_Window_Record* record = Qv_Host_Record(window);
  // The id is looked up here because the messages sent while showing or restoring may have
  // destroyed the window.
  if (record == nullptr || record->parent != host.desktop) return;
  move_in_siblings(*record, Qv_Host_Stacking::Top, 0);
  Qv_Host_Give_Focus(window);
  Qv_Host_Window_Changed(window);
}

// Only sends the message; the visible bit is left to the caller, which changes it afterwards.
// During Shown the window procedure therefore still sees the old visibility.
void send_shown(Qv_Host_Window window, bool shown) {
  Qv_Host_Message message = Qv_Host_New_Message(Qv_Host_Message_Kind::Shown, window);
  message.shown = shown;
  Qv_Host_Send(window, message);
}

// Shows a hidden window: Shown(true), then the whole client area is invalid.
void reveal(Qv_Host_Window window) {
  Qv_Host_Window_Record* record = Qv_Host_Record(window);
  // A window that is already visible gets no second Shown message and no repaint, so showing it
  // again only does the activation or minimising that the caller adds.
  if (record == nullptr || (record->style & Qv_Host_Style_Visible)) return;
  send_shown(window, true);
  // The procedure may have destroyed the window while handling Shown, so the old pointer can't be
  // used any more.
  record = Qv_Host_Record(window);
  if (record == nullptr) return;
  // The bit is set before the invalidation, so the window already counts as visible when its
  // client area is marked for repainting.
  record->style |= Qv_Host_Style_Visible;
  Qv_Host_Contexts_Outdated();
  Qv_Host_Invalidate(window, nullptr, true);
  Qv_Host_Window_Changed(window);
}

// Reports the client size, not the outer size: a 200 by 100 overlapped window with the standard
// metrics sends 192 by 73. The minimised bit decides the message type, so callers must update it
// first. When minimised, width and height keep their default values.
void send_sized(Qv_Host_Window window) {
  const Qv_Host_Window_Record* record = Qv_Host_Record(window);
  if (record == nullptr) return;
  Qv_Host_Message message = Qv_Host_New_Message(Qv_Host_Message_Kind::Sized, window);
  if (record->style & Qv_Host_Style_Minimised) {
    message.size_type = Qv_Host_Size_Minimised;
  } else {
    const Qv_Host_Size size = Qv_Host_Client_Size_Of(*record);
    message.width = size.width;
    message.height = size.height;
  }
  Qv_Host_Send(window, message);
}

}  // namespace

// Each case is built from steps that look the window up again by id, because a message sent by one
// step may destroy the window before the next. The desktop is refused, so it can't be hidden or
// minimised here.
void Qv_Host_Show_Window(Qv_Host_Window window, Qv_Host_Show how) {
  Qv_Host_Window_Record* record = Qv_Host_Record(window);
  if (record == nullptr || window == Qv_Host().desktop) return;
  switch (how) {
    case Qv_Host_Show::Hide:
      if (!(record->style & Qv_Host_Style_Visible)) return;
      send_shown(window, false);
      // Shown(false) runs the window procedure, which may destroy the window; there is then
      // nothing left to hide.
      if ((record = Qv_Host_Record(window)) == nullptr) return;
      record->style &= ~Qv_Host_Style_Visible;
      Qv_Host_Contexts_Outdated();
      leave_window(window);
      Qv_Host_Window_Changed(window);
      return;
    case Qv_Host_Show::Show:
      reveal(window);
      activate(window);
      return;
    case Qv_Host_Show::Show_No_Activate:
      reveal(window);
      return;
    case Qv_Host_Show::Show_Minimised:
      // There is no activation here. Minimising also takes the focus and capture away from the
      // window if it or a descendant holds them.
      reveal(window);
      Qv_Host_Minimise(window);
      return;
    case Qv_Host_Show::Show_Normal:
      reveal(window);
      // Restoring comes before activation, so the window is no longer minimised when it receives
      // the focus.
      Qv_Host_Restore(window);
      activate(window);
      return;
  }
}

void Qv_Host_Minimise(Qv_Host_Window window) {
  Qv_Host_Window_Record* record = Qv_Host_Record(window);
  if (record == nullptr || window == Qv_Host().desktop || (record->style & Qv_Host_Style_Minimised)) return;
  // The bit is set before the next steps because the Sized message takes its type from it and the
  // focus must leave a window that is already off screen. The frame is not touched, so restoring
  // needs no saved position.
  record->style |= Qv_Host_Style_Minimised;
  Qv_Host_Contexts_Outdated();
  leave_window(window);
  send_sized(window);
  Qv_Host_Window_Changed(window);
}

void Qv_Host_Restore(Qv_Host_Window window) {
  Qv_Host_Window_Record* record = Qv_Host_Record(window);
  if (record == nullptr || !(record->style & Qv_Host_Style_Minimised)) return;
  // Cleared before the Sized message, which would otherwise still report the minimised type
  // instead of the client size.
  record->style &= ~Qv_Host_Style_Minimised;
  Qv_Host_Contexts_Outdated();
  Qv_Host_Invalidate(window, nullptr, true);
  send_sized(window);
  Qv_Host_Window_Changed(window);
}

// The style of a dead id reads as 0, so this and the next query answer false for it.
bool Qv_Host_Is_Visible(Qv_Host_Window window) { return Qv_Host_Style(window) & Qv_Host_Style_Visible; }

bool Qv_Host_Is_Minimised(Qv_Host_Window window) { return Qv_Host_Style(window) & Qv_Host_Style_Minimised; }

bool Qv_Host_Is_On_Screen(Qv_Host_Window window) {
  const Qv_Host_Window_Record* record = Qv_Host_Record(window);
  return record != nullptr && Qv_Host_Record_On_Screen(*record);
}

void Qv_Host_Move_Window(Qv_Host_Window window, Qv_Host_Point frame) {
  Qv_Host_Window_Record* record = Qv_Host_Record(window);
  if (record == nullptr || window == Qv_Host().desktop) return;
  // Clamping comes before the comparison, so asking twice for a position beyond the limit moves
  // the window once and sends nothing the second time.
  frame = Qv_Host_Clamped_Position(frame);
  if (record->frame.left == frame.x && record->frame.top == frame.y) return;
  record->frame = record->frame.Translated(frame.x - record->frame.left, frame.y - record->frame.top);
  Qv_Host_Message moved = Qv_Host_New_Message(Qv_Host_Message_Kind::Moved, window);
  // Moved carries the client origin in the parent's client coordinates, not the frame corner. A
  // top-level overlapped window whose frame moves to (100, 50) reports (104, 73) with the standard
  // metrics.
  const Qv_Host_Point origin = Qv_Host_Client_Origin_Of(*record);
  moved.x = origin.x;
  moved.y = origin.y;
  Qv_Host_Send(window, moved);
  Qv_Host_Window_Changed(window);
}

void Qv_Host_Resize_Window(Qv_Host_Window window, Qv_Host_Size outer) {
  Qv_Host_Window_Record* record = Qv_Host_Record(window);
  if (record == nullptr || window == Qv_Host().desktop) return;
  outer = Qv_Host_Clamped_Size(outer);
  if (record->frame.Width() == outer.width && record->frame.Height() == outer.height) return;
  // Taken before the frame changes; the strips and the decision to send Sized both depend on the
  // difference between the old and new client sizes.
  const Qv_Host_Size before = Qv_Host_Client_Size_Of(*record);
  record->frame.right = record->frame.left + outer.width;
  record->frame.bottom = record->frame.top + outer.height;
  const Qv_Host_Size after = Qv_Host_Client_Size_Of(*record);
  Qv_Host_Fit_Store(*record);
  const Qv_Host_Rect client{0, 0, after.width, after.height};
  // Areas waiting for repaint are cut to the new client area, and those left empty are dropped, so
  // a shrunken window keeps no invalid area outside itself.
  for (Qv_Host_Rect& rect : record->invalid) rect = rect.Intersected(client);
  std::erase_if(record->invalid, [](const Qv_Host_Rect& rect) { return rect.Is_Empty(); });
  if (after.width > before.width) {
    // The right strip takes the full new height, corner included. Growing from 100 by 50 to 120 by
    // 70 invalidates (100, 0, 120, 70) here and (0, 50, 100, 70) below, with no overlap.
    const Qv_Host_Rect strip{before.width, 0, after.width, after.height};
    Qv_Host_Invalidate(window, &strip, true);
  }
  if (after.height > before.height) {
    // The smaller width keeps the strip inside the client area when the window gets taller but
    // narrower: from 100 by 50 to 80 by 70 it is (0, 50, 80, 70).
    const Qv_Host_Rect strip{0, before.height, std::min(before.width, after.width), after.height};
    Qv_Host_Invalidate(window, &strip, true);
  }
  // The outer size can change while the client size doesn't: with side borders of 4 each, outer
  // widths 8 and 5 both leave a client width of 0. No Sized message goes out then, nor for a
  // minimised window.
  if (!(record->style & Qv_Host_Style_Minimised) && !(before == after)) send_sized(window);
  Qv_Host_Window_Changed(window);
}

void Qv_Host_Restack(Qv_Host_Window window, Qv_Host_Stacking where, Qv_Host_Window sibling) {
  Qv_Host_Window_Record* record = Qv_Host_Record(window);
  if (record == nullptr || window == Qv_Host().desktop) return;
  // Only the order changes: no message is sent and the focus stays where it is.
  move_in_siblings(*record, where, sibling);
  Qv_Host_Window_Changed(window);
}

void Qv_Host_Bring_To_Top(Qv_Host_Window window) {
  Qv_Host_State& host = Qv_Host();
  Qv_Host_Window_Record* record = Qv_Host_Record(window);
  if (record == nullptr || window == host.desktop) return;
  move_in_siblings(*record, Qv_Host_Stacking::Top, 0);
  // Raising a child among its siblings doesn't help if its top-level window is covered, so that
  // window is raised as well.
  const Qv_Host_Window top = top_level_of(window);
  if (top != window) move_in_siblings(*Qv_Host_Record(top), Qv_Host_Stacking::Top, 0);
  // Focus already somewhere in this top-level window stays there; otherwise it goes to the
  // top-level window, even when a child was the one brought up.
  if (host.focus == 0 || !is_inside(host.focus, top)) Qv_Host_Give_Focus(top);
  Qv_Host_Window_Changed(window);
}
