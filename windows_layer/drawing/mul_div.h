// The multiply-then-divide of colour and font arithmetic: a x b / c in 64
// bits, rounded half away from zero.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <limits>

// -1 when c is 0 or the result does not fit an int.
inline int Qv_Mul_Div(int a, int b, int c) {
  if (c == 0) return -1;
  const int64_t product = int64_t{a} * b;
  const int64_t divisor = c;
  const bool negative = (product < 0) != (divisor < 0);
  const int64_t magnitude = (std::abs(product) + std::abs(divisor) / 2) / std::abs(divisor);
  const int64_t result = negative ? -magnitude : magnitude;
  if (result < std::numeric_limits<int>::min() || result > std::numeric_limits<int>::max()) return -1;
  return static_cast<int>(result);
}
