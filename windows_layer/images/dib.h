// Device-independent bitmaps (DIBs): the in-memory form of image files and of
// images read back from device bitmaps. One block holds the 40-byte information
// header, the colour table (4 bytes an entry: blue, green, red, 0) and the pixel
// rows, bottom row first, each row padded to a multiple of 4 bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

// One colour-table entry in the order a DIB stores it.
struct Qv_Dib_Colour {
  uint8_t blue = 0;
  uint8_t green = 0;
  uint8_t red = 0;
  uint8_t reserved = 0;  // always 0
};

// A block of bytes that starts zeroed. It comes from the allocator's zeroed
// memory, so a large image costs only the pages its pixels touch.
class Qv_Zeroed_Block {
 public:
  // Throws std::bad_alloc when the memory cannot be had.
  explicit Qv_Zeroed_Block(size_t size);
  Qv_Zeroed_Block(const Qv_Zeroed_Block& other);
  Qv_Zeroed_Block& operator=(const Qv_Zeroed_Block& other);
  Qv_Zeroed_Block(Qv_Zeroed_Block&& other) noexcept = default;
  Qv_Zeroed_Block& operator=(Qv_Zeroed_Block&& other) noexcept = default;
  ~Qv_Zeroed_Block() = default;

  uint8_t* data() { return bytes_.get(); }
  const uint8_t* data() const { return bytes_.get(); }
  size_t size() const { return size_; }

 private:
  struct Free {
    void operator()(uint8_t* bytes) const;
  };
  std::unique_ptr<uint8_t[], Free> bytes_;
  size_t size_;
};

class Qv_Dib {
 public:
  static constexpr int Header_Size = 40;
  static constexpr int Max_Side = 16384;      // largest width and height accepted
  static constexpr int Max_Stride = 65535;    // row bytes are kept in a 16-bit field
  static constexpr int Max_Colours = 256;     // largest colour table
  // Largest width times height: the most pixels a host bitmap holds, so
  // every DIB can be drawn.
  static constexpr int64_t Max_Pixels = int64_t{1} << 26;

  // Why a DIB of this shape cannot be made ("width 0 is outside 1 to 16384",
  // "row of 65536 bytes does not fit 16 bits", "image of 16384 by 16384
  // pixels is larger than the limit of 67108864 pixels", ...), or an empty text when it
  // can. Sizes are taken in 64 bits so that file fields never overflow here.
  static std::string Shape_Problem(int64_t width, int64_t height, int bit_count, int64_t colour_count);

  // A zero-filled DIB (every pixel index 0, every table entry black) of a shape
  // that Shape_Problem accepts; nothing for any other shape.
  static std::optional<Qv_Dib> Make(int width, int height, int bit_count, int colour_count);

  // Row bytes for a width and bit count: (width x bits + 31) / 32 x 4.
  static int64_t Stride_For(int64_t width, int bit_count);
  // Colour count of a header: biClrUsed when not 0, else 2, 16 or 256 for 1, 4
  // and 8 bits per pixel and 0 for deeper pixels.
  static int Default_Colour_Count(int bit_count);

  int Width() const { return width_; }
  int Height() const { return height_; }
  int Bit_Count() const { return bit_count_; }
  int Colour_Count() const { return colour_count_; }
  int Stride() const { return stride_; }
  // An image of one or two colours is drawn as a monochrome bitmap; every other
  // image (including true-colour ones, which have no table) in colour.
  bool Is_Monochrome() const { return colour_count_ == 1 || colour_count_ == 2; }

  Qv_Dib_Colour Colour(int index) const;
  void Set_Colour(int index, Qv_Dib_Colour colour);

  // Row y counted from the bottom, as stored.
  uint8_t* Stored_Row(int y);
  const uint8_t* Stored_Row(int y) const;
  // Row y counted from the top, as displayed.
  uint8_t* Row(int y) { return Stored_Row(height_ - 1 - y); }
  const uint8_t* Row(int y) const { return Stored_Row(height_ - 1 - y); }

  // Colour-table index of pixel (x, y from the top); only for 1, 4 and 8 bits.
  int Index_At(int x, int y) const;
  void Set_Index_At(int x, int y, int index);
  // Takes from a checked information header the fields that describe the
  // image without shaping it: the resolution in pixels per metre and the
  // count of important colours.
  void Keep_Descriptive_Fields(const uint8_t* header);

  // Colour of pixel (x, y from the top) as 0x00BBGGRR. Table images look the
  // index up (an index beyond the table gives 0); 16-bit pixels are 5-5-5.
  uint32_t Colour_At(int x, int y) const;

  // The whole block: header, colour table, pixels.
  std::span<const uint8_t> Block() const { return {block_.data(), block_.size()}; }
  std::span<uint8_t> Pixels();
  std::span<const uint8_t> Pixels() const;

 private:
  Qv_Dib(int width, int height, int bit_count, int colour_count);
  size_t Table_Offset() const { return Header_Size; }
  size_t Pixel_Offset() const { return Header_Size + 4 * static_cast<size_t>(colour_count_); }

  int width_;
  int height_;
  int bit_count_;
  int colour_count_;
  int stride_;
  Qv_Zeroed_Block block_;
};
