/*
 * Tests undoing and repeating a command chosen from a handler's history instead of the latest one.
 * The first fixture records commands, calls the methods found in the handler's slots and compares
 * the logged calls, the history and the labels. The second builds a chain of two commands and
 * checks whose answer decides if an operation is allowed, and the third checks the standard
 * allowed tests against rectangles in a window. All three build on Undo_Test, so their SetUp runs
 * the base one before making any commands.
 */
#include "interactors/commands/selective_undo.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/shapes/standard_shapes.h"
#include "interactors/commands/undo_handlers.h"
#include "interactors/tests/undo_test_support.h"
#include "tests/support/row_names.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/values/shared_string.h"

namespace {

using quarvel_tests::PrintTo;

using namespace undo_tests;

// The numbers come out newest first: after recording 1, 2 and 3 the result is 3, 2, 1.
std::vector<int> History(const Qv_Object& handler) {
  std::vector<int> numbers;
  Qv_Value_List list(handler.Get(COMMAND));
  for (list.Move_First(); !list.No_Current_Item(); list.Move_Next()) {
    numbers.push_back(Number(Qv_Object(list.Get())));
  }
  return numbers;
}

// Counts from 0 at the newest command, so in a history of 3, 2, 1 entry 1 is command 2.
Qv_Object Entry(const Qv_Object& handler, int n) {
  return Qv_Object(Qv_Value_List(handler.Get(COMMAND)).Get_Nth(n));
}

std::string Label(const Qv_Object& command) {
  const Qv_Value& value = command.Get(LABEL);
  // The type is checked before the string is built, so a label of another type shows up as a
  // readable mismatch in the failed assertion.
  return value.Type() == Qv_STRING_ID ? Qv_String(value).Text() : "(not a string)";
}

class Selective_Undo : public Undo_Test {
 protected:
  void SetUp() override {
    Undo_Test::SetUp();
    handler = Qv_Multiple_Undo_Object.Create("history");
  }

  // Records C1, then C2 implemented by C21, then C3.
  void Record_Three() {
    Register(handler, Make_Command(1));
    const Qv_Object c2 = Make_Command(2);
    c2.Set(LABEL, "Move");
    const Qv_Object c21 = Make_Command(21);
    // The parent is set before c21 is registered, and c21 is registered before c2. This makes c21
    // part of c2 and not an entry of its own: the history reads 3, 2, 1.
    c21.Set(IMPLEMENTATION_PARENT, c2);
    Register(handler, c21);
    Register(handler, c2);
    Register(handler, Make_Command(3));
    // Drops whatever the recording logged, so that a test sees only the calls it causes itself.
    calls.clear();
  }
};

TEST_F(Selective_Undo, UndoOfAnOlderCommandIsRecordedAsANewCommand) {
  Record_Three();
  Register(handler, Make_Command(4));
  Undo(handler);  // 4 waits for redo
  // This handle is kept to find out later whether the command waiting for redo outlives the new
  // one.
  const Qv_Object waiting = handler.Get_Slot_Object(LAST_UNDONE_COMMAND);
  ASSERT_EQ(History(handler), (std::vector<int>{3, 2, 1}));
  const Qv_Object recorded = Entry(handler, 1);
  calls.clear();

  Qv_Handler_Selective_Undo_Method(handler.Get(SELECTIVE_UNDO_METHOD))(handler, recorded);
  // The implementing command runs before the one it implements, so 21 comes before 2.
  EXPECT_EQ(Calls(), "selective undo 21, selective undo 2");
  // The new entry is a copy and has the number 2 as well. Numbers can't tell it from the original,
  // which is why the next checks compare the objects themselves.
  EXPECT_EQ(History(handler), (std::vector<int>{2, 3, 2, 1}));
  const Qv_Object undoing = Entry(handler, 0);
  EXPECT_NE(undoing, recorded);
  EXPECT_EQ(Entry(handler, 2), recorded);
  EXPECT_EQ(Label(undoing), "Undo Move");
  EXPECT_EQ(Label(recorded), "Move");
  EXPECT_EQ(undoing.Get_Slot_Object(SOURCE_OF_COPY), recorded);
  // A plain undo would now take the new entry, not command 3.
  EXPECT_EQ(handler.Get_Slot_Object(UNDO_ALLOWED), undoing);
  // Recording a new command ends the chance to redo: the object that waited is no longer valid and
  // REDO_ALLOWED names none.
  EXPECT_FALSE(waiting.Valid());
  EXPECT_FALSE(handler.Get_Slot_Object(REDO_ALLOWED).Valid());

  // The selective undo is a command like any other: undo undoes it, with
  // its own copy of the chain below it.
  const Qv_Object undoing_child = undoing.Get_Slot_Object(INTERNAL_IMPLEMENTATION_CHILD);
  EXPECT_NE(undoing_child, recorded.Get_Slot_Object(INTERNAL_IMPLEMENTATION_CHILD));
  calls.clear();
  Undo(handler);
  EXPECT_EQ(Calls(), "undo 21, undo 2");
  // The undone copy leaves the history, and the three recorded commands stay as they were.
  EXPECT_EQ(History(handler), (std::vector<int>{3, 2, 1}));
}

TEST_F(Selective_Undo, RepeatsRunTheirMethodOnACopyRelabelledRepeat) {
  Record_Three();
  const Qv_Object target = Qv_Root_Object.Create("target");
  made.push_back(target);
  Qv_Value_List new_objects;
  new_objects.Add(Qv_Value(target));

  Qv_Handler_Selective_Undo_Method(handler.Get(SELECTIVE_REPEAT_SAME_METHOD))(handler,
                                                                            Entry(handler, 1));
  EXPECT_EQ(Calls(), "repeat 21, repeat 2");
  EXPECT_EQ(Label(Entry(handler, 0)), "Repeat Move");

  calls.clear();
  // The first repeat put its copy in front, giving 2, 3, 2, 1, so the original command 2 is now
  // entry 2.
  Qv_Handler_Selective_Repeat_New_Method(handler.Get(SELECTIVE_REPEAT_ON_NEW_METHOD))(
      handler, Entry(handler, 2), new_objects);
  EXPECT_EQ(Calls(), "repeat 21 on LIST(1) [<target>], repeat 2 on LIST(1) [<target>]");
  EXPECT_EQ(Label(Entry(handler, 0)), "Repeat Move");
  EXPECT_EQ(History(handler), (std::vector<int>{2, 2, 3, 2, 1}));
  // Two copies now stand in front of the original, which has moved from entry 1 to entry 3 and
  // kept its label.
  EXPECT_EQ(Label(Entry(handler, 3)), "Move");
}

// What a command of a two-command chain (top above child) holds for one
// selective operation: its allowed test, and whether it has the method.
enum class Allowed { None, True, False };
// One row is used for all three selective operations, and expected is the answer wanted for the
// top command.
struct Chain_Case {
  const char* name;
  Allowed top_allowed;
  bool top_method;
  Allowed child_allowed;
  bool child_method;
  bool expected;
};

class Selective_Allowed_Walk : public Undo_Test, public ::testing::WithParamInterface<Chain_Case> {
 protected:
  void SetUp() override {
    Undo_Test::SetUp();
    handler = Qv_Multiple_Undo_Object.Create();
    top = Make_Command(1);
    child = Make_Command(2);
    // These commands are never registered with the handler, so the test links them itself: the
    // slot names the parent, and the call after it notes the child that the walk from the top has
    // to reach.
    child.Set(IMPLEMENTATION_PARENT, top);
    Qv_Note_Implementation_Child(child);
  }

  // Sets up one command for one operation. The operation on new objects needs wrappers of a
  // different method type, because its test also takes the list of objects. When method is true
  // the method slot is left as Make_Command made it; only false writes to it.
  static void Give(const Qv_Object& command, Qv_Slot_Key allowed_key, Qv_Slot_Key method_key,
                   Allowed allowed, bool method, bool on_new) {
    const Qv_Method_Wrapper* answer = nullptr;
    if (allowed == Allowed::True) {
      answer = on_new ? Qv_Selective_New_Allowed_Return_True.Get_Wrapper()
                      : Qv_Selective_Allowed_Return_True.Get_Wrapper();
    } else if (allowed == Allowed::False) {
      answer = on_new ? Qv_Selective_New_Allowed_Return_False.Get_Wrapper()
                      : Qv_Selective_Allowed_Return_False.Get_Wrapper();
    }
    if (answer != nullptr) {
      command.Set(allowed_key, answer);
    } else {
      // Allowed::None stores a plain 0, so the slot holds no test at all.
      command.Set(allowed_key, 0);
    }
    if (!method) command.Set(method_key, 0);
  }

  Qv_Object top, child;
};

TEST_P(Selective_Allowed_Walk, EveryCommandDownToTheMethodMustAgree) {
  const Chain_Case& c = GetParam();
  struct Operation {
    Qv_Slot_Key allowed_key, method_key;
    bool on_new;
  };
  // Each operation has its own pair of slots, so what Give writes in one round doesn't affect the
  // next.
  for (const Operation& operation :
       {Operation{SELECTIVE_UNDO_ALLOWED, SELECTIVE_UNDO_METHOD, false},
        Operation{SELECTIVE_REPEAT_SAME_ALLOWED, SELECTIVE_REPEAT_SAME_METHOD, false},
        Operation{SELECTIVE_REPEAT_NEW_ALLOWED, SELECTIVE_REPEAT_ON_NEW_METHOD, true}}) {
    // A row runs three operations, and the key in the trace tells which of them failed.
    SCOPED_TRACE(operation.allowed_key);
    Give(top, operation.allowed_key, operation.method_key, c.top_allowed, c.top_method,
         operation.on_new);
    Give(child, operation.allowed_key, operation.method_key, c.child_allowed, c.child_method,
         operation.on_new);
    const Qv_Value& test = handler.Get(operation.allowed_key);
    const bool answer = operation.on_new
                            ? Qv_Selective_New_Allowed_Method(test)(top, Qv_Value_List())
                            : Qv_Selective_Allowed_Method(test)(top);
    EXPECT_EQ(answer, c.expected);
  }
}

// The walk stops at the first command that has the method. In the first row that is the top, so
// the child's False is never asked and the answer is true. In the fourth row the top agrees but
// has no method, so the child is asked and its False decides. If both agree but neither has the
// method, the answer is false.
INSTANTIATE_TEST_SUITE_P(
    Chains, Selective_Allowed_Walk,
    ::testing::Values(
        Chain_Case{"TopWithMethodDecidesAlone", Allowed::True, true, Allowed::False, true, true},
        Chain_Case{"ChildMethodAfterBothAgree", Allowed::True, false, Allowed::True, true, true},
        Chain_Case{"TopWithoutMethodRefuses", Allowed::False, false, Allowed::True, true, false},
        Chain_Case{"ChildRefuses", Allowed::True, false, Allowed::False, true, false},
        Chain_Case{"NoMethodInTheChain", Allowed::True, false, Allowed::True, false, false},
        Chain_Case{"EmptyAllowedSlotAgrees", Allowed::None, true, Allowed::False, false, true}),
    quarvel_tests::Row_Name());

// Two rectangles in a window on the screen.
class Standard_Selective_Tests : public Undo_Test {
 protected:
  void SetUp() override {
    Undo_Test::SetUp();
    window = Qv_Window.Create("selective_window");
    window.Set(VISIBLE, true);
    // The standard tests ask for objects visible on the screen, so the window has to be visible
    // and a part of Qv_Screen before a and b can pass.
    Qv_Screen.Add_Part(window);
    a = Qv_Rectangle.Create("a");
    b = Qv_Rectangle.Create("b");
    window.Add_Part(a);
    window.Add_Part(b);
    made.push_back(window);
    command = Make_Command(1);
  }

  static Qv_Value_List List_Of(std::initializer_list<Qv_Object> objects) {
    Qv_Value_List list;
    for (const Qv_Object& object : objects) list.Add(Qv_Value(object));
    return list;
  }
  bool Undo_Allowed() const { return Qv_Standard_Selective_Allowed(command); }
  bool New_Allowed(const Qv_Value& objects) const {
    return Qv_Standard_Selective_New_Allowed(command, objects);
  }

  Qv_Object window, a, b, command;
};

TEST_F(Standard_Selective_Tests, UndoNeedsTheModifiedObjectsVisibleOnTheScreen) {
  EXPECT_TRUE(Undo_Allowed());  // OBJECT_MODIFIED 0
  command.Set(OBJECT_MODIFIED, a);
  EXPECT_TRUE(Undo_Allowed());
  command.Set(OBJECT_MODIFIED, List_Of({a, b}));
  EXPECT_TRUE(Undo_Allowed());
  b.Set(VISIBLE, false);
  // One hidden object is enough to refuse the whole list, although a is still visible.
  EXPECT_FALSE(Undo_Allowed());
  command.Set(OBJECT_MODIFIED, a);
  // Only the objects named in OBJECT_MODIFIED count, so the hidden b no longer matters.
  EXPECT_TRUE(Undo_Allowed());
  window.Remove_Part(a);
  // Nothing has cleared a's own VISIBLE slot; it fails because it is no longer in a window on the
  // screen.
  EXPECT_FALSE(Undo_Allowed());
  EXPECT_FALSE(Qv_Standard_Selective_Allowed(Qv_Object()));
  // Once removed, a is not a part of the window any more, so the test destroys it itself.
  Qv_Object(a).Destroy();
  // The prototype's defaults are these tests.
  EXPECT_EQ(Qv_Selective_Allowed_Method(Qv_Command.Get(SELECTIVE_UNDO_ALLOWED)).Get_Wrapper(),
            Qv_Standard_Selective_Allowed.Get_Wrapper());
}

TEST_F(Standard_Selective_Tests, RepeatOnNewObjectsNeedsThemVisibleAndNotMarked) {
  // With no objects there is nothing to refuse.
  EXPECT_TRUE(New_Allowed(Qv_Value_List()));
  EXPECT_TRUE(New_Allowed(List_Of({a, b})));
  const Qv_Object marks = Qv_Root_Object.Create("marks");
  made.push_back(marks);
  marks.Add(MOVE_INACTIVE, true);
  b.Add(INACTIVE_COMMANDS, marks);
  EXPECT_TRUE(New_Allowed(List_Of({a, b})));  // the command names no key
  // The command now names the key to look up in each object's INACTIVE_COMMANDS. The marks of b
  // hold true under it, so b is refused alone or in a list, while a has no marks and passes.
  command.Add(SLOT_FOR_THIS_COMMAND_INACTIVE, static_cast<int>(MOVE_INACTIVE));
  EXPECT_FALSE(New_Allowed(List_Of({a, b})));
  EXPECT_FALSE(New_Allowed(b));
  EXPECT_TRUE(New_Allowed(a));
  // This switches off only the check of the marks. Visibility still counts, as hiding a shows
  // below.
  command.Set(CHECK_INACTIVE_COMMANDS, false);
  EXPECT_TRUE(New_Allowed(List_Of({a, b})));
  a.Set(VISIBLE, false);
  EXPECT_FALSE(New_Allowed(List_Of({a, b})));
}

}  // namespace
