// A window with a multiple undo handler holding button-family widgets, and
// presses and releases on them through the host queue.
#pragma once

#include "graphics/core/graphics_slot_keys.h"
#include "windows_layer/testing/windows_test.h"
#include "interactors/commands/command.h"
#include "interactors/commands/undo_handlers.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/objects/object.h"
#include "widgets/buttons/button_prototypes.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/test_support/widget_scene.h"

namespace button_scene {

class Window_Of_Buttons {
 public:
  explicit Window_Of_Buttons(const char* name, int width = 300, int height = 120)
      : window(widget_scene::Shown_Window(name, 20, 20, width, height)) {
    handler = Qv_Multiple_Undo_Object.Create();
    window.Set(UNDO_HANDLER, handler);
  }
  ~Window_Of_Buttons() {
    if (window.Valid()) window.Destroy();
    if (handler.Valid()) handler.Destroy();
  }
  Window_Of_Buttons(const Window_Of_Buttons&) = delete;
  Window_Of_Buttons& operator=(const Window_Of_Buttons&) = delete;

  // An instance of the prototype at (left, top) whose command is labelled.
  Qv_Object Add(const Qv_Object& prototype, const char* label, int left, int top) const {
    Qv_Object widget = prototype.Create(label);
    widget.Set(LEFT, left).Set(TOP, top);
    widget.Get_Slot_Object(COMMAND).Set(LABEL, label);
    window.Add_Part(widget);
    widget_scene::Settle();
    return widget;
  }

  Qv_Host_Window Host() const { return widget_scene::Host_Window(window); }

  void Press_At(int x, int y) const {
    Qv_Windows_Test::Move_Pointer_In(Host(), x, y);
    Qv_Windows_Test::Press(Qv_Windows_Test::Button::Left);
    widget_scene::Deliver_Queued_Input();
  }
  void Release_At(int x, int y) const {
    Qv_Windows_Test::Move_Pointer_In(Host(), x, y);
    Qv_Windows_Test::Release(Qv_Windows_Test::Button::Left);
    widget_scene::Deliver_Queued_Input();
  }
  // A press and a release in the middle of the widget.
  void Click(const Qv_Object& widget) const {
    const int x = Centre_X(widget), y = Centre_Y(widget);
    Press_At(x, y);
    Release_At(x, y);
  }
  static int Centre_X(const Qv_Object& widget) {
    return static_cast<int>(widget.Get(LEFT)) + static_cast<int>(widget.Get(WIDTH)) / 2;
  }
  static int Centre_Y(const Qv_Object& widget) {
    return static_cast<int>(widget.Get(TOP)) + static_cast<int>(widget.Get(HEIGHT)) / 2;
  }

  Qv_Object window;
  Qv_Object handler;
};

}  // namespace button_scene
