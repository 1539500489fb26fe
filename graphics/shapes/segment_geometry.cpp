#include "graphics/shapes/segment_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Coordinates come in 64 bits, so that a point and ends anywhere in the int
// range (or a point translated beyond it) neither overflow nor wrap.
bool In_Widened_Box(std::int64_t px, std::int64_t py, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                    std::int64_t y2, std::int64_t distance) {
  return px >= std::min(x1, x2) - distance && px <= std::max(x1, x2) + distance &&
         py >= std::min(y1, y2) - distance && py <= std::max(y1, y2) + distance;
}

// Twice the signed area of the triangle (segment, point), as the distance of
// the point from the line times the segment's length.
double Cross(int px, int py, int x1, int y1, int x2, int y2) {
  return double(x1) * y2 - double(y1) * x2 + (double(y1) - y2) * px + (double(x2) - x1) * py;
}

int Round_Half_Up(double coordinate) { return static_cast<int>(coordinate + 0.5); }

}  // namespace

bool Qv_Point_Near_Segment(int px, int py, int x1, int y1, int x2, int y2, int distance) {
  if (!In_Widened_Box(px, py, x1, y1, x2, y2, distance)) return false;
  const double cross = Cross(px, py, x1, y1, x2, y2);
  const double dx = double(x1) - x2;
  const double dy = double(y1) - y2;
  return cross * cross <= double(distance) * distance * (dx * dx + dy * dy);
}

int Qv_Segment_Crossing(int px, int py, int x1, int y1, int x2, int y2) {
  const double a = (double(x1) - px) * (double(y2) - py);
  const double b = (double(x2) - px) * (double(y1) - py);
  if (y1 <= py && py < y2 && b < a) return 1;
  if (y2 <= py && py < y1 && a < b) return -1;
  return 0;
}

int Qv_Hit_Distance(int hit_threshold, int thickness) {
  const int distance = std::max(hit_threshold, (thickness + 1) / 2);
  return distance == 1 ? 2 : distance;
}

bool Qv_Point_Hits_Line(std::int64_t px, std::int64_t py, int x1, int y1, int x2, int y2, int distance) {
  if (!In_Widened_Box(px, py, x1, y1, x2, y2, distance)) return false;
  const double dx = double(x2) - x1;
  const double dy = double(y2) - y1;
  const double cross = (double(px) - x1) * dy - (double(py) - y1) * dx;
  // A zero length makes the quotient NaN, which fails the comparison.
  return cross * cross / (dx * dx + dy * dy) <= double(distance) * distance;
}

Qv_Arrow_Head Qv_Arrow_Head_Corners(int x1, int y1, int x2, int y2, int head_length, int head_width) {
  double dx = double(x2) - x1;
  const double dy = double(y2) - y1;
  double length = std::sqrt(dx * dx + dy * dy);
  if (length < 1) {
    dx = 1;
    length = 1;
  }
  const double base_x = x2 - dx * head_length / length;
  const double base_y = y2 - dy * head_length / length;
  const double side_x = dy * head_width / length;
  const double side_y = dx * head_width / length;
  return {Round_Half_Up(base_x + side_x), Round_Half_Up(base_y - side_y), Round_Half_Up(base_x - side_x),
          Round_Half_Up(base_y + side_y)};
}
