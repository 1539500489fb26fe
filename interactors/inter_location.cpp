/*
 * Implements a handle to a counted record that holds a reference object, a line flag and four
 * numbers read against that object. Changes go through Writable, which makes a record for a null
 * handle and, when make_unique is set, splits off a shared one. Reads go through Readable, which
 * stops the program on a null handle. With make_unique false a change is made in place, so each
 * handle that shares the record sees it.
 */
#include "interactors/inter_location.h"

#include <iostream>
#include <utility>

#include "values_objects/fatal_error.h"
#include "values_objects/type_names.h"

namespace {

// Both Type_ID methods answer this tag, and Equals relies on it to know that a wrapper holds this
// kind of record.
const Qv_ID_Tag location_type_id = Qv_Get_Unique_ID_Tag("Qv_Inter_Location", Qv_COUNTED_WRAPPER);

}  // namespace

const Qv_Inter_Location Qv_No_Location;

Qv_ID_Tag Qv_Inter_Location_Traits::Type_ID() { return location_type_id; }

Qv_ID_Tag Qv_Inter_Location_Data::Type_ID() const { return location_type_id; }

void Qv_Inter_Location_Data::Print(std::ostream& stream) const {
  stream << "[" << static_cast<const void*>(this) << "] (";
  if (as_line) {
    stream << numbers[0] << "," << numbers[1] << ").(" << numbers[2] << "," << numbers[3] << ")";
  } else {
    stream << numbers[0] << "," << numbers[1] << "," << numbers[2] << "," << numbers[3] << ")";
  }
  stream << " w.r.t. " << reference;
}

bool Qv_Inter_Location_Data::Equals(const Qv_Wrapper& other) const {
  // The tag test has to come before the static_cast below, since other may be a wrapper of another
  // type.
  if (other.Type_ID() != location_type_id) return false;
  if (&other == this) return true;
  const auto& location = static_cast<const Qv_Inter_Location_Data&>(other);
  return location.reference == reference && location.as_line == as_line &&
         std::equal(std::begin(numbers), std::end(numbers), std::begin(location.numbers));
}

// Fills a fresh record field by field, so the new record starts its own reference count instead of
// taking over this one's.
Qv_Wrapper* Qv_Inter_Location_Data::Copy() const {
  auto* copy = new Qv_Inter_Location_Data();
  copy->reference = reference;
  copy->as_line = as_line;
  std::copy(std::begin(numbers), std::end(numbers), std::begin(copy->numbers));
  return copy;
}

// A value of type Qv_ZERO_ID makes the handle null; other values go through the ordinary
// assignment.
void Qv_Inter_Location::Assign(const Qv_Value& value) {
  if (value.Type() == Qv_ZERO_ID) {
    Qv_Handle_Adopt(*this, nullptr);
    return;
  }
  *this = value;
}

void Qv_Inter_Location::Release() { Qv_Handle_Release_Checked(*this, "Qv_Inter_Location"); }

Qv_Inter_Location Qv_Inter_Location::From_Values(bool as_line, const Qv_Object& reference,
                                                 int32_t a, int32_t b, int32_t c, int32_t d) {
  Qv_Inter_Location location;
  // The handle is still null here, so Writable makes a new record that nobody shares and
  // make_unique is not needed.
  location.Set_Location(as_line, reference, a, b, c, d, false);
  return location;
}

Qv_Inter_Location Qv_Inter_Location::Copy() const {
  Qv_Inter_Location copy;
  // The test keeps a null handle copyable: Copy_From would stop the program on a null source,
  // while here the answer is just another null handle.
  if (Get_Data() != nullptr) copy.Copy_From(*this, false);
  return copy;
}

Qv_Inter_Location_Data& Qv_Inter_Location::Writable(bool make_unique) {
  Qv_Inter_Location_Data* data = Get_Data();
  if (data == nullptr) {
    Qv_Handle_Adopt(*this, new Qv_Inter_Location_Data());
  } else if (make_unique && data->Reference_Count() > 1) {
    Qv_Wrapper* unique = data->Make_Unique();  // gives up this handle's hold on the old data
    // The pointer is cleared first because the hold on the old data is already given up; letting
    // go of it again would lower its count twice.
    Qv_Handle_Init_Null(*this);
    Qv_Handle_Adopt(*this, unique);
  }
  return *Get_Data();
}

const Qv_Inter_Location_Data& Qv_Inter_Location::Readable(const char* message) const {
  if (Get_Data() == nullptr) Qv_Fatal_Error(message);
  return *Get_Data();
}

void Qv_Inter_Location::Set_Location(bool as_line, const Qv_Object& reference, int32_t a,
                                     int32_t b, int32_t c, int32_t d, bool make_unique) {
  Qv_Inter_Location_Data& data = Writable(make_unique);
  data.as_line = as_line;
  data.reference = reference;
  data.numbers[0] = a;
  data.numbers[1] = b;
  data.numbers[2] = c;
  data.numbers[3] = d;
}

void Qv_Inter_Location::Set_Position(bool as_line, const Qv_Object& reference, int32_t first,
                                     int32_t second, bool make_unique) {
  // Only the first two numbers are replaced, so there must be a record to supply the others:
  // (10,20,30,40) set to 5 and 6 becomes (5,6,30,40).
  if (Get_Data() == nullptr) {
    Qv_Fatal_Error("Set Location with only 2 values, but no existing width and height");
  }
  Qv_Inter_Location_Data& data = Writable(make_unique);
  data.as_line = as_line;
  data.reference = reference;
  data.numbers[0] = first;
  data.numbers[1] = second;
}

// Replaces the reference alone. The numbers are not translated, so the same four values are
// afterwards read against the new object.
void Qv_Inter_Location::Set_Ref_Obj(const Qv_Object& reference, bool make_unique) {
  Writable(make_unique).reference = reference;
}

void Qv_Inter_Location::Copy_From(const Qv_Inter_Location& other, bool make_unique) {
  const Qv_Inter_Location_Data& source = other.Readable("Other Qv_Inter_Location not initialized");
  // Copy out first: the other may share this handle's data.
  const Qv_Object reference = source.reference;
  const bool as_line = source.as_line;
  int32_t numbers[4];
  std::copy(std::begin(source.numbers), std::end(source.numbers), numbers);
  // Writable may replace this handle's record, so the source is not read again after this call.
  Qv_Inter_Location_Data& data = Writable(make_unique);
  data.reference = reference;
  data.as_line = as_line;
  std::copy(std::begin(numbers), std::end(numbers), std::begin(data.numbers));
}

void Qv_Inter_Location::Swap_With(Qv_Inter_Location& other, bool make_unique) {
  // Two handles on one record have nothing to exchange in place. With make_unique the work goes
  // on, because the caller is also asking for separate records.
  if (Get_Data() != nullptr && Get_Data() == other.Get_Data() && !make_unique) return;
  Qv_Inter_Location_Data& mine = Writable(make_unique);
  Qv_Inter_Location_Data& theirs = other.Writable(make_unique);
  std::swap(mine.reference, theirs.reference);
  std::swap(mine.as_line, theirs.as_line);
  std::swap(mine.numbers, theirs.numbers);
}

void Qv_Inter_Location::Get_Location(bool& as_line, Qv_Object& reference, int32_t& a, int32_t& b,
                                     int32_t& c, int32_t& d) const {
  const Qv_Inter_Location_Data& data = Readable("Qv_Inter_Location not initialized");
  as_line = data.as_line;
  reference = data.reference;
  Get_Points(a, b, c, d);
}

void Qv_Inter_Location::Get_Points(int32_t& a, int32_t& b, int32_t& c, int32_t& d) const {
  const Qv_Inter_Location_Data& data = Readable("Qv_Inter_Location not initialized");
  a = data.numbers[0];
  b = data.numbers[1];
  c = data.numbers[2];
  d = data.numbers[3];
}

Qv_Object Qv_Inter_Location::Get_Ref_Obj() const {
  return Readable("Qv_Inter_Location not initialized").reference;
}

void Qv_Inter_Location::Get_As_Line(bool& as_line) const {
  as_line = Readable("Qv_Inter_Location not initialized").as_line;
}
