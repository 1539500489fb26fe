/*
 * Implements strings that share one counted text buffer among handles and values. Copying or
 * assigning a string only moves references, through the common handle helpers; the text itself is
 * duplicated when a string is made from characters or when shared text is about to be written. A
 * handle without data stands for a null string, which is distinct from an empty one.
 */
#include "values_objects/values/shared_string.h"

#include <cstring>
#include <ostream>
#include <utility>

#include "values_objects/support/copy_string.h"

namespace {

constexpr const char* string_class_name = "Qv_String";

}  // namespace

void Qv_String_Data::Print(std::ostream& stream) const { stream << text_; }

bool Qv_String_Data::Equals(const Qv_Wrapper& other) const {
  if (other.Type_ID() != Qv_STRING_ID) return false;
  const auto& other_string = static_cast<const Qv_String_Data&>(other);
  // Shared data is recognised by its address, which avoids comparing the characters.
  return this == &other || std::strcmp(text_, other_string.text_) == 0;
}

Qv_Value Qv_String_Data::Value_From_Name(const char* name) const { return Qv_Value(name); }

Qv_String_Data::~Qv_String_Data() { delete[] text_; }

// The text is duplicated because each data object deletes its own buffer.
Qv_Wrapper* Qv_String_Data::Copy() const { return new Qv_String_Data(Qv_Copy_String(text_)); }

Qv_String::Qv_String(const char* text, bool copy) {
  if (text == nullptr) return;
  // Without copy, the string takes over the caller's buffer, which must come from new[] because
  // the data's destructor uses delete[].
  Qv_Handle_Adopt(*this, new Qv_String_Data(copy ? Qv_Copy_String(text) : const_cast<char*>(text)));
}

Qv_String::Qv_String(const Qv_String& other) : Qv_Handle() { Qv_Handle_Copy(*this, other); }

Qv_String::Qv_String(const Qv_Value& value) { *this = value; }

Qv_String::Qv_String(Qv_Value&& value) { *this = std::move(value); }

Qv_String::~Qv_String() { Qv_Handle_Release_Checked(*this, string_class_name); }

Qv_String& Qv_String::operator=(const Qv_String& other) {
  Qv_Handle_Assign(*this, other);
  return *this;
}

Qv_String& Qv_String::operator=(const Qv_Value& value) {
  Qv_Handle_Set_From_Value(*this, value, Qv_STRING_ID, string_class_name);
  return *this;
}

Qv_String& Qv_String::operator=(Qv_Value&& value) {
  Qv_Handle_Take_From_Value(*this, std::move(value), Qv_STRING_ID, string_class_name);
  return *this;
}

Qv_String& Qv_String::operator=(const char* text) {
  Qv_Handle_Release(*this);
  if (text != nullptr) Qv_Handle_Adopt(*this, new Qv_String_Data(Qv_Copy_String(text)));
  return *this;
}

const char* Qv_String::Text() const {
  return String_Data() != nullptr ? String_Data()->Text() : nullptr;
}

// Gives writable text that no other holder shares, so edits through the pointer stay in this
// string.
Qv_String::operator char*() {
  if (Data() == nullptr) return nullptr;
  Qv_Wrapper* unique = Data()->Make_Unique();
  if (unique != Data()) {
    // Make_Unique is taken to have given up this handle's reference to the old data, so the
    // pointer is forgotten first; otherwise Adopt would release that reference a second time.
    Qv_Handle_Init_Null(*this);
    Qv_Handle_Adopt(*this, unique);
  }
  return String_Data()->Writable_Text();
}

bool Qv_String::operator==(const Qv_String& other) const {
  // A null string equals only another null string, and strcmp must not receive null.
  if (Text() == nullptr || other.Text() == nullptr) return Text() == other.Text();
  return Text() == other.Text() || std::strcmp(Text(), other.Text()) == 0;
}

bool Qv_String::operator==(const char* text) const {
  if (Text() == nullptr || text == nullptr) return Text() == text;
  return std::strcmp(Text(), text) == 0;
}

std::ostream& operator<<(std::ostream& stream, const Qv_String& string) {
  // A null string writes nothing, since streaming a null char pointer is undefined.
  if (const char* text = string.Text()) stream << text;
  return stream;
}

// Initialised at compile time, so static objects in other files can use it before main whatever
// their order.
constinit const Qv_String Qv_No_String;
