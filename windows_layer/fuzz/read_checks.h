// What every image a reader gives must satisfy, checked by the fuzz targets:
// its shape is within the limits, its block holds exactly the header, the table
// and the rows, and (for images small enough to check quickly) every index is
// inside the table, every pixel has a colour, and writing it as a BMP file and
// reading that back gives the same block.
#pragma once

#include <algorithm>
#include <cstdlib>

#include "windows_layer/images/bmp_file.h"

inline constexpr int64_t Thorough_Check_Pixels = int64_t{1} << 18;

inline void Check_Read(const Qv_Image_File_Read& read) {
  if (!read.dib) {
    if (read.message.empty()) std::abort();
    return;
  }
  const Qv_Dib& dib = *read.dib;
  if (!read.message.empty()) std::abort();
  if (!Qv_Dib::Shape_Problem(dib.Width(), dib.Height(), dib.Bit_Count(), dib.Colour_Count()).empty()) std::abort();
  const size_t expected = Qv_Dib::Header_Size + 4 * static_cast<size_t>(dib.Colour_Count()) +
                          static_cast<size_t>(dib.Stride()) * static_cast<size_t>(dib.Height());
  if (dib.Block().size() != expected) std::abort();
  if (read.transparent && (read.transparent_index < 0 || read.transparent_index >= dib.Colour_Count())) std::abort();
  if (int64_t{dib.Width()} * dib.Height() > Thorough_Check_Pixels) return;
  for (int y = 0; y < dib.Height(); ++y) {
    for (int x = 0; x < dib.Width(); ++x) {
      if (dib.Bit_Count() <= 8 && dib.Index_At(x, y) >= dib.Colour_Count()) std::abort();
      if (dib.Colour_At(x, y) > 0xFFFFFF) std::abort();
    }
  }
  const Qv_Image_File_Read again = Qv_Read_Bmp(Qv_Bmp_File_Bytes(dib));
  if (!again.dib || !std::ranges::equal(again.dib->Block(), dib.Block())) std::abort();
}
