// Text input widgets in a window with a multiple undo handler, and clicks,
// typing and Tab through the host queue.
#pragma once

#include <string>

#include "graphics/core/graphics_slot_keys.h"
#include "interactors/commands/command.h"
#include "widgets/foundation/explicit_widget_run.h"
#include "widgets/looks/widget_look.h"
#include "widgets/text_input/text_input_prototypes.h"
#include "windows_layer/testing/windows_test.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/objects/object.h"
#include "values_objects/values/shared_string.h"
#include "widgets/buttons/tests/button_test_scene.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/test_support/widget_scene.h"

namespace text_input_scene {

inline std::string Text(const Qv_Value& value) {
  if (value.Type() != Qv_STRING_ID) return "<not a string>";
  const Qv_String string(value);
  return string.Text() != nullptr ? string.Text() : "";
}

inline int Int(const Qv_Object& object, Qv_Slot_Key key) { return static_cast<int>(object.Get(key)); }

// The button tests' window with an undo handler, with typing and clicks in
// the entry box.
class Window_Of_Text_Widgets : public button_scene::Window_Of_Buttons {
 public:
  explicit Window_Of_Text_Widgets(const char* name, int width = 320, int height = 200)
      : Window_Of_Buttons(name, width, height) {}

  void Click_At(int x, int y) const {
    Qv_Windows_Test::Click(Host(), x, y);
    widget_scene::Deliver_Queued_Input();
  }
  // A click in the entry box, right of the label.
  void Click_In_Box(const Qv_Object& widget) const {
    Click_At(Int(widget, LEFT) + Int(widget, INTERNAL_TEXT_WIDGET_BOX_LEFT) + 8,
             Int(widget, TOP) + Int(widget, HEIGHT) / 2);
  }
  static void Type(const std::string& text) {
    Qv_Windows_Test::Type(text);
    widget_scene::Deliver_Queued_Input();
  }
  static void Tap(int key) {
    Qv_Windows_Test::Tap(key);
    widget_scene::Deliver_Queued_Input();
  }
  static void Shift_Tab() {
    Qv_Windows_Test::Hold(Qv_Windows_Test::Key_Shift);
    Qv_Windows_Test::Tap(Qv_Windows_Test::Key_Tab);
    Qv_Windows_Test::Let_Go(Qv_Windows_Test::Key_Shift);
    widget_scene::Deliver_Queued_Input();
  }
  static void Return() { Tap(Qv_Windows_Test::Key_Return); }
};

// Whether the widget's text interactor is running.
inline bool Is_Editing(const Qv_Object& widget) {
  return static_cast<int>(widget.Get_Slot_Object(INTERNAL_INTERACTOR).Get(INTERNAL_CURRENT_STATE)) == 1;
}

// The galleries' row of text input widgets holding "Ada": a cell per state
// (idle, editing with the whole text selected, key selected, inactive).
inline constexpr int Gallery_Cell_Width = 170;
inline constexpr int Gallery_Cell_Height = 36;
inline constexpr int Gallery_States = 4;

// Adds the row's widgets in the look to the scene's window, the row's top
// at `top`.
inline void Add_Gallery_Row(const Window_Of_Text_Widgets& scene, Qv_Widget_Look look, int top) {
  for (int state = 0; state < Gallery_States; ++state) {
    Qv_Object widget = scene.Add(Qv_Text_Input_Widget, "Name", state * Gallery_Cell_Width + 5, top + 8);
    widget.Set(WIDGET_LOOK, Qv_Widget_Look_Value(look));
    widget.Set(VALUE, "Ada");
    if (state == 2) widget.Set(KEY_SELECTED, true);
    if (state == 3) widget.Get_Slot_Object(COMMAND).Set(ACTIVE, false);
    widget_scene::Settle();
    if (state == 1) Qv_Explicit_Widget_Start(widget, Qv_Value(0));
  }
  widget_scene::Settle();
}

}  // namespace text_input_scene
