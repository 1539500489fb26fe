// Undo and redo buttons (one-shot interactors whose commands are never
// recorded) beside a list-toggle choice in a window with a multiple undo
// handler, driven by clicks injected through the host queue; then a
// selective undo of the oldest choice.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "graphics/groups/aggregates.h"
#include "graphics/loop/main_loop.h"
#include "graphics/shapes/standard_shapes.h"
#include "graphics/window/window_update.h"
#include "windows_layer/testing/windows_test.h"
#include "interactors/choice/choice_interactors.h"
#include "interactors/commands/command.h"
#include "interactors/commands/undo_handlers.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/interactor_types.h"
#include "interactors/core/where_tests.h"
#include "interactors/tests/interactor_scene.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/values/enum_type.h"
#include "values_objects/values/shared_string.h"
#include "windows_layer/drawonable/drawonable.h"

namespace {

constexpr int missing_as_zero = Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero;

// "A", "[A B]", "[]" (an empty list or a zero) for the choice values here.
std::string Describe(const Qv_Value& value) {
  if (Qv_Object::Value_Is_Object(value)) return Qv_Object(value).Get_Name();
  if (!Qv_Value_List::Is_List(value) && value.Is_Nonzero()) return "other";
  const Qv_Value_List list(value);
  std::string text = "[";
  for (int i = 0; i < list.Length(); ++i) {
    text += (i > 0 ? " " : "") + Describe(list.Get_Nth(i));
  }
  return text + "]";
}

// The handler operation of the window's undo or redo button: it asks the
// allowed slot first, as a widget would.
void perform_undo_of_window(Qv_Object command) {
  const Qv_Object handler = Qv_Undo_Handler_Of(command.Get_Slot_Object(SAVED_OLD_OWNER));
  if (handler.Get_Slot_Object(UNDO_ALLOWED).Valid()) {
    Qv_Object_Method(handler.Get(PERFORM_UNDO))(handler);
  }
}
void perform_redo_of_window(Qv_Object command) {
  const Qv_Object handler = Qv_Undo_Handler_Of(command.Get_Slot_Object(SAVED_OLD_OWNER));
  if (handler.Get_Slot_Object(REDO_ALLOWED).Valid()) {
    Qv_Object_Method(handler.Get(PERFORM_REDO))(handler);
  }
}
Qv_Registered_Method<Qv_Object_Method_Type> perform_undo_wrapper(perform_undo_of_window,
                                                                 "test_perform_undo_of_window");
Qv_Registered_Method<Qv_Object_Method_Type> perform_redo_wrapper(perform_redo_of_window,
                                                                 "test_perform_redo_of_window");

//   +------------------------------------------+
//   |  [A]   [B]                  [undo] [redo] |
//   +------------------------------------------+
class List_Toggle_With_Undo : public ::testing::Test {
 protected:
  void SetUp() override {
    window = interactor_scene::Shown_Window("toggle_window", 20, 20, 240, 60);
    handler = Qv_Multiple_Undo_Object.Create("toggle_history");
    window.Set(UNDO_HANDLER, handler);
    choices = Qv_Group.Create("choices");
    choices.Set(LEFT, 0).Set(TOP, 0).Set(WIDTH, 120).Set(HEIGHT, 60);
    window.Add_Part(choices);
    a = Box("A", choices, 10);
    b = Box("B", choices, 60);
    toggler = Qv_Choice_Interactor.Create("toggler");
    toggler.Set(HOW_SET, Qv_Value(Qv_Enum_Holder<Qv_Choice_How_Set_Type>(Qv_CHOICE_LIST_TOGGLE)))
        .Set(START_WHERE_TEST, Qv_Inter_In_Part.Get_Wrapper());
    choices.Add_Part(toggler);
    undo_button = Button("undo", 150, &perform_undo_wrapper);
    redo_button = Button("redo", 200, &perform_redo_wrapper);
    interactor_scene::Settle();
  }
  void TearDown() override {
    window.Destroy();
    handler.Destroy();
    Qv_Update_Display();
  }

  static Qv_Object Box(const char* name, const Qv_Object& owner, int left) {
    const Qv_Object box = Qv_Rectangle.Create(name);
    box.Set(LEFT, left).Set(TOP, 10).Set(WIDTH, 30).Set(HEIGHT, 30);
    owner.Add_Part(box);
    return box;
  }
  // A box with a one-shot interactor whose command runs the method and is
  // never recorded itself.
  Qv_Object Button(const char* name, int left, const Qv_Method_Wrapper* method) {
    const Qv_Object button = Box(name, window, left);
    const Qv_Object presser = Qv_One_Shot_Interactor.Create();
    const Qv_Object command = presser.Get_Slot_Object(COMMAND);
    command.Set(DO_METHOD, method).Set(IMPLEMENTATION_PARENT, -1);
    button.Add_Part(presser);
    return button;
  }

  // Clicks at the point of the window's client area and runs the event
  // steps that deliver what the click queued.
  void Click(int x, int y) {
    Qv_Windows_Test::Click(Qv_Window_Drawonable(window)->window, x, y);
    while (Qv_Windows_Test::Queue_Length() > 0) Qv_Run_Event_Step(false);
    interactor_scene::Settle();
  }
  void Click_On(const Qv_Object& box) {
    Click(static_cast<int>(box.Get(LEFT)) + 15, static_cast<int>(box.Get(TOP)) + 15);
  }

  std::vector<std::string> History_Values() const {
    std::vector<std::string> values;
    Qv_Value_List history(handler.Get(COMMAND));
    for (history.Move_First(); !history.No_Current_Item(); history.Move_Next()) {
      Qv_Object lowest(history.Get());
      while (lowest.Get_Slot_Object(INTERNAL_IMPLEMENTATION_CHILD, missing_as_zero).Valid()) {
        lowest = lowest.Get_Slot_Object(INTERNAL_IMPLEMENTATION_CHILD);
      }
      values.push_back(Describe(lowest.Get(VALUE)));
    }
    return values;
  }
  std::string Selected() const {
    std::string text;
    for (const Qv_Object& box : {a, b}) {
      if (box.Get(SELECTED, missing_as_zero).Is_Nonzero()) text += box.Get_Name();
    }
    return text.empty() ? "none" : text;
  }

  Qv_Object window, handler, choices, a, b, toggler, undo_button, redo_button;
};

struct Toggle_Step {
  const char* click;  // "A", "B", "undo" or "redo"
  const char* value;
  const char* selected;
  std::vector<std::string> history;  // each entry's recorded VALUE, newest first
  bool can_redo;                     // a command waits for redo
};

TEST_F(List_Toggle_With_Undo, ClicksToggleTheListAndUndoAndRedoWalkBack) {
  const Toggle_Step steps[] = {
      {"A", "[A]", "A", {"[A]"}, false},
      {"B", "[A B]", "AB", {"[A B]", "[A]"}, false},
      {"A", "[B]", "B", {"[B]", "[A B]", "[A]"}, false},
      {"B", "[]", "none", {"[]", "[B]", "[A B]", "[A]"}, false},
      {"undo", "[B]", "B", {"[B]", "[A B]", "[A]"}, true},
      {"undo", "[A B]", "AB", {"[A B]", "[A]"}, true},
      {"redo", "[B]", "B", {"[B]", "[A B]", "[A]"}, false},
      {"redo", "[B]", "B", {"[B]", "[A B]", "[A]"}, false},  // nothing waits: no change
      {"undo", "[A B]", "AB", {"[A B]", "[A]"}, true},
      {"A", "[B]", "B", {"[B]", "[A B]", "[A]"}, false},  // a new choice ends the redo
  };
  for (const Toggle_Step& step : steps) {
    const std::string click = step.click;
    SCOPED_TRACE(click);
    Click_On(click == "A" ? a : click == "B" ? b : click == "undo" ? undo_button : redo_button);
    EXPECT_EQ(Describe(toggler.Get(VALUE)), step.value);
    EXPECT_EQ(Selected(), step.selected);
    EXPECT_EQ(History_Values(), step.history);
    EXPECT_EQ(handler.Get_Slot_Object(REDO_ALLOWED).Valid(), step.can_redo);
  }

  // Selective undo of the oldest choice (nothing chosen -> [A]) makes the
  // choice empty again and is recorded as the newest command.
  Qv_Value_List history(handler.Get(COMMAND));
  const Qv_Object oldest(history.Get_Nth(history.Length() - 1));
  EXPECT_EQ(Qv_String(oldest.Get(LABEL)).Text(), std::string("Choice"));
  ASSERT_TRUE(Qv_Selective_Allowed_Method(handler.Get(SELECTIVE_UNDO_ALLOWED))(oldest));
  Qv_Handler_Selective_Undo_Method(handler.Get(SELECTIVE_UNDO_METHOD))(handler, oldest);
  interactor_scene::Settle();
  EXPECT_EQ(Describe(toggler.Get(VALUE)), "[]");
  EXPECT_EQ(Selected(), "none");
  EXPECT_EQ(History_Values().size(), 4u);
  const Qv_Object newest = handler.Get_Slot_Object(UNDO_ALLOWED);
  EXPECT_EQ(Qv_String(newest.Get(LABEL)).Text(), std::string("Undo Choice"));

  // Hidden choices can no longer be undone selectively.
  a.Set(VISIBLE, false);
  interactor_scene::Settle();
  EXPECT_FALSE(Qv_Selective_Allowed_Method(handler.Get(SELECTIVE_UNDO_ALLOWED))(oldest));
}

}  // namespace
