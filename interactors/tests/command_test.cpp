/*
 * Checks how commands linked in an implementation chain are run, copied, registered, relabelled
 * and destroyed, and how a window supplies the undo handler. The fixture sets each parent link and
 * then has the matching child link noted, since performing walks down from the top while running
 * parents walks up from the bottom. Test methods stored in the commands' slots append to one
 * shared list of calls, from which the tests read the order of execution. That list is cleared
 * before each chain test.
 */
#include "interactors/commands/command.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "interactors/core/inter_trace.h"
#include "interactors/tests/interactor_test_support.h"
#include "tests/support/row_names.h"
#include "values_objects/objects/object_forward.h"
#include "values_objects/values/shared_string.h"

namespace {

using quarvel_tests::PrintTo;

using interactor_tests::Output_Capture;

constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;

// The names of the commands whose methods ran, in order.
std::vector<std::string> calls;

// The entry is built from the command's name, so a command that runs this method must have one.
void record_call(Qv_Object command) { calls.emplace_back(command.Get_Name()); }
// The flag is raised by the DO method itself, while it runs; the parent walk sees it afterwards,
// and neither registers this command nor goes further up.
void record_and_abort(Qv_Object command) {
  record_call(command);
  command.Set(INTERNAL_COMMAND_IS_ABORTING, true, create_or_set);
}
// The prefix keeps a registration apart from a run in the shared list: "middle" is the DO method,
// "registered middle" the step after it.
bool record_registration(Qv_Object, Qv_Object command) {
  calls.push_back(std::string("registered ") + command.Get_Name());
  return true;
}
// The tests pass a plain int as the new objects, so the cast holds; 7 handed to middle is logged
// as "middle on 7".
void record_new_objects(Qv_Object command, Qv_Value new_objects) {
  calls.push_back(std::string(command.Get_Name()) + " on " +
                  std::to_string(static_cast<int>(new_objects)));
}

// Slots are given the address of these wrappers, so they live for the whole program. The string is
// the name that the trace and the wrong-type message print.
Qv_Registered_Method<Qv_Object_Method_Type> record_call_wrapper(record_call, "test_record_call");
Qv_Registered_Method<Qv_Object_Method_Type> record_and_abort_wrapper(record_and_abort,
                                                                     "test_record_and_abort");
Qv_Registered_Method<Qv_Register_Command_Method_Type> record_registration_wrapper(
    record_registration, "test_record_registration");
Qv_Registered_Method<Qv_Selective_Repeat_New_Method_Type> record_new_objects_wrapper(
    record_new_objects, "test_record_new_objects");

// A value that is not a string gives a fixed text instead of a failed conversion, so a table row
// can state that a command has no short label.
std::string Label(const Qv_Object& command, Qv_Slot_Key key) {
  const Qv_Value& value = command.Get(key);
  return value.Type() == Qv_STRING_ID ? Qv_String(value).Text() : "(not a string)";
}

// top <- middle <- bottom, linked both ways.
class Command_Chain_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    calls.clear();
    top = Qv_Command.Create("top");
    middle = Qv_Command.Create("middle");
    bottom = Qv_Command.Create("bottom");
    // Setting the parent gives the upward link alone. Qv_Note_Implementation_Child then writes the
    // parent's INTERNAL_IMPLEMENTATION_CHILD, which the walks from the top need.
    middle.Set(IMPLEMENTATION_PARENT, top);
    bottom.Set(IMPLEMENTATION_PARENT, middle);
    EXPECT_TRUE(Qv_Note_Implementation_Child(middle));
    EXPECT_TRUE(Qv_Note_Implementation_Child(bottom));
  }
  void TearDown() override {
    // Stopping the trace prints a line, which this capture keeps out of the test output.
    Output_Capture quiet;
    Qv_Stop_Tracing_Interactors();
    for (Qv_Object* command : {&top, &middle, &bottom}) {
      // The check lets a test destroy part of the chain itself.
      if (command->Valid()) command->Destroy();
    }
  }

  Qv_Object top, middle, bottom;
};

TEST_F(Command_Chain_Test, PerformRunsTheLowestCommandFirstAndSkipsMissingMethods) {
  top.Set(UNDO_METHOD, &record_call_wrapper);
  bottom.Set(UNDO_METHOD, &record_call_wrapper);
  Output_Capture output;
  Qv_Trace_Interactors(1);
  output.Clear();
  // With false for the copy argument the recorded commands run themselves and top is returned. The
  // walk goes down to bottom first and runs methods on the way back up; middle has none, so it
  // leaves a trace line but no entry in calls.
  EXPECT_EQ(Qv_Perform_Command_Method(top, UNDO_METHOD, false, 0), top);
  EXPECT_EQ(calls, (std::vector<std::string>{"bottom", "top"}));
  EXPECT_EQ(output.Text(),
            "%%Executing Qv_UNDO_METHOD of <bottom>=test_record_call\n"
            "%%Executing Qv_UNDO_METHOD of <middle> but no method\n"
            "%%Executing Qv_UNDO_METHOD of <top>=test_record_call\n");
}

TEST_F(Command_Chain_Test, PerformWithCopyRunsRelabelledCopiesAndLeavesTheRecordAlone) {
  top.Set(LABEL, "Move_Grow");
  // Middle alone has the method, so exactly one call is expected although all three levels are
  // copied.
  middle.Set(SELECTIVE_REPEAT_ON_NEW_METHOD, &record_new_objects_wrapper);
  const Qv_Object copy = Qv_Perform_Command_Method(top, SELECTIVE_REPEAT_ON_NEW_METHOD, true, 7);
  ASSERT_NE(copy, top);
  EXPECT_EQ(Label(copy, LABEL), "Repeat Move_Grow");
  EXPECT_EQ(Label(top, LABEL), "Move_Grow");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_NE(calls[0], "middle on 7");  // a copy ran, not the recorded command
  // The copy has its own name, so only the last five characters, " on 7", are compared; they show
  // that the new objects reached the method.
  EXPECT_EQ(calls[0].substr(calls[0].size() - 5), " on 7");
  // The copied chain is linked both ways and the originals keep their links.
  const Qv_Object copy_middle = copy.Get_Slot_Object(INTERNAL_IMPLEMENTATION_CHILD);
  const Qv_Object copy_bottom = copy_middle.Get_Slot_Object(INTERNAL_IMPLEMENTATION_CHILD);
  EXPECT_NE(copy_middle, middle);
  EXPECT_NE(copy_bottom, bottom);
  EXPECT_EQ(copy_bottom.Get_Slot_Object(IMPLEMENTATION_PARENT), copy_middle);
  EXPECT_EQ(copy_middle.Get_Slot_Object(IMPLEMENTATION_PARENT), copy);
  EXPECT_EQ(top.Get_Slot_Object(INTERNAL_IMPLEMENTATION_CHILD), middle);
  EXPECT_EQ(middle.Get_Slot_Object(INTERNAL_IMPLEMENTATION_CHILD), bottom);
  // Destroying the top copy must take the two lower copies with it and stop there, leaving the
  // recorded chain for TearDown.
  Qv_Destroy_Command_Chain(copy);
  EXPECT_FALSE(copy_middle.Valid());
  EXPECT_FALSE(copy_bottom.Valid());
  EXPECT_TRUE(middle.Valid());
}

TEST_F(Command_Chain_Test, CopyChainCopiesEveryLevel) {
  // The value sits two links below the top, so a copy that stopped short of the last level would
  // not carry it.
  bottom.Set(VALUE, 42);
  const Qv_Object copy = Qv_Copy_Command_Chain(top);
  const Qv_Object copy_bottom = copy.Get_Slot_Object(INTERNAL_IMPLEMENTATION_CHILD)
                                    .Get_Slot_Object(INTERNAL_IMPLEMENTATION_CHILD);
  EXPECT_EQ(static_cast<int>(copy_bottom.Get(VALUE)), 42);
  EXPECT_NE(copy_bottom, bottom);
  Qv_Destroy_Command_Chain(copy);
}

TEST_F(Command_Chain_Test, ParentWalkRunsAndRegistersUpToAnAbortingDo) {
  const Qv_Object handler = Qv_Root_Object.Create("handler");
  const Qv_Register_Command_Method register_method(&record_registration_wrapper);
  middle.Set(DO_METHOD, &record_call_wrapper);
  top.Set(DO_METHOD, &record_call_wrapper);
  // The walk starts at the parent of the command it is given, so bottom itself is neither run nor
  // registered. Each parent is registered right after its DO method and before the next one up
  // runs.
  Qv_Do_Parent_Commands(bottom, handler, register_method);
  EXPECT_EQ(calls, (std::vector<std::string>{"middle", "registered middle", "top",
                                             "registered top"}));

  calls.clear();
  // Middle still runs and logs itself, but its abort ends the walk: there is no "registered
  // middle", and top is not reached.
  middle.Set(DO_METHOD, &record_and_abort_wrapper);
  Qv_Do_Parent_Commands(bottom, handler, register_method);
  EXPECT_EQ(calls, (std::vector<std::string>{"middle"}));

  calls.clear();
  middle.Set(DO_METHOD, 0);  // a parent without a DO procedure is still registered
  // The register method is empty here, so the list shows runs only; the walk passes middle, which
  // has no method now, and still runs top.
  Qv_Do_Parent_Commands(bottom, handler, Qv_Register_Command_Method());
  EXPECT_EQ(calls, (std::vector<std::string>{"top"}));
  // The local is const, so Destroy is called on a temporary handle to the same object.
  Qv_Object(handler).Destroy();
}

TEST_F(Command_Chain_Test, ChildLinksHonourTheNeverLinkMarker) {
  const Qv_Object loose = Qv_Command.Create("loose");
  // The marker in the parent slot counts as success although there is no parent object to link,
  // whereas top, with no parent set, gives false.
  loose.Set(IMPLEMENTATION_PARENT, -2);
  EXPECT_TRUE(Qv_Note_Implementation_Child(loose));
  EXPECT_FALSE(Qv_Note_Implementation_Child(top));

  // With the marker in the child slot the parent refuses the link: the call reports success but
  // leaves -2 in place instead of overwriting it with loose.
  top.Set(INTERNAL_IMPLEMENTATION_CHILD, -2);
  loose.Set(IMPLEMENTATION_PARENT, top);
  EXPECT_TRUE(Qv_Note_Implementation_Child(loose));
  EXPECT_EQ(static_cast<int>(top.Get(INTERNAL_IMPLEMENTATION_CHILD)), -2);
  Qv_Object(loose).Destroy();
}

// The key decides the prefix, and short_label whether top also gets the SHORT_LABEL "MG" before
// the call.
struct Relabel_Case {
  const char* name;
  Qv_Slot_Key key;
  bool short_label;
  const char* label_after;
  const char* short_label_after;
};

class Relabel : public Command_Chain_Test, public ::testing::WithParamInterface<Relabel_Case> {};

TEST_P(Relabel, PrefixesTheShortLabelOrElseTheLabel) {
  const Relabel_Case& c = GetParam();
  top.Set(LABEL, "Move_Grow");
  // One label takes the prefix, not both: with a short label, "MG" becomes "Undo MG" and LABEL
  // stays "Move_Grow".
  if (c.short_label) top.Set(SHORT_LABEL, "MG");
  modify_label_name(top, c.key);
  EXPECT_EQ(Label(top, LABEL), c.label_after);
  EXPECT_EQ(Label(top, SHORT_LABEL), c.short_label_after);
}

INSTANTIATE_TEST_SUITE_P(
    Slots, Relabel,
    ::testing::Values(
        Relabel_Case{"Undo", SELECTIVE_UNDO_METHOD, false, "Undo Move_Grow", "(not a string)"},
        Relabel_Case{"RepeatSame", SELECTIVE_REPEAT_SAME_METHOD, false, "Repeat Move_Grow",
                     "(not a string)"},
        Relabel_Case{"RepeatNew", SELECTIVE_REPEAT_ON_NEW_METHOD, false, "Repeat Move_Grow",
                     "(not a string)"},
        Relabel_Case{"ShortLabelTakesIt", SELECTIVE_UNDO_METHOD, true, "Move_Grow", "Undo MG"}),
    quarvel_tests::Row_Name());

TEST_F(Command_Chain_Test, NonStringLabelsStayAndOtherSlotsStop) {
  top.Set(LABEL, 5);
  modify_label_name(top, SELECTIVE_UNDO_METHOD);
  EXPECT_EQ(static_cast<int>(top.Get(LABEL)), 5);
  // A string label is put back first, so the stop that follows is due to the slot: UNDO_METHOD is
  // not among the selective ones that have a prefix.
  top.Set(LABEL, "x");
  EXPECT_DEATH(modify_label_name(top, UNDO_METHOD), "Bad slot in modify_label_name");
  // The wrapper takes new objects as well, so its type does not fit an undo slot and performing
  // stops before calling it. The asterisks are escaped because the expected message is a regular
  // expression.
  top.Set(UNDO_METHOD, &record_new_objects_wrapper);
  EXPECT_DEATH(Qv_Perform_Command_Method(top, UNDO_METHOD, false, 0),
               "\\*\\* Tried to assign a Qv_Object_Method method with a non Qv_Object_Method "
               "wrapper: test_record_new_objects");
}

TEST_F(Command_Chain_Test, UndoHandlerComesFromTheWindow) {
  const Qv_Object object = Qv_Root_Object.Create("in_window");
  const Qv_Object window = Qv_Root_Object.Create("window");
  const Qv_Object handler = Qv_Root_Object.Create("window_handler");
  // The lookup goes from the object to its WINDOW and from there to UNDO_HANDLER. Each step adds
  // one link, and having no window, no handler slot or a zero handler gives an invalid handle, not
  // an error.
  EXPECT_FALSE(Qv_Undo_Handler_Of(object).Valid());
  object.Add(WINDOW, window);
  EXPECT_FALSE(Qv_Undo_Handler_Of(object).Valid());
  window.Add(UNDO_HANDLER, 0);
  EXPECT_FALSE(Qv_Undo_Handler_Of(object).Valid());
  window.Set(UNDO_HANDLER, handler);
  EXPECT_EQ(Qv_Undo_Handler_Of(object), handler);
  for (Qv_Object o : {object, window, handler}) o.Destroy();
}

TEST(Command_Prototype, CommandsDoNotSeeThePrototypesOwner) {
  Qv_Object command = Qv_Command.Create();
  EXPECT_EQ(Label(command, LABEL), "A command");
  EXPECT_TRUE(static_cast<bool>(command.Get(ACTIVE)));
  EXPECT_FALSE(static_cast<bool>(command.Get(DEFAULT)));
  EXPECT_FALSE(command.Get(ID).Has_Value());
  // Command was created from this prototype and inherits its label, yet reading the owner must
  // give an error value and not the prototype's owner.
  Qv_Command.Set(SAVED_OLD_OWNER, command);
  EXPECT_FALSE(command.Get(SAVED_OLD_OWNER, Qv_Get_Errors_As_Values).Is_Not_Error());
  // The prototype is shared by all commands in the program, so the owner is taken out again before
  // the command it names is destroyed.
  Qv_Command.Set(SAVED_OLD_OWNER, 0);
  command.Destroy();
}

}  // namespace
