/*
 * Turns BMP bytes into a DIB and a DIB back into BMP bytes. Reading checks the headers first, then
 * that the masks, the colour table and the pixel rows lie inside the input, and only then makes
 * the DIB. The data is copied, so the result does not point into the input. Bit-field pixels are
 * converted to 24 bits, while other rows are copied as they stand and then cleared of indices past
 * the table. The functions that take a path add only the file access around those that work on
 * bytes.
 */
#include "windows_layer/images/bmp_file.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

constexpr uint32_t Bmp_Signature = 0x4D42;  // "BM"
constexpr size_t File_Header_Size = 14;
constexpr uint32_t Uncompressed = 0;
constexpr uint32_t Bit_Fields = 3;  // 16- or 32-bit pixels with a mask for each channel
constexpr uint32_t Bit_Field_Header_Size = 52;  // headers from this size hold the masks themselves

Qv_Image_File_Read Fail(const std::string& why) { return Qv_Image_File_Read::Failure("BMP: " + why); }

// Table images may hold indices past a short table; those read as index 0.
void Clear_Indices_Beyond_Table(Qv_Dib& dib) {
  // A full table needs no scan, since no index the pixels can hold lies beyond it. A 4-bit image
  // with 10 colours is scanned, and its indices 10 to 15 become 0.
  if (dib.Bit_Count() > 8 || dib.Colour_Count() >= (1 << dib.Bit_Count())) return;
  for (int y = 0; y < dib.Height(); ++y) {
    for (int x = 0; x < dib.Width(); ++x) {
      if (dib.Index_At(x, y) >= dib.Colour_Count()) dib.Set_Index_At(x, y, 0);
    }
  }
}

// One channel of bit-field pixels: the channel's bits, shifted down, scaled
// from 0..maximum to 0..255. An empty mask gives 0.
class Bit_Field {
 public:
  // An empty mask gets the maximum 1, so that Of never divides by 0. For the mask 0xF800 the shift
  // is 11 and the maximum 31.
  explicit Bit_Field(uint32_t mask)
      : mask_(mask), shift_(mask != 0 ? std::countr_zero(mask) : 0), maximum_(mask != 0 ? mask >> shift_ : 1) {}
  uint8_t Of(uint32_t pixel) const {
    // The product is taken in 64 bits because a mask may cover all 32 bits. With the mask 0xF800,
    // the pixel 0x8000 gives 16, and 16 * 255 / 31 is 131.
    return static_cast<uint8_t>(uint64_t{(pixel & mask_) >> shift_} * 255 / maximum_);
  }

 private:
  uint32_t mask_;
  int shift_;
  uint64_t maximum_;
};

// Copies bit-field rows into the rows of a 24-bit DIB.
void Convert_Bit_Fields(const uint8_t* rows, size_t stride, bool top_down, int bit_count, const uint32_t masks[3],
                        Qv_Dib& dib) {
  const Bit_Field red(masks[0]), green(masks[1]), blue(masks[2]);
  for (int y = 0; y < dib.Height(); ++y) {
    // Stored row 0 is the bottom one, so a top-down file is read from its last row: with height 3,
    // stored row 0 comes from file row 2.
    const size_t file_row = top_down ? static_cast<size_t>(dib.Height() - 1 - y) : static_cast<size_t>(y);
    // This stride belongs to the 16- or 32-bit rows of the file. The 24-bit output rows have their
    // own, which Stored_Row applies.
    const uint8_t* in = rows + file_row * stride;
    uint8_t* out = dib.Stored_Row(y);
    for (int x = 0; x < dib.Width(); ++x) {
      const uint32_t pixel = bit_count == 16 ? Qv_Little_16(in + 2 * x) : Qv_Little_32(in + 4 * x);
      out[3 * x] = blue.Of(pixel);
      out[3 * x + 1] = green.Of(pixel);
      out[3 * x + 2] = red.Of(pixel);
    }
  }
}

void Put_16(std::vector<uint8_t>& out, uint32_t value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}

void Put_32(std::vector<uint8_t>& out, uint32_t value) {
  Put_16(out, value);
  Put_16(out, value >> 16);
}

}  // namespace

Qv_Image_File_Read Qv_Read_Bmp(std::span<const uint8_t> file) {
  const size_t length = file.size();
  if (length < File_Header_Size) return Fail("file header runs past end of file");
  const uint8_t* bytes = file.data();
  if (Qv_Little_16(bytes) != Bmp_Signature) return Fail("not a BMP file (signature is not \"BM\")");
  const uint32_t pixel_offset = Qv_Little_32(bytes + 10);

  if (length < File_Header_Size + Qv_Dib::Header_Size) return Fail("information header runs past end of file");
  const uint8_t* info = bytes + File_Header_Size;
  const uint32_t header_size = Qv_Little_32(info);
  if (header_size < Qv_Dib::Header_Size) {
    return Fail("information header size " + std::to_string(header_size) + " is below 40");
  }
  // The length is at least 54 here, so the subtraction cannot wrap.
  if (header_size > length - File_Header_Size) return Fail("information header runs past end of file");

  const int64_t width = static_cast<int32_t>(Qv_Little_32(info + 4));
  // Held in 64 bits so that negating the lowest height, -2147483648, does not overflow.
  const int64_t stored_height = static_cast<int32_t>(Qv_Little_32(info + 8));
  const uint32_t planes = Qv_Little_16(info + 12);
  const int bit_count = static_cast<int>(Qv_Little_16(info + 14));
  const uint32_t compression = Qv_Little_32(info + 16);
  const uint32_t colours_used = Qv_Little_32(info + 32);

  if (planes != 1) return Fail("plane count " + std::to_string(planes) + " is not 1");
  if (compression != Uncompressed && compression != Bit_Fields) {
    return Fail("compression " + std::to_string(compression) + " is not supported");
  }
  const bool top_down = stored_height < 0;
  const int64_t height = top_down ? -stored_height : stored_height;
  // An unknown bit count gives 0 colours here and is refused by Shape_Problem below. In 64 bits a
  // count such as 4294967295 is refused too, instead of turning negative.
  const int64_t colour_count = colours_used != 0 ? colours_used : Qv_Dib::Default_Colour_Count(bit_count);
  const std::string problem = Qv_Dib::Shape_Problem(width, height, bit_count, colour_count);
  if (!problem.empty()) return Fail(problem);
  const int table_count = static_cast<int>(colour_count);

  size_t table_start = File_Header_Size + header_size;
  uint32_t masks[3] = {};
  if (compression == Bit_Fields) {
    if (bit_count != 16 && bit_count != 32) {
      return Fail("bit fields need 16 or 32 bits per pixel, not " + std::to_string(bit_count));
    }
    const uint8_t* at = info + 40;
    // Headers of 40 to 51 bytes have the three masks right after them, which moves the table 12
    // bytes on. Larger headers hold the masks at offset 40, and the table start stays.
    if (header_size < Bit_Field_Header_Size) {
      if (12 > length - table_start) return Fail("bit field masks run past end of file");
      at = bytes + table_start;
      table_start += 12;
    }
    for (int i = 0; i < 3; ++i) masks[i] = Qv_Little_32(at + 4 * i);
  }
  const size_t table_bytes = 4 * static_cast<size_t>(table_count);
  if (table_bytes > length - table_start) return Fail("colour table runs past end of file");
  // The pixels follow the table unless the header points further into the file.
  const size_t pixel_start = std::max<size_t>(table_start + table_bytes, pixel_offset);
  const size_t stride = static_cast<size_t>(Qv_Dib::Stride_For(width, bit_count));
  // The accepted shape bounds both factors, 65535 and 16384 at most, so the product stays below
  // 2^30.
  const size_t pixel_bytes = stride * static_cast<size_t>(height);
  // The first test keeps the subtraction in the second from wrapping when the header's offset
  // points past the end.
  if (pixel_start > length || pixel_bytes > length - pixel_start) return Fail("pixel data runs past end of file");

  Qv_Image_File_Read read;
  // The shape accepted above also holds at 24 bits: the widest 16-bit row, 16384 pixels, becomes
  // 49152 bytes, under the limit of 65535. The result can therefore be used without a test.
  read.dib = Qv_Dib::Make(static_cast<int>(width), static_cast<int>(height),
                          compression == Bit_Fields ? 24 : bit_count, table_count);
  Qv_Dib& dib = *read.dib;
  dib.Keep_Descriptive_Fields(info);
  for (int i = 0; i < table_count; ++i) {
    const uint8_t* entry = bytes + table_start + 4 * static_cast<size_t>(i);
    dib.Set_Colour(i, {entry[0], entry[1], entry[2], 0});
  }
  if (compression == Bit_Fields) {
    Convert_Bit_Fields(bytes + pixel_start, stride, top_down, bit_count, masks, dib);
    return read;
  }
  for (int y = 0; y < dib.Height(); ++y) {
    const size_t file_row = top_down ? static_cast<size_t>(dib.Height() - 1 - y) : static_cast<size_t>(y);
    // Both strides come from Stride_For with the same width and bit count, so a whole row is
    // copied at once, padding included.
    std::memcpy(dib.Stored_Row(y), bytes + pixel_start + file_row * stride, stride);
  }
  Clear_Indices_Beyond_Table(dib);
  return read;
}

Qv_Image_File_Read Qv_Read_Bmp_File(const char* path) {
  std::string message;
  const auto bytes = Qv_Load_Image_File(path, "BMP", message);
  if (!bytes) return Qv_Image_File_Read::Failure(message);
  return Qv_Read_Bmp(*bytes);
}

std::vector<uint8_t> Qv_Bmp_File_Bytes(const Qv_Dib& dib) {
  const std::span<const uint8_t> block = dib.Block();
  // With 256 colours the pixels start at 14 + 40 + 1024 = 1078.
  const uint32_t pixel_offset = static_cast<uint32_t>(File_Header_Size + Qv_Dib::Header_Size + 4 * dib.Colour_Count());
  const uint32_t file_size = pixel_offset + static_cast<uint32_t>(dib.Stride()) * static_cast<uint32_t>(dib.Height());
  std::vector<uint8_t> out;
  out.reserve(file_size);
  Put_16(out, Bmp_Signature);
  Put_32(out, file_size);
  Put_16(out, 0);
  Put_16(out, 0);
  Put_32(out, pixel_offset);
  out.insert(out.end(), block.begin(), block.end());
  return out;
}

bool Qv_Write_Bmp_File(const Qv_Dib& dib, const char* path) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path, "wb"), std::fclose);
  if (!file) return false;
  const std::vector<uint8_t> bytes = Qv_Bmp_File_Bytes(dib);
  if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) return false;
  // Buffered bytes may be written only at the close, so its result decides success too. The
  // release keeps the pointer from closing the file a second time.
  return std::fclose(file.release()) == 0;
}
