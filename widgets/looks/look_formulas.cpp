/*
 * Computes slot values that widgets derive from the screen, their window and their fill style. The
 * colours formula chooses between the shared monochrome record and the cached record of a style,
 * depending on the depth of the window's drawonable. Missing slots are tolerated, so the formulas
 * also give a value for an object that is not yet in a window.
 */
#include "widgets/looks/look_formulas.h"

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/standard_styles.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/looks/computed_colors.h"
#include "windows_layer/drawonable/drawonable.h"

namespace {

constexpr int missing_as_zero = Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero;

Qv_Value default_widget_look(const Qv_Object&) { return Qv_Screen.Get(WIDGET_LOOK); }

Qv_Value default_motif_fill_style(const Qv_Object& self) {
  const Qv_Object window = self.Get_Slot_Object(WINDOW, missing_as_zero);
  // A window without an IS_COLOR slot reads as zero here, so it counts as not in colour and gives
  // white.
  if (window.Valid() && !static_cast<bool>(window.Get(IS_COLOR, missing_as_zero))) return Qv_White;
  return Qv_Quarvel_Purple;
}

bool Drawn_In_One_Bit(const Qv_Object& window) {
  if (!window.Valid()) return false;
  const Qv_Value& surface = window.Get(INTERNAL_DRAWONABLE, missing_as_zero);
  // A zero payload means there is no drawonable to ask, so this test must come before the depth is
  // read through the pointer.
  if (surface.Payload() == 0) return false;
  return Qv_Drawonable_From_Value(surface)->depth == 1;
}

Qv_Value get_computed_colors_record_form(const Qv_Object& self) {
  const Qv_Value& fill = self.Get(FILL_STYLE, Qv_Get_Errors_As_Values);
  // The type is checked before the conversion, because the read above can yield an error value or
  // a plain number. Either becomes the null style, whose record has null shades.
  const Qv_Style style = Qv_Is_Wrapper_ID(fill.Type()) ? Qv_Style(fill) : Qv_Style();
  if (Drawn_In_One_Bit(self.Get_Slot_Object(WINDOW, missing_as_zero))) {
    return Computed_Colors_Record::Monochrome();
  }
  return Computed_Colors_Record::For_Style(style);
}

}  // namespace

Qv_Formula Qv_Default_Widget_Look(default_widget_look, "Qv_Default_Widget_Look");
Qv_Formula Qv_Default_Motif_Fill_Style(default_motif_fill_style, "Qv_Default_Motif_Fill_Style");
Qv_Formula Qv_Get_Computed_Colors_Record_Form(get_computed_colors_record_form,
                                               "Qv_Get_Computed_Colors_Record_Form");
