// Type ids: every value carries a 16-bit id whose bits say how its payload is
// held and which class of type it belongs to. The fixed ids of the built-in
// types are defined here.
#pragma once

#include <cstdint>

using Qv_ID_Tag = uint16_t;

// Bit 15: the payload points to reference-counted data (a Qv_Wrapper).
inline constexpr Qv_ID_Tag Qv_COUNTED_BIT = 0x8000;
// Bits 12-14: the class of the type.
inline constexpr Qv_ID_Tag Qv_CLASS_MASK = 0x7000;
// Bits 0-11: the number of the type within its class.
inline constexpr Qv_ID_Tag Qv_NUMBER_MASK = 0x0FFF;

// Class bases (the classes 0x5000 to 0x7000 are not used).
inline constexpr Qv_ID_Tag Qv_SIMPLE_CLASS = 0x0000;
inline constexpr Qv_ID_Tag Qv_ERROR_CLASS = 0x1000;
inline constexpr Qv_ID_Tag Qv_WRAPPER_CLASS = 0x2000;
inline constexpr Qv_ID_Tag Qv_METHOD_CLASS = 0x3000;  // also the id of a null method value
inline constexpr Qv_ID_Tag Qv_ENUM_CLASS = 0x4000;

// Base for counted wrapper types, and the id of a value holding a null wrapper.
inline constexpr Qv_ID_Tag Qv_COUNTED_WRAPPER = Qv_COUNTED_BIT | Qv_WRAPPER_CLASS;

// Fixed ids of the simple class.
inline constexpr Qv_ID_Tag Qv_NO_VALUE_ID = 0;  // the empty value
inline constexpr Qv_ID_Tag Qv_ZERO_ID = 1;      // reads as 0, false, 0.0 or null
inline constexpr Qv_ID_Tag Qv_INT_ID = 2;       // 32-bit signed integer
inline constexpr Qv_ID_Tag Qv_LONG_ID = 3;      // 32-bit signed integer
inline constexpr Qv_ID_Tag Qv_BOOL_ID = 4;      // 0 or 1
inline constexpr Qv_ID_Tag Qv_FLOAT_ID = 5;     // single precision, held inline
inline constexpr Qv_ID_Tag Qv_CHAR_ID = 7;      // one character
inline constexpr Qv_ID_Tag Qv_VOID_POINTER_ID = 9;  // untyped pointer, never owned
inline constexpr Qv_ID_Tag Qv_PROCEDURE_ID = 10;    // procedure pointer
inline constexpr Qv_ID_Tag Qv_DOUBLE_ID = Qv_COUNTED_BIT | 6;  // counted double data
inline constexpr Qv_ID_Tag Qv_STRING_ID = Qv_COUNTED_BIT | 8;  // counted string data

// Fixed error ids.
inline constexpr Qv_ID_Tag Qv_INVALID_FORMULA_ERROR_ID = 0x1001;
inline constexpr Qv_ID_Tag Qv_MISSING_SLOT_ERROR_ID = 0x1002;
inline constexpr Qv_ID_Tag Qv_GET_ON_NULL_OBJECT_ERROR_ID = 0x1003;

// Fixed enum ids.
inline constexpr Qv_ID_Tag Qv_VALUE_TYPE_ID = 0x4014;  // values are type ids
inline constexpr Qv_ID_Tag Qv_SLOT_KEY_ID = 0x4015;    // values are slot keys

// Fixed counted wrapper ids.
inline constexpr Qv_ID_Tag Qv_OBJECT_ID = 0xA001;
inline constexpr Qv_ID_Tag Qv_VALUE_LIST_ID = 0xA002;

constexpr Qv_ID_Tag Qv_ID_Class(Qv_ID_Tag id) { return id & Qv_CLASS_MASK; }
constexpr bool Qv_Is_Counted_ID(Qv_ID_Tag id) { return (id & Qv_COUNTED_BIT) != 0; }
constexpr bool Qv_Is_Error_ID(Qv_ID_Tag id) { return Qv_ID_Class(id) == Qv_ERROR_CLASS; }
constexpr bool Qv_Is_Wrapper_ID(Qv_ID_Tag id) { return Qv_ID_Class(id) == Qv_WRAPPER_CLASS; }
constexpr bool Qv_Is_Method_ID(Qv_ID_Tag id) { return Qv_ID_Class(id) == Qv_METHOD_CLASS; }
constexpr bool Qv_Is_Enum_ID(Qv_ID_Tag id) { return Qv_ID_Class(id) == Qv_ENUM_CLASS; }
