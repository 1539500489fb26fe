// Text input and password widgets: the box and text geometry in each look,
// VALUE and the shown text tied both ways, presses on the label and in the
// box, a start from program code, a commit through the widget's command
// with its undo, and the replacement characters of the password widget.
#include <string>

#include <gtest/gtest.h>

#include "tests/support/row_names.h"

#include "graphics/core/standard_styles.h"
#include "graphics/text/text_objects.h"
#include "graphics/window/window_update.h"
#include "interactors/commands/command.h"
#include "interactors/core/interactor_types.h"
#include "values_objects/lists/value_list.h"
#include "widgets/foundation/explicit_widget_run.h"
#include "widgets/foundation/widget_prototypes.h"
#include "widgets/looks/widget_look.h"
#include "widgets/text_input/tests/text_input_scene.h"
#include "widgets/text_input/text_input_prototypes.h"
#include "windows_layer/drawonable/drawonable.h"
#include "windows_layer/styles/font.h"

namespace {

using quarvel_tests::PrintTo;
using text_input_scene::Int;
using text_input_scene::Is_Editing;
using text_input_scene::Text;
using text_input_scene::Window_Of_Text_Widgets;

// Measures the label with the window's own surface and the widget's LABEL_FONT, so the expected
// positions hold whatever font the machine supplies. Text_Extents fills in all five results, but
// just the width is needed here.
int Label_Width(const Qv_Object& window, const Qv_Object& widget, const char* label) {
  int width = 0, ascent = 0, descent = 0, left_bearing = 0, right_bearing = 0;
  Qv_Window_Drawonable(window)->Text_Extents(Qv_Font(widget.Get(LABEL_FONT)), label,
                                             static_cast<int>(std::string(label).size()), width, ascent, descent,
                                             left_bearing, right_bearing);
  return width;
}

// The expected margins of one look. Motif needs 2 more than the others beside the label, 2 more in
// the width and 4 more in the height, which is the room for a frame 2 pixels thick.
struct Look_Row {
  const char* name;
  Qv_Widget_Look look;
  int box_margin;     // from the label's right edge to the box
  int width_margin;   // of the text part inside the box, besides its left inset
  int height_margin;  // the Motif key-selection frame's room
};

class Text_Input_Geometry : public ::testing::TestWithParam<Look_Row> {};

// With a label 30 pixels wide, Motif puts the box at 34, the text at 37 and makes the text 150 -
// 34 - 8 = 108 wide. Windows and Macintosh give 32, 35 and 112.
TEST_P(Text_Input_Geometry, The_Box_Starts_After_The_Label_And_The_Text_Part_Fills_It) {
  const Look_Row& row = GetParam();
  Window_Of_Text_Widgets scene("geometry_window");
  Qv_Object widget = scene.Add(Qv_Text_Input_Widget, "Name", 10, 10);
  widget.Set(WIDGET_LOOK, Qv_Value::Of_Enum(Qv_Widget_Look_Type::ID, row.look));
  widget_scene::Settle();
  const Qv_Object text = widget.Get_Slot_Object(INTERNAL_TEXT_WIDGET_TEXT_OBJ);
  const int box_left = Int(widget, INTERNAL_TEXT_WIDGET_BOX_LEFT);

  EXPECT_EQ(box_left, Label_Width(scene.window, widget, "Name") + row.box_margin);
  EXPECT_EQ(Int(text, LEFT), box_left + 3);
  // The test sets no WIDTH, so 150 is what the prototype supplies, and the next check builds on
  // it.
  EXPECT_EQ(Int(widget, WIDTH), 150);
  EXPECT_EQ(Int(text, WIDTH), 150 - box_left - row.width_margin);
  // A string label counts as 8 high, so the text normally decides. A text 13 high gives 4 + 13 + 6
  // = 23 in Motif and 19 in the other looks.
  EXPECT_EQ(Int(widget, HEIGHT), std::max(8, row.height_margin + Int(text, HEIGHT) + 6));
  EXPECT_EQ(Int(text, TOP), (Int(widget, HEIGHT) - Int(text, HEIGHT)) / 2);
}

// The last argument turns each row's name into the test's suffix, so the names must be unique and
// made of characters GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(Looks, Text_Input_Geometry,
                         ::testing::Values(Look_Row{"Motif", Qv_MOTIF_LOOK, 4, 8, 4},
                                           Look_Row{"Windows", Qv_WINDOWS_LOOK, 2, 6, 0},
                                           Look_Row{"Macintosh", Qv_MACINTOSH_LOOK, 2, 6, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Without a window there is no surface to measure the label with, so both formulas return a fixed
// 10. The widget was put in no window, so the test destroys it itself.
TEST(Text_Input_Geometry_Without_Window, The_Box_And_Height_Fall_Back_To_Ten) {
  Qv_Object widget = Qv_Text_Input_Widget.Create("alone");
  EXPECT_EQ(Int(widget, INTERNAL_TEXT_WIDGET_BOX_LEFT), 10);
  EXPECT_EQ(Int(widget, HEIGHT), 10);
  widget.Destroy();
}

TEST(Text_Input_Drawing, The_Entry_Box_Is_White_Inside_And_The_Label_Left_Of_It_Is_Not_Editable_Ground) {
  Window_Of_Text_Widgets scene("drawing_window");
  Qv_Object widget = scene.Add(Qv_Text_Input_Widget, "Name", 10, 10);
  widget_scene::Settle();
  const int box_x = 10 + Int(widget, INTERNAL_TEXT_WIDGET_BOX_LEFT);
  const int middle_y = 10 + Int(widget, HEIGHT) / 2;
  // The widget is 150 wide and its text is empty, so 140 pixels in lies on the bare ground of the
  // box, near its right end.
  EXPECT_EQ(widget_scene::Pixel(scene.window, Int(widget, LEFT) + 140, middle_y),
            widget_scene::Colour_Of(Qv_White));
  // This point is on the top row of the box, since the widget's TOP is 10, and there the box's
  // edge is drawn and not its white inside.
  EXPECT_NE(widget_scene::Pixel(scene.window, box_x, 10), widget_scene::Colour_Of(Qv_White));
}

TEST(Text_Input_Drawing, The_Text_Of_An_Inactive_Widget_Is_Drawn_In_The_Gray_Stipple) {
  Window_Of_Text_Widgets scene("inactive_window");
  Qv_Object widget = scene.Add(Qv_Text_Input_Widget, "Name", 10, 10);
  const Qv_Object text = widget.Get_Slot_Object(INTERNAL_TEXT_WIDGET_TEXT_OBJ);
  // The styles are compared by their data pointers, which shows that the formula handed out the
  // shared standard style itself and not one that merely looks alike.
  EXPECT_EQ(Qv_Style(text.Get(LINE_STYLE)).Data(), Qv_Black.Data());
  // ACTIVE is switched off on the command, not on the widget. The widget's own ACTIVE follows it,
  // and the text's style formula reads that.
  widget.Get_Slot_Object(COMMAND).Set(ACTIVE, false);
  widget_scene::Settle();
  EXPECT_FALSE(static_cast<bool>(widget.Get(ACTIVE)));
  EXPECT_EQ(Qv_Style(text.Get(LINE_STYLE)).Data(), Qv_Widget_Gray_Stipple.Data());
}

// Checks both directions of the tie: the number 42 set as VALUE is shown as the string "42", and
// typed characters come back through the text part into VALUE.
TEST(Text_Input_Values, Typing_Changes_Value_And_Setting_Value_Shows_It_Printed) {
  Window_Of_Text_Widgets scene("value_window");
  Qv_Object widget = scene.Add(Qv_Text_Input_Widget, "Name", 10, 10);
  const Qv_Object text = widget.Get_Slot_Object(INTERNAL_TEXT_WIDGET_TEXT_OBJ);

  widget.Set(VALUE, 42);
  widget_scene::Settle();
  EXPECT_EQ(Text(text.Get(TEXT)), "42");

  // The text is emptied first so that the typed "abcd" is the whole result and does not mix with
  // the 42.
  widget.Set(VALUE, "");
  widget_scene::Settle();
  EXPECT_EQ(Text(text.Get(TEXT)), "");
  scene.Click_In_Box(widget);
  ASSERT_TRUE(Is_Editing(widget));
  Window_Of_Text_Widgets::Type("abcd");
  EXPECT_EQ(Text(text.Get(TEXT)), "abcd");
  EXPECT_EQ(Text(widget.Get(VALUE)), "abcd");
}

TEST(Text_Input_Presses, A_Press_On_The_Label_Does_Not_Edit_And_One_In_The_Box_Does) {
  Window_Of_Text_Widgets scene("press_window");
  Qv_Object widget = scene.Add(Qv_Text_Input_Widget, "Name", 10, 10);
  // With the widget at 10, x 12 is 2 pixels into the label and left of the box, where the hit test
  // returns no object to edit.
  scene.Click_At(12, 10 + Int(widget, HEIGHT) / 2);
  EXPECT_FALSE(Is_Editing(widget));
  scene.Click_In_Box(widget);
  EXPECT_TRUE(Is_Editing(widget));
}

// Starts every test with the value "old" already settled, so an undo has an earlier text to return
// to.
class Text_Input_Commit : public ::testing::Test {
 protected:
  Text_Input_Commit() : scene("commit_window") {
    widget = scene.Add(Qv_Text_Input_Widget, "Name", 10, 10);
    widget.Set(VALUE, "old");
    widget_scene::Settle();
  }
  int History_Length() const { return Qv_Value_List(scene.handler.Get(COMMAND)).Length(); }
  // Calls the handler's undo method straight from its slot, then settles so that the restored
  // value has reached the text part before a test reads it.
  void Undo() const {
    Qv_Object_Method(scene.handler.Get(PERFORM_UNDO))(scene.handler);
    widget_scene::Settle();
  }
  Window_Of_Text_Widgets scene;
  Qv_Object widget;
};

TEST_F(Text_Input_Commit, A_Start_From_Program_Code_Selects_The_Whole_Text_So_Typing_Replaces_It) {
  // The 0 means that no new value is given, so VALUE stays "old" and the pending delete covers
  // that text. Typing then gives "new" and not "oldnew".
  Qv_Explicit_Widget_Start(widget, Qv_Value(0));
  widget_scene::Settle();
  ASSERT_TRUE(Is_Editing(widget));
  const Qv_Object text = widget.Get_Slot_Object(INTERNAL_TEXT_WIDGET_TEXT_OBJ);
  EXPECT_TRUE(static_cast<bool>(text.Get(PENDING_DELETE)));
  Window_Of_Text_Widgets::Type("new");
  EXPECT_EQ(Text(widget.Get(VALUE)), "new");
}

// Follows a whole edit: Return ends it, the widget's command receives "new", the handler records
// one entry, and the undo brings "old" back to both the text part and VALUE.
TEST_F(Text_Input_Commit, Return_Gives_The_Command_The_Value_And_Records_It_And_Undo_Restores_The_Old_Text) {
  const Qv_Object command = widget.Get_Slot_Object(COMMAND);
  Qv_Explicit_Widget_Start(widget, Qv_Value(0));
  Window_Of_Text_Widgets::Type("new");
  Window_Of_Text_Widgets::Return();
  EXPECT_FALSE(Is_Editing(widget));
  EXPECT_EQ(Text(command.Get(VALUE)), "new");
  EXPECT_EQ(History_Length(), 1);

  Undo();
  EXPECT_EQ(Text(widget.Get_Slot_Object(INTERNAL_TEXT_WIDGET_TEXT_OBJ).Get(TEXT)), "old");
  EXPECT_EQ(Text(widget.Get(VALUE)), "old");
}

TEST(Password_Input, The_Text_Is_Kept_But_Shown_As_Replacement_Characters) {
  Window_Of_Text_Widgets scene("password_window");
  Qv_Object widget = scene.Add(Qv_Password_Input_Widget, "Password", 10, 10);
  const Qv_Object text = widget.Get_Slot_Object(INTERNAL_TEXT_WIDGET_TEXT_OBJ);
  EXPECT_TRUE(text.Derives_From(Qv_Hidden_Text));
  EXPECT_EQ(Text(widget.Get_Slot_Object(COMMAND).Get(LABEL)), "Password");
  scene.Click_In_Box(widget);
  Window_Of_Text_Widgets::Type("secret");
  EXPECT_EQ(Text(widget.Get(VALUE)), "secret");
  // Ends the edit, so that both password widgets are idle when their pixels are compared.
  Window_Of_Text_Widgets::Return();

  // The hidden text draws the same picture for any text of the same length.
  Window_Of_Text_Widgets other("password_window_2");
  // The twin has the same place and label, and "xyzzyq" has six characters like "secret", so the
  // two pictures must agree.
  Qv_Object twin = other.Add(Qv_Password_Input_Widget, "Password", 10, 10);
  twin.Set(VALUE, "xyzzyq");
  widget_scene::Settle();
  const int y = 10 + Int(widget, HEIGHT) / 2;
  // Compares one row through the middle of the widget, from the text's left edge, 3 pixels inside
  // the box, up to x 149.
  for (int x = 10 + Int(widget, INTERNAL_TEXT_WIDGET_BOX_LEFT) + 3; x < 150; ++x) {
    ASSERT_EQ(widget_scene::Pixel(scene.window, x, y), widget_scene::Pixel(other.window, x, y)) << "at x " << x;
  }
}

}  // namespace
