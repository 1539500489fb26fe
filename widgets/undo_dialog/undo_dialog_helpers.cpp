/*
 * Walks from a widget's command to the parts of the undo dialog that the button formulas and
 * actions need. The path goes from the command to its panel, then to the window owning the panel,
 * and from there to the handler, the selection widget or the menu inside the scrolling group.
 * Nothing is cached, so the answers follow the slots as they are at the call.
 */
#include "widgets/undo_dialog/undo_dialog_helpers.h"

#include "graphics/core/graphics_slot_keys.h"
#include "interactors/core/interactor_slot_keys.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/selection/selection_support.h"
#include "widgets/undo_dialog/undo_dialog_slot_keys.h"

using namespace qv_selection;

namespace {

Qv_Object Menu_Of(const Qv_Object& command) {
  return Object_Slot(Object_Slot(qv_undo_dialog_of(command), INTERNAL_UNDO_SCROLL_GROUP),
                     INTERNAL_UNDO_MENU_OF_COMMANDS);
}

}  // namespace

// The panel must be a direct part of the window, because only one owner step is taken.
Qv_Object qv_undo_dialog_of(const Qv_Object& command) {
  const Qv_Object panel = Object_Slot(command, SAVED_OLD_OWNER);
  return panel.Valid() ? panel.Get_Owner_Object() : Qv_Object();
}

Qv_Object qv_undo_handler_to_display(const Qv_Object& command) {
  return Object_Slot(qv_undo_dialog_of(command), INTERNAL_UNDO_HANDLER_TO_DISPLAY);
}

Qv_Object qv_chosen_undo_command(const Qv_Object& command) {
  return Qv_Object_In(Menu_Of(command), VALUE, Qv_Get_Errors_As_Values);
}

Qv_Value qv_current_selection_value(const Qv_Object& command) {
  const Qv_Object widget = Object_Slot(qv_undo_dialog_of(command), SELECTION_WIDGET);
  return widget.Valid() ? widget.Get(VALUE, Qv_Get_Errors_As_Values) : Qv_No_Value;
}

// VALUE is not set here, only announced as changed, so the user's choice in the menu stays as it
// was.
void qv_refresh_undo_menu(const Qv_Object& command) {
  const Qv_Object menu = Menu_Of(command);
  if (menu.Valid()) menu.Note_Changed(VALUE);
}
