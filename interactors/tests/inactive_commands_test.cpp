/*
 * Checks how marks on an object keep interactors and commands from working on it. The marks sit in
 * a separate object that the marked one refers to through INACTIVE_COMMANDS, and a question is
 * always about one key. An interactor is asked with the key of what it is about to do, and beeps
 * and traces when refused; a command names its key in a slot of its own. Key 0 stands for no
 * check, and a list is refused as soon as one object in it is.
 */
#include "interactors/commands/inactive_commands.h"

#include <string>

#include <gtest/gtest.h>

#include "windows_layer/testing/windows_test.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_prototype.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/tests/interactor_test_support.h"
#include "tests/support/row_names.h"

namespace {

using quarvel_tests::PrintTo;

using interactor_tests::Output_Capture;

// An object, its marks and an interactor that may start on it.
class Inactive_Marks : public ::testing::Test {
 protected:
  // The marks are not yet tied to the object. Each test links them itself, so a case without marks
  // needs no cleaning up.
  void SetUp() override {
    object = Qv_Root_Object.Create("marked");
    marks = Qv_Root_Object.Create("marks");
    interactor = Qv_Interactor.Create("mover");  // checks marks and beeps by default
  }
  // Tracing is global and may name the interactor, so it is stopped before the interactor is
  // destroyed. The capture swallows what stopping it may print.
  void TearDown() override {
    Output_Capture quiet;
    Qv_Stop_Tracing_Interactors();
    for (Qv_Object* o : {&object, &marks, &interactor}) o->Destroy();
  }

  Qv_Object object, marks, interactor;
};

struct Start_Case {
  const char* name;
  // The mark is what the object carries, the key is what the interactor asks about; the cases
  // where they differ show that other marks are ignored.
  Qv_Slot_Key mark;  // 0: the object has no marks
  Qv_Slot_Key key;
  bool check;
  bool allowed;
};

class Inter_Start : public Inactive_Marks, public ::testing::WithParamInterface<Start_Case> {};

TEST_P(Inter_Start, FollowsTheMarkUnderTheInteractorsKey) {
  const Start_Case& c = GetParam();
  if (c.mark != 0) {
    marks.Add(c.mark, true);
    object.Add(INACTIVE_COMMANDS, marks);
  }
  interactor.Set(CHECK_INACTIVE_COMMANDS, c.check);
  const int beeps = Qv_Windows_Test::Beeps();
  EXPECT_EQ(Qv_Inter_Allows_Start(object, c.key, interactor), c.allowed);
  // A refusal beeps once by default; an allowed start is silent.
  EXPECT_EQ(Qv_Windows_Test::Beeps() - beeps, c.allowed ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Marks, Inter_Start,
    ::testing::Values(Start_Case{"NoMarks", 0, MOVE_INACTIVE, true, true},
                      Start_Case{"MoveMarkStopsMoving", MOVE_INACTIVE, MOVE_INACTIVE, true, false},
                      Start_Case{"GrowMarkDoesNotStopMoving", GROW_INACTIVE, MOVE_INACTIVE, true,
                                 true},
                      Start_Case{"GrowMarkStopsGrowing", GROW_INACTIVE, GROW_INACTIVE, true,
                                 false},
                      Start_Case{"UncheckedInteractorIgnoresMarks", MOVE_INACTIVE, MOVE_INACTIVE,
                                 false, true}),
    quarvel_tests::Row_Name());

TEST_F(Inactive_Marks, ARefusalIsTracedAndBeepsOnlyWhenAsked) {
  // The number 1 counts as a mark just as true does.
  marks.Add(SELECT_INACTIVE, 1);
  object.Add(INACTIVE_COMMANDS, marks);
  interactor.Set(INTER_BEEP_ON_ABORT, false);
  Output_Capture output;
  Qv_Trace_One_Interactor(interactor);
  // Drops what switching the trace on has printed, because the whole text is compared below.
  output.Clear();
  const int beeps = Qv_Windows_Test::Beeps();
  EXPECT_FALSE(Qv_Inter_Allows_Start(object, SELECT_INACTIVE, interactor));
  EXPECT_EQ(Qv_Windows_Test::Beeps(), beeps);
  EXPECT_EQ(output.Text(),
            "Inter <mover> aborting because Qv_SLOT_FOR_THIS_COMMAND_INACTIVE of object "
            "<marked>\n");
}

TEST_F(Inactive_Marks, CommandsUseTheirOwnKeyWhileTheyCheck) {
  // A mark that is present but false does not block, which the COPY_INACTIVE check relies on.
  marks.Add(CUT_INACTIVE, true).Add(COPY_INACTIVE, false);
  object.Add(INACTIVE_COMMANDS, marks);
  const Qv_Object other = Qv_Root_Object.Create("unmarked");
  Qv_Value_List both;
  // The unmarked object comes first, so a check that looked at the first element alone would
  // wrongly allow the list.
  both.Add(Qv_Value(other));
  both.Add(Qv_Value(object));
  const Qv_Object command = Qv_Root_Object.Create("cut");
  command.Add(CHECK_INACTIVE_COMMANDS, true);
  // The command checks but names no key, so the result is 0 and even the object marked against
  // cutting is allowed.
  EXPECT_EQ(Qv_Inactive_Slot_Of_Command(command), 0);
  EXPECT_TRUE(Qv_Value_Allows_Command(Qv_Value(object), command));

  command.Add(SLOT_FOR_THIS_COMMAND_INACTIVE, static_cast<int>(CUT_INACTIVE));
  EXPECT_EQ(Qv_Inactive_Slot_Of_Command(command), CUT_INACTIVE);
  EXPECT_FALSE(Qv_Objects_Allow_Command(both, command));
  EXPECT_FALSE(Qv_Value_Allows_Command(both, command));
  EXPECT_FALSE(Qv_Value_Allows_Command(Qv_Value(object), command));
  EXPECT_TRUE(Qv_Value_Allows_Command(Qv_Value(other), command));
  // With no object, as with the empty list below, there is nothing to refuse.
  EXPECT_TRUE(Qv_Value_Allows_Command(0, command));
  EXPECT_TRUE(Qv_Value_Allows_Key(both, COPY_INACTIVE));
  EXPECT_TRUE(Qv_Objects_Allow_Key(Qv_Value_List(), CUT_INACTIVE));

  command.Set(CHECK_INACTIVE_COMMANDS, false);
  // Switching the check off gives 0 although the key is still in its slot, and the list refused
  // above is now allowed.
  EXPECT_EQ(Qv_Inactive_Slot_Of_Command(command), 0);
  EXPECT_TRUE(Qv_Objects_Allow_Command(both, command));
  // These two are not members of the fixture, so the test destroys them itself, through copies
  // because its own handles are const.
  Qv_Object(command).Destroy();
  Qv_Object(other).Destroy();
}

TEST_F(Inactive_Marks, ValuesOtherThanObjectsAndListsStop) {
  // The pattern is a regular expression, so the stars and the full stop are escaped. The death
  // happens in a child process and leaves the fixture intact.
  EXPECT_DEATH(Qv_Value_Allows_Key(5, MOVE_INACTIVE),
               "\\*\\* Quarvel_Error: Wrong type value 5\\.  Should be obj or list");
}

}  // namespace
