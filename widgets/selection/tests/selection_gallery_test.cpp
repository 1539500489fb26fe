// The gallery of the selection widget for the README: for each look a row of
// three canvases inside scrolling groups, showing the handles on a box and a
// line with the closest handle highlighted, a rubber band, and the feedback
// of a move of two objects. The handles themselves have no look; the
// scrolling groups around them do. Saved as selection_gallery.png beside the
// test program.
#include <filesystem>

#include <gtest/gtest.h>

#include "graphics/core/standard_styles.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/interactor_types.h"
#include "values_objects/values/enum_type.h"
#include "widgets/looks/widget_look.h"
#include "widgets/scrolling/scrolling_group_prototype.h"
#include "widgets/selection/tests/selection_scene.h"
#include "widgets/test_support/gallery_images.h"

namespace {

using gallery_images::Beside_Test_Program;

using selection_scene::Canvas;
using selection_scene::List_Of;

constexpr int row_height = 170;
constexpr int column_width = 220;

struct Shown_Canvas {
  Qv_Object group;
  Qv_Object widget;
};

// A scrolling group of 200 by 150 at (left, top) scrolled 10 down, holding a
// white canvas of 300 by 250 with a selection widget over it.
Shown_Canvas Add_Canvas(const Qv_Object& window, Qv_Widget_Look look, int left, int top) {
  Qv_Object scrolling = Qv_Scrolling_Group.Create();
  scrolling.Set(LEFT, left).Set(TOP, top).Set(WIDTH, 200).Set(HEIGHT, 150);
  scrolling.Set(INNER_WIDTH, 300).Set(INNER_HEIGHT, 250).Set(Y_OFFSET, 10);
  scrolling.Set(WIDGET_LOOK, Qv_Widget_Look_Value(look)).Set(INNER_FILL_STYLE, Qv_White);
  window.Add_Part(scrolling);
  Shown_Canvas canvas;
  canvas.group = Qv_Group.Create();
  canvas.group.Set(LEFT, 0).Set(TOP, 0).Set(WIDTH, 300).Set(HEIGHT, 250);
  scrolling.Add_Part(canvas.group);
  canvas.widget = Qv_Selection_Widget.Create();
  canvas.widget.Set(OPERATES_ON, canvas.group);
  scrolling.Add_Part(canvas.widget);
  return canvas;
}

// The widget's own dashed rectangle, as its interactors use it.
Qv_Object Rectangle_Feedback(const Qv_Object& widget) {
  return widget.Get_Slot_Object(INTERNAL_BACKGROUND_INTERACTOR).Get_Slot_Object(FEEDBACK_OBJECT);
}

void Show_Feedback(const Qv_Object& widget, int left, int top, int width, int height) {
  Rectangle_Feedback(widget).Set(LEFT, left).Set(TOP, top).Set(WIDTH, width).Set(HEIGHT, height).Set(VISIBLE, true);
}

void Add_Row(const Qv_Object& window, int row, Qv_Widget_Look look) {
  const int top = row * row_height + 10;
  const Shown_Canvas handles = Add_Canvas(window, look, 10, top);
  const Qv_Object box = Canvas::Box_In(handles.group, 20, 30, 70, 40, Qv_Yellow);
  Qv_Object line = Qv_Line.Create();
  line.Set(X1, 40).Set(Y1, 100).Set(X2, 150).Set(Y2, 125);
  handles.group.Add_Part(line);
  handles.widget.Set(VALUE, List_Of({box, line}))
      .Set(SELECT_CLOSEST_POINT_STYLE, Qv_Red)
      .Set(SELECT_CLOSEST_POINT_OBJ, box)
      .Set(SELECT_CLOSEST_POINT_WHERE, Qv_Value(Qv_Enum_Holder<Qv_Move_Grow_Where_Attach_Type>(Qv_ATTACH_SE)));

  const Shown_Canvas band = Add_Canvas(window, look, 10 + column_width, top);
  Canvas::Box_In(band.group, 30, 30, 40, 30, Qv_Green);
  Canvas::Box_In(band.group, 100, 60, 40, 30, Qv_Blue);
  Show_Feedback(band.widget, 20, 20, 140, 90);

  const Shown_Canvas move = Add_Canvas(window, look, 10 + 2 * column_width, top);
  const Qv_Object first = Canvas::Box_In(move.group, 20, 30, 40, 30, Qv_Green);
  const Qv_Object second = Canvas::Box_In(move.group, 80, 50, 40, 30, Qv_Blue);
  move.widget.Set(VALUE, List_Of({first, second}));
  Show_Feedback(move.widget, 60, 70, 100, 50);
}

TEST(Selection_Gallery, Shows_Handles_A_Rubber_Band_And_Move_Feedback_In_Scrolling_Groups_Of_Every_Look) {
  button_scene::Window_Of_Buttons scene("selection_gallery", 3 * column_width + 10, 3 * row_height + 10);
  const Qv_Widget_Look order[] = {Qv_MOTIF_LOOK, Qv_WINDOWS_LOOK, Qv_MACINTOSH_LOOK};
  for (int row = 0; row < 3; ++row) Add_Row(scene.window, row, order[row]);
  widget_scene::Settle();

  const Qv_Windows_Test::Image image = Qv_Windows_Test::Window_Image(scene.Host());
  const std::filesystem::path file = Beside_Test_Program("selection_gallery.png");
  EXPECT_TRUE(Qv_Windows_Test::Save_PNG(image, file.string()));
  EXPECT_TRUE(std::filesystem::exists(file));

  // In each row the box's north-west handle is black and its south-east one
  // red; the inner area starts one pixel inside the group and shows the
  // content from row 10 on.
  for (int row = 0; row < 3; ++row) {
    const int inner_left = 10 + 1, inner_top = row * row_height + 10 + 1 - 10;
    EXPECT_EQ(image.At(inner_left + 20, inner_top + 30), widget_scene::Colour_Of(Qv_Black)) << row;
    EXPECT_EQ(image.At(inner_left + 20 + 70, inner_top + 30 + 40), widget_scene::Colour_Of(Qv_Red)) << row;
  }
}

}  // namespace
