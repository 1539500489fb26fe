// Tab and Shift-Tab between the text input widgets of a window, through
// the host queue: part order with wrap-around, inactive widgets skipped,
// the key-selection mark, unchanged texts abandoned and changed ones
// committed, a rejected number keeping the focus, and the remembered widget.
#include <gtest/gtest.h>

#include "interactors/commands/command.h"
#include "values_objects/lists/value_list.h"
#include "widgets/text_input/tab_traversal.h"
#include "widgets/text_input/tests/text_input_scene.h"
#include "widgets/text_input/text_input_prototypes.h"

namespace {

using text_input_scene::Is_Editing;
using text_input_scene::Text;
using text_input_scene::Window_Of_Text_Widgets;

// Each test starts with three text widgets stacked in one window and the tab interactor added
// after them. The scene settles before the window takes the focus, and no widget is being edited
// yet.
class Tab_Traversal : public ::testing::Test {
 protected:
  Tab_Traversal() : scene("tab_window", 320, 160) {
    a = scene.Add(Qv_Text_Input_Widget, "A", 10, 10);
    b = scene.Add(Qv_Text_Input_Widget, "B", 10, 50);
    c = scene.Add(Qv_Text_Input_Widget, "C", 10, 90);
    tab = Qv_Tab_To_Next_Widget_Interactor.Create();
    scene.window.Add_Part(tab);
    widget_scene::Settle();
    widget_scene::Focus(scene.window);
  }
  // Counts the commands recorded by the undo handler, so a test can tell a committed edit from an
  // abandoned one.
  int History_Length() const { return Qv_Value_List(scene.handler.Get(COMMAND)).Length(); }
  static bool Key_Selected(const Qv_Object& widget) { return static_cast<bool>(widget.Get(KEY_SELECTED)); }

  Window_Of_Text_Widgets scene;
  Qv_Object a, b, c, tab;
};

TEST_F(Tab_Traversal, The_List_Holds_The_Text_Widgets_In_Part_Order) {
  const Qv_Value_List list(tab.Get(LIST_OF_TEXT_WIDGETS));
  ASSERT_EQ(list.Length(), 3);
  EXPECT_EQ(Qv_Object(list.Get_Nth(0)), a);
  EXPECT_EQ(Qv_Object(list.Get_Nth(2)), c);
}

TEST_F(Tab_Traversal, With_Nothing_Edited_Tab_Starts_The_First_Widget_And_Marks_It) {
  Window_Of_Text_Widgets::Tap(Qv_Windows_Test::Key_Tab);
  EXPECT_TRUE(Is_Editing(a));
  EXPECT_TRUE(Key_Selected(a));
}

// The path is b by a click, then c, then round the end to a, then back round the start to c and on
// to b. Both wrap-arounds are covered by a list of three.
TEST_F(Tab_Traversal, Tab_Moves_Forward_And_Wraps_And_Shift_Tab_Moves_Back) {
  scene.Click_In_Box(b);
  ASSERT_TRUE(Is_Editing(b));
  Window_Of_Text_Widgets::Tap(Qv_Windows_Test::Key_Tab);
  EXPECT_TRUE(Is_Editing(c));
  EXPECT_FALSE(Is_Editing(b));
  EXPECT_TRUE(Key_Selected(c));
  Window_Of_Text_Widgets::Tap(Qv_Windows_Test::Key_Tab);
  EXPECT_TRUE(Is_Editing(a));
  // The key-selection mark must leave c together with the editing, so that one widget at a time
  // shows it.
  EXPECT_FALSE(Key_Selected(c));
  Window_Of_Text_Widgets::Shift_Tab();
  EXPECT_TRUE(Is_Editing(c));
  Window_Of_Text_Widgets::Shift_Tab();
  EXPECT_TRUE(Is_Editing(b));
}

// Shift-Tab from c goes back to b, finds it inactive and searches on forward from there, which
// leads to c again and not to a.
TEST_F(Tab_Traversal, An_Inactive_Widget_Is_Skipped_Forward_Also_For_Shift_Tab) {
  b.Get_Slot_Object(COMMAND).Set(ACTIVE, false);
  widget_scene::Settle();
  scene.Click_In_Box(c);
  ASSERT_TRUE(Is_Editing(c));
  Window_Of_Text_Widgets::Shift_Tab();
  EXPECT_FALSE(Is_Editing(b));
  EXPECT_TRUE(Is_Editing(c));
}

// With all three inactive the search has no widget to stop at, so this also shows that it ends.
TEST_F(Tab_Traversal, With_No_Widget_Active_Nothing_Starts) {
  for (const Qv_Object* widget : {&a, &b, &c}) widget->Get_Slot_Object(COMMAND).Set(ACTIVE, false);
  widget_scene::Settle();
  Window_Of_Text_Widgets::Tap(Qv_Windows_Test::Key_Tab);
  EXPECT_FALSE(Is_Editing(a) || Is_Editing(b) || Is_Editing(c));
}

// The first Tab edits a and the second leaves it unchanged, so the history stays at 0. Only b is
// typed into, and the third Tab takes the history to 1.
TEST_F(Tab_Traversal, Leaving_An_Unchanged_Text_Records_Nothing_And_A_Changed_One_Is_Committed) {
  Window_Of_Text_Widgets::Tap(Qv_Windows_Test::Key_Tab);
  ASSERT_TRUE(Is_Editing(a));
  Window_Of_Text_Widgets::Tap(Qv_Windows_Test::Key_Tab);
  EXPECT_EQ(History_Length(), 0);
  ASSERT_TRUE(Is_Editing(b));
  Window_Of_Text_Widgets::Type("typed");
  Window_Of_Text_Widgets::Tap(Qv_Windows_Test::Key_Tab);
  EXPECT_EQ(History_Length(), 1);
  EXPECT_EQ(Text(b.Get_Slot_Object(COMMAND).Get(VALUE)), "typed");
  EXPECT_TRUE(Is_Editing(c));
}

// Return ends the edit of b, so no widget is running at the last Tab. It still goes to c and does
// not begin again at a.
TEST_F(Tab_Traversal, After_An_Edit_Ends_Tab_Goes_On_From_The_Remembered_Widget) {
  Window_Of_Text_Widgets::Tap(Qv_Windows_Test::Key_Tab);
  Window_Of_Text_Widgets::Tap(Qv_Windows_Test::Key_Tab);
  ASSERT_TRUE(Is_Editing(b));
  Window_Of_Text_Widgets::Return();
  ASSERT_FALSE(Is_Editing(b));
  Window_Of_Text_Widgets::Tap(Qv_Windows_Test::Key_Tab);
  EXPECT_TRUE(Is_Editing(c));
  EXPECT_FALSE(Key_Selected(b));
}

TEST(Tab_Traversal_Numbers, A_Rejected_Number_Restores_The_Old_Text_And_Keeps_The_Focus) {
  Window_Of_Text_Widgets scene("tab_number_window", 320, 120);
  Qv_Object number = scene.Add(Qv_Number_Input_Widget, "N", 10, 10);
  Qv_Object other = scene.Add(Qv_Text_Input_Widget, "T", 10, 50);
  // The limits are 1 and 10, so the 11 typed below is too large. With the error dialog off, the
  // rejection is noticed by a beep.
  number.Set(VALUE_1, 1).Set(VALUE_2, 10).Set(USE_ERROR_DIALOG, false);
  Qv_Object tab = Qv_Tab_To_Next_Widget_Interactor.Create();
  scene.window.Add_Part(tab);
  widget_scene::Settle();
  // The beep counter may already have counted earlier beeps, so the test compares against its
  // value at this point.
  const int beeps = Qv_Windows_Test::Beeps();
  scene.Click_In_Box(number);
  ASSERT_TRUE(Is_Editing(number));
  Window_Of_Text_Widgets::Type("11");
  Window_Of_Text_Widgets::Tap(Qv_Windows_Test::Key_Tab);
  EXPECT_EQ(Qv_Windows_Test::Beeps(), beeps + 1);
  EXPECT_FALSE(Is_Editing(other));
  // The old value 0 comes back as it was, although it lies outside 1 to 10; it is not moved to the
  // nearest limit.
  EXPECT_EQ(static_cast<int>(number.Get(VALUE)), 0);
  EXPECT_EQ(Text(number.Get_Slot_Object(INTERNAL_TEXT_WIDGET_TEXT_OBJ).Get(TEXT)), "0");
}

}  // namespace
