/*
 * Implements float point lists and the integer arrays made from them. Changes to a list go through
 * Prepare_Change, which creates missing data or, when asked for unique data, replaces shared data
 * by a private copy; node pointers are read only after it, because the copy has nodes of its own.
 * Reading as integers, taking extents and building an array all round through Qv_Round_Coordinate,
 * so they agree on where a point lies, while the stored coordinates stay floats.
 */
#include "values_objects/lists/point_list.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "values_objects/support/fatal_error.h"
#include "values_objects/values/type_names.h"

int32_t Qv_Round_Coordinate(float v) {
  // The sum is formed in double because float would round it: the float just below 0.5 plus 0.5
  // becomes 1 in float and would give 1, but stays below 1 in double and gives 0.
  const double rounded = std::floor(static_cast<double>(v) + 0.5);
  // The negated test also catches NaN, which fails every comparison. It must precede the cast,
  // since converting an out-of-range double to an integer is undefined.
  if (!(rounded >= INT32_MIN && rounded <= INT32_MAX)) return INT32_MIN;
  return static_cast<int32_t>(rounded);
}

// Point-list data --------------------------------------------------------------

Qv_ID_Tag Qv_Point_List_Data::Type_ID() const { return Qv_Point_List::Point_List_Type_ID(); }

// Inserting before null appends, so the copy keeps the order. Prepare_Change depends on that when
// it finds the current point again by its position.
Qv_Wrapper* Qv_Point_List_Data::Copy() const {
  auto* copy = new Qv_Point_List_Data;
  for (const Node* node = Head(); node != nullptr; node = node->next) {
    copy->Insert_Before(nullptr, node->x, node->y);
  }
  return copy;
}

void Qv_Point_List_Data::Print(std::ostream& stream) const {
  stream << "LIST(" << Length() << ") [";
  for (const Node* node = Head(); node != nullptr; node = node->next) {
    if (node != Head()) stream << ' ';
    stream << "(" << node->x << "," << node->y << ")";
  }
  stream << "]";
}

// Point-list handle ------------------------------------------------------------

Qv_ID_Tag Qv_Point_List::Point_List_Type_ID() {
  static const Qv_ID_Tag id = Qv_Get_Unique_ID_Tag("Qv_Point_List", Qv_COUNTED_WRAPPER);
  return id;
}

bool Qv_Point_List::Is_Point_List(const Qv_Value& value) {
  return value.Payload() != 0 && value.Type() == Point_List_Type_ID();
}

Qv_Point_List::Qv_Point_List(const Qv_Point_List& other) : Qv_List_Handle(other) {}

Qv_Point_List::Qv_Point_List(const Qv_Value& value) { *this = value; }

Qv_Point_List& Qv_Point_List::operator=(const Qv_Point_List& other) {
  Assign(other);
  return *this;
}

Qv_Point_List& Qv_Point_List::operator=(const Qv_Value& value) {
  if (value.Payload() != 0 && value.Type() != Point_List_Type_ID()) {
    Qv_Fatal_Error("** Tried to set a Qv_Point_List with a non Qv_Point_List wrapper.");
  }
  // Share adds its reference before the old data is released, so a value holding this list's own
  // data can be assigned; the current point is still lost.
  Share(value.Payload() != 0 ? value.Counted_Data() : nullptr);
  return *this;
}

const Qv_Point_List_Node& Qv_Point_List::Current_Or_Stop() const {
  if (current_ == nullptr) Qv_Fatal_Error("** Qv_Point_List::Get: no item is current\n");
  return *current_;
}

void Qv_Point_List::Get(int& x, int& y) const {
  const Qv_Point_List_Node& point = Current_Or_Stop();
  x = Qv_Round_Coordinate(point.x);
  y = Qv_Round_Coordinate(point.y);
}

void Qv_Point_List::Get(float& x, float& y) const {
  const Qv_Point_List_Node& point = Current_Or_Stop();
  x = point.x;
  y = point.y;
}

void Qv_Point_List::Add(float x, float y, bool at_end, bool unique) {
  Qv_Point_List_Data& data = Prepare_Change(unique);
  data.Insert_Before(at_end ? nullptr : data.Head(), x, y);
}

// Prepare_Change may move current_ to a copied node, so the position is chosen after it. In A, B,
// C with B current, inserting after it links before C; with C current, next is null and the point
// goes to the tail.
void Qv_Point_List::Insert(float x, float y, bool after, bool unique) {
  Qv_Point_List_Data& data = Prepare_Change(unique);
  Qv_Point_List_Node* position;
  if (current_ != nullptr) {
    position = after ? current_->next : current_;
  } else {
    position = after ? data.Head() : nullptr;
  }
  data.Insert_Before(position, x, y);
}

void Qv_Point_List::Get_Extents(int& left, int& top, int& right, int& bottom) const {
  const Qv_Point_List_Data* data = List_Data();
  if (data == nullptr || data->Head() == nullptr) return;
  // Starting from the first point keeps the callers' old values out of the result. For (1.5, -2.5)
  // and (4.2, 0.4) the extents are left 2, top -2, right 4, bottom 0.
  left = right = Qv_Round_Coordinate(data->Head()->x);
  top = bottom = Qv_Round_Coordinate(data->Head()->y);
  for (const Qv_Point_List_Node* node = data->Head(); node != nullptr; node = node->next) {
    const int x = Qv_Round_Coordinate(node->x);
    const int y = Qv_Round_Coordinate(node->y);
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
}

void Qv_Point_List::Scale(float x_factor, float y_factor, int x_origin, int y_origin,
                          bool unique) {
  // Without this return, Prepare_Change would create empty data, and the list would print as
  // "LIST(0) []" instead of "EMPTY LIST".
  if (List_Data() == nullptr) return;
  const auto ox = static_cast<float>(x_origin);
  const auto oy = static_cast<float>(y_origin);
  for (Qv_Point_List_Node* node = Prepare_Change(unique).Head(); node != nullptr;
       node = node->next) {
    // With factor 2 and origin 10, x = 13 becomes 10 + 2 * 3 = 16; a point on the origin stays
    // put.
    node->x = ox + x_factor * (node->x - ox);
    node->y = oy + y_factor * (node->y - oy);
  }
}

void Qv_Point_List::Translate(int dx, int dy, bool unique) {
  if (List_Data() == nullptr) return;
  for (Qv_Point_List_Node* node = Prepare_Change(unique).Head(); node != nullptr;
       node = node->next) {
    node->x += static_cast<float>(dx);
    node->y += static_cast<float>(dy);
  }
}

std::ostream& operator<<(std::ostream& stream, const Qv_Point_List& list) {
  if (const Qv_Point_List_Data* data = list.List_Data()) {
    data->Print(stream);
  } else {
    stream << "EMPTY LIST";
  }
  return stream;
}

// Point arrays -----------------------------------------------------------------

Qv_ID_Tag Qv_Point_Array_Traits::Type_ID() {
  static const Qv_ID_Tag id = Qv_Get_Unique_ID_Tag("Qv_Point_Array", Qv_COUNTED_WRAPPER);
  return id;
}

Qv_ID_Tag Qv_Point_Array_Data::Type_ID() const { return Qv_Point_Array_Traits::Type_ID(); }

namespace {

// Offsets are added as the 32-bit platform did, wrapping around.
int32_t Shifted(int32_t coordinate, int offset) {
  // Unsigned addition wraps where signed overflow would be undefined: INT32_MIN, the result for
  // NaN, shifted by -1 becomes INT32_MAX.
  return static_cast<int32_t>(static_cast<uint32_t>(coordinate) + static_cast<uint32_t>(offset));
}

}  // namespace

// The array is a snapshot: later changes to the list do not reach it. Each coordinate is rounded
// before its offset is added, and a list without data gives an array with no points rather than a
// null handle.
Qv_Point_Array::Qv_Point_Array(const Qv_Point_List& list, int x_offset, int y_offset) {
  std::vector<Qv_Integer_Point> points;
  points.reserve(static_cast<size_t>(list.Length()));
  if (const Qv_Point_List_Data* data = list.List_Data()) {
    for (const Qv_Point_List_Node* node = data->Head(); node != nullptr; node = node->next) {
      points.push_back({Shifted(Qv_Round_Coordinate(node->x), x_offset),
                        Shifted(Qv_Round_Coordinate(node->y), y_offset)});
    }
  }
  Qv_Handle_Adopt(*this, new Qv_Point_Array_Data(std::move(points)));
}

// The result is the same pointer with no reference added, so it is usable only while someone else
// keeps the wrapper alive.
Qv_Point_Array_Data* Qv_Point_Array::Narrow(Qv_Wrapper* wrapper) {
  if (wrapper == nullptr || wrapper->Type_ID() != Point_Array_Type_ID()) return nullptr;
  return static_cast<Qv_Point_Array_Data*>(wrapper);
}
