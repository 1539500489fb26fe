// A canvas of four named boxes (a to d, bottom first) under a selection
// widget, editing commands attached to buttons below it, and the undo
// handler's operations, with the state of the group written as letters.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "interactors/commands/command.h"
#include "interactors/commands/selective_undo.h"
#include "interactors/core/interactor_types.h"
#include "widgets/buttons/button_prototypes.h"
#include "widgets/commands/editing_support.h"
#include "widgets/selection/tests/selection_scene.h"

namespace editing_scene {

using selection_scene::List_Of;
using selection_scene::Objects_Of;

inline int Left(const Qv_Object& object) { return static_cast<int>(object.Get(LEFT)); }
inline int Top(const Qv_Object& object) { return static_cast<int>(object.Get(TOP)); }

class Editing_Canvas : public selection_scene::Canvas {
 public:
  explicit Editing_Canvas(const char* name) : Canvas(name, 300, 200) {
    window.Set(HEIGHT, 260);
    const char* names = "abcd";
    for (int i = 0; i < 4; ++i) {
      const Qv_Object box = Box(20 + 60 * i, 20 + 10 * i, 40, 30);
      boxes.push_back(box);
      letters[box.Data()] = names[i];
    }
    Qv_Global_Clipboard.Set(VALUE, Qv_Value_List());
    widget_scene::Settle();
  }

  // An instance of the prototype acting on this canvas, in a button of its
  // own below the canvas; a second instance of a prototype in one window
  // must go without the accelerator.
  Qv_Object Attach(const Qv_Object& prototype, bool with_accelerator = true) {
    const Qv_Object command = prototype.Create();
    command.Set(SELECTION_WIDGET, widget, Qv_Set_May_Create | Qv_Set_May_Exist);
    if (!with_accelerator) command.Set(ACCELERATOR, 0);
    const Qv_Object button = Qv_Button.Create();
    button.Set(LEFT, 10 + 70 * static_cast<int>(buttons.size())).Set(TOP, 215);
    button.Set_Part(COMMAND, command);
    window.Add_Part(button);
    buttons.push_back(button);
    widget_scene::Settle();
    return command;
  }
  // Clicks the command's button; a command held by something else runs as
  // a widget would run it, offered to the undo handler.
  void Run(const Qv_Object& command) const {
    const Qv_Value& held = command.Get(SAVED_OLD_OWNER, Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero);
    const Qv_Object holder = Qv_Object_In(held);
    if (std::find(buttons.begin(), buttons.end(), holder) != buttons.end()) {
      Click(holder);
    } else {
      Qv_Object_Method(command.Get(DO_METHOD))(command);
      const Qv_Register_Command_Method record(handler.Get(REGISTER_COMMAND));
      record(handler, command);
      Qv_Do_Parent_Commands(command, handler, record);
    }
    widget_scene::Settle();
  }

  // The objects as letters: a to d for the boxes, '*' for any other object.
  std::string Letters(const Qv_Value& value) const {
    std::string text;
    for (const Qv_Object& object : Objects_Of(value)) {
      const auto found = letters.find(object.Data());
      text += found == letters.end() ? '*' : found->second;
    }
    return text;
  }
  std::string Parts() const { return Letters(group.Get(GRAPHICAL_PARTS)); }
  std::string Selected() const { return Letters(widget.Get(VALUE)); }
  Qv_Value_List Clipboard() const { return Qv_Value_List(Qv_Global_Clipboard.Get(VALUE)); }
  void Select(const std::string& which) const {
    std::vector<Qv_Object> chosen;
    for (char letter : which) chosen.push_back(boxes[letter - 'a']);
    widget.Set(VALUE, List_Of(chosen));
    widget_scene::Settle();
  }

  Qv_Object Entry(int newest_first) const {
    return Qv_Object(Qv_Value_List(handler.Get(COMMAND)).Get_Nth(newest_first));
  }
  void Selective(Qv_Slot_Key method, const Qv_Object& entry) const {
    Qv_Handler_Selective_Undo_Method(handler.Get(method))(handler, entry);
    widget_scene::Settle();
  }
  void Repeat_On(const Qv_Object& entry, const std::string& which) const {
    Select(which);
    Qv_Handler_Selective_Repeat_New_Method(handler.Get(SELECTIVE_REPEAT_ON_NEW_METHOD))(handler, entry,
                                                                                      widget.Get(VALUE));
    widget_scene::Settle();
  }
  bool Allowed(Qv_Slot_Key test, const Qv_Object& entry) const {
    return Qv_Selective_Allowed_Method(handler.Get(test))(entry);
  }

  std::vector<Qv_Object> boxes;
  std::vector<Qv_Object> buttons;
  std::map<const void*, char> letters;
};

// One step of a run through the undo handler and what follows it.
enum class Step { Do, Undo, Redo, Selective_Undo, Repeat_Same, Repeat_On_B };

// Runs the step on the command (the first recorded entry for the selective
// ones, which are the oldest in the history).
inline void Perform(Editing_Canvas& canvas, const Qv_Object& command, Step step) {
  const int oldest = Qv_Value_List(canvas.handler.Get(COMMAND)).Length() - 1;
  switch (step) {
    case Step::Do: canvas.Run(command); break;
    case Step::Undo: canvas.Undo(); break;
    case Step::Redo: canvas.Redo(); break;
    case Step::Selective_Undo: canvas.Selective(SELECTIVE_UNDO_METHOD, canvas.Entry(oldest)); break;
    case Step::Repeat_Same: canvas.Selective(SELECTIVE_REPEAT_SAME_METHOD, canvas.Entry(oldest)); break;
    case Step::Repeat_On_B: canvas.Repeat_On(canvas.Entry(oldest), "b"); break;
  }
}

// What the canvas holds after a step: the group's parts, the selection and
// the clipboard as letters, the length of the history, and the LEFT and TOP
// of the topmost part (-1: not looked at).
struct Expected {
  Step step;
  const char* parts;
  const char* selected;
  const char* clipboard;
  int history;
  int top_left = -1;
  int top_top = -1;
};

// Performs the steps in turn and checks the canvas after each, including
// that exactly the boxes shown among the parts are owned by the group.
inline void Check_Steps(Editing_Canvas& canvas, const Qv_Object& command, const std::vector<Expected>& steps) {
  int index = 0;
  for (const Expected& expected : steps) {
    Perform(canvas, command, expected.step);
    SCOPED_TRACE("step " + std::to_string(index++));
    EXPECT_EQ(canvas.Parts(), expected.parts);
    EXPECT_EQ(canvas.Selected(), expected.selected);
    EXPECT_EQ(canvas.Letters(canvas.Clipboard()), expected.clipboard);
    EXPECT_EQ(canvas.History_Length(), expected.history);
    for (const Qv_Object& box : canvas.boxes) {
      const bool shown = canvas.Parts().find(canvas.Letters(List_Of({box}))) != std::string::npos;
      EXPECT_EQ(box.Get_Owner_Object() == canvas.group, shown);
    }
    if (expected.top_left >= 0) {
      const std::vector<Qv_Object> parts = Objects_Of(canvas.group.Get(GRAPHICAL_PARTS));
      ASSERT_FALSE(parts.empty());
      EXPECT_EQ(Left(parts.back()), expected.top_left);
      EXPECT_EQ(Top(parts.back()), expected.top_top);
    }
  }
}

}  // namespace editing_scene
