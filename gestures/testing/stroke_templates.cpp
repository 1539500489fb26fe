/*
 * Turns ideal paths in a unit box into noisy strokes. Stroke draws its variations from the
 * generator, scales, rotates and moves the path, then walks it at even spacing and jitters each
 * point before rounding. All draws advance the one generator, so adding, removing or reordering a
 * draw changes every later stroke of the same seed.
 */
#include "gestures/testing/stroke_templates.h"

#include <cmath>
#include <numbers>

namespace {

using Path = std::vector<std::pair<double, double>>;  // in a unit box, y down

Path Circle(bool clockwise) {
  // From the top, eastward first when clockwise (y points down).
  Path path;
  constexpr int Steps = 64;
  for (int i = 0; i <= Steps; ++i) {
    const double turn = 2 * std::numbers::pi * i / Steps * (clockwise ? 1 : -1);
    const double angle = -std::numbers::pi / 2 + turn;
    // Turn 0 gives (0.5, 0), the top; a clockwise quarter turn gives angle 0 and (1, 0.5), the
    // right side. Step 64 returns to the top and closes the circle.
    path.emplace_back(0.5 + 0.5 * std::cos(angle), 0.5 + 0.5 * std::sin(angle));
  }
  return path;
}

// The order must match Names(), since one index selects both the path and the name.
const std::vector<Path>& Paths() {
  static const std::vector<Path> paths = {
      {{0, 0}, {1, 0}},
      {{0, 0}, {0, 1}},
      {{0, 0}, {0, 1}, {0.6, 1}},
      {{0, 0}, {0.5, 1}, {1, 0}},
      {{0, 1}, {0.5, 0}, {1, 1}},
      {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
      {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}},
      {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}},
      Circle(true),
      Circle(false),
  };
  return paths;
}

}  // namespace

const std::vector<std::string>& Qv_Stroke_Templates::Names() {
  static const std::vector<std::string> names = {"right", "down",      "L",          "V",         "caret",
                                                 "Z",     "square_cw", "square_ccw", "circle_cw", "circle_ccw"};
  return names;
}

double Qv_Stroke_Templates::Uniform(double least, double most) {
  // The half keeps unit strictly between 0 and 1 for 32-bit draws, so Normal does not take the
  // logarithm of 0.
  const double unit = (static_cast<double>(random_()) + 0.5) / 4294967296.0;
  return least + unit * (most - least);
}

double Qv_Stroke_Templates::Normal() {
  const double u = Uniform(0, 1);
  const double v = Uniform(0, 1);
  // The Box-Muller transform: two uniform draws give one value with mean 0 and deviation 1.
  return std::sqrt(-2 * std::log(u)) * std::cos(2 * std::numbers::pi * v);
}

Qv_Template_Stroke Qv_Stroke_Templates::Stroke(size_t template_index) {
  const Path& unit_path = Paths().at(template_index);
  const double size = Uniform(60, 140);
  const double stretch = Uniform(0.85, 1.15);
  const double rotation = Uniform(-10, 10) * std::numbers::pi / 180;
  const double left = Uniform(20, 300);
  const double top = Uniform(20, 300);
  const double spacing = Uniform(5, 10);
  constexpr double Jitter = 0.7;

  Path path;
  for (const auto& [ux, uy] : unit_path) {
    const double x = ux * size;
    const double y = uy * size * stretch;
    path.emplace_back(left + x * std::cos(rotation) - y * std::sin(rotation),
                      top + x * std::sin(rotation) + y * std::cos(rotation));
  }

  Qv_Template_Stroke stroke{Names().at(template_index), {}};
  const auto add = [&](double x, double y) {
    stroke.points.emplace_back(static_cast<int>(std::lround(x + Jitter * Normal())),
                               static_cast<int>(std::lround(y + Jitter * Normal())));
  };
  // Points every `spacing` along the path, then its end.
  double to_next = 0;
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    const auto [x0, y0] = path[i];
    const auto [x1, y1] = path[i + 1];
    const double length = std::hypot(x1 - x0, y1 - y0);
    // Starting at the remainder keeps the spacing even around corners: with spacing 6 and a
    // segment of 20, points fall at 0, 6, 12 and 18, along stops at 24, and the next segment
    // starts 4 in.
    double along = to_next;
    for (; along < length; along += spacing) add(x0 + (x1 - x0) * along / length, y0 + (y1 - y0) * along / length);
    to_next = along - length;
  }
  add(path.back().first, path.back().second);
  return stroke;
}

Qv_Point_List Qv_Stroke_Templates::Point_List_Of(const Qv_Template_Stroke& stroke) {
  Qv_Point_List list;
  for (const auto& [x, y] : stroke.points) list.Add(static_cast<float>(x), static_cast<float>(y));
  return list;
}
