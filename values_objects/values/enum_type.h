// Enum types: a C++ enum carried in values under a type id of the enum class,
// printed and parsed through a Qv_Enum_Handler, and read back through a
// checked holder.
//
// An enum type is a traits struct:
//   struct Qv_Alignment_Type {
//     using Enum = Qv_Alignment;                 // the C++ enum, numbered from 0
//     static constexpr const char* Name = "Qv_Alignment";
//     static inline Qv_ID_Tag ID = 0;            // set by Qv_Register_Enum_Type
//   };
// registered once with the names of its values in order:
//   Qv_Register_Enum_Type<Qv_Alignment_Type>("Qv_CENTER_ALIGN Qv_TOP_ALIGN ...");
#pragma once

#include <cstdint>
#include <iostream>

#include "values_objects/support/fatal_error.h"
#include "values_objects/values/type_handler.h"
#include "values_objects/values/type_names.h"
#include "values_objects/values/value.h"

// Gives the enum type its id from the counter (enum class) under its name and
// registers a handler built from the blank-separated names of its values. The
// handler lives until the program ends.
template <typename Enum_Type>
Qv_ID_Tag Qv_Register_Enum_Type(const char* names) {
  Enum_Type::ID = Qv_Get_Unique_ID_Tag(Enum_Type::Name, Qv_ENUM_CLASS);
  new Qv_Enum_Handler(names, Enum_Type::ID);
  return Enum_Type::ID;
}

// An enum value read from a Qv_Value. The value must be of the enum type, or
// the zero value (read as value 0); anything else writes "** Tried to set a
// <Name> enum with a non <Name> wrapper: " (construction) or "** Tried to
// assign ..." (assignment) and the value, then stops.
template <typename Enum_Type>
class Qv_Enum_Holder {
 public:
  using Enum = typename Enum_Type::Enum;

  Qv_Enum_Holder(Enum value) : value_(value) {}
  explicit Qv_Enum_Holder(const Qv_Value& value) : value_(Checked(value, "set")) {}
  Qv_Enum_Holder& operator=(const Qv_Value& value) {
    value_ = Checked(value, "assign");
    return *this;
  }

  operator Enum() const { return value_; }

  // A value of the enum type holding the number.
  operator Qv_Value() const {
    return Qv_Value::Of_Enum(Enum_Type::ID, static_cast<int32_t>(value_));
  }

 private:
  static Enum Checked(const Qv_Value& value, const char* verb) {
    if (value.Type() != Enum_Type::ID && value.Type() != Qv_ZERO_ID) {
      std::cerr << "** Tried to " << verb << " a " << Enum_Type::Name << " enum with a non "
                << Enum_Type::Name << " wrapper: " << value << std::endl;
      Qv_Fatal_Error();
    }
    return static_cast<Enum>(static_cast<int32_t>(value.Payload()));
  }

  Enum value_;  // the enum value held
};
