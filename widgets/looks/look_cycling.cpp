/*
 * Steps the default look from a key press. The interactor's command runs the registered method,
 * which reads the current look, picks its successor and stores that on the screen, from where the
 * formulas of the widgets pick it up.
 */
#include "widgets/looks/look_cycling.h"

#include "graphics/core/core_prototypes.h"
#include "interactors/choice/choice_interactors.h"
#include "interactors/core/interactor_slot_keys.h"
#include "widgets/foundation/widget_prototypes.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "windows_layer/input/input_char.h"

Qv_Object Qv_Cycle_Widget_Look_Inter;

namespace {

Qv_Widget_Look Next_Look(Qv_Widget_Look look) {
  switch (look) {
    case Qv_MOTIF_LOOK: return Qv_WINDOWS_LOOK;
    case Qv_WINDOWS_LOOK: return Qv_MACINTOSH_LOOK;
    case Qv_MACINTOSH_LOOK: return Qv_MOTIF_LOOK;
  }
  // Reached only by a value outside the enum, since each case above returns.
  return Qv_MOTIF_LOOK;
}

void cycle_widget_look(Qv_Object) {
  qv_set_default_widget_look(Next_Look(Qv_Checked_Look(Qv_Widget_Group.Get(WIDGET_LOOK))));
}

}  // namespace

Qv_Registered_Method<Qv_Object_Method_Type> qv_cycle_widget_look(cycle_widget_look, "qv_cycle_widget_look");

void qv_set_default_widget_look(Qv_Widget_Look look) {
  // The two flags let the first call create the slot and later calls overwrite it.
  Qv_Screen.Set(WIDGET_LOOK, Qv_Widget_Look_Value(look), Qv_Set_May_Create | Qv_Set_May_Exist);
}

void Qv_Create_Look_Cycling_Interactor() {
  Qv_Cycle_Widget_Look_Inter = Qv_One_Shot_Interactor.Create("cycle_widget_look_inter");
  Qv_Cycle_Widget_Look_Inter.Set(MULTI_OWNERS, true)
      .Set(START_WHEN, Qv_Input_Char("CONTROL_SHIFT_META_L").Pack_As_Value());
  // The method and the flag go on the interactor's command object, not on the interactor itself.
  Qv_Cycle_Widget_Look_Inter.Get_Slot_Object(COMMAND)
      .Set(DO_METHOD, &qv_cycle_widget_look)
      .Set(IMPLEMENTATION_PARENT, true);
  Qv_Screen.Add_Part(Qv_Cycle_Widget_Look_Inter);
}
