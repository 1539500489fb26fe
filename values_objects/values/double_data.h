// Qv_Double: counted data holding one double, made by a value constructed or
// assigned from a double and read by the value's numeric conversions.
#pragma once

#include <iosfwd>

#include "values_objects/values/wrapper.h"

class Qv_Double : public Qv_Wrapper {
 public:
  explicit Qv_Double(double number) : number_(number) {}

  double Number() const { return number_; }

  Qv_ID_Tag Type_ID() const override { return Qv_DOUBLE_ID; }
  // Writes the number in the stream's default floating format.
  void Print(std::ostream& stream) const override;
  // True for double data holding an equal number.
  bool Equals(const Qv_Wrapper& other) const override;

 protected:
  Qv_Wrapper* Copy() const override { return new Qv_Double(number_); }

 private:
  double number_;
};
