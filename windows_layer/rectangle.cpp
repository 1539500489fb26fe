/*
 * Makes rectangles from an origin and a size and combines them, keeping computed edges in int
 * range and returning the default rectangle when an intersection or union is empty.
 */
#include "windows_layer/rectangle.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

int Clamped_Sum(int start, int length) {
  // Summed in 64 bits because int overflow is undefined: 2147483000 + 1000 gives 2147484000,
  // clamped to 2147483647.
  const std::int64_t sum = std::int64_t{start} + length;
  return static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX));
}

}  // namespace

Qv_Rect Qv_Rect::From_Size(int left, int top, int width, int height) {
  return {left, top, Clamped_Sum(left, width), Clamped_Sum(top, height)};
}

Qv_Rect Qv_Rect::Intersected(const Qv_Rect& other) const {
  const Qv_Rect common{std::max(left, other.left), std::max(top, other.top),
                       std::min(right, other.right), std::min(bottom, other.bottom)};
  return common.Is_Empty() ? Qv_Rect{} : common;
}

Qv_Rect Qv_Rect::United(const Qv_Rect& other) const {
  // An empty operand is left out, since its edges would still stretch the minimum and maximum
  // below.
  if (Is_Empty()) return other.Is_Empty() ? Qv_Rect{} : other;
  if (other.Is_Empty()) return *this;
  return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
          std::max(bottom, other.bottom)};
}
