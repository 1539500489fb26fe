// The undo dialog's action buttons: which are active for each chosen
// command and handler, and what pressing them does to a canvas whose
// Duplicate commands a multiple undo handler records, all through the host
// queue.
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "interactors/commands/selective_undo.h"
#include "interactors/commands/undo_handlers.h"
#include "interactors/core/interactor_types.h"
#include "tests/support/row_names.h"
#include "widgets/commands/copy_commands.h"
#include "widgets/commands/tests/editing_scene.h"
#include "widgets/undo_dialog/tests/undo_dialog_scene.h"

namespace {

using editing_scene::Editing_Canvas;
using quarvel_tests::PrintTo;
using undo_dialog_scene::Button;
using undo_dialog_scene::Shown_Undo_Dialog;

// The undo and repeat methods of the commands whose buttons' states are
// looked at: the handler's tests only ask whether a command has them.
void change_nothing(Qv_Object) {}
void change_nothing_on_new(Qv_Object, Qv_Value) {}
// Repeating on new objects is allowed while something is selected.
bool allowed_when_selected(Qv_Object, Qv_Value selection) {
  return Qv_Value_List::Is_List(selection) && Qv_Value_List(selection).Length() > 0;
}

Qv_Registered_Method<Qv_Object_Method_Type> change_nothing_wrapper(change_nothing, "undo_buttons_test_change_nothing");
Qv_Registered_Method<Qv_Selective_Repeat_New_Method_Type> change_nothing_on_new_wrapper(
    change_nothing_on_new, "undo_buttons_test_change_nothing_on_new");
Qv_Registered_Method<Qv_Selective_New_Allowed_Method_Type> allowed_when_selected_wrapper(
    allowed_when_selected, "undo_buttons_test_allowed_when_selected");

enum class Handler { Multiple, Single, None };
enum class Modified { Nothing, One_Object, List_Of_One, List_Of_Two };

// A command whose own allowed slots answer as asked, modifying boxes of the
// canvas.
Qv_Object Command_For(const Editing_Canvas& canvas, Modified modified, bool undoable, bool repeatable,
                      bool repeatable_on_new) {
  Qv_Object command = Qv_Command.Create();
  command.Set(LABEL, "Change").Set(VALUE, 1);
  switch (modified) {
    case Modified::Nothing: break;
    case Modified::One_Object: command.Set(OBJECT_MODIFIED, canvas.boxes[0]); break;
    case Modified::List_Of_One: command.Set(OBJECT_MODIFIED, editing_scene::List_Of({canvas.boxes[0]})); break;
    case Modified::List_Of_Two:
      command.Set(OBJECT_MODIFIED, editing_scene::List_Of({canvas.boxes[0], canvas.boxes[1]}));
      break;
  }
  for (Qv_Slot_Key key : {UNDO_METHOD, REDO_METHOD, SELECTIVE_UNDO_METHOD, SELECTIVE_REPEAT_SAME_METHOD}) {
    command.Set(key, &change_nothing_wrapper);
  }
  command.Set(SELECTIVE_REPEAT_ON_NEW_METHOD, &change_nothing_on_new_wrapper);
  const auto answer = [](bool yes) {
    return yes ? Qv_Selective_Allowed_Return_True.Get_Wrapper() : Qv_Selective_Allowed_Return_False.Get_Wrapper();
  };
  command.Set(SELECTIVE_UNDO_ALLOWED, answer(undoable)).Set(SELECTIVE_REPEAT_SAME_ALLOWED, answer(repeatable));
  command.Set(SELECTIVE_REPEAT_NEW_ALLOWED, repeatable_on_new ? &allowed_when_selected_wrapper
                                                              : Qv_Selective_New_Allowed_Return_False.Get_Wrapper());
  return command;
}

// Records a copy of the command in the handler and gives back the copy.
Qv_Object Record(const Qv_Object& handler, const Qv_Object& command) {
  Qv_Register_Command_Method(handler.Get(REGISTER_COMMAND))(handler, command);
  const Qv_Value& recorded = handler.Get(COMMAND);
  return Qv_Value_List::Is_List(recorded) ? Qv_Object(Qv_Value_List(recorded).Get_Nth(0)) : Qv_Object(recorded);
}

struct State_Row {
  const char* name;
  Handler handler;
  bool recorded;  // the command enters the handler's history
  bool undone;    // and the handler undoes it again
  bool chosen;    // the command is the menu's chosen one
  Modified modified;
  bool undoable, repeatable, repeatable_on_new;  // what the command's allowed slots answer
  const char* selected;                          // the boxes selected in the canvas
  // Active buttons in the row's order: Undo Last, Redo Undone Command, Undo
  // This, Repeat This, Repeat This on Current Selection, Flash Object,
  // Expand, Mark Command..., Done.
  const char* active;
};

class Undo_Button_States : public ::testing::TestWithParam<State_Row> {};

TEST_P(Undo_Button_States, FollowTheChosenCommandAndTheHandlersTests) {
  const State_Row& row = GetParam();
  Editing_Canvas canvas("undo_button_states");
  Qv_Object handler = row.handler == Handler::Multiple ? canvas.handler
                      : row.handler == Handler::Single ? Qv_Single_Undo_Object.Create()
                                                       : Qv_Object();
  Shown_Undo_Dialog shown("undo_button_states_dialog", handler);
  shown.dialog.Set(SELECTION_WIDGET, canvas.widget);
  canvas.Select(row.selected);
  Qv_Object command = Command_For(canvas, row.modified, row.undoable, row.repeatable, row.repeatable_on_new);
  Qv_Object chosen = command;
  if (row.recorded) chosen = Record(handler, command);
  if (row.undone) Qv_Object_Method(handler.Get(PERFORM_UNDO))(handler);
  if (row.chosen) shown.Menu().Set(VALUE, chosen);
  widget_scene::Settle();

  EXPECT_EQ(shown.Active_States(), row.active);

  shown.dialog.Destroy();
  command.Destroy();
  if (row.handler == Handler::Single) handler.Destroy();
}

const State_Row state_rows[] = {
    // name, handler, recorded, undone, chosen, modified, undoable, repeatable, on new, selected, active
    {"Empty_History", Handler::Multiple, false, false, false, Modified::Nothing, true, true, true, "", "000000001"},
    {"Recorded_Nothing_Chosen", Handler::Multiple, true, false, false, Modified::One_Object, true, true, true, "b",
     "100000001"},
    {"One_Object_Everything_Allowed", Handler::Multiple, true, false, true, Modified::One_Object, true, true, true,
     "b", "101111011"},
    {"List_Of_One_Flashes", Handler::Multiple, true, false, true, Modified::List_Of_One, true, true, true, "b",
     "101111011"},
    {"List_Of_Two_Expands_Instead", Handler::Multiple, true, false, true, Modified::List_Of_Two, true, true, true,
     "b", "101110111"},
    {"Nothing_Modified_Neither_Flashes_Nor_Expands", Handler::Multiple, true, false, true, Modified::Nothing, true,
     true, true, "b", "101110011"},
    {"Not_Undoable", Handler::Multiple, true, false, true, Modified::One_Object, false, true, true, "b",
     "100111011"},
    {"Not_Repeatable", Handler::Multiple, true, false, true, Modified::One_Object, true, false, false, "b",
     "101001011"},
    {"Repeat_On_New_Asks_With_The_Selection", Handler::Multiple, true, false, true, Modified::One_Object, true, true,
     true, "", "101101011"},
    {"Undone_Last_Can_Be_Redone", Handler::Multiple, true, true, false, Modified::One_Object, true, true, true, "b",
     "010000001"},
    {"Single_Handler_Has_No_Selective_Operations", Handler::Single, true, false, true, Modified::One_Object, true,
     true, true, "b", "110001011"},
    {"No_Handler", Handler::None, false, false, true, Modified::One_Object, true, true, true, "b", "000001011"},
};

INSTANTIATE_TEST_SUITE_P(Commands, Undo_Button_States, ::testing::ValuesIn(state_rows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Undo_Button_States_Faults, AHandlerTestOfAnotherMethodTypeStopsTheProgram) {
  EXPECT_DEATH(
      {
        Editing_Canvas canvas("undo_button_fault");
        Shown_Undo_Dialog shown("undo_button_fault_dialog", canvas.handler);
        canvas.handler.Set(SELECTIVE_UNDO_ALLOWED, &change_nothing_wrapper);
        const Qv_Object command = Command_For(canvas, Modified::One_Object, true, true, true);
        shown.Menu().Set(VALUE, Record(canvas.handler, command));
        widget_scene::Settle();
        shown.Active(Button::Undo_This);
      },
      "Tried to assign a Qv_Selective_Allowed_Method method with a non Qv_Selective_Allowed_Method wrapper");
}

// A canvas whose Duplicate button the handler records, with the undo dialog
// showing that handler and the canvas's selection widget.
struct Duplicating_Canvas {
  Editing_Canvas canvas{"undo_buttons_canvas"};
  Qv_Object duplicate = canvas.Attach(Qv_Duplicate_Objects_Command);
  Shown_Undo_Dialog shown{"undo_buttons_dialog", canvas.handler};

  Duplicating_Canvas() {
    shown.dialog.Set(LEFT, 400).Set(SELECTION_WIDGET, canvas.widget);
    widget_scene::Settle();
  }
  void Duplicate(const std::string& which) {
    canvas.Select(which);
    canvas.Run(duplicate);
  }
  // The history's entry of the number shown in the menu (1: the oldest).
  Qv_Object Entry(int number) const { return canvas.Entry(canvas.History_Length() - number); }
};

TEST(Undo_Button_Actions, UndoAndRepeatTheChosenCommandAndRefreshTheMenu) {
  Duplicating_Canvas scene;
  Editing_Canvas& canvas = scene.canvas;
  scene.Duplicate("a");
  scene.Duplicate("b");
  ASSERT_EQ(canvas.Parts(), "abcd**");
  ASSERT_EQ(scene.shown.Entry_Labels().size(), 2u);

  scene.shown.Click_Entry(1);
  const Qv_Object oldest = scene.Entry(1);
  EXPECT_EQ(scene.shown.Chosen(), oldest);
  EXPECT_EQ(scene.shown.Active_States(), "101111011");

  struct Step {
    Button button;
    const char* select;  // selected before the press (nullptr: as left)
    const char* parts;
    int history;
    const char* active;
  };
  const Step steps[] = {
      // a is copied again.
      {Button::Repeat_This, nullptr, "abcd***", 3, "101111011"},
      // The chosen Duplicate copies c, selected now.
      {Button::Repeat_On_Selection, "c", "abcd****", 4, "101111011"},
      {Button::Undo_Last, nullptr, "abcd***", 3, "111111011"},
      {Button::Redo, nullptr, "abcd****", 4, "101111011"},
      // The first copy of a leaves; the undo is recorded as the newest
      // command. The chosen Duplicate's copy is gone from the screen, so it
      // can no longer be undone or repeated on the same objects.
      {Button::Undo_This, nullptr, "abcd***", 5, "100011011"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(std::to_string(step.button));
    if (step.select != nullptr) canvas.Select(step.select);
    ASSERT_TRUE(scene.shown.Active(step.button));
    scene.shown.Click(step.button);
    EXPECT_EQ(canvas.Parts(), step.parts);
    EXPECT_EQ(canvas.History_Length(), step.history);
    const std::vector<std::string> entries = scene.shown.Entry_Labels();
    ASSERT_EQ(entries.size(), static_cast<std::size_t>(step.history));
    EXPECT_EQ(entries.front().rfind(std::to_string(step.history) + ". ", 0), 0u) << entries.front();
    EXPECT_EQ(scene.shown.Chosen(), oldest);
    EXPECT_EQ(static_cast<int>(oldest.Get(INTERNAL_RANK)), 1);
    EXPECT_EQ(scene.shown.Active_States(), step.active);
  }
  EXPECT_EQ(scene.shown.Entry_Labels().front().rfind("5. Undo ", 0), 0u) << scene.shown.Entry_Labels().front();

  // Choosing the chosen entry again clears the choice.
  scene.shown.Click_Entry(1);
  EXPECT_FALSE(scene.shown.Chosen().Valid());
  EXPECT_EQ(scene.shown.Active_States(), "100000001");
}

TEST(Undo_Button_Actions, FlashObjectFlashesTheOneObjectAChosenCommandModified) {
  Duplicating_Canvas scene;
  scene.Duplicate("ab");
  scene.Duplicate("c");
  const Qv_Object copy_of_c(Qv_Value_List(scene.Entry(2).Get(OBJECT_MODIFIED)).Get_Nth(0));

  // The first Duplicate made two copies: it expands and does not flash,
  // and pressing Expand changes nothing.
  scene.shown.Click_Entry(1);
  EXPECT_FALSE(scene.shown.Active(Button::Flash));
  ASSERT_TRUE(scene.shown.Active(Button::Expand));
  scene.shown.Click(Button::Expand);
  EXPECT_EQ(scene.canvas.Parts(), "abcd***");
  EXPECT_EQ(scene.canvas.History_Length(), 2);

  scene.shown.Click_Entry(2);
  ASSERT_TRUE(scene.shown.Active(Button::Flash));
  EXPECT_FALSE(scene.shown.Active(Button::Expand));
  widget_scene::Stream_Capture out(std::cout);
  scene.shown.Click(Button::Flash);
  std::ostringstream expected;
  expected << "Object " << copy_of_c << " is flashing.";
  EXPECT_NE(out.Text().find(expected.str()), std::string::npos) << out.Text();
  EXPECT_EQ(scene.canvas.History_Length(), 2);
}

}  // namespace
