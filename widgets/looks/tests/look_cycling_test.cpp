// The look-cycling key typed through the host queue: every widget that
// follows the default look is redrawn in the next look, in whichever window
// the key is typed; a widget with a constant look stays as it is.
#include "widgets/looks/look_cycling.h"

#include <gtest/gtest.h>

#include "graphics/core/standard_styles.h"
#include "widgets/foundation/widget_prototypes.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/looks/border_rectangle.h"
#include "widgets/looks/computed_colors.h"
#include "widgets/test_support/widget_scene.h"

namespace {

using widget_scene::Colour_Of;
using widget_scene::Pixel;

// Sets up two windows with three boxes: one in each window that follows the default look, and one
// beside the first with a look of its own. The default look lives on the screen object, which all
// tests of the program share, so it is saved before the test and put back after it.
class Look_Cycling : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_look = Qv_Screen.Get(WIDGET_LOOK);
    // Every test starts from the Windows look, whatever an earlier one left on the screen.
    qv_set_default_widget_look(Qv_WINDOWS_LOOK);
    first = widget_scene::Shown_Window("first_cycling_window", 20, 20, 120, 60);
    second = widget_scene::Shown_Window("second_cycling_window", 200, 20, 120, 60);
    following = Box(first, 10);
    constant = Box(first, 60);
    // A value set on the box itself takes the place of the look it would otherwise follow.
    constant.Set(WIDGET_LOOK, Qv_Widget_Look_Value(Qv_MOTIF_LOOK));
    elsewhere = Box(second, 10);
    widget_scene::Settle();
  }
  void TearDown() override {
    // The windows go first, so no box of this test is left to follow the look being put back.
    first.Destroy();
    second.Destroy();
    Qv_Screen.Set(WIDGET_LOOK, saved_look);
    widget_scene::Settle();
  }

  // The boxes are 40 by 40 with their top at 10. At left 10 and 60 they cover 10 to 49 and 60 to
  // 99, so two fit side by side in a window 120 wide.
  static Qv_Object Box(const Qv_Object& window, int left) {
    Qv_Object box = Qv_Border_Rectangle.Create();
    box.Set(LEFT, left).Set(TOP, 10).Set(WIDTH, 40).Set(HEIGHT, 40);
    window.Add_Part(box);
    return box;
  }
  // The face in the middle and the top-left corner, which tell the looks apart.
  static std::pair<Qv_Host_Colour, Qv_Host_Colour> Drawn(const Qv_Object& window, const Qv_Object& box) {
    // The centre of a box is 20 in from its left and top edges, which is y = 30 for a top at 10.
    // Another size or top in Box needs other numbers here.
    const int left = static_cast<int>(box.Get(LEFT));
    return {Pixel(window, left + 20, 30), Pixel(window, left, 10)};
  }
  // The boxes set no fill style, so the expected colours come from the purple record. Motif and
  // Windows share the face colour, so only the corner tells them apart: high for Motif, back for
  // Windows. Macintosh takes plain black and white whatever the record holds.
  static std::pair<Qv_Host_Colour, Qv_Host_Colour> Expected(Qv_Widget_Look look) {
    const Computed_Colors_Record record = Computed_Colors_Record::For_Style(Qv_Quarvel_Purple);
    switch (look) {
      case Qv_MOTIF_LOOK: return {Colour_Of(record->fore), Colour_Of(record->high)};
      case Qv_WINDOWS_LOOK: return {Colour_Of(record->fore), Colour_Of(record->back)};
      case Qv_MACINTOSH_LOOK: return {Colour_Of(Qv_White), Colour_Of(Qv_Black)};
    }
    return {};
  }

  Qv_Value saved_look;
  Qv_Object first, second, following, constant, elsewhere;
};

// The order is Windows, Macintosh, Motif and Windows again, or 1, 2, 0, 1 as numbers. The first
// press goes to one window and the other two to the second, and both windows are checked after
// each press.
TEST_F(Look_Cycling, Steps_Every_Default_Look_Widget_And_Three_Presses_Return) {
  ASSERT_EQ(Drawn(first, following), Expected(Qv_WINDOWS_LOOK));
  widget_scene::Focus(first);
  widget_scene::Type_Look_Cycling_Key();
  EXPECT_EQ(Qv_Checked_Look(Qv_Screen.Get(WIDGET_LOOK)), Qv_MACINTOSH_LOOK);
  EXPECT_EQ(Drawn(first, following), Expected(Qv_MACINTOSH_LOOK));
  EXPECT_EQ(Drawn(second, elsewhere), Expected(Qv_MACINTOSH_LOOK));
  // The box with its own look is checked while the default is Macintosh and again when it is
  // Windows. After the second press the default is Motif as well, so a check there would prove
  // nothing.
  EXPECT_EQ(Drawn(first, constant), Expected(Qv_MOTIF_LOOK));

  widget_scene::Focus(second);
  widget_scene::Type_Look_Cycling_Key();
  // Reads the look from the widget group this time, to show that the prototype follows the
  // screen's value.
  EXPECT_EQ(Qv_Checked_Look(Qv_Widget_Group.Get(WIDGET_LOOK)), Qv_MOTIF_LOOK);
  EXPECT_EQ(Drawn(first, following), Expected(Qv_MOTIF_LOOK));
  EXPECT_EQ(Drawn(second, elsewhere), Expected(Qv_MOTIF_LOOK));

  widget_scene::Type_Look_Cycling_Key();
  EXPECT_EQ(Qv_Checked_Look(Qv_Screen.Get(WIDGET_LOOK)), Qv_WINDOWS_LOOK);
  EXPECT_EQ(Drawn(first, following), Expected(Qv_WINDOWS_LOOK));
  EXPECT_EQ(Drawn(second, elsewhere), Expected(Qv_WINDOWS_LOOK));
  EXPECT_EQ(Drawn(first, constant), Expected(Qv_MOTIF_LOOK));
}

// Had the key cycled, the screen would hold the Macintosh look, the one after Windows.
TEST_F(Look_Cycling, The_Key_Without_Alt_Does_Not_Cycle) {
  widget_scene::Focus(first);
  widget_scene::Type_With("L", true);
  EXPECT_EQ(Qv_Checked_Look(Qv_Screen.Get(WIDGET_LOOK)), Qv_WINDOWS_LOOK);
}

// The statement runs in a child process, so the bad value never reaches the screen object of the
// other tests. The method is called directly with a null object, so no window or key press is
// needed.
TEST(Look_Cycling_Death, A_Default_Look_Of_Another_Type_Stops_The_Cycle) {
  EXPECT_DEATH(
      {
        Qv_Screen.Set(WIDGET_LOOK, 4);
        Qv_Object_Method(Qv_Value(&qv_cycle_widget_look))(Qv_Object());
      },
      "\\*\\* Tried to assign a Qv_Widget_Look enum with a non Qv_Widget_Look wrapper: 4");
}

// Here the value has the right type and only its number, 5, is wrong. It gets through the type
// check and is stopped by the check of the range.
TEST(Look_Cycling_Death, A_Default_Look_Outside_The_Three_Stops_The_Cycle) {
  EXPECT_DEATH(
      {
        qv_set_default_widget_look(static_cast<Qv_Widget_Look>(5));
        Qv_Object_Method(Qv_Value(&qv_cycle_widget_look))(Qv_Object());
      },
      "Unknown Look parameter");
}

}  // namespace
