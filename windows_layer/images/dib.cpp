/*
 * Builds the single block that makes up a DIB and gives access to its parts. Make asks
 * Shape_Problem first and only then runs the private constructor, which sizes the zeroed block and
 * writes a header that agrees with it. Later calls find the table and the rows through offsets
 * derived from the colour count and the stride. Colour-table access checks its index, but the row
 * and pixel methods do not check x and y, so callers must keep them inside the image.
 */
#include "windows_layer/images/dib.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "host/raster/bitmap.h"

static_assert(Qv_Dib::Max_Pixels == Qv_Host_Bitmap::max_pixels && Qv_Dib::Max_Side == Qv_Host_Bitmap::max_side,
              "every DIB fits a host bitmap");

namespace {

// Storing byte by byte, low byte first, gives the file's byte order on every host and needs no
// alignment of `at`.
void Put_16(uint8_t* at, uint32_t value) {
  at[0] = static_cast<uint8_t>(value);
  at[1] = static_cast<uint8_t>(value >> 8);
}

void Put_32(uint8_t* at, uint32_t value) {
  Put_16(at, value);
  Put_16(at + 2, value >> 16);
}

bool Is_Known_Bit_Count(int bit_count) {
  switch (bit_count) {
    case 1: case 4: case 8: case 16: case 24: case 32: return true;
    default: return false;
  }
}

}  // namespace

// At least one byte is requested, because calloc may return null for size 0, which would be taken
// for a failed allocation.
Qv_Zeroed_Block::Qv_Zeroed_Block(size_t size)
    : bytes_(static_cast<uint8_t*>(std::calloc(size != 0 ? size : 1, 1))), size_(size) {
  if (!bytes_) throw std::bad_alloc();
}

Qv_Zeroed_Block::Qv_Zeroed_Block(const Qv_Zeroed_Block& other) : Qv_Zeroed_Block(other.size_) {
  std::memcpy(bytes_.get(), other.bytes_.get(), size_);
}

Qv_Zeroed_Block& Qv_Zeroed_Block::operator=(const Qv_Zeroed_Block& other) {
  // The copy is complete before the move assignment releases the old bytes, so a std::bad_alloc
  // leaves this block unchanged.
  if (this != &other) *this = Qv_Zeroed_Block(other);
  return *this;
}

// The bytes come from calloc, so they must go back through free and not delete[].
void Qv_Zeroed_Block::Free::operator()(uint8_t* bytes) const { std::free(bytes); }

int64_t Qv_Dib::Stride_For(int64_t width, int bit_count) {
  // Rounds the row up to whole 32-bit words: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 is 3
  // words, and the row takes 12 bytes.
  return (width * bit_count + 31) / 32 * 4;
}

int Qv_Dib::Default_Colour_Count(int bit_count) {
  switch (bit_count) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
  }
}

std::string Qv_Dib::Shape_Problem(int64_t width, int64_t height, int bit_count, int64_t colour_count) {
  const std::string limit = " is outside 1 to " + std::to_string(Max_Side);
  if (width < 1 || width > Max_Side) return "width " + std::to_string(width) + limit;
  if (height < 1 || height > Max_Side) return "height " + std::to_string(height) + limit;
  if (!Is_Known_Bit_Count(bit_count)) return "bit count " + std::to_string(bit_count) + " is not 1, 4, 8, 16, 24 or 32";
  // The bit count must be checked before it is used in this shift. A 4-bit image may have up to 16
  // colours.
  const int most = bit_count <= 8 ? 1 << bit_count : Max_Colours;
  if (colour_count < 0 || colour_count > most) {
    return "colour count " + std::to_string(colour_count) + " is outside 0 to " + std::to_string(most);
  }
  const int64_t stride = Stride_For(width, bit_count);
  // At 32 bits a width of 16384 passes the side limit but needs 65536 bytes a row, so it is
  // refused here.
  if (stride > Max_Stride) return "row of " + std::to_string(stride) + " bytes does not fit 16 bits";
  // Two sides within their limits can still be too much together: 16384 by 16384 is 2^28 pixels,
  // four times the limit.
  if (width * height > Max_Pixels) {
    return "image of " + std::to_string(width) + " by " + std::to_string(height) +
           " pixels is larger than the limit of " + std::to_string(Max_Pixels) + " pixels";
  }
  return {};
}

std::optional<Qv_Dib> Qv_Dib::Make(int width, int height, int bit_count, int colour_count) {
  if (!Shape_Problem(width, height, bit_count, colour_count).empty()) return std::nullopt;
  return Qv_Dib(width, height, bit_count, colour_count);
}

// Members are initialised in the order of their declaration. The size of block_ reads
// colour_count_ (through Pixel_Offset) and stride_, so both must stay declared before it.
Qv_Dib::Qv_Dib(int width, int height, int bit_count, int colour_count)
    : width_(width),
      height_(height),
      bit_count_(bit_count),
      colour_count_(colour_count),
      stride_(static_cast<int>(Stride_For(width, bit_count))),
      block_(Pixel_Offset() + static_cast<size_t>(stride_) * static_cast<size_t>(height)) {
  const size_t image_size = static_cast<size_t>(stride_) * static_cast<size_t>(height);
  uint8_t* header = block_.data();
  // Offsets 24, 28 and 36 are not written below; they stay 0 from the zeroed block until
  // Keep_Descriptive_Fields fills them.
  Put_32(header + 0, Header_Size);                      // biSize
  Put_32(header + 4, static_cast<uint32_t>(width));     // biWidth
  Put_32(header + 8, static_cast<uint32_t>(height));    // biHeight: positive, rows bottom-up
  Put_16(header + 12, 1);                               // biPlanes
  Put_16(header + 14, static_cast<uint32_t>(bit_count));
  Put_32(header + 16, 0);                               // biCompression: none
  Put_32(header + 20, static_cast<uint32_t>(image_size));
  Put_32(header + 32, static_cast<uint32_t>(colour_count));  // biClrUsed
}

void Qv_Dib::Keep_Descriptive_Fields(const uint8_t* header) {
  uint8_t* own = block_.data();
  // The size, depth and colour count are not taken over, because they must go on matching the
  // block as it was allocated. `header` must have 40 readable bytes.
  std::memcpy(own + 24, header + 24, 8);  // biXPelsPerMeter, biYPelsPerMeter
  std::memcpy(own + 36, header + 36, 4);  // biClrImportant
}

Qv_Dib_Colour Qv_Dib::Colour(int index) const {
  // An index outside the table reads as black, and Set_Colour ignores one.
  if (index < 0 || index >= colour_count_) return {};
  const uint8_t* entry = block_.data() + Table_Offset() + 4 * static_cast<size_t>(index);
  return {entry[0], entry[1], entry[2], 0};
}

void Qv_Dib::Set_Colour(int index, Qv_Dib_Colour colour) {
  if (index < 0 || index >= colour_count_) return;
  uint8_t* entry = block_.data() + Table_Offset() + 4 * static_cast<size_t>(index);
  entry[0] = colour.blue;
  entry[1] = colour.green;
  entry[2] = colour.red;
  entry[3] = 0;
}

uint8_t* Qv_Dib::Stored_Row(int y) {
  return block_.data() + Pixel_Offset() + static_cast<size_t>(y) * static_cast<size_t>(stride_);
}

const uint8_t* Qv_Dib::Stored_Row(int y) const {
  return block_.data() + Pixel_Offset() + static_cast<size_t>(y) * static_cast<size_t>(stride_);
}

std::span<uint8_t> Qv_Dib::Pixels() {
  return std::span<uint8_t>(block_.data(), block_.size()).subspan(Pixel_Offset());
}

std::span<const uint8_t> Qv_Dib::Pixels() const {
  return std::span<const uint8_t>(block_.data(), block_.size()).subspan(Pixel_Offset());
}

int Qv_Dib::Index_At(int x, int y) const {
  const uint8_t* row = Row(y);
  switch (bit_count_) {
    // The leftmost pixel is the highest bit: pixel 10 lies in byte 1 and is shifted down by 7 - 2
    // = 5.
    case 1: return (row[x / 8] >> (7 - x % 8)) & 1;
    case 4: return (row[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0xF;
    case 8: return row[x];
    default: return 0;
  }
}

void Qv_Dib::Set_Index_At(int x, int y, int index) {
  uint8_t* row = Row(y);
  switch (bit_count_) {
    case 1: {
      const uint8_t bit = static_cast<uint8_t>(0x80 >> (x % 8));
      row[x / 8] = static_cast<uint8_t>((index & 1) ? row[x / 8] | bit : row[x / 8] & ~bit);
      break;
    }
    case 4: {
      const int shift = x % 2 == 0 ? 4 : 0;
      // Clears and refills one half of the byte and keeps the neighbour's: index 0xA at x = 3
      // turns 0x57 into 0x5A.
      row[x / 2] = static_cast<uint8_t>((row[x / 2] & ~(0xF << shift)) | ((index & 0xF) << shift));
      break;
    }
    case 8: row[x] = static_cast<uint8_t>(index); break;
    default: break;
  }
}

uint32_t Qv_Dib::Colour_At(int x, int y) const {
  auto reference = [](uint32_t red, uint32_t green, uint32_t blue) { return red | green << 8 | blue << 16; };
  const uint8_t* row = Row(y);
  switch (bit_count_) {
    case 1: case 4: case 8: {
      const int index = Index_At(x, y);
      if (index >= colour_count_) return 0;
      const Qv_Dib_Colour c = Colour(index);
      return reference(c.red, c.green, c.blue);
    }
    case 16: {
      const uint32_t word = row[2 * x] | static_cast<uint32_t>(row[2 * x + 1]) << 8;
      // Repeats the top bits at the bottom so that the range reaches 255: 31 gives 248 | 7 = 255,
      // and 16 gives 128 | 4 = 132.
      auto widen = [](uint32_t five) { return five << 3 | five >> 2; };
      return reference(widen(word >> 10 & 31), widen(word >> 5 & 31), widen(word & 31));
    }
    case 24: return reference(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
    // The pixel's fourth byte is left out, which keeps the result within 0xFFFFFF.
    case 32: return reference(row[4 * x + 2], row[4 * x + 1], row[4 * x]);
    default: return 0;
  }
}
