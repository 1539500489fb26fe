// Undo, redo, selective undo and the repeats of a recorded move or grow, and
// the filling of the interactor's implementation command.
#include "interactors/move_grow/move_grow_command.h"

#include <string>

#include <gtest/gtest.h>

#include "interactors/commands/command.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/tests/interactor_test_support.h"
#include "interactors/tests/placement_test_support.h"

namespace {

using interactor_tests::Box;
using interactor_tests::Box_Of;
using interactor_tests::Output_Capture;
using interactor_tests::Placed;

// Lets Set work whether or not the command already has the slot.
constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;

// Builds a rectangle location, not a line, whose left and top are relative to the reference
// object. Locations built separately compare equal by content, so tests can check a slot against a
// fresh one.
Qv_Value Rect(const Qv_Object& reference, int left, int top, int width, int height) {
  return Qv_Inter_Location::From_Values(false, reference, left, top, width, height);
}

// Groups first (10, 10) and second (150, 10) in a window, and a command that
// recorded the move of a box from (10, 20) in first to (5, 6) in second.
class Move_Grow_Command : public ::testing::Test {
 protected:
  // The box is placed where the recorded move ended, so the first undo has something to take back.
  void SetUp() override {
    window = interactor_tests::Shown_Window("command_window", 0, 0, 300, 200);
    first = Placed(Qv_Group, "first_group", 10, 10, 130, 150, window);
    second = Placed(Qv_Group, "second_group", 150, 10, 130, 150, window);
    box = Placed(Qv_Rectangle, "moved_box", 5, 6, 30, 40, second);
    command = Qv_Move_Grow_Interal_Command.Create("recorded_move");
    command.Set(OBJECT_MODIFIED, box, create_or_set)
        .Set(OLD_VALUE, Rect(first, 10, 20, 30, 40), create_or_set)
        .Set(VALUE, Rect(second, 5, 6, 30, 40), create_or_set);
  }
  void TearDown() override {
    command.Destroy();
    window.Destroy();
  }
  // Fetches the method through the slot, so inherited methods run just as they do for a caller of
  // the command.
  void Run(Qv_Slot_Key key) const { Qv_Object_Method(command.Get(key))(command); }

  Qv_Object window, first, second, box, command;
};

TEST_F(Move_Grow_Command, TheCommandPrototypeHoldsItsMethods) {
  const Qv_Object& c = Qv_Move_Grow_Interal_Command;
  EXPECT_TRUE(c.Derives_From(Qv_Command));
  EXPECT_STREQ(c.Get_Name(), "Qv_Move_Grow_Interal_Command");
  // One procedure can serve both directions because each run swaps OLD_VALUE and VALUE.
  EXPECT_EQ(c.Get(UNDO_METHOD), c.Get(REDO_METHOD));
  EXPECT_EQ(Qv_Object_Method(c.Get(UNDO_METHOD)).Get_Procedure(), &Qv_Move_Grow_Command_Undo);
  EXPECT_EQ(Qv_Selective_Repeat_New_Method(c.Get(SELECTIVE_REPEAT_ON_NEW_METHOD)).Get_Procedure(),
            &Qv_Move_Grow_Command_Repeat_New);
  EXPECT_EQ(int(c.Get(GROWING)), 0);
}

TEST_F(Move_Grow_Command, UndoPutsTheObjectBackIntoItsGroupAndRedoMovesItAgain) {
  Run(UNDO_METHOD);
  EXPECT_EQ(box.Get_Owner_Object(), first);
  EXPECT_EQ(Box_Of(box), (Box{10, 20, 30, 40}));
  // The place just left is now the old value, which makes the next run go back there.
  EXPECT_EQ(command.Get(OLD_VALUE), Rect(second, 5, 6, 30, 40));
  Run(REDO_METHOD);
  EXPECT_EQ(box.Get_Owner_Object(), second);
  EXPECT_EQ(Box_Of(box), (Box{5, 6, 30, 40}));
  EXPECT_EQ(command.Get(VALUE), Rect(second, 5, 6, 30, 40));
}

TEST_F(Move_Grow_Command, UndoOfAMoveKeepsTheSizeAndOfAGrowRestoresIt) {
  // A size that neither recorded location holds, to show which runs write the size. The undo of a
  // move changes only the position and leaves 99 by 98. The redo, now marked as a grow, writes the
  // recorded 30 by 40: the undo swapped the recorded locations and did not read the box's current
  // size.
  box.Set(WIDTH, 99).Set(HEIGHT, 98);
  Run(UNDO_METHOD);
  EXPECT_EQ(Box_Of(box), (Box{10, 20, 99, 98}));
  command.Set(GROWING, true);
  Run(REDO_METHOD);
  EXPECT_EQ(Box_Of(box), (Box{5, 6, 30, 40}));
}

// A plain undo swaps what was recorded; a selective one first reads where the box is now.
// OLD_VALUE therefore becomes (70, 80) and not the recorded (5, 6), while the box still goes to
// (10, 20) in the first group.
TEST_F(Move_Grow_Command, ASelectiveUndoStartsFromWhereTheObjectIsNow) {
  box.Set(LEFT, 70).Set(TOP, 80);
  Run(SELECTIVE_UNDO_METHOD);
  EXPECT_EQ(box.Get_Owner_Object(), first);
  EXPECT_EQ(Box_Of(box), (Box{10, 20, 30, 40}));
  EXPECT_EQ(command.Get(OLD_VALUE), Rect(second, 70, 80, 30, 40));
  EXPECT_EQ(command.Get(VALUE), Rect(first, 10, 20, 30, 40));
}

TEST_F(Move_Grow_Command, ARepeatGoesToTheRecordedPlaceAndRecordsWhereItWas) {
  // Taken out of its owner before it is added to another group, so that the repeat has a change of
  // group to make.
  box.Detach_From_Owner();
  first.Add_Part(box);
  box.Set(LEFT, 1).Set(TOP, 2);
  Run(SELECTIVE_REPEAT_SAME_METHOD);
  EXPECT_EQ(box.Get_Owner_Object(), second);
  EXPECT_EQ(Box_Of(box), (Box{5, 6, 30, 40}));
  EXPECT_EQ(command.Get(OLD_VALUE), Rect(first, 1, 2, 30, 40));
}

// The repeat makes the new object the command's OBJECT_MODIFIED and stores its former rectangle in
// OLD_VALUE. As this is a grow, the size changes too, from 8 by 9 to 30 by 40.
TEST_F(Move_Grow_Command, ARepeatOfAGrowOnANewObjectGivesItTheRecordedRectangle) {
  command.Set(GROWING, true);
  Qv_Object other = Placed(Qv_Rectangle, "other_box", 60, 70, 8, 9, first);
  Qv_Selective_Repeat_New_Method(command.Get(SELECTIVE_REPEAT_ON_NEW_METHOD))(command, other);
  EXPECT_EQ(other.Get_Owner_Object(), second);
  EXPECT_EQ(Box_Of(other), (Box{5, 6, 30, 40}));
  EXPECT_EQ(Qv_Object(command.Get(OBJECT_MODIFIED)), other);
  EXPECT_EQ(command.Get(OLD_VALUE), Rect(first, 60, 70, 8, 9));
  EXPECT_EQ(Box_Of(box), (Box{5, 6, 30, 40}));  // the recorded object is left alone
}

TEST_F(Move_Grow_Command, UndoChangesTheCommandsOwnLocationsOnly) {
  // Holds the location as it was in the slot before the undo. The swap must not write into data
  // that this value still refers to.
  const Qv_Value recorded_old = command.Get(OLD_VALUE);
  Run(UNDO_METHOD);
  EXPECT_EQ(recorded_old, Rect(first, 10, 20, 30, 40));
}

// The location arrives in window coordinates and is stored relative to the box's owner. The second
// group is at (150, 10), so (160, 20) becomes (10, 10), and the size 3 by 4 stays. OLD_VALUE is
// passed on as it is, still relative to the first group.
TEST_F(Move_Grow_Command, TheImplementationCommandGetsTheLocationInTheObjectsOwner) {
  Qv_Object interactor = Qv_Root_Object.Create("implementing_inter");
  Qv_Object part = Qv_Move_Grow_Interal_Command.Create("implementation_part");
  interactor.Add_Part(IMPLEMENTATION_COMMAND, part);
  interactor.Add(GROWING, true).Add(OLD_VALUE, Rect(first, 10, 20, 30, 40));
  const Qv_Inter_Location in_window = Qv_Inter_Location::From_Values(false, window, 160, 20, 3, 4);
  EXPECT_EQ(Qv_Move_Grow_Make_Implementation(interactor, box, in_window), part);
  EXPECT_EQ(Qv_Object(part.Get(OBJECT_MODIFIED)), box);
  EXPECT_TRUE(static_cast<bool>(part.Get(GROWING)));
  EXPECT_EQ(part.Get(VALUE), Rect(second, 10, 10, 3, 4));
  EXPECT_EQ(part.Get(OLD_VALUE), Rect(first, 10, 20, 30, 40));
  EXPECT_EQ(Qv_Value(in_window), Rect(window, 160, 20, 3, 4));  // the caller's is not changed
  interactor.Destroy();
  Qv_Object bare = Qv_Root_Object.Create("bare_inter");
  // Without an IMPLEMENTATION_COMMAND there is nothing to fill, and the result is an invalid
  // object.
  EXPECT_FALSE(Qv_Move_Grow_Make_Implementation(bare, box, in_window).Valid());
  bare.Destroy();
}

TEST_F(Move_Grow_Command, TheInteractorThatRecordedTheCommandTracesItsUndoAndRepeats) {
  Qv_Object interactor = Qv_Root_Object.Create("recording_inter");
  // Links the command to the interactor whose tracing decides whether these lines are printed.
  command.Set(SAVED_OLD_OWNER, interactor, create_or_set);
  Output_Capture output;
  Qv_Trace_One_Interactor(interactor);
  // Drops anything printed by turning the trace on, so that the comparison covers the three runs
  // alone.
  output.Clear();
  Run(UNDO_METHOD);
  Run(SELECTIVE_UNDO_METHOD);
  // The selective undo has just put the box back at (5, 6) in the second group, so this repeat
  // finds it in the right owner. That is why the last part of the expected text has no line about
  // a new owner.
  Run(SELECTIVE_REPEAT_SAME_METHOD);
  // Read before tracing is switched off, so the switch can't add to the text.
  const std::string text = output.Text();
  Qv_Stop_Tracing_Interactors();
  EXPECT_EQ(text,
            "Undo command <recorded_move> on obj <moved_box>\n"
            "Moving object <moved_box> to new owner <first_group> from <second_group>\n"
            "++Object setting obj position=<moved_box>\n"
            " setting obj=<moved_box> LEFT=10 TOP=20\n"
            "Selective Undo command <recorded_move> on obj <moved_box>\n"
            "Moving object <moved_box> to new owner <second_group> from <first_group>\n"
            "++Object setting obj position=<moved_box>\n"
            " setting obj=<moved_box> LEFT=5 TOP=6\n"
            "Selective Redo command <recorded_move> on obj <moved_box>\n"
            "++Object setting obj position=<moved_box>\n"
            " setting obj=<moved_box> LEFT=5 TOP=6\n");
  interactor.Destroy();
}

TEST_F(Move_Grow_Command, ARepeatOnANonObjectStops) {
  // The method takes a plain value, so the check for an object happens at run time; 5 stands for
  // any value of another type.
  EXPECT_DEATH(Qv_Move_Grow_Command_Repeat_New(command, Qv_Value(5)),
               "\\*\\* Quarvel Error: Qv_Move_Grow_Command_Repeat_New called with non-object");
}

}  // namespace
