// Mix modes and ternary raster operations: how drawn pixels combine with
// the pixels under them, bit by bit on the 24 colour bits. The codes are
// kept as data: a mix code's or an operation's truth table is its value.
#pragma once

#include <cstdint>

#include "host/types.h"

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
