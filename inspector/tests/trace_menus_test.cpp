// The Interactors and Animations menus of an inspector window through the
// host queue: "Trace This Interactor" enabled only for a selected
// interactor, the accelerators that trace every interactor and switch
// tracing off, an interactor traced by the name typed in its dialog, and
// the accelerators that pause, resume and single-step the animation clock.
#include <iostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "graphics/core/core_prototypes.h"
#include "graphics/loop/timers.h"
#include "inspector/inspector_slot_keys.h"
#include "inspector/inspector_window.h"
#include "inspector/tests/inspector_menus.h"
#include "inspector/tests/view_lines.h"
#include "interactors/choice/choice_interactors.h"
#include "interactors/core/inter_trace.h"
#include "interactors/core/interactor_slot_keys.h"
#include "widgets/dialogs/tests/dialog_scene.h"

namespace {

using namespace inspector_menus;

// The tests work an inspector window, opened on a one-shot interactor, through menu choices and
// control keys. They then check the list of traced interactors, the text on std::cout or the mode
// of the animation clock. Traced searches that list and asks whether an entry is an object before
// converting it, since entries need not be objects. The list and the clock mode are shared by the
// whole program, so TearDown resets both before it closes the windows.
bool Traced(const Qv_Object& object) {
  for (int index = 0; index < Qv_Inter_Trace_List.Length(); ++index) {
    const Qv_Value& entry = Qv_Inter_Trace_List.Get_Nth(index);
    if (Qv_Object::Value_Is_Object(entry) && Qv_Object(entry) == object) return true;
  }
  return false;
}

class Trace_Menus : public ::testing::Test {
 protected:
  void SetUp() override {
    traced = Qv_One_Shot_Interactor.Create("menu_traced_inter");
    window = make_inspector_window(traced, 10, 20, 0);
    widget_scene::Settle();
  }
  void TearDown() override {
    Qv_Stop_Tracing_Interactors();
    Qv_Set_Timer_Clock_Mode(Qv_Timer_Clock_Running);
    for (const Qv_Object& open : std::vector<Qv_Object>(Qv_Inspector_Windows())) kill_window(open);
    // The interactor goes last, after the windows that inspect it.
    traced.Destroy();
  }
  Qv_Object Item(const std::string& text) const { return view_lines::Item_Object(window, text); }

  Qv_Object traced;
  Qv_Object window;
};

TEST_F(Trace_Menus, TraceThisInteractorIsEnabledForASelectedInteractorAndTracesIt) {
  const Qv_Object entry = Entry(window, "Interactors", "Trace This Interactor");
  EXPECT_FALSE(Active(entry));
  // Its command part is an object, but no interactor.
  Double_Click_On(window, Item("COMMAND").Get_Slot_Object(VALUE_STRING_OBJECT));
  // Shows that the double click did select something holding a valid object. The entry is thus
  // disabled because of the kind of object, not for want of a selection.
  EXPECT_TRUE(window.Get_Slot_Object(SELECTED_ANY).Get_Slot_Object(INSPECTING_OBJECT).Valid());
  EXPECT_FALSE(Active(entry));
  Double_Click_On(window, Item("<menu_traced_inter>"));
  EXPECT_TRUE(Active(entry));
  // Nothing is read from this capture; it holds back what tracing writes on std::cout.
  widget_scene::Stream_Capture out(std::cout);
  Choose(window, "Interactors", "Trace This Interactor");
  EXPECT_TRUE(Traced(traced));
}

TEST_F(Trace_Menus, AcceleratorsTraceEveryInteractorAndSwitchTracingOff) {
  widget_scene::Stream_Capture out(std::cout);
  Type_Control(window, "t");
  EXPECT_NE(out.Text().find(">>Now Tracing Interactors EVERYTHING\n"), std::string::npos) << out.Text();
  EXPECT_TRUE(Qv_Trace_Code_Is_On(Qv_TRACE_EVERYTHING));
  // Without this, the second search would also look through the text of the first key. The case of
  // the letter matters: "t" switches tracing on and "T" switches it off.
  out.Clear();
  Type_Control(window, "T");
  EXPECT_NE(out.Text().find(">>Tracing NO interactors\n"), std::string::npos) << out.Text();
  EXPECT_EQ(Qv_Inter_Trace_List.Length(), 0);
}

TEST_F(Trace_Menus, AnInteractorIsTracedByTheNameTypedInItsDialog) {
  Qv_Object plain = Qv_Root_Object.Create("trace_plain_object");
  dialog_scene::User user;
  // Starts as true, so that the check after the dialog fails if the step that reads the OK button
  // never runs.
  bool ok_for_a_plain_object = true;
  // The steps are lined up before Choose, because they act on the dialog that the choice opens.
  user.Then([] { dialog_scene::Type_In_Dialog("trace_plain_object"); })
      .Then([&] {
        const Qv_Object dialog = dialog_scene::Front_Modal_Window();
        ok_for_a_plain_object =
            static_cast<bool>(dialog_scene::Item_Labelled(dialog_scene::Button_Row_Of(dialog), "OK").Get(ACTIVE));
        // Thirty backspaces are more than enough to remove the 18 characters of
        // "trace_plain_object" before the interactor's name is typed. The newline at the end
        // completes the entry.
        dialog_scene::Type_In_Dialog(std::string(30, '\b') + "menu_traced_inter\n");
      });
  widget_scene::Stream_Capture out(std::cout);
  Choose(window, "Interactors", "Trace Interactor Named...");
  EXPECT_FALSE(ok_for_a_plain_object);
  EXPECT_TRUE(Traced(traced));
  plain.Destroy();
}

TEST_F(Trace_Menus, AcceleratorsPauseResumeAndStepTheAnimationClock) {
  Type_Control(window, "a");
  EXPECT_EQ(Qv_Timer_Clock_Mode(), Qv_Timer_Clock_Paused);
  Type_Control(window, "A");
  EXPECT_EQ(Qv_Timer_Clock_Mode(), Qv_Timer_Clock_Running);
  Type_Control(window, "s");
  // After a step the test asks just that the clock is not running, and leaves open which other
  // mode it is in.
  EXPECT_NE(Qv_Timer_Clock_Mode(), Qv_Timer_Clock_Running);
}

}  // namespace
