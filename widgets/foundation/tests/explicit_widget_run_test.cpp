// Widgets started, stopped and aborted from program code, through the
// standard methods that run the widget's interactor, and the messages of
// widgets whose method slots hold nothing or the wrong kind of method.
#include "widgets/foundation/explicit_widget_run.h"

#include <gtest/gtest.h>

#include "interactors/choice/choice_interactors.h"
#include "interactors/commands/command.h"
#include "interactors/core/inter_state.h"
#include "interactors/core/interactor_prototype.h"
#include "interactors/core/interactor_slot_keys.h"
#include "widgets/foundation/widget_prototypes.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/test_support/widget_scene.h"

namespace {

// The widget's VALUE when its interactor's command ran.
Qv_Value value_at_stop;
// Climbs two owners: the command is a part of the interactor, and the interactor is a part of the
// widget that holds VALUE.
void note_value_at_stop(Qv_Object command) {
  value_at_stop = command.Get_Owner_Object().Get_Owner_Object().Get(VALUE);
}
// Method slots are given the address of a registered wrapper, not the bare function, and the name
// given here is what a type mismatch message prints.
Qv_Registered_Method<Qv_Object_Method_Type> note_value_wrapper(note_value_at_stop, "test_note_widget_value");

int abort_calls = 0;
void count_abort(Qv_Object) { ++abort_calls; }
Qv_Registered_Method<Qv_Object_Method_Type> count_abort_wrapper(count_abort, "test_count_widget_abort");

// Builds a shown window holding one widget whose method slots have the three standard methods and
// whose interactor's command records VALUE when it runs. Tests drive the widget through the public
// functions and then look at the interactor's state, the widget's VALUE and the recorded value.
class Widget_Run : public ::testing::Test {
 protected:
  void SetUp() override {
    window = widget_scene::Shown_Window("run_window", 10, 10, 100, 60);
    widget = Qv_Widget_Aggregate.Create("run_widget");
    widget.Set(LEFT, 10).Set(TOP, 10).Set(WIDTH, 40).Set(HEIGHT, 20).Add(VALUE, "initial");
    widget.Add(INTERNAL_WIDGET_START_METHOD, &Qv_Standard_Widget_Start_Method)
        .Add(INTERNAL_WIDGET_STOP_METHOD, &Qv_Standard_Widget_Stop_Method)
        .Add(INTERNAL_WIDGET_ABORT_METHOD, &Qv_Standard_Widget_Abort_Method);
    interactor = Qv_Choice_Interactor.Create("run_widget_inter");
    interactor.Get_Slot_Object(COMMAND).Set(DO_METHOD, &note_value_wrapper);
    widget.Add_Part(INTERNAL_INTERACTOR, interactor);
    window.Add_Part(widget);
    widget_scene::Settle();
    // Cleared last, so that a value found later must come from a command run during the test
    // itself.
    value_at_stop = Qv_Value();
  }
  void TearDown() override {
    // Only the window is destroyed; the widget is its part and the interactor is the widget's
    // part.
    window.Destroy();
    widget_scene::Settle();
    value_at_stop = Qv_Value();
  }
  int State() const { return Qv_Get_Inter_State(interactor); }

  Qv_Object window, widget, interactor;
};

// The recorded "final" proves the order inside the stop method: had VALUE been written after the
// interactor stopped, the command would have recorded "started".
TEST_F(Widget_Run, Start_Then_Stop_Leaves_The_Final_Value_Before_The_Command_Runs) {
  Qv_Explicit_Widget_Start(widget, Qv_Value("started"));
  EXPECT_EQ(State(), Qv_INTER_RUNNING);
  EXPECT_STREQ(Qv_String(widget.Get(VALUE)).Text(), "started");
  Qv_Explicit_Widget_Stop(widget, Qv_Value("final"));
  EXPECT_EQ(State(), Qv_INTER_WAITING);
  EXPECT_STREQ(Qv_String(value_at_stop).Text(), "final");
}

TEST_F(Widget_Run, A_Zero_Value_Leaves_The_Value_And_Abort_Stops_The_Interactor) {
  Qv_Explicit_Widget_Start(widget, Qv_Zero_Value);
  EXPECT_STREQ(Qv_String(widget.Get(VALUE)).Text(), "initial");
  EXPECT_EQ(State(), Qv_INTER_RUNNING);
  Qv_Explicit_Widget_Abort(widget);
  EXPECT_EQ(State(), Qv_INTER_WAITING);
  // An empty record shows that the abort ended the interaction without running the command's
  // method.
  EXPECT_FALSE(value_at_stop.Has_Value());
}

TEST_F(Widget_Run, An_Interactor_Is_Aborted_Directly) {
  // The counter replaces the standard abort method, so the count tells whether an abort went
  // through the widget's slot or straight to the interactor.
  widget.Set(INTERNAL_WIDGET_ABORT_METHOD, &count_abort_wrapper);
  abort_calls = 0;
  Qv_Explicit_Widget_Start(widget, Qv_Zero_Value);
  Qv_Explicit_Widget_Abort(interactor);
  EXPECT_EQ(State(), Qv_INTER_WAITING);
  EXPECT_EQ(abort_calls, 0);
  // The interactor is already waiting, and the counter does not touch it; this only shows that the
  // widget path does use the slot.
  Qv_Explicit_Widget_Abort(widget);
  EXPECT_EQ(abort_calls, 1);
}

TEST_F(Widget_Run, A_Command_Aborts_Its_Widget_And_Is_Marked_Aborting) {
  Qv_Object command = Qv_Command.Create("widget_run_command");
  // The command is not a part of the widget, so this slot is the only link from which the abort
  // can find what to stop.
  command.Set(SAVED_OLD_OWNER, widget, Qv_Set_May_Create | Qv_Set_May_Exist);
  Qv_Explicit_Widget_Start(widget, Qv_Zero_Value);
  Qv_Explicit_Widget_Abort(command);
  EXPECT_EQ(State(), Qv_INTER_WAITING);
  EXPECT_TRUE(static_cast<bool>(command.Get(INTERNAL_COMMAND_IS_ABORTING)));
  command.Destroy();
}

// The saved owner is missing, which must read as no widget and not as an error.
TEST_F(Widget_Run, A_Command_Without_Widget_Is_Only_Marked_Aborting) {
  Qv_Object command = Qv_Command.Create("ownerless_command");
  Qv_Explicit_Widget_Abort(command);
  EXPECT_TRUE(static_cast<bool>(command.Get(INTERNAL_COMMAND_IS_ABORTING)));
  command.Destroy();
}

TEST_F(Widget_Run, A_Widget_Without_Stop_Or_Abort_Method_Is_Left_Alone) {
  Qv_Object bare = Qv_Widget_Aggregate.Create("bare_widget");
  Qv_Explicit_Widget_Stop(bare, Qv_Value(3));
  Qv_Explicit_Widget_Abort(bare);
  // VALUE is still absent, so the 3 given to the stop call was not stored: that is the work of the
  // stop method, which this widget lacks.
  EXPECT_FALSE(bare.Get(VALUE, Qv_Get_Errors_As_Values).Has_Value());
  bare.Destroy();
}

TEST(Widget_Run_Death, A_Widget_Without_Start_Method_Stops) {
  EXPECT_DEATH(Qv_Explicit_Widget_Start(Qv_Widget_Aggregate.Create("startless"), Qv_Zero_Value),
               "\\*\\* Quarvel_Error: Widget <startless> has no start method\n");
}

// The slot holds a real, non-zero method, so the lookup accepts it. The stop comes when the typed
// handle is made, before the method could be called with the wrong arguments.
TEST(Widget_Run_Death, A_Start_Method_Of_Another_Type_Stops) {
  EXPECT_DEATH(
      {
        Qv_Object widget = Qv_Widget_Aggregate.Create("wrong_start");
        widget.Add(INTERNAL_WIDGET_START_METHOD, &count_abort_wrapper);
        Qv_Explicit_Widget_Start(widget, Qv_Zero_Value);
      },
      "\\*\\* Tried to assign a Qv_Explicit_Widget_Run_Method method with a non "
      "Qv_Explicit_Widget_Run_Method wrapper: test_count_widget_abort");
}

// A missing abort method is ignored, but one of the wrong type is still fatal. The start wrapper
// serves as the wrong one because its method takes a value besides the widget.
TEST(Widget_Run_Death, An_Abort_Method_Of_Another_Type_Stops) {
  EXPECT_DEATH(
      {
        Qv_Object widget = Qv_Widget_Aggregate.Create("wrong_abort");
        widget.Add(INTERNAL_WIDGET_ABORT_METHOD, &Qv_Standard_Widget_Start_Method);
        Qv_Explicit_Widget_Abort(widget);
      },
      "\\*\\* Tried to assign a Qv_Object_Method method with a non Qv_Object_Method wrapper: "
      "Qv_Standard_Widget_Start_Method");
}

}  // namespace
