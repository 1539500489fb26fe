// An editing canvas (boxes a to d under a selection widget, with a
// Duplicate command whose key is Control+d) and an undo dialog showing its
// handler's history; the Mark Command dialog opened from the dialog's
// "Mark Command..." button and played by scheduled user actions (typed
// keys, clicks and close requests through the host queue) while it waits.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "interactors/dispatch/modal_wait.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/values/shared_string.h"
#include "widgets/commands/copy_commands.h"
#include "widgets/commands/tests/editing_scene.h"
#include "widgets/dialogs/tests/dialog_scene.h"
#include "widgets/panels/tests/panel_test_scene.h"
#include "widgets/text_input/text_input_prototypes.h"
#include "widgets/undo_dialog/mark_command/repeat_accelerators.h"
#include "widgets/undo_dialog/undo_dialog_prototypes.h"
#include "widgets/undo_dialog/undo_dialog_slot_keys.h"
#include "windows_layer/input/input_char.h"
#include "windows_layer/testing/windows_test.h"

namespace mark_scene {

inline std::string Text_Of(const Qv_Value& value) {
  const Qv_String text(value);
  return text.Text() != nullptr ? text.Text() : "";
}

inline Qv_Value Key(const char* name) { return Qv_Input_Char(name).Pack_As_Value(); }

inline constexpr int F5 = Qv_Windows_Test::Key_F1 + 4;
inline constexpr int F7 = Qv_Windows_Test::Key_F1 + 6;
inline constexpr int Key_D = Qv_Windows_Test::Key_A + 3;
inline constexpr int Key_K = Qv_Windows_Test::Key_A + 10;

// The buttons of the undo dialog's row that the tests press.
constexpr int mark_command_button = 7;
// The buttons of the Mark Command dialog.
enum Mark_Button { OK, Cancel, Remove };

// The user's actions while the Mark Command dialog waits, one after the
// other; counts those that ran.
class User {
 public:
  User& Then(std::function<void()> action) {
    ++planned_;
    user_.Then([ran = ran_, action = std::move(action)] {
      action();
      ++*ran;
    });
    return *this;
  }
  int Planned() const { return planned_; }
  int Ran() const { return *ran_; }

 private:
  dialog_scene::User user_;
  int planned_ = 0;
  std::shared_ptr<int> ran_ = std::make_shared<int>(0);
};

class Mark_Scene : public editing_scene::Editing_Canvas {
 public:
  explicit Mark_Scene(const char* name) : Editing_Canvas(name) {
    duplicate = Attach(Qv_Duplicate_Objects_Command);
    undo_dialog = Qv_Undo_Dialog_Box.Create((std::string(name) + "_undo_dialog").c_str());
    // Beside the canvas window, so that neither covers the other.
    undo_dialog.Set(LEFT, 360).Set(TOP, 20);
    undo_dialog.Set(INTERNAL_UNDO_HANDLER_TO_DISPLAY, handler).Set(SELECTION_WIDGET, widget);
    Qv_Screen.Add_Part(undo_dialog);
    widget_scene::Settle();
  }
  ~Mark_Scene() {
    if (undo_dialog.Valid()) undo_dialog.Destroy();
  }

  Qv_Object Mark_Dialog() const { return undo_dialog.Get_Slot_Object(INTERNAL_MARK_COMMAND_DIALOG_BOX); }
  Qv_Object Mark_Part(Qv_Slot_Key key) const { return Mark_Dialog().Get_Slot_Object(key); }
  Qv_Object Key_Field() const { return Mark_Part(ACCELERATOR); }
  std::string Key_Text() const { return Text_Of(Key_Field().Get(VALUE)); }
  std::string Heading() const { return Text_Of(Mark_Part(INTERNAL_UNDO_LABEL).Get(TEXT)); }
  int Choice() const { return static_cast<int>(Mark_Part(INTERNAL_UNDO_OPTIONS).Get(VALUE)); }
  Qv_Object Mark_Button_Widget(Mark_Button button) const {
    return panel_scene::Item(Mark_Part(INTERNAL_UNDO_BUTTON_PANEL), button);
  }
  Qv_Object Undo_Menu() const {
    return undo_dialog.Get_Slot_Object(INTERNAL_UNDO_SCROLL_GROUP).Get_Slot_Object(INTERNAL_UNDO_MENU_OF_COMMANDS);
  }
  // The recorded command numbered `number` in the undo dialog (1: the oldest).
  Qv_Object Recorded(int number) const { return Entry(History_Length() - number); }
  std::string Entry_Label(int number) const {
    const Qv_Object item = panel_scene::Item(Undo_Menu(), History_Length() - number);
    return Text_Of(item.Get_Slot_Object(COMMAND).Get(LABEL));
  }

  // Duplicates the boxes, recorded as the newest command.
  void Duplicate(const std::string& which) {
    Select(which);
    Run(duplicate);
  }
  // Chooses the recorded command in the undo dialog's menu with a click,
  // unless it is chosen already (a click on the chosen entry clears it).
  void Choose(int number) const {
    if (Qv_Object(Undo_Menu().Get(VALUE)) == Recorded(number)) return;
    dialog_scene::Click_On(panel_scene::Item(Undo_Menu(), History_Length() - number));
    widget_scene::Deliver_Queued_Input();
  }
  // Presses "Mark Command..."; the user's actions run while the dialog waits,
  // and the last one ends the wait. Actions left over when the wait ended
  // early run before this returns, so that none outlives the test.
  void Mark_With(const std::function<void(User&)>& actions) const {
    User user;
    actions(user);
    dialog_scene::Click_On(panel_scene::Item(undo_dialog.Get_Slot_Object(INTERNAL_UNDO_BUTTON_PANEL),
                                             mark_command_button));
    widget_scene::Deliver_Queued_Input();
    EXPECT_EQ(user.Ran(), user.Planned()) << "the wait ended before the user's last action";
    for (int tries = 0; user.Ran() < user.Planned() && tries < 100; ++tries) {
      Qv_Windows_Test::Advance_Clock(20);
      widget_scene::Deliver_Queued_Input();
    }
  }
  // Chooses the command, then marks it with the key typed, repeating on the
  // current selection when asked, and presses OK.
  void Mark(int number, int key, bool on_selection = false) const {
    Choose(number);
    Mark_With([&](User& user) {
      Type_Key(user, key);
      if (on_selection) user.Then([this] { Click_Choice(1); });
      user.Then([this] { Press(OK); });
    });
  }

  // User actions while the Mark Command dialog waits.
  // Types the key with the modifier held; keys typed in the undo dialog
  // reach the Mark Command dialog waiting in it.
  User& Type_Key(User& user, int key, int modifier = 0) const {
    return user.Then([key, modifier] {
      if (modifier != 0) Qv_Windows_Test::Hold(modifier);
      Qv_Windows_Test::Tap(key);
      if (modifier != 0) Qv_Windows_Test::Let_Go(modifier);
    });
  }
  void Press(Mark_Button button) const { dialog_scene::Click_On(Mark_Button_Widget(button)); }
  void Click_Choice(int n) const { dialog_scene::Click_On(panel_scene::Item(Mark_Part(INTERNAL_UNDO_OPTIONS), n)); }
  void Click_Key_Field() const { dialog_scene::Click_On(Key_Field().Get_Slot_Object(INTERNAL_TEXT_WIDGET_TEXT_OBJ)); }

  // The registered accelerator commands of the canvas window, the dummy left out.
  std::vector<Qv_Object> Accelerator_Commands() const {
    std::vector<Qv_Object> commands;
    const Qv_Value_List list(window.Get(INTERNAL_ACCELERATOR_LIST));
    for (int i = 1; i < list.Length(); ++i) commands.push_back(Qv_Object(list.Get_Nth(i)));
    return commands;
  }
  int Count_In_Accelerators(const Qv_Object& command) const {
    int count = 0;
    for (const Qv_Object& registered : Accelerator_Commands()) count += registered == command ? 1 : 0;
    return count;
  }

  Qv_Object duplicate;
  Qv_Object undo_dialog;
};

}  // namespace mark_scene
