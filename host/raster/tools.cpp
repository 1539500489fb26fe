/*
 * Builds the pen and brush values that a context draws with. The stock makers always succeed,
 * while the others first ask for an injected fault and then return an empty optional. Colours
 * passed in are masked to the colour bits.
 */
#include "host/raster/tools.h"

#include <algorithm>

#include "host/faults.h"
#include "host/raster/bitmap.h"

Qv_Host_Pen Qv_Host_Pen::Black() {
  Qv_Host_Pen pen;
  pen.none_ = false;
  pen.width_ = 1;
  pen.colour_ = Qv_Host_Black;
  return pen;
}

std::optional<Qv_Host_Pen> Qv_Host_Pen::Make(int width, Qv_Host_Colour colour) {
  if (Qv_Host_Take_Fault(Qv_Host_Fault::Pen)) return std::nullopt;
  Qv_Host_Pen pen;
  pen.none_ = false;
  // A width of -3 becomes 0, which still draws a thin line, and 5000 becomes 4096.
  pen.width_ = std::clamp(width, 0, max_width);
  pen.colour_ = colour & Qv_Host_Colour_Bits;
  return pen;
}

Qv_Host_Brush Qv_Host_Brush::White() {
  Qv_Host_Brush brush;
  brush.style_ = Style::Solid;
  brush.colour_ = Qv_Host_White;
  return brush;
}

std::optional<Qv_Host_Brush> Qv_Host_Brush::Make_Solid(Qv_Host_Colour colour) {
  if (Qv_Host_Take_Fault(Qv_Host_Fault::Brush)) return std::nullopt;
  Qv_Host_Brush brush;
  brush.style_ = Style::Solid;
  brush.colour_ = colour & Qv_Host_Colour_Bits;
  return brush;
}

std::optional<Qv_Host_Brush> Qv_Host_Brush::Make_Pattern(const Qv_Host_Bitmap& pattern) {
  if (Qv_Host_Take_Fault(Qv_Host_Fault::Brush)) return std::nullopt;
  Qv_Host_Brush brush;
  brush.style_ = Style::Pattern;
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      // Pixel (3, 2) sets bit 2 * 8 + 3 = 19; Pattern_Row(2) shifts down by 16 and finds it as bit
      // 3.
      if (pattern.Bit(x, y)) brush.pattern_ |= std::uint64_t{1} << (y * 8 + x);
    }
  }
  return brush;
}
