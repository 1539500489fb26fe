// What the image-file readers give back, and the whole-file load they share.
// Image files are outside input: a reader never stops the program and never
// reads past its bytes; a file it cannot use gives no image and a message.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "windows_layer/images/dib.h"

// The result of reading one image file.
struct Qv_Image_File_Read {
  std::optional<Qv_Dib> dib;   // the image; empty when the file gave none
  std::string message;         // empty on success, else why, e.g. "GIF: image descriptor runs past end of file"
  bool transparent = false;    // the file names a transparent colour (GIF graphic control)
  int transparent_index = 0;   // that colour's table index; always below the colour count

  static Qv_Image_File_Read Failure(std::string why) {
    Qv_Image_File_Read read;
    read.message = std::move(why);
    return read;
  }
};

// Largest image file read: a longer file is refused as soon as reading passes
// this many bytes, so no field of a file can make a reader allocate more.
inline constexpr size_t Qv_Image_File_Limit = size_t{256} << 20;

// Reads a whole file of at most Qv_Image_File_Limit bytes. On failure gives
// nothing and sets the message, which starts with the format's name:
// "BMP: cannot open file \"name\"", "BMP: cannot read file \"name\"" or
// "BMP: file is larger than the limit of N bytes".
std::optional<std::vector<uint8_t>> Qv_Load_Image_File(const char* path, const char* format,
                                                       std::string& message);

// Reads the bytes of a file in order; every read says whether the bytes were there.
class Qv_Byte_Cursor {
 public:
  explicit Qv_Byte_Cursor(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  // The next byte, or nothing at the end.
  std::optional<uint8_t> Byte() {
    if (offset_ >= bytes_.size()) return std::nullopt;
    return bytes_[offset_++];
  }
  // Points at the next count bytes and moves past them; false (and no move)
  // when fewer remain.
  bool Take(size_t count, const uint8_t*& at) {
    if (bytes_.size() - offset_ < count) return false;
    at = bytes_.data() + offset_;
    offset_ += count;
    return true;
  }
  size_t Remaining() const { return bytes_.size() - offset_; }

 private:
  std::span<const uint8_t> bytes_;
  size_t offset_ = 0;
};

// Little-endian fields of image-file headers.
inline uint32_t Qv_Little_16(const uint8_t* at) { return at[0] | static_cast<uint32_t>(at[1]) << 8; }
inline uint32_t Qv_Little_32(const uint8_t* at) { return Qv_Little_16(at) | Qv_Little_16(at + 2) << 16; }
