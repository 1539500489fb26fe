// The painter of buttons, check boxes and radio buttons, probed pixel by
// pixel: each row draws one widget of 80 by 30 at (10, 10) in one look and
// state, and names the colour expected at a point (a field of the widget's
// colours record, a named style, or the window's own fill).
#include <string>

#include <gtest/gtest.h>

#include "graphics/core/method_types.h"
#include "graphics/core/standard_styles.h"
#include "graphics/groups/aggregates.h"
#include "graphics/shapes/standard_shapes.h"
#include "graphics/window/window_update.h"
#include "tests/support/row_names.h"
#include "widgets/buttons/button_prototypes.h"
#include "widgets/buttons/tests/button_test_scene.h"
#include "widgets/looks/computed_colors.h"
#include "widgets/looks/widget_look.h"
#include "windows_layer/drawonable/drawonable.h"

namespace {

using button_scene::Window_Of_Buttons;
using quarvel_tests::PrintTo;

enum class Kind { button, check_box, radio_button };
// Expected() turns these into colours after the widget is drawn: four come from the widget's own
// colours record, window from a pixel of the window itself, and the last three from fixed styles.
enum class Expect { window, fore, back, shad, high, black, white, light_gray };

// The states the painter tells apart.
struct State {
  // The defaults describe a plain raised widget, so each constant below names just the fields in
  // which it differs.
  bool interim = false;
  bool selected = false;
  bool active = true;
  bool key_selected = false;
  // Goes to the DEFAULT slot; the bare word is a keyword in C++.
  bool is_default = false;
  bool fringe = true;
  // When false, a widget can hold a selected value without showing it, which is what
  // chosen_unshown is for.
  bool final_feedback = true;
};

constexpr State raised{};
constexpr State pressed{.interim = true};
constexpr State chosen{.selected = true};
constexpr State chosen_unshown{.selected = true, .final_feedback = false};
constexpr State key{.key_selected = true};
constexpr State as_default{.is_default = true};
// Designated initialisers must follow the order of the fields, so active comes before is_default.
constexpr State inactive_default{.active = false, .is_default = true};
constexpr State pressed_default{.interim = true, .is_default = true};
constexpr State no_fringe{.fringe = false};

struct Probe_Row {
  const char* name;
  Qv_Widget_Look look;
  Kind kind;
  State state;
  // Window coordinates, not offsets in the widget, whose top-left pixel is (10, 10). A box of size
  // s starts at y = 10 + (30 - s) / 2 in whole numbers: 15 gives 17, 13 gives 18 and 12 gives 19.
  int x, y;
  Expect expect;
};

const Qv_Object& Prototype(Kind kind) {
  switch (kind) {
    case Kind::button: return Qv_Button;
    case Kind::check_box: return Qv_Checkbox;
    case Kind::radio_button: return Qv_Radio_Button;
  }
  // Reached only by a value outside the enum, since the switch returns for each of its names.
  return Qv_Button;
}

// Builds the one widget that the painter and mask probes look at, and returns it after settling,
// so that callers can read pixels at once.
Qv_Object Widget_In(const Window_Of_Buttons& scene, Kind kind, const State& state, Qv_Widget_Look look) {
  Qv_Object widget = scene.Add(Prototype(kind), "", 10, 10);
  // The size is set outright, because the probe points are worked out for 80 by 30 and would miss
  // their targets at a size taken from a label.
  widget.Set(WIDTH, 80).Set(HEIGHT, 30).Set(WIDGET_LOOK, Qv_Widget_Look_Value(look));
  widget.Set(INTERIM_SELECTED, state.interim).Set(KEY_SELECTED, state.key_selected);
  widget.Set(LEAVE_ROOM_FOR_FRINGE, state.fringe).Set(FINAL_FEEDBACK_WANTED, state.final_feedback);
  widget.Set(DEFAULT, state.is_default).Set(ACTIVE, state.active);
  // Selection is given through VALUE, as a click would leave it, and not by setting SELECTED.
  if (state.selected) widget.Set(VALUE, 1);
  widget_scene::Settle();
  return widget;
}

// Must be called on a settled widget, because the record and the window are read as they stand.
Qv_Host_Colour Expected(Expect expect, const Qv_Object& widget, const Window_Of_Buttons& scene) {
  // Taking the colours from the widget's own record keeps the rows free of numeric colours: they
  // say which role is drawn at a point, whatever colour that role has.
  const Computed_Colors_Record record(widget.Get(INTERNAL_STYLE_RECORD));
  switch (expect) {
    // This point lies far outside the widget, which ends at (89, 39), so it shows the plain fill
    // of the window.
    case Expect::window: return widget_scene::Pixel(scene.window, 295, 115);
    case Expect::fore: return widget_scene::Colour_Of(record->fore);
    case Expect::back: return widget_scene::Colour_Of(record->back);
    case Expect::shad: return widget_scene::Colour_Of(record->shad);
    case Expect::high: return widget_scene::Colour_Of(record->high);
    case Expect::black: return widget_scene::Colour_Of(Qv_Black);
    case Expect::white: return widget_scene::Colour_Of(Qv_White);
    case Expect::light_gray: return widget_scene::Colour_Of(Qv_Style("ltgray"));
  }
  return 0;
}

class Painter_Probe : public ::testing::TestWithParam<Probe_Row> {};

TEST_P(Painter_Probe, Draws_The_Named_Colour_At_The_Point) {
  const Probe_Row& row = GetParam();
  Window_Of_Buttons scene("probe_window");
  const Qv_Object widget = Widget_In(scene, row.kind, row.state, row.look);
  // Both sides just read here, so their order doesn't matter; what matters is that Widget_In has
  // settled first.
  EXPECT_EQ(widget_scene::Pixel(scene.window, row.x, row.y), Expected(row.expect, widget, scene));
}

// Geometry: the widget covers (10, 10) to (89, 39).
// Motif button: the key ring at the edge, the default's sunken frame inset
// by 2, the face inset by 7 (17, 17) with its own face inset by 2 more.
// Windows button: the face over the whole widget, or inset by 1 inside the
// default's black outline, which a press drops.
// Macintosh button: the default ring at the edge, the rounded face inset by 4.
// Check boxes and radio buttons: the box on the left, centred in height
// (Motif 15 at (10, 17); Windows 13 at (10, 18) for check boxes; 12 at
// (10, 19) otherwise).
const Probe_Row probes[] = {
    {"Motif_Face_Edge_Raised_Is_High", Qv_MOTIF_LOOK, Kind::button, raised, 17, 17, Expect::high},
    {"Motif_Face_Edge_Pressed_Is_Shad", Qv_MOTIF_LOOK, Kind::button, pressed, 17, 17, Expect::shad},
    {"Motif_Face_Raised_Is_Fore", Qv_MOTIF_LOOK, Kind::button, raised, 21, 20, Expect::fore},
    {"Motif_Face_Pressed_Is_Back", Qv_MOTIF_LOOK, Kind::button, pressed, 21, 20, Expect::back},
    {"Motif_Fringe_Is_Left_Blank", Qv_MOTIF_LOOK, Kind::button, raised, 12, 12, Expect::window},
    {"Motif_Default_Frame_Is_Sunken", Qv_MOTIF_LOOK, Kind::button, as_default, 12, 12, Expect::shad},
    {"Motif_Key_Ring_Is_Black", Qv_MOTIF_LOOK, Kind::button, key, 10, 10, Expect::black},
    {"Motif_Without_Fringe_The_Face_Fills_The_Widget", Qv_MOTIF_LOOK, Kind::button, no_fringe, 10, 10,
     Expect::high},
    {"Windows_Face_Edge_Raised_Is_High", Qv_WINDOWS_LOOK, Kind::button, raised, 10, 10, Expect::high},
    {"Windows_Face_Edge_Pressed_Is_Shad", Qv_WINDOWS_LOOK, Kind::button, pressed, 10, 10, Expect::shad},
    {"Windows_Face_Bottom_Edge_Is_Shad", Qv_WINDOWS_LOOK, Kind::button, raised, 50, 39, Expect::shad},
    {"Windows_Inner_Edge_Raised_Is_Fore", Qv_WINDOWS_LOOK, Kind::button, raised, 11, 11, Expect::fore},
    {"Windows_Inner_Edge_Pressed_Is_Back", Qv_WINDOWS_LOOK, Kind::button, pressed, 11, 11, Expect::back},
    {"Windows_Default_Outline_Is_Black", Qv_WINDOWS_LOOK, Kind::button, as_default, 10, 10, Expect::black},
    {"Windows_Default_Face_Moves_In", Qv_WINDOWS_LOOK, Kind::button, as_default, 11, 11, Expect::high},
    {"Windows_Pressed_Default_Drops_Its_Outline", Qv_WINDOWS_LOOK, Kind::button, pressed_default, 10, 10,
     Expect::shad},
    {"Macintosh_Face_Raised_Is_White", Qv_MACINTOSH_LOOK, Kind::button, raised, 20, 17, Expect::white},
    {"Macintosh_Face_Pressed_Is_Black", Qv_MACINTOSH_LOOK, Kind::button, pressed, 20, 17, Expect::black},
    {"Macintosh_Face_Corner_Is_Rounded", Qv_MACINTOSH_LOOK, Kind::button, raised, 14, 14, Expect::window},
    {"Macintosh_Default_Ring_Is_Black", Qv_MACINTOSH_LOOK, Kind::button, as_default, 50, 11, Expect::black},
    {"Macintosh_Inactive_Default_Ring_Is_Light_Gray", Qv_MACINTOSH_LOOK, Kind::button, inactive_default, 50, 11,
     Expect::light_gray},
    {"Macintosh_Without_Default_No_Ring", Qv_MACINTOSH_LOOK, Kind::button, raised, 50, 11, Expect::window},
    {"Motif_Check_Box_Off_Is_Raised", Qv_MOTIF_LOOK, Kind::check_box, raised, 10, 17, Expect::high},
    {"Motif_Check_Box_On_Is_Sunken", Qv_MOTIF_LOOK, Kind::check_box, chosen, 10, 17, Expect::shad},
    {"Motif_Check_Box_Pressed_Is_Sunken", Qv_MOTIF_LOOK, Kind::check_box, pressed, 10, 17, Expect::shad},
    {"Motif_Check_Box_Face_Off_Is_Fore", Qv_MOTIF_LOOK, Kind::check_box, raised, 16, 23, Expect::fore},
    {"Motif_Check_Box_Face_On_Is_Back", Qv_MOTIF_LOOK, Kind::check_box, chosen, 16, 23, Expect::back},
    {"Windows_Check_Box_Outer_Frame_Is_Back", Qv_WINDOWS_LOOK, Kind::check_box, raised, 10, 18, Expect::back},
    {"Windows_Check_Box_Inner_Frame_Is_Shad", Qv_WINDOWS_LOOK, Kind::check_box, raised, 11, 19, Expect::shad},
    {"Windows_Check_Box_Off_Is_White", Qv_WINDOWS_LOOK, Kind::check_box, raised, 15, 25, Expect::white},
    {"Windows_Check_Box_Pressed_Fills_With_Fore", Qv_WINDOWS_LOOK, Kind::check_box, pressed, 20, 22,
     Expect::fore},
    {"Windows_Check_Mark_When_Selected", Qv_WINDOWS_LOOK, Kind::check_box, chosen, 15, 25, Expect::black},
    {"Windows_No_Check_Mark_Without_Final_Feedback", Qv_WINDOWS_LOOK, Kind::check_box, chosen_unshown, 15, 25,
     Expect::white},
    {"Macintosh_Check_Box_Outline_Is_Black", Qv_MACINTOSH_LOOK, Kind::check_box, raised, 10, 25, Expect::black},
    {"Macintosh_Check_Box_Off_Is_White", Qv_MACINTOSH_LOOK, Kind::check_box, raised, 16, 25, Expect::white},
    {"Macintosh_Check_Box_Cross_When_Selected", Qv_MACINTOSH_LOOK, Kind::check_box, chosen, 16, 25,
     Expect::black},
    {"Macintosh_Check_Box_Pressed_Outline_Is_Thicker", Qv_MACINTOSH_LOOK, Kind::check_box, pressed, 11, 25,
     Expect::black},
    {"Macintosh_Check_Box_Raised_Outline_Is_Thin", Qv_MACINTOSH_LOOK, Kind::check_box, raised, 11, 25,
     Expect::white},
    {"Motif_Radio_Upper_Edge_Off_Is_Light", Qv_MOTIF_LOOK, Kind::radio_button, raised, 17, 17, Expect::high},
    {"Motif_Radio_Upper_Edge_On_Is_Dark", Qv_MOTIF_LOOK, Kind::radio_button, chosen, 17, 17, Expect::shad},
    {"Motif_Radio_Lower_Edge_Off_Is_Dark", Qv_MOTIF_LOOK, Kind::radio_button, raised, 17, 31, Expect::shad},
    {"Motif_Radio_Inside_Off_Is_Fore", Qv_MOTIF_LOOK, Kind::radio_button, raised, 17, 22, Expect::fore},
    {"Motif_Radio_Inside_On_Is_Back", Qv_MOTIF_LOOK, Kind::radio_button, chosen, 17, 22, Expect::back},
    {"Windows_Radio_Off_Is_White", Qv_WINDOWS_LOOK, Kind::radio_button, raised, 16, 25, Expect::white},
    {"Windows_Radio_Dot_When_Selected", Qv_WINDOWS_LOOK, Kind::radio_button, chosen, 16, 25, Expect::black},
    {"Windows_Radio_No_Dot_Without_Final_Feedback", Qv_WINDOWS_LOOK, Kind::radio_button, chosen_unshown, 16, 25,
     Expect::white},
    {"Windows_Radio_Pressed_Fills_With_Fore", Qv_WINDOWS_LOOK, Kind::radio_button, pressed, 16, 25, Expect::fore},
    {"Macintosh_Radio_Off_Is_White", Qv_MACINTOSH_LOOK, Kind::radio_button, raised, 16, 25, Expect::white},
    {"Macintosh_Radio_Dot_When_Selected", Qv_MACINTOSH_LOOK, Kind::radio_button, chosen, 16, 25, Expect::black},
    {"Macintosh_Radio_Outline_Is_Black", Qv_MACINTOSH_LOOK, Kind::radio_button, raised, 16, 19, Expect::black},
};
// Each row runs as a test of its own. Two points traced: the Motif face starts at 10 + 7 = 17 and
// its inner face at 19, so (21, 20) is in the fill. Without the fringe the inset of 7 is gone, and
// (10, 10) is already the lit edge. On the Macintosh (14, 14) is the corner of the inset face, yet
// shows the window because the corner is rounded away.
INSTANTIATE_TEST_SUITE_P(Looks_Kinds_States, Painter_Probe, ::testing::ValuesIn(probes), quarvel_tests::Row_Name());

struct Mask_Row {
  const char* name;
  Qv_Widget_Look look;
  Kind kind;
  State state;
  int x, y;
  // True expects the white of the mask at the point, false the black the surface was cleared to.
  bool covered;
};

class Mask_Probe : public ::testing::TestWithParam<Mask_Row> {};

// The mask method draws the area the widget covers in Qv_On_Bits (white)
// on a surface cleared to black.
TEST_P(Mask_Probe, Covers_The_Point_Or_Not) {
  const Mask_Row& row = GetParam();
  Window_Of_Buttons scene("mask_window");
  // This draws the widget in the normal way first, which is why the surface has to be wiped before
  // the mask is drawn.
  const Qv_Object widget = Widget_In(scene, row.kind, row.state, row.look);
  Qv_Drawonable* surface = Qv_Window_Drawonable(scene.window);
  // Dropping any clip comes first, so that neither the black rectangle nor the mask is cut short.
  surface->Clip_Clear();
  // Wipes out the normal drawing; a white face left over from it would pass for a covered point.
  surface->Draw_Rect(Qv_No_Style, Qv_Black, 0, 0, 300, 120, 0);
  // The method is taken from the widget's slot and called directly, with offsets of 0, so the mask
  // lands at the same window coordinates as the widget.
  const Qv_Draw_Method mask(widget.Get(INTERNAL_MASK_METHOD));
  mask(widget, surface, 0, 0);
  const Qv_Host_Colour expected = widget_scene::Colour_Of(row.covered ? Qv_White : Qv_Black);
  // Read straight after the mask call, with no settling in between that could let the window draw
  // over it.
  EXPECT_EQ(widget_scene::Pixel(scene.window, row.x, row.y), expected);
}

// Both rings at once: the default frame covers from 12 inwards and the key ring adds the edge, so
// even (10, 10) is covered.
constexpr State key_default{.key_selected = true, .is_default = true};
constexpr State key_no_fringe{.key_selected = true, .fringe = false};
// Without a fringe the rounded face takes the whole widget: its corner (10, 10) stays uncovered
// while (50, 10), on the straight part of the top edge, is covered.
constexpr State plain_mac{.fringe = false};

const Mask_Row masks[] = {
    {"Motif_Fringe_Leaves_The_Rings_Out", Qv_MOTIF_LOOK, Kind::button, raised, 12, 12, false},
    {"Motif_Fringe_Covers_The_Face", Qv_MOTIF_LOOK, Kind::button, raised, 20, 20, true},
    {"Motif_Default_Covers_All_But_The_Key_Ring", Qv_MOTIF_LOOK, Kind::button, as_default, 12, 12, true},
    {"Motif_Default_Leaves_The_Key_Ring_Out", Qv_MOTIF_LOOK, Kind::button, as_default, 10, 10, false},
    {"Motif_Key_Selected_Default_Covers_All", Qv_MOTIF_LOOK, Kind::button, key_default, 10, 10, true},
    {"Motif_Key_Ring_Is_Covered", Qv_MOTIF_LOOK, Kind::button, key, 10, 10, true},
    {"Motif_Inside_The_Key_Ring_Is_Not", Qv_MOTIF_LOOK, Kind::button, key, 13, 13, false},
    {"Motif_Without_Fringe_Covers_All", Qv_MOTIF_LOOK, Kind::button, key_no_fringe, 10, 10, true},
    {"Windows_Covers_All", Qv_WINDOWS_LOOK, Kind::button, raised, 10, 10, true},
    {"Macintosh_Fringe_Leaves_The_Ring_Out", Qv_MACINTOSH_LOOK, Kind::button, raised, 12, 20, false},
    {"Macintosh_Fringe_Covers_The_Face", Qv_MACINTOSH_LOOK, Kind::button, raised, 20, 20, true},
    {"Macintosh_Default_Ring_Is_Covered", Qv_MACINTOSH_LOOK, Kind::button, as_default, 50, 11, true},
    {"Macintosh_Plain_Corner_Is_Rounded", Qv_MACINTOSH_LOOK, Kind::button, plain_mac, 10, 10, false},
    {"Macintosh_Plain_Covers_Its_Edge", Qv_MACINTOSH_LOOK, Kind::button, plain_mac, 50, 10, true},
    {"Motif_Check_Box_Covers_Its_Box", Qv_MOTIF_LOOK, Kind::check_box, raised, 10, 17, true},
    {"Windows_Check_Box_Covers_Its_Box", Qv_WINDOWS_LOOK, Kind::check_box, raised, 15, 25, true},
    {"Windows_Check_Box_Leaves_Above_Its_Box", Qv_WINDOWS_LOOK, Kind::check_box, raised, 15, 14, false},
    {"Windows_Radio_Covers_Its_Circle", Qv_WINDOWS_LOOK, Kind::radio_button, raised, 16, 25, true},
    {"Macintosh_Radio_Covers_Its_Circle", Qv_MACINTOSH_LOOK, Kind::radio_button, raised, 16, 25, true},
};
// The Motif rows follow the insets. The face starts at 17, so (12, 12) is left out of a plain
// button but covered in a default one, whose frame starts at 12. With the key ring alone, (13, 13)
// falls in the gap between ring and face.
INSTANTIATE_TEST_SUITE_P(Looks_Kinds_States, Mask_Probe, ::testing::ValuesIn(masks), quarvel_tests::Row_Name());

// A rectangle 20 by 8 outlined in black as the label object of a button.
Qv_Object Label_Rectangle() {
  Qv_Object rectangle = Qv_Rectangle.Create();
  // With no fill, just the outline is black. The top-left pixel of the rectangle therefore marks
  // its position exactly, and a shift by one pixel can be seen.
  rectangle.Set(WIDTH, 20).Set(HEIGHT, 8).Set(LINE_STYLE, Qv_Black).Set(FILL_STYLE, Qv_No_Style);
  return rectangle;
}

Qv_Object Button_With_Object(const Window_Of_Buttons& scene, Qv_Widget_Look look) {
  Qv_Object button = scene.Add(Qv_Button, "object", 10, 10);
  button.Set(WIDTH, 80).Set(HEIGHT, 30).Set(WIDGET_LOOK, Qv_Widget_Look_Value(look));
  // The object is given to the command, not to the button; the button picks it up from there, and
  // the tests read it back through INTERNAL_REAL_STRING_OR_OBJ.
  button.Get_Slot_Object(COMMAND).Set(LABEL, Label_Rectangle());
  widget_scene::Settle();
  return button;
}

// The top-left corner of the label object where the painter put it.
int Label_Left(const Qv_Object& button) {
  // LEFT counts from the left of the label's area, not from the window: the Macintosh button below
  // has its label at 40 in the window and a LEFT of 21.
  const Qv_Object label(button.Get(INTERNAL_REAL_STRING_OR_OBJ));
  return static_cast<int>(label.Get(LEFT));
}

TEST(Painter_Label, A_Pressed_Windows_Button_Moves_Its_Label_One_Pixel_Right_And_Down) {
  Window_Of_Buttons scene("moved_label_window");
  Qv_Object button = Button_With_Object(scene, Qv_WINDOWS_LOOK);
  // The label sits centred in the face inset by 2: (12, 12) to (87, 37).
  const int x = 12 + (76 - 20) / 2, y = 12 + (26 - 8) / 2;
  // The area is 76 by 26, so x = 12 + 28 = 40 and y = 12 + 9 = 21.
  const Qv_Host_Colour black = widget_scene::Colour_Of(Qv_Black);
  EXPECT_EQ(widget_scene::Pixel(scene.window, x, y), black);
  button.Set(INTERIM_SELECTED, true);
  widget_scene::Settle();
  EXPECT_EQ(widget_scene::Pixel(scene.window, x + 1, y + 1), black);
  // After the move the outline starts at (41, 22), so its old corner must have been drawn over
  // with the face.
  EXPECT_NE(widget_scene::Pixel(scene.window, x, y), black);
}

TEST(Painter_Label, A_Pressed_Macintosh_Button_Draws_Its_Black_Label_Object_White_And_Keeps_It_Black) {
  Window_Of_Buttons scene("white_label_window");
  Qv_Object button = Button_With_Object(scene, Qv_MACINTOSH_LOOK);
  const Qv_Object label(button.Get(INTERNAL_REAL_STRING_OR_OBJ));
  // The face is inset by 4 and the label by 5 more: (19, 19) to (80, 30).
  const int x = 19 + (62 - 20) / 2, y = 19 + (12 - 8) / 2;
  // The area is 62 by 12, so x = 19 + 21 = 40 and y = 19 + 2 = 21.
  EXPECT_EQ(widget_scene::Pixel(scene.window, x, y), widget_scene::Colour_Of(Qv_Black));
  button.Set(INTERIM_SELECTED, true);
  widget_scene::Settle();
  // The pressed face is black, so a label left in black would vanish on it; the label stays at the
  // same point and changes colour.
  EXPECT_EQ(widget_scene::Pixel(scene.window, x, y), widget_scene::Colour_Of(Qv_White));
  // The white is for the drawing alone: afterwards the slot must hold the very data of Qv_Black
  // again, or the label would stay white after the release.
  EXPECT_EQ(Qv_Style(label.Get(LINE_STYLE)).Data(), Qv_Black.Data());
  EXPECT_EQ(Label_Left(button), (62 - 20) / 2);
}

TEST(Painter_Label, Setting_The_Label_Object_While_Drawing_Leaves_No_Redraw_Pending) {
  Window_Of_Buttons scene("watch_window");
  Qv_Object button = Button_With_Object(scene, Qv_MACINTOSH_LOOK);
  // The pressed Macintosh look is chosen because its painter draws the label object in another
  // colour than the one its slot holds.
  button.Set(INTERIM_SELECTED, true);
  widget_scene::Settle();
  // Neither the button nor its window may have work waiting once settled. If drawing the label
  // asked for a new drawing, each redraw would call for the next.
  EXPECT_TRUE(button.Get_Queue().Is_Empty());
  const Qv_Window_Update_Record* record = Qv_Update_Record_Of(scene.window);
  // The record is read through this pointer on the next line, so a null has to end the test here.
  ASSERT_NE(record, nullptr);
  EXPECT_FALSE(record->queued);
}

// The leftmost dark pixel of the label text in the rows of the widget.
int Leftmost_Text_Pixel(const Qv_Object& window, int from_x, int to_x) {
  // Goes column by column from the left, so the first hit is the leftmost one. Only a pixel equal
  // to Qv_Black counts. The rows 12 to 37 stay two pixels inside a widget that covers 10 to 39.
  const Qv_Host_Colour black = widget_scene::Colour_Of(Qv_Black);
  for (int x = from_x; x < to_x; ++x) {
    for (int y = 12; y < 38; ++y) {
      if (widget_scene::Pixel(window, x, y) == black) return x;
    }
  }
  // No text found; since each row's first is above 0, this fails the lower bound.
  return -1;
}

struct Alignment_Row {
  const char* name;
  Qv_Alignment alignment;
  // A range and not one number, because the width of the letters and the blank beside them depend
  // on the font. Both ends are included.
  int first, last;  // where the text's first dark column may lie
};

class Painter_Alignment : public ::testing::TestWithParam<Alignment_Row> {};

TEST_P(Painter_Alignment, Puts_The_Text_Where_The_Alignment_Says) {
  Window_Of_Buttons scene("aligned_window");
  Qv_Object box = scene.Add(Qv_Checkbox, "ii", 10, 10);
  // The width of 200 leaves far more room than "ii" needs, so the three alignments give ranges
  // that don't overlap.
  box.Set(WIDTH, 200).Set(HEIGHT, 30).Set(WIDGET_LOOK, Qv_Widget_Look_Value(Qv_MACINTOSH_LOOK));
  box.Set(H_ALIGN, Qv_Alignment_Value(GetParam().alignment));
  widget_scene::Settle();
  // The box takes 12 + 5 on the left; the text starts 5 further in when
  // aligned left.
  const int x = Leftmost_Text_Pixel(scene.window, 27, 210);
  // The scan began at 27 = 10 + 12 + 5, past the box, whose black outline would otherwise be found
  // first; it stops before 210, the widget's right end.
  EXPECT_GE(x, GetParam().first);
  EXPECT_LE(x, GetParam().last);
}

// Left starts at 27 + 5 = 32. For the centre, the room from 27 to 209 has its middle at 118, and
// the text begins a little before it. On the right the start depends most on the width of the
// text.
const Alignment_Row alignments[] = {
    {"Left", Qv_LEFT_ALIGN, 32, 36},
    {"Centre", Qv_CENTER_ALIGN, 100, 125},
    {"Right", Qv_RIGHT_ALIGN, 190, 207},
};
INSTANTIATE_TEST_SUITE_P(Alignments, Painter_Alignment, ::testing::ValuesIn(alignments), quarvel_tests::Row_Name());

}  // namespace
