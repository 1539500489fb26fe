// Qv_Value: the one typed value of the toolkit (slot contents, list items,
// method arguments and results). A value is a type id and a payload; numbers,
// characters, booleans and plain pointers are held inline, and counted data
// (wrappers, strings, doubles) is held by pointer and shared.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "values_objects/values/id_tag.h"

class Qv_Wrapper;
class Qv_Method_Wrapper;
class Qv_String;

// The type of every procedure held in a value; call sites cast it back to the
// procedure's own type after checking the value's type id.
using Qv_Generic_Procedure = void();

class Qv_Value {
 public:
  // The no value: id 0, payload 0.
  constexpr Qv_Value() = default;

  // Inline payloads, ids 2, 3, 4, 5, 7, 9 and 10. A long is a 32-bit number:
  // one outside that range is stored as INT32_MIN.
  Qv_Value(int number) : type_(Qv_INT_ID), payload_(static_cast<uint32_t>(number)) {}
  Qv_Value(long number);
  Qv_Value(bool truth);
  Qv_Value(float number);
  Qv_Value(char character);
  Qv_Value(void* pointer);
  Qv_Value(Qv_Generic_Procedure* procedure);

  // Takes over the caller's reference; id from the wrapper, 0xA000 for null.
  // Defined inline in wrapper.h: formulas make values of their attached
  // data on every run.
  inline Qv_Value(Qv_Wrapper* wrapper);
  // New double data (id 0x8006, count 1).
  Qv_Value(double number);
  // New string data copying the text (id 0x8008); a null text gives a null
  // payload.
  Qv_Value(const char* text);
  // Shares the string's data (id 0x8008, count + 1).
  Qv_Value(const Qv_String& string);
  // Holds the static method wrapper (not counted); id from the wrapper, 0x3000
  // for null.
  Qv_Value(const Qv_Method_Wrapper* method);

  Qv_Value(const Qv_Value& other) : type_(other.type_), payload_(other.payload_) {
    if (Qv_Is_Counted_ID(type_) && payload_ != 0) Add_Reference();
  }
  Qv_Value(Qv_Value&& other) noexcept : type_(other.type_), payload_(other.payload_) {
    other.type_ = Qv_NO_VALUE_ID;
    other.payload_ = 0;
  }
  constexpr ~Qv_Value() {
    if (Qv_Is_Counted_ID(type_) && payload_ != 0) Release();
  }

  // Every assignment, including those from the kinds above through their
  // constructors, takes the new content before releasing the old payload,
  // so assigning a value that shares the data keeps the data alive.
  Qv_Value& operator=(const Qv_Value& other) {
    Qv_Value taken(other);
    Swap(taken);
    return *this;
  }
  Qv_Value& operator=(Qv_Value&& other) noexcept {
    Qv_Value taken(static_cast<Qv_Value&&>(other));
    Swap(taken);
    return *this;
  }

  // A value of the id with payload 0: an error value, the zero value, or a
  // null wrapper of a counted type.
  static constexpr Qv_Value Empty(Qv_ID_Tag id) { return Qv_Value(id, 0); }
  // A value of an enum type whose payload is the number.
  static Qv_Value Of_Enum(Qv_ID_Tag id, int32_t number);
  // A value of a type without the counted bit whose payload is the pointer
  // (not owned).
  static Qv_Value Of_Pointer(Qv_ID_Tag id, void* pointer);

  // Releases the payload and leaves the no value.
  void Clear();
  // Releases the payload and leaves the id with payload 0 (an error value).
  void Set_Empty(Qv_ID_Tag id);
  // For a value that holds an int: the number changes, the id stays.
  void Replace_Int(int number) { payload_ = static_cast<uint32_t>(number); }

  Qv_ID_Tag Type() const { return type_; }
  // The raw payload: 32-bit numbers zero-extended, pointers at full width.
  uintptr_t Payload() const { return payload_; }
  // The counted data without raising its count; null for other ids.
  Qv_Wrapper* Counted_Data() const {
    return Qv_Is_Counted_ID(type_) ? reinterpret_cast<Qv_Wrapper*>(payload_) : nullptr;
  }

  // Checked conversions; a value of a type the conversion does not accept
  // writes two lines naming the target and the value's type, then stops.
  operator int() const {
    if (type_ == Qv_INT_ID) [[likely]] return static_cast<int32_t>(static_cast<uint32_t>(payload_));
    return Other_To_Int();
  }
  operator long() const;  // floats and doubles truncate; NaN or out of range gives INT32_MIN
  operator bool() const;
  operator float() const;
  operator double() const;
  operator char() const;
  // The data with its count raised by one; the caller owns that reference.
  // Explicit, so that no comparison or call hands out a reference unseen.
  explicit operator Qv_Wrapper*() const;
  operator Qv_Method_Wrapper*() const;
  // The raw payload, for any id, without a check.
  operator void*() const;

  // Equality is decided by the type of the left operand (this value).
  bool operator==(const Qv_Value& other) const;
  // Different ids are unequal; counted data compare by content.
  bool operator!=(const Qv_Value& other) const {
    if (type_ != other.type_) return true;
    if (Qv_Is_Counted_ID(type_)) return Counted_Differs_From(other);
    return !Qv_Is_Error_ID(type_) && payload_ != other.payload_;
  }
  bool operator==(const Qv_Wrapper* wrapper) const;
  bool operator==(Qv_Wrapper* wrapper) const { return *this == static_cast<const Qv_Wrapper*>(wrapper); }
  bool operator!=(const Qv_Wrapper* wrapper) const;
  bool operator!=(Qv_Wrapper* wrapper) const { return *this != static_cast<const Qv_Wrapper*>(wrapper); }
  bool operator==(int number) const;
  bool operator==(bool truth) const;
  bool operator==(float number) const;
  bool operator==(char character) const;
  bool operator==(void* pointer) const;
  bool operator==(Qv_Generic_Procedure* procedure) const;
  bool operator==(const Qv_Method_Wrapper* method) const;

  // For a value of a counted id: its data, whose reference passes to the
  // caller, leaving the no value here. Null for other ids, which keep their
  // payload.
  Qv_Wrapper* Take_Counted_Data() noexcept {
    if (!Qv_Is_Counted_ID(type_)) return nullptr;
    auto* data = reinterpret_cast<Qv_Wrapper*>(payload_);
    type_ = Qv_NO_VALUE_ID;
    payload_ = 0;
    return data;
  }

  bool Is_Nonzero() const;
  // False for the no value and every error value, true otherwise.
  bool Has_Value() const;
  bool Is_Not_Error() const;

  void Print(std::ostream& stream) const;

 private:
  friend class Qv_Borrowed_Value;

  constexpr Qv_Value(Qv_ID_Tag id, uintptr_t payload) : type_(id), payload_(payload) {}

  void Add_Reference();
  void Release();
  void Swap(Qv_Value& other) noexcept {
    Qv_ID_Tag type = type_;
    uintptr_t payload = payload_;
    type_ = other.type_;
    payload_ = other.payload_;
    other.type_ = type;
    other.payload_ = payload;
  }
  // operator int for the ids other than int.
  int Other_To_Int() const;
  // operator!= for two values of the same counted id.
  bool Counted_Differs_From(const Qv_Value& other) const;
  [[noreturn]] void Conversion_Failed(const char* target) const;

  Qv_ID_Tag type_ = Qv_NO_VALUE_ID;  // the type of the payload
  uintptr_t payload_ = 0;            // read according to type_
};

std::ostream& operator<<(std::ostream& stream, const Qv_Value& value);

// A value made from an id and a payload held elsewhere, for printing it as a
// value: the payload's count is neither raised nor lowered.
class Qv_Borrowed_Value {
 public:
  Qv_Borrowed_Value(Qv_ID_Tag id, uintptr_t payload) : value_(id, payload) {}
  Qv_Borrowed_Value(const Qv_Borrowed_Value&) = delete;
  Qv_Borrowed_Value& operator=(const Qv_Borrowed_Value&) = delete;
  ~Qv_Borrowed_Value() { value_.type_ = Qv_NO_VALUE_ID; }

  const Qv_Value& Get() const { return value_; }

 private:
  Qv_Value value_;
};

// The no value (id 0), returned for absent results.
extern const Qv_Value Qv_No_Value;
// The zero value (id 1): 0, false, 0.0 or null in every conversion.
extern const Qv_Value Qv_Zero_Value;
