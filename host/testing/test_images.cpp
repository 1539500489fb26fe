// The testing interface: pixels of windows and of the composited desktop.
#include <algorithm>

#include "host/internal/window_internals.h"
#include "host/testing/host_test.h"

namespace Qv_Host_Test {

namespace {

constexpr Qv_Host_Colour frame_colour = 0xC0C0C0;    // light grey
constexpr Qv_Host_Colour caption_colour = 0x800000;  // dark blue

void fill(Image& image, const Qv_Host_Rect& rect, Qv_Host_Colour colour) {
  const Qv_Host_Rect inside = rect.Intersected({0, 0, image.width, image.height});
  for (int y = inside.top; y < inside.bottom; ++y)
    std::fill_n(image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width + inside.left, inside.Width(),
                colour);
}

// Draws a window and its children into the image: `clip` is the screen area
// its parent lets it cover.
void composite(Image& image, const Qv_Host_Window_Record& record, Qv_Host_Rect clip, bool draw_frames) {
  if (!(record.style & Qv_Host_Style_Visible) || (record.style & Qv_Host_Style_Minimised)) return;
  const Qv_Host_Rect frame = Qv_Host_Frame_Rect(record.id);
  if (draw_frames) {
    fill(image, frame.Intersected(clip), frame_colour);
    if ((record.style & Qv_Host_Style_Caption) == Qv_Host_Style_Caption) {
      const Qv_Host_Borders borders = Qv_Host_Borders_For(record.style, record.extended_style);
      const Qv_Host_Rect caption{frame.left + borders.left, frame.top + borders.left, frame.right - borders.right,
                                 frame.top + borders.top};
      fill(image, caption.Intersected(clip), caption_colour);
    }
  }
  const Qv_Host_Point origin = Qv_Host_Screen_Client_Origin_Of(record);
  const Qv_Host_Size size = Qv_Host_Client_Size_Of(record);
  const Qv_Host_Rect client =
      Qv_Host_Rect{origin.x, origin.y, origin.x + size.width, origin.y + size.height}.Intersected(clip).Intersected(
          frame);
  if (record.store) {
    const Qv_Host_Rect shown = client.Intersected({0, 0, image.width, image.height});
    for (int y = shown.top; y < shown.bottom; ++y)
      for (int x = shown.left; x < shown.right; ++x)
        image.pixels[static_cast<std::size_t>(y) * image.width + x] = record.store->Pixel(x - origin.x, y - origin.y);
  }
  if (client.Is_Empty()) return;
  for (auto child = record.children.rbegin(); child != record.children.rend(); ++child)
    if (const Qv_Host_Window_Record* inner = Qv_Host_Record(*child)) composite(image, *inner, client, draw_frames);
}

}  // namespace

Image Window_Image(Qv_Host_Window window) {
  Image image;
  const Qv_Host_Window_Record* record = Qv_Host_Record(window);
  if (record == nullptr || !record->store) return image;
  image.width = record->store->Width();
  image.height = record->store->Height();
  image.pixels.reserve(static_cast<std::size_t>(image.width) * image.height);
  for (int y = 0; y < image.height; ++y)
    image.pixels.insert(image.pixels.end(), record->store->Row(y), record->store->Row(y) + image.width);
  return image;
}

Image Desktop_Image(bool draw_frames) {
  Qv_Host_State& host = Qv_Host();
  Image image = Window_Image(host.desktop);
  const Qv_Host_Window_Record& desktop = *Qv_Host_Record(host.desktop);
  const Qv_Host_Rect screen{0, 0, image.width, image.height};
  for (auto child = desktop.children.rbegin(); child != desktop.children.rend(); ++child)
    if (const Qv_Host_Window_Record* record = Qv_Host_Record(*child)) composite(image, *record, screen, draw_frames);
  return image;
}

Qv_Host_Colour Pixel(Qv_Host_Window window, int x, int y) {
  const Qv_Host_Window_Record* record = Qv_Host_Record(window);
  return record == nullptr || !record->store ? Qv_Host_Black : record->store->Pixel(x, y);
}

}  // namespace Qv_Host_Test
