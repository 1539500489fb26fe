// Strokes for trying the gesture classifier, drawn from ten gesture templates
// with noise: each stroke gets its own size, a small rotation, a place, a
// point spacing and jitter of its points, all from a seeded generator, so a
// seed always gives the same strokes. Points are whole numbers, as mouse
// strokes are. Used by the tests, the gesture demo's data and the benchmarks.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "values_objects/lists/point_list.h"

struct Qv_Template_Stroke {
  std::string name;                          // the template's name, one word
  std::vector<std::pair<int, int>> points;   // in drawing order, y down
};

class Qv_Stroke_Templates {
 public:
  explicit Qv_Stroke_Templates(uint32_t seed) : random_(seed) {}

  // "right", "down", "L", "V", "caret", "Z", "square_cw", "square_ccw",
  // "circle_cw", "circle_ccw" (cw: clockwise on the screen).
  static const std::vector<std::string>& Names();

  // A new stroke of the template with the index into Names().
  Qv_Template_Stroke Stroke(size_t template_index);

  static Qv_Point_List Point_List_Of(const Qv_Template_Stroke& stroke);

 private:
  double Uniform(double least, double most);
  double Normal();

  std::mt19937 random_;
};
