// Pens and brushes: the drawing tools a Qv_Host_Context applies, with the
// mix modes and raster operations they combine by (mix_modes.h). Pens and
// brushes are small values; selecting one into a context copies it.
#pragma once

#include <cstdint>
#include <optional>

#include "host/raster/mix_modes.h"
#include "host/types.h"

class Qv_Host_Bitmap;

// A pen draws outlines. Width 0 and 1 draw one-pixel lines; a wider pen
// draws round-capped strokes and, in box figures (rectangles, rounded
// rectangles, ellipses, arcs, chords, pies), a band of its width inside the
// box.
class Qv_Host_Pen {
 public:
  // Wider pens are clamped to this width.
  static constexpr int max_width = 4096;

  // The null pen: no outline at all.
  static Qv_Host_Pen None() { return Qv_Host_Pen(); }
  // The stock black one-pixel pen of a fresh context (cannot fail).
  static Qv_Host_Pen Black();
  // A pen of the colour; a negative width counts as 0, a width beyond
  // max_width as max_width. Empty when a pen failure is injected
  // (Qv_Host_Fault::Pen).
  static std::optional<Qv_Host_Pen> Make(int width, Qv_Host_Colour colour);

  bool Is_None() const { return none_; }
  int Width() const { return width_; }  // 0 for the null pen
  Qv_Host_Colour Colour() const { return colour_; }
  // True when the pen draws one-pixel lines (width 0 or 1).
  bool Is_Thin() const { return width_ <= 1; }

 private:
  Qv_Host_Pen() = default;
  bool none_ = true;
  int width_ = 0;
  Qv_Host_Colour colour_ = Qv_Host_Black;
};

// A brush fills interiors: nothing, one colour, or an 8 by 8 one-bit
// pattern. A pattern paints its clear bits in the context's text colour and
// its set bits in the back colour, both always (the background mode does
// not apply), aligned so that pattern pixel (0, 0) lies at the context's
// logical (0, 0) and repeats every 8 pixels.
class Qv_Host_Brush {
 public:
  enum class Style { None, Solid, Pattern };

  // The null brush: interiors are left alone.
  static Qv_Host_Brush None() { return Qv_Host_Brush(); }
  // The stock white brush (cannot fail).
  static Qv_Host_Brush White();
  // Empty when a brush failure is injected (Qv_Host_Fault::Brush).
  static std::optional<Qv_Host_Brush> Make_Solid(Qv_Host_Colour colour);
  // The pattern is the top-left 8 by 8 pixels of the bitmap: a one-bit
  // bitmap's set bits, or a colour bitmap's non-black pixels, are set
  // pattern bits; pixels outside a smaller bitmap are clear. Empty when a
  // brush failure is injected.
  static std::optional<Qv_Host_Brush> Make_Pattern(const Qv_Host_Bitmap& pattern);

  Style Brush_Style() const { return style_; }
  bool Is_None() const { return style_ == Style::None; }
  Qv_Host_Colour Colour() const { return colour_; }  // Solid only
  // The bit of pattern pixel (x, y), both taken modulo 8 (Pattern only).
  bool Pattern_Bit(int x, int y) const { return (pattern_ >> ((y & 7) * 8 + (x & 7))) & 1; }
  // Pattern row y & 7: bit x is pattern pixel x.
  std::uint8_t Pattern_Row(int y) const { return static_cast<std::uint8_t>(pattern_ >> ((y & 7) * 8)); }

 private:
  Qv_Host_Brush() = default;
  Style style_ = Style::None;
  Qv_Host_Colour colour_ = Qv_Host_Black;
  std::uint64_t pattern_ = 0;  // bit 8 * y + x is pattern pixel (x, y)
};
