// Text: the opaque extent box, then the glyph pixels of the selected font
// (or the default font) in the text colour, as runs through the clip.
#include <algorithm>

#include "host/fonts/font.h"
#include "host/raster/context.h"
#include "host/raster/geometry.h"
#include "host/raster/span_painter.h"

namespace {

// May still be null when there is no default font, so each caller tests the result before using
// it.
const Qv_Host_Font* Font_Of(const Qv_Host_Font* selected) { return selected ? selected : Qv_Host_Font::Default(); }

}  // namespace

// A negative count is measured as 0 bytes; without a font the extent is the value-initialised
// size.
Qv_Host_Size Qv_Host_Context::Text_Extent(const char* bytes, int count) const {
  const Qv_Host_Font* font = Font_Of(font_);
  if (font == nullptr) return {};
  return font->Extent(bytes, std::max(count, 0));
}

Qv_Host_Text_Metrics Qv_Host_Context::Text_Metrics() const {
  const Qv_Host_Font* font = Font_Of(font_);
  return font ? font->Metrics() : Qv_Host_Text_Metrics{};
}

void Qv_Host_Context::Text_Out(int x, int y, const char* bytes, int count) {
  const Qv_Host_Font* font = Font_Of(font_);
  if (font == nullptr || bytes == nullptr || count <= 0) return;
  Qv_Host_Span_Painter ink = Qv_Host_Span_Painter::For_Colour(*this, text_colour_, Qv_Host_Mix::Copy);
  if (!ink.Is_Active()) return;
  const Qv_Host_Point start = Qv_Host_Device_Point(x, y, origin_);
  const Qv_Host_Rect& clip = ink.Clip_Bounds();
  const Qv_Host_Text_Metrics& metrics = font->Metrics();

  // The box goes down before any ink, since glyphs painted first would be covered by it. Its rows
  // are cut to the clip beforehand, so a tall font far outside the clip costs no loop steps.
  if (back_opaque_) {
    Qv_Host_Span_Painter back = Qv_Host_Span_Painter::For_Colour(*this, back_colour_, Qv_Host_Mix::Copy);
    const std::int64_t right = std::int64_t{start.x} + font->Extent(bytes, count).width;
    const std::int64_t top = std::max<std::int64_t>(start.y, clip.top);
    const std::int64_t bottom = std::min<std::int64_t>(std::int64_t{start.y} + metrics.height, clip.bottom);
    for (std::int64_t row = top; row < bottom; ++row) back.Span(row, start.x, right);
  }

  // Positions are widened to 64 bits before adding, so text placed near the int limits cannot
  // overflow. With start.y 20 and ascent 12 the baseline is 32, and a glyph whose top is 9 has its
  // row 0 at 23.
  const std::int64_t baseline = std::int64_t{start.y} + metrics.ascent;
  std::int64_t pen_x = start.x;
  int used = 1;
  // Next_Glyph reports through `used` how many bytes it took, and that is the step of i. Leaving
  // early means pen_x has reached clip.right, so the underline below still spans the visible part.
  for (int i = 0; i < count && pen_x < clip.right; i += used) {
    const Qv_Host_Glyph& glyph = font->Next_Glyph(bytes + i, count - i, &used);
    const std::int64_t left = pen_x + glyph.left;
    // Skips glyphs wholly beside the clip: with clip.left 10, a glyph at left 6 and 4 wide ends at
    // 10, exclusive, and is passed over.
    if (left < clip.right && left + glyph.width > clip.left) {
      const std::int64_t top = baseline - glyph.top;
      for (const Qv_Host_Glyph::Run& run : glyph.runs) ink.Span(top + run.row, left + run.x0, left + run.x1);
    }
    // Skipped glyphs advance the pen too, or later ones would land too far left.
    pen_x += glyph.advance;
  }

  if (font->Is_Underlined()) {
    const std::int64_t first = baseline + font->Underline_Offset();
    for (int row = 0; row < font->Underline_Thickness(); ++row) ink.Span(first + row, start.x, pen_x);
  }
}
