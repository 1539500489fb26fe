// Qv_Time: moments and durations as unsigned 32-bit millisecond counts that
// wrap round. A moment is a reading of the host clock; a time holding 0
// stands for "no deadline".
#pragma once

#include <cstdint>
#include <iosfwd>

#include "values_objects/values/handle.h"
#include "values_objects/values/wrapper.h"

// The type id of time data (a counted wrapper id), given out on first use.
Qv_ID_Tag Qv_Time_Type();

// The counted data behind a Qv_Time.
class Qv_Time_Data : public Qv_Wrapper {
 public:
  explicit Qv_Time_Data(std::uint32_t milliseconds) : milliseconds_(milliseconds) {}

  std::uint32_t Milliseconds() const { return milliseconds_; }
  void Add(std::uint32_t milliseconds) { milliseconds_ += milliseconds; }

  Qv_ID_Tag Type_ID() const override { return Qv_Time_Type(); }
  // The count in decimal and " milliseconds".
  void Print(std::ostream& stream) const override;
  // True for time data holding the same count.
  bool Equals(const Qv_Wrapper& other) const override;

 protected:
  Qv_Wrapper* Copy() const override { return new Qv_Time_Data(milliseconds_); }

 private:
  std::uint32_t milliseconds_;
};

struct Qv_Time_Traits {
  static Qv_ID_Tag Type_ID() { return Qv_Time_Type(); }
  static constexpr const char* Class_Name = "Qv_Time";
};

class Qv_Time : public Qv_Typed_Handle<Qv_Time_Data, Qv_Time_Traits> {
 public:
  // New data holding 0 (not a null handle).
  Qv_Time();
  explicit Qv_Time(std::uint32_t milliseconds);
  // Shares the data of a time value; a value with a null payload (ZERO
  // among them) gives a null handle, and a value of another type stops the
  // program.
  Qv_Time(const Qv_Value& value) : Qv_Typed_Handle(value) {}
  using Qv_Typed_Handle::operator=;

  // A new time holding the host clock's reading.
  static Qv_Time Current();

  // A null handle reads as 0 here and below.
  std::uint32_t Millisecond_Count() const;
  bool Holds_Zero() const { return Millisecond_Count() == 0; }
  // Whether this moment lies before the clock's reading now.
  bool Has_Passed() const;

  // Unsigned comparisons of the counts.
  bool operator>(const Qv_Time& other) const { return Millisecond_Count() > other.Millisecond_Count(); }
  bool operator<(const Qv_Time& other) const { return Millisecond_Count() < other.Millisecond_Count(); }

  // New data with the sum or difference modulo 2^32: a later minus an
  // earlier moment is the time between them even across a wrap of the clock.
  Qv_Time operator+(std::uint32_t milliseconds) const;
  Qv_Time operator+(const Qv_Time& other) const;
  Qv_Time operator-(const Qv_Time& other) const;
  // Adds to this data in place, without copying shared data first: every
  // handle sharing the data sees the new count. A null handle gets new data.
  Qv_Time& operator+=(const Qv_Time& other);

  // "<count> milliseconds", or "(Qv_Time)NULL" for a null handle.
  void Print(std::ostream& stream) const;
};

std::ostream& operator<<(std::ostream& stream, const Qv_Time& time);
