/*
 * Turns the LZW codes of GIF image data into pixels and places them in the rows of a DIB. The
 * decoder gathers bits from the sub-blocks, cuts codes from them, unwinds each code's string
 * backwards onto a stack and pops it into the raster, which keeps the drawing position itself. The
 * pixel bound works on its own copy of the cursor, so it can be asked for before decoding without
 * moving the caller's place in the data.
 */
#include "windows_layer/images/gif_lzw.h"

#include <algorithm>
#include <array>

void Qv_Gif_Raster::Put(int index) {
  if (full_) return;
  dib_.Set_Index_At(x_, y_, index);
  if (++x_ == dib_.Width()) {
    x_ = 0;
    Next_Row();
  }
}

// An interlaced image of height 3 is filled in the order 0, 2, 1: the step from row 0 gives 8,
// pass 1 would start at row 4 and is passed over, pass 2 gives row 2 and pass 3 row 1. After the
// last pass pass_ is 4, past the end of both tables, so Put must test full_ first.
void Qv_Gif_Raster::Next_Row() {
  if (!interlaced_) {
    full_ = ++y_ >= dib_.Height();
    return;
  }
  static constexpr int pass_start[4] = {0, 4, 2, 1};
  static constexpr int pass_step[4] = {8, 8, 4, 2};
  y_ += pass_step[pass_];
  while (y_ >= dib_.Height()) {
    if (++pass_ == 4) {
      full_ = true;
      return;
    }
    y_ = pass_start[pass_];
  }
}

namespace {

constexpr int Table_Size = 4096;   // codes are at most 12 bits
constexpr int Longest_Chain = 4093;
// A chain of Longest_Chain + 1 entries plus the first character of the code
// being defined.
constexpr int Longest_String = Longest_Chain + 2;

// The string table and output stack of one decoding, zeroed at the start so
// that codes chased below the clear code read defined entries.
struct Lzw_Tables {
  std::array<uint16_t, Table_Size> prefix{};
  std::array<uint8_t, Table_Size> suffix{};
  std::array<uint8_t, Table_Size> stack{};
};

}  // namespace

int64_t Qv_Gif_Lzw_Pixel_Bound(Qv_Byte_Cursor data, int minimum_code_size) {
  int64_t byte_count = 0;
  for (;;) {
    const std::optional<uint8_t> length = data.Byte();
    if (!length || *length == 0) break;
    const size_t present = std::min<size_t>(*length, data.Remaining());
    const uint8_t* bytes;
    data.Take(present, bytes);
    byte_count += static_cast<int64_t>(present);
  }
  // For 100 bytes at minimum code size 2 this gives 800 / 3 = 266 codes, hence at most 266 * 4095
  // = 1,089,270 pixels.
  const int64_t most_codes = byte_count * 8 / (minimum_code_size + 1);
  return most_codes * Longest_String;
}

Qv_Lzw_Outcome Qv_Decode_Gif_Lzw(Qv_Byte_Cursor& data, int minimum_code_size, int colour_mask,
                                 Qv_Gif_Raster& raster) {
  Lzw_Tables tables;
  const int clear_code = 1 << minimum_code_size;
  const int end_code = clear_code + 1;
  int free_code = clear_code + 2;
  int code_size = minimum_code_size + 1;
  int code_limit = 1 << code_size;
  int previous = 0;
  bool has_previous = true;  // false only right after a clear code
  int first_character = 0;
  uint32_t held_bits = 0;
  int held_count = 0;

  for (;;) {
    const std::optional<uint8_t> length = data.Byte();
    if (!length) return Qv_Lzw_Outcome::Truncated;
    if (*length == 0) return Qv_Lzw_Outcome::Done;
    const uint8_t* bytes;
    if (!data.Take(*length, bytes)) return Qv_Lzw_Outcome::Truncated;

    for (int i = 0; i < *length; ++i) {
      held_bits |= static_cast<uint32_t>(bytes[i]) << held_count;
      held_count += 8;
      while (held_count >= code_size) {
        int code = static_cast<int>(held_bits & ((1u << code_size) - 1));
        held_bits >>= code_size;
        held_count -= code_size;

        if (code == end_code) return Qv_Lzw_Outcome::Done;
        if (code == clear_code) {
          code_size = minimum_code_size + 1;
          code_limit = 1 << code_size;
          free_code = clear_code + 2;
          has_previous = false;
          continue;
        }
        if (!has_previous) {
          first_character = code & colour_mask;
          raster.Put(first_character);
          previous = code;
          has_previous = true;
          continue;
        }

        const int code_read = code;
        int depth = 0;
        if (code >= free_code) {
          // The code being defined now: the previous string plus its own first character.
          tables.stack[depth++] = static_cast<uint8_t>(first_character);
          // The character pushed first is popped last, so after the string "AB" a code not yet
          // defined gives "ABA".
          code = previous;
        }
        while (code > colour_mask) {
          // The last push allowed here brings depth to 4094 and the first character makes it 4095,
          // which still fits the stack.
          if (code >= Table_Size || depth > Longest_Chain) return Qv_Lzw_Outcome::Chain_Too_Long;
          tables.stack[depth++] = tables.suffix[code];
          code = tables.prefix[code];
        }
        first_character = code & colour_mask;
        tables.stack[depth++] = static_cast<uint8_t>(first_character);
        while (depth > 0) raster.Put(tables.stack[--depth]);

        if (free_code < Table_Size) {
          tables.prefix[free_code] = static_cast<uint16_t>(previous);
          tables.suffix[free_code] = static_cast<uint8_t>(first_character);
          // With minimum code size 2 the first free code is 6 and codes have 3 bits; once 6 and 7
          // are defined, free_code is 8 and codes have 4. At 12 bits the width stays, and after
          // entry 4095 the table is frozen until a clear code.
          if (++free_code >= code_limit && code_size < 12) {
            code_limit <<= 1;
            ++code_size;
          }
        }
        previous = code_read;
      }
    }
  }
}
