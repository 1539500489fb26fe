/*
 * Gives the graphics layer's method, alignment and text types their place in the type registry,
 * and turns alignments into typed values and printed names.
 */
#include "graphics/core/method_types.h"

#include "graphics/text/rich_text.h"
#include "graphics/text/text_viewing_context.h"
#include "values_objects/values/type_handler.h"

Qv_Value Qv_Alignment_Value(Qv_Alignment alignment) { return Qv_Alignment_Holder(alignment); }

std::ostream& operator<<(std::ostream& stream, Qv_Alignment alignment) {
  Qv_Print_Typed_Value(stream, Qv_Alignment_Type::ID, static_cast<uintptr_t>(alignment));
  return stream;
}

void Qv_Register_Graphics_Types() {
  // The enum is registered after all the method types, so its nonzero id shows that an earlier
  // call got past them; registering them again would disturb their ids.
  if (Qv_Alignment_Type::ID != 0) return;
  Qv_Register_Method_Type<Qv_Timer_Method_Type>();
  Qv_Register_Method_Type<Qv_Draw_Method_Type>();
  Qv_Register_Method_Type<Qv_Invalid_Method_Type>();
  Qv_Register_Method_Type<Qv_Point_In_Method_Type>();
  Qv_Register_Method_Type<Qv_Point_In_Or_Self_Method_Type>();
  Qv_Register_Method_Type<Qv_Translate_Coordinates_Method_Type>();
  Qv_Register_Method_Type<Qv_Item_Method_Type>();
  Qv_Register_Enum_Type<Qv_Alignment_Type>(
      "Qv_CENTER_ALIGN Qv_TOP_ALIGN Qv_BOTTOM_ALIGN Qv_LEFT_ALIGN Qv_RIGHT_ALIGN");
  Qv_Rich_Text_Type();
  Qv_Text_Mark_Type();
  Qv_Text_Cursor_Type();
  Qv_Text_Viewing_Context_Type();
}
