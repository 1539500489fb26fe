/*
 * Implements a reference-counted place value as a handle over a block with a reference object, a
 * line flag and four numbers. Reading methods go through Readable, which stops the program on an
 * empty handle; changes to the contents go through Writable, which creates missing data and, on
 * request, splits shared data before the write. Several handles can share one block, so an
 * in-place change through one shows in the others. The conversion methods use the flag to tell
 * whether the last two numbers are a point, which has to be converted, or a size, which does not.
 */
#include "interactors/placement/inter_location.h"

#include <algorithm>
#include <iostream>
#include <utility>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/point_in.h"
#include "graphics/shapes/standard_shapes.h"
#include "values_objects/support/fatal_error.h"
#include "values_objects/values/type_names.h"

namespace {

// Taken on first use, which the interactor layer's ordered registration makes.
Qv_ID_Tag Location_Type_ID() {
  static const Qv_ID_Tag id = Qv_Get_Unique_ID_Tag("Qv_Inter_Location", Qv_COUNTED_WRAPPER);
  return id;
}

}  // namespace

const Qv_Inter_Location Qv_No_Location;

Qv_ID_Tag Qv_Inter_Location_Traits::Type_ID() { return Location_Type_ID(); }

Qv_ID_Tag Qv_Inter_Location_Data::Type_ID() const { return Location_Type_ID(); }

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
  // The type test must come before the cast below, since any kind of wrapper can be passed in.
  if (other.Type_ID() != Location_Type_ID()) return false;
  if (&other == this) return true;
  const auto& location = static_cast<const Qv_Inter_Location_Data&>(other);
  // The comparison is literal: the numbers 0,0,5,5 as a rectangle differ from the same numbers as
  // a line, and one place expressed in two coordinate systems counts as two different values.
  return location.reference == reference && location.as_line == as_line &&
         std::equal(std::begin(numbers), std::end(numbers), std::begin(location.numbers));
}

Qv_Wrapper* Qv_Inter_Location_Data::Copy() const {
  // The new block is default-constructed and filled field by field, so the bookkeeping in the
  // Qv_Wrapper part starts afresh instead of being carried over from the source.
  auto* copy = new Qv_Inter_Location_Data();
  copy->reference = reference;
  copy->as_line = as_line;
  std::copy(std::begin(numbers), std::end(numbers), std::begin(copy->numbers));
  return copy;
}

void Qv_Inter_Location::Assign(const Qv_Value& value) {
  // The zero value carries no location type, so it is turned into an empty handle here instead of
  // reaching the type-checked assignment.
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
  // The flag has no effect here: the handle is still empty, so Writable allocates a fresh block
  // either way.
  location.Set_Location(as_line, reference, a, b, c, d, false);
  return location;
}

Qv_Inter_Location Qv_Inter_Location::From_Object(const Qv_Object& object) {
  // Validity is tested first so that Derives_From is not asked about Qv_Line while that object
  // does not exist. An object that is not derived from it can still be a line through its AS_LINE
  // slot.
  const bool as_line = (Qv_Line.Valid() && object.Derives_From(Qv_Line)) ||
                       object.Get(AS_LINE, Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero).Is_Nonzero();
  const Qv_Slot_Key keys[2][4] = {{LEFT, TOP, WIDTH, HEIGHT}, {X1, Y1, X2, Y2}};
  const Qv_Slot_Key* k = keys[as_line ? 1 : 0];
  return From_Values(as_line, object.Get_Owner_Object(), object.Get(k[0]), object.Get(k[1]),
                     object.Get(k[2]), object.Get(k[3]));
}

Qv_Inter_Location Qv_Inter_Location::Copy() const {
  Qv_Inter_Location copy;
  // Without this test an empty source would stop the program in Copy_From; with it, an empty
  // handle simply yields another one.
  if (Get_Data() != nullptr) copy.Copy_From(*this, false);
  return copy;
}

// Gives every setter its target block. With a count of 1 this handle is the sole holder, so even a
// make_unique request changes the block in place; from 2 upwards the request produces a private
// copy. The returned reference is good only until the handle takes other data.
Qv_Inter_Location_Data& Qv_Inter_Location::Writable(bool make_unique) {
  Qv_Inter_Location_Data* data = Get_Data();
  if (data == nullptr) {
    Qv_Handle_Adopt(*this, new Qv_Inter_Location_Data());
  } else if (make_unique && data->Reference_Count() > 1) {
    Qv_Wrapper* unique = data->Make_Unique();  // gives up this handle's hold on the old data
    // The hold on the old block is already gone, so the handle is cleared without another release
    // before it adopts the copy.
    Qv_Handle_Init_Null(*this);
    Qv_Handle_Adopt(*this, unique);
  }
  // The data is fetched again because the local pointer is null or refers to the old block after
  // the branches above.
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
  // This has to be tested before Writable, which would otherwise create a block with zero size and
  // hide the missing one. The last two numbers are kept: 5,5,20,10 moved to 8,9 becomes 8,9,20,10.
  if (Get_Data() == nullptr) {
    Qv_Fatal_Error("Set Location with only 2 values, but no existing width and height");
  }
  Qv_Inter_Location_Data& data = Writable(make_unique);
  data.as_line = as_line;
  data.reference = reference;
  data.numbers[0] = first;
  data.numbers[1] = second;
}

void Qv_Inter_Location::Set_Ref_Obj(const Qv_Object& reference, bool make_unique) {
  Writable(make_unique).reference = reference;
}

void Qv_Inter_Location::Copy_From(const Qv_Inter_Location& other, bool make_unique) {
  // Reading the source first also means that an empty one stops the program before this handle is
  // given any data.
  const Qv_Inter_Location_Data& source = other.Readable("Other Qv_Inter_Location not initialized");
  // Copy out first: the other may share this handle's data.
  const Qv_Object reference = source.reference;
  const bool as_line = source.as_line;
  int32_t numbers[4];
  std::copy(std::begin(source.numbers), std::end(source.numbers), numbers);
  Qv_Inter_Location_Data& data = Writable(make_unique);
  data.reference = reference;
  data.as_line = as_line;
  std::copy(std::begin(numbers), std::end(numbers), std::begin(data.numbers));
}

void Qv_Inter_Location::Swap_With(Qv_Inter_Location& other, bool make_unique) {
  // Two handles on one block have nothing to exchange. With make_unique the work goes on, and the
  // handles end up on separate blocks with equal contents.
  if (Get_Data() != nullptr && Get_Data() == other.Get_Data() && !make_unique) return;
  // Both blocks are obtained before anything is exchanged. If the two handles are the only holders
  // of one block, this call splits it and lowers its count from 2 to 1, so the next call makes no
  // copy. An empty handle gets a null reference, a clear line flag and four zeros, which then pass
  // to the other side.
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

bool Qv_Inter_Location::Translate_To(const Qv_Object& destination) {
  // Called only for its check: Writable alone would quietly give an empty handle new data.
  Readable("Qv_Inter_Location not initialized");
  // Shared data is translated in place, so other handles on this block see the new reference and
  // numbers too.
  Qv_Inter_Location_Data& data = Writable(false);
  if (data.reference == destination) return true;
  int32_t* n = data.numbers;
  const bool converted = Qv_Convert_Coordinates(data.reference, n[0], n[1], destination, n[0], n[1]);
  if (data.as_line) Qv_Convert_Coordinates(data.reference, n[2], n[3], destination, n[2], n[3]);
  // The reference is replaced last because both conversions above still need the old one as their
  // source.
  data.reference = destination;
  return converted;
}

bool Qv_Inter_Location::Contains(const Qv_Inter_Location& other) const {
  const Qv_Inter_Location_Data& box = Readable("Qv_Inter_Location not initialized");
  const Qv_Inter_Location_Data& inner = other.Readable("Other Qv_Inter_Location not initialized");
  if (box.as_line) Qv_Fatal_Error("Can't test contain inside an Qv_Inter_Location that is a Line");
  const int32_t* b = box.numbers;
  const int32_t* o = inner.numbers;
  int min_x, min_y, max_x, max_y;
  if (inner.as_line) {
    // End points may come in either order: a line from 30,5 to 10,8 gives x from 10 to 30 and y
    // from 5 to 8.
    min_x = std::min(o[0], o[2]);
    max_x = std::max(o[0], o[2]);
    min_y = std::min(o[1], o[3]);
    max_y = std::max(o[1], o[3]);
  } else {
    min_x = o[0];
    max_x = o[0] + o[2] + 1;
    min_y = o[1];
    max_y = o[1] + o[3] + 1;
  }
  // Corners are converted rather than the size, so the comparison below works purely on points in
  // the box's coordinates.
  if (inner.reference != box.reference) {
    if (!Qv_Convert_Coordinates(inner.reference, min_x, min_y, box.reference, min_x, min_y)) {
      return false;
    }
    Qv_Convert_Coordinates(inner.reference, max_x, max_y, box.reference, max_x, max_y);
  }
  const auto inside = [](int v, int low, int high) { return v >= low && v <= high; };
  // With left 10 and width 20 the right limit is 31. An inner rectangle with left 12 and width 18
  // also ends at 31 and fits; with width 19 it ends at 32 and does not.
  const int right = b[0] + b[2] + 1;
  const int bottom = b[1] + b[3] + 1;
  return inside(min_x, b[0], right) && inside(max_x, b[0], right) && inside(min_y, b[1], bottom) &&
         inside(max_y, b[1], bottom);
}

void Qv_Inter_Location::Apply_To_Object(const Qv_Object& object, bool set_size) const {
  const Qv_Inter_Location_Data& data = Readable("Qv_Inter_Location not initialized");
  int32_t n[4];
  std::copy(std::begin(data.numbers), std::end(data.numbers), n);
  const Qv_Object owner = object.Get_Owner_Object();
  // With a null reference the numbers are taken as already being in the owner's coordinates.
  if (data.reference.Valid() && data.reference != owner) {
    Qv_Convert_Coordinates(data.reference, n[0], n[1], owner, n[0], n[1]);
    if (data.as_line) Qv_Convert_Coordinates(data.reference, n[2], n[3], owner, n[2], n[3]);
  }
  if (data.as_line) {
    object.Set(X1, n[0]);
    object.Set(Y1, n[1]);
    object.Set(X2, n[2]);
    object.Set(Y2, n[3]);
    return;
  }
  object.Set(LEFT, n[0]);
  object.Set(TOP, n[1]);
  if (set_size) {
    object.Set(WIDTH, n[2]);
    object.Set(HEIGHT, n[3]);
  }
}
