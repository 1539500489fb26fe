// Lines and polylines: thin lines stepped over their clipped part only, and
// wide strokes as unions of round-capped segments, painted row by row.
#include <algorithm>
#include <cmath>
#include <vector>

#include "host/raster/context.h"
#include "host/raster/geometry.h"
#include "host/raster/span_painter.h"
#include "host/raster/strokes.h"

namespace Qv_Host_Strokes {

void Draw_Thin_Line(Qv_Host_Span_Painter& painter, Qv_Host_Point from, Qv_Host_Point to) {
  if (!painter.Is_Active()) return;
  for (const Qv_Host_Rect& rect : painter.Clip()) {
    if (from.y == to.y) {  // horizontal: one run
      if (from.y < rect.top || from.y >= rect.bottom) continue;
      const std::int64_t x0 = from.x <= to.x ? from.x : std::int64_t{to.x} + 1;
      const std::int64_t x1 = from.x <= to.x ? to.x : std::int64_t{from.x} + 1;
      const std::int64_t a = std::max<std::int64_t>(x0, rect.left), b = std::min<std::int64_t>(x1, rect.right);
      if (a < b) painter.Run(from.y, static_cast<int>(a), static_cast<int>(b));
      continue;
    }
    if (from.x == to.x) {  // vertical: one column
      if (from.x < rect.left || from.x >= rect.right) continue;
      const std::int64_t y0 = from.y <= to.y ? from.y : std::int64_t{to.y} + 1;
      const std::int64_t y1 = from.y <= to.y ? to.y : std::int64_t{from.y} + 1;
      const std::int64_t a = std::max<std::int64_t>(y0, rect.top), b = std::min<std::int64_t>(y1, rect.bottom);
      if (a < b) painter.Column(from.x, static_cast<int>(a), static_cast<int>(b));
      continue;
    }
    Step_Thin_Line(from.x, from.y, to.x, to.y, rect, [&](int x, int y, std::int64_t) { painter.Put(x, y); });
  }
}

namespace {

// One segment of a wide stroke: its skeleton and the rows it can reach.
struct Capsule {
  double x1, y1, x2, y2;
  std::int64_t first_row, last_row;  // inclusive
};

// Widens [lo, hi] to hold the interval (a, b).
void Hull(double a, double b, double& lo, double& hi) {
  if (a >= b) return;
  lo = std::min(lo, a);
  hi = std::max(hi, b);
}

// The x interval of pixel-centre row yc that lies within `radius` of the
// capsule's skeleton; lo > hi when none.
void Capsule_Row(const Capsule& c, double yc, double radius, double& lo, double& hi) {
  lo = HUGE_VAL;
  hi = -HUGE_VAL;
  const double ends[2][2] = {{c.x1, c.y1}, {c.x2, c.y2}};
  for (const auto& end : ends) {
    const double h = yc - end[1];
    if (std::fabs(h) < radius) {
      const double half = std::sqrt(radius * radius - h * h);
      Hull(end[0] - half, end[0] + half, lo, hi);
    }
  }
  const double dx = c.x2 - c.x1, dy = c.y2 - c.y1;
  const double length_squared = dx * dx + dy * dy;
  if (length_squared == 0) return;
  const double length = std::sqrt(length_squared);
  const double h = yc - c.y1;
  // Perpendicular distance below the radius: |dx * h - dy * u| < r * len, u = x - x1.
  double perp_lo, perp_hi;
  if (dy == 0) {
    if (std::fabs(h) >= radius) return;
    perp_lo = -HUGE_VAL;
    perp_hi = HUGE_VAL;
  } else {
    const double a = (dx * h - radius * length) / dy, b = (dx * h + radius * length) / dy;
    perp_lo = std::min(a, b);
    perp_hi = std::max(a, b);
  }
  // Projection inside the segment: 0 <= dx * u + dy * h <= len^2.
  double along_lo, along_hi;
  if (dx == 0) {
    const double t = dy * h;
    if (t < 0 || t > length_squared) return;
    along_lo = -HUGE_VAL;
    along_hi = HUGE_VAL;
  } else {
    const double a = (-dy * h) / dx, b = (length_squared - dy * h) / dx;
    along_lo = std::min(a, b);
    along_hi = std::max(a, b);
  }
  Hull(c.x1 + std::max(perp_lo, along_lo), c.x1 + std::min(perp_hi, along_hi), lo, hi);
}

}  // namespace

void Draw_Wide_Stroke(Qv_Host_Span_Painter& painter, const std::vector<Qv_Host_Point>& points, bool closed,
                      int width) {
  if (!painter.Is_Active() || points.size() < 2) return;
  // An odd width centres the stroke on the pixel centres, an even one on
  // the pixel corners, so a straight stroke is exactly `width` pixels wide.
  const double shift = (width & 1) ? 0.5 : 0.0;
  const double radius = width / 2.0;
  const Qv_Host_Rect& bounds = painter.Clip_Bounds();
  std::vector<Capsule> capsules;
  const std::size_t segments = closed ? points.size() : points.size() - 1;
  for (std::size_t i = 0; i < segments; ++i) {
    const Qv_Host_Point& a = points[i];
    const Qv_Host_Point& b = points[(i + 1) % points.size()];
    Capsule c{a.x + shift, a.y + shift, b.x + shift, b.y + shift, 0, 0};
    c.first_row = std::max<std::int64_t>(static_cast<std::int64_t>(std::floor(std::min(c.y1, c.y2) - radius)),
                                         bounds.top);
    c.last_row = std::min<std::int64_t>(static_cast<std::int64_t>(std::ceil(std::max(c.y1, c.y2) + radius)),
                                        std::int64_t{bounds.bottom} - 1);
    if (c.first_row <= c.last_row) capsules.push_back(c);
  }
  if (capsules.empty()) return;
  std::int64_t first = capsules.front().first_row, last = capsules.front().last_row;
  for (const Capsule& c : capsules) {
    first = std::min(first, c.first_row);
    last = std::max(last, c.last_row);
  }
  std::vector<Qv_Host_Run> runs;
  for (std::int64_t y = first; y <= last; ++y) {
    runs.clear();
    const double yc = static_cast<double>(y) + 0.5;
    for (const Capsule& c : capsules) {
      if (y < c.first_row || y > c.last_row) continue;
      double lo, hi;
      Capsule_Row(c, yc, radius, lo, hi);
      if (lo >= hi) continue;
      // Pixels whose centre x + 0.5 lies strictly inside (lo, hi), cut to the clip.
      const double left = std::max(std::floor(lo - 0.5) + 1, static_cast<double>(bounds.left));
      const double right = std::min(std::ceil(hi - 0.5), static_cast<double>(bounds.right));
      if (left < right) runs.push_back({static_cast<std::int64_t>(left), static_cast<std::int64_t>(right)});
    }
    std::sort(runs.begin(), runs.end(), [](const Qv_Host_Run& p, const Qv_Host_Run& q) { return p.x0 < q.x0; });
    std::size_t i = 0;
    while (i < runs.size()) {
      std::int64_t x0 = runs[i].x0, x1 = runs[i].x1;
      for (++i; i < runs.size() && runs[i].x0 <= x1; ++i) x1 = std::max(x1, runs[i].x1);
      painter.Span(y, x0, x1);
    }
  }
}

}  // namespace Qv_Host_Strokes

void Qv_Host_Context::Line_To(int x, int y) {
  const Qv_Host_Point from = Qv_Host_Device_Point(position_.x, position_.y, origin_);
  Move_To(x, y);
  const Qv_Host_Point to = Qv_Host_Device_Point(position_.x, position_.y, origin_);
  if (from == to) return;
  Qv_Host_Span_Painter painter = Qv_Host_Span_Painter::For_Pen(*this);
  if (pen_.Is_Thin()) {
    Qv_Host_Strokes::Draw_Thin_Line(painter, from, to);
  } else {
    Qv_Host_Strokes::Draw_Wide_Stroke(painter, {from, to}, false, pen_.Width());
  }
}

void Qv_Host_Context::Polyline(const Qv_Host_Point* points, int count) {
  if (points == nullptr || count < 2) return;
  Qv_Host_Span_Painter painter = Qv_Host_Span_Painter::For_Pen(*this);
  if (!pen_.Is_Thin()) {
    std::vector<Qv_Host_Point> device;
    device.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) device.push_back(Qv_Host_Device_Point(points[i].x, points[i].y, origin_));
    Qv_Host_Strokes::Draw_Wide_Stroke(painter, device, false, pen_.Width());
    return;
  }
  // Thin lines take their device points pair by pair, so a short polyline
  // (a bevel edge) needs no heap.
  Qv_Host_Point from = Qv_Host_Device_Point(points[0].x, points[0].y, origin_);
  for (int i = 1; i < count; ++i) {
    const Qv_Host_Point to = Qv_Host_Device_Point(points[i].x, points[i].y, origin_);
    Qv_Host_Strokes::Draw_Thin_Line(painter, from, to);
    from = to;
  }
}

void Qv_Host_Trace_Line(int x1, int y1, int x2, int y2, Qv_Host_Rect within,
                        const std::function<void(int x, int y, std::int64_t index)>& visit) {
  const Qv_Host_Rect clamped = Qv_Host_Device_Rect(within, {0, 0});
  Qv_Host_Strokes::Step_Thin_Line(Qv_Host_Clamp_Coordinate(x1), Qv_Host_Clamp_Coordinate(y1),
                                  Qv_Host_Clamp_Coordinate(x2), Qv_Host_Clamp_Coordinate(y2), clamped, visit);
}
