/*
 * Joins two rectangles by their outermost edges, after dealing with empty ones, whose coordinates
 * must not count.
 */
#include "windows_layer/drawing/rectangle.h"

Qv_Rect Qv_Rect::United(const Qv_Rect& other) const {
  if (Is_Empty()) return other.Is_Empty() ? Qv_Rect{} : other;
  if (other.Is_Empty()) return *this;
  return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
          std::max(bottom, other.bottom)};
}
