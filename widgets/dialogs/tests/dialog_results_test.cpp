// The results of dialog waits, end to end through the host queue: the OK
// button and RETURN, Cancel, the choice dialog's buttons, a close request,
// and a finish or abort from program code; RETURN and OK doing nothing while
// VALID_INPUT is false; the file-name prompts turning a cancel or a close
// into the empty string; the standard OK and Cancel commands in a window of
// the application's own.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/row_names.h"

#include "interactors/commands/command.h"
#include "interactors/core/inter_state.h"
#include "widgets/buttons/button_prototypes.h"
#include "widgets/dialogs/dialog_calls.h"
#include "widgets/dialogs/dialog_methods.h"
#include "widgets/dialogs/dialog_prototypes.h"
#include "widgets/dialogs/tests/dialog_scene.h"
#include "widgets/foundation/explicit_widget_run.h"

namespace {

using dialog_scene::Button_Row_Of;
using dialog_scene::Click_On;
using dialog_scene::Describe;
using dialog_scene::Front_Modal_Window;
using dialog_scene::Item_Labelled;
using dialog_scene::Text_Field_Of;
using dialog_scene::Lines;
using dialog_scene::User;
using quarvel_tests::PrintTo;

Qv_Value Ask_Text() {
  return Qv_Ask_Text_In_Dialog(Lines({"Your name?"}), Qv_String("Ada"), Qv_CENTER_DIALOG, Qv_CENTER_DIALOG, true);
}

// One choice dialog for every row, so that a row also sees what earlier
// rows left in it.
Qv_Value Ask_Choice() {
  static const Qv_Object dialog = Qv_Choice_Dialog.Create();
  dialog.Set(ITEMS, Lines({"Go on?"}));
  qv_place_dialog(dialog, 100, 100);
  return Qv_Pop_Up_Dialog_And_Wait(dialog, true);
}

void Click_Button(const char* label) {
  const Qv_Object dialog = Front_Modal_Window();
  Click_On(Item_Labelled(Button_Row_Of(dialog), label));
}

struct Result_Row {
  const char* name;
  std::function<Qv_Value()> ask;
  std::function<void()> user;  // what the user does once the dialog is up
  std::string expected;        // as Describe prints it
};

class Dialog_Results : public ::testing::TestWithParam<Result_Row> {};

TEST_P(Dialog_Results, End_The_Wait_With_The_Result_Of_How_The_Dialog_Ended) {
  const Result_Row& row = GetParam();
  Qv_Object shown;
  User().Then([&] {
    shown = Front_Modal_Window();
    row.user();
  });
  const Qv_Value answer = row.ask();
  EXPECT_EQ(Describe(answer), row.expected);
  ASSERT_TRUE(shown.Valid());
  EXPECT_FALSE(static_cast<bool>(shown.Get(VISIBLE)));
  EXPECT_EQ(Qv_Modal_Window_List.Length(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Dialog_Results,
    ::testing::Values(
        Result_Row{"text_typed_then_return", Ask_Text,
                   [] {
                     Qv_Windows_Test::Move_Pointer({1000, 760});  // RETURN counts wherever the pointer is
                     Qv_Windows_Test::Type("Grace\n");
                   },
                   "\"Grace\""},
        Result_Row{"text_kept_then_ok", Ask_Text, [] { Click_Button("OK"); }, "\"Ada\""},
        Result_Row{"text_cancel", Ask_Text, [] { Click_Button("Cancel"); }, "int 0"},
        Result_Row{"text_close", Ask_Text, [] { dialog_scene::Close(Front_Modal_Window()); }, "no value"},
        Result_Row{"text_finished_from_program_code", Ask_Text,
                   [] { Qv_Explicit_Widget_Stop(Front_Modal_Window(), Qv_Value("given")); }, "false"},
        Result_Row{"text_aborted_from_program_code", Ask_Text,
                   [] { Qv_Explicit_Widget_Abort(Front_Modal_Window()); }, "no value"},
        Result_Row{"choice_ok", Ask_Choice, [] { Click_Button("OK"); }, "\"OK\""},
        Result_Row{"choice_cancel", Ask_Choice, [] { Click_Button("Cancel"); }, "\"Cancel\""},
        Result_Row{"choice_cancel_again", Ask_Choice, [] { Click_Button("Cancel"); }, "\"Cancel\""},
        Result_Row{"choice_return_after_a_cancel", Ask_Choice, [] { dialog_scene::Type_In_Dialog("\n"); }, "\"OK\""},
        Result_Row{"choice_close", Ask_Choice, [] { dialog_scene::Close(Front_Modal_Window()); }, "no value"}),
    [](const ::testing::TestParamInfo<Result_Row>& info) { return std::string(info.param.name); });

TEST(Dialog_Finish, A_Finish_From_Program_Code_Leaves_Its_Value_In_The_Dialog) {
  Qv_Object shown;
  User().Then([&] {
    shown = Front_Modal_Window();
    Qv_Explicit_Widget_Stop(shown, Qv_Value("given"));
  });
  Ask_Text();
  EXPECT_EQ(Describe(shown.Get(VALUE)), "\"given\"");
}

// Started as a widget, a dialog is waited for without being modal; a stop
// from program code ends that wait too.
TEST(Dialog_As_A_Widget, Starts_Into_A_Wait_That_Is_Not_Modal) {
  Qv_Object dialog = Qv_Alert_Dialog.Create();
  dialog.Set(ITEMS, Lines({"As a widget"}));
  bool shown = false, modal = true;
  User().Then([&] {
    shown = static_cast<bool>(dialog.Get(VISIBLE));
    modal = Qv_Modal_Window_List.Length() > 0;
    Qv_Explicit_Widget_Stop(dialog, Qv_Value(0));
  });
  Qv_Explicit_Widget_Start(dialog, Qv_Value(0));
  EXPECT_TRUE(shown);
  EXPECT_FALSE(modal);
  EXPECT_FALSE(static_cast<bool>(dialog.Get(VISIBLE)));
  dialog.Destroy();
}

TEST(Alert, Its_Ok_Button_And_Return_Both_Dismiss_It) {
  for (const bool by_return : {false, true}) {
    SCOPED_TRACE(by_return ? "RETURN" : "OK");
    Qv_Object shown;
    User().Then([&] {
      shown = Front_Modal_Window();
      if (by_return) {
        dialog_scene::Type_In_Dialog("\n");
      } else {
        Click_On(dialog_scene::Alert_Ok_Button(shown));
      }
    });
    Qv_Display_Alert_Text(Qv_String("Done."), 30, 40, true);
    ASSERT_TRUE(shown.Valid());
    EXPECT_FALSE(static_cast<bool>(shown.Get(VISIBLE)));
    EXPECT_FALSE(shown.Get_Owner_Object().Valid());  // off the screen between uses
  }
}

// A dialog taken from the free list again answers what is typed into it,
// the answer of its last use included.
TEST(Text_Dialog, A_Reused_Dialog_Answers_The_Text_Typed_Again) {
  std::vector<std::string> answers;
  for (int use = 0; use < 3; ++use) {
    User().Then([] { dialog_scene::Type_In_Dialog("Grace\n"); });
    answers.push_back(Describe(Ask_Text()));
  }
  EXPECT_EQ(answers, (std::vector<std::string>{"\"Grace\"", "\"Grace\"", "\"Grace\""}));
}

// Every way of ending a text dialog ends the field's editing with it, so
// that no interactor of a hidden dialog waits between uses.
struct Ending_Row {
  const char* name;
  std::function<void()> end;
};

class Text_Dialog_Ending : public ::testing::TestWithParam<Ending_Row> {};

TEST_P(Text_Dialog_Ending, Leaves_The_Field_Not_Running) {
  Qv_Object shown;
  User()
      .Then([&] {
        shown = Front_Modal_Window();
        dialog_scene::Type_In_Dialog("Grace");
      })
      .Then([&] { GetParam().end(); });
  Ask_Text();
  ASSERT_TRUE(shown.Valid());
  EXPECT_FALSE(static_cast<bool>(shown.Get(VISIBLE)));
  EXPECT_EQ(Qv_Get_Inter_State(Text_Field_Of(shown).Get_Slot_Object(INTERNAL_INTERACTOR)), Qv_INTER_WAITING);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Text_Dialog_Ending,
    ::testing::Values(
        Ending_Row{"return", [] { dialog_scene::Type_In_Dialog("\n"); }},
        Ending_Row{"ok", [] { Click_Button("OK"); }},
        Ending_Row{"cancel", [] { Click_Button("Cancel"); }},
        Ending_Row{"close_box", [] { dialog_scene::Close(Front_Modal_Window()); }},
        Ending_Row{"finished_from_program_code",
                   [] { Qv_Explicit_Widget_Stop(Front_Modal_Window(), Qv_Value("given")); }},
        Ending_Row{"aborted_from_program_code", [] { Qv_Explicit_Widget_Abort(Front_Modal_Window()); }}),
    [](const ::testing::TestParamInfo<Ending_Row>& info) { return std::string(info.param.name); });

// On every use, not only until the first answer, the field shows the
// initial text given and the dialog's VALUE follows the text being typed.
TEST(Text_Dialog, A_Reused_Dialog_Shows_Its_New_Text_And_Its_Value_Follows_The_Field) {
  struct Use {
    const char* initial;
    const char* typed;
  };
  std::vector<std::string> shown_first, while_typing;
  for (const Use use : {Use{"Ada", "Grace"}, Use{"Bea", "Alan"}, Use{"Cy", "Grace"}}) {
    Qv_Object shown;
    User()
        .Then([&] {
          shown = Front_Modal_Window();
          shown_first.push_back(
              Describe(Text_Field_Of(shown).Get_Slot_Object(INTERNAL_TEXT_WIDGET_TEXT_OBJ).Get(TEXT)));
          dialog_scene::Type_In_Dialog(use.typed);
        })
        .Then([&] {
          while_typing.push_back(Describe(shown.Get(VALUE)));
          dialog_scene::Type_In_Dialog("\n");
        });
    const Qv_Value answer =
        Qv_Ask_Text_In_Dialog(Lines({"Your name?"}), Qv_String(use.initial), Qv_CENTER_DIALOG, Qv_CENTER_DIALOG, true);
    EXPECT_EQ(Describe(answer), "\"" + std::string(use.typed) + "\"");
  }
  EXPECT_EQ(shown_first, (std::vector<std::string>{"\"Ada\"", "\"Bea\"", "\"Cy\""}));
  EXPECT_EQ(while_typing, (std::vector<std::string>{"\"Grace\"", "\"Alan\"", "\"Grace\""}));
}

TEST(Text_Dialog, Return_And_Ok_Do_Nothing_While_The_Input_Is_Not_Valid) {
  Qv_Object dialog;
  bool still_waiting_after_return = false, still_waiting_after_ok = false;
  User()
      .Then([&] {
        dialog = Front_Modal_Window();
        dialog.Set(VALID_INPUT, false);
        dialog_scene::Type_In_Dialog("x\n");
      })
      .Then([&] {
        still_waiting_after_return = static_cast<bool>(dialog.Get(VISIBLE));
        Click_Button("OK");
      })
      .Then([&] {
        still_waiting_after_ok = static_cast<bool>(dialog.Get(VISIBLE));
        dialog.Set(VALID_INPUT, true);
      })
      .Then([] { dialog_scene::Type_In_Dialog("\n"); });
  const Qv_Value answer = Ask_Text();
  EXPECT_TRUE(still_waiting_after_return);
  EXPECT_TRUE(still_waiting_after_ok);
  EXPECT_EQ(Describe(answer), "\"x\"");  // the start selected the whole text
}

struct File_Name_Row {
  const char* name;
  Qv_String (*ask)(const Qv_String&);
  const char* prompt;
  std::function<void()> user;
  const char* expected;
};

class File_Name_Prompts : public ::testing::TestWithParam<File_Name_Row> {};

TEST_P(File_Name_Prompts, Give_The_Typed_Name_Or_The_Empty_String) {
  const File_Name_Row& row = GetParam();
  std::string prompt;
  User().Then([&] {
    prompt = dialog_scene::Prompt_Of(Front_Modal_Window());
    row.user();
  });
  const Qv_String answer = row.ask(Qv_String("notes.txt"));
  EXPECT_EQ(prompt, row.prompt);
  ASSERT_NE(answer.Text(), nullptr);
  EXPECT_STREQ(answer.Text(), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, File_Name_Prompts,
    ::testing::Values(
        File_Name_Row{"read_typed", Qv_Ask_File_Name_For_Read, "Type filename for Read:",
                      [] { dialog_scene::Type_In_Dialog("a.qv\n"); }, "a.qv"},
        File_Name_Row{"read_default_kept", Qv_Ask_File_Name_For_Read, "Type filename for Read:",
                      [] { Click_Button("OK"); }, "notes.txt"},
        File_Name_Row{"read_cancel", Qv_Ask_File_Name_For_Read, "Type filename for Read:",
                      [] { Click_Button("Cancel"); }, ""},
        File_Name_Row{"write_close", Qv_Ask_File_Name_For_Write, "Type filename for Write:",
                      [] { dialog_scene::Close(Front_Modal_Window()); }, ""},
        File_Name_Row{"write_cancel", Qv_Ask_File_Name_For_Write, "Type filename for Write:",
                      [] { Click_Button("Cancel"); }, ""}),
    [](const ::testing::TestParamInfo<File_Name_Row>& info) { return std::string(info.param.name); });

// A window of the application's own with an OK and a Cancel button whose
// commands are instances of the standard ones.
TEST(Standard_Commands, End_The_Wait_Of_The_Window_Whose_Widget_Did_Them) {
  for (const bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    Qv_Object window = Qv_Window.Create();
    window.Set(LEFT, 50).Set(TOP, 50).Set(WIDTH, 200).Set(HEIGHT, 60);
    Qv_Object okay = Qv_Button.Create();
    okay.Set(LEFT, 10).Set(TOP, 10).Set_Part(COMMAND, Qv_Standard_OK_Command.Create());
    Qv_Object cancel = Qv_Button.Create();
    cancel.Set(LEFT, 100).Set(TOP, 10).Set_Part(COMMAND, Qv_Standard_Cancel_Command.Create());
    window.Add_Part(okay);
    window.Add_Part(cancel);
    User().Then([&] { Click_On(ok ? okay : cancel); });
    Qv_Value answer;
    Qv_Pop_Up_Window_And_Wait(window, answer, true);
    // OK gives its command's VALUE, which the button sets to its label.
    EXPECT_EQ(Describe(answer), ok ? Describe(okay.Get_Slot_Object(COMMAND).Get(VALUE)) : "no value");
    if (ok) {
      EXPECT_EQ(Describe(answer), "\"OK\"");
    }
    window.Destroy();
  }
}

}  // namespace

namespace {

struct Stop_Row {
  const char* name;
  std::function<void()> run;
  const char* message;
};

class Dialog_Misuse : public ::testing::TestWithParam<Stop_Row> {};

TEST_P(Dialog_Misuse, Stops_The_Program_With_Its_Message) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(GetParam().run(), GetParam().message);
}

void Standard_Ok_Done_By(const Qv_Object& widget) {
  Qv_Object command = Qv_Standard_OK_Command.Create();
  if (widget.Valid()) command.Set(SAVED_OLD_OWNER, widget, Qv_Set_May_Create | Qv_Set_May_Exist);
  const Qv_Object_Method ok(command.Get(DO_METHOD));
  ok(command);
}

// Cancel of a text dialog whose command holds an abort method of another type.
void Cancel_With_A_Foreign_Abort_Method() {
  Qv_Object dialog = Qv_Text_Input_Dialog.Create();
  dialog.Get_Slot_Object(COMMAND).Set(ABORT_DO_METHOD, &Qv_Finish_Dialog_Method);
  const Qv_Object cancel = Item_Labelled(Button_Row_Of(dialog), "Cancel").Get_Slot_Object(COMMAND);
  const Qv_Object_Method abort(cancel.Get(DO_METHOD));
  abort(cancel);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Dialog_Misuse,
    ::testing::Values(Stop_Row{"ok_without_a_widget", [] { Standard_Ok_Done_By(Qv_Object()); }, "Lost widget"},
                      Stop_Row{"ok_from_a_widget_outside_any_window",
                               [] { Standard_Ok_Done_By(Qv_Button.Create()); }, "Lost window"},
                      Stop_Row{"cancel_with_an_abort_method_of_another_type", Cancel_With_A_Foreign_Abort_Method,
                               "Tried to assign a Qv_Object_Method method with a non Qv_Object_Method wrapper"}),
    [](const ::testing::TestParamInfo<Stop_Row>& info) { return std::string(info.param.name); });

}  // namespace
