// Qv_Feature_Vector: a gesture stroke reduced to numbers. Points are added one
// by one; a point within 3 units of the last kept point is dropped; the kept
// points build up the stroke's position, box, length and turning, from which
// the 11 features that the gesture classifier reads are computed once, on
// first demand. Screen y points down, so a clockwise turn on the screen
// counts as a negative angle.
#pragma once

#include <cstdint>

#include "gestures/numeric_vector.h"
#include "values_objects/lists/point_list.h"
#include "values_objects/values/handle.h"
#include "values_objects/values/wrapper.h"

// The elements of the features, in order.
enum Qv_Feature_Index : int {
  Qv_FEATURE_INITIAL_COS,     // cos of the direction from the start to the third kept point
  Qv_FEATURE_INITIAL_SIN,     // sin of that direction
  Qv_FEATURE_BOX_DIAGONAL,    // length of the diagonal of the box of kept points
  Qv_FEATURE_BOX_ANGLE,       // angle of that diagonal; 0 unless its square exceeds 9
  Qv_FEATURE_START_END,       // distance d from the first to the last kept point
  Qv_FEATURE_SCALED_END_DX,   // c * (end x - start x), c = min(1, d^2 / 16) / d, 0 for d <= 0.0001
  Qv_FEATURE_SCALED_END_DY,   // c * (end y - start y)
  Qv_FEATURE_TOTAL_LENGTH,    // sum of the step lengths
  Qv_FEATURE_TOTAL_ANGLE,     // sum of the signed turning angles
  Qv_FEATURE_ABS_ANGLE,       // sum of their magnitudes
  Qv_FEATURE_SHARPNESS,       // sum of their squares
  Qv_FEATURE_COUNT
};

// The short names of the features, by index, for printing.
extern const char* const Qv_Feature_Names[Qv_FEATURE_COUNT];

// The shared record of a stroke. A new record has every number 0, no points
// and features all 0.0, not yet computed.
class Qv_Feature_Vector_Data : public Qv_Wrapper {
 public:
  Qv_Feature_Vector_Data();

  void Add_Point(int x, int y);
  // The features, computed on the first call; later points leave them as
  // they are.
  const Qv_Vector& Features() const;

  Qv_ID_Tag Type_ID() const override;

  Qv_Point_List points;         // the stroke the record was made from; empty in a copy
  double start_x = 0, start_y = 0;        // first kept point
  double initial_sin = 0, initial_cos = 0;  // set at the third kept point when it is over 3 from the start
  int32_t count = 0;            // kept points
  double last_dx = 0, last_dy = 0;        // the last kept step
  double last_squared_length = 0;         // last_dx^2 + last_dy^2
  double end_x = 0, end_y = 0;            // last kept point
  double min_x = 0, max_x = 0, min_y = 0, max_y = 0;  // box of the kept points
  double total_length = 0;
  double total_angle = 0;
  double abs_angle = 0;
  double sharpness = 0;

 protected:
  // Every number, the computed flag and the features, but no points.
  Qv_Wrapper* Copy() const override;

 private:
  void Compute_Features() const;

  mutable Qv_Vector features_;     // Qv_FEATURE_COUNT elements
  mutable bool computed_ = false;  // features_ holds the computed features
};

struct Qv_Feature_Vector_Traits {
  static Qv_ID_Tag Type_ID();
  static constexpr const char* Class_Name = "Qv_Feature_Vector";
};

// A handle on a stroke's record. Releasing a record whose count is already 0
// stops with "** Tried to delete a Qv_Feature_Vector twice.". A handle made
// from a value without data reads as a stroke without points.
class Qv_Feature_Vector : public Qv_Typed_Handle<Qv_Feature_Vector_Data, Qv_Feature_Vector_Traits> {
 public:
  using Qv_Typed_Handle::operator=;

  // A new stroke without points.
  Qv_Feature_Vector();
  // Shares the value's record; see Qv_Handle_Set_From_Value.
  Qv_Feature_Vector(const Qv_Value& value) : Qv_Typed_Handle(value) {}
  // A new stroke from every point of the list in order, each coordinate
  // rounded as the list reads it; the record keeps the list.
  explicit Qv_Feature_Vector(const Qv_Point_List& points);

  static Qv_ID_Tag Type_ID() { return Qv_Feature_Vector_Traits::Type_ID(); }

  // Adds a point to this handle's record, which is copied first when shared
  // (the copy has no points list).
  void Add_Point(int x, int y);

  // Exactly one point was kept.
  bool Is_Dot() const { return Read().count == 1; }
  int Kept_Points() const { return Read().count; }
  // Qv_FEATURE_COUNT elements.
  const Qv_Vector& Features() const { return Read().Features(); }
  Qv_Point_List Points() const { return Read().points; }

  double Start_X() const { return Read().start_x; }
  double Start_Y() const { return Read().start_y; }
  double Initial_Sin() const { return Read().initial_sin; }
  double Initial_Cos() const { return Read().initial_cos; }
  double Dx2() const { return Read().last_dx; }
  double Dy2() const { return Read().last_dy; }
  double Magsq2() const { return Read().last_squared_length; }
  double End_X() const { return Read().end_x; }
  double End_Y() const { return Read().end_y; }
  double Min_X() const { return Read().min_x; }
  double Max_X() const { return Read().max_x; }
  double Min_Y() const { return Read().min_y; }
  double Max_Y() const { return Read().max_y; }
  double Total_Length() const { return Read().total_length; }
  double Total_Angle() const { return Read().total_angle; }
  double Abs_Angle() const { return Read().abs_angle; }
  double Sharpness() const { return Read().sharpness; }

 private:
  const Qv_Feature_Vector_Data& Read() const;
};
