// Input characters as values: the value type, its text handler, packing and
// unpacking.
#include <iostream>
#include <ostream>

#include "values_objects/support/fatal_error.h"
#include "values_objects/values/type_handler.h"
#include "values_objects/values/type_names.h"
#include "values_objects/values/value.h"
#include "windows_layer/input/input_char.h"

namespace {

// Prints a value as the long form of its character and parses a name
// without stopping on an unknown one.
class Input_Char_Handler : public Qv_Type_Handler {
 public:
  void Print(std::ostream& stream, const Qv_Value& value) const override {
    stream << Qv_Input_Char(value);
  }

  // Code 0, also the answer for an unknown name, gives the no value.
  Qv_Value Parse(const char* text) const override {
    const Qv_Input_Char character(text, false);
    return character.Code() == Qv_CODE_NO_CHAR ? Qv_No_Value : character.Pack_As_Value();
  }
};

}  // namespace

// The id comes from the shared counter the first time an input character is
// packed, unpacked or parsed as a value.
Qv_ID_Tag Qv_Input_Char_Type() {
  static Input_Char_Handler handler;
  static const Qv_ID_Tag id =
      Qv_Get_Unique_ID_Tag_And_Handler("Qv_Input_Char", &handler, Qv_ENUM_CLASS);
  return id;
}

Qv_Value Qv_Input_Char::Pack_As_Value() const {
  return Qv_Value::Of_Enum(Qv_Input_Char_Type(), static_cast<int32_t>(Packed()));
}

Qv_Input_Char::Qv_Input_Char(const Qv_Value& value) {
  if (value.Type() == Qv_Input_Char_Type()) {
    *this = Unpacked(static_cast<std::uint32_t>(value.Payload()));
  } else if (value.Payload() != 0) {
    std::cerr << "** Tried to set an Qv_Input_Char with a non Qv_Input_Char wrapper." << std::endl;
    Qv_Fatal_Error();
  }
}
