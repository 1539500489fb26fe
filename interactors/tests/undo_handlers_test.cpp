/*
 * Drives the single and the multiple undo handler through registering, undo and redo with numbered
 * test commands. Each command's methods write to a shared log, so a step is judged by the numbers
 * left in the handler's slots and by which methods ran in which order. The handlers record copies,
 * so a number tells which command an entry came from, while comparing objects tells whether it is
 * the copy or the original. Validity checks on kept object handles show when a handler destroys a
 * copy. Handlers with nothing to undo or redo are expected to end the program.
 */
#include "interactors/commands/undo_handlers.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "interactors/tests/undo_test_support.h"
#include "tests/support/row_names.h"
#include "values_objects/lists/value_list.h"

namespace {

using quarvel_tests::PrintTo;

using namespace undo_tests;

class Multiple_Undo_Handler : public Undo_Test {
 protected:
  void SetUp() override {
    // The base fixture is set up first; its handler member is then filled with the kind tested
    // here.
    Undo_Test::SetUp();
    handler = Qv_Multiple_Undo_Object.Create("history");
  }
};

// The history as the commands' numbers, newest first.
std::vector<int> History(const Qv_Object& handler) {
  std::vector<int> numbers;
  Qv_Value_List list(handler.Get(COMMAND));
  for (list.Move_First(); !list.No_Current_Item(); list.Move_Next()) {
    // The number is read from the recorded copy, which has it from the command that was
    // registered.
    numbers.push_back(Number(Qv_Object(list.Get())));
  }
  return numbers;
}

struct History_Step {
  const char* action;  // "register N", "undo" or "redo"
  std::vector<int> history;
  // Here and in the next two fields 0 stands for no command, as Number answers for an empty slot.
  int last_undone;  // 0 for none
  int undo_allowed;
  int redo_allowed;
  const char* calls;  // the methods that ran during the step
};

TEST_F(Multiple_Undo_Handler, RecordsUndoesAndRedoesCopiesNewestFirst) {
  const Qv_Object c1 = Make_Command(1), c2 = Make_Command(2), c3 = Make_Command(3);
  // Only the command undone last can be redone. After undoing 2 and then 1, the redo brings back 1
  // and REDO_ALLOWED is empty again; 2 is lost. Registering 3 then puts it in front of 1.
  const History_Step steps[] = {
      {"register 1", {1}, 0, 1, 0, ""},
      {"register 2", {2, 1}, 0, 2, 0, ""},
      {"undo", {1}, 2, 1, 2, "undo 2"},
      {"undo", {}, 1, 0, 1, "undo 1"},
      {"redo", {1}, 0, 1, 0, "redo 1"},
      {"register 3", {3, 1}, 0, 3, 0, ""},
  };
  Qv_Object undone_first;
  for (const History_Step& step : steps) {
    SCOPED_TRACE(step.action);
    // Without this the log would still hold the methods of earlier steps, and registering could
    // not be shown to run none.
    calls.clear();
    const std::string action = step.action;
    if (action == "undo") {
      Undo(handler);
    } else if (action == "redo") {
      Redo(handler);
    } else {
      const Qv_Object command = action == "register 1" ? c1 : action == "register 2" ? c2 : c3;
      EXPECT_TRUE(Register(handler, command));
    }
    // Step 2 is the first undo. Its copy of C2 has to be kept now, because the next undo puts
    // another command into LAST_UNDONE_COMMAND.
    if (&step == &steps[2]) undone_first = handler.Get_Slot_Object(LAST_UNDONE_COMMAND);
    EXPECT_EQ(History(handler), step.history);
    EXPECT_EQ(Number(handler.Get_Slot_Object(LAST_UNDONE_COMMAND)), step.last_undone);
    EXPECT_EQ(Number(handler.Get_Slot_Object(UNDO_ALLOWED)), step.undo_allowed);
    EXPECT_EQ(Number(handler.Get_Slot_Object(REDO_ALLOWED)), step.redo_allowed);
    EXPECT_EQ(Calls(), step.calls);
  }
  // The second undo destroyed the copy of C2 that was waiting for redo; the
  // handler records copies, never the commands themselves.
  EXPECT_FALSE(undone_first.Valid());
  // The newest entry carries the number of C3, so only comparing the objects shows that it is a
  // copy.
  EXPECT_NE(Qv_Object_Or_First(handler.Get(COMMAND)), c3);
  EXPECT_TRUE(c2.Valid());
}

TEST_F(Multiple_Undo_Handler, RegisteringAfterAnUndoDestroysTheUndoneCopy) {
  Register(handler, Make_Command(1));
  Undo(handler);
  // The handle is taken before the next registration, which empties the slot; afterwards it is the
  // only way to ask about the copy.
  const Qv_Object undone = handler.Get_Slot_Object(LAST_UNDONE_COMMAND);
  ASSERT_TRUE(undone.Valid());
  Register(handler, Make_Command(2));
  EXPECT_FALSE(undone.Valid());
  EXPECT_FALSE(handler.Get_Slot_Object(REDO_ALLOWED).Valid());
}

TEST_F(Multiple_Undo_Handler, UndoAndRedoLeaveAListHeldElsewhereAlone) {
  Register(handler, Make_Command(1));
  Register(handler, Make_Command(2));
  // A list read from COMMAND must keep its length while the handler goes on, so the handler may
  // not change a shared list in place. The three lists were read at lengths 2, 1 and 2, and the
  // history ends at 3.
  const Qv_Value_List shown_before_undo(handler.Get(COMMAND));
  Undo(handler);
  EXPECT_EQ(shown_before_undo.Length(), 2);
  const Qv_Value_List shown_before_redo(handler.Get(COMMAND));
  Redo(handler);
  EXPECT_EQ(shown_before_redo.Length(), 1);
  const Qv_Value_List shown_before_register(handler.Get(COMMAND));
  Register(handler, Make_Command(3));
  EXPECT_EQ(shown_before_register.Length(), 2);
  EXPECT_EQ(History(handler), (std::vector<int>{3, 2, 1}));
}

TEST_F(Multiple_Undo_Handler, FormulasReadingTheHandlerFollowEveryChange) {
  // A widget whose activity follows UNDO_ALLOWED.
  const Qv_Object widget = Make_Follower(handler);
  // With nothing to undo the follower reads 0. Later each change of the handler has to reach the
  // formula without the widget being touched.
  EXPECT_EQ(Followed_Number(widget), 0);
  Register(handler, Make_Command(1));
  EXPECT_EQ(Followed_Number(widget), 1);
  Register(handler, Make_Command(2));
  EXPECT_EQ(Followed_Number(widget), 2);
  Undo(handler);
  EXPECT_EQ(Followed_Number(widget), 1);
  Redo(handler);
  EXPECT_EQ(Followed_Number(widget), 2);
}

TEST_F(Undo_Test, ACommandWithAParentIsRecordedOnlyWithItsParent) {
  for (const Qv_Object& prototype : {Qv_Single_Undo_Object, Qv_Multiple_Undo_Object}) {
    SCOPED_TRACE(prototype.Get_Name());
    // Both kinds must treat parents alike; each pass has its own handler, destroyed at the end of
    // the loop body.
    handler = prototype.Create();
    const Qv_Object parent = Make_Command(10);
    const Qv_Object child = Make_Command(11);
    child.Set(IMPLEMENTATION_PARENT, parent);
    // The child is registered before its parent. The handler refuses it but links it to the
    // parent, so that registering the parent can record both.
    EXPECT_FALSE(Register(handler, child));
    EXPECT_EQ(Number(Qv_Object_Or_First(handler.Get(COMMAND))), 0);
    EXPECT_EQ(parent.Get_Slot_Object(INTERNAL_IMPLEMENTATION_CHILD), child);

    EXPECT_TRUE(Register(handler, parent));
    const Qv_Object recorded = Qv_Object_Or_First(handler.Get(COMMAND));
    const Qv_Object recorded_child = recorded.Get_Slot_Object(INTERNAL_IMPLEMENTATION_CHILD);
    EXPECT_NE(recorded, parent);
    EXPECT_NE(recorded_child, child);
    EXPECT_EQ(Number(recorded), 10);
    EXPECT_EQ(Number(recorded_child), 11);
    // The link inside the record has to lead to the copied parent. If it led to the original, the
    // record would still depend on a command the interactor goes on using.
    EXPECT_EQ(recorded_child.Get_Slot_Object(IMPLEMENTATION_PARENT), recorded);

    // The interactor goes on using its own commands; the record stays.
    child.Set(VALUE, 99);
    EXPECT_EQ(Number(recorded_child), 11);

    // Undo runs the child's method first, then the parent's.
    calls.clear();
    Undo(handler);
    EXPECT_EQ(Calls(), "undo 11, undo 10");

    // A marker instead of a command keeps the command out of the history
    // without linking it anywhere.
    const Qv_Object loose = Make_Command(12);
    // -2 is no object, so there is no parent that could be given a child.
    loose.Set(IMPLEMENTATION_PARENT, -2);
    EXPECT_FALSE(Register(handler, loose));
    handler.Destroy();
  }
}

TEST_F(Undo_Test, SingleHandlerKeepsOnlyTheNewestCommand) {
  handler = Qv_Single_Undo_Object.Create("single");
  EXPECT_FALSE(handler.Get_Slot_Object(UNDO_ALLOWED).Valid());
  EXPECT_TRUE(Register(handler, Make_Command(1)));
  // The copy is kept to show that the second registration destroys it and does not merely drop it
  // from the slot.
  const Qv_Object first_copy = handler.Get_Slot_Object(COMMAND);
  EXPECT_TRUE(Register(handler, Make_Command(2)));
  EXPECT_FALSE(first_copy.Valid());
  const Qv_Object recorded = handler.Get_Slot_Object(COMMAND);
  EXPECT_EQ(Number(recorded), 2);
  EXPECT_EQ(handler.Get_Slot_Object(UNDO_ALLOWED), recorded);
  // This handler answers both questions with the same command, whichever was done last.
  EXPECT_EQ(handler.Get_Slot_Object(REDO_ALLOWED), recorded);

  calls.clear();
  // Undo and redo need not alternate: each call runs the matching method on the one record, even
  // twice in a row, and leaves the record in COMMAND.
  Undo(handler);
  Undo(handler);
  Redo(handler);
  Redo(handler);
  Undo(handler);
  EXPECT_EQ(Calls(), "undo 2, undo 2, redo 2, redo 2, undo 2");
  EXPECT_EQ(handler.Get_Slot_Object(COMMAND), recorded);
}

struct Empty_Handler_Case {
  const char* name;
  bool multiple;
  bool redo;
  // The text is matched as a regular expression, behind the error prefix that the test adds.
  const char* message;
};

class Empty_Handler : public Undo_Test, public ::testing::WithParamInterface<Empty_Handler_Case> {};

TEST_P(Empty_Handler, StopsTheProgram) {
  const Empty_Handler_Case& c = GetParam();
  handler = (c.multiple ? Qv_Multiple_Undo_Object : Qv_Single_Undo_Object).Create();
  // The allowed slots are empty, so a caller that asks them first never reaches the error tested
  // below.
  EXPECT_FALSE(handler.Get_Slot_Object(UNDO_ALLOWED).Valid());
  EXPECT_FALSE(handler.Get_Slot_Object(REDO_ALLOWED).Valid());
  // Each call would end the program, so it runs in a child process of the death test and the
  // fixture can still clean up here.
  EXPECT_DEATH(c.redo ? Redo(handler) : Undo(handler),
               std::string("\\*\\* Quarvel Error: ") + c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, Empty_Handler,
    ::testing::Values(
        Empty_Handler_Case{"SingleUndo", false, false,
                           "No last command to undo for Single Undo Handler"},
        Empty_Handler_Case{"SingleRedo", false, true,
                           "No last command to Redo for Single Redo Handler"},
        Empty_Handler_Case{"MultipleUndo", true, false,
                           "Command list is empty for Multiple Undo Handler"},
        Empty_Handler_Case{"MultipleRedo", true, true,
                           "No last command to Redo for Multiple Redo Handler"}),
    quarvel_tests::Row_Name());

TEST(Undo_Handler_Prototypes, StandardHandlersDescendFromThePrototype) {
  EXPECT_STREQ(Qv_Undo_Handler.Get_Name(), "Qv_Undo_Handler");
  EXPECT_STREQ(Qv_Single_Undo_Object.Get_Name(), "Qv_Single_Undo_Object");
  EXPECT_STREQ(Qv_Multiple_Undo_Object.Get_Name(), "Qv_Multiple_Undo_Object");
  EXPECT_EQ(Qv_Single_Undo_Object.Get_Prototype(), Qv_Undo_Handler);
  EXPECT_EQ(Qv_Multiple_Undo_Object.Get_Prototype(), Qv_Undo_Handler);
  // The common prototype brings these slots with the value 0, which leaves it to the derived
  // handlers to fill in the operations they support.
  for (Qv_Slot_Key key : {REGISTER_COMMAND, PERFORM_UNDO, PERFORM_REDO, COMMAND,
                          SELECTIVE_UNDO_METHOD, SELECTIVE_REPEAT_NEW_ALLOWED}) {
    EXPECT_EQ(static_cast<int>(Qv_Undo_Handler.Get(key)), 0) << key;
  }
  // A handler that keeps one command has no history to choose from, and its selective undo stays
  // at the inherited 0.
  EXPECT_EQ(static_cast<int>(Qv_Single_Undo_Object.Get(SELECTIVE_UNDO_METHOD)), 0);
  // Unlike the slots above, this one does not exist on the prototype at all, so reading it gives
  // an error value and not 0.
  EXPECT_FALSE(Qv_Undo_Handler.Get(LAST_UNDONE_COMMAND, Qv_Get_Errors_As_Values).Is_Not_Error());
}

}  // namespace
