// Undo, redo and repeat of creations made by the new-points interactor: the
// created object leaves its owner and comes back, repeats make further
// objects from the saved copy, and commands that die take their undone
// object along.
#include <string>

#include <gtest/gtest.h>

#include "interactors/commands/selective_undo.h"
#include "interactors/core/inter_trace.h"
#include "interactors/new_points/new_points_command.h"
#include "interactors/tests/interactor_test_support.h"
#include "interactors/tests/new_points_test_support.h"

namespace {

using interactor_tests::Box;
using interactor_tests::Box_Of;
using interactor_tests::creations;
using interactor_tests::New_Points_Scene;
using interactor_tests::Output_Capture;
using interactor_tests::Qv_Object_Text;

class New_Points_Undo : public New_Points_Scene {
 protected:
  // Drags a rectangle from (70, 80) to (100, 110) of the window: (50, 50)
  // by 30 by 30 in the group.
  Qv_Object Create() {
    Press(70, 80);
    Release(100, 110);
    return creations.back().made;
  }
  // The history has its newest entry at index 0, so this changes meaning after each creation or
  // selective call. Tests that need an entry later keep the handle.
  Qv_Object Newest() const { return Qv_Object(History().Get_Nth(0)); }
  static std::string Label(const Qv_Object& command) {
    return Qv_String(command.Get(LABEL)).Text();
  }
};

TEST_F(New_Points_Undo, UndoTakesTheObjectOutAndRedoPutsTheSameObjectBack) {
  const Qv_Object made = Create();
  // The command that does the work is the internal one belonging to the history entry, and it is
  // the one named in the trace.
  const Qv_Object recorded = Internal_Of(Newest());
  Output_Capture output;
  Qv_Trace_One_Interactor(interactor);
  // Anything written while tracing was switched on is dropped, since the text is compared as a
  // whole below.
  output.Clear();
  Undo();
  const std::string traced = output.Text();
  Qv_Stop_Tracing_Interactors();
  EXPECT_EQ(traced, "Undo command " + Qv_Object_Text(recorded) + " on obj " +
                        Qv_Object_Text(made) + "\n++Removing " + Qv_Object_Text(made) +
                        " from owner " + Qv_Object_Text(group) + "\n");
  // Undo takes the object out of its owner without destroying it. Redo depends on that, as it puts
  // back this very object.
  EXPECT_TRUE(made.Valid());
  EXPECT_FALSE(made.Get_Owner_Object().Valid());
  const Qv_Object undone = handler.Get_Slot_Object(LAST_UNDONE_COMMAND);
  ASSERT_TRUE(undone.Valid());
  const Qv_Object internal = Internal_Of(undone);
  EXPECT_TRUE(static_cast<bool>(internal.Get(HAS_BEEN_UNDONE)));
  // The two slots differ: the first names the group that the object was removed from and has to
  // return to, the second names the interactor.
  EXPECT_EQ(internal.Get_Slot_Object(SAVED_OLD_OBJECT_OWNER), group);
  EXPECT_EQ(internal.Get_Slot_Object(SAVED_OLD_OWNER), interactor);

  Redo();
  EXPECT_EQ(made.Get_Owner_Object(), group);
  EXPECT_EQ(Box_Of(made), (Box{50, 50, 30, 30}));
  EXPECT_FALSE(static_cast<bool>(Internal_Of(Newest()).Get(HAS_BEEN_UNDONE)));
  // Still one creation: the redo added the existing object to the group again and did not call the
  // create method.
  EXPECT_EQ(creations.size(), 1u);
}

TEST_F(New_Points_Undo, RepeatMakesAnotherObjectFromTheSavedCopyAtTheSavedPlace) {
  const Qv_Object made = Create();
  const Qv_Object entry = Newest();
  // The saved copy that served as the model for the creation. A repeat hands it to the create
  // method again, as the check of old_object below shows.
  const Qv_Object model = Internal_Of(entry).Get_Slot_Object(START_OBJECT);
  const Qv_Selective_Allowed_Method allowed(handler.Get(SELECTIVE_REPEAT_SAME_ALLOWED));
  EXPECT_TRUE(allowed(entry));
  Move(200, 190);  // a later drag does not change what was recorded
  Release(200, 190);
  // The repeat is thus asked of an entry that is no longer the newest, and it has to use that
  // entry's own numbers, (50, 50) with 30 by 30.
  ASSERT_EQ(creations.size(), 2u);

  Selective(SELECTIVE_REPEAT_SAME_METHOD, entry);
  ASSERT_EQ(creations.size(), 3u);
  const auto& repeat = creations.back();
  EXPECT_EQ(repeat.interactor, interactor);
  EXPECT_EQ(repeat.old_object, model);
  EXPECT_EQ(repeat.reference, group);
  EXPECT_EQ(repeat.numbers, (Box{50, 50, 30, 30}));
  EXPECT_NE(repeat.made, made);
  EXPECT_EQ(repeat.made.Get_Owner_Object(), group);
  EXPECT_EQ(made.Get_Owner_Object(), group);

  // A repeat is recorded as a new entry with its own object. The original entry must go on naming
  // the first object, or undoing it would remove the wrong one.
  const Qv_Object copy = Newest();
  EXPECT_EQ(Label(copy), "Repeat Create");
  EXPECT_EQ(copy.Get_Slot_Object(OBJECT_MODIFIED), repeat.made);
  EXPECT_EQ(Internal_Of(copy).Get_Slot_Object(VALUE), repeat.made);
  EXPECT_FALSE(static_cast<bool>(Internal_Of(copy).Get(HAS_BEEN_UNDONE)));
  EXPECT_EQ(Internal_Of(entry).Get_Slot_Object(OBJECT_MODIFIED), made);

  Undo();  // the repeat is undone like any creation
  EXPECT_FALSE(repeat.made.Get_Owner_Object().Valid());
  EXPECT_EQ(made.Get_Owner_Object(), group);
}

TEST_F(New_Points_Undo, ACommandThatDiesUndoneDestroysItsObject) {
  const Qv_Object first = Create();
  // The object is now out of its group and held for a redo alone. The next creation drops the
  // undone command, after which nothing could bring the object back, so it is destroyed along with
  // it.
  Undo();
  Output_Capture output;
  Qv_Trace_Interactors(Qv_TRACE_SETTING_SLOTS);
  output.Clear();
  const Qv_Object second = Create();  // registering drops the undone command
  const std::string traced = output.Text();
  Qv_Stop_Tracing_Interactors();
  EXPECT_FALSE(first.Valid());
  EXPECT_TRUE(second.Valid());
  // Searched for and not compared whole, because slot tracing writes other lines too.
  EXPECT_NE(traced.find("so destroying object it created = "), std::string::npos) << traced;
}

// Selective operations work on copies of a recorded command, which all name
// the one created object, each with its own HAS_BEEN_UNDONE.
TEST_F(New_Points_Undo, AnUndoneCopyThatDiesLeavesAnObjectPutBackByAnother) {
  const Qv_Object made = Create();
  // The selective undo works on a copy that becomes the newest entry. Undoing that copy later
  // therefore means putting the object back.
  Selective(SELECTIVE_UNDO_METHOD, Newest());
  const Qv_Object undo_copy = Newest();
  EXPECT_EQ(Label(undo_copy), "Undo Create");
  EXPECT_FALSE(made.Get_Owner_Object().Valid());
  Selective(SELECTIVE_REPEAT_SAME_METHOD, undo_copy);  // its object is out: it comes back
  EXPECT_EQ(Label(Newest()), "Repeat Undo Create");
  EXPECT_EQ(made.Get_Owner_Object(), group);
  Undo();  // the repeat copy takes the object out again
  EXPECT_FALSE(made.Get_Owner_Object().Valid());
  Undo();  // the undo copy puts it back; the repeat copy, undone, is dropped
  // When the repeat copy is dropped it is marked as undone, which would normally destroy its
  // object. The object has an owner again by then, and that has to save it. The ASSERT keeps the
  // next line from asking a destroyed object for its owner.
  ASSERT_TRUE(made.Valid());
  EXPECT_EQ(made.Get_Owner_Object(), group);
  EXPECT_EQ(creations.size(), 1u);
}

TEST_F(New_Points_Undo, PuttingBackAnObjectThatIsBackAlreadyLeavesItThere) {
  const Qv_Object made = Create();
  Selective(SELECTIVE_UNDO_METHOD, Newest());
  const Qv_Object undo_copy = Newest();
  // Undoing the undo copy puts the object back into the group. Doing the same a second time finds
  // it there already and must leave it, without an error or a second adding.
  Selective(SELECTIVE_UNDO_METHOD, undo_copy);
  EXPECT_EQ(made.Get_Owner_Object(), group);
  Selective(SELECTIVE_UNDO_METHOD, undo_copy);
  EXPECT_EQ(made.Get_Owner_Object(), group);
  // One creation and three selective calls, each with an entry of its own, including the one that
  // had nothing to change.
  EXPECT_EQ(History_Length(), 4);
}

TEST_F(New_Points_Undo, TheCommandsCreateMethodComesBeforeTheInteractors) {
  Qv_Object command = Qv_New_Points_Internal_Command.Create("np_command");
  const Qv_Inter_Location location = Qv_Inter_Location::From_Values(false, group, 1, 2, 3, 4);
  Qv_Object interactor_made =
      Qv_New_Points_Call_Create_Method(interactor, command, location, Qv_Object());
  EXPECT_EQ(creations.back().interactor, interactor);
  // With neither of them offering a method the result is an invalid object, which callers have to
  // test for.
  interactor.Set(CREATE_NEW_OBJECT_METHOD, 0);
  EXPECT_FALSE(Qv_New_Points_Call_Create_Method(interactor, command, location, Qv_Object()).Valid());
  command.Set(CREATE_NEW_OBJECT_METHOD, &interactor_tests::create_test_object_wrapper,
              Qv_Set_May_Create | Qv_Set_May_Exist);
  // The interactor's slot is still 0, so this creation can come from the command's method alone.
  // The object passed last reaches it as the old object.
  const Qv_Object command_made =
      Qv_New_Points_Call_Create_Method(interactor, command, location, interactor_made);
  EXPECT_EQ(creations.back().old_object, interactor_made);
  EXPECT_EQ(Box_Of(command_made), (Box{1, 2, 3, 4}));
  command.Destroy();
}

using New_Points_Undo_Death = New_Points_Undo;

TEST_F(New_Points_Undo_Death, ACreateMethodOfAnotherTypeStops) {
  // Setting the slot is accepted whatever the type of the wrapper. The mismatch shows when the
  // drag fetches the method to call it, so Create is the part that must stop.
  interactor.Set(CREATE_NEW_OBJECT_METHOD, Qv_Selective_Allowed_Return_True.Get_Wrapper());
  EXPECT_DEATH(Create(),
               "\\*\\* Tried to assign a Qv_Create_New_Object_Method method with a non "
               "Qv_Create_New_Object_Method wrapper: ");
}

}  // namespace
