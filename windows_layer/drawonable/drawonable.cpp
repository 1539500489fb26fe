// Drawonables: construction and destruction, the parent and children, window
// creation and re-creation, adopting the desktop window, the window classes,
// off-screen buffers, and the value type that holds a drawonable.
#include "windows_layer/drawonable/drawonable.h"

#include <cstring>
#include <iostream>
#include <string>

#include "host/messages/messages.h"
#include "host/painting/painting.h"
#include "host/raster/bitmap.h"
#include "host/windows/metrics.h"
#include "host/windows/windows.h"
#include "values_objects/support/fatal_error.h"
#include "values_objects/values/type_handler.h"
#include "values_objects/values/type_names.h"
#include "values_objects/values/value.h"
#include "windows_layer/drawing/clip_region.h"
#include "windows_layer/drawonable/notification_queue.h"
#include "windows_layer/drawonable/window_handle_map.h"
#include "windows_layer/drawonable/window_procedure.h"

namespace {

// Null stays null, so a missing text remains distinct from an empty one. The caller owns the new[]
// copy.
char* Copy_Text(const char* text) {
  if (text == nullptr) return nullptr;
  char* copy = new char[std::strlen(text) + 1];
  std::strcpy(copy, text);
  return copy;
}

// The copy is made before the old text is freed, so text may point into the field itself. The
// field must hold null or a new[] array.
void Replace_Text(char*& field, const char* text) {
  char* copy = Copy_Text(text);
  delete[] field;
  field = copy;
}

// Bits per pixel over all planes: 1 plane of 32 bits gives 32, and 4 planes of 1 bit give 4.
int Display_Depth() {
  const Qv_Host_Display display = Qv_Host_Display_Facts();
  return display.planes * display.bits_per_pixel;
}

// Registers the two window classes unless they are there already.
void Register_Window_Classes() {
  if (!Qv_Host_Class_Exists(Qv_Window_Class)) {
    Qv_Host_Register_Class(Qv_Window_Class, {.double_clicks = true, .save_bits = false}, Qv_Window_Procedure);
  }
  // This class differs from the first in save_bits alone; both send their messages to the same
  // procedure.
  if (!Qv_Host_Class_Exists(Qv_Save_Bits_Window_Class)) {
    Qv_Host_Register_Class(Qv_Save_Bits_Window_Class, {.double_clicks = true, .save_bits = true},
                           Qv_Window_Procedure);
  }
}

// The drawonable that stands for the desktop, made by the first Qv_Desktop_Drawonable call. The
// destructor compares against it so as not to destroy the desktop's window, and clears it so that
// a later call makes a new one.
Qv_Drawonable* desktop_root = nullptr;

}  // namespace

// ---- construction and destruction -------------------------------------------

Qv_Drawonable::Qv_Drawonable(int left, int top, int width, int height, const char* title,
                             const char* icon_title, bool visible, bool iconified, const Qv_Style& background,
                             bool save_under, int min_width, int min_height, int max_width, int max_height,
                             bool title_bar, bool clip_children, Qv_Drawonable_Event_Handler* handler)
    : left(left),
      top(top),
      width(width),
      height(height),
      title(Copy_Text(title)),
      icon_title(Copy_Text(icon_title)),
      visible(visible),
      iconified(iconified),
      background(background),
      border_width(title_bar ? 2 : 0),
      save_under(save_under),
      min_width(min_width),
      min_height(min_height),
      max_width(max_width),
      max_height(max_height),
      title_bar(title_bar),
      clip_children(clip_children),
      depth(Display_Depth()),
      event_handler(handler) {}

// Detach_Window zeroes the window field, so the handle is saved first for the destroy call.
// Detaching comes before destroying so that the handle map no longer leads to this object while
// the host takes the window down.
Qv_Drawonable::~Qv_Drawonable() {
  Set_Buffered(false);
  const Qv_Host_Window own = window;
  Detach_Window();
  if (this != desktop_root) Qv_Host_Destroy_Window(own);
  if (parent != nullptr) parent->children.Remove(parent->children.Find(this));
  // The children outlive this one only as orphans; they must not reach back.
  for (Qv_Pointer_List::Node* node = children.Head(); node != nullptr; node = node->next) {
    static_cast<Qv_Drawonable*>(node->item)->parent = nullptr;
  }
  children.Clear();
  // Queued notifications refer to this object by pointer, so they must be gone before its memory
  // is.
  Qv_Drop_Queued_Notifications(this);
  delete clip_region;
  delete[] title;
  delete[] icon_title;
  if (this == desktop_root) desktop_root = nullptr;
}

// The object must have come from new, and the caller must not touch it afterwards.
void Qv_Drawonable::Delete_Self() { delete this; }

// ---- parent, children and windows -------------------------------------------

void Qv_Drawonable::Set_Parent(Qv_Drawonable* new_parent) {
  // The new parent must not be null. Leaving the old list first keeps the drawonable in one
  // children list at a time, even when old and new parent are the same.
  if (parent != nullptr) parent->children.Remove(parent->children.Find(this));
  parent = new_parent;
  parent->children.Append(this);
  // A parent that is the desktop is recorded as 0, which Creation_Style takes as the sign of a
  // top-level window. An existing window is not moved by this; the new value counts at the next
  // Create_Window.
  parent_window = new_parent->window == Qv_Host_Desktop() ? 0 : new_parent->window;
}

Qv_Drawonable* Qv_Drawonable::Make_Child(int left, int top, int width, int height, const char* title,
                                         const char* icon_title, bool visible, bool iconified,
                                         const Qv_Style& background, bool save_under, int min_width,
                                         int min_height, int max_width, int max_height, bool title_bar,
                                         bool /*query_position*/, bool /*query_size*/, bool clip_children,
                                         Qv_Drawonable_Event_Handler* handler) {
  // Set_Parent must run before Create_Window, because it sets the parent_window that decides the
  // style and the host parent. The child is returned and stays in the children list even when its
  // window could not be made.
  auto* child = new Qv_Drawonable(left, top, width, height, title, icon_title, visible, iconified, background,
                                  save_under, min_width, min_height, max_width, max_height, title_bar,
                                  clip_children, handler);
  child->Set_Parent(this);
  child->Create_Window(save_under);
  return child;
}

// The child still gets a real window, which is never shown here because visible is false. The
// buffered flag then turns drawing to a bitmap, which is made when Ensure_Buffer is first called.
Qv_Drawonable* Qv_Drawonable::Make_Offscreen_Child(int width, int height, const Qv_Style& background) {
  Qv_Drawonable* child = Make_Child(0, 0, width, height, nullptr, nullptr, false, false, background, false, 1,
                                    1, 0, 0, true, false, false, true, nullptr);
  child->offscreen = true;
  child->buffered = true;
  return child;
}

std::uint32_t Qv_Drawonable::Creation_Style() const {
  std::uint32_t bits;
  // Without a parent window the choice is between an overlapped and a popup window, with one
  // between a bordered and a plain child. For example, a titled drawonable directly under the
  // desktop has parent_window 0 and becomes overlapped.
  if (parent_window == 0) {
    bits = title_bar ? Qv_Overlapped_Window_Style : Qv_Popup_Style;
  } else {
    bits = title_bar ? Qv_Child_Border_Style : Qv_Child_Style;
  }
  // This bit keeps painting in the window from running over its child windows.
  bits |= Qv_Clip_Children_Style;
  if (iconified) bits |= Qv_Minimized_Style;
  return bits;
}

const char* Qv_Drawonable::Window_Class_Name(bool use_save_under) {
  return use_save_under ? Qv_Save_Bits_Window_Class : Qv_Window_Class;
}

// A drawonable whose window still exists returns true at once, so repeated calls do no harm.
// Otherwise the call makes its own window and then goes down through the children, so one call on
// the top restores a whole tree.
bool Qv_Drawonable::Create_Window(bool use_save_under) {
  if (Qv_Host_Is_Window(window)) return true;
  style = Creation_Style();
  extended_style = 0;
  int border_left, border_top, border_right, border_bottom, frame_left, frame_top;
  Window_Border_Sizes(border_left, border_top, border_right, border_bottom, frame_left, frame_top);
  // Queued before the host call, so the border sizes stand ahead of notifications that creation
  // itself may queue.
  Qv_Queue_Notification(Qv_Notification_Kind::Borders, this, border_left, border_top, border_right,
                        border_bottom);
  // A minimised window shows its icon title if it has one, and the normal title otherwise.
  const char* text = iconified && icon_title != nullptr ? icon_title : title;
  // The Created message inside the call records the window and maps it.
  const Qv_Host_Window created = Qv_Host_Create_Window(
      Window_Class_Name(use_save_under), text != nullptr ? text : "", style, 0, {left, top},
      Outer_Size(width, height, border_left, border_top, border_right, border_bottom), parent_window, this);
  // On failure the children are not visited, since they would have no parent window to be created
  // in.
  if (created == 0) return false;
  if (visible) {
    Qv_Host_Show_Window(window, iconified ? Qv_Host_Show::Show_Minimised : Qv_Host_Show::Show_Normal);
    Qv_Host_Update_Now(window);
  }
  // The host may change the requested bits, and showing the window does too, so the fields are
  // read back from the window itself.
  style = Qv_Host_Style(window);
  extended_style = Qv_Host_Extended_Style(window);
  for (Qv_Pointer_List::Node* node = children.Head(); node != nullptr; node = node->next) {
    auto* child = static_cast<Qv_Drawonable*>(node->item);
    // A re-created window has a new id, which the children's windows need.
    child->parent_window = window;
    // A child that still has a window is left alone by this call. Its failure does not change the
    // result for the parent.
    child->Create_Window(false);
  }
  return true;
}

// Destroying a window also destroys its child windows, so the children are detached first and
// Create_Window then makes them new ones. Deeper descendants are not detached here; Create_Window
// asks the host whether their windows still exist.
void Qv_Drawonable::Recreate_Window(Qv_Drawonable* new_parent) {
  for (Qv_Pointer_List::Node* node = children.Head(); node != nullptr; node = node->next) {
    static_cast<Qv_Drawonable*>(node->item)->Detach_Window();
  }
  const Qv_Host_Window old = window;
  Detach_Window();
  Qv_Host_Destroy_Window(old);
  // The parent changes between destroying and creating, so that the new window is made with the
  // new parent's id and the style that suits it.
  if (new_parent != nullptr) Set_Parent(new_parent);
  Create_Window(false);
}

// Null means the desktop. The present parent or the drawonable itself changes nothing, which
// spares a needless re-creation and keeps it from becoming its own child.
void Qv_Drawonable::Move_To_Parent(Qv_Drawonable* new_parent) {
  if (new_parent == nullptr) new_parent = Qv_Desktop_Drawonable();
  if (new_parent == parent || new_parent == this) return;
  Recreate_Window(new_parent);
}

void Qv_Drawonable::Change_Title_Bar(bool with_title_bar) {
  title_bar = with_title_bar;
  border_width = with_title_bar ? 2 : 0;
  style = Creation_Style();
  // The title bar is part of the creation style, so an existing window is made again. Without one,
  // the changed fields simply wait for the next Create_Window.
  if (window != 0) Recreate_Window(nullptr);
}

// Takes on a window that exists already, filling the fields from the host's answers instead of
// creating anything. A window held before is only detached, not destroyed.
void Qv_Drawonable::Adopt_Window(Qv_Host_Window existing) {
  Detach_Window();
  const Qv_Host_Rect frame = Qv_Host_Frame_Rect(existing);
  left = frame.left;
  top = frame.top;
  width = frame.Width();
  height = frame.Height();
  const std::string text = Qv_Host_Text(existing);
  Replace_Text(title, text.empty() ? nullptr : text.c_str());
  Replace_Text(icon_title, nullptr);
  visible = Qv_Host_Is_Visible(existing);
  background = Qv_No_Style;
  style = Qv_Host_Style(existing);
  extended_style = Qv_Host_Extended_Style(existing);
  // The dialog frame is tested before the thick frame, so a window with both gets the dialog
  // width. A thin border is then added on top: a frame of 4 and a border of 1 give 5.
  if ((extended_style & Qv_Host_Extended_Dialog_Modal_Frame) != 0 || (style & Qv_Host_Style_Dialog_Frame) != 0) {
    border_width = Qv_Host_Metric_Value(Qv_Host_Metric::Dialog_Frame_X);
  } else if ((style & Qv_Thick_Frame_Style) != 0) {
    border_width = Qv_Host_Metric_Value(Qv_Host_Metric::Frame_X);
  } else {
    border_width = 0;
  }
  if ((style & Qv_Host_Style_Border) != 0) border_width += Qv_Host_Metric_Value(Qv_Host_Metric::Border_X);
  title_bar = (style & Qv_Caption_Style) != 0;
  clip_children = (style & Qv_Clip_Children_Style) != 0;
  iconified = Qv_Host_Is_Minimised(existing);
  min_width = min_height = max_width = max_height = 0;
  depth = Display_Depth();
  window = existing;
  // Mapping comes last, when the fields already describe the window that the map will lead from.
  Qv_Map_Window(window, this);
}

// Only the link is cut: the host window lives on, so a caller that means to destroy it must save
// the handle first. A second call does nothing.
void Qv_Drawonable::Detach_Window() {
  if (window != 0) Qv_Unmap_Window(window);
  window = 0;
}

Qv_Drawonable* Qv_Desktop_Drawonable(int) {
  if (desktop_root == nullptr) {
    // The size of 100 by 100 lasts only until Adopt_Window reads the desktop's real frame.
    desktop_root = new Qv_Drawonable(0, 0, 100, 100, "", nullptr, true, false, Qv_No_Style, false, 1, 1, 0, 0,
                                     true, true, nullptr);
    desktop_root->Adopt_Window(Qv_Host_Desktop());
    // The classes are registered here, so the desktop drawonable has to be asked for before other
    // windows are created.
    Register_Window_Classes();
  } else if (!Qv_Host_Class_Exists(Qv_Window_Class) || !Qv_Host_Is_Window(desktop_root->window)) {
    // The host was started afresh: its desktop and classes are new.
    desktop_root->Adopt_Window(Qv_Host_Desktop());
    Register_Window_Classes();
  }
  return desktop_root;
}

// ---- buffers -------------------------------------------------------------------

void Qv_Drawonable::Set_Buffered(bool on) {
  // Turning buffering off frees the bitmap and its contents. Turning it on only sets the flag, and
  // Ensure_Buffer makes the bitmap when it is needed.
  if (!on) buffer.reset();
  buffered = on;
}

// Width and height count only when the bitmap is made; a buffer already there is returned as it
// is. The result is null when the bitmap cannot be made, and the next call tries again.
Qv_Host_Bitmap* Qv_Drawonable::Ensure_Buffer() {
  if (buffer == nullptr) {
    buffer = Qv_Host_Bitmap::Make({width, height}, Qv_Host_Bitmap_Kind::Colour);
    // The whole new buffer gets the background, whatever clip is set.
    if (buffer != nullptr) {
      Qv_Host_Context whole = Qv_Host_Context::For_Bitmap(*buffer);
      Fill_With_Background(whole, 0, 0, width, height);
    }
  }
  return buffer.get();
}

namespace {

// The context of the buffer, the window or (without either) the display,
// made once.
Qv_Host_Context Target_Context(Qv_Host_Bitmap* buffer, Qv_Host_Window window) {
  if (buffer != nullptr) return Qv_Host_Context::For_Bitmap(*buffer);
  if (window != 0) return Qv_Host_Context_For_Window(window);
  return Qv_Host_Context::For_Display();
}

}  // namespace

Qv_Host_Context Qv_Drawonable::Surface_Context() { return Context_On(buffered ? Ensure_Buffer() : nullptr); }

Qv_Host_Context Qv_Drawonable::Context_On(Qv_Host_Bitmap* buffer) {
  // While buffered, the window is passed as 0, so a missing buffer leads to the display context
  // and drawing meant for the buffer does not land in the window.
  Qv_Host_Context context = Target_Context(buffer, buffered ? Qv_Host_Window{0} : window);
  if (clip_region != nullptr) {
    const Qv_Host_Rect clip = clip_region->Region_Handle();
    context.Set_Clip(&clip);
  }
  return context;
}

// Lends one context that is kept between calls, which saves making a new one for each drawing. It
// gives null while the context is already lent, or when there is neither buffer nor window, so
// callers must be ready for null.
Qv_Host_Context* Qv_Drawonable::Lend_Context() {
  if (context_lent_) return nullptr;
  Kept_Context_Target target;
  Qv_Host_Bitmap* bitmap = nullptr;
  if (buffered) {
    // A buffer that cannot be made is tried again at the next call; until
    // then the context draws nowhere, as one made for the call would.
    bitmap = Ensure_Buffer();
    target.buffer = bitmap;
    // The size is compared along with the pointer, because a new bitmap may get the address of a
    // freed one.
    target.width = bitmap != nullptr ? bitmap->Width() : 0;
    target.height = bitmap != nullptr ? bitmap->Height() : 0;
  } else if (window != 0) {
    target.window = window;
    // The stamp is part of the comparison too, so a context kept under another stamp is replaced
    // and not reused.
    target.stamp = Qv_Host_Context_Stamp();
  } else {
    return nullptr;
  }
  if (kept_context_ == nullptr || !(kept_target_ == target)) {
    kept_context_ = std::make_unique<Qv_Host_Context>(Context_On(bitmap));
    kept_target_ = target;
  } else {
    // The drawing state of a context just made for the target.
    Qv_Host_Context::State fresh;
    fresh.pen = Qv_Host_Pen::Black();
    fresh.brush = Qv_Host_Brush::White();
    // The clip is read from the region again at each loan, as it may have changed since the
    // context was kept. The black pen and white brush undo what the last borrower selected.
    if (clip_region != nullptr) fresh.clip_rect = clip_region->Region_Handle();
    kept_context_->Restore_State(fresh);
  }
  context_lent_ = true;
  return kept_context_.get();
}

// ---- printing and values --------------------------------------------------------

void Qv_Drawonable::Print(std::ostream& stream) {
  // Gives the title followed by the object's address in hexadecimal, then sets the stream back to
  // decimal for whatever is printed next.
  stream << (title != nullptr ? title : "") << "(" << std::hex << reinterpret_cast<std::uintptr_t>(this)
         << std::dec << ")";
}

std::ostream& operator<<(std::ostream& stream, Qv_Drawonable& drawonable) {
  drawonable.Print(stream);
  return stream;
}

namespace {

class Drawonable_Value_Handler : public Qv_Type_Handler {
 public:
  // Null is handled here because Print is a member call and needs an object.
  void Print(std::ostream& stream, const Qv_Value& value) const override {
    Qv_Drawonable* drawonable = Qv_Drawonable_From_Value(value);
    if (drawonable == nullptr) {
      stream << "(Qv_Drawonable)NULL";
    } else {
      drawonable->Print(stream);
    }
  }
};

}  // namespace

Qv_ID_Tag Qv_Qv_Drawonable_Type() {
  // The handler is static because its address is handed over at registration and must stay valid
  // afterwards. The tag is also static, so registration runs once, at the first call.
  static Drawonable_Value_Handler handler;
  static const Qv_ID_Tag id = Qv_Get_Unique_ID_Tag_And_Handler("Qv_Qv_Drawonable", &handler, Qv_ENUM_CLASS);
  return id;
}

Qv_Value Qv_Drawonable_Value(Qv_Drawonable* drawonable) {
  return Qv_Value::Of_Pointer(Qv_Qv_Drawonable_Type(), drawonable);
}

Qv_Drawonable* Qv_Drawonable_From_Value(const Qv_Value& value) {
  // The zero type is let through along with the drawonable type, and its payload is read as the
  // pointer. Any other type is reported with the value and ends in Qv_Fatal_Error, because its
  // payload would be no drawonable.
  if (value.Type() != Qv_Qv_Drawonable_Type() && value.Type() != Qv_ZERO_ID) {
    std::cerr << "** Tried to set a Qv_Qv_Drawonable pointer wrapper with a non Qv_Qv_Drawonable wrapper: "
              << value << std::endl;
    Qv_Fatal_Error();
  }
  return reinterpret_cast<Qv_Drawonable*>(value.Payload());
}
