// Per-type text handlers: how a value of one type id is printed, named and
// parsed from text. Handlers are registered by type id; enum types build
// theirs from a text of blank-separated names.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <vector>

#include "values_objects/values/id_tag.h"
#include "values_objects/values/value.h"

class Qv_Type_Handler {
 public:
  virtual ~Qv_Type_Handler() = default;

  // Writes the value; by default its raw form (Qv_Print_Raw_Payload).
  virtual void Print(std::ostream& stream, const Qv_Value& value) const;

  // The value's name, or null (the default).
  virtual const char* Name_Of_Value(const Qv_Value& value) const;

  // The value named by the text, or Qv_No_Value (the default).
  virtual Qv_Value Parse(const char* text) const;
};

// Enters or replaces the handler of an id. A replaced handler is not
// destroyed; registered handlers must live until the program ends. The
// registry is made on first use and starts with the Qv_Value_Type handler.
void Qv_Register_Type_Handler(Qv_ID_Tag id, Qv_Type_Handler* handler);

// The handler registered for an id, or null.
Qv_Type_Handler* Qv_Find_Type_Handler(Qv_ID_Tag id);

// Prints a payload held outside a value as a value of the id: through the id's
// handler when there is one, otherwise in raw form. A counted payload's
// reference count is left unchanged.
void Qv_Print_Typed_Value(std::ostream& stream, Qv_ID_Tag id, uintptr_t payload);

// The handler of an enum type: value i is the name at position i of a names
// text whose names are separated by single blanks (two blanks in a row make an
// empty name, a trailing blank an empty last name). Construction registers the
// handler for the id.
class Qv_Enum_Handler : public Qv_Type_Handler {
 public:
  Qv_Enum_Handler(const char* names, Qv_ID_Tag id);

  // Name i for 0 <= i < Name_Count(); otherwise "(", the enum's type name,
  // ")", i in decimal and " (ILLEGAL VALUE)".
  void Print(std::ostream& stream, const Qv_Value& value) const override;

  // Name i for a payload in range, otherwise null.
  const char* Name_Of_Value(const Qv_Value& value) const override;

  // The value {id, i} of the first name equal to the text (exact,
  // case-sensitive), or Qv_No_Value.
  Qv_Value Parse(const char* text) const override;

  int32_t Name_Count() const { return static_cast<int32_t>(names_.size()); }

 private:
  const char* Name_Of_Number(int32_t number) const;

  Qv_ID_Tag id_;                          // the enum's type id
  std::unique_ptr<char[]> names_text_;    // private copy, blanks replaced by zeros
  std::vector<const char*> names_;        // one pointer into names_text_ per value
};
