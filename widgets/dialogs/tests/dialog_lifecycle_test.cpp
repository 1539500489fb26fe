// Where dialogs come from and where they go: the free lists (two alerts in a
// row share one dialog, a nested one gets a second), placement with the
// centring value on either axis, the least size, a modal dialog keeping
// input from the other windows and giving the keys back once closed, a
// rejected number shown in an alert, and the about box built on first use.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/row_names.h"

#include "widgets/buttons/button_prototypes.h"
#include "widgets/dialogs/about_box.h"
#include "widgets/dialogs/dialog_calls.h"
#include "widgets/dialogs/dialog_prototypes.h"
#include "widgets/dialogs/tests/dialog_scene.h"
#include "widgets/text_input/tests/text_input_scene.h"
#include "widgets/text_input/text_input_prototypes.h"
#include "windows_layer/entry/toolkit_directory.h"

namespace {

using dialog_scene::Front_Modal_Window;
using dialog_scene::Prompt_Of;
using dialog_scene::Lines;
using dialog_scene::User;
using quarvel_tests::PrintTo;

// Looks up the front modal window at the moment of the call, so with nested alerts it closes the
// inner one first. It must run inside a User() step, because the call that shows the alert does
// not return until the alert is dismissed.
void Dismiss() { dialog_scene::Click_On(dialog_scene::Alert_Ok_Button(Front_Modal_Window())); }

// The free list is emptied first so that the final count of 1 comes from these two alerts alone
// and not from dialogs left by earlier tests.
TEST(Alert_Free_List, Two_Alerts_In_A_Row_Share_One_Dialog_Showing_Only_Its_Own_Lines) {
  qv_release_dialog_free_lists();
  Qv_Object first, second;
  std::string first_prompt, second_prompt;
  // The user's step is queued before the alert is shown, since the display call blocks. The prompt
  // is read before Dismiss, while the dialog still holds these lines.
  User().Then([&] {
    first = Front_Modal_Window();
    first_prompt = Prompt_Of(first);
    Dismiss();
  });
  Qv_Display_Alert(Lines({"one", "two"}), 10, 10, true);
  User().Then([&] {
    second = Front_Modal_Window();
    second_prompt = Prompt_Of(second);
    Dismiss();
  });
  Qv_Display_Alert(Lines({"three"}), 10, 10, true);
  EXPECT_EQ(first, second);
  // Prompt_Of joins the lines with "|", so "one" and "two" read as "one|two". The plain "three"
  // after it shows that reuse replaced both old lines instead of adding to them.
  EXPECT_EQ(first_prompt, "one|two");
  EXPECT_EQ(second_prompt, "three");
  EXPECT_EQ(qv_idle_alert_dialogs().Length(), 1);
}

// The inner alert is shown from within the outer one's user step, so the outer dialog is still in
// use when the inner one is requested and cannot be handed out again.
TEST(Alert_Free_List, A_Nested_Alert_Gets_A_Second_Dialog_And_Both_Come_Back) {
  qv_release_dialog_free_lists();
  Qv_Object outer, inner;
  User().Then([&] {
    outer = Front_Modal_Window();
    User().Then([&] {
      inner = Front_Modal_Window();
      Dismiss();
    });
    // Returns only once the inner step has dismissed its alert. The Dismiss after it therefore
    // finds the outer dialog in front again and ends the outer wait.
    Qv_Display_Alert_Text(Qv_String("inner"), 40, 40, true);
    Dismiss();
  });
  Qv_Display_Alert_Text(Qv_String("outer"), 10, 10, true);
  ASSERT_TRUE(outer.Valid());
  ASSERT_TRUE(inner.Valid());
  EXPECT_NE(outer, inner);
  EXPECT_EQ(qv_idle_alert_dialogs().Length(), 2);
}

// One call of qv_place_dialog: x and y are passed as they stand, and each flag tells whether that
// axis holds the centring value, so that the expected edge is computed instead of being compared
// with x or y.
struct Placement_Row {
  const char* name;
  int x, y;
  bool x_centred, y_centred;
};

class Dialog_Placement : public ::testing::TestWithParam<Placement_Row> {};

TEST_P(Dialog_Placement, Centres_On_The_Screen_Along_Each_Axis_Given_The_Centring_Value) {
  const Placement_Row& row = GetParam();
  Qv_Object dialog = Qv_Alert_Dialog.Create();
  // The line is set before placing, because centring depends on the dialog's size and the size
  // depends on the prompt.
  dialog.Set(ITEMS, Lines({"A line long enough to make the dialog wider than its least width"}));
  qv_place_dialog(dialog, row.x, row.y);
  const int width = static_cast<int>(dialog.Get(WIDTH)), height = static_cast<int>(dialog.Get(HEIGHT));
  const int screen_width = static_cast<int>(Qv_Screen.Get(WIDTH));
  const int screen_height = static_cast<int>(Qv_Screen.Get(HEIGHT));
  // Integer division rounds an odd remainder down: a dialog 301 wide on a screen 1000 wide is
  // expected at 699 / 2 = 349.
  EXPECT_EQ(static_cast<int>(dialog.Get(LEFT)), row.x_centred ? (screen_width - width) / 2 : row.x);
  EXPECT_EQ(static_cast<int>(dialog.Get(TOP)), row.y_centred ? (screen_height - height) / 2 : row.y);
  dialog.Destroy();
}

INSTANTIATE_TEST_SUITE_P(Table, Dialog_Placement,
                         ::testing::Values(Placement_Row{"both_given", 30, 40, false, false},
                                           Placement_Row{"x_centred", Qv_CENTER_DIALOG, 40, true, false},
                                           Placement_Row{"y_centred", 30, Qv_CENTER_DIALOG, false, true},
                                           Placement_Row{"both_centred", Qv_CENTER_DIALOG, Qv_CENTER_DIALOG, true,
                                                         true}),
                         [](const ::testing::TestParamInfo<Placement_Row>& info) { return std::string(info.param.name); });

TEST(Dialog_Size, Is_At_Least_120_By_75_And_Otherwise_Its_Parts_Plus_Offsets) {
  Qv_Object empty = Qv_Alert_Dialog.Create();  // only the OK button
  EXPECT_EQ(static_cast<int>(empty.Get(WIDTH)), 120);
  EXPECT_EQ(static_cast<int>(empty.Get(HEIGHT)), 75);
  Qv_Object tall = Qv_Alert_Dialog.Create();
  tall.Set(ITEMS, Lines({"A line long enough to make the dialog wider", "2", "3", "4", "5", "6"}));
  const Qv_Object group = dialog_scene::Group_Of(tall);
  // The 10 is an offset of 5 on both sides, so a group 200 wide gives a window 210 wide. The same
  // 5 appears below as the group's LEFT and TOP.
  EXPECT_EQ(static_cast<int>(tall.Get(WIDTH)), static_cast<int>(group.Get(WIDTH)) + 10);
  EXPECT_EQ(static_cast<int>(tall.Get(HEIGHT)), static_cast<int>(group.Get(HEIGHT)) + 10);
  // Shows that the long line and six rows really pass the least size; otherwise the minimum, not
  // the parts, would decide the window's size.
  EXPECT_GT(static_cast<int>(tall.Get(WIDTH)), 120);
  EXPECT_GT(static_cast<int>(tall.Get(HEIGHT)), 75);
  // The group is centred in the window, within the offsets.
  EXPECT_EQ(static_cast<int>(group.Get(LEFT)), 5);
  EXPECT_EQ(static_cast<int>(group.Get(TOP)), 5);
  empty.Destroy();
  tall.Destroy();
}

TEST(Modal_Dialog, Keeps_Presses_From_Other_Windows_And_Beeps) {
  text_input_scene::Window_Of_Text_Widgets scene("behind_the_alert");
  const Qv_Object button = scene.Add(Qv_Button, "Behind", 20, 20);
  int beeps_before = 0, beeps_after = 0;
  User()
      .Then([&] {
        // The pointer is moved before the beeps are counted, so that the difference covers only
        // the press and its release.
        Qv_Windows_Test::Move_Pointer_In(scene.Host(), button_scene::Window_Of_Buttons::Centre_X(button),
                                         button_scene::Window_Of_Buttons::Centre_Y(button));
        beeps_before = Qv_Windows_Test::Beeps();
        Qv_Windows_Test::Press(Qv_Windows_Test::Button::Left);
      })
      .Then([&] {
        // The release is a step of its own, and the count is read one step later still, so a beep
        // caused by the release would be included and make the difference 2.
        Qv_Windows_Test::Release(Qv_Windows_Test::Button::Left);
      })
      .Then([&] {
        beeps_after = Qv_Windows_Test::Beeps();
        Dismiss();
      });
  Qv_Display_Alert_Text(Qv_String("Wait."), 300, 300, true);
  EXPECT_EQ(beeps_after, beeps_before + 1);  // the press; the release is kept back silently
  EXPECT_EQ(Qv_Value_List(scene.handler.Get(COMMAND)).Length(), 0);  // the button did nothing
}

// Closing a dialog gives the keyboard back to the window that had it, so
// that typing goes on in the field being edited there.
TEST(Modal_Dialog, Gives_The_Keys_Back_To_The_Window_Typed_In_Once_Dismissed_By_Return) {
  text_input_scene::Window_Of_Text_Widgets scene("typing_behind_the_alert");
  const Qv_Object field = scene.Add(Qv_Text_Input_Widget, "Name", 10, 10);
  scene.Click_In_Box(field);
  scene.Type("Ad");
  // The second time the alert, hidden since, is shown again and takes the
  // keys from the window.
  for (const char* typed : {"a", "m"}) {
    User().Then([] { dialog_scene::Type_In_Dialog("\n"); });
    Qv_Display_Alert_Text(Qv_String("Saved."), 300, 300, true);
    // The alert must have left the modal list before typing resumes, or the next letter would be
    // kept from the window behind.
    EXPECT_EQ(Qv_Modal_Window_List.Length(), 0);
    scene.Type(typed);
  }
  // Built up as "Ad", then "a" after the first alert and "m" after the second. The text object is
  // read because no RETURN was typed into the field, so its editing is still going on.
  EXPECT_EQ(text_input_scene::Text(field.Get_Slot_Object(INTERNAL_TEXT_WIDGET_TEXT_OBJ).Get(TEXT)), "Adam");
}

struct Number_Alert_Row {
  const char* name;
  bool use_error_dialog;
  bool alert_shown;
};

class Rejected_Number : public ::testing::TestWithParam<Number_Alert_Row> {};

TEST_P(Rejected_Number, Shows_Its_Message_In_An_Alert_Or_Only_Beeps) {
  const Number_Alert_Row& row = GetParam();
  text_input_scene::Window_Of_Text_Widgets scene("numbers");
  const Qv_Object field = scene.Add(Qv_Number_Input_Widget, "Count", 10, 10);
  // VALUE_1 and VALUE_2 are the lowest and highest numbers accepted, so the 12 typed below is over
  // the limit of 9.
  field.Set(USE_ERROR_DIALOG, row.use_error_dialog).Set(VALUE_1, 1).Set(VALUE_2, 9);
  std::string shown;
  // The step is queued only when an alert is expected: without one there is no modal window to
  // read or dismiss, and with one nothing else would end its wait.
  if (row.alert_shown) {
    User().Then([&] {
      shown = Prompt_Of(Front_Modal_Window());
      Dismiss();
    });
  }
  const int beeps = Qv_Windows_Test::Beeps();
  scene.Click_In_Box(field);
  scene.Type("12\n");
  EXPECT_EQ(Qv_Windows_Test::Beeps(), beeps + 1);
  EXPECT_EQ(shown, row.alert_shown ? "Value must be between 1 and 9" : "");
  // The rejected 12 never reaches VALUE. It still reads 0, although 0 itself lies outside 1 to 9.
  EXPECT_EQ(static_cast<int>(field.Get(VALUE)), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, Rejected_Number,
                         ::testing::Values(Number_Alert_Row{"with_the_error_dialog", true, true},
                                           Number_Alert_Row{"without_it", false, false}),
                         [](const ::testing::TestParamInfo<Number_Alert_Row>& info) {
                           return std::string(info.param.name);
                         });

// QUARVEL_DIR pointed somewhere else for the test's span.
class Toolkit_Directory {
 public:
  // The last argument makes setenv replace a value that is already there.
  explicit Toolkit_Directory(const char* directory) { setenv("QUARVEL_DIR", directory, 1); }
  ~Toolkit_Directory() { unsetenv("QUARVEL_DIR"); }
};

TEST(About_Box, Without_Its_Picture_Shows_The_Alert_And_A_Later_Request_Builds_It) {
  // Drops a window built earlier, so that the command has to look for the picture again under the
  // changed directory.
  qv_release_about_quarvel_window();
  std::string alert;
  {
    Toolkit_Directory nowhere("/nonexistent-quarvel-directory");
    User().Then([&] {
      alert = Prompt_Of(Front_Modal_Window());
      Dismiss();
    });
    Qv_Object about = Qv_About_Quarvel_Command.Create();
    // The command's method is fetched and called directly, with the command as its argument, so no
    // button or menu is needed to show the box.
    const Qv_Object_Method show(about.Get(DO_METHOD));
    show(about);
    about.Destroy();
    EXPECT_FALSE(qv_about_quarvel_window().Valid());
  }
  EXPECT_EQ(alert, "Can't find About Quarvel Picture");
  // The changed directory ended with the block above, so this request can find the picture. A
  // failed attempt must not be remembered, while a successful one is: the next call gives the same
  // window.
  const Qv_Object window = qv_about_quarvel_window();
  ASSERT_TRUE(window.Valid());
  EXPECT_EQ(qv_about_quarvel_window(), window);
}

TEST(About_Box, Keeps_The_Pictures_Size_And_Is_Dismissed_By_A_Press_Or_Return) {
  const Qv_Object window = qv_about_quarvel_window();
  ASSERT_TRUE(window.Valid());
  EXPECT_EQ(static_cast<int>(window.Get(WIDTH)), 600);
  EXPECT_EQ(static_cast<int>(window.Get(HEIGHT)), 310);
  // Both passes use the same window, so the second also shows that a dismissed box can be brought
  // up again.
  for (const bool by_press : {true, false}) {
    SCOPED_TRACE(by_press ? "press" : "RETURN");
    Qv_Object about = Qv_About_Quarvel_Command.Create();
    bool shown = false;
    User()
        .Then([&] {
          shown = Front_Modal_Window() == window;
          // Resizing to 300 by 200 while the box is up must have no lasting effect: the size read
          // after dismissal is 600 by 310 again.
          Qv_Windows_Test::User_Resize(widget_scene::Host_Window(window), {300, 200});
        })
        .Then([&] {
          if (by_press) {
            Qv_Windows_Test::Click(widget_scene::Host_Window(window), 50, 50);
          } else {
            Qv_Windows_Test::Move_Pointer({1000, 760});  // outside the window
            Qv_Windows_Test::Type("\n");
          }
        });
    const Qv_Object_Method show(about.Get(DO_METHOD));
    show(about);
    about.Destroy();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(static_cast<bool>(window.Get(VISIBLE)));
    EXPECT_EQ(static_cast<int>(window.Get(WIDTH)), 600);
    EXPECT_EQ(static_cast<int>(window.Get(HEIGHT)), 310);
  }
}

}  // namespace
