// Saturating int arithmetic for coordinates and sizes read from slots. Any
// int may arrive there, so sums and differences are taken in 64 bits and
// clamped to the int range instead of wrapping round.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// The value, clamped to the int range.
constexpr int Qv_Clamp_To_Int(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

constexpr int Qv_Saturating_Add(int a, int b) { return Qv_Clamp_To_Int(std::int64_t{a} + b); }
constexpr int Qv_Saturating_Sub(int a, int b) { return Qv_Clamp_To_Int(std::int64_t{a} - b); }
