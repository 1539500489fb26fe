// Qv_Host_Bitmap: an owning store of pixels that the raster draws into,
// either in colour or with one bit per pixel.
//
// Every pixel is one 32-bit word. A colour pixel is a colour reference
// 0x00BBGGRR. A one-bit pixel is 0x000000 (clear bit) or 0xFFFFFF (set
// bit), so the bitwise mix modes and raster operations work on both kinds
// alike and always leave a one-bit pixel at one of its two values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "host/types.h"

enum class Qv_Host_Bitmap_Kind { Colour, One_Bit };

// The bit a colour becomes when it is drawn into a one-bit bitmap as a pen,
// brush or text colour: set when its luminance (30% red, 59% green, 11%
// blue) is at least 128.
bool Qv_Host_Is_Light(Qv_Host_Colour colour);

class Qv_Host_Bitmap {
 public:
  // Limits on each side and on the pixel count (256 MiB of pixels).
  static constexpr int max_side = 16384;
  static constexpr std::int64_t max_pixels = std::int64_t{1} << 26;

  // A bitmap of the size, every pixel black (clear). Null when a side is
  // negative or beyond max_side, the pixel count beyond max_pixels, or a
  // bitmap failure is injected (Qv_Host_Fault::Bitmap).
  static std::unique_ptr<Qv_Host_Bitmap> Make(Qv_Host_Size size, Qv_Host_Bitmap_Kind kind);
  // A one-bit bitmap from packed rows: `row_bytes` bytes a row, top row
  // first, the leftmost pixel in the most significant bit of each byte.
  // Rows padded to 16 bits have row_bytes = (width + 15) / 16 * 2. Null as
  // for Make, and when row_bytes cannot hold a row.
  static std::unique_ptr<Qv_Host_Bitmap> From_Packed_Rows(Qv_Host_Size size, const std::uint8_t* rows,
                                                          int row_bytes);

  Qv_Host_Bitmap(const Qv_Host_Bitmap&) = delete;
  Qv_Host_Bitmap& operator=(const Qv_Host_Bitmap&) = delete;
  // An explicit copy of size, kind and pixels (no fault is injected here).
  std::unique_ptr<Qv_Host_Bitmap> Copy() const;

  int Width() const { return size_.width; }
  int Height() const { return size_.height; }
  Qv_Host_Size Size() const { return size_; }
  Qv_Host_Rect Bounds() const { return {0, 0, size_.width, size_.height}; }
  Qv_Host_Bitmap_Kind Kind() const { return kind_; }
  bool Is_One_Bit() const { return kind_ == Qv_Host_Bitmap_Kind::One_Bit; }
  // 1 for a one-bit bitmap, 24 for colour (the colour depth the display
  // reports; the store itself keeps a word a pixel).
  int Bits_Per_Pixel() const { return Is_One_Bit() ? 1 : 24; }

  // The pixel at (x, y); black outside the bitmap.
  Qv_Host_Colour Pixel(int x, int y) const;
  // True for a set bit of a one-bit bitmap, or a non-black colour pixel.
  bool Bit(int x, int y) const { return Pixel(x, y) != 0; }
  // Stores a pixel inside the bitmap (nothing outside). A one-bit bitmap
  // stores Qv_Host_Is_Light of the colour.
  void Set_Pixel(int x, int y, Qv_Host_Colour colour);
  // Sets every pixel (a one-bit bitmap as for Set_Pixel).
  void Fill(Qv_Host_Colour colour);

  // The words of row y, Width() of them; y must lie inside the bitmap.
  std::uint32_t* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * size_.width; }
  const std::uint32_t* Row(int y) const {
    return pixels_.data() + static_cast<std::size_t>(y) * size_.width;
  }

  // The pixel value a colour becomes in this bitmap: the colour's 24 bits,
  // or black/white by Qv_Host_Is_Light for a one-bit bitmap.
  Qv_Host_Colour Stored(Qv_Host_Colour colour) const;

 private:
  Qv_Host_Bitmap(Qv_Host_Size size, Qv_Host_Bitmap_Kind kind);

  Qv_Host_Size size_;
  Qv_Host_Bitmap_Kind kind_;
  std::vector<std::uint32_t> pixels_;  // rows top to bottom, Width() words a row
};
