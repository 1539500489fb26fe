/*
 * Reads the first image of a GIF into a DIB and ignores what follows it. After the signature, the
 * screen descriptor and an optional global table, a loop skips extensions until it meets an image.
 * All steps share one cursor, so each must consume exactly its own bytes. A local table replaces
 * the global one, and a transparent index noted on the way is applied after decoding. The DIB
 * takes the size of the image itself, not that of the logical screen.
 */
#include "windows_layer/images/gif_file.h"

#include <cstring>
#include <string>
#include <vector>

#include "windows_layer/images/gif_lzw.h"

namespace {

constexpr uint8_t Extension_Introducer = 0x21;  // '!'
constexpr uint8_t Image_Separator = 0x2C;       // ','
constexpr uint8_t Trailer = 0x3B;               // ';'
constexpr uint8_t Graphic_Control_Label = 0xF9;
constexpr uint8_t Comment_Label = 0xFE;

Qv_Image_File_Read Fail(const std::string& why) { return Qv_Image_File_Read::Failure("GIF: " + why); }

// A colour table in file order (red, green, blue).
struct Gif_Colours {
  int depth = 0;  // bits per table index, 1 to 8; 0 while there is no table
  std::vector<Qv_Dib_Colour> entries;
};

// Reads the table that a descriptor's flags announce (bit 7 set, size in bits 0-2).
bool Read_Colour_Table(Qv_Byte_Cursor& in, uint8_t flags, Gif_Colours& colours) {
  // Flags 0x87 give depth 8, 256 entries and 768 bytes. The depth is set before the bytes are
  // known to be there, so `colours` must not be used after a false result; both callers give up
  // then.
  colours.depth = (flags & 7) + 1;
  const size_t count = size_t{1} << colours.depth;
  const uint8_t* rgb;
  if (!in.Take(3 * count, rgb)) return false;
  colours.entries.resize(count);
  for (size_t i = 0; i < count; ++i) colours.entries[i] = {rgb[3 * i + 2], rgb[3 * i + 1], rgb[3 * i], 0};
  return true;
}

// Skips data sub-blocks (length byte, bytes) up to the empty one.
bool Skip_Sub_Blocks(Qv_Byte_Cursor& in) {
  for (;;) {
    const std::optional<uint8_t> length = in.Byte();
    const uint8_t* bytes;
    // Success means that the empty sub-block was reached, which leaves the cursor on the byte
    // after it.
    if (!length || !in.Take(*length, bytes)) return false;
    if (*length == 0) return true;
  }
}

// Depths that a DIB does not have go up to the next one it has: 3 becomes 4, and 5 becomes 8.
int Dib_Bit_Count(int gif_depth) {
  if (gif_depth < 2) return 1;
  if (gif_depth <= 4) return 4;
  return 8;
}

std::string Hex_Byte(uint8_t byte) {
  static constexpr char digits[] = "0123456789ABCDEF";
  return std::string("0x") + digits[byte >> 4] + digits[byte & 15];
}

}  // namespace

Qv_Image_File_Read Qv_Read_Gif(std::span<const uint8_t> file) {
  Qv_Byte_Cursor in(file);
  const uint8_t* field;
  if (!in.Take(6, field)) return Fail("signature runs past end of file");
  // The three version bytes after "GIF" are not compared, so any version is accepted.
  if (std::memcmp(field, "GIF", 3) != 0) return Fail("not a GIF file (signature is not \"GIF\")");
  if (!in.Take(7, field)) return Fail("logical screen descriptor runs past end of file");
  Gif_Colours colours;
  if ((field[4] & 0x80) && !Read_Colour_Table(in, field[4], colours)) {
    return Fail("global colour table runs past end of file");
  }

  bool transparent = false;
  int transparent_index = 0;
  for (;;) {
    const std::optional<uint8_t> block = in.Byte();
    if (!block) return Fail("file ends before an image");
    if (*block == Trailer) return Fail("trailer comes before any image");

    if (*block == Extension_Introducer) {
      const std::optional<uint8_t> label = in.Byte();
      if (!label) return Fail("extension runs past end of file");
      if (*label == Graphic_Control_Label) {
        // Block size, flags, delay (2 bytes), transparent index.
        if (!in.Take(5, field)) return Fail("graphic control extension runs past end of file");
        // field[0] is the block size, which puts the flags in field[1] and the index in field[4].
        // The index is only noted here, because a local table may still change how many colours
        // there are.
        if (field[1] & 1) {
          transparent = true;
          transparent_index = field[4];
        }
      } else if (*label != Comment_Label) {
        // These extensions start with a header block before their sub-blocks. A comment has none:
        // an empty comment is a lone zero byte, and taking that for a header would read on past
        // the comment's end.
        const std::optional<uint8_t> length = in.Byte();
        if (!length || !in.Take(*length, field)) return Fail("extension runs past end of file");
      }
      // After a graphic control extension this consumes the empty sub-block that closes it.
      if (!Skip_Sub_Blocks(in)) return Fail("extension runs past end of file");
      continue;
    }
    if (*block != Image_Separator) return Fail("unknown block " + Hex_Byte(*block));

    // Left (2 bytes), top (2), width (2), height (2), flags (1).
    if (!in.Take(9, field)) return Fail("image descriptor runs past end of file");
    const int width = static_cast<int>(Qv_Little_16(field + 4));
    const int height = static_cast<int>(Qv_Little_16(field + 6));
    const uint8_t flags = field[8];
    const std::string limit = " is outside 1 to " + std::to_string(Qv_Dib::Max_Side);
    // The 16-bit fields can hold 0 and values up to 65535, so both ends need the test.
    if (width < 1 || width > Qv_Dib::Max_Side) return Fail("image width " + std::to_string(width) + limit);
    if (height < 1 || height > Qv_Dib::Max_Side) return Fail("image height " + std::to_string(height) + limit);
    if (int64_t{width} * height > Qv_Dib::Max_Pixels) {
      return Fail("image of " + std::to_string(width) + " by " + std::to_string(height) +
                  " pixels is larger than the limit of " + std::to_string(Qv_Dib::Max_Pixels) + " pixels");
    }
    if ((flags & 0x80) && !Read_Colour_Table(in, flags, colours)) {
      return Fail("local colour table runs past end of file");
    }
    // With neither a global nor a local table, index 0 is drawn black and index 1 white.
    if (colours.depth == 0) {
      colours.depth = 1;
      colours.entries = {{0, 0, 0, 0}, {255, 255, 255, 0}};
    }
    const std::optional<uint8_t> minimum_code_size = in.Byte();
    if (!minimum_code_size) return Fail("image data runs past end of file");
    if (*minimum_code_size < 2 || *minimum_code_size > 8) {
      return Fail("LZW minimum code size " + std::to_string(*minimum_code_size) + " is outside 2 to 8");
    }

    // Refused before the pixels are allocated, so that a few bytes of data
    // cannot claim a huge image.
    const int64_t pixel_count = int64_t{width} * height;
    const int64_t most_pixels = Qv_Gif_Lzw_Pixel_Bound(in, *minimum_code_size);
    if (most_pixels < pixel_count) {
      return Fail("image data can give at most " + std::to_string(most_pixels) + " of the " +
                  std::to_string(pixel_count) + " pixels of a " + std::to_string(width) + " by " +
                  std::to_string(height) + " image");
    }

    const int colour_count = static_cast<int>(colours.entries.size());
    Qv_Image_File_Read read;
    // The table always fits the chosen bit count: depth 3 gives 8 entries in a 4-bit DIB, which
    // may have 16. The colour count stays 8, so indices 8 to 15 lie outside the table.
    read.dib = Qv_Dib::Make(width, height, Dib_Bit_Count(colours.depth), colour_count);
    if (!read.dib) return Fail("image of " + std::to_string(width) + " by " + std::to_string(height) + " cannot be held");
    for (int i = 0; i < colour_count; ++i) read.dib->Set_Colour(i, colours.entries[static_cast<size_t>(i)]);

    // Bit 6 of the flags marks an image whose rows are stored interlaced.
    Qv_Gif_Raster raster(*read.dib, (flags & 0x40) != 0);
    // The limit passed is the highest index in the table, 7 for 8 colours. An outcome other than
    // Done fails the whole read, so a partly decoded image is not returned.
    switch (Qv_Decode_Gif_Lzw(in, *minimum_code_size, colour_count - 1, raster)) {
      case Qv_Lzw_Outcome::Done: break;
      case Qv_Lzw_Outcome::Truncated: return Fail("image data runs past end of file");
      case Qv_Lzw_Outcome::Chain_Too_Long: return Fail("LZW code string is longer than 4093 pixels");
    }
    // The table is final by now. With 4 colours a noted index of 7 is dropped, so a reported index
    // can be looked up in the table.
    if (transparent && transparent_index < colour_count) {
      read.transparent = true;
      read.transparent_index = transparent_index;
    }
    return read;
  }
}

Qv_Image_File_Read Qv_Read_Gif_File(const char* path) {
  std::string message;
  const auto bytes = Qv_Load_Image_File(path, "GIF", message);
  // The loader's message is passed on as it is, without the prefix that Fail adds.
  if (!bytes) return Qv_Image_File_Read::Failure(message);
  return Qv_Read_Gif(*bytes);
}
