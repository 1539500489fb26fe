/*
 * Morphs one point list into another by first making two lists of equal length and then blending
 * them point by point. The formula compute_point_lists pairs the old and new lists through
 * Matched, answers the start list and stores the end list in a second slot. The path function
 * reads both slots, either to measure the longest way or to build the list for a fraction.
 * Qv_Find_Extra_Point and Qv_Insert_Point serve the case where the lengths differ by one, so that
 * the point appears or vanishes where the shape changed.
 */
#include "animation/kinds/point_list_animator.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <vector>

#include "animation/animator_slot_keys.h"
#include "animation/animator_slots.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/support/fatal_error.h"

namespace {

// Equality compares the floats exactly, so Qv_Find_Extra_Point treats two points that differ only
// by rounding as different.
struct Point {
  float x, y;
  bool operator==(const Point&) const = default;
};
using Points = std::vector<Point>;

Points Points_Of(const Qv_Point_List& list) {
  Points points;
  if (list.List_Data() == nullptr) return points;
  for (const Qv_Point_List_Node* node = list.List_Data()->Head(); node != nullptr; node = node->next) {
    points.push_back({node->x, node->y});
  }
  return points;
}

Qv_Point_List List_Of(const Points& points) {
  Qv_Point_List list;
  for (const Point& point : points) list.Add(point.x, point.y);
  return list;
}

// The value as a point list; zero and the no value give a list without data.
Qv_Point_List Point_List_In(const Qv_Value& value, const char* complaint) {
  // This test has to precede the type check: a plain 0 stands for a shape without points and would
  // otherwise stop the program.
  if (!value.Is_Nonzero()) return Qv_Point_List();
  if (!Qv_Point_List::Is_Point_List(value)) {
    std::cerr << "** Quarvel_Error: " << complaint << value << std::endl;
    Qv_Fatal_Error();
  }
  return Qv_Point_List(value);
}

// As many points as the list has, all at the centre of its extents.
Qv_Point_List All_At_Centre(const Qv_Point_List& list) {
  int left = 0, top = 0, right = 0, bottom = 0;
  list.Get_Extents(left, top, right, bottom);
  // Extents from 10 to 15 give 10 + 5 / 2 = 12, since the halving is done on ints before the
  // conversion to float.
  const Point centre{static_cast<float>(left + (right - left) / 2),
                     static_cast<float>(top + (bottom - top) / 2)};
  return List_Of(Points(static_cast<std::size_t>(list.Length()), centre));
}

// The shorter list with copies of its first point in front until it is as
// long as the other.
Qv_Point_List Padded_To(const Qv_Point_List& shorter, int length) {
  // The list must have a point and be no longer than the given length: front() needs an element,
  // and the unsigned subtraction would wrap round. Matched ensures both by handling empty lists
  // first and comparing the lengths. Points A, B padded to 4 become A, A, A, B.
  Points points = Points_Of(shorter);
  const Point first = points.front();
  points.insert(points.begin(), static_cast<std::size_t>(length) - points.size(), first);
  return List_Of(points);
}

struct Start_And_End {
  Qv_Point_List start, end;
};

Start_And_End Matched(const Qv_Point_List& from, const Qv_Point_List& to) {
  if (from.Data() == to.Data()) return {from, to};
  if (from.Is_Empty()) return {All_At_Centre(to), to};
  if (to.Is_Empty()) return {from, All_At_Centre(from)};
  // With 4 old and 5 new points one insertion can be enough. If more than one place differs the
  // index is -1, and control falls through to the padding below.
  if (to.Length() == from.Length() + 1) {
    const int index = Qv_Find_Extra_Point(to, from);
    if (index >= 0) return {Qv_Insert_Point(from, index), to};
  }
  if (to.Length() == from.Length() - 1) {
    const int index = Qv_Find_Extra_Point(from, to);
    if (index >= 0) return {from, Qv_Insert_Point(to, index)};
  }
  if (from.Length() < to.Length()) return {Padded_To(from, to.Length()), to};
  if (to.Length() < from.Length()) return {from, Padded_To(to, from.Length())};
  return {from, to};
}

Qv_Value compute_point_lists(const Qv_Object& animator) {
  const Qv_Point_List from =
      Point_List_In(Qv_Animator_Read(animator, VALUE_1), "Old value not a list, = ");
  const Qv_Point_List to = Point_List_In(Qv_Animator_Read(animator, VALUE_2), "New value not a list, = ");
  const Start_And_End lists = Matched(from, to);
  // The formula answers just one value, so the matching end list is handed over through this slot.
  // Both come from the same pairing and have the same length.
  animator.Set(INTERNAL_POINT_VALUE_2, lists.end);
  return lists.start;
}

Qv_Value point_list_path(Qv_Object animator, Qv_Value, Qv_Value, float fraction) {
  // The start list is read first, because bringing its formula up to date is what stores the end
  // list read on the next line. In the other order the end list could belong to an earlier pair of
  // values.
  const Points start = Points_Of(Qv_Point_List(animator.Get(INTERNAL_POINT_VALUE_1)));
  const Points end = Points_Of(Qv_Point_List(Qv_Animator_Read(animator, INTERNAL_POINT_VALUE_2)));
  const std::size_t count = std::min(start.size(), end.size());
  // This special fraction asks for the length instead of a position. Squared distances are
  // compared and one root is taken at the end: moves of (3, 4) and (1, 1) give 25 and 2, so the
  // length is 5.
  if (fraction == Qv_PATH_LENGTH_REQUEST) {
    float longest = 0;
    for (std::size_t i = 0; i < count; ++i) {
      const float dx = end[i].x - start[i].x;
      const float dy = end[i].y - start[i].y;
      longest = std::max(longest, dx * dx + dy * dy);
    }
    return Qv_Value(std::sqrt(longest));
  }
  Points between(count);
  for (std::size_t i = 0; i < count; ++i) {
    // At fraction 0.25 an x going from 10 to 20 is 0.75 * 10 + 0.25 * 20 = 12.5.
    between[i] = {(1 - fraction) * start[i].x + fraction * end[i].x,
                  (1 - fraction) * start[i].y + fraction * end[i].y};
  }
  return List_Of(between);
}

Qv_Registered_Method<Qv_Path_Function_Type> point_list_path_wrapper(point_list_path,
                                                                    "Qv_Point_List_Path");

}  // namespace

int Qv_Find_Extra_Point(const Qv_Point_List& longer, const Qv_Point_List& shorter) {
  const Points long_points = Points_Of(longer);
  const Points short_points = Points_Of(shorter);
  int found = -1;
  std::size_t in_longer = 0;
  for (std::size_t in_shorter = 0; in_shorter < short_points.size(); ++in_shorter, ++in_longer) {
    if (in_longer >= long_points.size()) return -1;
    if (short_points[in_shorter] == long_points[in_longer]) continue;
    if (found >= 0) return -1;
    // For A, B, C against A, X, B, C the mismatch comes at index 1. The longer list's index then
    // moves to its B, which is paired with the shorter list's B unchecked, and C is compared with
    // C next, so the answer is 1.
    found = static_cast<int>(in_shorter);
    ++in_longer;  // the extra point; the pair after it is taken as matching
  }
  if (found >= 0) return found;
  if (in_longer >= long_points.size()) {
    std::cerr << "** Quarvel_Error: " << "newp at end after loop " << longer << " old " << shorter
              << std::endl;
    Qv_Fatal_Error();
  }
  return static_cast<int>(short_points.size());
}

Qv_Point_List Qv_Insert_Point(const Qv_Point_List& list, int index) {
  Points points = Points_Of(list);
  const auto at = static_cast<std::size_t>(index);
  // A negative index becomes a huge unsigned number in the cast and is caught here as past the
  // end.
  if (points.empty() || at > points.size()) return list;
  if (at == 0) {
    points.insert(points.begin(), points.front());
  } else if (at == points.size()) {
    points.push_back(points.back());
  } else {
    const Point before = points[at - 1];
    const Point after = points[at];
    // Neighbours (0, 0) and (10, 4) get (5, 2) between them, a point on their line, so the outline
    // keeps its shape at the start of a morph.
    points.insert(points.begin() + index, Point{(before.x + after.x) / 2, (before.y + after.y) / 2});
  }
  return List_Of(points);
}

const Qv_Path_Function Qv_Point_List_Path(&point_list_path_wrapper);
const Qv_Formula Qv_Compute_Point_Lists(compute_point_lists, "compute_point_lists");
