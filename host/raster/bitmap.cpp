/*
 * Allocates pixel stores within fixed limits and reduces each colour to the form its store keeps.
 * Make checks the size before the private constructor allocates; single-pixel writes and fills
 * then go through Stored.
 */
#include "host/raster/bitmap.h"

#include <algorithm>

#include "host/faults.h"

bool Qv_Host_Is_Light(Qv_Host_Colour colour) {
  // The weights add up to 100, so comparing with 128 * 100 avoids a division. Full green gives 59
  // * 255 = 15045 and is light; full red gives 7650 and is dark.
  int weighted = 30 * Qv_Host_Red(colour) + 59 * Qv_Host_Green(colour) + 11 * Qv_Host_Blue(colour);
  return weighted >= 128 * 100;
}

Qv_Host_Bitmap::Qv_Host_Bitmap(Qv_Host_Size size, Qv_Host_Bitmap_Kind kind)
    : size_(size), kind_(kind), pixels_(static_cast<std::size_t>(size.width) * size.height, 0) {}

std::unique_ptr<Qv_Host_Bitmap> Qv_Host_Bitmap::Make(Qv_Host_Size size, Qv_Host_Bitmap_Kind kind) {
  if (size.width < 0 || size.height < 0 || size.width > max_side || size.height > max_side) return nullptr;
  // Needed besides the side limits: 16384 by 16384 passes those but is 2^28 pixels, above 2^26.
  // The product is taken in 64 bits.
  if (std::int64_t{size.width} * size.height > max_pixels) return nullptr;
  if (Qv_Host_Take_Fault(Qv_Host_Fault::Bitmap)) return nullptr;
  return std::unique_ptr<Qv_Host_Bitmap>(new Qv_Host_Bitmap(size, kind));
}

std::unique_ptr<Qv_Host_Bitmap> Qv_Host_Bitmap::From_Packed_Rows(Qv_Host_Size size, const std::uint8_t* rows,
                                                                 int row_bytes) {
  // Counts bits, so a width of 9 needs at least 2 bytes a row. Negative sizes are left for Make to
  // refuse.
  if (rows == nullptr || row_bytes < 0 || std::int64_t{row_bytes} * 8 < size.width) return nullptr;
  std::unique_ptr<Qv_Host_Bitmap> bitmap = Make(size, Qv_Host_Bitmap_Kind::One_Bit);
  if (!bitmap) return nullptr;
  for (int y = 0; y < size.height; ++y) {
    const std::uint8_t* packed = rows + static_cast<std::size_t>(y) * row_bytes;
    std::uint32_t* row = bitmap->Row(y);
    for (int x = 0; x < size.width; ++x) {
      // Pixel 10 is in byte 1, shifted right by 7 - 2 = 5.
      row[x] = (packed[x >> 3] >> (7 - (x & 7))) & 1 ? Qv_Host_White : Qv_Host_Black;
    }
  }
  return bitmap;
}

std::unique_ptr<Qv_Host_Bitmap> Qv_Host_Bitmap::Copy() const {
  std::unique_ptr<Qv_Host_Bitmap> copy(new Qv_Host_Bitmap(size_, kind_));
  copy->pixels_ = pixels_;
  return copy;
}

Qv_Host_Colour Qv_Host_Bitmap::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= size_.width || y >= size_.height) return Qv_Host_Black;
  return Row(y)[x];
}

void Qv_Host_Bitmap::Set_Pixel(int x, int y, Qv_Host_Colour colour) {
  if (x < 0 || y < 0 || x >= size_.width || y >= size_.height) return;
  Row(y)[x] = Stored(colour);
}

void Qv_Host_Bitmap::Fill(Qv_Host_Colour colour) { std::fill(pixels_.begin(), pixels_.end(), Stored(colour)); }

Qv_Host_Colour Qv_Host_Bitmap::Stored(Qv_Host_Colour colour) const {
  if (Is_One_Bit()) return Qv_Host_Is_Light(colour) ? Qv_Host_White : Qv_Host_Black;
  return colour & Qv_Host_Colour_Bits;
}
