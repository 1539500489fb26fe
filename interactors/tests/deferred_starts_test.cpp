/*
 * Checks starts that are put off after a mouse press until a later event shows whether it is a
 * click or a drag. Parking a start adds a record to the global Qv_Deferred_Start_List and raises
 * the window's count of move requests; a later event makes the record wait, start or abort, and a
 * settled record leaves the list and gives its request back. The tests enter at three depths: the
 * decision for one record, the step over the whole list, and the full dispatch. Since the list and
 * the log are shared, the fixture clears the log before and the list after each test.
 */
#include "interactors/dispatch/deferred_starts.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "graphics/window/window_update.h"
#include "interactors/core/inter_state.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/interactor_types.h"
#include "interactors/dispatch/dispatch.h"
#include "interactors/dispatch/window_inter_lists.h"
#include "interactors/tests/interactor_test_support.h"
#include "interactors/tests/placement_test_support.h"
#include "interactors/tests/recording_interactor.h"
#include "tests/support/row_names.h"
#include "values_objects/objects/object_forward.h"

namespace {

using quarvel_tests::PrintTo;

using interactor_tests::Recording_Interactor;
using interactor_tests::State_Log;

enum Decision { Wait, Start, Abort };

// A start method that runs a nested step of the deferred starts with a key.
Qv_Object nested_window;
// It logs "parked start" without the "over press_window" that the recording interactor adds, so
// the log tells which start method ran.
void nested_start_method(Qv_Object interactor, Qv_Object, Qv_Object, const Qv_Input_Event&) {
  State_Log().push_back(std::string(interactor.Get_Name()) + " start");
  Qv_Process_Deferred_Starts(Qv_Input_Event{Qv_Input_Char("a"), 0, 0, nullptr, 0}, nested_window);
}
Qv_Registered_Method<Qv_Inter_Internal_Method_Type> nested_start(nested_start_method,
                                                                 "deferred_test_nested_start");

// One event is judged against both patterns, for a press at 50,50 in the press window;
// other_window sends it to the second window instead.
struct Decision_Case {
  const char* name;
  const char* character;
  int x, y;
  bool other_window;
  Decision click;  // for a LEFT_CLICK pattern
  Decision drag;   // for a LEFT_DRAG pattern
};

using interactor_tests::Error_Capture;

class Deferred_Start_Test : public ::testing::Test {
 protected:
  interactor_tests::Global_List_Of_This_Test global_list_of_this_test;
  void SetUp() override {
    State_Log().clear();
    window = interactor_tests::Shown_Window("press_window", 0, 0, 200, 100);
    other = interactor_tests::Shown_Window("other_window", 300, 0, 200, 100);
    interactor = Recording_Interactor("parked", window);
  }
  void TearDown() override {
    // The pending records refer to the windows, so they are dropped while the windows still exist.
    Qv_Clear_Deferred_Starts();
    window.Destroy();
    other.Destroy();
    Qv_Update_Display();
  }

  static Qv_Input_Event Event(const char* character, int x, int y) {
    return interactor_tests::Test_Event(character, x, y);
  }
  // The press is fixed at 50,50, which is the point the distances in the decision table are
  // measured from. The pattern is the event the start is waiting for.
  void Park(const char* pattern) {
    Qv_Add_Deferred_Start(interactor, Event("LEFT_DOWN", 50, 50), window, window,
                          Qv_Input_Char(pattern));
  }
  Decision Decide(const Decision_Case& c) {
    // Both flags start as true so that the check has to write them itself; a flag it left alone
    // would show up as a wrong decision or as both being set.
    bool start = true;
    bool abort = true;
    // The head of the list is judged, so a start must be parked first. The check reports a
    // decision but does not remove the record.
    Qv_Check_Deferred_Start(*Qv_Deferred_Start_List, Event(c.character, c.x, c.y),
                            c.other_window ? other : window, start, abort);
    EXPECT_FALSE(start && abort);
    return start ? Start : abort ? Abort : Wait;
  }
  int Move_Requests() const {
    // A window whose count was not written yet reads as zero.
    return window.Get(INTERNAL_WINDOW_WANT_MOVE_CNT,
                      Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero);
  }

  Qv_Object window, other, interactor;
};

class Decision_Test : public Deferred_Start_Test,
                      public ::testing::WithParamInterface<Decision_Case> {};

TEST_P(Decision_Test, TheNextEventDecidesClickOrDrag) {
  const Decision_Case& c = GetParam();
  Park("LEFT_CLICK");
  EXPECT_EQ(Decide(c), c.click) << "click";
  // The click record has to go before the drag is parked, or two records would be pending and
  // Decide looks at just one.
  Qv_Remove_Deferred_Start(Qv_Deferred_Start_List);
  Park("LEFT_DRAG");
  EXPECT_EQ(Decide(c), c.drag) << "drag";
}

// Two pixels off still counts as in place, even in both directions as at 52,52; three in one
// direction, as at 53,50 or 50,47, counts as moved. A release in place starts the click and aborts
// the drag, and any event that counts as moved does the reverse. Another window counts as moved
// even at the same coordinates. A key or another press aborts both.
INSTANTIATE_TEST_SUITE_P(
    Cases, Decision_Test,
    ::testing::Values(Decision_Case{"ReleaseInPlace", "LEFT_UP", 50, 50, false, Start, Abort},
                      Decision_Case{"ReleaseTwoAway", "LEFT_UP", 52, 48, false, Start, Abort},
                      Decision_Case{"MoveTwoAway", "MOUSE_MOVED", 52, 52, false, Wait, Wait},
                      Decision_Case{"MoveThreeInX", "MOUSE_MOVED", 53, 50, false, Abort, Start},
                      Decision_Case{"MoveThreeInY", "MOUSE_MOVED", 50, 47, false, Abort, Start},
                      Decision_Case{"ReleaseThreeAway", "LEFT_UP", 47, 50, false, Abort, Start},
                      Decision_Case{"MoveInAnotherWindow", "MOUSE_MOVED", 50, 50, true, Abort,
                                    Start},
                      Decision_Case{"Key", "a", 50, 50, false, Abort, Abort},
                      Decision_Case{"AnotherPress", "RIGHT_DOWN", 50, 50, false, Abort, Abort}),
    quarvel_tests::Row_Name());

TEST_F(Deferred_Start_Test, AWindowMarkedAsCrashedAbortsItsPendingStarts) {
  Park("LEFT_DRAG");
  // A move to 90,90 would otherwise start the drag, so the abort shows that the mark on the window
  // is looked at before the distance.
  window.Set(INTERNAL_OBJECT_IN_PROGRESS, 2, Qv_Set_May_Create | Qv_Set_May_Exist);
  Error_Capture errors;
  EXPECT_EQ(Decide({"", "MOUSE_MOVED", 90, 90, false, Abort, Abort}), Abort);
  EXPECT_EQ(errors.Text(),
            "** Processing events for window <press_window> but crashed last "
            "time, so aborting deferred.\n");
  window.Set(INTERNAL_OBJECT_IN_PROGRESS, 0);
}

TEST_F(Deferred_Start_Test, ADragStartsWithThePressAndSwallowsTheDecidingMove) {
  const int requests = Move_Requests();
  Park("LEFT_DRAG");
  EXPECT_EQ(Move_Requests(), requests + 1);
  // One pixel decides nothing, yet the step returns true: while a start is pending, the event is
  // used up and does not go on to the interactors.
  EXPECT_TRUE(Qv_Process_Deferred_Starts(Event("MOUSE_MOVED", 51, 51), window));
  EXPECT_TRUE(State_Log().empty());
  // Ten pixels in x settle it as a drag. The start runs over the press window, and the record and
  // its move request are gone afterwards.
  EXPECT_TRUE(Qv_Process_Deferred_Starts(Event("MOUSE_MOVED", 60, 51), window));
  EXPECT_EQ(State_Log(), (std::vector<std::string>{"parked start over press_window"}));
  EXPECT_EQ(Qv_Deferred_Start_List, nullptr);
  EXPECT_EQ(Move_Requests(), requests);
  // The interactor is started with the stored press and not with the move that decided: its first
  // point is 50,50, not 60,51.
  EXPECT_EQ(Qv_Input_Char(interactor.Get(START_CHAR)), Qv_Input_Char("LEFT_DOWN"));
  EXPECT_EQ(static_cast<int>(interactor.Get(FIRST_X)), 50);
  EXPECT_EQ(static_cast<int>(interactor.Get(INTERIM_Y)), 50);
  EXPECT_EQ(Qv_Object(interactor.Get(START_OBJECT)), window);
  EXPECT_EQ(Qv_Get_Inter_State(interactor), 1);
  // The start ran under the window's dispatch mark, which is cleared again.
  EXPECT_EQ(static_cast<int>(window.Get(INTERNAL_OBJECT_IN_PROGRESS)), 0);
  // Nothing is pending any more, so the next event goes on to the dispatch.
  EXPECT_FALSE(Qv_Process_Deferred_Starts(Event("MOUSE_MOVED", 60, 51), window));
}

TEST_F(Deferred_Start_Test, TracingFollowsTheDecision) {
  Qv_Trace_Interactors(Qv_TRACE_EVERYTHING);
  // The capture opens after tracing is switched on, so the expected text leaves out that
  // announcement but contains the line printed when tracing stops.
  interactor_tests::Output_Capture output;
  Park("LEFT_CLICK");
  Qv_Dispatch_Input_To_Interactors(window, Event("MOUSE_MOVED", 51, 50));
  Qv_Dispatch_Input_To_Interactors(window, Event("LEFT_UP", 51, 50));
  // Nothing is pending by now, so this key takes the normal dispatch and reports a window without
  // interactors, with no deferred check before it.
  Qv_Dispatch_Input_To_Interactors(other, Event("a", 1, 1));
  Qv_Stop_Tracing_Interactors();
  EXPECT_EQ(output.Text(),
            "Adding <parked> to deferred list\n"
            "Checking deferred start of <parked>. Returning abort 0 start 0\n"
            "Checking deferred start of <parked>. Returning abort 0 start 1\n"
            "Deferred Starting <parked>\n"
            "----NO Interactors for window <other_window>\n"
            ">>Tracing NO interactors\n");
}

TEST_F(Deferred_Start_Test, ClearingDropsEveryPendingStartAndItsMoveRequest) {
  Park("LEFT_CLICK");
  Park("LEFT_DRAG");
  // Requests are counted per record and not per window, so two starts in one window make 2 and
  // clearing has to give back both.
  EXPECT_EQ(Move_Requests(), 2);
  Qv_Clear_Deferred_Starts();
  EXPECT_EQ(Qv_Deferred_Start_List, nullptr);
  EXPECT_EQ(Move_Requests(), 0);
}

TEST_F(Deferred_Start_Test, WhileAStartIsPendingNoInteractorOfAnyWindowSeesInput) {
  const Qv_Object typist = Recording_Interactor("typist", other);
  typist.Set(START_WHEN, true);
  Qv_Add_Inter_To_Window(typist, other, 1, 0, 0, false, false);
  Park("LEFT_CLICK");
  // The key is meant for the other window, but the pending click takes it: the start aborts, the
  // list empties, and typist sees nothing. The same key sent again reaches typist.
  Qv_Dispatch_Input_To_Interactors(other, Event("a", 10, 10));
  EXPECT_TRUE(State_Log().empty());
  EXPECT_EQ(Qv_Deferred_Start_List, nullptr);
  Qv_Dispatch_Input_To_Interactors(other, Event("a", 10, 10));
  EXPECT_EQ(State_Log(), (std::vector<std::string>{"typist start over other_window"}));
}

TEST_F(Deferred_Start_Test, ARecordRemovedByANestedStepIsNotUsedAgain) {
  // Two parked starts; the first one started runs a nested step that
  // decides (and removes) the second, which the outer walk then skips.
  const Qv_Object second = Recording_Interactor("second", window);
  Qv_Add_Deferred_Start(second, Event("LEFT_DOWN", 50, 50), window, window,
                        Qv_Input_Char("LEFT_CLICK"));
  // This start is parked last but visited first, so second is still pending when the nested step
  // runs.
  Park("LEFT_DRAG");
  nested_window = window;
  interactor.Set(INTERNAL_INTER_START_METHOD, &nested_start);
  Error_Capture errors;
  EXPECT_TRUE(Qv_Process_Deferred_Starts(Event("MOUSE_MOVED", 60, 60), window));
  // One entry shows that second did not start, neither in the nested step nor when the outer walk
  // went on.
  EXPECT_EQ(State_Log(), (std::vector<std::string>{"parked start"}));
  // The nested step runs while the start holds the window's dispatch mark.
  EXPECT_NE(errors.Text().find("so aborting deferred"), std::string::npos);
  EXPECT_EQ(Qv_Deferred_Start_List, nullptr);
  // Zero shows that each record gave its request back exactly once, although the two were removed
  // by different steps.
  EXPECT_EQ(Move_Requests(), 0);
  // The handle is global, so it is emptied before TearDown destroys the window it names.
  nested_window = Qv_Object();
}

}  // namespace
