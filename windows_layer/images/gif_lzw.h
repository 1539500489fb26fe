// The LZW decoder of GIF image data and the raster its pixels fill.
#pragma once

#include <cstdint>

#include "windows_layer/images/dib.h"
#include "windows_layer/images/image_file.h"

// Places decoded pixels into a table DIB: left to right along a row, then on
// to the next row: the one below, or for an interlaced image the rows of four
// passes that start at rows 0, 4, 2 and 1 with steps 8, 8, 4 and 2. A pass
// that starts below the last row is skipped; pixels after the last row of the
// last pass are dropped.
class Qv_Gif_Raster {
 public:
  Qv_Gif_Raster(Qv_Dib& dib, bool interlaced) : dib_(dib), interlaced_(interlaced) {}

  void Put(int index);

 private:
  void Next_Row();

  Qv_Dib& dib_;
  bool interlaced_;
  int x_ = 0;
  int y_ = 0;
  int pass_ = 0;       // interlace pass, 0 to 3
  bool full_ = false;  // every row has been filled
};

enum class Qv_Lzw_Outcome {
  Done,            // the end code or the empty sub-block that closes the data
  Truncated,       // the file ended inside the data
  Chain_Too_Long,  // a code's string would exceed the 4,093-entry output stack
};

// The most pixels that the LZW sub-blocks ahead of the cursor can decode to,
// found without decoding: every code is at least minimum_code_size + 1 bits
// wide and gives at most the longest string the decoder builds. A sub-block
// cut short by the end of the file counts with the bytes it has.
int64_t Qv_Gif_Lzw_Pixel_Bound(Qv_Byte_Cursor data, int minimum_code_size);

// Decodes the sub-blocks of LZW data (length byte, bytes; a length of 0 ends
// them) that follow the minimum code size byte (2 to 8). Codes are read least
// significant bit first. Each decoded pixel is masked with the colour mask (the
// colour count minus 1) before it goes to the raster. Until the first clear
// code the previous code counts as 0.
Qv_Lzw_Outcome Qv_Decode_Gif_Lzw(Qv_Byte_Cursor& data, int minimum_code_size, int colour_mask,
                                 Qv_Gif_Raster& raster);
