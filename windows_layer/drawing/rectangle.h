// Rectangles of integer pixel coordinates and the rules the clip code and
// the drawing code share: right and bottom are exclusive, a rectangle whose
// right is not beyond its left (or bottom not below its top) is empty, an
// empty intersection is the all-zero rectangle, and a union with an empty
// rectangle is the other one.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

struct Qv_Rect {
  int left = 0;    // first column inside
  int top = 0;     // first row inside
  int right = 0;   // first column outside
  int bottom = 0;  // first row outside

  // The rectangle at (left, top) of the given size. The far edges are
  // computed in 64 bits and held to the int range, so a huge size gives the
  // largest rectangle that fits instead of wrapping round.
  static Qv_Rect From_Size(int left, int top, int width, int height);

  bool Is_Empty() const { return right <= left || bottom <= top; }
  bool Has_Point(int x, int y) const { return left <= x && x < right && top <= y && y < bottom; }

  // The common part; the all-zero rectangle when the two do not meet.
  Qv_Rect Intersected(const Qv_Rect& other) const;
  // The smallest rectangle holding both; an empty one adds nothing, and two
  // empty ones give the all-zero rectangle.
  Qv_Rect United(const Qv_Rect& other) const;

  bool operator==(const Qv_Rect&) const = default;
};

// Inline: the clip tests of every redraw walk build and meet rectangles.
inline Qv_Rect Qv_Rect::From_Size(int left, int top, int width, int height) {
  const auto clamped_sum = [](int start, int length) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{start} + length, INT_MIN, INT_MAX));
  };
  return {left, top, clamped_sum(left, width), clamped_sum(top, height)};
}

inline Qv_Rect Qv_Rect::Intersected(const Qv_Rect& other) const {
  const Qv_Rect common{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                       std::min(bottom, other.bottom)};
  return common.Is_Empty() ? Qv_Rect{} : common;
}
