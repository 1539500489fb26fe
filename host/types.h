// Core value types of the host window system: points, sizes, rectangles,
// colours and window ids, shared by the window manager, the raster and the
// fonts. Only windows_layer/ includes host headers, besides host/ itself.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

// A window id. 0 means "no window"; ids increase and are never reused, so a
// stale id names no window at all.
using Qv_Host_Window = std::uint32_t;

// A colour reference 0x00BBGGRR: red in bits 0-7, green in 8-15, blue in
// 16-23; the top byte is 0 in every colour the host hands out.
using Qv_Host_Colour = std::uint32_t;

constexpr Qv_Host_Colour Qv_Host_Rgb(int red, int green, int blue) {
  return static_cast<Qv_Host_Colour>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int Qv_Host_Red(Qv_Host_Colour colour) { return colour & 0xFF; }
constexpr int Qv_Host_Green(Qv_Host_Colour colour) { return (colour >> 8) & 0xFF; }
constexpr int Qv_Host_Blue(Qv_Host_Colour colour) { return (colour >> 16) & 0xFF; }

constexpr Qv_Host_Colour Qv_Host_Black = 0x000000;
constexpr Qv_Host_Colour Qv_Host_White = 0xFFFFFF;
// The 24 colour bits; every pixel of a bitmap lies inside this mask.
constexpr Qv_Host_Colour Qv_Host_Colour_Bits = 0xFFFFFF;

struct Qv_Host_Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Qv_Host_Point&, const Qv_Host_Point&) = default;
};

struct Qv_Host_Size {
  int width = 0;
  int height = 0;
  friend bool operator==(const Qv_Host_Size&, const Qv_Host_Size&) = default;
};

// A rectangle of pixels: x in [left, right), y in [top, bottom). It is empty
// when right <= left or bottom <= top.
struct Qv_Host_Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool Is_Empty() const { return right <= left || bottom <= top; }
  bool Contains(Qv_Host_Point p) const {
    return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
  }
  // The common part; an empty result is the all-zero rectangle.
  Qv_Host_Rect Intersected(const Qv_Host_Rect& other) const {
    Qv_Host_Rect r{std::max(left, other.left), std::max(top, other.top),
                   std::min(right, other.right), std::min(bottom, other.bottom)};
    return r.Is_Empty() ? Qv_Host_Rect{} : r;
  }
  Qv_Host_Rect Translated(int dx, int dy) const {
    return {left + dx, top + dy, right + dx, bottom + dy};
  }
  friend bool operator==(const Qv_Host_Rect&, const Qv_Host_Rect&) = default;
};

// The smallest rectangle holding every rectangle of the list (all zero for
// an empty list); any list of rectangles with begin, end, empty and front.
template <typename Rect_List>
Qv_Host_Rect Qv_Host_Bounds_Of(const Rect_List& rects) {
  if (rects.empty()) return {};
  Qv_Host_Rect bounds = rects.front();
  for (const Qv_Host_Rect& r : rects) {
    bounds.left = std::min(bounds.left, r.left);
    bounds.top = std::min(bounds.top, r.top);
    bounds.right = std::max(bounds.right, r.right);
    bounds.bottom = std::max(bounds.bottom, r.bottom);
  }
  return bounds;
}

enum class Qv_Host_Button { Left, Middle, Right };
