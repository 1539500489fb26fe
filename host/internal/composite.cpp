/*
 * Paints windows into a pixel buffer that covers a rectangle of the screen, going from each window
 * down to its children. All positions are screen coordinates, and the clip shrinks to the client
 * area at each level, so a child cannot draw outside its ancestors. Qv_Host_Client_Pixels starts
 * the same recursion below one window, with that window's client area as the target.
 */
#include "host/internal/composite.h"

#include <algorithm>

#include "host/internal/window_internals.h"
#include "host/windows/windows.h"

namespace {

constexpr Qv_Host_Colour frame_colour = 0xC0C0C0;    // light grey
constexpr Qv_Host_Colour caption_colour = 0x800000;  // dark blue

void fill(Qv_Host_Screen_Pixels& target, const Qv_Host_Rect& rect, Qv_Host_Colour colour) {
  // At_Screen does not check its arguments, so the rectangle is cut to the target before anything
  // is written.
  const Qv_Host_Rect inside = rect.Intersected(target.area);
  for (int y = inside.top; y < inside.bottom; ++y)
    std::fill_n(&target.At_Screen(inside.left, y), inside.Width(), colour);
}

Qv_Host_Rect screen_client_rect(const Qv_Host_Window_Record& record) {
  const Qv_Host_Point origin = Qv_Host_Screen_Client_Origin_Of(record);
  const Qv_Host_Size size = Qv_Host_Client_Size_Of(record);
  return {origin.x, origin.y, origin.x + size.width, origin.y + size.height};
}

}  // namespace

void Qv_Host_Composite(Qv_Host_Screen_Pixels& target, const Qv_Host_Window_Record& record, Qv_Host_Rect clip,
                       bool draw_frames) {
  // Returning here leaves out the whole subtree, also children that are themselves marked visible.
  if (!(record.style & Qv_Host_Style_Visible) || (record.style & Qv_Host_Style_Minimised)) return;
  const Qv_Host_Rect frame = Qv_Host_Frame_Rect(record.id);
  if (draw_frames) {
    fill(target, frame.Intersected(clip), frame_colour);
    // The caption style may hold more than one bit, and a window needs all of them to get the
    // band.
    if ((record.style & Qv_Host_Style_Caption) == Qv_Host_Style_Caption) {
      const Qv_Host_Borders borders = Qv_Host_Borders_For(record.style, record.extended_style);
      // The left border serves as the thickness above the caption too, since the top border
      // includes the caption. With left 4 and top 23 the band covers rows 4 to 22 of the frame.
      const Qv_Host_Rect caption{frame.left + borders.left, frame.top + borders.left, frame.right - borders.right,
                                 frame.top + borders.top};
      fill(target, caption.Intersected(clip), caption_colour);
    }
  }
  const Qv_Host_Rect client = screen_client_rect(record).Intersected(clip).Intersected(frame);
  if (record.store) {
    // The origin stays unclipped so that store pixels keep their place: with the client at x 100
    // and a clip from x 120, the first pixel read is store column 20.
    const Qv_Host_Point store_origin = Qv_Host_Screen_Client_Origin_Of(record);
    const Qv_Host_Rect shown = client.Intersected(target.area);
    for (int y = shown.top; y < shown.bottom; ++y)
      for (int x = shown.left; x < shown.right; ++x)
        target.At_Screen(x, y) = record.store->Pixel(x - store_origin.x, y - store_origin.y);
  }
  if (client.Is_Empty()) return;
  // Children are listed front first, so going backwards lets the front ones overwrite those
  // behind.
  for (auto child = record.children.rbegin(); child != record.children.rend(); ++child)
    if (const Qv_Host_Window_Record* inner = Qv_Host_Record(*child)) Qv_Host_Composite(target, *inner, client, draw_frames);
}

Qv_Host_Screen_Pixels Qv_Host_Client_Pixels(const Qv_Host_Window_Record& record) {
  Qv_Host_Screen_Pixels target;
  target.area = screen_client_rect(record);
  // White stays wherever the store is missing or smaller than the client area.
  target.pixels.assign(static_cast<std::size_t>(target.area.Width()) * target.area.Height(), Qv_Host_White);
  if (record.store) {
    for (int y = 0; y < std::min(target.area.Height(), record.store->Height()); ++y)
      for (int x = 0; x < std::min(target.area.Width(), record.store->Width()); ++x)
        target.At_Screen(target.area.left + x, target.area.top + y) = record.store->Pixel(x, y);
  }
  for (auto child = record.children.rbegin(); child != record.children.rend(); ++child)
    if (const Qv_Host_Window_Record* inner = Qv_Host_Record(*child))
      Qv_Host_Composite(target, *inner, target.area, false);
  return target;
}
