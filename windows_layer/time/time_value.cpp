/*
 * Arithmetic, comparison and printing for millisecond times held through a handle that may be
 * null. Arithmetic reads counts through Millisecond_Count, which turns a null handle into 0. The
 * binary operators build new data, while += changes data that other handles may share.
 */
#include "windows_layer/time/time_value.h"

#include <ostream>

#include "host/system/clock.h"
#include "values_objects/values/type_names.h"

Qv_ID_Tag Qv_Time_Type() {
  static const Qv_ID_Tag id = Qv_Get_Unique_ID_Tag("Qv_Time", Qv_COUNTED_WRAPPER);
  return id;
}

void Qv_Time_Data::Print(std::ostream& stream) const {
  stream << milliseconds_ << " milliseconds";
}

bool Qv_Time_Data::Equals(const Qv_Wrapper& other) const {
  if (&other == this) return true;
  // The type test must come first, as the cast is valid only for time data.
  return other.Type_ID() == Type_ID() &&
         static_cast<const Qv_Time_Data&>(other).milliseconds_ == milliseconds_;
}

Qv_Time::Qv_Time() : Qv_Time(0u) {}

Qv_Time::Qv_Time(std::uint32_t milliseconds)
    : Qv_Typed_Handle(new Qv_Time_Data(milliseconds)) {}

Qv_Time Qv_Time::Current() { return Qv_Time(Qv_Host_Clock()); }

std::uint32_t Qv_Time::Millisecond_Count() const {
  const Qv_Time_Data* data = Get_Data();
  return data != nullptr ? data->Milliseconds() : 0;
}

// A moment equal to the clock's reading has not passed yet.
bool Qv_Time::Has_Passed() const { return *this < Current(); }

Qv_Time Qv_Time::operator+(std::uint32_t milliseconds) const {
  return Qv_Time(Millisecond_Count() + milliseconds);
}

Qv_Time Qv_Time::operator+(const Qv_Time& other) const {
  return *this + other.Millisecond_Count();
}

Qv_Time Qv_Time::operator-(const Qv_Time& other) const {
  // Across a wrap, 5 minus 4294967290 gives 11.
  return Qv_Time(Millisecond_Count() - other.Millisecond_Count());
}

Qv_Time& Qv_Time::operator+=(const Qv_Time& other) {
  if (Qv_Time_Data* data = Get_Data()) {
    // The argument is read before the addition, so adding a time to itself doubles it.
    data->Add(other.Millisecond_Count());
  } else {
    *this = Qv_Time(other.Millisecond_Count());
  }
  return *this;
}

void Qv_Time::Print(std::ostream& stream) const {
  if (const Qv_Time_Data* data = Get_Data()) {
    data->Print(stream);
  } else {
    stream << "(Qv_Time)NULL";
  }
}

std::ostream& operator<<(std::ostream& stream, const Qv_Time& time) {
  time.Print(stream);
  return stream;
}
