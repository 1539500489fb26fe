// Qv_Inter_Location: the counted value in which interactors and commands pass
// a place: a rectangle (left, top, width, height) or a line (two end points),
// with the object whose coordinate system the numbers are given in.
//
// A handle without data is "not initialized"; reading one stops the program.
// Every change takes a make-unique flag: when set and the data is shared, the
// handle first takes its own copy so other holders keep the old place; when
// clear the shared data is changed in place.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "values_objects/objects/object.h"
#include "values_objects/values/handle.h"
#include "values_objects/values/wrapper.h"

class Qv_Inter_Location_Data : public Qv_Wrapper {
 public:
  Qv_Inter_Location_Data() = default;

  Qv_Object reference;     // the coordinate system of the numbers; may be null
  bool as_line = false;    // true: x1, y1, x2, y2; false: left, top, width, height
  int32_t numbers[4] = {};

  Qv_ID_Tag Type_ID() const override;
  // "[identity] (l,t,w,h) w.r.t. <reference>" or "[identity] (x1,y1).(x2,y2) w.r.t. <reference>".
  void Print(std::ostream& stream) const override;
  // The same reference object, flag and numbers.
  bool Equals(const Qv_Wrapper& other) const override;

 protected:
  // A copy shares nothing with its source but the reference object.
  Qv_Wrapper* Copy() const override;
};

struct Qv_Inter_Location_Traits {
  static Qv_ID_Tag Type_ID();
  static constexpr const char* Class_Name = "Qv_Inter_Location";
};

class Qv_Inter_Location
    : public Qv_Typed_Handle<Qv_Inter_Location_Data, Qv_Inter_Location_Traits> {
 public:
  using Qv_Typed_Handle::Qv_Typed_Handle;
  using Qv_Typed_Handle::operator=;

  static Qv_ID_Tag Type_ID() { return Qv_Inter_Location_Traits::Type_ID(); }

  // A handle sharing the value's data; a null payload gives an empty handle
  // and a value of another type stops the program.
  static Qv_Inter_Location From_Value(const Qv_Value& value) { return Qv_Inter_Location(value); }
  // As From_Value, into this handle; the zero value is accepted too.
  void Assign(const Qv_Value& value);
  // Gives up the data; data already released stops the program.
  void Release();

  static Qv_Inter_Location From_Values(bool as_line, const Qv_Object& reference, int32_t a,
                                       int32_t b, int32_t c, int32_t d);
  // A location describing the object in its owner's coordinates: a line
  // (X1, Y1, X2, Y2) for a Qv_Line or an object whose AS_LINE is nonzero,
  // else its LEFT, TOP, WIDTH and HEIGHT.
  static Qv_Inter_Location From_Object(const Qv_Object& object);
  // A handle with its own copy of the data (empty for an empty handle).
  Qv_Inter_Location Copy() const;

  void Set_Location(bool as_line, const Qv_Object& reference, int32_t a, int32_t b, int32_t c,
                    int32_t d, bool make_unique);
  // Sets the flag, the reference and the first two numbers; an empty handle
  // stops the program.
  void Set_Position(bool as_line, const Qv_Object& reference, int32_t first, int32_t second,
                    bool make_unique);
  void Set_Ref_Obj(const Qv_Object& reference, bool make_unique);
  void Copy_From(const Qv_Inter_Location& other, bool make_unique);
  void Swap_With(Qv_Inter_Location& other, bool make_unique);

  void Get_Location(bool& as_line, Qv_Object& reference, int32_t& a, int32_t& b, int32_t& c,
                    int32_t& d) const;
  void Get_Points(int32_t& a, int32_t& b, int32_t& c, int32_t& d) const;
  Qv_Object Get_Ref_Obj() const;
  void Get_As_Line(bool& as_line) const;

  // Converts the first point (and a line's second point) from the
  // reference's coordinates to the destination's, which becomes the
  // reference; a rectangle's size is kept. True when the reference already is
  // the destination or the first point converts.
  bool Translate_To(const Qv_Object& destination);
  // Whether the other's box lies inside this rectangle, whose spans run from
  // left to left + width + 1 and top to top + height + 1, ends included. A
  // line's box runs between its end points. The other's corners are
  // converted into this reference's coordinates first; a failed conversion
  // of the first corner answers false. Both must be initialized and this
  // must not be a line.
  bool Contains(const Qv_Inter_Location& other) const;
  // Sets X1..Y2 of the object for a line, else LEFT, TOP and, with set_size,
  // WIDTH and HEIGHT, converted from the reference's coordinates into the
  // object's owner's; the location itself is not changed.
  void Apply_To_Object(const Qv_Object& object, bool set_size) const;

 private:
  // The data, copied first when make_unique is set and it is shared; an
  // empty handle gets new empty data.
  Qv_Inter_Location_Data& Writable(bool make_unique);
  const Qv_Inter_Location_Data& Readable(const char* message) const;
};

// The handle without data passed wherever no location applies.
extern const Qv_Inter_Location Qv_No_Location;
