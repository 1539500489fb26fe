// Undo, redo, selective undo and repeat of recorded choices, and the
// implementation command a choice registers.
#include "interactors/choice/choice_commands.h"

#include <string>

#include <gtest/gtest.h>

#include "interactors/choice/choice_interactors.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/tests/choice_test_support.h"
#include "interactors/tests/interactor_test_support.h"
#include "tests/support/row_names.h"
#include "values_objects/lists/value_list.h"

namespace {

using quarvel_tests::PrintTo;

using choice_tests::Describe_Slot;
using choice_tests::Mark;

// Passing both flags lets one Set call work whether or not the object already has the slot; a
// fresh root object has no SELECTED slot until something writes it.
constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;

// A chooser whose current choice is C, and a recorded command that chose B
// over A for it.
class Choice_Command_Test : public ::testing::Test {
 protected:
  // The chooser holds C while the command records A to B, so the chooser's VALUE and the command's
  // VALUE differ on purpose. That is what lets the tests tell an operation that starts from the
  // command's record from one that starts from the chooser's current choice.
  void SetUp() override {
    a = Qv_Root_Object.Create("A");
    b = Qv_Root_Object.Create("B");
    c = Qv_Root_Object.Create("C");
    chooser = Qv_Choice_Interactor.Create("chooser");
    chooser.Set(VALUE, c);
    // C alone starts marked. A C that is still on afterwards shows that the operation did not
    // treat C as the choice to be replaced.
    for (const Qv_Object& object : {a, b}) object.Set(SELECTED, false, create_or_set);
    c.Set(SELECTED, true, create_or_set);
    command = Choice_Internal_Command.Create("recorded");
    // The operations are handed nothing but the command, so SAVED_OLD_OWNER is their way to the
    // chooser whose VALUE they change.
    command.Set(VALUE, b).Set(OLD_VALUE, a).Set(SAVED_OLD_OWNER, chooser, create_or_set);
  }
  void TearDown() override {
    command.Destroy();
    chooser.Destroy();
    for (Qv_Object* object : {&a, &b, &c}) object->Destroy();
  }
  std::string Marks() const {
    return Mark(a, SELECTED) + " " + Mark(b, SELECTED) + " " + Mark(c, SELECTED);
  }

  Qv_Object a, b, c, chooser, command;
};

// Each enumerator picks one call in the switch of the test below. Both Repeat_New operations
// receive the same list, so their different results come from the operation and not from the
// input.
enum class Operation { Undo, Selective_Undo, Repeat_Same, Repeat_New, Repeat_New_As_Same };

// Each row starts from OLD_VALUE A, VALUE B, a chooser on C and the marks "off off on"; the
// strings give the state after one operation.
struct Operation_Case {
  const char* name;
  Operation operation;
  const char* command_old;    // the command's OLD_VALUE afterwards
  const char* command_value;  // its VALUE (and OBJECT_MODIFIED) and the chooser's VALUE
  const char* marks;          // SELECTED of A, B and C afterwards
};

class Choice_Operations : public Choice_Command_Test,
                          public ::testing::WithParamInterface<Operation_Case> {};

TEST_P(Choice_Operations, MoveTheChoiceAndItsMarks) {
  const Operation_Case& t = GetParam();
  // The list mixes the current choice C with A, which is not chosen, so a repeat on it must both
  // keep one mark and add another.
  Qv_Value_List new_objects;
  new_objects.Add(static_cast<Qv_Value>(a));
  new_objects.Add(static_cast<Qv_Value>(c));
  switch (t.operation) {
    case Operation::Undo: Qv_Choice_Command_Undo(command); break;
    case Operation::Selective_Undo: Qv_Choice_Command_Selective_Undo(command); break;
    case Operation::Repeat_Same: Qv_Choice_Command_Repeat_Same(command); break;
    case Operation::Repeat_New: Qv_Choice_Command_Repeat_New(command, new_objects); break;
    case Operation::Repeat_New_As_Same:
      Qv_Choice_Command_Repeat_New_As_Same(command, new_objects);
      break;
  }
  // The command ends up describing the step just made: OLD_VALUE is what was replaced, and VALUE,
  // OBJECT_MODIFIED and the chooser's VALUE agree on what replaced it.
  EXPECT_EQ(Describe_Slot(command, OLD_VALUE), t.command_old);
  EXPECT_EQ(Describe_Slot(command, VALUE), t.command_value);
  EXPECT_EQ(Describe_Slot(command, OBJECT_MODIFIED), t.command_value);
  EXPECT_EQ(Describe_Slot(chooser, VALUE), t.command_value);
  EXPECT_EQ(Marks(), t.marks);
}

// Undo replaces B by A, so B goes off and A on while C, which it does not look at, stays on: "on
// off on". Selective undo replaces the chooser's C by A, giving "on off off". Repeat same replaces
// C by B, and repeat new replaces C by the list [A C], which turns C back on beside A.
INSTANTIATE_TEST_SUITE_P(
    Recorded, Choice_Operations,
    ::testing::Values(
        // A plain undo takes the command's own VALUE as the current choice.
        Operation_Case{"UndoSwaps", Operation::Undo, "B", "A", "on off on"},
        Operation_Case{"SelectiveUndoReplacesTheCurrentChoice", Operation::Selective_Undo, "C",
                       "A", "on off off"},
        Operation_Case{"RepeatSameChoosesTheValueAgain", Operation::Repeat_Same, "C", "B",
                       "off on off"},
        Operation_Case{"RepeatNewChoosesTheNewObjects", Operation::Repeat_New, "C", "[A C]",
                       "on off on"},
        Operation_Case{"RepeatNewAsSameIgnoresThem", Operation::Repeat_New_As_Same, "C", "B",
                       "off on off"}),
    quarvel_tests::Row_Name());

// Each undo swaps VALUE and OLD_VALUE: B over A becomes A over B, then B over A again. The chooser
// ends on B and not on the C it started with, because both steps write what the command recorded.
TEST_F(Choice_Command_Test, UndoingTwiceRedoes) {
  Qv_Choice_Command_Undo(command);
  Qv_Choice_Command_Undo(command);
  EXPECT_EQ(Describe_Slot(command, VALUE), "B");
  EXPECT_EQ(Describe_Slot(command, OLD_VALUE), "A");
  EXPECT_EQ(Describe_Slot(chooser, VALUE), "B");
  EXPECT_EQ(Mark(a, SELECTED), "off");
  EXPECT_EQ(Mark(b, SELECTED), "on");
}

// The chooser's VALUE still moves from C to A, but the marks stay as SetUp wrote them, with C on
// and A off.
TEST_F(Choice_Command_Test, AChooserThatDoesNotSetSelectedKeepsTheMarks) {
  chooser.Set(CHOICE_SETS_SELECTED, false);
  Qv_Choice_Command_Selective_Undo(command);
  EXPECT_EQ(Describe_Slot(chooser, VALUE), "A");
  EXPECT_EQ(Marks(), "off off on");
}

TEST_F(Choice_Command_Test, TheStepsAreTraced) {
  interactor_tests::Output_Capture output;
  Qv_Trace_One_Interactor(chooser);
  // Clearing here drops whatever switching the trace on printed, so the comparison starts at the
  // undo itself.
  output.Clear();
  Qv_Choice_Command_Selective_Undo(command);
  Qv_Stop_Tracing_Interactors();
  // Stopping the trace prints a line of its own that begins with ">>", so the text is cut there.
  // The expected order matters too: the command's two slots are written before the chooser's
  // VALUE.
  EXPECT_EQ(output.Text().substr(0, output.Text().find(">>")),
            "Selective Undo of command <recorded>\n"
            "++ Object <chooser> setting OLD_VALUE of <recorded> to <C>\n"
            "++ Object <chooser> setting VALUE of <recorded> to <A>\n"
            "++ Object <chooser> setting VALUE of <chooser> to <A>\n");
}

// EXPECT_DEATH runs its statement in a child process, so the command lives on here and can be
// given a second bad value. OLD_VALUE is still 7 by then, yet the message names VALUE, which shows
// that VALUE is checked first.
TEST_F(Choice_Command_Test, ARecordedValueOfAnotherTypeStopsTheProgram) {
  command.Set(OLD_VALUE, 7);
  EXPECT_DEATH(Qv_Choice_Command_Undo(command), "Bad type int in OLD_VALUE of command <recorded>");
  command.Set(VALUE, "B");
  EXPECT_DEATH(Qv_Choice_Command_Undo(command), "Bad type .* in VALUE of command <recorded>");
}

TEST_F(Choice_Command_Test, TheImplementationCommandGetsTheChoice) {
  // The implementation command copies the chooser's OLD_VALUE as well as its VALUE, so the slot
  // needs a known object first.
  chooser.Set(OLD_VALUE, a, create_or_set);
  const Qv_Object implementation = Qv_Choice_Make_Implementation(chooser, b, Qv_No_Location);
  EXPECT_EQ(implementation, chooser.Get_Slot_Object(IMPLEMENTATION_COMMAND));
  EXPECT_EQ(Describe_Slot(implementation, VALUE), "C");
  EXPECT_EQ(Describe_Slot(implementation, OBJECT_MODIFIED), "C");
  EXPECT_EQ(Describe_Slot(implementation, OLD_VALUE), "A");
  // A is a plain object and not a chooser with an implementation command, so the result is an
  // invalid handle and the program goes on.
  EXPECT_FALSE(Qv_Choice_Make_Implementation(a, b, Qv_No_Location).Valid());
}

}  // namespace
