// An undo dialog shown on the screen for a handler, and the clicks on its
// buttons, check boxes and menu entries through the host queue.
#pragma once

#include <string>
#include <vector>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/point_in.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/values/shared_string.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/panels/tests/panel_test_scene.h"
#include "widgets/test_support/widget_scene.h"
#include "widgets/undo_dialog/undo_dialog_prototypes.h"
#include "widgets/undo_dialog/undo_dialog_slot_keys.h"
#include "windows_layer/testing/windows_test.h"

namespace undo_dialog_scene {

// The buttons of the button row, in its order.
enum Button { Undo_Last, Redo, Undo_This, Repeat_This, Repeat_On_Selection, Flash, Expand, Mark_Command, Done };

class Shown_Undo_Dialog {
 public:
  // Shows the history of the handler (none when it is not valid).
  Shown_Undo_Dialog(const char* name, const Qv_Object& handler) : dialog(Qv_Undo_Dialog_Box.Create(name)) {
    if (handler.Valid()) dialog.Set(INTERNAL_UNDO_HANDLER_TO_DISPLAY, handler);
    Qv_Screen.Add_Part(dialog);
    widget_scene::Settle();
  }
  ~Shown_Undo_Dialog() {
    if (dialog.Valid()) dialog.Destroy();
  }
  Shown_Undo_Dialog(const Shown_Undo_Dialog&) = delete;
  Shown_Undo_Dialog& operator=(const Shown_Undo_Dialog&) = delete;

  Qv_Object Part(Qv_Slot_Key key) const { return dialog.Get_Slot_Object(key); }
  Qv_Object Menu() const { return Part(INTERNAL_UNDO_SCROLL_GROUP).Get_Slot_Object(INTERNAL_UNDO_MENU_OF_COMMANDS); }
  Qv_Object Button_Widget(Button button) const { return panel_scene::Item(Part(INTERNAL_UNDO_BUTTON_PANEL), button); }
  bool Active(Button button) const { return Button_Widget(button).Get(ACTIVE).Is_Nonzero(); }
  // The buttons' active states in the row's order, as 1 and 0.
  std::string Active_States() const {
    std::string states;
    for (int button = Undo_Last; button <= Done; ++button) states += Active(static_cast<Button>(button)) ? '1' : '0';
    return states;
  }

  // A press and release in the middle of a widget of the dialog.
  void Click_Centre(const Qv_Object& widget) const {
    int x = 0, y = 0;
    Qv_Convert_Coordinates(widget, static_cast<int>(widget.Get(WIDTH)) / 2, static_cast<int>(widget.Get(HEIGHT)) / 2,
                           dialog, x, y);
    Qv_Windows_Test::Click(widget_scene::Host_Window(dialog), x, y);
    widget_scene::Deliver_Queued_Input();
  }
  // Item n of the dialog's panel part.
  void Click_Item(Qv_Slot_Key panel_key, int n) const { Click_Centre(panel_scene::Item(Part(panel_key), n)); }
  void Click(Button button) const { Click_Item(INTERNAL_UNDO_BUTTON_PANEL, button); }
  // The menu entry of the recorded command numbered `number` (1: the oldest).
  void Click_Entry(int number) const {
    const int count = panel_scene::Item_Count(Menu());
    Click_Centre(panel_scene::Item(Menu(), count - number));
  }
  Qv_Object Chosen() const {
    const Qv_Value& chosen = Menu().Get(VALUE);
    return chosen.Is_Nonzero() ? Qv_Object(chosen) : Qv_Object();
  }

  std::vector<std::string> Entry_Labels() const {
    std::vector<std::string> labels;
    const Qv_Object menu = Menu();
    for (int i = 0; i < panel_scene::Item_Count(menu); ++i) {
      const Qv_Object entry = panel_scene::Item(menu, i).Get_Slot_Object(COMMAND);
      labels.push_back(Qv_String(entry.Get(LABEL)).Text());
    }
    return labels;
  }

  Qv_Object dialog;
};

}  // namespace undo_dialog_scene
