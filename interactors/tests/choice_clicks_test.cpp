// Choice and one-shot interactors driven end to end: clicks and moves go
// through the host's queue, the window procedure, the window event handler
// and the dispatch, and the tests read the interactor, the marks on the
// chosen objects and the window's undo history.
#include "interactors/choice/choice_interactors.h"

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "graphics/groups/aggregates.h"
#include "graphics/loop/main_loop.h"
#include "graphics/shapes/standard_shapes.h"
#include "windows_layer/testing/windows_test.h"
#include "interactors/commands/command.h"
#include "interactors/commands/undo_handlers.h"
#include "interactors/core/inter_state.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/interactor_types.h"
#include "interactors/tests/choice_test_support.h"
#include "interactors/tests/interactor_scene.h"
#include "values_objects/lists/value_list.h"
#include "windows_layer/drawonable/drawonable.h"

namespace {

using choice_tests::Describe;
using choice_tests::Describe_Slot;
using choice_tests::Mark;

constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;

// The number of times the application's command ran.
int command_runs = 0;
void count_run(Qv_Object) { ++command_runs; }
Qv_Registered_Method<Qv_Object_Method_Type> count_run_wrapper(count_run, "test_count_run");

// A window with a group of three 30 by 30 boxes, A at x 10, B at 60 and C at
// 110 (all at y 10), and a multiple undo handler.
class Choice_Clicks : public ::testing::Test {
 protected:
  void SetUp() override {
    command_runs = 0;
    window = interactor_scene::Shown_Window("choices", 40, 40, 200, 100);
    group = Qv_Group.Create("boxes");
    group.Set(WIDTH, 200).Set(HEIGHT, 100);
    for (auto [box, name, left] : {std::tuple{&a, "A", 10}, {&b, "B", 60}, {&c, "C", 110}}) {
      *box = Qv_Rectangle.Create(name);
      box->Set(LEFT, left).Set(TOP, 10).Set(WIDTH, 30).Set(HEIGHT, 30);
      group.Add_Part(*box);
    }
    window.Add_Part(group);
    handler = Qv_Multiple_Undo_Object.Create("history");
    window.Set(UNDO_HANDLER, handler, create_or_set);
    interactor_scene::Settle();
  }
  void TearDown() override {
    window.Destroy();
    handler.Destroy();
    interactor_scene::Settle();
  }

  // An instance of the prototype, attached to the group (or to the owner).
  Qv_Object Attach(const Qv_Object& prototype, Qv_Choice_How_Set how, const Qv_Object& owner = {}) {
    Qv_Object chooser = prototype.Create("chooser");
    chooser.Set(HOW_SET, static_cast<Qv_Value>(Qv_Enum_Holder<Qv_Choice_How_Set_Type>(how)));
    chooser.Get_Slot_Object(COMMAND).Set(DO_METHOD, &count_run_wrapper);
    (owner.Valid() ? owner : group).Add_Part(chooser);
    interactor_scene::Settle();
    return chooser;
  }

  Qv_Host_Window Host() const { return Qv_Window_Drawonable(window)->window; }
  // Runs event steps until every queued message is handled.
  static void Deliver() {
    do {
      Qv_Run_Event_Step(false);
    } while (Qv_Windows_Test::Queue_Length() > 0);
  }
  void Press(int x, int y) {
    Qv_Windows_Test::Move_Pointer_In(Host(), x, y);
    Qv_Windows_Test::Press(Qv_Windows_Test::Button::Left);
    Deliver();
  }
  void Move(int x, int y) {
    Qv_Windows_Test::Move_Pointer_In(Host(), x, y);
    Deliver();
  }
  void Release(int x, int y) {
    Qv_Windows_Test::Move_Pointer_In(Host(), x, y);
    Qv_Windows_Test::Release(Qv_Windows_Test::Button::Left);
    Deliver();
  }
  void Click(int x, int y) {
    Press(x, y);
    Release(x, y);
  }
  std::string Interim_Marks() const {
    return Mark(a, INTERIM_SELECTED) + " " + Mark(b, INTERIM_SELECTED) + " " + Mark(c, INTERIM_SELECTED);
  }
  std::string Marks() const {
    return Mark(a, SELECTED) + " " + Mark(b, SELECTED) + " " + Mark(c, SELECTED);
  }
  Qv_Value_List History() const { return Qv_Value_List(handler.Get(COMMAND)); }
  std::string Labels() const {
    const Qv_Value_List history = History();
    std::string labels;
    for (int i = 0; i < history.Length(); ++i) {
      labels += (i > 0 ? " " : "") + std::string(Qv_String(Qv_Object(history.Get_Nth(i)).Get(LABEL)).Text());
    }
    return labels;
  }
  void Perform(Qv_Slot_Key key) const { Qv_Object_Method(handler.Get(key))(handler); }

  Qv_Object window, group, a, b, c, handler;
};

TEST_F(Choice_Clicks, TheInterimChoiceFollowsThePointerAndTheReleaseChooses) {
  const Qv_Object chooser = Attach(Qv_Choice_Interactor, Qv_CHOICE_SET);
  Press(20, 20);
  EXPECT_EQ(Qv_Get_Inter_State(chooser), 1);
  EXPECT_EQ(Interim_Marks(), "on - -");
  Move(70, 20);
  EXPECT_EQ(Interim_Marks(), "off on -");
  EXPECT_EQ(Describe_Slot(chooser, INTERIM_VALUE), "B");
  Release(70, 20);
  EXPECT_EQ(Qv_Get_Inter_State(chooser), 0);
  EXPECT_EQ(Interim_Marks(), "off off -");
  EXPECT_EQ(Marks(), "- on -");
  EXPECT_EQ(Describe_Slot(chooser, VALUE), "B");
  EXPECT_EQ(Describe_Slot(chooser.Get_Slot_Object(COMMAND), VALUE), "B");
  EXPECT_EQ(command_runs, 1);
  EXPECT_EQ(Labels(), "Choice");
}

TEST_F(Choice_Clicks, OutsideClearsTheHighlightAndAReleaseThereChoosesNothing) {
  const Qv_Object chooser = Attach(Qv_Choice_Interactor, Qv_CHOICE_SET);
  Press(70, 20);
  Move(50, 20);  // between B and A: no box
  EXPECT_EQ(Qv_Get_Inter_State(chooser), 2);
  EXPECT_EQ(Interim_Marks(), "- off -");
  Move(120, 20);
  EXPECT_EQ(Qv_Get_Inter_State(chooser), 1);
  EXPECT_EQ(Interim_Marks(), "- off on");
  Move(50, 60);
  Release(50, 60);
  EXPECT_EQ(Qv_Get_Inter_State(chooser), 0);
  EXPECT_EQ(Interim_Marks(), "- off off");
  EXPECT_EQ(Marks(), "- - -");
  EXPECT_EQ(command_runs, 0);
  EXPECT_EQ(History().Length(), 0);
}

TEST_F(Choice_Clicks, FirstOneOnlyNeverHighlightsAnotherObject) {
  const Qv_Object chooser = Attach(Qv_Choice_Interactor, Qv_CHOICE_SET);
  chooser.Set(FIRST_ONE_ONLY, true);
  Press(20, 20);
  Move(70, 20);
  EXPECT_EQ(Interim_Marks(), "off - -");
  Release(70, 20);
  EXPECT_EQ(Describe_Slot(chooser, VALUE), "null");
  EXPECT_EQ(Marks(), "- - -");
}

TEST_F(Choice_Clicks, AOneShotCompletesOnThePressOverItsOwner) {
  const Qv_Object shot = Attach(Qv_One_Shot_Interactor, Qv_CHOICE_TOGGLE, a);
  Press(70, 20);  // over B, not its owner
  EXPECT_EQ(command_runs, 0);
  Release(70, 20);
  Press(20, 20);
  EXPECT_EQ(Qv_Get_Inter_State(shot), 0);
  EXPECT_EQ(command_runs, 1);
  EXPECT_EQ(Describe_Slot(shot, VALUE), "A");
  EXPECT_EQ(Marks(), "on - -");
  EXPECT_EQ(Labels(), "One_Shot");
  Release(20, 20);
  EXPECT_EQ(command_runs, 1);
}

// A, B, A and B clicked with the list toggle give [A], [A B], [B] and the
// empty list; undo walks back through them, and redo brings back the one
// command undone last. A later click changes no recorded list.
TEST_F(Choice_Clicks, ListToggleClicksAreUndoneAndRedoneInTurn) {
  const Qv_Object chooser = Attach(Qv_Choice_Interactor, Qv_CHOICE_LIST_TOGGLE);
  const std::vector<std::pair<int, std::string>> clicks = {
      {20, "[A]"}, {70, "[A B]"}, {20, "[B]"}, {70, "[]"}};
  for (const auto& [x, value] : clicks) {
    Click(x, 20);
    EXPECT_EQ(Describe_Slot(chooser, VALUE), value);
  }
  EXPECT_EQ(Labels(), "Choice Choice Choice Choice");
  EXPECT_EQ(Marks(), "off off -");
  const struct {
    Qv_Slot_Key operation;
    const char* value;
    const char* marks;
    int history;
  } walk[] = {{PERFORM_UNDO, "[B]", "off on -", 3},   {PERFORM_REDO, "[]", "off off -", 4},
              {PERFORM_UNDO, "[B]", "off on -", 3},   {PERFORM_UNDO, "[A B]", "on on -", 2},
              {PERFORM_UNDO, "[A]", "on off -", 1},   {PERFORM_UNDO, "[]", "off off -", 0},
              {PERFORM_REDO, "[A]", "on off -", 1}};
  for (const auto& step : walk) {
    Perform(step.operation);
    EXPECT_EQ(Describe_Slot(chooser, VALUE), step.value);
    EXPECT_EQ(Marks(), step.marks);
    EXPECT_EQ(History().Length(), step.history);
  }
  Click(70, 20);
  EXPECT_EQ(Describe_Slot(chooser, VALUE), "[A B]");
  const Qv_Object first = History().Get_Nth(1);
  const Qv_Object recorded = first.Get_Slot_Object(INTERNAL_IMPLEMENTATION_CHILD);
  EXPECT_EQ(Describe_Slot(recorded, VALUE), "[A]");
  EXPECT_EQ(Describe_Slot(recorded, OLD_VALUE), "[]");
}

}  // namespace
