/*
 * Builds a hidden undo dialog for a window together with the command that shows it, and keeps each
 * dialog in one list so that a single later call can destroy them all.
 */
#include "widgets/demo/editor_undo_dialog.h"

#include <vector>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "interactors/core/interactor_slot_keys.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/undo_dialog/undo_dialog_prototypes.h"
#include "widgets/undo_dialog/undo_dialog_slot_keys.h"

namespace {

constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;
// Below the editor's canvases, where a screen of 800 by 600 still shows it whole.
constexpr int dialog_left = 360, dialog_top = 190;

std::vector<Qv_Object> dialogs;

}  // namespace

Qv_Object Make_Editor_Undo_Dialog_Command(const Qv_Object& window, const Qv_Formula& selection_widget) {
  Qv_Object dialog = Qv_Undo_Dialog_Box.Create("editor_undo_dialog");
  dialog.Set(LEFT, dialog_left).Set(TOP, dialog_top).Set(VISIBLE, false);
  // The formula goes in as a constraint, so the selection widget is computed, not fixed here.
  dialog.Set(INTERNAL_UNDO_HANDLER_TO_DISPLAY, window.Get_Slot_Object(UNDO_HANDLER))
      .Set(SELECTION_WIDGET, selection_widget.Make_Constraint());
  Qv_Screen.Add_Part(dialog);
  dialogs.push_back(dialog);
  Qv_Object show = Qv_Show_Undo_Dialog_Box_Command.Create("editor_show_undo_dialog");
  show.Set(UNDO_DIALOG_BOX, dialog, create_or_set);
  return show;
}

void Destroy_Editor_Undo_Dialogs() {
  for (Qv_Object& dialog : dialogs) {
    // A dialog may already be gone by now, so validity is asked first; the clear afterwards makes
    // a repeated call do nothing.
    if (dialog.Valid()) dialog.Destroy();
  }
  dialogs.clear();
}
