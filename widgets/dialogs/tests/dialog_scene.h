// Dialogs waited for through the host queue: the user's part is played by
// actions on toolkit timers, which the waits' event steps run in turn; each action finds the dialog waited for (the front modal window,
// or one given) and clicks, types or closes in it.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/method_types.h"
#include "graphics/core/point_in.h"
#include "graphics/loop/timers.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/dispatch/modal_wait.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/objects/slot_key.h"
#include "values_objects/values/method_wrapper.h"
#include "values_objects/objects/object.h"
#include "values_objects/values/shared_string.h"
#include "widgets/dialogs/dialog_formulas.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/test_support/widget_scene.h"
#include "windows_layer/testing/windows_test.h"
#include "windows_layer/time/time_value.h"

namespace dialog_scene {

inline Qv_Object Front_Modal_Window() {
  if (Qv_Modal_Window_List.Length() == 0) return Qv_Object();
  return Qv_Object(Qv_Modal_Window_List.Get_Nth(0));
}

// The user's actions, run by one-shot toolkit timers, which the waits' event
// steps fire (also inside an action that waits for a dialog of its own).
inline std::vector<std::function<void()>>& Scheduled_Actions() {
  static std::vector<std::function<void()>> actions;
  return actions;
}
inline const Qv_Slot_Key action_tick = Qv_Register_Slot_Name("DIALOG_TEST_ACTION");
inline const Qv_Slot_Key action_number = Qv_Register_Slot_Name("DIALOG_TEST_ACTION_NUMBER");

inline void Run_Scheduled_Action(Qv_Object driver, Qv_Time) {
  const std::function<void()> action = Scheduled_Actions()[static_cast<std::size_t>(static_cast<int>(driver.Get(action_number)))];
  action();
}
inline Qv_Registered_Method<Qv_Timer_Method_Type> run_scheduled_action(Run_Scheduled_Action, "dialog_test_action");

// Runs the action 20 ms from now on a one-shot timer.
inline void Run_Later(std::function<void()> action) {
  Qv_Object driver = Qv_Root_Object.Create();
  driver.Add(action_tick, &run_scheduled_action);
  driver.Add(action_number, static_cast<int>(Scheduled_Actions().size()));
  Scheduled_Actions().push_back(std::move(action));
  Qv_Add_Timer(Qv_Time(20), driver, action_tick, true);
}

// Runs the actions one after another, each 20 ms after the one before has
// run, so that the input an action queued is handled before the next one.
class User {
 public:
  User& Then(std::function<void()> action) {
    chain_->push_back(std::move(action));
    if (chain_->size() == 1) Run_From(chain_, 0);
    return *this;
  }

 private:
  using Chain = std::shared_ptr<std::vector<std::function<void()>>>;
  static void Run_From(const Chain& chain, std::size_t index) {
    Run_Later([chain, index] {
      (*chain)[index]();
      if (index + 1 < chain->size()) Run_From(chain, index + 1);
    });
  }
  Chain chain_ = std::make_shared<std::vector<std::function<void()>>>();
};

inline Qv_Object Group_Of(const Qv_Object& dialog) { return dialog.Get_Slot_Object(INTERNAL_DIALOG_GROUP); }
inline Qv_Object Button_Row_Of(const Qv_Object& dialog) {
  return Group_Of(dialog).Get_Slot_Object(DIALOG_BUTTON_PANEL);
}
inline Qv_Object Text_Field_Of(const Qv_Object& dialog) {
  return Group_Of(dialog).Get_Slot_Object(INTERNAL_TEXT_WIDGET);
}

inline Qv_Value_List Lines(std::initializer_list<const char*> texts) {
  Qv_Value_List lines;
  for (const char* text : texts) lines.Add(text, true, false);
  return lines;
}

// The alert's OK button: the last part of its group, below the prompt lines.
inline Qv_Object Alert_Ok_Button(const Qv_Object& alert) {
  const Qv_Value_List parts(Group_Of(alert).Get(GRAPHICAL_PARTS));
  return Qv_Object(parts.Get_Nth(parts.Length() - 1));
}

// The centre of a part in the coordinates of its window.
inline Qv_Windows_Test::Point Centre_In_Window(const Qv_Object& part) {
  return widget_scene::Centre_In(part, part.Get_Slot_Object(WINDOW));
}

inline void Click_On(const Qv_Object& part) {
  const Qv_Windows_Test::Point point = Centre_In_Window(part);
  Qv_Windows_Test::Click(widget_scene::Host_Window(part.Get_Slot_Object(WINDOW)), point.x, point.y);
}

// The item of a button panel with the label.
inline Qv_Object Item_Labelled(const Qv_Object& panel, const char* label) {
  const Qv_Value_List items(panel.Get(GRAPHICAL_PARTS));
  for (int i = 0; i < items.Length(); ++i) {
    const Qv_Object item(items.Get_Nth(i));
    const Qv_Object command = item.Get_Slot_Object(COMMAND);
    if (Qv_String(command.Get(LABEL)) == label) return item;
  }
  return Qv_Object();
}

// Types with the pointer over the front modal window, as a user looking at
// the dialog does (an interactor of the window starts only over it).
inline void Type_In_Dialog(const std::string& text) {
  Qv_Windows_Test::Move_Pointer_In(widget_scene::Host_Window(Front_Modal_Window()), 3, 3);
  Qv_Windows_Test::Type(text);
}

inline void Close(const Qv_Object& window) { Qv_Windows_Test::Request_Close(widget_scene::Host_Window(window)); }

// The texts of the dialog's prompt lines, joined by "|".
inline std::string Prompt_Of(const Qv_Object& dialog) {
  const Qv_Value& items = dialog.Get(ITEMS);
  if (!Qv_Value_List::Is_List(items)) return "";
  const Qv_Value_List lines(items);
  std::string joined;
  for (int i = 0; i < lines.Length(); ++i) {
    if (i > 0) joined += "|";
    joined += Qv_String(lines.Get_Nth(i)).Text();
  }
  return joined;
}

inline std::string Describe(const Qv_Value& value) {
  if (value.Type() == Qv_STRING_ID) return "\"" + std::string(Qv_String(value).Text()) + "\"";
  if (value.Type() == Qv_NO_VALUE_ID) return "no value";
  if (value.Type() == Qv_INT_ID) return "int " + std::to_string(static_cast<int>(value));
  if (value.Type() == Qv_BOOL_ID) return static_cast<bool>(value) ? "true" : "false";
  return "another value";
}

}  // namespace dialog_scene
