// Polygons: the interior filled row by row at pixel centres by the
// alternate or winding rule (an active-edge list keeps each row's work to
// the edges it crosses), then the closed outline with the pen.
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

struct Crossing {
  double x;
  int direction;
};

void Fill_Polygon(Qv_Host_Span_Painter& painter, const std::vector<Qv_Host_Point>& points, bool winding) {
  if (!painter.Is_Active() || points.size() < 3) return;
  std::vector<Edge> edges;
  edges.reserve(points.size());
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
  std::vector<const Edge*> active;
  std::vector<Crossing> crossings;
  std::size_t next_edge = 0;
  for (std::int64_t y = first_row; y < end_row; ++y) {
    const double yc = static_cast<double>(y) + 0.5;
    while (next_edge < edges.size() && edges[next_edge].top <= yc) active.push_back(&edges[next_edge++]);
    active.erase(std::remove_if(active.begin(), active.end(), [yc](const Edge* e) { return e->bottom <= yc; }),
                 active.end());
    crossings.clear();
    for (const Edge* e : active) {
      if (e->top <= yc) crossings.push_back({e->x_at_top + (yc - e->top) * e->slope, e->direction});
    }
    std::sort(crossings.begin(), crossings.end(), [](const Crossing& p, const Crossing& q) { return p.x < q.x; });
    // A pixel is inside when its centre x + 0.5 lies in [start, end) of an inside stretch.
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
      count += c.direction;
      if (before == 0 && count != 0) start = c.x;
      if (before != 0 && count == 0) paint(start, c.x);
    }
  }
}

}  // namespace

void Qv_Host_Context::Polygon(const Qv_Host_Point* points, int count) {
  if (points == nullptr || count < 2) return;
  std::vector<Qv_Host_Point> device;
  device.reserve(static_cast<std::size_t>(count));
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
