// Pens, brushes, mix modes and raster operations: the drawing tools a
// Qv_Host_Context applies. Pens and brushes are small values; selecting one
// into a context copies it.
#pragma once

#include <cstdint>
#include <optional>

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

// Mix modes: how a pen stroke or a brush interior combines with the pixels
// under it, bit by bit on the colour. For code c in 1..16 the result bit is
// bit (2 * pen bit + destination bit) of (c - 1).
namespace Qv_Host_Mix {
constexpr int Black = 1;                 // 0
constexpr int Not_Or = 2;                // not (pen or dest)
constexpr int Dest_And_Not_Pen = 3;      // dest and not pen
constexpr int Not_Pen = 4;               // not pen
constexpr int Pen_And_Not_Dest = 5;      // pen and not dest
constexpr int Not_Dest = 6;              // not dest
constexpr int Xor = 7;                   // pen xor dest
constexpr int Not_And = 8;               // not (pen and dest)
constexpr int And = 9;                   // pen and dest
constexpr int Not_Xor = 10;              // not (pen xor dest)
constexpr int Dest = 11;                 // dest unchanged
constexpr int Dest_Or_Not_Pen = 12;      // dest or not pen
constexpr int Copy = 13;                 // pen
constexpr int Pen_Or_Not_Dest = 14;      // pen or not dest
constexpr int Or = 15;                   // pen or dest
constexpr int White = 16;                // all bits set
constexpr bool Is_Valid(int code) { return code >= 1 && code <= 16; }
}  // namespace Qv_Host_Mix

// The mix of pen colour and destination pixel for a valid code, on the 24
// colour bits.
constexpr std::uint32_t Qv_Host_Apply_Mix(int code, std::uint32_t pen, std::uint32_t dest) {
  const unsigned table = static_cast<unsigned>(code - 1);
  std::uint32_t result = 0;
  if (table & 1) result |= ~pen & ~dest;
  if (table & 2) result |= ~pen & dest;
  if (table & 4) result |= pen & ~dest;
  if (table & 8) result |= pen & dest;
  return result & Qv_Host_Colour_Bits;
}

// Ternary raster operations for blits and pattern fills. Byte 2 of the code
// is the truth table: the result bit is bit (4 * pattern bit + 2 * source
// bit + destination bit) of that byte. The other bytes are carried as data.
namespace Qv_Host_Rop {
constexpr std::uint32_t Source_Copy = 0x00CC0020;         // source
constexpr std::uint32_t Source_Or = 0x00EE0086;           // source or dest
constexpr std::uint32_t Source_Xor = 0x00660046;          // source xor dest
constexpr std::uint32_t Source_And = 0x008800C6;          // source and dest
constexpr std::uint32_t Dest_And_Not_Source = 0x00220326;  // dest and not source
constexpr std::uint32_t Blackness = 0x00000042;           // 0
constexpr std::uint32_t Whiteness = 0x00FF0062;           // all bits set
constexpr std::uint32_t Dest_Only = 0x00AA0029;           // dest unchanged
constexpr std::uint32_t Pattern_Copy = 0x00F00021;        // brush
constexpr std::uint32_t Pattern_Xor = 0x005A0049;         // brush xor dest
constexpr std::uint32_t Dest_Invert = 0x00550009;         // not dest
constexpr std::uint8_t Truth_Table(std::uint32_t rop) { return static_cast<std::uint8_t>(rop >> 16); }
constexpr bool Uses_Source(std::uint32_t rop) {
  const std::uint8_t t = Truth_Table(rop);
  return ((t >> 2) & 0x33) != (t & 0x33);
}
constexpr bool Uses_Pattern(std::uint32_t rop) {
  const std::uint8_t t = Truth_Table(rop);
  return ((t >> 4) & 0x0F) != (t & 0x0F);
}
}  // namespace Qv_Host_Rop

// The result of a ternary raster operation on pattern, source and
// destination words, on the 24 colour bits.
constexpr std::uint32_t Qv_Host_Apply_Rop(std::uint32_t rop, std::uint32_t pattern, std::uint32_t source,
                                          std::uint32_t dest) {
  const unsigned table = Qv_Host_Rop::Truth_Table(rop);
  std::uint32_t result = 0;
  for (unsigned minterm = 0; minterm < 8; ++minterm) {
    if (!((table >> minterm) & 1)) continue;
    std::uint32_t p = (minterm & 4) ? pattern : ~pattern;
    std::uint32_t s = (minterm & 2) ? source : ~source;
    std::uint32_t d = (minterm & 1) ? dest : ~dest;
    result |= p & s & d;
  }
  return result & Qv_Host_Colour_Bits;
}
