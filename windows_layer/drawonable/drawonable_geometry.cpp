// Drawonables: borders, stacking, titles, position and size, visibility,
// backgrounds, area copies and erasing, point mapping, and the outer size of
// a client size.
#include <cstdint>
#include <cstring>

#include "host/messages/messages.h"
#include "host/painting/painting.h"
#include "host/system/system.h"
#include "host/windows/metrics.h"
#include "host/windows/windows.h"
#include "windows_layer/drawing/draw_functions.h"
#include "windows_layer/drawing/saturating_int.h"
#include "windows_layer/drawonable/drawonable.h"
#include "windows_layer/drawonable/notification_queue.h"
#include "windows_layer/drawonable/surface_context.h"

namespace {

// The copy is made before the old text is freed, so a caller may pass the field's own text back
// in. A null text leaves the field null, which is distinct from an empty title.
void Replace_Text(char*& field, const char* text) {
  char* copy = nullptr;
  if (text != nullptr) {
    copy = new char[std::strlen(text) + 1];
    std::strcpy(copy, text);
  }
  delete[] field;
  field = copy;
}

}  // namespace

bool Qv_Drawonable::Window_Border_Sizes(int& border_left, int& border_top, int& border_right,
                                        int& border_bottom, int& frame_left, int& frame_top) {
  int edge_x = 0;
  int edge_y = 0;
  // Works from the style bits alone, so it also answers for a style no window has yet. The thick
  // frame is tested first and takes the place of the plain border; a style with neither, such as a
  // bare popup, has edges of 0.
  if ((style & Qv_Thick_Frame_Style) != 0) {
    edge_x = Qv_Host_Metric_Value(Qv_Host_Metric::Frame_X);
    edge_y = Qv_Host_Metric_Value(Qv_Host_Metric::Frame_Y);
  } else if ((style & Qv_Caption_Style) == Qv_Host_Style_Border) {
    // A plain border (a child with a title bar, an off-screen child): the
    // window system puts it around the client area too.
    edge_x = Qv_Host_Metric_Value(Qv_Host_Metric::Border_X);
    edge_y = Qv_Host_Metric_Value(Qv_Host_Metric::Border_Y);
  }
  // The caption mask has two bits, so the whole mask must match. Qv_Child_Border_Style carries
  // just one of them and gets no caption height, while Qv_Overlapped_Window_Style carries both,
  // and its top border is the frame height plus the caption.
  const int caption =
      (style & Qv_Caption_Style) == Qv_Caption_Style ? Qv_Host_Metric_Value(Qv_Host_Metric::Caption) : 0;
  border_left = edge_x;
  border_right = edge_x;
  border_top = edge_y + caption;
  border_bottom = edge_y;
  frame_left = left;
  frame_top = top;
  return true;
}

Qv_Host_Size Qv_Drawonable::Outer_Size(int client_width, int client_height, int border_left, int border_top,
                                       int border_right, int border_bottom) {
  // Widening the first operand makes the whole sum 64-bit, so a client width of INT32_MAX with
  // borders of 4 and 4 is clamped to INT32_MAX instead of wrapping negative.
  return {Qv_Clamp_To_Int(std::int64_t{client_width} + border_left + border_right),
          Qv_Clamp_To_Int(std::int64_t{client_height} + border_top + border_bottom)};
}

void Qv_Drawonable::Outer_Size_For_Client_Size(int client_width, int client_height, bool with_title_bar,
                                               bool resizable, int& outer_width, int& outer_height) {
  // Window_Border_Sizes reads the style field, so the style in question is put there for the one
  // call and the real one restored straight after; the window is not touched. Title bar and
  // resizable give 0x00CB0000 | 0x00040000 = 0x00CF0000; neither gives a plain popup, whose outer
  // size equals its client size.
  const std::uint32_t saved = style;
  style = (with_title_bar ? Qv_Caption_System_Menu_Style : Qv_Popup_Style) | (resizable ? Qv_Thick_Frame_Style : 0);
  int border_left, border_top, border_right, border_bottom, frame_left, frame_top;
  Window_Border_Sizes(border_left, border_top, border_right, border_bottom, frame_left, frame_top);
  style = saved;
  const Qv_Host_Size outer = Outer_Size(client_width, client_height, border_left, border_top, border_right,
                                        border_bottom);
  outer_width = outer.width;
  outer_height = outer.height;
}

// ---- stacking ---------------------------------------------------------------------

void Qv_Drawonable::Bring_Above(Qv_Drawonable* sibling) {
  if (sibling != nullptr && sibling->window != 0) {
    // Behind can only place a window below another, so going above takes two steps. With the stack
    // A, S, B, W from the top and S as the sibling, the first gives A, S, W, B and the second A,
    // W, S, B. The first step brings this window to the sibling's place, so the sibling is not
    // dragged down to where this window was.
    Qv_Host_Restack(window, Qv_Host_Stacking::Behind, sibling->window);
    Qv_Host_Restack(sibling->window, Qv_Host_Stacking::Behind, window);
  } else if (title_bar) {
    Qv_Host_Bring_To_Top(window);
  } else {
    Qv_Host_Restack(window, Qv_Host_Stacking::Top);
  }
}

void Qv_Drawonable::Send_Below(Qv_Drawonable* sibling) {
  // A sibling without a window has no place in the stack and counts as no sibling.
  if (sibling != nullptr && sibling->window != 0) {
    Qv_Host_Restack(window, Qv_Host_Stacking::Behind, sibling->window);
  } else {
    Qv_Host_Restack(window, Qv_Host_Stacking::Bottom);
  }
}

// ---- titles and iconifying ------------------------------------------------------

void Qv_Drawonable::Change_Iconified(bool to_iconified) {
  // The early return covers a request for the current state. Otherwise the request is dispatched
  // as a system command, and iconified is deliberately not set here.
  if (to_iconified == iconified || window == 0) return;
  Qv_Host_Message command;
  command.kind = Qv_Host_Message_Kind::System_Command;
  command.window = window;
  command.command = to_iconified ? Qv_Host_Command_Minimise : Qv_Host_Command_Restore;
  Qv_Host_Dispatch(command);
}

// Needs a window, which both callers check first. A null title is shown as empty text.
void Qv_Drawonable::Show_Title_Text() {
  const char* text = iconified && icon_title != nullptr ? icon_title : title;
  Qv_Host_Set_Text(window, text != nullptr ? text : "");
}

void Qv_Drawonable::Change_Title(const char* new_title) {
  Replace_Text(title, new_title);
  // While the icon title is on show, a new title is only stored, so that it does not replace the
  // icon title in the window.
  if (window != 0 && !(iconified && icon_title != nullptr)) Show_Title_Text();
}

void Qv_Drawonable::Change_Icon_Title(const char* new_icon_title) {
  Replace_Text(icon_title, new_icon_title);
  if (window != 0 && iconified && new_icon_title != nullptr) Show_Title_Text();
}

// ---- position, size and limits ----------------------------------------------------

void Qv_Drawonable::Change_Position(int new_left, int new_top) {
  if (new_left == left && new_top == top) return;
  // The fields are set before the host call, so code that runs during the move already sees the
  // new position.
  left = new_left;
  top = new_top;
  if (window != 0) Qv_Host_Move_Window(window, {left, top});
}

void Qv_Drawonable::Change_Size(int new_width, int new_height) {
  if (new_width == width && new_height == height) return;
  if (buffered && buffer != nullptr) {
    std::unique_ptr<Qv_Host_Bitmap> resized = Qv_Host_Bitmap::Make({new_width, new_height}, Qv_Host_Bitmap_Kind::Colour);
    if (resized != nullptr) {
      Qv_Host_Context target = Qv_Host_Context::For_Bitmap(*resized);
      // The background goes in first and the old pixels over it, so an enlarged buffer has no
      // undefined part: growing from 100 to 150 wide keeps columns 0 to 99 and leaves 100 to 149
      // in the background. When shrinking, the new bitmap's edges cut the copy off.
      Fill_With_Background(target, 0, 0, new_width, new_height);
      const Qv_Host_Context source = Qv_Host_Context::For_Bitmap(*buffer);
      target.Blit(0, 0, width, height, source, 0, 0, Qv_Host_Rop::Source_Copy);
      // The early return above ensures that the size differs, so a context kept for the old buffer
      // no longer matches its target and Lend_Context will not lend it again.
      buffer = std::move(resized);
    }
  }
  if (window != 0) {
    int border_left, border_top, border_right, border_bottom, frame_left, frame_top;
    Window_Border_Sizes(border_left, border_top, border_right, border_bottom, frame_left, frame_top);
    // The host is given the outer size, so the borders of the current style are added to the
    // requested client size.
    Qv_Host_Resize_Window(window, Outer_Size(new_width, new_height, border_left, border_top, border_right,
                                             border_bottom));
  }
  // Assigned last because the copy above still needs the old width and height as the extent of the
  // old buffer.
  width = new_width;
  height = new_height;
}

void Qv_Drawonable::Change_Max_Size(int new_width, int new_height) {
  max_width = new_width;
  max_height = new_height;
}

void Qv_Drawonable::Change_Min_Size(int new_width, int new_height) {
  min_width = new_width;
  min_height = new_height;
}

// ---- visibility and background --------------------------------------------------

void Qv_Drawonable::Change_Visible(bool to_visible) {
  if (window == 0) {
    // Without a window no show message will come, so the field is set directly. With one, it is
    // left to that message, which is why visible still holds the old state further down.
    visible = to_visible;
    return;
  }
  if (to_visible) {
    // A window without a title bar is shown without being activated, so its appearance does not
    // take activation from the window in use.
    Qv_Host_Show_Window(window, title_bar ? Qv_Host_Show::Show : Qv_Host_Show::Show_No_Activate);
    return;
  }
  if (offscreen && visible) {
    // The buffer keeps what the window showed.
    Set_Buffered(true);
    if (Qv_Host_Bitmap* bitmap = Ensure_Buffer()) {
      Qv_Host_Context target = Qv_Host_Context::For_Bitmap(*bitmap);
      const Qv_Host_Context shown = Qv_Host_Context_For_Window(window);
      target.Blit(0, 0, width, height, shown, 0, 0, Qv_Host_Rop::Source_Copy);
    }
  }
  Qv_Host_Show_Window(window, Qv_Host_Show::Hide);
}

void Qv_Drawonable::Change_Background(const Qv_Style& new_background) {
  background = new_background;
  if (window == 0) return;
  // The field is already set at this point because the erase fills with it. The null rectangle
  // means the whole client area, true asks for the erase, and Qv_Host_Update_Now has the painting
  // done before this returns.
  Qv_Host_Invalidate(window, nullptr, true);
  Qv_Host_Update_Now(window);
}

void Qv_Drawonable::Sound_Beep() { Qv_Host_Beep(); }

// ---- areas --------------------------------------------------------------------------

void Qv_Drawonable::Fill_With_Background(Qv_Host_Context& context, int x, int y, int w, int h) {
  // Two cases look alike but differ: the null style fills with white, while a style that is set
  // but yields no brush leaves the pixels as they are.
  if (!Qv_Handle_Is_Set(background)) {
    context.Select_Brush(Qv_Host_Brush::White());
  } else if (const Qv_Host_Brush* brush = background.Get_Data()->Brush(&context)) {
    context.Select_Brush(*brush);
  } else {
    return;
  }
  context.Pattern_Blit(x, y, w, h, Qv_Host_Rop::Pattern_Copy);
}

void Qv_Drawonable::Erase_Rect(int x, int y, int w, int h) {
  // With neither a window nor a buffer there is no surface to lend a context on, so this is
  // checked before one is borrowed.
  if (window == 0 && buffer == nullptr) return;
  Qv_Surface_Context context(*this);
  Fill_With_Background(context.Get(), x, y, w, h);
}

void Qv_Drawonable::Fill_Rect_With_Style(const Qv_Style& fill, int x, int y, int w, int h) {
  // Unlike Erase_Rect, a null style here fills nothing rather than white.
  if (!Qv_Handle_Is_Set(fill) || (window == 0 && buffer == nullptr)) return;
  Qv_Surface_Context surface(*this);
  // The reference is borrowed from surface and must not be used beyond its lifetime.
  Qv_Host_Context& context = surface.Get();
  if (const Qv_Host_Brush* brush = fill.Get_Data()->Brush(&context)) {
    context.Select_Brush(*brush);
    context.Pattern_Blit(x, y, w, h, Qv_Host_Rop::Pattern_Copy);
  }
}

void Qv_Drawonable::Copy_Area(int x, int y, int w, int h, Qv_Drawonable* source, int source_left,
                              int source_top, int draw_function) {
  if (source == nullptr) return;
  // A copy within one drawonable borrows its kept context once: the source is made afresh.
  Qv_Surface_Context target(*this);
  Qv_Surface_Context from(*source);
  target.Get().Blit(x, y, w, h, from.Get(), source_left, source_top, Qv_Draw_Function_Raster_Operation(draw_function));
}

void Qv_Drawonable::Flush() {
  if (window != 0) Qv_Host_Present(window);
}

void Qv_Drawonable::Map_Point_From(int x, int y, Qv_Drawonable* source, int& out_x, int& out_y) {
  Qv_Host_Point point{x, y};
  Qv_Drawonable* root = Qv_Desktop_Drawonable();
  // Screen coordinates are the common ground, and the root's client coordinates are taken to be
  // the same, so its step is skipped. If the source's client origin is at screen (100, 50) and
  // this one's at (80, 20), the point (5, 5) becomes (105, 55) and then (25, 35). The source must
  // not be null.
  if (source != root) point = Qv_Host_To_Screen(source->window, point);
  if (this != root) point = Qv_Host_To_Client(window, point);
  out_x = point.x;
  out_y = point.y;
}
