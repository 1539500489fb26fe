// The testing interface: pixels of windows and of the composited desktop.
#include <utility>

#include "host/internal/composite.h"
#include "host/internal/window_internals.h"
#include "host/testing/host_test.h"

namespace Qv_Host_Test {

Image Window_Image(Qv_Host_Window window) {
  Image image;
  const Qv_Host_Window_Record* record = Qv_Host_Record(window);
  // An unknown window, or one without a pixel store, gives a 0 by 0 image and no error.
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
  // The pixels are moved into the screen buffer for compositing and moved back at the end; the
  // image's width and height stay valid meanwhile.
  Qv_Host_Screen_Pixels screen{{0, 0, image.width, image.height}, std::move(image.pixels)};
  const Qv_Host_Window_Record& desktop = *Qv_Host_Record(host.desktop);
  // Children are listed front to back, so the walk runs in reverse and nearer windows paint over
  // those behind them.
  for (auto child = desktop.children.rbegin(); child != desktop.children.rend(); ++child)
    if (const Qv_Host_Window_Record* record = Qv_Host_Record(*child))
      Qv_Host_Composite(screen, *record, screen.area, draw_frames);
  image.pixels = std::move(screen.pixels);
  return image;
}

Qv_Host_Colour Pixel(Qv_Host_Window window, int x, int y) {
  const Qv_Host_Window_Record* record = Qv_Host_Record(window);
  // Black also stands for a missing window or store, so a test that expects black can't tell the
  // two apart.
  return record == nullptr || !record->store ? Qv_Host_Black : record->store->Pixel(x, y);
}

}  // namespace Qv_Host_Test
