/*
 * Turns the points of a stroke into running sums as they arrive, and those sums into the feature
 * vector on first demand. Points from a list and points added through the handle both end in the
 * record's Add_Point; the handle first makes sure that no other handle shares its record. Features
 * are computed once and then kept, so all points must be in before the features are first read.
 */
#include "gestures/feature_vector.h"

#include <algorithm>
#include <cmath>

#include "values_objects/values/type_names.h"

const char* const Qv_Feature_Names[Qv_FEATURE_COUNT] = {
    "initial_cos", "initial_sin",  "box_diagonal", "box_angle",   "start_end_distance", "scaled_end_dx",
    "scaled_end_dy", "total_length", "total_angle", "abs_angle", "sharpness",
};

namespace {

// A point closer than this (squared) to the last kept point is dropped, and a
// third kept point this close to the start gives no initial direction.
constexpr double Too_Close_Squared = 9.0;
// Below this start-end distance the scaled end vector is 0.
constexpr double Least_Scaled_Distance = 0.0001;
// The start-end distance squared from which the scaled end vector has length 1.
constexpr double Full_Scale_Squared = 16.0;

}  // namespace

Qv_ID_Tag Qv_Feature_Vector_Traits::Type_ID() {
  static const Qv_ID_Tag id = Qv_Get_Unique_ID_Tag("Qv_Feature_Vector", Qv_COUNTED_WRAPPER);
  return id;
}

Qv_Feature_Vector_Data::Qv_Feature_Vector_Data() : features_(Qv_Zero_Vector(Qv_FEATURE_COUNT)) {}

Qv_ID_Tag Qv_Feature_Vector_Data::Type_ID() const { return Qv_Feature_Vector_Traits::Type_ID(); }

void Qv_Feature_Vector_Data::Add_Point(int x_in, int y_in) {
  const auto x = static_cast<double>(x_in);
  const auto y = static_cast<double>(y_in);
  if (count == 0) {
    count = 1;
    start_x = end_x = min_x = max_x = x;
    start_y = end_y = min_y = max_y = y;
    return;
  }
  // The step is measured from the last kept point, not the last point given, so small moves add
  // up. After a kept (0,0), the point (2,0) is dropped with m = 4, but (4,0) is kept with m = 16.
  // A step of exactly 3 is dropped.
  const double dx = x - end_x;
  const double dy = y - end_y;
  const double m = dx * dx + dy * dy;
  if (m <= Too_Close_Squared) return;
  ++count;

  if (x < min_x) min_x = x;
  if (x > max_x) max_x = x;
  if (y < min_y) min_y = y;
  if (y > max_y) max_y = y;
  total_length += std::sqrt(m);

  // Runs once per stroke. With the start at (0,0) and the third kept point at (6,8), q is 100,
  // giving cos 0.6 and sin 0.8. When that point lies too near the start, both stay 0.
  if (count == 3) {
    const double ex = x - start_x;
    const double ey = y - start_y;
    const double q = ex * ex + ey * ey;
    if (q > Too_Close_Squared) {
      const double length = std::sqrt(q);
      initial_cos = ex / length;
      initial_sin = ey / length;
    }
  }
  if (count >= 3) {
    // The cross and dot products of the two steps give the signed turn without normalising either.
    // A step (10,0) followed by (0,10) gives atan2(-100, 0), about -1.571. The previous step is
    // needed here, so last_dx and last_dy are replaced only afterwards.
    const double turn = std::atan2(dx * last_dy - dy * last_dx, dx * last_dx + dy * last_dy);
    total_angle += turn;
    abs_angle += std::fabs(turn);
    sharpness += turn * turn;
  }

  end_x = x;
  end_y = y;
  last_dx = dx;
  last_dy = dy;
  last_squared_length = m;
}

const Qv_Vector& Qv_Feature_Vector_Data::Features() const {
  if (!computed_) Compute_Features();
  return features_;
}

void Qv_Feature_Vector_Data::Compute_Features() const {
  computed_ = true;
  // Without points the zeros set by the constructor stand as the features.
  if (count < 1) return;
  Qv_Vector& f = features_;
  f[Qv_FEATURE_INITIAL_COS] = initial_cos;
  f[Qv_FEATURE_INITIAL_SIN] = initial_sin;
  const double box_width = max_x - min_x;
  const double box_height = max_y - min_y;
  const double box_squared = box_width * box_width + box_height * box_height;
  f[Qv_FEATURE_BOX_DIAGONAL] = std::sqrt(box_squared);
  f[Qv_FEATURE_BOX_ANGLE] = box_squared > Too_Close_Squared ? std::atan2(box_height, box_width) : 0.0;
  const double end_dx = end_x - start_x;
  const double end_dy = end_y - start_y;
  const double d_squared = end_dx * end_dx + end_dy * end_dy;
  const double d = std::sqrt(d_squared);
  f[Qv_FEATURE_START_END] = d;
  // The scaled vector grows smoothly from 0 to unit length: d = 2 gives c = 0.25 / 2 = 0.125 and
  // length 0.25, while d = 5 gives c = 0.2 and length 1. The lower bound keeps a closed stroke
  // from dividing by 0.
  const double c = d > Least_Scaled_Distance ? std::min(1.0, d_squared / Full_Scale_Squared) / d : 0.0;
  f[Qv_FEATURE_SCALED_END_DX] = c * end_dx;
  f[Qv_FEATURE_SCALED_END_DY] = c * end_dy;
  f[Qv_FEATURE_TOTAL_LENGTH] = total_length;
  f[Qv_FEATURE_TOTAL_ANGLE] = total_angle;
  f[Qv_FEATURE_ABS_ANGLE] = abs_angle;
  f[Qv_FEATURE_SHARPNESS] = sharpness;
}

Qv_Wrapper* Qv_Feature_Vector_Data::Copy() const {
  auto* copy = new Qv_Feature_Vector_Data();
  copy->start_x = start_x;
  copy->start_y = start_y;
  copy->initial_sin = initial_sin;
  copy->initial_cos = initial_cos;
  copy->count = count;
  copy->last_dx = last_dx;
  copy->last_dy = last_dy;
  copy->last_squared_length = last_squared_length;
  copy->end_x = end_x;
  copy->end_y = end_y;
  copy->min_x = min_x;
  copy->max_x = max_x;
  copy->min_y = min_y;
  copy->max_y = max_y;
  copy->total_length = total_length;
  copy->total_angle = total_angle;
  copy->abs_angle = abs_angle;
  copy->sharpness = sharpness;
  copy->features_ = features_.Copied();
  copy->computed_ = computed_;
  return copy;
}

Qv_Feature_Vector::Qv_Feature_Vector() { Qv_Handle_Adopt(*this, new Qv_Feature_Vector_Data()); }

Qv_Feature_Vector::Qv_Feature_Vector(const Qv_Point_List& points) {
  auto* data = new Qv_Feature_Vector_Data();
  Qv_Handle_Adopt(*this, data);
  data->points = points;
  if (const Qv_Point_List_Data* list = points.List_Data()) {
    for (const Qv_Point_List_Node* node = list->Head(); node != nullptr; node = node->next) {
      data->Add_Point(Qv_Round_Coordinate(node->x), Qv_Round_Coordinate(node->y));
    }
  }
}

void Qv_Feature_Vector::Add_Point(int x, int y) {
  Qv_Feature_Vector_Data* data = Get_Data();
  if (data == nullptr) {
    data = new Qv_Feature_Vector_Data();
    Qv_Handle_Adopt(*this, data);
  } else if (data->Reference_Count() > 1) {
    Qv_Wrapper* unique = data->Make_Unique();  // gives up this handle's hold on the shared record
    // The old pointer no longer carries a hold, so it is cleared before the unique record is
    // adopted.
    Qv_Handle_Init_Null(*this);
    Qv_Handle_Adopt(*this, unique);
    data = Get_Data();
  }
  data->Add_Point(x, y);
}

const Qv_Feature_Vector_Data& Qv_Feature_Vector::Read() const {
  // Stands in for every handle without a record, so the accessors need no null checks of their
  // own.
  static const Qv_Feature_Vector_Data no_points;
  const Qv_Feature_Vector_Data* data = Get_Data();
  return data != nullptr ? *data : no_points;
}
