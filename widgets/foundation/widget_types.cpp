/*
 * Gives the widget layer's types their ids in one fixed sequence, with a guard that lets the
 * sequence run only once.
 */
#include "widgets/foundation/widget_types.h"

#include "widgets/commands/editing_method_types.h"
#include "widgets/foundation/explicit_widget_run.h"
#include "widgets/looks/computed_colors.h"
#include "widgets/looks/widget_look.h"
#include "widgets/selection/selection_method_types.h"

void Qv_Register_Widget_Types() {
  // This id is zero until the registration below has run, so a nonzero value marks a repeated
  // call.
  if (Qv_Explicit_Widget_Run_Method_Type::ID != 0) return;
  Qv_Register_Widget_Look_Type();
  Computed_Colors_Record::Type_ID();
  Qv_Register_Method_Type<Qv_Explicit_Widget_Run_Method_Type>();
  Qv_Register_Selection_Method_Types();
  Qv_Register_Editing_Method_Types();
}
