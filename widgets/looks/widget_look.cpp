/*
 * Wraps looks as typed enum values and reads them back. The type's id must be registered first,
 * because the handler's constructor, the wrapping and the type check all use it. Both readers
 * check the type by assigning to an enum holder, and Qv_Checked_Look then also refuses numbers
 * outside the three looks.
 */
#include "widgets/looks/widget_look.h"

#include <cstring>

#include "values_objects/support/fatal_error.h"
#include "values_objects/values/type_handler.h"
#include "values_objects/values/type_names.h"

namespace {

// The enum handler of the looks with one more name: the native look.
class Widget_Look_Handler : public Qv_Enum_Handler {
 public:
  Widget_Look_Handler()
      : Qv_Enum_Handler("Qv_MOTIF_LOOK Qv_WINDOWS_LOOK Qv_MACINTOSH_LOOK", Qv_Widget_Look_Type::ID) {}

  Qv_Value Parse(const char* text) const override {
    // Null skips the comparison, which needs a real string, and goes on to the base parser.
    if (text != nullptr && std::strcmp(text, "Qv_NATIVE_LOOK") == 0) {
      return Qv_Widget_Look_Value(Qv_NATIVE_LOOK);
    }
    return Qv_Enum_Handler::Parse(text);
  }
};

}  // namespace

void Qv_Register_Widget_Look_Type() {
  // A second id would leave values made under the first one with a foreign type.
  if (Qv_Widget_Look_Type::ID != 0) return;
  Qv_Widget_Look_Type::ID = Qv_Get_Unique_ID_Tag(Qv_Widget_Look_Type::Name, Qv_ENUM_CLASS);
}

void Qv_Register_Widget_Look_Handler() { new Widget_Look_Handler(); }

Qv_Value Qv_Widget_Look_Value(Qv_Widget_Look look) {
  return Qv_Value::Of_Enum(Qv_Widget_Look_Type::ID, static_cast<int32_t>(look));
}

Qv_Widget_Look Qv_Checked_Look(const Qv_Value& value) {
  Qv_Enum_Holder<Qv_Widget_Look_Type> look(Qv_MOTIF_LOOK);
  look = value;
  switch (static_cast<Qv_Widget_Look>(look)) {
    case Qv_MOTIF_LOOK:
    case Qv_WINDOWS_LOOK:
    case Qv_MACINTOSH_LOOK:
      return look;
  }
  Qv_Fatal_Error("Unknown Look parameter");
}

int Qv_Look_Number(const Qv_Value& value) {
  Qv_Enum_Holder<Qv_Widget_Look_Type> look(Qv_MOTIF_LOOK);
  look = value;
  return static_cast<Qv_Widget_Look>(look);
}
