// Builders for small GIF and BMP files, good and bad, for the image-file tests.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace image_files_test {

using Bytes = std::vector<uint8_t>;

inline void Put_16(Bytes& out, uint32_t value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}

inline void Put_32(Bytes& out, uint32_t value) {
  Put_16(out, value);
  Put_16(out, value >> 16);
}

// Packs codes of the given widths least significant bit first.
inline Bytes Pack_Codes(const std::vector<std::pair<int, int>>& codes_and_widths) {
  Bytes out;
  uint32_t held = 0;
  int count = 0;
  for (auto [code, width] : codes_and_widths) {
    held |= static_cast<uint32_t>(code) << count;
    count += width;
    while (count >= 8) {
      out.push_back(static_cast<uint8_t>(held));
      held >>= 8;
      count -= 8;
    }
  }
  if (count > 0) out.push_back(static_cast<uint8_t>(held));
  return out;
}

// A plain LZW encoder for GIF data. It tracks the code width the way a reader
// does (a reader adds each table entry one code later than the writer), and
// starts a new table with a clear code when the table is full.
inline Bytes Lzw_Encode(const std::vector<uint8_t>& pixels, int minimum_code_size) {
  const int clear = 1 << minimum_code_size;
  const int end = clear + 1;
  std::vector<std::pair<int, int>> codes;
  int reader_free = clear + 2;
  int reader_width = minimum_code_size + 1;
  bool reader_has_previous = false;
  auto emit = [&](int code) {
    codes.push_back({code, reader_width});
    if (code == clear) {
      reader_free = clear + 2;
      reader_width = minimum_code_size + 1;
      reader_has_previous = false;
    } else if (code != end && !reader_has_previous) {
      reader_has_previous = true;
    } else if (code != end && reader_free < 4096) {
      if (++reader_free >= (1 << reader_width) && reader_width < 12) ++reader_width;
    }
  };
  std::map<std::pair<int, int>, int> table;
  int next = clear + 2;
  emit(clear);
  if (!pixels.empty()) {
    int string = pixels[0];
    for (size_t i = 1; i < pixels.size(); ++i) {
      const auto known = table.find({string, pixels[i]});
      if (known != table.end()) {
        string = known->second;
        continue;
      }
      emit(string);
      if (next < 4096) {
        table[{string, pixels[i]}] = next++;
      } else {
        emit(clear);
        table.clear();
        next = clear + 2;
      }
      string = pixels[i];
    }
    emit(string);
  }
  emit(end);
  return Pack_Codes(codes);
}

// Frames data as sub-blocks of at most 255 bytes followed by the empty one.
inline Bytes Sub_Blocks(const Bytes& data) {
  Bytes out;
  for (size_t at = 0; at < data.size(); at += 255) {
    const size_t length = std::min<size_t>(255, data.size() - at);
    out.push_back(static_cast<uint8_t>(length));
    out.insert(out.end(), data.begin() + static_cast<long>(at), data.begin() + static_cast<long>(at + length));
  }
  out.push_back(0);
  return out;
}

struct Rgb {
  uint8_t red, green, blue;
};

// A colour table of 2^depth entries: entry i is (i, 255 - i, 3 i) (mod 256).
inline std::vector<Rgb> Test_Colours(int depth) {
  std::vector<Rgb> colours;
  for (int i = 0; i < (1 << depth); ++i) {
    colours.push_back({static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>(3 * i)});
  }
  return colours;
}

// The parts of a one-image GIF file, each of which a test may change.
struct Gif_File {
  int width = 2;
  int height = 2;
  int global_depth = 2;   // 0: no global colour table
  int local_depth = 0;    // 0: no local colour table
  bool interlaced = false;
  int minimum_code_size = 2;
  std::vector<uint8_t> pixels = {0, 1, 2, 3};  // row by row, top first, in file order
  int transparent_index = -1;                   // -1: no graphic control extension
  Bytes before_image;                           // extra blocks before the image
  Bytes data;                                   // LZW sub-blocks; empty: encode the pixels

  Bytes Build() const {
    Bytes out = {'G', 'I', 'F', '8', '9', 'a'};
    Put_16(out, static_cast<uint32_t>(width));
    Put_16(out, static_cast<uint32_t>(height));
    out.push_back(global_depth > 0 ? static_cast<uint8_t>(0x80 | (global_depth - 1)) : 0);
    out.push_back(0);  // background
    out.push_back(0);  // aspect
    if (global_depth > 0) Put_Table(out, global_depth);
    if (transparent_index >= 0) {
      out.insert(out.end(), {0x21, 0xF9, 4, 1, 0, 0, static_cast<uint8_t>(transparent_index), 0});
    }
    out.insert(out.end(), before_image.begin(), before_image.end());
    out.push_back(0x2C);
    Put_16(out, 0);
    Put_16(out, 0);
    Put_16(out, static_cast<uint32_t>(width));
    Put_16(out, static_cast<uint32_t>(height));
    uint8_t flags = interlaced ? 0x40 : 0;
    if (local_depth > 0) flags = static_cast<uint8_t>(flags | 0x80 | (local_depth - 1));
    out.push_back(flags);
    if (local_depth > 0) Put_Table(out, local_depth, 7);
    out.push_back(static_cast<uint8_t>(minimum_code_size));
    const Bytes lzw = data.empty() ? Sub_Blocks(Lzw_Encode(pixels, minimum_code_size)) : data;
    out.insert(out.end(), lzw.begin(), lzw.end());
    out.push_back(0x3B);
    return out;
  }

  // The table of a depth; a local table's colours are shifted so it can be told apart.
  static void Put_Table(Bytes& out, int depth, uint8_t shift = 0) {
    for (const Rgb& c : Test_Colours(depth)) {
      out.insert(out.end(), {static_cast<uint8_t>(c.red + shift), c.green, c.blue});
    }
  }
};

// The parts of a BMP file, each of which a test may change. Sizes and offsets
// left at 0 are computed.
struct Bmp_File {
  uint16_t signature = 0x4D42;
  uint32_t file_size = 0;
  uint32_t pixel_offset = 0;
  uint32_t header_size = 40;
  int32_t width = 3;
  int32_t height = 2;
  uint16_t planes = 1;
  uint16_t bit_count = 8;
  uint32_t compression = 0;
  uint32_t colours_used = 4;
  std::vector<Rgb> table = Test_Colours(2);
  Bytes masks;    // bytes right after the header: the channel masks of bit fields
  Bytes gap;      // bytes between the colour table and the pixels
  Bytes pixels;   // stored rows; empty: one byte i for pixel i of each 8-bit row

  Bytes Build() const {
    const uint32_t stride = static_cast<uint32_t>((static_cast<int64_t>(width) * bit_count + 31) / 32 * 4);
    Bytes rows = pixels;
    if (rows.empty()) {
      const int64_t count = static_cast<int64_t>(stride) * (height < 0 ? -static_cast<int64_t>(height) : height);
      for (int64_t i = 0; i < count; ++i) rows.push_back(static_cast<uint8_t>(i % stride % 4));
    }
    Bytes out;
    Put_16(out, signature);
    const uint32_t offset = 14 + header_size + static_cast<uint32_t>(masks.size()) +
                            4 * static_cast<uint32_t>(table.size()) + static_cast<uint32_t>(gap.size());
    Put_32(out, file_size != 0 ? file_size : offset + static_cast<uint32_t>(rows.size()));
    Put_32(out, 0);
    Put_32(out, pixel_offset != 0 ? pixel_offset : offset);
    Put_32(out, header_size);
    Put_32(out, static_cast<uint32_t>(width));
    Put_32(out, static_cast<uint32_t>(height));
    Put_16(out, planes);
    Put_16(out, bit_count);
    Put_32(out, compression);
    Put_32(out, 0);  // image size
    Put_32(out, 2835);
    Put_32(out, 2835);
    Put_32(out, colours_used);
    Put_32(out, 0);
    out.resize(14 + header_size, 0);
    out.insert(out.end(), masks.begin(), masks.end());
    for (const Rgb& c : table) out.insert(out.end(), {c.blue, c.green, c.red, 0});
    out.insert(out.end(), gap.begin(), gap.end());
    out.insert(out.end(), rows.begin(), rows.end());
    return out;
  }
};

}  // namespace image_files_test
