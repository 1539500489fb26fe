/*
 * Sends key events to one window and checks which of its interactors run. Add puts recording
 * interactors on the window's list or the multi-window list, an event goes to
 * Qv_Dispatch_Input_To_Interactors, and each run leaves one line in the shared State_Log, which
 * Ran reduces to sorted names. Some tests swap an interactor's start method for one that changes
 * the list, the window or the current event while the walk is still going on. SetUp clears the
 * log, and a test that dispatches in two rounds must clear it in between.
 */
#include "interactors/dispatch/dispatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "graphics/window/window_update.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/interactor_types.h"
#include "interactors/dispatch/window_inter_lists.h"
#include "interactors/tests/interactor_test_support.h"
#include "interactors/tests/placement_test_support.h"
#include "interactors/tests/recording_interactor.h"
#include "tests/support/row_names.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/objects/object_forward.h"

namespace {

using quarvel_tests::PrintTo;

using interactor_tests::Recording_Interactor;
using interactor_tests::State_Log;

using interactor_tests::Error_Capture;

// What a start method does besides logging: nothing, dispatch the event
// again to its window, remove an interactor from the window's list, or
// destroy the window.
Qv_Object removed_by_start;
// Logs before the nested dispatch, so a second run of the same interactor would show as a repeated
// name in Ran.
void start_then_dispatch_again(Qv_Object interactor, Qv_Object, Qv_Object window,
                               const Qv_Input_Event& event) {
  State_Log().push_back(std::string(interactor.Get_Name()) + " start");
  Qv_Dispatch_Input_To_Interactors(window, event);
}
void start_then_remove(Qv_Object interactor, Qv_Object, Qv_Object window, const Qv_Input_Event&) {
  State_Log().push_back(std::string(interactor.Get_Name()) + " start");
  Qv_Remove_Inter_From_Window(removed_by_start, window);
}
void start_then_destroy_window(Qv_Object interactor, Qv_Object, Qv_Object window,
                               const Qv_Input_Event&) {
  State_Log().push_back(std::string(interactor.Get_Name()) + " start");
  // The dispatch that called this method is still running and comes back to a window that no
  // longer exists.
  window.Destroy();
}
void start_then_overwrite_event(Qv_Object interactor, Qv_Object, Qv_Object, const Qv_Input_Event&) {
  State_Log().push_back(std::string(interactor.Get_Name()) + " start");
  Qv_Current_Input_Event.input_char = Qv_Input_Char("z");  // as a nested event step would
}
using State_Method = Qv_Registered_Method<Qv_Inter_Internal_Method_Type>;
State_Method dispatch_again_wrapper(start_then_dispatch_again, "dispatch_test_again");
State_Method remove_wrapper(start_then_remove, "dispatch_test_remove");
State_Method destroy_window_wrapper(start_then_destroy_window, "dispatch_test_destroy_window");
State_Method overwrite_event_wrapper(start_then_overwrite_event, "dispatch_test_overwrite_event");

// One interactor of a walk case: it uses every key press (unless it does
// not want it) and stays waiting.
struct Member {
  const char* name;
  float priority;
  const char* run_also;  // "", "true", one name, or names separated by blanks (a list)
  // Becomes START_WHEN: with false no event starts the interactor and the walk goes past it.
  bool wants = true;
  bool global = false;  // on the multi-window list instead of the window's
};

struct Walk_Case {
  const char* name;
  std::vector<Member> members;
  std::vector<std::string> ran;  // sorted
};

class Dispatch_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    State_Log().clear();
    window = interactor_tests::Shown_Window("dispatch_window", 0, 0, 200, 100);
  }
  void TearDown() override {
    for (auto& [name, interactor] : members) {
      // The multi-window list does not belong to the window, so a member left on it could take
      // part in the next test.
      Qv_Remove_Inter_From_Global_List(interactor);
      if (interactor.Valid()) interactor.Destroy();
    }
    if (window.Valid()) window.Destroy();
    Qv_Update_Display();
    removed_by_start = Qv_Object();
  }

  // Sets RUN_ALSO only for "true"; names wait for Set_Run_Also, because the interactors they name
  // may not exist yet. Names must differ within a test, since members keeps one handle per name
  // and TearDown goes through those handles.
  Qv_Object Add(const Member& member) {
    Qv_Object interactor = Recording_Interactor(member.name, window);
    interactor.Set(CONTINUOUS, false).Set(START_WHEN, member.wants).Set(PRIORITY, member.priority);
    if (std::string(member.run_also) == "true") interactor.Set(RUN_ALSO, true);
    if (member.global) {
      Qv_Add_Inter_To_Global_List(interactor, member.priority, 0, 0);
    } else {
      Qv_Add_Inter_To_Window(interactor, window, member.priority, 0, 0, false, false);
    }
    members[member.name] = interactor;
    return interactor;
  }
  void Set_Run_Also(const Qv_Object& interactor, const std::string& run_also) {
    if (run_also.empty()) return;
    if (run_also == "true") {
      interactor.Set(RUN_ALSO, true);
      return;
    }
    std::istringstream names(run_also);
    // Splits at blanks, so "c d" gives c and d; the empty braces are the end iterator.
    std::vector<std::string> listed{std::istream_iterator<std::string>(names), {}};
    if (listed.size() == 1) {
      interactor.Set(RUN_ALSO, members.at(listed[0]));
      return;
    }
    Qv_Value_List list;
    for (const std::string& name : listed) list.Add(static_cast<Qv_Value>(members.at(name)));
    interactor.Set(RUN_ALSO, static_cast<Qv_Value>(list));
  }
  void Dispatch(const char* character = "a") {
    Qv_Dispatch_Input_To_Interactors(window, interactor_tests::Test_Event(character, 10, 10));
  }
  // Cuts each line at its first blank and keeps duplicates, so "a start" logged twice gives a, a
  // and a repeated run fails the comparison.
  static std::vector<std::string> Ran() {
    std::vector<std::string> ran;
    for (const std::string& line : State_Log()) ran.push_back(line.substr(0, line.find(' ')));
    std::sort(ran.begin(), ran.end());
    return ran;
  }

  Qv_Object window;
  std::map<std::string, Qv_Object> members;
};

class Walk_Test : public Dispatch_Test, public ::testing::WithParamInterface<Walk_Case> {};

TEST_P(Walk_Test, PriorityAndRunAlsoDecideWhoGetsTheEvent) {
  const Walk_Case& c = GetParam();
  for (const Member& member : c.members) Add(member);
  // A second pass, because a member can name later ones: a with "c d" is added before c and d.
  for (const Member& member : c.members) Set_Run_Also(members.at(member.name), member.run_also);
  Dispatch();
  EXPECT_EQ(Ran(), c.ran);
}

// A member that takes the event ends the walk unless RUN_ALSO lets it go on. In
// RunAlsoListNamesWhoRuns a runs at 3 and names c and d, so b at 2 is passed over although it
// wants the event. In RunAlsoObjectNamesWhoRuns only c is named, so d stays out even with RUN_ALSO
// true of its own. In the tie at priority 1, g on the multi-window list runs and a does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, Walk_Test,
    ::testing::Values(
        Walk_Case{"TheHighestPriorityTakesIt", {{"a", 2, ""}, {"b", 1, ""}}, {"a"}},
        Walk_Case{"AnUnwantedEventGoesDown", {{"a", 2, "", false}, {"b", 1, ""}}, {"b"}},
        Walk_Case{"RunAlsoTrueAtEqualPriority", {{"a", 1, ""}, {"b", 1, "true"}}, {"a", "b"}},
        Walk_Case{"RunAlsoTrueNeverStopsTheWalk", {{"a", 2, "true"}, {"b", 1, ""}}, {"a", "b"}},
        Walk_Case{"RunAlsoListNamesWhoRuns",
                  {{"a", 3, "c d"}, {"b", 2, ""}, {"c", 1, ""}, {"d", 0.5f, ""}},
                  {"a", "c", "d"}},
        Walk_Case{"RunAlsoObjectNamesWhoRuns",
                  {{"a", 3, "c"}, {"b", 2.5f, ""}, {"c", 1, ""}, {"d", 1, "true"}},
                  {"a", "c"}},
        Walk_Case{
            "MultiWindowInteractorsTakePart", {{"g", 2, "", true, true}, {"a", 1, ""}}, {"g"}},
        Walk_Case{"TheMultiWindowListWinsATie", {{"a", 1, ""}, {"g", 1, "", true, true}}, {"g"}}),
    quarvel_tests::Row_Name());

TEST_F(Dispatch_Test, OfTwoEqualInteractorsWithoutRunAlsoOneRuns) {
  Add({"a", 1, ""});
  Add({"b", 1, ""});
  Dispatch();
  EXPECT_EQ(State_Log().size(), 1u);
}

TEST_F(Dispatch_Test, RemovingItemsDuringTheWalkNeitherRepeatsNorSkips) {
  const Qv_Object a = Add({"a", 3, "true"});
  const Qv_Object b = Add({"b", 2, "true"});
  Add({"c", 1, "true"});
  Add({"d", 0.5f, "true"});
  // b removes a, already visited: nobody runs twice and the rest still runs.
  b.Set(INTERNAL_INTER_START_METHOD, &remove_wrapper);
  // a at 3 has already run when b at 2 takes it off, so the list shrinks behind the walk's
  // position.
  removed_by_start = a;
  Dispatch();
  EXPECT_EQ(Ran(), (std::vector<std::string>{"a", "b", "c", "d"}));
  // b removes c, the next one due: the walk goes on with d.
  Qv_Add_Inter_To_Window(a, window, 3, 0, 0, false, false);
  removed_by_start = members.at("c");
  State_Log().clear();
  Dispatch();
  EXPECT_EQ(Ran(), (std::vector<std::string>{"a", "b", "d"}));
}

TEST_F(Dispatch_Test, LaterInteractorsSeeTheEventThatArrived) {
  const Qv_Object a = Add({"a", 2, "true"});
  const Qv_Object b = Add({"b", 1, ""});
  a.Set(INTERNAL_INTER_START_METHOD, &overwrite_event_wrapper);
  // b starts on the character a only, so it would not run if the walk handed it the z written by
  // the other start method.
  b.Set(START_WHEN, Qv_Input_Char("a").Pack_As_Value());
  Qv_Current_Input_Event = interactor_tests::Test_Event("a", 10, 10);
  // The argument is the very global that the start method overwrites; the Dispatch helper passes a
  // separate event instead.
  Qv_Dispatch_Input_To_Interactors(window, Qv_Current_Input_Event);
  EXPECT_EQ(Ran(), (std::vector<std::string>{"a", "b"}));
  Qv_Current_Input_Event = Qv_Input_Event();
}

TEST_F(Dispatch_Test, AWindowDestroyedDuringTheWalkEndsItSafely) {
  // RUN_ALSO true matters here: without it the walk would end at a anyway and show nothing about
  // b.
  const Qv_Object a = Add({"a", 2, "true"});
  Add({"b", 1, ""});
  a.Set(INTERNAL_INTER_START_METHOD, &destroy_window_wrapper);
  Dispatch();
  EXPECT_FALSE(window.Valid());
  // b went with the window and is skipped.
  EXPECT_EQ(Ran(), (std::vector<std::string>{"a"}));
}

// The outer dispatch has marked the window when a's start method dispatches again, so the inner
// call prints the message and runs nobody. The mark must be gone once the outer call returns.
TEST_F(Dispatch_Test, ANestedEventForTheSameWindowIsRefused) {
  const Qv_Object a = Add({"a", 1, ""});
  a.Set(INTERNAL_INTER_START_METHOD, &dispatch_again_wrapper);
  Error_Capture errors;
  Dispatch();
  EXPECT_EQ(Ran(), (std::vector<std::string>{"a"}));
  EXPECT_EQ(errors.Text(),
            "** Processing events for window <dispatch_window> but crashed last "
            "time, so skipping it.\n");
  EXPECT_EQ(static_cast<int>(window.Get(INTERNAL_OBJECT_IN_PROGRESS)), 0);
}

// The slot is a set of bits, 1 for the redraw and 2 for the dispatch. Starting from 1 the event
// goes through and 1 is left afterwards, so the dispatch takes off only its own bit. Starting from
// 3, which is 1 + 2, the event is refused.
TEST_F(Dispatch_Test, OnlyTheDispatchBitOfTheCrashMarkIsItsOwn) {
  Add({"a", 1, ""});
  // The redraw's mark stays where it is.
  window.Set(INTERNAL_OBJECT_IN_PROGRESS, 1, Qv_Set_May_Create | Qv_Set_May_Exist);
  Dispatch();
  EXPECT_EQ(Ran(), (std::vector<std::string>{"a"}));
  EXPECT_EQ(static_cast<int>(window.Get(INTERNAL_OBJECT_IN_PROGRESS)), 1);
  // A window whose earlier dispatch never returned gets no more input.
  window.Set(INTERNAL_OBJECT_IN_PROGRESS, 3);
  State_Log().clear();
  Error_Capture errors;
  Dispatch();
  // The second call shows that a refusal leaves the mark in place: it is refused too, with a
  // message of its own.
  Dispatch();
  EXPECT_TRUE(State_Log().empty());
  EXPECT_EQ(errors.Text(),
            "** Processing events for window <dispatch_window> but crashed last time, so "
            "skipping it.\n"
            "** Processing events for window <dispatch_window> but crashed last time, so "
            "skipping it.\n");
  window.Set(INTERNAL_OBJECT_IN_PROGRESS, 0);
}

}  // namespace
