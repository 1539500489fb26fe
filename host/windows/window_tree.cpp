// The window tree: creation, destruction, text, geometry, coordinate
// mapping and hit testing.
#include <algorithm>

#include "host/faults.h"
#include "host/internal/window_internals.h"
#include "host/messages/messages.h"
#include "host/raster/context.h"
#include "host/windows/windows.h"

Qv_Host_Borders Qv_Host_Borders_For(std::uint32_t style, std::uint32_t extended_style) {
  const Qv_Host_Test::Config& config = Qv_Host().config;
  int edge = 0;
  // The order of the tests is the precedence: a thick frame wins over the dialog frame bit, which
  // is also part of the caption bits.
  if (style & Qv_Host_Style_Thick_Frame)
    edge = config.frame;
  else if ((style & Qv_Host_Style_Dialog_Frame) || (extended_style & Qv_Host_Extended_Dialog_Modal_Frame))
    edge = config.dialog_frame;
  else if (style & Qv_Host_Style_Border)
    edge = config.border;
  // Both bits must be set, because either one alone means just a border or a dialog frame. The
  // caption bits without a thick frame give an edge of 3 and a top of 3 + 19 = 22 with the
  // standard metrics.
  const bool caption = (style & Qv_Host_Style_Caption) == Qv_Host_Style_Caption;
  return {edge, edge + (caption ? config.caption : 0), edge, edge};
}

// Together with the size limit this keeps a frame's right and bottom edges at or below 2^28, so
// adding size to position can't overflow a 32-bit int.
Qv_Host_Point Qv_Host_Clamped_Position(Qv_Host_Point point) {
  return {std::clamp(point.x, -Qv_Host_Coordinate_Limit, Qv_Host_Coordinate_Limit),
          std::clamp(point.y, -Qv_Host_Coordinate_Limit, Qv_Host_Coordinate_Limit)};
}

Qv_Host_Size Qv_Host_Clamped_Size(Qv_Host_Size size) {
  return {std::clamp(size.width, 0, Qv_Host_Coordinate_Limit), std::clamp(size.height, 0, Qv_Host_Coordinate_Limit)};
}

// Never negative: an outer width of 5 with borders of 4 on both sides gives 0, not -3. The
// minimised bit is ignored, so a minimised window still has the client size of its frame.
Qv_Host_Size Qv_Host_Client_Size_Of(const Qv_Host_Window_Record& record) {
  const Qv_Host_Borders borders = Qv_Host_Borders_For(record.style, record.extended_style);
  return {std::max(0, record.frame.Width() - borders.left - borders.right),
          std::max(0, record.frame.Height() - borders.top - borders.bottom)};
}

Qv_Host_Point Qv_Host_Client_Origin_Of(const Qv_Host_Window_Record& record) {
  const Qv_Host_Borders borders = Qv_Host_Borders_For(record.style, record.extended_style);
  return {record.frame.left + borders.left, record.frame.top + borders.top};
}

// Adds up the client origins from the window to its top-level ancestor, stopping at the record
// without a parent. With a top-level client origin of (104, 123), a borderless child at (10, 10)
// starts at (114, 133) on screen.
Qv_Host_Point Qv_Host_Screen_Client_Origin_Of(const Qv_Host_Window_Record& record) {
  Qv_Host_Point origin{0, 0};
  for (const Qv_Host_Window_Record* at = &record; at != nullptr && at->parent != 0;
       at = Qv_Host_Record(at->parent)) {
    const Qv_Host_Point step = Qv_Host_Client_Origin_Of(*at);
    origin.x += step.x;
    origin.y += step.y;
  }
  return origin;
}

// One hidden or minimised ancestor is enough to answer false, even if the window's own visible bit
// is set.
bool Qv_Host_Record_On_Screen(const Qv_Host_Window_Record& record) {
  for (const Qv_Host_Window_Record* at = &record; at != nullptr; at = Qv_Host_Record(at->parent)) {
    if (!(at->style & Qv_Host_Style_Visible) || (at->style & Qv_Host_Style_Minimised)) return false;
  }
  return true;
}

// Time and pointer position are taken when the message is built, not when it is delivered. Fields
// specific to a kind keep their defaults until the caller fills them.
Qv_Host_Message Qv_Host_New_Message(Qv_Host_Message_Kind kind, Qv_Host_Window window) {
  Qv_Host_Message message;
  message.kind = kind;
  message.window = window;
  message.time = Qv_Host_Clock_Now();
  message.pointer = Qv_Host().pointer;
  return message;
}

// Calls the handler directly, so the window may be gone when this returns, and callers must look
// its record up again before using it. The message is passed by reference, so the handler can
// change it.
long Qv_Host_Send(Qv_Host_Window window, Qv_Host_Message& message) {
  const Qv_Host_Window_Record* record = Qv_Host_Record(window);
  if (record == nullptr) return 0;
  message.window = window;
  // Default handling runs here only for a class without a procedure; a class procedure takes the
  // message entirely.
  if (record->window_class != nullptr && record->window_class->procedure != nullptr)
    return record->window_class->procedure(window, message);
  return Qv_Host_Default_Handling(window, message);
}

// Called after the record holds its new state, so the presenter can read current values.
void Qv_Host_Window_Changed(Qv_Host_Window window) { Qv_Host().presenter->Window_Changed(window); }

Qv_Host_Window Qv_Host_Create_Window(const std::string& class_name, const std::string& text,
                                     std::uint32_t style, std::uint32_t extended_style,
                                     Qv_Host_Point frame, Qv_Host_Size outer,
                                     Qv_Host_Window parent, void* creation_parameter) {
  Qv_Host_State& host = Qv_Host();
  auto found_class = host.classes.find(class_name);
  if (found_class == host.classes.end()) return 0;
  if ((style & Qv_Host_Style_Child) && parent == 0) return 0;
  const Qv_Host_Window parent_id = parent == 0 ? host.desktop : parent;
  Qv_Host_Window_Record* parent_record = Qv_Host_Record(parent_id);
  // A window in the middle of destruction takes no new children. Its destruction works from a list
  // of children copied earlier, so a child added later would be left without a parent.
  if (parent_record == nullptr || parent_record->being_destroyed) return 0;
  // Asked last, so a creation refused for another reason never reaches the fault check. Nothing
  // has been stored yet and no id has been used up.
  if (Qv_Host_Take_Fault(Qv_Host_Fault::Window_Creation)) return 0;

  auto record = std::make_unique<Qv_Host_Window_Record>();
  const Qv_Host_Window id = host.next_window++;
  record->id = id;
  record->parent = parent_id;
  record->window_class = found_class->second.get();
  record->text = text;
  // The visible bit is held back so that the creation messages arrive while the window is hidden.
  // Showing it at the end would otherwise find it already visible and send no Shown message or
  // invalidation.
  record->style = style & ~Qv_Host_Style_Visible;
  record->extended_style = extended_style;
  frame = Qv_Host_Clamped_Position(frame);
  outer = Qv_Host_Clamped_Size(outer);
  record->frame = {frame.x, frame.y, frame.x + outer.width, frame.y + outer.height};
  Qv_Host_Fit_Store(*record);
  // The record lives on the heap, so this reference survives the move of its owning pointer into
  // the table. It ends with the window, which is why the id is checked after the messages before
  // it is used again.
  Qv_Host_Window_Record& made = *record;
  // The window joins the table and its parent's list before the first message, so its procedure
  // can already use the id in calls.
  host.windows[id] = std::move(record);
  parent_record->children.insert(parent_record->children.begin(), id);

  Qv_Host_Size_Limits limits;
  Qv_Host_Message query = Qv_Host_New_Message(Qv_Host_Message_Kind::Size_Limits, id);
  query.limits = &limits;
  // Default handling fills in the query before the window's own procedure sees it, the same order
  // as for a user resize.
  Qv_Host_Default_Handling(id, query);
  Qv_Host_Send(id, query);

  Qv_Host_Message created = Qv_Host_New_Message(Qv_Host_Message_Kind::Created, id);
  created.creation_parameter = creation_parameter;
  Qv_Host_Send(id, created);
  // A window procedure may destroy its own window while handling a creation message. The remaining
  // messages are then skipped and the caller gets 0 instead of a dead id.
  if (Qv_Host_Record(id) == nullptr) return 0;

  Qv_Host_Message sized = Qv_Host_New_Message(Qv_Host_Message_Kind::Sized, id);
  const Qv_Host_Size client = Qv_Host_Client_Size_Of(made);
  // A window created minimised announces that state at once, without a client size.
  if (made.style & Qv_Host_Style_Minimised) {
    sized.size_type = Qv_Host_Size_Minimised;
  } else {
    sized.width = client.width;
    sized.height = client.height;
  }
  Qv_Host_Send(id, sized);
  if (Qv_Host_Record(id) == nullptr) return 0;

  Qv_Host_Message moved = Qv_Host_New_Message(Qv_Host_Message_Kind::Moved, id);
  const Qv_Host_Point origin = Qv_Host_Client_Origin_Of(made);
  moved.x = origin.x;
  moved.y = origin.y;
  Qv_Host_Send(id, moved);
  if (Qv_Host_Record(id) == nullptr) return 0;

  Qv_Host_Window_Changed(id);
  // Tests the requested style, since the record's copy had the visible bit removed. For a
  // minimised window the bit is already set, so the minimising step returns early and sends no
  // second Sized message; the window is shown without being activated.
  if (style & Qv_Host_Style_Visible)
    Qv_Host_Show_Window(id, (style & Qv_Host_Style_Minimised) ? Qv_Host_Show::Show_Minimised : Qv_Host_Show::Show);
  return Qv_Host_Record(id) == nullptr ? 0 : id;
}

namespace {

// Clears the places in the shared state that name this id, so that none of them points at a window
// that is gone.
void drop_references(Qv_Host_State& host, Qv_Host_Window id) {
  if (host.focus == id) host.focus = 0;
  std::erase_if(host.focus_history, [id](const Qv_Host_Focus_Memory& memory) { return memory.top == id; });
  if (host.capture == id) host.capture = 0;
  if (host.last_press.window == id) host.last_press.window = 0;
  if (host.clipboard_owner == id) host.clipboard_owner = 0;
}

// Works depth first: for a window A holding B, which holds C, Destroyed goes to C, then B, then A.
// Each window leaves the table only after its own message, so its procedure can still query it and
// its ancestors.
void destroy_tree(Qv_Host_Window id) {
  Qv_Host_State& host = Qv_Host();
  Qv_Host_Window_Record* record = Qv_Host_Record(id);
  if (record == nullptr || record->being_destroyed) return;
  // Set before any message goes out. If a procedure destroys the same window again from inside,
  // that call returns at once, so the record stays alive until this call erases it.
  record->being_destroyed = true;
  Qv_Host_Contexts_Outdated();
  // A copy is needed because each destroyed child removes itself from the parent's list during the
  // loop.
  const std::vector<Qv_Host_Window> children = record->children;
  for (Qv_Host_Window child : children) destroy_tree(child);

  drop_references(host, id);
  host.presenter->Window_Destroyed(id);
  Qv_Host_Message destroyed = Qv_Host_New_Message(Qv_Host_Message_Kind::Destroyed, id);
  Qv_Host_Send(id, destroyed);
  drop_references(host, id);  // the procedure may have set them again
  // Comes after the procedure has run, so messages it queued for its own window while being
  // destroyed are dropped too.
  Qv_Host_Drop_Messages(id);

  // Looked up again after the message; the destruction mark guarantees that the record is still
  // there.
  record = Qv_Host_Record(id);
  if (Qv_Host_Window_Record* parent = Qv_Host_Record(record->parent)) {
    auto& siblings = parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), id), siblings.end());
  }
  // Frees the record, so it must stay the last step that needs the window.
  host.windows.erase(id);
}

}  // namespace

void Qv_Host_Destroy_Window(Qv_Host_Window window) {
  Qv_Host_State& host = Qv_Host();
  if (window == host.desktop) return;
  bool had_focus = false;
  // The climb from the focus window must happen before the destruction, which removes the parent
  // links it follows. It finds the focus in the window itself or in a descendant at any depth.
  for (Qv_Host_Window at = host.focus; at != 0 && !had_focus; at = Qv_Host_Parent(at)) had_focus = at == window;
  destroy_tree(window);
  // If a procedure gave the focus to another window during the destruction, that choice stands.
  // Only a focus that is still empty goes back to an earlier window.
  if (had_focus && host.focus == 0) Qv_Host_Focus_Back();
}

// The desktop counts as a window here, so callers that must spare it test for it separately.
bool Qv_Host_Is_Window(Qv_Host_Window window) { return window != 0 && Qv_Host_Record(window) != nullptr; }

Qv_Host_Window Qv_Host_Desktop() { return Qv_Host().desktop; }

Qv_Host_Window Qv_Host_Parent(Qv_Host_Window window) {
  const Qv_Host_Window_Record* record = Qv_Host_Record(window);
  return record == nullptr ? 0 : record->parent;
}

// Answers a copy, so the caller can create, destroy or restack windows while going through it.
std::vector<Qv_Host_Window> Qv_Host_Children(Qv_Host_Window window) {
  const Qv_Host_Window_Record* record = Qv_Host_Record(window);
  return record == nullptr ? std::vector<Qv_Host_Window>{} : record->children;
}

void Qv_Host_Set_Text(Qv_Host_Window window, const std::string& text) {
  Qv_Host_Window_Record* record = Qv_Host_Record(window);
  // Setting the same text again does nothing. A real change tells the presenter but sends the
  // window no message.
  if (record == nullptr || record->text == text) return;
  record->text = text;
  Qv_Host_Window_Changed(window);
}

std::string Qv_Host_Text(Qv_Host_Window window) {
  const Qv_Host_Window_Record* record = Qv_Host_Record(window);
  return record == nullptr ? std::string() : record->text;
}

std::uint32_t Qv_Host_Style(Qv_Host_Window window) {
  const Qv_Host_Window_Record* record = Qv_Host_Record(window);
  return record == nullptr ? 0 : record->style;
}

std::uint32_t Qv_Host_Extended_Style(Qv_Host_Window window) {
  const Qv_Host_Window_Record* record = Qv_Host_Record(window);
  return record == nullptr ? 0 : record->extended_style;
}

Qv_Host_Rect Qv_Host_Frame_Rect(Qv_Host_Window window) {
  const Qv_Host_Window_Record* record = Qv_Host_Record(window);
  if (record == nullptr) return {};
  Qv_Host_Point parent_origin{0, 0};
  // The stored frame is relative to the parent's client area, so the parent's screen origin is
  // added. A child framed at (10, 10) under a client origin of (104, 123) answers a left of 114
  // and a top of 133. The desktop has no parent and is not shifted.
  if (const Qv_Host_Window_Record* parent = Qv_Host_Record(record->parent))
    parent_origin = Qv_Host_Screen_Client_Origin_Of(*parent);
  return record->frame.Translated(parent_origin.x, parent_origin.y);
}

Qv_Host_Rect Qv_Host_Client_Rect(Qv_Host_Window window) {
  const Qv_Host_Window_Record* record = Qv_Host_Record(window);
  if (record == nullptr) return {};
  const Qv_Host_Size size = Qv_Host_Client_Size_Of(*record);
  return {0, 0, size.width, size.height};
}

Qv_Host_Borders Qv_Host_Window_Borders(Qv_Host_Window window) {
  const Qv_Host_Window_Record* record = Qv_Host_Record(window);
  return record == nullptr ? Qv_Host_Borders{} : Qv_Host_Borders_For(record->style, record->extended_style);
}

Qv_Host_Point Qv_Host_To_Screen(Qv_Host_Window window, Qv_Host_Point client) {
  const Qv_Host_Window_Record* record = Qv_Host_Record(window);
  // A dead id answers (0, 0), not the given point, so the result alone can't tell failure from a
  // real position.
  if (record == nullptr) return {};
  const Qv_Host_Point origin = Qv_Host_Screen_Client_Origin_Of(*record);
  return {client.x + origin.x, client.y + origin.y};
}

Qv_Host_Point Qv_Host_To_Client(Qv_Host_Window window, Qv_Host_Point screen) {
  const Qv_Host_Window_Record* record = Qv_Host_Record(window);
  if (record == nullptr) return {};
  const Qv_Host_Point origin = Qv_Host_Screen_Client_Origin_Of(*record);
  // The exact reverse of mapping to the screen; points outside the client area map too and may
  // come out negative.
  return {screen.x - origin.x, screen.y - origin.y};
}

namespace {

// The deepest window among `children` (front first) holding `point`, given
// in the parent's client coordinates; 0 when none does.
Qv_Host_Window hit(const std::vector<Qv_Host_Window>& children, Qv_Host_Point point) {
  for (Qv_Host_Window child : children) {
    const Qv_Host_Window_Record* record = Qv_Host_Record(child);
    // Skipping a hidden or minimised window skips everything inside it, so descendants need no
    // check of their ancestors.
    if (record == nullptr || !(record->style & Qv_Host_Style_Visible) ||
        (record->style & Qv_Host_Style_Minimised) || !record->frame.Contains(point))
      continue;
    const Qv_Host_Point origin = Qv_Host_Client_Origin_Of(*record);
    const Qv_Host_Size size = Qv_Host_Client_Size_Of(*record);
    // Moves the point into this window's client coordinates, which its children's frames use. With
    // a frame at (100, 100) and a client origin of (104, 123), the point (110, 130) becomes (6,
    // 7).
    const Qv_Host_Point inner{point.x - origin.x, point.y - origin.y};
    // Children are searched only when the point is in the client area, so the part of a child that
    // sticks out of its parent can't be hit.
    if (Qv_Host_Rect{0, 0, size.width, size.height}.Contains(inner)) {
      if (Qv_Host_Window deeper = hit(record->children, inner)) return deeper;
    }
    // The first frame that holds the point ends the search, even on its border or caption, so
    // windows behind it are not reached.
    return child;
  }
  return 0;
}

}  // namespace

Qv_Host_Window Qv_Host_Window_At(Qv_Host_Point screen) {
  Qv_Host_State& host = Qv_Host();
  // The desktop has no borders, so its client coordinates are screen coordinates and the point
  // needs no mapping at this level.
  const Qv_Host_Window found = hit(Qv_Host_Record(host.desktop)->children, screen);
  return found != 0 ? found : host.desktop;
}

bool Qv_Host_In_Client_Area(Qv_Host_Window window, Qv_Host_Point screen) {
  // The client area starts at (0, 0) in its own coordinates, so a point on the left border or the
  // caption maps to a negative value and falls outside. Windows lying in front are not considered.
  return Qv_Host_Client_Rect(window).Contains(Qv_Host_To_Client(window, screen));
}
