// Polygons: the interior filled row by row at pixel centres by the
// alternate or winding rule, then the closed outline with the pen. The fill
// keeps the edges a row crosses in the order of their crossings from row to
// row, so each row costs its own edges and runs, not the polygon's.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "host/raster/context.h"
#include "host/raster/geometry.h"
#include "host/raster/span_painter.h"
#include "host/raster/strokes.h"

namespace {

// An edge of the outline, from its upper end down. Vertices lie on whole
// coordinates, so the rows whose centres y + 0.5 it crosses are the whole
// rows [top, bottom).
struct Edge {
  double x_at_top;  // x where y = top
  double slope;     // dx / dy
  double top_y;     // top, for the crossing's arithmetic
  std::int64_t pixel;  // in the current row: the first pixel whose centre lies at or right of the crossing
  int top, bottom;
  int direction;  // +1 downwards, -1 upwards
};

__attribute__((target_clones("avx2", "default"))) void Fill_Polygon(Qv_Host_Span_Painter& painter,
                                                                    const std::vector<Qv_Host_Point>& points,
                                                                    bool winding) {
  if (!painter.Is_Active() || points.size() < 3) return;
  // Kept between calls: a polygon's fill then allocates nothing.
  thread_local std::vector<Edge> edges;
  thread_local std::vector<Edge> crossed_edges;  // room for every edge
  edges.clear();
  int top = INT32_MAX, bottom = INT32_MIN;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Qv_Host_Point& a = points[i];
    const Qv_Host_Point& b = points[i + 1 < points.size() ? i + 1 : 0];
    if (a.y == b.y) continue;
    const bool down = a.y < b.y;
    const Qv_Host_Point& upper = down ? a : b;
    const Qv_Host_Point& lower = down ? b : a;
    edges.push_back({static_cast<double>(upper.x), static_cast<double>(lower.x - upper.x) / (lower.y - upper.y),
                     static_cast<double>(upper.y), 0, upper.y, lower.y, down ? 1 : -1});
    top = std::min(top, upper.y);
    bottom = std::max(bottom, lower.y);
  }
  if (edges.empty()) return;
  std::sort(edges.begin(), edges.end(), [](const Edge& p, const Edge& q) { return p.top < q.top; });

  const Qv_Host_Rect& clip = painter.Clip_Bounds();
  // A clip of one rectangle is its bounds: runs cut to them go straight to
  // the painter's row.
  const bool one_rectangle = painter.Clip().size() == 1;
  // Crossings left of the clip count as one pixel left of it, those right
  // of it as its right side: the runs are the same.
  const double leftmost = static_cast<double>(clip.left) - 1, rightmost = static_cast<double>(clip.right);
  const std::int64_t first_row = std::max<std::int64_t>(top, clip.top);
  const std::int64_t end_row = std::min<std::int64_t>(bottom, clip.bottom);
  const Edge* const edge = edges.data();
  const std::size_t edge_count = edges.size();
  crossed_edges.resize(edge_count);
  Edge* const crossed = crossed_edges.data();  // the edges the current row crosses, in the order of their pixels
  std::size_t crossed_count = 0;
  std::size_t next_edge = 0;
  std::int64_t next_end = INT64_MAX;  // the highest bottom of the crossed edges
  for (std::int64_t y = first_row; y < end_row; ++y) {
    // The edges of the row before, less those that end above this row, plus
    // those that begin: their crossings are still nearly in order, so the
    // insertion sort below does little.
    if (next_end <= y) {
      crossed_count = static_cast<std::size_t>(
          std::remove_if(crossed, crossed + crossed_count, [y](const Edge& e) { return e.bottom <= y; }) - crossed);
      next_end = INT64_MAX;
      for (std::size_t i = 0; i < crossed_count; ++i) next_end = std::min<std::int64_t>(next_end, crossed[i].bottom);
    }
    for (; next_edge < edge_count && edge[next_edge].top <= y; ++next_edge) {
      if (edge[next_edge].bottom <= y) continue;  // ended above the clip
      next_end = std::min<std::int64_t>(next_end, edge[next_edge].bottom);
      crossed[crossed_count++] = edge[next_edge];
    }
    // Each crossing's pixel: the first whose centre x + 0.5 lies at or right
    // of the edge where it crosses the row's centre y + 0.5.
    const double row_centre = static_cast<double>(y) + 0.5;
    for (std::size_t i = 0; i < crossed_count; ++i) {
      Edge& e = crossed[i];
      const double x = e.x_at_top + (row_centre - e.top_y) * e.slope;
      e.pixel = static_cast<std::int64_t>(std::clamp(std::ceil(x - 0.5), leftmost, rightmost));
    }
    for (std::size_t i = 1; i < crossed_count; ++i) {
      if (!(crossed[i].pixel < crossed[i - 1].pixel)) continue;
      const Edge moved = crossed[i];
      std::size_t j = i;
      for (; j > 0 && moved.pixel < crossed[j - 1].pixel; --j) crossed[j] = crossed[j - 1];
      crossed[j] = moved;
    }
    // Pixels [start, end) between two crossings are inside when the rule
    // says so. Crossings at the same pixel may come in either order: they
    // bound only empty stretches between them.
    auto paint = [&](std::int64_t start, std::int64_t end) {
      const std::int64_t left = std::max<std::int64_t>(start, clip.left);
      if (left >= end) return;
      if (one_rectangle) {
        painter.Run(static_cast<int>(y), static_cast<int>(left), static_cast<int>(end));
      } else {
        painter.Span(y, left, end);
      }
    };
    if (!winding) {
      for (std::size_t i = 0; i + 1 < crossed_count; i += 2) paint(crossed[i].pixel, crossed[i + 1].pixel);
      continue;
    }
    int count = 0;
    std::int64_t start = 0;
    for (std::size_t i = 0; i < crossed_count; ++i) {
      const int before = count;
      count += crossed[i].direction;
      if (before == 0 && count != 0) start = crossed[i].pixel;
      if (before != 0 && count == 0) paint(start, crossed[i].pixel);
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
