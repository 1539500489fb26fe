// The Mark Command dialog opened from the undo dialog: what it shows for the
// chosen command, the one-key field, and what OK, Cancel, Remove and a close
// request do to the command's mark and its repeat command.
#include <string>

#include <gtest/gtest.h>

#include "tests/support/row_names.h"
#include "widgets/undo_dialog/mark_command/tests/mark_scene.h"

namespace {

using mark_scene::Key;
using mark_scene::Mark_Scene;
using mark_scene::Text_Of;
using quarvel_tests::PrintTo;

// A command that was never marked lacks the key slot. With both flags the read gives a zero value
// instead of an error, so never marked and unmarked look alike.
constexpr int missing_as_zero = Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero;

// Reads the slot as it stands, unlike qv_mark_key_of, which gives 0 for a copy that still carries
// the marks of its original. Use it only on commands that are not such copies.
Qv_Value Mark_Key(const Qv_Object& command) { return command.Get(INTERNAL_MARK_ACCELERATOR, missing_as_zero); }

// Both conditions count: an alert in front of the dialog makes this false although the dialog is
// still visible behind it.
bool Waiting_Front(const Mark_Scene& scene) {
  return dialog_scene::Front_Modal_Window() == scene.Mark_Dialog() &&
         scene.Mark_Dialog().Get(VISIBLE).Is_Nonzero();
}

// The list must be empty, so any other modal window still waiting, such as an alert, also fails
// this.
bool Closed(const Mark_Scene& scene) {
  return Qv_Modal_Window_List.Length() == 0 && !scene.Mark_Dialog().Get(VISIBLE).Is_Nonzero();
}

// Marks the recorded command from program code, as a user did before.
Qv_Object Marked_Before(const Mark_Scene& scene, const Qv_Object& command, const char* key, bool on_selection) {
  Qv_Object repeat;
  // The two flags let the key be set whether or not the command already has the slot.
  command.Set(INTERNAL_MARK_ACCELERATOR, Key(key), Qv_Set_May_Create | Qv_Set_May_Exist);
  // The handle passed in is null, which asks for a new repeat command; the call hands it back
  // through the same variable.
  qv_mark_command(command, Qv_Input_Char(key), scene.window, on_selection, scene.widget, repeat);
  widget_scene::Settle();
  return repeat;
}

// One way the chosen command can have been marked before the dialog opens, with what the dialog
// should then show.
struct Shown_Row {
  const char* name;
  const char* key;  // marked before with this key; nullptr: never marked
  bool on_selection;
  int choice;  // the radio panel's VALUE: 2 same objects, 3 current selection
};

class Mark_Dialog_Shows : public ::testing::TestWithParam<Shown_Row> {};

// The user's actions run while Mark_With waits, so they copy what the dialog shows into locals,
// and the checks follow once the wait has ended. Cancel has to be the last action, as it is what
// ends the wait.
TEST_P(Mark_Dialog_Shows, The_Chosen_Command_Its_Key_And_Where_It_Repeats) {
  const Shown_Row& row = GetParam();
  Mark_Scene scene("mark_shows");
  scene.Duplicate("a");
  scene.Duplicate("b");
  // Numbers count from the oldest command and entries from the newest: with two duplicates
  // recorded, number 1 is Entry(2 - 1), the older one. The choice is thus not simply the newest
  // command.
  const Qv_Object chosen = scene.Recorded(1);
  if (row.key != nullptr) Marked_Before(scene, chosen, row.key, row.on_selection);
  scene.Choose(1);
  bool shown = false;
  std::string heading, key_text, this_label;
  int choice = 0;
  scene.Mark_With([&](mark_scene::User& user) {
    user.Then([&] {
      shown = Waiting_Front(scene);
      heading = scene.Heading();
      key_text = scene.Key_Text();
      // The panel's VALUE is the position of the chosen item plus 2: item 0, the same objects,
      // reads 2 and item 1, the current selection, reads 3.
      choice = scene.Choice();
      this_label = Text_Of(panel_scene::Item(scene.Mark_Part(INTERNAL_UNDO_OPTIONS), 0)
                               .Get_Slot_Object(COMMAND).Get(LABEL));
      scene.Press(mark_scene::Cancel);
    });
  });
  EXPECT_TRUE(shown);
  // The entry text without the mark, after the number the menu gives it.
  EXPECT_EQ(heading.rfind("Mark Command: 1. Duplicate ", 0), 0u) << heading;
  EXPECT_EQ(heading.find("*("), std::string::npos) << heading;
  EXPECT_EQ(key_text, row.key != nullptr ? row.key : "");
  EXPECT_EQ(choice, row.choice);
  EXPECT_EQ(this_label.rfind("Repeat on ", 0), 0u) << this_label;
  // Something must follow the prefix, namely the text that tells which objects the command repeats
  // on.
  EXPECT_GT(this_label.size(), std::string("Repeat on ").size());
  // The dialog keeps its command after it has closed, so this can be read after the wait.
  EXPECT_EQ(Qv_Object(scene.Mark_Dialog().Get(COMMAND)), chosen);
  EXPECT_TRUE(Closed(scene));
}

INSTANTIATE_TEST_SUITE_P(Commands, Mark_Dialog_Shows,
                         ::testing::Values(Shown_Row{"never_marked", nullptr, false, 2},
                                           Shown_Row{"marked_on_the_same_objects", "F5", false, 2},
                                           Shown_Row{"marked_on_the_selection", "F7", true, 3}),
                         quarvel_tests::Row_Name());

// The text is noted five times: after each of the first three keys, after a click in the field,
// and after the key typed once the field takes keys again. Each key replaces the text before it,
// modifiers included, so Control+k after F5 leaves just "^k".
TEST(Mark_Key_Field, Keeps_Only_The_Last_Key_Typed_And_Ignores_Clicks) {
  Mark_Scene scene("mark_key_field");
  scene.Duplicate("a");
  scene.Choose(1);
  std::vector<std::string> texts;
  const auto note_text = [&] { texts.push_back(scene.Key_Text()); };
  scene.Mark_With([&](mark_scene::User& user) {
    scene.Type_Key(user, mark_scene::F5).Then(note_text);
    scene.Type_Key(user, mark_scene::Key_K, Qv_Windows_Test::Key_Control).Then(note_text);
    scene.Type_Key(user, mark_scene::F7, Qv_Windows_Test::Key_Shift)
        .Then(note_text)
        .Then([&] { scene.Click_Key_Field(); })
        .Then(note_text)
        // A click on a choice ends the key's edit; a click in the field takes keys again.
        .Then([&] { scene.Click_Choice(1); })
        .Then([&] { scene.Click_Key_Field(); });
    scene.Type_Key(user, mark_scene::F5).Then(note_text).Then([&] { scene.Press(mark_scene::Cancel); });
  });
  EXPECT_EQ(texts, (std::vector<std::string>{"F5", "^k", "SHFT-F7", "SHFT-F7", "F5"}));
  // Cancel marked nothing.
  EXPECT_FALSE(Mark_Key(scene.Recorded(1)).Is_Nonzero());
  EXPECT_FALSE(qv_repeat_command_of(scene.Recorded(1)).Valid());
  EXPECT_TRUE(Closed(scene));
}

TEST(Mark_OK, Marks_Once_And_Later_Changes_The_Key_On_The_Same_Repeat_Command) {
  Mark_Scene scene("mark_ok_marks");
  scene.Duplicate("a");
  const Qv_Object marked = scene.Recorded(1);
  // Taken before the first OK, so the comparison at the end covers all three markings: a refused
  // one would have beeped.
  const int beeps = Qv_Windows_Test::Beeps();

  scene.Mark(1, mark_scene::F5);
  EXPECT_TRUE(Closed(scene));
  // The slot holds a packed value, so both sides are compared as input characters.
  EXPECT_EQ(Qv_Input_Char(Mark_Key(marked)), Qv_Input_Char("F5"));
  const Qv_Object repeat = qv_repeat_command_of(marked);
  ASSERT_TRUE(repeat.Valid());
  EXPECT_EQ(Qv_Input_Char(repeat.Get(ACCELERATOR)), Qv_Input_Char("F5"));
  EXPECT_EQ(Qv_Object(repeat.Get(WINDOW)), scene.window);
  EXPECT_FALSE(repeat.Get(INTERNAL_REPEAT_COMMAND_ON_NEW).Is_Nonzero());
  EXPECT_EQ(scene.Count_In_Accelerators(repeat), 1);
  EXPECT_EQ(scene.Entry_Label(1).rfind("1*(F5). Duplicate ", 0), 0u) << scene.Entry_Label(1);

  // The command is marked already, so this OK must change the existing repeat command. The handle
  // taken above has to show the new key and the new choice of objects.
  scene.Mark(1, mark_scene::F7, true);
  EXPECT_EQ(qv_repeat_command_of(marked), repeat);
  EXPECT_EQ(Qv_Input_Char(repeat.Get(ACCELERATOR)), Qv_Input_Char("F7"));
  EXPECT_TRUE(repeat.Get(INTERNAL_REPEAT_COMMAND_ON_NEW).Is_Nonzero());
  EXPECT_EQ(scene.Entry_Label(1).rfind("1*(F7). Duplicate ", 0), 0u) << scene.Entry_Label(1);

  // The command's own key is no conflict.
  scene.Mark(1, mark_scene::F7);
  // Mark without its last argument clicks no choice and leaves the radio panel as the dialog
  // opened it. So only the repeat command's identity, its single registration and the beeps are
  // checked here.
  EXPECT_EQ(qv_repeat_command_of(marked), repeat);
  EXPECT_EQ(scene.Count_In_Accelerators(repeat), 1);
  EXPECT_EQ(Qv_Windows_Test::Beeps(), beeps);
}

// How the dialog is left: which button ends the wait, after which key.
enum class Ending { OK_With_No_Key, Cancel_After_F7, Remove };

struct Ending_Row {
  const char* name;
  bool marked_before;  // with F5
  Ending ending;
  const char* key_after;  // the command's key afterwards; "" none
  bool repeat_kept;
};

class Mark_Dialog_Ending : public ::testing::TestWithParam<Ending_Row> {};

// Each ending is played on a command marked with F5 and on one never marked. The repeat handle
// stays null in the second case, so the checks on it are made only for marked rows.
TEST_P(Mark_Dialog_Ending, Leaves_The_Mark_As_Listed) {
  const Ending_Row& row = GetParam();
  Mark_Scene scene("mark_ending");
  scene.Duplicate("a");
  const Qv_Object marked = scene.Recorded(1);
  Qv_Object repeat;
  if (row.marked_before) repeat = Marked_Before(scene, marked, "F5", false);
  scene.Choose(1);
  scene.Mark_With([&](mark_scene::User& user) {
    switch (row.ending) {
      case Ending::OK_With_No_Key:
        // A field emptied from program code: no key.
        user.Then([&] { scene.Key_Field().Set(VALUE, ""); }).Then([&] { scene.Press(mark_scene::OK); });
        break;
      // F7 is typed before Cancel, so a key that reached the command before OK would show up as F7
      // where the row expects F5 or none.
      case Ending::Cancel_After_F7:
        scene.Type_Key(user, mark_scene::F7).Then([&] { scene.Press(mark_scene::Cancel); });
        break;
      case Ending::Remove: user.Then([&] { scene.Press(mark_scene::Remove); }); break;
    }
  });
  EXPECT_TRUE(Closed(scene));
  const Qv_Value key = Mark_Key(marked);
  EXPECT_EQ(key.Is_Nonzero() ? Qv_Input_Char(key).Name_Short_Form() : "", row.key_after);
  // Has_Value tells a slot holding zero from a missing one, which Mark_Key cannot do. Cancel is
  // left out, since a command never marked need not have the slot after it.
  if (row.ending != Ending::Cancel_After_F7) {
    // Unmarking leaves a zero key, also on a command never marked.
    EXPECT_TRUE(marked.Get(INTERNAL_MARK_ACCELERATOR, Qv_Get_Errors_As_Values).Has_Value());
  }
  EXPECT_EQ(qv_repeat_command_of(marked).Valid(), row.repeat_kept);
  if (row.marked_before) {
    // This handle was taken before the dialog opened, so it turns invalid only if the object
    // itself is destroyed, not merely taken off the command.
    EXPECT_EQ(repeat.Valid(), row.repeat_kept);
    // The Duplicate command with its Control+d is registered throughout; the repeat command, when
    // kept, makes two.
    EXPECT_EQ(scene.Accelerator_Commands().size(), row.repeat_kept ? 2u : 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Endings, Mark_Dialog_Ending,
    ::testing::Values(Ending_Row{"ok_with_no_key_unmarks", true, Ending::OK_With_No_Key, "", false},
                      Ending_Row{"ok_with_no_key_on_a_command_never_marked", false, Ending::OK_With_No_Key, "", false},
                      Ending_Row{"cancel_changes_nothing", true, Ending::Cancel_After_F7, "F5", true},
                      Ending_Row{"cancel_marks_nothing", false, Ending::Cancel_After_F7, "", false},
                      Ending_Row{"remove_unmarks_and_destroys_the_repeat_command", true, Ending::Remove, "", false},
                      Ending_Row{"remove_on_a_command_never_marked", false, Ending::Remove, "", false}),
    quarvel_tests::Row_Name());

// OK that cannot mark: the dialog beeps and stays open.
enum class Refusal { Text_Naming_No_Key, Key_Of_Another_Command, No_Selection_Widget };

struct Refusal_Row {
  const char* name;
  Refusal refusal;
};

class Mark_OK_Refuses : public ::testing::TestWithParam<Refusal_Row> {};

// Beeps and the dialog's state are noted after OK but before Cancel, because Cancel closes the
// dialog and would hide whether OK had left it open.
TEST_P(Mark_OK_Refuses, Beeps_And_Keeps_The_Dialog_Open) {
  const Refusal_Row& row = GetParam();
  Mark_Scene scene("mark_refuses");
  scene.Duplicate("a");
  // Cleared before the Mark Command dialog is opened, so that OK has no selection widget to work
  // with.
  if (row.refusal == Refusal::No_Selection_Widget) scene.undo_dialog.Set(SELECTION_WIDGET, 0);
  scene.Choose(1);
  const int beeps = Qv_Windows_Test::Beeps();
  int beeps_after_ok = 0;
  bool open_after_ok = false;
  std::string alert;
  scene.Mark_With([&](mark_scene::User& user) {
    switch (row.refusal) {
      case Refusal::Text_Naming_No_Key: user.Then([&] { scene.Key_Field().Set(VALUE, "NO_SUCH_KEY"); }); break;
      case Refusal::Key_Of_Another_Command:
        // Control+d is already the key of the scene's Duplicate command in the same window.
        scene.Type_Key(user, mark_scene::Key_D, Qv_Windows_Test::Key_Control);
        break;
      case Refusal::No_Selection_Widget: scene.Type_Key(user, mark_scene::F5); break;
    }
    user.Then([&] { scene.Press(mark_scene::OK); });
    // Only the key conflict brings up an alert. It must be dismissed before the next action, which
    // expects the Mark Command dialog in front again.
    if (row.refusal == Refusal::Key_Of_Another_Command) {
      // The alert waits in front of the Mark Command dialog.
      user.Then([&] {
        const Qv_Object front = dialog_scene::Front_Modal_Window();
        // The prompt is read before the click, which takes the alert away.
        alert = dialog_scene::Prompt_Of(front);
        dialog_scene::Click_On(dialog_scene::Alert_Ok_Button(front));
      });
    }
    user.Then([&] {
      beeps_after_ok = Qv_Windows_Test::Beeps();
      open_after_ok = Waiting_Front(scene);
      scene.Press(mark_scene::Cancel);
    });
  });
  // Exactly one beep, also for the key conflict, where the count is read after the alert was
  // dismissed.
  EXPECT_EQ(beeps_after_ok, beeps + 1);
  EXPECT_TRUE(open_after_ok);
  if (row.refusal == Refusal::Key_Of_Another_Command) {
    // The object is written through its own stream output, so the expected text names it as the
    // alert does. The alert spells the key CONTROL_d, not in the short form the key field shows,
    // such as ^k.
    std::ostringstream expected;
    expected << "Accelerator CONTROL_d already in use by " << scene.duplicate;
    EXPECT_EQ(alert, expected.str());
  }
  EXPECT_FALSE(Mark_Key(scene.Recorded(1)).Is_Nonzero());
  EXPECT_FALSE(qv_repeat_command_of(scene.Recorded(1)).Valid());
  EXPECT_TRUE(Closed(scene));
}

INSTANTIATE_TEST_SUITE_P(Refusals, Mark_OK_Refuses,
                         ::testing::Values(Refusal_Row{"a_text_that_names_no_key", Refusal::Text_Naming_No_Key},
                                           Refusal_Row{"a_key_another_command_has", Refusal::Key_Of_Another_Command},
                                           Refusal_Row{"no_selection_widget", Refusal::No_Selection_Widget}),
                         quarvel_tests::Row_Name());

struct Close_Row {
  const char* name;
  bool undo_dialog;  // the undo dialog is closed, else the Mark Command dialog
};

class Close_Request : public ::testing::TestWithParam<Close_Row> {};

TEST_P(Close_Request, Ends_The_Wait_As_Cancel_Does_And_Leaves_The_Other_Windows_Usable) {
  Mark_Scene scene("mark_close");
  scene.Duplicate("a");
  scene.Choose(1);
  const Qv_Object closed = GetParam().undo_dialog ? scene.undo_dialog : scene.Mark_Dialog();
  scene.Mark_With([&](mark_scene::User& user) {
    // A key is typed first, so that the close request has an edit to throw away.
    scene.Type_Key(user, mark_scene::F5).Then([&] { dialog_scene::Close(closed); });
  });
  EXPECT_TRUE(Closed(scene));
  EXPECT_FALSE(Mark_Key(scene.Recorded(1)).Is_Nonzero());
  // Closing the Mark Command dialog leaves the undo dialog on the screen; closing the undo dialog
  // hides both.
  EXPECT_EQ(scene.undo_dialog.Get(VISIBLE).Is_Nonzero(), !GetParam().undo_dialog);
  // The canvas takes presses again, and the dialog shows afresh.
  scene.Click_At(90, 40);
  // The press lands on box b, whose corner is at (80, 30). It would select nothing if the ended
  // wait still held back input to the canvas.
  EXPECT_EQ(scene.Selected(), "b");
  // Needed where the undo dialog itself was closed, as the next marking clicks on its widgets.
  scene.undo_dialog.Set(VISIBLE, true);
  widget_scene::Settle();
  scene.Mark(1, mark_scene::F7);
  // F7 and not the F5 typed earlier, so the key can only come from this second opening of the
  // dialog.
  EXPECT_EQ(Qv_Input_Char(Mark_Key(scene.Recorded(1))), Qv_Input_Char("F7"));
}

INSTANTIATE_TEST_SUITE_P(Windows, Close_Request,
                         ::testing::Values(Close_Row{"of_the_mark_command_dialog", false},
                                           Close_Row{"of_the_undo_dialog_around_it", true}),
                         quarvel_tests::Row_Name());

}  // namespace
