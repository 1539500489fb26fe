/*
 * Brings the widget layer up and down in a fixed order. Start-up registers keys and makes styles,
 * the default look and the base prototypes before any widget family, since the families build on
 * them. Clean-up lets the families go in the reverse of their start-up order, and only then the
 * border rectangle and base prototypes.
 */
#include "widgets/foundation/widget_set_up.h"

#include "graphics/text/rich_text_viewer.h"
#include "widgets/accelerators/window_accelerators.h"
#include "widgets/buttons/button_prototypes.h"
#include "widgets/commands/editing_commands.h"
#include "widgets/dialogs/dialog_prototypes.h"
#include "widgets/foundation/widget_prototypes.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/looks/border_rectangle.h"
#include "widgets/looks/computed_colors.h"
#include "widgets/looks/look_cycling.h"
#include "widgets/looks/widget_look.h"
#include "widgets/scroll_bars/scroll_bar_prototypes.h"
#include "widgets/selection/selection_widget.h"
#include "widgets/text_input/text_input_prototypes.h"
#include "widgets/undo_dialog/undo_dialog_prototypes.h"

namespace {

// Skips an object that is already gone, as clean-up may run after the graphics layer has destroyed
// it, and empties the handle either way.
void Destroy(Qv_Object& object) {
  if (object.Valid()) object.Destroy();
  object = Qv_Object();
}

}  // namespace

void Qv_Set_Up_Widgets() {
  Qv_Register_Widget_Look_Handler();
  qv_register_widget_slot_keys();
  Qv_Make_Widget_Styles();
  Qv_Fill_Monochrome_Record();
  Qv_Any_Left_Down = Qv_Input_Char("ANY_LEFT_DOWN");
  qv_set_default_widget_look(Qv_NATIVE_LOOK);
  Qv_Create_Border_Rectangle();
  Qv_Create_Widget_Prototypes();
  Qv_Create_Accelerator_Interactor();
  Qv_Create_Look_Cycling_Interactor();
  // The families of widgets follow here, each once it exists, in an order in
  // which later ones make instances of earlier ones' prototypes.
  Qv_Set_Up_Button_Widgets();
  // A new family belongs after those whose prototypes it makes instances of, with its clean-up
  // placed before theirs.
  Qv_Set_Up_Scroll_Widgets();
  Qv_Set_Up_Text_Input_Widgets();
  Qv_Set_Up_Selection_Widget();
  Qv_Set_Up_Editing_Commands();
  Qv_Set_Up_Dialogs();
  Qv_Create_Rich_Text_Viewer();
  Qv_Set_Up_Undo_Dialog();
}

void Qv_Clean_Up_Widgets() {
  Destroy(Qv_Cycle_Widget_Look_Inter);
  Destroy(Qv_Accelerator_Interactor);
  Qv_Clean_Up_Undo_Dialog();
  Qv_Clean_Up_Dialogs();
  Qv_Clean_Up_Editing_Commands();
  Qv_Clean_Up_Selection_Widget();
  Qv_Clean_Up_Text_Input_Widgets();
  Qv_Clean_Up_Scroll_Widgets();
  Qv_Clean_Up_Button_Widgets();
  Destroy(Qv_Border_Rectangle);
  Qv_Destroy_Widget_Prototypes();
  Qv_Any_Left_Down = Qv_Input_Char();
  Qv_Clean_Up_Computed_Colors();
}
