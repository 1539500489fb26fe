// The 8 by 8 one-bit patterns of the gray stipples: 17 grays from all bits
// set (index 0) to all clear (index 16), pattern i having 64 - 4 i set bits,
// and a diagonal pattern (index -1). A pattern brush paints clear bits in the
// text colour and set bits in the back colour, so a higher index is a darker
// gray when the text colour is black.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr int Qv_Gray_Stipple_Count = 17;
inline constexpr int Qv_Diagonal_Stipple_Index = -1;

// The gray index of a percentage: -1 (the diagonal) below 0, 16 from 100 on,
// otherwise percent x 16 / 100 rounded down.
int Qv_Gray_Index_Of_Percent(int percent);

// The eight rows of pattern `index` (0 to 16, or -1 for the diagonal), top
// row first, the leftmost pixel in the most significant bit; any other index
// gives the diagonal.
const std::array<uint8_t, 8>& Qv_Stipple_Rows(int index);

// The same rows padded to 16 bits (each row byte followed by a zero byte), as
// one-bit bitmaps take them.
std::array<uint8_t, 16> Qv_Stipple_Word_Rows(int index);
