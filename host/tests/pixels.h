// Helpers for pixel tests of the raster: small bitmaps drawn as text.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "host/raster/bitmap.h"
#include "host/raster/context.h"

namespace Qv_Host_Testing {

constexpr Qv_Host_Colour paper = Qv_Host_Rgb(200, 200, 200);  // '.'
constexpr Qv_Host_Colour ink = Qv_Host_Rgb(200, 0, 0);        // 'P'
constexpr Qv_Host_Colour fill = Qv_Host_Rgb(0, 0, 200);       // 'B'

inline std::unique_ptr<Qv_Host_Bitmap> Paper(int width, int height, Qv_Host_Colour colour = paper) {
  auto bitmap = Qv_Host_Bitmap::Make({width, height}, Qv_Host_Bitmap_Kind::Colour);
  bitmap->Fill(colour);
  return bitmap;
}

// One line a row, each pixel one character: '.' paper, 'P' ink, 'B' fill,
// the given extra colours by their letters, '?' for any other colour.
inline std::string Picture(const Qv_Host_Bitmap& bitmap, std::map<Qv_Host_Colour, char> extra = {}) {
  extra.emplace(paper, '.');
  extra.emplace(ink, 'P');
  extra.emplace(fill, 'B');
  std::string text;
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      auto found = extra.find(bitmap.Pixel(x, y));
      text += found == extra.end() ? '?' : found->second;
    }
    text += '\n';
  }
  return text;
}

// A context on the bitmap with an ink pen of the width (or none when
// width < 0) and a fill brush.
inline Qv_Host_Context Inked(Qv_Host_Bitmap& bitmap, int pen_width) {
  Qv_Host_Context context = Qv_Host_Context::For_Bitmap(bitmap);
  context.Select_Pen(pen_width < 0 ? Qv_Host_Pen::None() : *Qv_Host_Pen::Make(pen_width, ink));
  context.Select_Brush(*Qv_Host_Brush::Make_Solid(fill));
  return context;
}

inline int Count(const Qv_Host_Bitmap& bitmap, Qv_Host_Colour colour) {
  int n = 0;
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) n += bitmap.Pixel(x, y) == colour;
  }
  return n;
}

}  // namespace Qv_Host_Testing
