// Line strokes in device coordinates, shared by lines, polylines and
// polygon outlines: thin lines that leave out their end pixel, and
// round-capped wide strokes whose pixels are each painted once.
#pragma once

#include <cstdint>
#include <vector>

#include "host/raster/span_painter.h"
#include "host/types.h"

namespace Qv_Host_Strokes {

inline std::int64_t Floor_Div(std::int64_t p, std::int64_t q) {  // q > 0
  return p >= 0 ? p / q : -((-p + q - 1) / q);
}
inline std::int64_t Ceil_Div(std::int64_t p, std::int64_t q) {  // q > 0
  return p >= 0 ? (p + q - 1) / q : -((-p) / q);
}

// Steps the thin line from (x1, y1) to (x2, y2), end point left out, over
// the points inside `rect` only, calling visit(x, y, index) with each
// point's index along the whole line. Point i lies i steps along the major
// axis, and round(i * minor / major) (halves away from the start) along the
// minor axis. The clipped index range is solved for, not stepped to.
template <typename Visit>
void Step_Thin_Line(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, const Qv_Host_Rect& rect,
                    Visit&& visit) {
  const std::int64_t dx = x2 - x1, dy = y2 - y1;
  const std::int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
  const bool x_major = adx >= ady;
  const std::int64_t a = x_major ? adx : ady;  // major length = number of points
  const std::int64_t b = x_major ? ady : adx;
  if (a == 0 || rect.Is_Empty()) return;
  const std::int64_t u1 = x_major ? x1 : y1, v1 = x_major ? y1 : x1;
  const int su = (x_major ? dx : dy) < 0 ? -1 : 1;
  const int sv = (x_major ? dy : dx) < 0 ? -1 : 1;
  const std::int64_t u_lo = x_major ? rect.left : rect.top, u_hi = x_major ? rect.right : rect.bottom;
  const std::int64_t v_lo = x_major ? rect.top : rect.left, v_hi = x_major ? rect.bottom : rect.right;

  // Indices whose major coordinate lies in [u_lo, u_hi).
  std::int64_t i0 = su > 0 ? u_lo - u1 : u1 - u_hi + 1;
  std::int64_t i1 = su > 0 ? u_hi - u1 : u1 - u_lo + 1;
  // Minor offsets m allowed: v1 + sv * m in [v_lo, v_hi).
  const std::int64_t k_lo = sv > 0 ? v_lo - v1 : v1 - v_hi + 1;
  const std::int64_t k_hi = sv > 0 ? v_hi - v1 - 1 : v1 - v_lo;
  if (b == 0) {
    if (k_lo > 0 || k_hi < 0) return;
  } else {
    // m(i) >= k  <=>  i >= ceil((2k - 1) a / 2b);  m(i) <= k  <=>  i < ceil((2k + 1) a / 2b).
    i0 = std::max(i0, Ceil_Div((2 * k_lo - 1) * a, 2 * b));
    i1 = std::min(i1, Ceil_Div((2 * k_hi + 1) * a, 2 * b));
  }
  i0 = std::max<std::int64_t>(i0, 0);
  i1 = std::min(i1, a);
  if (i0 >= i1) return;

  const std::int64_t two_a = 2 * a, two_b = 2 * b;
  std::int64_t numerator = 2 * i0 * b + a;
  std::int64_t m = numerator / two_a;
  std::int64_t error = numerator % two_a;
  std::int64_t u = u1 + su * i0;
  for (std::int64_t i = i0; i < i1; ++i) {
    const std::int64_t v = v1 + sv * m;
    if (x_major) {
      visit(static_cast<int>(u), static_cast<int>(v), i);
    } else {
      visit(static_cast<int>(v), static_cast<int>(u), i);
    }
    u += su;
    error += two_b;
    if (error >= two_a) {
      error -= two_a;
      ++m;
    }
  }
}

// A thin line with the painter, through every rectangle of its clip.
void Draw_Thin_Line(Qv_Host_Span_Painter& painter, Qv_Host_Point from, Qv_Host_Point to);

// A round-capped, round-joined stroke of the width (> 1) through the
// points, closed back to the first when `closed`; each covered pixel is
// painted once.
void Draw_Wide_Stroke(Qv_Host_Span_Painter& painter, const std::vector<Qv_Host_Point>& points, bool closed,
                      int width);

}  // namespace Qv_Host_Strokes
