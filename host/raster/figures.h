// Box figures with rounded corners (rounded rectangles and ellipses) as
// row spans, shared by the ellipse, rounded-rectangle and arc code.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "host/types.h"

// A box [left, right) x [top, bottom) in device pixels whose corners are
// quarters of an ellipse with radii corner_x, corner_y (at most half the
// box each). A pixel belongs to it when its centre lies inside.
struct Qv_Host_Rounded_Box {
  double left = 0, top = 0, right = 0, bottom = 0;
  double corner_x = 0, corner_y = 0;

  // A box with corner ellipse width and height, each clamped to [0, side]
  // (a negative size counts as the whole side).
  static Qv_Host_Rounded_Box Of(const Qv_Host_Rect& box, std::int64_t corner_width, std::int64_t corner_height) {
    const std::int64_t w = box.Width(), h = box.Height();
    if (corner_width < 0 || corner_width > w) corner_width = w;
    if (corner_height < 0 || corner_height > h) corner_height = h;
    return {static_cast<double>(box.left), static_cast<double>(box.top), static_cast<double>(box.right),
            static_cast<double>(box.bottom), corner_width / 2.0, corner_height / 2.0};
  }
  // The same figure `inset` pixels inside, corners shrunk alike.
  Qv_Host_Rounded_Box Inset(double inset) const {
    Qv_Host_Rounded_Box r{left + inset, top + inset, right - inset, bottom - inset,
                          std::max(0.0, corner_x - inset), std::max(0.0, corner_y - inset)};
    return r;
  }
  bool Is_Empty() const { return !(right > left) || !(bottom > top); }

  // The pixels [x0, x1) of row y; false when the row misses the figure.
  bool Row(std::int64_t y, std::int64_t& x0, std::int64_t& x1) const {
    if (Is_Empty()) return false;
    const double yc = static_cast<double>(y) + 0.5;
    if (yc < top || yc >= bottom) return false;
    double inset = 0;
    double dy = 0;
    if (yc < top + corner_y) {
      dy = top + corner_y - yc;
    } else if (yc > bottom - corner_y) {
      dy = yc - (bottom - corner_y);
    }
    if (dy > 0 && corner_y > 0) {
      const double t = std::min(1.0, dy / corner_y);
      inset = corner_x * (1 - std::sqrt(1 - t * t));
    }
    x0 = static_cast<std::int64_t>(std::ceil(left + inset - 0.5));
    x1 = static_cast<std::int64_t>(std::floor(right - inset - 0.5)) + 1;
    return x0 < x1;
  }
  bool Contains(std::int64_t x, std::int64_t y) const {
    std::int64_t x0, x1;
    return Row(y, x0, x1) && x >= x0 && x < x1;
  }
};
