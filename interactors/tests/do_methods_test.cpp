/*
 * Checks how do methods are run and how commands are registered for undo, using methods that
 * append a line to the shared calls vector. Comparing the whole vector shows the order of the
 * calls and also which ones did not happen. The fixture links the interactor to a window and the
 * window to an undo handler, whose REGISTER_COMMAND method records too. The interactor's
 * INTERNAL_CURRENT_STATE steers the outcome: its own do method can change it, and at 3 the command
 * is skipped except for ABORT_DO_METHOD.
 */
#include "interactors/core/do_methods.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "interactors/commands/command.h"
#include "interactors/core/inter_trace.h"
#include "interactors/tests/interactor_test_support.h"
#include "tests/support/row_names.h"
#include "values_objects/objects/object_forward.h"

namespace {

using quarvel_tests::PrintTo;

using interactor_tests::Output_Capture;

// Lets Set write a slot whether or not the object already has it.
constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;

// What the test methods saw, in order.
std::vector<std::string> calls;

std::string Name_Of(const Qv_Object& object) {
  return object.Valid() ? object.Get_Name() : std::string("(none)");
}

void record(Qv_Object self) { calls.push_back(Name_Of(self)); }
void record_and_abort(Qv_Object self) {
  record(self);
  // State 3 counts as aborted, so setting it here is an abort from within the interactor's own
  // method.
  self.Set(INTERNAL_CURRENT_STATE, 3, create_or_set);
}
void record_and_destroy(Qv_Object self) {
  // Recorded first, because after Destroy the handle is no longer valid and Name_Of would give
  // "(none)".
  record(self);
  self.Destroy();
}
void record_mouse(Qv_Object self, int x, int y, Qv_Object window, Qv_Input_Char character) {
  calls.push_back(Name_Of(self) + " at " + std::to_string(x) + "," + std::to_string(y) + " in " +
                  Name_Of(window) + " by " + character.Name_Long_Form());
}
void record_location(Qv_Object self, Qv_Object modified, const Qv_Inter_Location& location) {
  int32_t left, top, width, height;
  location.Get_Points(left, top, width, height);
  calls.push_back(Name_Of(self) + " moved " + Name_Of(modified) + " to " + std::to_string(left) +
                  "," + std::to_string(top));
}
bool record_registration(Qv_Object, Qv_Object command) {
  calls.push_back("registered " + Name_Of(command));
  return true;
}
// Has a method type that do slots do not take. Only the type of its wrapper matters, as the call
// stops before this body runs.
bool not_a_do_method(Qv_Object, Qv_Object, Qv_Input_Char) { return true; }

Qv_Registered_Method<Qv_Object_Method_Type> record_wrapper(record, "do_test_record");
Qv_Registered_Method<Qv_Object_Method_Type> record_and_abort_wrapper(record_and_abort,
                                                                     "do_test_record_and_abort");
Qv_Registered_Method<Qv_Object_Method_Type> record_and_destroy_wrapper(
    record_and_destroy, "do_test_record_and_destroy");
Qv_Registered_Method<Qv_Mouse_Event_Method_Type> record_mouse_wrapper(record_mouse,
                                                                      "do_test_record_mouse");
Qv_Registered_Method<Qv_Current_Location_Method_Type> record_location_wrapper(
    record_location, "do_test_record_location");
Qv_Registered_Method<Qv_Register_Command_Method_Type> record_registration_wrapper(
    record_registration, "do_test_record_registration");
Qv_Registered_Method<Qv_Event_Method_Type> not_a_do_method_wrapper(not_a_do_method,
                                                                   "do_test_not_a_do_method");

Qv_Object made_implementation;
// Hands out the object that SetUp prepared, so a test can look at the slots the registration wrote
// into it and TearDown can destroy it.
Qv_Object Make_Implementation(const Qv_Object& interactor, const Qv_Object& modified,
                              const Qv_Inter_Location&) {
  calls.push_back("make for " + Name_Of(interactor) + " on " + Name_Of(modified));
  return made_implementation;
}

// An interactor with its command part, in a window whose undo handler
// records what it is given.
class Do_Methods_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    calls.clear();
    handler = Qv_Root_Object.Create("handler");
    handler.Add(REGISTER_COMMAND, &record_registration_wrapper);
    window = Qv_Root_Object.Create("window");
    window.Add(UNDO_HANDLER, handler);
    interactor = Qv_Root_Object.Create("interactor");
    interactor.Add(WINDOW, window).Add(INTERNAL_CURRENT_STATE, 1);
    command = Qv_Command.Create("command");
    // The COMMAND slot is also how Qv_Copy_Values_To_Command finds the command, since it is given
    // only the interactor.
    interactor.Add_Part(COMMAND, command);
    made_implementation = Qv_Command.Create("implementation");
  }
  void TearDown() override {
    // Each handle is checked: a test may have destroyed the interactor already, and parent stays
    // empty in tests that do not create one.
    for (Qv_Object* object : {&interactor, &window, &handler, &made_implementation, &parent}) {
      if (object->Valid()) object->Destroy();
    }
  }

  // Fixes all arguments but the slot. No location is passed, so a method of the location type
  // cannot be run through here.
  bool Run(Qv_Slot_Key key) {
    return Qv_Inter_Run_Do_Slot(interactor, command, key, 3, 4, window, Qv_Input_Char("LEFT_DOWN"),
                                Qv_No_Object, Qv_No_Location);
  }

  Qv_Object handler, window, interactor, command, parent;
};

struct Run_Case {
  const char* name;
  int state;                           // the interactor's state before the call
  Qv_Slot_Key key;
  const Qv_Method_Wrapper* interactor_method;
  std::vector<std::string> expected_calls;
  // Not the same as whether the command ran: in AbortDoAlwaysReachesTheCommand it runs and the
  // result is still false.
  bool expected_result;
};

class Run_Do_Slot_Test : public Do_Methods_Test, public ::testing::WithParamInterface<Run_Case> {};

TEST_P(Run_Do_Slot_Test, TheCommandRunsUnlessTheInteractorWasAborted) {
  const Run_Case& c = GetParam();
  interactor.Set(INTERNAL_CURRENT_STATE, c.state);
  interactor.Add(c.key, c.interactor_method);
  command.Set(c.key, &record_wrapper, create_or_set);
  EXPECT_EQ(Run(c.key), c.expected_result);
  EXPECT_EQ(calls, c.expected_calls);
}

// The state counts as it is after the interactor's own method. OwnMethodAborts starts at 1, the
// method sets 3, and the command is skipped. AbortedBefore starts at 3 and the interactor's method
// still runs, only the command does not. ABORT_DO_METHOD goes on to the command even at 3, because
// an abort has to reach both. An interactor destroyed by its own method ends the run like an
// abort, with the command skipped and false returned.
INSTANTIATE_TEST_SUITE_P(
    Cases, Run_Do_Slot_Test,
    ::testing::Values(
        Run_Case{"Running", 1, START_DO_METHOD, &record_wrapper, {"interactor", "command"}, true},
        Run_Case{"WaitingOneStep", 0, DO_METHOD, &record_wrapper, {"interactor", "command"}, true},
        Run_Case{"OwnMethodAborts", 1, START_DO_METHOD, &record_and_abort_wrapper,
                 {"interactor"}, false},
        Run_Case{"AbortedBefore", 3, INTERIM_DO_METHOD, &record_wrapper, {"interactor"}, false},
        Run_Case{"AbortDoAlwaysReachesTheCommand", 1, ABORT_DO_METHOD,
                 &record_and_abort_wrapper, {"interactor", "command"}, false},
        Run_Case{"OwnMethodDestroysTheInteractor", 1, DO_METHOD, &record_and_destroy_wrapper,
                 {"interactor"}, false}),
    quarvel_tests::Row_Name());

TEST_F(Do_Methods_Test, AnInteractorWithoutAStateNeverReachesItsCommand) {
  interactor.Remove_Slot(INTERNAL_CURRENT_STATE);
  command.Set(DO_METHOD, &record_wrapper, create_or_set);
  EXPECT_FALSE(Run(DO_METHOD));
  EXPECT_TRUE(calls.empty());
}

// Both calls pass the full set of arguments, and the type of the method in the slot decides which
// of them arrive: the mouse type gets position, window and character, the location type gets the
// modified object and the place.
TEST_F(Do_Methods_Test, EachMethodTypeGetsItsOwnArguments) {
  const Qv_Object moved = Qv_Root_Object.Create("moved");
  interactor.Add(START_DO_METHOD, &record_mouse_wrapper).Add(DO_METHOD, &record_location_wrapper);
  const Qv_Inter_Location place = Qv_Inter_Location::From_Values(false, window, 7, 8, 9, 10);
  Qv_Call_Command_Method(interactor, START_DO_METHOD, 3, 4, window, Qv_Input_Char("LEFT_DOWN"),
                         moved, place);
  Qv_Call_Command_Method(interactor, DO_METHOD, 3, 4, window, Qv_Input_Char("LEFT_DOWN"), moved,
                         place);
  // Empty slots and objects that are not valid call nothing.
  Qv_Call_Command_Method(interactor, ABORT_DO_METHOD, 0, 0, window, Qv_Input_Char(), moved, place);
  Qv_Call_Command_Method(Qv_No_Object, DO_METHOD, 0, 0, window, Qv_Input_Char(), moved, place);
  EXPECT_EQ(calls, (std::vector<std::string>{"interactor at 3,4 in window by LEFT_DOWN",
                                             "interactor moved moved to 7,8"}));
  // TearDown does not know this object. The handle is const, so Destroy goes through a temporary
  // handle to the same object.
  Qv_Object(moved).Destroy();
}

TEST_F(Do_Methods_Test, TracingNamesTheSlotAndTheMethod) {
  interactor.Add(DO_METHOD, &record_wrapper);
  Qv_Trace_One_Interactor(interactor);
  Output_Capture output;
  Qv_Call_Command_Method(interactor, DO_METHOD, 0, 0, window, Qv_Input_Char(), Qv_No_Object,
                         Qv_No_Location);
  // Tracing is global, so it is switched off before the check and later tests run without it.
  Qv_Stop_Tracing_Interactors();
  // DO_METHOD is the name of the slot and do_test_record the name the wrapper was registered with.
  // The line is searched for, so other trace text around it does no harm.
  EXPECT_NE(output.Text().find("%%Executing DO_METHOD of <interactor>=do_test_record\n"),
            std::string::npos)
      << output.Text();
}

// Each call ends the program, so EXPECT_DEATH runs it in a child process and looks for the pattern
// in its error output; the objects of this process are not affected.
TEST_F(Do_Methods_Test, MethodsOfOtherTypesAndLocationMethodsWithoutALocationStop) {
  interactor.Add(DO_METHOD, &not_a_do_method_wrapper).Add(START_DO_METHOD, &record_location_wrapper);
  EXPECT_DEATH(Qv_Call_Command_Method(interactor, DO_METHOD, 0, 0, window, Qv_Input_Char(),
                                      Qv_No_Object, Qv_No_Location),
               "\\*\\* Quarvel Error: Wrong type method: can only accept methods of types "
               "Qv_Object_Method, Qv_Mouse_Event_Method, or Qv_Current_Location_Method\\.");
  EXPECT_DEATH(Qv_Call_Command_Method(interactor, START_DO_METHOD, 0, 0, window, Qv_Input_Char(),
                                      Qv_No_Object, Qv_No_Location),
               "\\*\\* Quarvel Error: Method of type Current_Location_Method but no data points");
}

// The maker runs first, then its result is registered, then the interactor's command. The slots
// checked afterwards lead from the implementation to the command as its parent and to the
// interactor as its saved owner.
TEST_F(Do_Methods_Test, TheImplementationCommandIsRegisteredBelowTheCommand) {
  const Qv_Object modified = Qv_Root_Object.Create("modified");
  Qv_Register_For_Undo(interactor, command, modified, Qv_No_Location, Make_Implementation);
  EXPECT_EQ(calls, (std::vector<std::string>{"make for interactor on modified",
                                             "registered implementation", "registered command"}));
  EXPECT_EQ(Qv_Object(made_implementation.Get(IMPLEMENTATION_PARENT)), command);
  EXPECT_EQ(Qv_Object(made_implementation.Get(SAVED_OLD_OWNER)), interactor);
  Qv_Object(modified).Destroy();
}

// With nullptr as maker there is no implementation step. The command is registered first, and then
// the parent's do method runs before the parent itself is registered.
TEST_F(Do_Methods_Test, TheCommandIsRegisteredWithoutAMakerAndItsParentsRunAndRegister) {
  parent = Qv_Command.Create("parent");
  parent.Set(DO_METHOD, &record_wrapper);
  command.Set(IMPLEMENTATION_PARENT, parent);
  Qv_Register_For_Undo(interactor, command, Qv_No_Object, Qv_No_Location, nullptr);
  EXPECT_EQ(calls,
            (std::vector<std::string>{"registered command", "parent", "registered parent"}));
}

// A zero in REGISTER_COMMAND means that there is no procedure. The maker is passed but leaves no
// "make for" line, so it is not called, while the parent's do method still runs.
TEST_F(Do_Methods_Test, WithoutARegisterProcedureOnlyTheParentsRun) {
  handler.Set(REGISTER_COMMAND, 0);
  parent = Qv_Command.Create("parent");
  parent.Set(DO_METHOD, &record_wrapper);
  command.Set(IMPLEMENTATION_PARENT, parent);
  Qv_Register_For_Undo(interactor, command, Qv_No_Object, Qv_No_Location, Make_Implementation);
  EXPECT_EQ(calls, (std::vector<std::string>{"parent"}));
}

TEST_F(Do_Methods_Test, AnAbortingDoMethodRegistersNothing) {
  command.Set(DO_METHOD, &record_wrapper);
  interactor.Add(DO_METHOD, &record_and_abort_wrapper);
  Qv_Inter_Do_And_Register(interactor, command, 0, 0, window, Qv_Input_Char(), Qv_No_Object,
                           Qv_No_Location, Make_Implementation);
  EXPECT_EQ(calls, (std::vector<std::string>{"interactor"}));

  calls.clear();
  // The first half left the state at 3, with which the command would be skipped again, so it goes
  // back to waiting.
  interactor.Set(INTERNAL_CURRENT_STATE, 0).Set(DO_METHOD, &record_wrapper);
  Qv_Inter_Do_And_Register(interactor, command, 0, 0, window, Qv_Input_Char(), Qv_No_Object,
                           Qv_No_Location, nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"interactor", "command", "registered command"}));
}

TEST_F(Do_Methods_Test, ValuesAreCopiedIntoTheCommandPart) {
  const Qv_Object modified = Qv_Root_Object.Create("modified");
  // Seeded with 99 so that the copy has to replace an old value; an empty slot would not show
  // whether it was written.
  command.Set(OLD_VALUE, 99, create_or_set);
  interactor.Add(VALUE, 5).Add(OBJECT_MODIFIED, modified);
  Qv_Copy_Values_To_Command(interactor);
  EXPECT_EQ(static_cast<int>(command.Get(VALUE)), 5);
  EXPECT_EQ(Qv_Object(command.Get(OBJECT_MODIFIED)), modified);
  // A value the interactor does not have becomes the no value.
  EXPECT_EQ(command.Get(OLD_VALUE).Type(), Qv_NO_VALUE_ID);
  Qv_Object(modified).Destroy();
}

}  // namespace
