// Polygons: the interior filled row by row at pixel centres by the
// alternate or winding rule (the crossings of the edges a row meets, kept in
// order from row to row, keep each row's work to those edges), then the
// closed outline with the pen.
#include <algorithm>
#include <cmath>
#include <vector>

#include "host/raster/context.h"
#include "host/raster/geometry.h"
#include "host/raster/span_painter.h"
#include "host/raster/strokes.h"

namespace {

struct Edge {
  double top, bottom;  // y range [top, bottom) of the edge
  double x_at_top;     // x where y = top
  double slope;        // dx / dy
  int direction;       // +1 downwards, -1 upwards
};

// An edge the current row crosses, at x.
struct Crossing {
  double x;
  const Edge* edge;
};

void Fill_Polygon(Qv_Host_Span_Painter& painter, const std::vector<Qv_Host_Point>& points, bool winding) {
  if (!painter.Is_Active() || points.size() < 3) return;
  // Kept between calls: a polygon's fill then allocates nothing.
  thread_local std::vector<Edge> edges;
  thread_local std::vector<Crossing> crossings;
  edges.clear();
  double top = HUGE_VAL, bottom = -HUGE_VAL;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Qv_Host_Point& a = points[i];
    const Qv_Host_Point& b = points[(i + 1) % points.size()];
    if (a.y == b.y) continue;
    const bool down = a.y < b.y;
    const Qv_Host_Point& upper = down ? a : b;
    const Qv_Host_Point& lower = down ? b : a;
    edges.push_back({static_cast<double>(upper.y), static_cast<double>(lower.y), static_cast<double>(upper.x),
                     static_cast<double>(lower.x - upper.x) / (lower.y - upper.y), down ? 1 : -1});
    top = std::min(top, static_cast<double>(upper.y));
    bottom = std::max(bottom, static_cast<double>(lower.y));
  }
  if (edges.empty()) return;
  std::sort(edges.begin(), edges.end(), [](const Edge& p, const Edge& q) { return p.top < q.top; });

  const Qv_Host_Rect& clip = painter.Clip_Bounds();
  // Rows whose centre y + 0.5 lies in [top, bottom).
  const std::int64_t first_row = std::max<std::int64_t>(static_cast<std::int64_t>(std::ceil(top - 0.5)), clip.top);
  const std::int64_t end_row = std::min<std::int64_t>(static_cast<std::int64_t>(std::ceil(bottom - 0.5)), clip.bottom);
  crossings.clear();
  std::size_t next_edge = 0;
  double next_end = HUGE_VAL;  // the highest bottom of the edges in crossings
  for (std::int64_t y = first_row; y < end_row; ++y) {
    const double yc = static_cast<double>(y) + 0.5;
    // The crossings of the row before, less the edges that end above this
    // row, plus those that begin: still nearly in order, so the insertion
    // sort below does little.
    if (next_end <= yc) {
      crossings.erase(std::remove_if(crossings.begin(), crossings.end(),
                                     [yc](const Crossing& c) { return c.edge->bottom <= yc; }),
                      crossings.end());
      next_end = HUGE_VAL;
      for (const Crossing& c : crossings) next_end = std::min(next_end, c.edge->bottom);
    }
    while (next_edge < edges.size() && edges[next_edge].top <= yc) {
      next_end = std::min(next_end, edges[next_edge].bottom);
      crossings.push_back({0, &edges[next_edge++]});
    }
    for (std::size_t i = 0; i < crossings.size(); ++i) {
      const Edge& e = *crossings[i].edge;
      const Crossing moved{e.x_at_top + (yc - e.top) * e.slope, &e};
      std::size_t j = i;
      for (; j > 0 && moved.x < crossings[j - 1].x; --j) crossings[j] = crossings[j - 1];
      crossings[j] = moved;
    }
    // A pixel is inside when its centre x + 0.5 lies in [start, end) of an
    // inside stretch. Crossings at the same x may come in either order:
    // they bound only empty stretches between them.
    auto paint = [&](double start, double end) {
      const double left = std::max(std::ceil(start - 0.5), static_cast<double>(clip.left));
      const double right = std::min(std::ceil(end - 0.5), static_cast<double>(clip.right));
      if (left < right) painter.Span(y, static_cast<std::int64_t>(left), static_cast<std::int64_t>(right));
    };
    if (!winding) {
      for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) paint(crossings[i].x, crossings[i + 1].x);
      continue;
    }
    int count = 0;
    double start = 0;
    for (const Crossing& c : crossings) {
      const int before = count;
      count += c.edge->direction;
      if (before == 0 && count != 0) start = c.x;
      if (before != 0 && count == 0) paint(start, c.x);
    }
  }
}

}  // namespace

void Qv_Host_Context::Polygon(const Qv_Host_Point* points, int count) {
  if (points == nullptr || count < 2) return;
  thread_local std::vector<Qv_Host_Point> device;
  device.clear();
  for (int i = 0; i < count; ++i) device.push_back(Qv_Host_Device_Point(points[i].x, points[i].y, origin_));
  Qv_Host_Span_Painter brush = Qv_Host_Span_Painter::For_Brush(*this);
  Fill_Polygon(brush, device, fill_winding_);
  Qv_Host_Span_Painter pen = Qv_Host_Span_Painter::For_Pen(*this);
  if (!pen_.Is_Thin()) {
    Qv_Host_Strokes::Draw_Wide_Stroke(pen, device, true, pen_.Width());
    return;
  }
  for (int i = 0; i < count; ++i) Qv_Host_Strokes::Draw_Thin_Line(pen, device[i], device[(i + 1) % count]);
}
