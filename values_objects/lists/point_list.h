// Qv_Point_List: the vertices of polygons, polylines and gesture strokes, a
// reference-counted, copy-on-write, doubly linked list of float points whose
// handle carries its own current point, made like a value list. Qv_Point_Array
// is the integer form handed to the drawing layer: the points rounded and
// shifted by an offset. Point lists and point arrays compare by identity.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <utility>
#include <vector>

#include "values_objects/lists/linked_list.h"
#include "values_objects/values/handle.h"
#include "values_objects/values/id_tag.h"
#include "values_objects/values/value.h"
#include "values_objects/values/wrapper.h"

struct Qv_Point_List_Node {
  float x = 0;
  float y = 0;
  Qv_Point_List_Node* previous = nullptr;  // toward the head; null at the head
  Qv_Point_List_Node* next = nullptr;      // toward the tail; null at the tail
};

// A coordinate rounded to the nearest integer as floor(v + 0.5), so 2.5 gives
// 3 and -2.5 gives -2. NaN and values outside the 32-bit range give INT32_MIN.
int32_t Qv_Round_Coordinate(float v);

// The shared data of a point list.
class Qv_Point_List_Data : public Qv_Wrapper, public Qv_Node_Chain<Qv_Point_List_Node> {
 public:
  using Node = Qv_Point_List_Node;

  Qv_Point_List_Data() = default;

  // Links a new point before the given node (at the tail when it is null).
  Node* Insert_Before(Node* position, float x, float y) {
    return Link_Before(position, new Node{x, y});
  }

  Qv_ID_Tag Type_ID() const override;
  // "LIST(<length>) [" then "(x,y)" for each point, separated by one blank,
  // then "]"; coordinates in the stream's default floating format.
  void Print(std::ostream& stream) const override;

 protected:
  Qv_Wrapper* Copy() const override;
};

// A handle on point-list data with its own current point (see Qv_List_Handle
// for moving). Changing operations take a unique flag that works as for value
// lists: set, shared data is copied first (the current point keeps its
// position); clear, the change is seen by every holder.
class Qv_Point_List : public Qv_List_Handle<Qv_Point_List_Data> {
 public:
  constexpr Qv_Point_List() = default;
  // Shares the data and copies the current point.
  Qv_Point_List(const Qv_Point_List& other);
  // A null payload (ZERO included) gives an empty list; a value of another
  // type stops the program. No point is current.
  Qv_Point_List(const Qv_Value& value);

  // Takes the other's data and current point before releasing the old data.
  Qv_Point_List& operator=(const Qv_Point_List& other);
  Qv_Point_List& operator=(const Qv_Value& value);

  // A value sharing the data (id 0xA000 for a list without data).
  operator Qv_Value() const { return Qv_Value(Qv_Handle_Add_Ref(*this)); }

  // The point-list type id, given out the first time it is asked for.
  static Qv_ID_Tag Point_List_Type_ID();
  static bool Is_Point_List(const Qv_Value& value);

  // The two handles share the same data.
  bool operator==(const Qv_Point_List& other) const { return Data() == other.Data(); }

  // The current point, rounded with Qv_Round_Coordinate or as stored; the
  // program stops when no point is current.
  void Get(int& x, int& y) const;
  void Get(float& x, float& y) const;

  // Adds a point at the tail (at_end) or at the head.
  void Add(float x, float y, bool at_end = true, bool unique = true);
  // With a current point, inserts after it (after) or before it; with none,
  // at the head (after) or at the tail. The current point does not move.
  void Insert(float x, float y, bool after = true, bool unique = true);

  // The smallest and largest rounded x and y over all points; a list without
  // points leaves the four outputs unchanged.
  void Get_Extents(int& left, int& top, int& right, int& bottom) const;

  // Moves every point to origin + factor * (point - origin). Nothing happens
  // without data.
  void Scale(float x_factor, float y_factor, int x_origin, int y_origin, bool unique = true);
  // Adds the offsets to every point. Nothing happens without data.
  void Translate(int dx, int dy, bool unique = true);

 private:
  const Qv_Point_List_Node& Current_Or_Stop() const;
};

// "EMPTY LIST" for a list without data, otherwise the data's print.
std::ostream& operator<<(std::ostream& stream, const Qv_Point_List& list);

struct Qv_Integer_Point {
  int32_t x = 0;
  int32_t y = 0;
  friend bool operator==(const Qv_Integer_Point&, const Qv_Integer_Point&) = default;
};

// The shared data of a point array: the points in order.
class Qv_Point_Array_Data : public Qv_Wrapper {
 public:
  explicit Qv_Point_Array_Data(std::vector<Qv_Integer_Point> points) : points_(std::move(points)) {}

  int Count() const { return static_cast<int>(points_.size()); }
  const Qv_Integer_Point* Points() const { return points_.data(); }

  Qv_ID_Tag Type_ID() const override;

 protected:
  Qv_Wrapper* Copy() const override { return new Qv_Point_Array_Data(points_); }

 private:
  std::vector<Qv_Integer_Point> points_;  // x then y for each point of the list
};

struct Qv_Point_Array_Traits {
  static Qv_ID_Tag Type_ID();
  static constexpr const char* Class_Name = "Qv_Point_Array";
};

// A handle on point-array data. Releasing data whose count is already 0
// stops with "** Tried to delete a Qv_Point_Array twice.".
class Qv_Point_Array : public Qv_Typed_Handle<Qv_Point_Array_Data, Qv_Point_Array_Traits> {
 public:
  using Qv_Typed_Handle::Qv_Typed_Handle;
  using Qv_Typed_Handle::operator=;

  // Point i is the list's point i rounded with Qv_Round_Coordinate, plus the
  // offsets (added with 32-bit wrap-around).
  Qv_Point_Array(const Qv_Point_List& list, int x_offset, int y_offset);

  // The point-array type id, given out the first time it is asked for.
  static Qv_ID_Tag Point_Array_Type_ID() { return Qv_Point_Array_Traits::Type_ID(); }
  // The wrapper itself when it is point-array data, else null.
  static Qv_Point_Array_Data* Narrow(Qv_Wrapper* wrapper);

  // 0 and no points for a handle without data.
  int Count() const { return Get_Data() != nullptr ? Get_Data()->Count() : 0; }
  const Qv_Integer_Point* Points() const {
    return Get_Data() != nullptr ? Get_Data()->Points() : nullptr;
  }
};
