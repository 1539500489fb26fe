// Window accelerators: which keys match a registered accelerator, the list
// kept in the window, conflicts, and commands run by their keys typed
// through the host queue, recorded by the window's undo handler.
#include "widgets/accelerators/window_accelerators.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "interactors/choice/choice_interactors.h"
#include "interactors/commands/command.h"
#include "interactors/commands/undo_handlers.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_slot_keys.h"
#include "tests/support/row_names.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/test_support/widget_scene.h"

namespace {

using quarvel_tests::PrintTo;

using widget_scene::Type_With;

// Counts the runs of the commands below, by the name of the command.
std::vector<std::string> runs;

// A command without a name is recorded as "?", since a std::string cannot be built from a null
// pointer.
void record_run(Qv_Object command) { runs.push_back(command.Get_Name() != nullptr ? command.Get_Name() : "?"); }
void record_undo(Qv_Object command) { runs.push_back(std::string("undo ") + command.Get_Name()); }
// The commands' slots are given the addresses of these two wrappers, so they live at namespace
// scope and not inside a test.
Qv_Registered_Method<Qv_Object_Method_Type> record_run_wrapper(record_run, "test_record_accelerator_run");
Qv_Registered_Method<Qv_Object_Method_Type> record_undo_wrapper(record_undo, "test_record_accelerator_undo");

// Makes a command whose do and undo methods leave their traces in runs. The accelerator goes in
// packed as an input character value; the matching code treats a slot of another type as having no
// accelerator.
Qv_Object Command_With(const char* name, const Qv_Input_Char& accelerator) {
  Qv_Object command = Qv_Command.Create(name);
  command.Set(ACCELERATOR, accelerator.Pack_As_Value())
      .Set(DO_METHOD, &record_run_wrapper)
      .Set(UNDO_METHOD, &record_undo_wrapper);
  return command;
}

// The count includes the dummy command that the first registration puts in the list, so a window
// with one registered command gives 2.
int List_Length(const Qv_Object& window) { return Qv_Value_List(window.Get(INTERNAL_ACCELERATOR_LIST)).Length(); }

class Accelerator_Window : public ::testing::Test {
 protected:
  void SetUp() override {
    // runs is shared by all tests of the program, so entries of an earlier test must go before a
    // new one compares the whole vector.
    runs.clear();
    window = widget_scene::Shown_Window("accelerator_window", 30, 30, 100, 60);
  }
  void TearDown() override {
    window.Destroy();
    widget_scene::Settle();
  }
  Qv_Object window;
};

// One lookup: accelerator is the pattern the command is registered with, key is the character
// looked up, and matches tells whether the lookup has to return that command.
struct Match_Case {
  const char* name;
  const char* accelerator;
  Qv_Input_Char key;
  bool matches;
};

class Accelerator_Matching : public Accelerator_Window, public ::testing::WithParamInterface<Match_Case> {};

TEST_P(Accelerator_Matching, Finds_The_Command_Only_For_Keys_That_Fit) {
  const Match_Case& c = GetParam();
  Qv_Object command = Command_With("matching_command", Qv_Input_Char(c.accelerator));
  qv_add_accelerator(command, window);
  // A lookup without a match returns the null object, which differs from the command, so one
  // comparison serves both kinds of row.
  EXPECT_EQ(qv_find_accelerator_command(c.key, window) == command, c.matches);
  command.Destroy();
}

const Qv_Input_Char movement(Qv_CODE_MOUSE_MOVED, false, false, false, Qv_NO_BUTTON_STATE, 1);

// The rows with movement on one side only are decided before any pattern is tried: for KEYBOARD
// against movement the key moves and the accelerator does not, so the answer is false although
// KEYBOARD stands for any key. The other rows go through Match_Pattern, where ANY_F1 accepts
// SHIFT_META_F1 but not F2.
INSTANTIATE_TEST_SUITE_P(
    Keys, Accelerator_Matching,
    ::testing::Values(
        Match_Case{"exact_key", "CONTROL_q", Qv_Input_Char("CONTROL_q"), true},
        Match_Case{"other_letter", "CONTROL_q", Qv_Input_Char("CONTROL_w"), false},
        Match_Case{"without_control", "CONTROL_q", Qv_Input_Char("q"), false},
        Match_Case{"upper_case_is_shifted", "CONTROL_q", Qv_Input_Char("CONTROL_Q"), false},
        Match_Case{"wildcard_modifiers", "ANY_F1", Qv_Input_Char("SHIFT_META_F1"), true},
        Match_Case{"wildcard_modifiers_keep_the_key", "ANY_F1", Qv_Input_Char("F2"), false},
        Match_Case{"a_button_without_click_count", "LEFT", Qv_Input_Char("DOUBLE_LEFT_DOWN"), true},
        Match_Case{"any_key", "KEYBOARD", Qv_Input_Char("x"), true},
        Match_Case{"any_key_is_not_movement", "KEYBOARD", movement, false},
        Match_Case{"any_button_is_not_movement", "MOUSE", movement, false},
        Match_Case{"movement_matches_movement", "MOUSE_MOVED", movement, true},
        Match_Case{"movement_matches_nothing_else", "MOUSE_MOVED", Qv_Input_Char("LEFT_DOWN"), false}),
    quarvel_tests::Row_Name());

TEST_F(Accelerator_Window, The_List_Keeps_One_Entry_Per_Command_And_Drops_Destroyed_Ones) {
  Qv_Object first = Command_With("first_wildcard", Qv_Input_Char("ANY_F5"));
  const Qv_Object second = Command_With("second_wildcard", Qv_Input_Char("SHIFT_F5"));
  qv_add_accelerator(first, window);
  EXPECT_EQ(List_Length(window), 2) << "the dummy command and the first";
  // The first registration also made the window's interactor, as an instance of the shared
  // prototype.
  EXPECT_TRUE(window.Get_Slot_Object(INTERNAL_ACCELERATOR_INTER).Derives_From(Qv_Accelerator_Interactor));
  // Adding the same command again returns as soon as it is found in the list, before the conflict
  // check, which would otherwise compare the command with itself and stop the program.
  qv_add_accelerator(first, window);
  EXPECT_EQ(List_Length(window), 2);
  // The first command that fits wins, so the second would conflict; it is
  // registered in a list of its own after the first one is gone.
  EXPECT_EQ(qv_find_accelerator_command(Qv_Input_Char("SHIFT_F5"), window), first);
  first.Destroy();
  EXPECT_FALSE(qv_find_accelerator_command(Qv_Input_Char("SHIFT_F5"), window).Valid());
  // The length is read after the lookup because the walk through the list is what deletes the
  // destroyed entry: 2 becomes 1, and the dummy stays.
  EXPECT_EQ(List_Length(window), 1);
  qv_add_accelerator(second, window);
  EXPECT_EQ(qv_find_accelerator_command(Qv_Input_Char("SHIFT_F5"), window), second);
  qv_remove_accelerator(second, window);
  EXPECT_FALSE(qv_find_accelerator_command(Qv_Input_Char("SHIFT_F5"), window).Valid());
  // Adding the second command made the length 2 and removing it gives 1 again; the list itself
  // stays in the window.
  EXPECT_EQ(List_Length(window), 1);
}

TEST_F(Accelerator_Window, Registrations_Are_Traced) {
  const Qv_Object command = Command_With("traced_command", Qv_Input_Char("CONTROL_t"));
  widget_scene::Stream_Capture output(std::cout);
  // Tracing has to be on before the registration, because the line about creating the interactor
  // is printed only when the window has none yet.
  Qv_Trace_Interactors(Qv_TRACE_EVERYTHING);
  qv_add_accelerator(command, window);
  qv_remove_accelerator(command, window);
  // Tracing is switched off again so that later tests do not print.
  Qv_Trace_Interactors(Qv_TRACE_NONE);
  EXPECT_NE(output.Text().find("Creating accel inter for <accelerator_window>"), std::string::npos);
  EXPECT_NE(output.Text().find("Adding <traced_command> to accel list for <accelerator_window>"),
            std::string::npos);
  EXPECT_NE(output.Text().find("Removing <traced_command> from accel list of <accelerator_window>"),
            std::string::npos);
}

// Follows one key the whole way: the typed character starts the accelerator interactor, its
// command hands over to the registered one, and the window's undo handler keeps a record that can
// then be undone.
TEST_F(Accelerator_Window, A_Command_Runs_By_Its_Key_And_Is_Recorded_For_Undo) {
  Qv_Object handler = Qv_Multiple_Undo_Object.Create("accelerator_history");
  window.Set(UNDO_HANDLER, handler);
  const Qv_Object command = Command_With("quit_like_command", Qv_Input_Char("CONTROL_q"));
  // The label is what identifies the record in the history further down.
  command.Set(LABEL, "Quit-like");
  qv_add_accelerator(command, window);
  widget_scene::Settle();
  widget_scene::Focus(window);
  // With true as the second argument the letter arrives as CONTROL_q.
  Type_With("q", true);
  EXPECT_EQ(runs, std::vector<std::string>{"quit_like_command"});
  const Qv_Value_List history(handler.Get(COMMAND));
  // An assertion, not an expectation, because the next line reads entry 0.
  ASSERT_EQ(history.Length(), 1);
  EXPECT_STREQ(Qv_String(Qv_Object(history.Get_Nth(0)).Get(LABEL)).Text(), "Quit-like");
  // The undo is a method held in the handler's PERFORM_UNDO slot, so it is taken out of the slot
  // and called with the handler itself.
  Qv_Object_Method(handler.Get(PERFORM_UNDO))(handler);
  ASSERT_EQ(runs.size(), 2u);
  // Searching backwards from position 0 can only match at the start, so this checks the "undo "
  // prefix and leaves the name after it open.
  EXPECT_EQ(runs[1].rfind("undo ", 0), 0u);
  // A key that matches nothing does nothing.
  Type_With("w", true);
  EXPECT_EQ(runs.size(), 2u);
  // The handler was set in a slot and not added as a part of the window, so the test destroys it
  // itself.
  handler.Destroy();
}

TEST_F(Accelerator_Window, An_Inactive_Command_Is_Traced_And_The_Key_Passes_On) {
  // Another interactor of the window that takes the same key; the accelerator
  // interactor, made after it, is asked first.
  const Qv_Object other = Qv_One_Shot_Interactor.Create("other_key_taker");
  // This interactor starts on one fixed character, while the accelerator interactor decides
  // through a method that searches the window's list.
  other.Set(START_WHERE_TEST, true).Set(START_WHEN, Qv_Input_Char("CONTROL_k").Pack_As_Value());
  Qv_Object other_command = other.Get_Slot_Object(COMMAND);
  other_command.Set_Name("other_key_command");
  other_command.Set(DO_METHOD, &record_run_wrapper).Set(IMPLEMENTATION_PARENT, -1);
  window.Add_Part(other);
  const Qv_Object command = Command_With("inactive_command", Qv_Input_Char("CONTROL_k"));
  command.Set(ACTIVE, false);
  qv_add_accelerator(command, window);
  widget_scene::Settle();
  widget_scene::Focus(window);
  widget_scene::Stream_Capture output(std::cout);
  // The interactor can be traced only after the registration above has made it. Tracing just this
  // one is enough, since the start method asks whether tracing is on for its own interactor.
  Qv_Trace_One_Interactor(window.Get_Slot_Object(INTERNAL_ACCELERATOR_INTER));
  Type_With("k", true);
  Qv_Trace_Interactors(Qv_TRACE_NONE);
  // Comparing the whole vector shows both that the other interactor got the key and that the
  // inactive command did not run.
  EXPECT_EQ(runs, std::vector<std::string>{"other_key_command"});
  EXPECT_NE(output.Text().find("testing CONTROL_k as accelerator for <accelerator_window>"), std::string::npos);
  // The two messages are searched as one string, so the second has to follow the first directly.
  EXPECT_NE(output.Text().find("Found accelerator <inactive_command>\n-> but not active"), std::string::npos);
}

// The new command's ANY_s is tried as a key against the registered CONTROL_s, and the test expects
// that a wildcard on the new side is a conflict too.
TEST_F(Accelerator_Window, A_Second_Command_With_A_Matching_Key_Conflicts) {
  const Qv_Object owner = Qv_Command.Create("first_owner_widget");
  const Qv_Object first = Command_With("first_save", Qv_Input_Char("CONTROL_s"));
  // The error message takes its "in widget" part from this slot. Only the first command gets an
  // owner, so the expected text names a widget after <first_save> and none after <second_save>.
  first.Set(SAVED_OLD_OWNER, owner, Qv_Set_May_Create | Qv_Set_May_Exist);
  qv_add_accelerator(first, window);
  const Qv_Object second = Command_With("second_save", Qv_Input_Char("ANY_s"));
  // The death test runs the call in a child process, so the abort does not end the test program.
  // The text is a regular expression, which is why the asterisks are escaped.
  EXPECT_DEATH(qv_add_accelerator(second, window),
               "\\*\\* Quarvel Error, In window <accelerator_window> accelerator character ANY_s for new "
               "command <second_save> conflicts with accelerator on existing command <first_save> in "
               "widget <first_owner_widget>\n");
}

// Every accelerator the widgets give their commands reaches the accelerator
// interactor when it is typed.
struct Typed_Accelerator {
  // Used three times: as the accelerator of the command, as the message of a failed check and,
  // with signs spelled out, as the name of the test.
  const char* name;
  // A plain function pointer, so the rows can only use lambdas that capture nothing.
  void (*type)();
};

// Control goes down before the keys and up after them; without the release it would still be held
// for whatever is typed next.
void Hold_Control_And(void (*keys)()) {
  Qv_Windows_Test::Hold(Qv_Windows_Test::Key_Control);
  keys();
  Qv_Windows_Test::Let_Go(Qv_Windows_Test::Key_Control);
}

class Typed_Accelerators : public Accelerator_Window, public ::testing::WithParamInterface<Typed_Accelerator> {};

TEST_P(Typed_Accelerators, Run_Their_Command) {
  Qv_Object command = Command_With("typed_command", Qv_Input_Char(GetParam().name));
  command.Set(IMPLEMENTATION_PARENT, 0);
  qv_add_accelerator(command, window);
  widget_scene::Settle();
  widget_scene::Focus(window);
  GetParam().type();
  // The typed keys wait in the host queue, so they have to be delivered before runs is checked.
  widget_scene::Deliver_Queued_Input();
  EXPECT_EQ(runs, std::vector<std::string>{"typed_command"}) << GetParam().name;
  command.Destroy();
}

// A macro and not a function taking the text: a lambda that captured a parameter would not convert
// to the function pointer the row needs, while a literal pasted into the body needs no capture.
#define CONTROL_TYPING(text) [] { Hold_Control_And([] { Qv_Windows_Test::Type(text); }); }

// The capital letter is registered with SHIFT in its name, CONTROL_SHIFT_Z, whereas the two angle
// bracket rows are registered without it.
INSTANTIATE_TEST_SUITE_P(
    Widget_Accelerators, Typed_Accelerators,
    ::testing::Values(Typed_Accelerator{"CONTROL_a", CONTROL_TYPING("a")},
                      Typed_Accelerator{"CONTROL_c", CONTROL_TYPING("c")},
                      Typed_Accelerator{"CONTROL_d", CONTROL_TYPING("d")},
                      Typed_Accelerator{"CONTROL_h", CONTROL_TYPING("h")},
                      Typed_Accelerator{"CONTROL_o", CONTROL_TYPING("o")},
                      Typed_Accelerator{"CONTROL_p", CONTROL_TYPING("p")},
                      Typed_Accelerator{"CONTROL_q", CONTROL_TYPING("q")},
                      Typed_Accelerator{"CONTROL_s", CONTROL_TYPING("s")},
                      Typed_Accelerator{"CONTROL_v", CONTROL_TYPING("v")},
                      Typed_Accelerator{"CONTROL_x", CONTROL_TYPING("x")},
                      Typed_Accelerator{"CONTROL_z", CONTROL_TYPING("z")},
                      Typed_Accelerator{"CONTROL_SHIFT_Z", CONTROL_TYPING("Z")},
                      Typed_Accelerator{"CONTROL_>", CONTROL_TYPING(">")},
                      Typed_Accelerator{"CONTROL_<", CONTROL_TYPING("<")},
                      Typed_Accelerator{"CONTROL_DELETE", [] { Hold_Control_And([] { Qv_Windows_Test::Tap(Qv_Windows_Test::Key_Delete); }); }},
                      Typed_Accelerator{"DELETE", [] { Qv_Windows_Test::Tap(Qv_Windows_Test::Key_Delete); }},
                      Typed_Accelerator{"RETURN", [] { Qv_Windows_Test::Type("\n"); }}),
    [](const ::testing::TestParamInfo<Typed_Accelerator>& info) {
      std::string name;
      for (const char* c = info.param.name; *c != '\0'; ++c) {
        // Test names may hold only letters, digits and underscores, so the signs are written as
        // words: "CONTROL_>" becomes "CONTROL_greater".
        name += *c == '>' ? std::string("greater") : *c == '<' ? std::string("less") : std::string(1, *c);
      }
      return name;
    });

}  // namespace
