/*
 * Prints and compares double data, checking the type id before the downcast.
 */
#include "values_objects/values/double_data.h"

#include <ostream>

void Qv_Double::Print(std::ostream& stream) const { stream << number_; }

bool Qv_Double::Equals(const Qv_Wrapper& other) const {
  if (other.Type_ID() != Qv_DOUBLE_ID) return false;
  // The identity test makes data holding NaN equal to itself, although NaN == NaN is false.
  return this == &other || static_cast<const Qv_Double&>(other).number_ == number_;
}
