// Input injected into the host reaches interactors through the window
// procedure, the window event handler and the dispatch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/core/core_prototypes.h"
#include "graphics/loop/main_loop.h"
#include "graphics/shapes/standard_shapes.h"
#include "graphics/window/window_update.h"
#include "windows_layer/testing/windows_test.h"
#include "interactors/commands/undo_handlers.h"
#include "interactors/core/do_methods.h"
#include "interactors/core/inter_state.h"
#include "interactors/core/interactor_prototype.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/state_methods.h"
#include "interactors/core/where_tests.h"
#include "interactors/dispatch/modal_wait.h"
#include "interactors/tests/placement_test_support.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/objects/object_forward.h"
#include "windows_layer/drawonable/drawonable.h"

namespace {

constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;
// With these flags a counter slot that was never set reads as 0, so no test has to create the
// counters first.
constexpr int missing_as_zero = Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero;

// Counts each call of a do-method in a slot DO_CALLS_<slot> of the object.
const Qv_Slot_Key start_calls = Qv_Register_Slot_Name("E2E_START_DO_CALLS");
const Qv_Slot_Key interim_calls = Qv_Register_Slot_Name("E2E_INTERIM_DO_CALLS");
const Qv_Slot_Key abort_calls = Qv_Register_Slot_Name("E2E_ABORT_DO_CALLS");
const Qv_Slot_Key do_calls = Qv_Register_Slot_Name("E2E_DO_CALLS");

// The first call finds no slot, reads 0, and creates it with 1. The count is kept on the object
// passed in, so an interactor and its command can share one wrapper and still be counted apart.
void Count(const Qv_Object& object, Qv_Slot_Key key) {
  object.Set(key, static_cast<int>(object.Get(key, missing_as_zero)) + 1, create_or_set);
}
void count_start(Qv_Object self) { Count(self, start_calls); }
void count_interim(Qv_Object self) { Count(self, interim_calls); }
void count_abort(Qv_Object self) { Count(self, abort_calls); }
void count_do(Qv_Object self) { Count(self, do_calls); }
// Slots are given the address of a wrapper, so the wrappers are globals that outlive the objects
// made in the tests.
Qv_Registered_Method<Qv_Object_Method_Type> count_start_wrapper(count_start, "e2e_count_start");
Qv_Registered_Method<Qv_Object_Method_Type> count_interim_wrapper(count_interim,
                                                                  "e2e_count_interim");
Qv_Registered_Method<Qv_Object_Method_Type> count_abort_wrapper(count_abort, "e2e_count_abort");
Qv_Registered_Method<Qv_Object_Method_Type> count_do_wrapper(count_do, "e2e_count_do");

// A small interactor kind: each state method runs the generic one first and
// then the do-methods of the step, as the toolkit's kinds do.
Qv_Object Command_Of(const Qv_Object& interactor) { return Qv_Object(interactor.Get(COMMAND)); }
// Runs the method in the key's slot for the interactor and then its command. No object or location
// is passed, because the counting methods take just the object they sit on. The result is not
// needed, since this is the last step of the state methods that call it.
void Run_Do(const Qv_Object& interactor, Qv_Slot_Key key, const Qv_Object& window,
            const Qv_Input_Event& event) {
  Qv_Inter_Run_Do_Slot(interactor, Command_Of(interactor), key, event.x, event.y, window,
                       event.input_char, Qv_No_Object, Qv_No_Location);
}
void kind_start(Qv_Object inter, Qv_Object object, Qv_Object window, const Qv_Input_Event& event) {
  Qv_Inter_Start_Method(inter, object, window, event);
  Run_Do(inter, START_DO_METHOD, window, event);
}
// A move back into the box ends up here too: the first test expects the interim count to go from 1
// to 2 on the return, while moves outside leave it alone.
void kind_running(Qv_Object inter, Qv_Object object, Qv_Object window,
                  const Qv_Input_Event& event) {
  Qv_Inter_Running_Method(inter, object, window, event);
  Run_Do(inter, INTERIM_DO_METHOD, window, event);
}
// Unlike the other three, this one runs DO_METHOD through the call that also registers the
// command, which is how a finished run gets into the undo handler's list.
void kind_stop(Qv_Object inter, Qv_Object object, Qv_Object window, const Qv_Input_Event& event) {
  Qv_Inter_Stop_Method(inter, object, window, event);
  Qv_Inter_Do_And_Register(inter, Command_Of(inter), event.x, event.y, window, event.input_char,
                           Qv_No_Object, Qv_No_Location, nullptr);
}
// Runs the abort do-methods but registers nothing, so an aborted run leaves the history at its old
// length.
void kind_abort(Qv_Object inter, Qv_Object object, Qv_Object window, const Qv_Input_Event& event) {
  Qv_Inter_Abort_Method(inter, object, window, event);
  Run_Do(inter, ABORT_DO_METHOD, window, event);
}
using State_Method = Qv_Registered_Method<Qv_Inter_Internal_Method_Type>;
State_Method kind_start_wrapper(kind_start, "e2e_kind_start");
State_Method kind_running_wrapper(kind_running, "e2e_kind_running");
State_Method kind_stop_wrapper(kind_stop, "e2e_kind_stop");
State_Method kind_abort_wrapper(kind_abort, "e2e_kind_abort");

// What a test looks at after each step.
struct Seen {
  // As the tests read it: 0 while waiting, 1 while running inside the box, 2 while running outside
  // it.
  int state;
  // Rests at 1 and is raised by 100 for the length of a run, so 101 means running.
  float priority;
  int move_requests;                              // of the window
  int start_do, interim_do, abort_do, do_method;  // on the interactor
  int command_do;                                 // DO_METHOD of the command part
  // Compares member by member, so one EXPECT_EQ also catches a counter that should have stayed the
  // same.
  bool operator==(const Seen&) const = default;
};

// Lets a failed comparison print named values instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Seen& s) {
  return out << "{state " << s.state << ", priority " << s.priority << ", moves " << s.move_requests
             << ", start " << s.start_do << ", interim " << s.interim_do << ", abort " << s.abort_do
             << ", do " << s.do_method << ", command do " << s.command_do << "}";
}

class End_To_End_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set by hand, because the tests step through events themselves in Pump and do not enter the
    // main loop.
    Qv_Main_Loop_Running = true;
    window = interactor_tests::Shown_Window("e2e_window", 100, 100, 200, 150);
    handler = Qv_Multiple_Undo_Object.Create("e2e_history");
    window.Set(UNDO_HANDLER, handler, create_or_set);
    // The box covers x 20 to 79 and y 20 to 59 of the window. Points such as (30, 30) are
    // therefore inside it and (150, 100) is outside.
    box = interactor_tests::Placed(Qv_Rectangle, "e2e_box", 20, 20, 60, 40, window);
    inter = Make_Interactor("e2e_inter");
    // Handles what creating the window has queued, so that it does not mix with the first injected
    // input.
    Pump();
    host = Qv_Window_Drawonable(window)->window;
  }
  void TearDown() override {
    // A test may end with the button still down, as the modal test does. Letting go and pumping
    // first ends such a run while its objects still exist.
    Qv_Windows_Test::Release(Qv_Windows_Test::Button::Left);
    Pump();
    Qv_Modal_Window_List.Make_Empty();
    // The dialog is made in one test alone, hence the validity check. The box and its interactors
    // are parts below the window and are not destroyed separately.
    for (Qv_Object* object : {&window, &dialog, &handler}) {
      if (object->Valid()) object->Destroy();
    }
    Pump();
  }

  // Builds an interactor of the counting kind and hangs it on the box. The slots are filled before
  // Add_Part, so it is complete by the time it can get events.
  Qv_Object Make_Interactor(const char* name) {
    Qv_Object interactor = Qv_Interactor.Create(name);
    interactor.Set(INTERNAL_INTER_START_METHOD, &kind_start_wrapper)
        .Set(INTERNAL_INTER_RUNNING_METHOD, &kind_running_wrapper)
        .Set(INTERNAL_INTER_STOP_METHOD, &kind_stop_wrapper)
        .Set(INTERNAL_INTER_ABORT_METHOD, &kind_abort_wrapper)
        .Set(RUNNING_WHERE_TEST, Qv_Inter_In.Get_Wrapper());
    // Entry i here belongs to entry i of methods; the two arrays must keep the same order and
    // length.
    Qv_Slot_Key keys[] = {START_DO_METHOD, INTERIM_DO_METHOD, ABORT_DO_METHOD, DO_METHOD};
    const Qv_Method_Wrapper* methods[] = {&count_start_wrapper, &count_interim_wrapper,
                                          &count_abort_wrapper, &count_do_wrapper};
    for (int i = 0; i < 4; ++i) {
      interactor.Set(keys[i], methods[i]);
      // The command gets the same wrappers. The flags are needed here because the command may not
      // have these slots yet.
      Command_Of(interactor).Set(keys[i], methods[i], create_or_set);
    }
    box.Add_Part(interactor);
    return interactor;
  }

  // Takes at least one step even when the queue is empty, so work that is pending outside the
  // queue gets its turn, and goes on until the queue has drained. Handling one step can queue
  // more, which is why the length is read again after each.
  static void Pump() {
    do {
      Qv_Run_Event_Step(false);
    } while (Qv_Windows_Test::Queue_Length() > 0);
  }
  // The coordinates are relative to the host window, the same ones the box is placed with. Pumping
  // after each move keeps two moves from being handled as one.
  void Move(int x, int y) {
    Qv_Windows_Test::Move_Pointer_In(host, x, y);
    Pump();
  }
  void Press(int x, int y) {
    Move(x, y);
    Qv_Windows_Test::Press(Qv_Windows_Test::Button::Left);
    Pump();
  }
  void Release() {
    Qv_Windows_Test::Release(Qv_Windows_Test::Button::Left);
    Pump();
  }
  // Control is held around the tap so that G arrives with the modifier. The key events are queued
  // together and then handled in one Pump.
  void Control_G() {
    Qv_Windows_Test::Hold(Qv_Windows_Test::Key_Control);
    Qv_Windows_Test::Tap('G');
    Qv_Windows_Test::Let_Go(Qv_Windows_Test::Key_Control);
    Pump();
  }

  Seen Look(const Qv_Object& interactor) const {
    const Qv_Object command = Command_Of(interactor);
    auto calls = [](const Qv_Object& object, Qv_Slot_Key key) {
      return static_cast<int>(object.Get(key, missing_as_zero));
    };
    // The values fill Seen by position, so their order must follow the order of its members.
    return {Qv_Get_Inter_State(interactor),
            static_cast<float>(interactor.Get(PRIORITY)),
            calls(window, INTERNAL_WINDOW_WANT_MOVE_CNT),
            calls(interactor, start_calls),
            calls(interactor, interim_calls),
            calls(interactor, abort_calls),
            calls(interactor, do_calls),
            calls(command, do_calls)};
  }
  // The handler keeps its registered commands as a list in COMMAND; with nothing registered the
  // length is 0.
  int History_Length() const { return Qv_Value_List(handler.Get(COMMAND)).Length(); }

  Qv_Object window, dialog, handler, box, inter;
  Qv_Host_Window host = 0;
};

TEST_F(End_To_End_Test, StartRunOutsideBackInsideAndStop) {
  Press(30, 30);
  EXPECT_EQ(Look(inter), (Seen{1, 101, 1, 1, 0, 0, 0, 0}));
  EXPECT_EQ(Qv_Object(inter.Get(START_OBJECT)), box);
  Move(40, 30);
  EXPECT_EQ(Look(inter), (Seen{1, 101, 1, 1, 1, 0, 0, 0}));
  // Leaving the box changes the state to 2 but runs no do-method, and a further move outside
  // changes nothing.
  Move(150, 100);
  EXPECT_EQ(Qv_Get_Inter_State(inter), 2);
  Move(160, 110);
  EXPECT_EQ(Look(inter), (Seen{2, 101, 1, 1, 1, 0, 0, 0}));
  Move(50, 40);
  EXPECT_EQ(Look(inter), (Seen{1, 101, 1, 1, 2, 0, 0, 0}));
  Release();
  // The release stops the run: the priority falls from 101 to 1, the request for moves is
  // withdrawn, and DO_METHOD has run once on the interactor and once on its command.
  EXPECT_EQ(Look(inter), (Seen{0, 1, 0, 1, 2, 0, 1, 1}));
  EXPECT_EQ(History_Length(), 1);
  // Moves are no longer reported once nobody asks for them.
  Move(60, 40);
  EXPECT_EQ(Look(inter).interim_do, 2);
}

TEST_F(End_To_End_Test, AbortByKeyAndStopOutside) {
  Press(30, 30);
  Control_G();
  EXPECT_EQ(Look(inter), (Seen{0, 1, 0, 1, 0, 1, 0, 0}));
  // The interactor is waiting again by now, so this release must not finish the aborted run.
  Release();
  EXPECT_EQ(Look(inter).do_method, 0);
  // A release outside the box aborts too.
  Press(30, 30);
  Move(150, 100);
  Release();
  // The counts add up over both rounds: two starts, two aborts and no interim step, because the
  // one move in the second round went outside.
  EXPECT_EQ(Look(inter), (Seen{0, 1, 0, 2, 0, 2, 0, 0}));
  EXPECT_EQ(History_Length(), 0);
}

TEST_F(End_To_End_Test, AClickStartsOnTheReleaseAndRunsUntilTheNextRelease) {
  inter.Set(START_WHEN, Qv_Input_Char("LEFT_CLICK").Pack_As_Value());
  Press(30, 30);
  // Nothing has started, yet moves are already requested: the distance from the press decides
  // whether this becomes a click.
  EXPECT_EQ(Look(inter), (Seen{0, 1, 1, 0, 0, 0, 0, 0}));
  Release();
  EXPECT_EQ(Look(inter), (Seen{1, 101, 1, 1, 0, 0, 0, 0}));
  Press(30, 30);
  Release();
  // The press during the run does not stop it; the release after it does. The start count is still
  // 1, so that same release did not start a new run.
  EXPECT_EQ(Look(inter), (Seen{0, 1, 0, 1, 1, 0, 1, 1}));
  // A press that moves 3 pixels before the release never starts.
  Press(30, 30);
  Move(33, 30);
  Release();
  EXPECT_EQ(Look(inter).start_do, 1);
  EXPECT_EQ(Look(inter).move_requests, 0);
}

TEST_F(End_To_End_Test, ADragStartsOnAThreePixelMoveWithThePress) {
  inter.Set(START_WHEN, Qv_Input_Char("LEFT_DRAG").Pack_As_Value());
  Press(30, 30);
  // Two pixels across and one down stay under the limit of three, so the interactor waits and
  // keeps asking for moves. The next point is 33 - 30 = 3 pixels away in x and starts it.
  Move(32, 31);
  EXPECT_EQ(Look(inter), (Seen{0, 1, 1, 0, 0, 0, 0, 0}));
  Move(33, 31);
  // The deciding move is not delivered to the interactor.
  EXPECT_EQ(Look(inter), (Seen{1, 101, 1, 1, 0, 0, 0, 0}));
  // The run begins at the point of the press, not at (33, 31), and its start character is a button
  // going down, not a move.
  EXPECT_EQ(static_cast<int>(inter.Get(FIRST_X)), 30);
  EXPECT_EQ(static_cast<int>(inter.Get(FIRST_Y)), 30);
  EXPECT_EQ(Qv_Input_Char(inter.Get(START_CHAR)).Button_State(), Qv_BUTTON_DOWN);
  Move(40, 35);
  Release();
  EXPECT_EQ(Look(inter), (Seen{0, 1, 0, 1, 1, 0, 1, 1}));
}

TEST_F(End_To_End_Test, RunAlsoLetsASecondInteractorOfEqualPriorityStart) {
  const Qv_Object second = Make_Interactor("e2e_second");
  Pump();
  Press(30, 30);
  // Which of the two starts is left open, so the sum is checked: without RUN_ALSO one start shuts
  // out the other.
  const int started = Look(inter).start_do + Look(second).start_do;
  EXPECT_EQ(started, 1);
  Release();
  second.Set(RUN_ALSO, true);
  inter.Set(RUN_ALSO, true);
  Pump();
  Press(30, 30);
  // The counters still hold the first round, so both starting gives 1 + 2 = 3.
  EXPECT_EQ(Look(inter).start_do + Look(second).start_do, started + 2);
  // Running interactors outrank the waiting ones, and both see the release.
  Release();
  // States are not negative, so a sum of 0 means that both are waiting.
  EXPECT_EQ(Look(inter).state + Look(second).state, 0);
  EXPECT_EQ(Look(inter).priority, 1);
  EXPECT_EQ(Look(second).priority, 1);
  EXPECT_EQ(Look(inter).move_requests, 0);
}

TEST_F(End_To_End_Test, AModalWindowBlocksPressesWithABeepAndMovesSilently) {
  // The dialog begins at x 400 and the window ends at 300, so the press lands on the blocked
  // window and not on the dialog.
  dialog = interactor_tests::Shown_Window("e2e_dialog", 400, 100, 100, 80);
  Qv_Add_Modal_Window(dialog);
  const int beeps = Qv_Windows_Test::Beeps();
  Press(30, 30);
  // Press sends a move and then the button, so a single beep shows that the move was dropped in
  // silence. The beep counter is a running total, hence the difference.
  EXPECT_EQ(Qv_Windows_Test::Beeps() - beeps, 1);
  EXPECT_EQ(Look(inter).start_do, 0);
  Release();
  EXPECT_EQ(Qv_Windows_Test::Beeps() - beeps, 1);
  Qv_Remove_Modal_Window(dialog);
  Press(30, 30);
  EXPECT_EQ(Look(inter).start_do, 1);
}

}  // namespace
