// The mouse in an inspector window, through the host queue: a right press
// on an object item shows that object, shifted in a new window 50 pixels
// lower right; a double click selects any item and aborts the edit its
// first press began; a value item is edited in place.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/point_in.h"
#include "inspector/inspector_slot_keys.h"
#include "inspector/inspector_window.h"
#include "inspector/printed_text.h"
#include "inspector/tests/view_lines.h"
#include "widgets/test_support/widget_scene.h"

namespace {

using namespace view_lines;
using Qv_Windows_Test::Button;

class Inspector_Mouse : public ::testing::Test {
 protected:
  void SetUp() override {
    prototype = Qv_Root_Object.Create("mouse_proto");
    object = prototype.Create("mouse_thing");
    object.Add(Qv_Register_Slot_Name("MOUSE_COUNT"), 3);
    window = make_inspector_window(object, 10, 20, 0);
    widget_scene::Settle();
  }
  void TearDown() override {
    for (const Qv_Object& open : std::vector<Qv_Object>(Qv_Inspector_Windows())) kill_window(open);
    prototype.Destroy();
  }
  // A point just inside the item's top left corner, in the window's coordinates.
  static void Middle_Of(const Qv_Object& item, const Qv_Object& in, int& x, int& y) {
    ASSERT_TRUE(Qv_Convert_Coordinates(item, 3, 3, in, x, y));
  }
  Qv_Object Item(const std::string& text) const { return view_lines::Item_Object(window, text); }
  void Press_On(const Qv_Object& item, Button button, bool shift = false) {
    int x = 0;
    int y = 0;
    Middle_Of(item, window, x, y);
    if (shift) Qv_Windows_Test::Hold(Qv_Windows_Test::Key_Shift);
    Qv_Windows_Test::Click(widget_scene::Host_Window(window), x, y, button);
    if (shift) Qv_Windows_Test::Let_Go(Qv_Windows_Test::Key_Shift);
    widget_scene::Deliver_Queued_Input();
  }

  Qv_Object prototype;
  Qv_Object object;
  Qv_Object window;
};

TEST_F(Inspector_Mouse, ARightPressOnAnObjectItemShowsItHere) {
  Press_On(Item(Qv_Inspector_Object_Text(prototype)), Button::Right);
  EXPECT_EQ(window.Get_Slot_Object(INSPECTING_OBJECT), prototype);
  EXPECT_EQ(Qv_Inspector_Windows().size(), 1u);
  // A label holds no object: nothing starts.
  Press_On(Item("Instance of "), Button::Right);
  EXPECT_EQ(window.Get_Slot_Object(INSPECTING_OBJECT), prototype);
}

TEST_F(Inspector_Mouse, AShiftedRightPressShowsItInANewWindowLowerRight) {
  Press_On(Item(Qv_Inspector_Object_Text(prototype)), Button::Right, true);
  ASSERT_EQ(Qv_Inspector_Windows().size(), 2u);
  const Qv_Object opened = Qv_Inspector_Windows().back();
  EXPECT_EQ(opened.Get_Slot_Object(INSPECTING_OBJECT), prototype);
  EXPECT_EQ(static_cast<int>(opened.Get(LEFT)), 60);
  EXPECT_EQ(static_cast<int>(opened.Get(TOP)), 70);
  EXPECT_EQ(window.Get_Slot_Object(INSPECTING_OBJECT), object);
}

TEST_F(Inspector_Mouse, ADoubleClickSelectsAndAbortsTheEditItsFirstPressBegan) {
  const Qv_Object value = Item("MOUSE_COUNT").Get_Slot_Object(VALUE_STRING_OBJECT);
  select_view_item(window, Qv_Object());
  int x = 0;
  int y = 0;
  Middle_Of(value, window, x, y);
  Qv_Windows_Test::Double_Click(widget_scene::Host_Window(window), x, y);
  widget_scene::Deliver_Queued_Input();
  EXPECT_EQ(window.Get_Slot_Object(SELECTED_ANY), value);
  EXPECT_TRUE(static_cast<bool>(value.Get(INVERT)));
  EXPECT_EQ(Qv_Windows_Test::Clipboard(), "3");
  // The edit the first press began is gone: the text is unchanged and no
  // cursor shows.
  EXPECT_EQ(std::string(Qv_String(value.Get(TEXT)).Text()), "3");
}

TEST_F(Inspector_Mouse, AValueIsEditedInPlace) {
  const Qv_Slot_Key key = Qv_Register_Slot_Name("MOUSE_COUNT");
  const Qv_Object value = Item("MOUSE_COUNT").Get_Slot_Object(VALUE_STRING_OBJECT);
  // The press puts the cursor before the "3".
  Press_On(value, Button::Left);
  Qv_Windows_Test::Type("42\n");
  widget_scene::Deliver_Queued_Input();
  EXPECT_EQ(static_cast<int>(object.Get(key)), 423);
  EXPECT_EQ(static_cast<int>(value.Get(CURSOR_INDEX)), -1);
}

}  // namespace
