// The handles: their boxes around objects and lines (also inside a group at
// an offset), their squares on the screen with the highlighted handle, the
// hit test that finds a handle, and the closest handle of a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "graphics/core/core_prototypes.h"
#include "graphics/window/window_update.h"
#include "interactors/core/interactor_types.h"
#include "tests/support/row_names.h"
#include "values_objects/values/enum_type.h"
#include "widgets/selection/selection_handles.h"
#include "widgets/selection/tests/selection_scene.h"
#include "windows_layer/drawing/rectangle.h"
#include "windows_layer/drawonable/drawonable.h"

namespace {

using quarvel_tests::PrintTo;
using selection_scene::Canvas;
using selection_scene::List_Of;

// Compared as a whole, and printed through the operator below, so a failed check shows all four
// numbers at once.
struct Box {
  int left, top, width, height;
  bool operator==(const Box&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Box& box) {
  return out << "(" << box.left << "," << box.top << "," << box.width << "," << box.height << ")";
}

Box Box_Of(const Qv_Object& object) {
  return {static_cast<int>(object.Get(LEFT)), static_cast<int>(object.Get(TOP)),
          static_cast<int>(object.Get(WIDTH)), static_cast<int>(object.Get(HEIGHT))};
}

// The parts of the map follow the order of VALUE, so n is also the position of the object in the
// selection.
Qv_Object Handles_Part(const Canvas& canvas, int n) {
  const Qv_Object map = canvas.widget.Get_Slot_Object(FEEDBACK_OBJECT);
  return Qv_Object(Qv_Value_List(map.Get(GRAPHICAL_PARTS)).Get_Nth(n));
}

struct Handle_Box_Row {
  const char* name;
  Box object;
  int group_left, group_top;  // the object's own group inside the canvas
  Box handles;
};

class Handle_Boxes : public ::testing::TestWithParam<Handle_Box_Row> {};

// The handles' box starts 4 to the left of and above the object and is 8 wider and 8 higher. The
// expected numbers are in the widget's own coordinates, so the 30 given to the canvas does not
// show up in them.
TEST_P(Handle_Boxes, The_Handles_Box_Is_The_Object_Grown_By_Four_In_The_Widget) {
  const Handle_Box_Row& row = GetParam();
  Canvas canvas("handle_boxes", 400, 300, 30);
  Qv_Object owner = canvas.group;
  // An offset of (0, 0) in the row means that the object goes straight into the canvas's group,
  // without a group in between.
  if (row.group_left != 0 || row.group_top != 0) {
    owner = Qv_Group.Create();
    owner.Set(LEFT, row.group_left).Set(TOP, row.group_top).Set(WIDTH, 300).Set(HEIGHT, 200);
    canvas.group.Add_Part(owner);
  }
  const Qv_Object box = Canvas::Box_In(owner, row.object.left, row.object.top, row.object.width, row.object.height);
  canvas.widget.Set(VALUE, List_Of({box}));
  widget_scene::Settle();
  EXPECT_EQ(Box_Of(Handles_Part(canvas, 0)), row.handles);
}

// In the second row the inner group's offset is added: 40 + 100 - 4 = 136 and 25 + 50 - 4 = 71.
// The corner row shows that the box is not cut off at the widget's edge: it starts at -4 and is 1
// + 8 = 9 wide.
const Handle_Box_Row handle_boxes[] = {
    {"box_in_the_canvas", {100, 50, 20, 10}, 0, 0, {96, 46, 28, 18}},
    {"box_in_a_group_at_an_offset", {100, 50, 20, 10}, 40, 25, {136, 71, 28, 18}},
    {"box_at_the_corner", {0, 0, 1, 1}, 0, 0, {-4, -4, 9, 9}},
};
INSTANTIATE_TEST_SUITE_P(Shapes, Handle_Boxes, ::testing::ValuesIn(handle_boxes), quarvel_tests::Row_Name());

// The handles of an object of the operated-on group take the group's place
// from the map; each change below must reach them, and an object that
// leaves the group, or a group the widget no longer operates on, must be
// placed through its own owners.
struct Group_Change_Row {
  // The change is a plain function pointer, so the lambdas in the table must not capture; what
  // they need comes in through the three parameters.
  const char* name;
  void (*change)(const Canvas& canvas, const Qv_Object& box, const Qv_Object& other_group);
  Box handles;
};

class Handle_Boxes_After_Group_Changes : public ::testing::TestWithParam<Group_Change_Row> {};

TEST_P(Handle_Boxes_After_Group_Changes, Follow_The_Group_And_Its_Owners) {
  const Group_Change_Row& row = GetParam();
  Canvas canvas("group_changes", 400, 300, 30);
  const Qv_Object box = canvas.Box(100, 50, 20, 10);
  Qv_Object other_group = Qv_Group.Create();
  other_group.Set(LEFT, 40).Set(TOP, 25).Set(WIDTH, 300).Set(HEIGHT, 200);
  canvas.group.Add_Part(other_group);
  canvas.widget.Set(VALUE, List_Of({box}));
  widget_scene::Settle();
  // The handles are computed once before the change. This makes sure that the later check sees
  // them follow the change, and not a first computation made after it.
  ASSERT_EQ(Box_Of(Handles_Part(canvas, 0)), (Box{96, 46, 28, 18}));
  row.change(canvas, box, other_group);
  widget_scene::Settle();
  EXPECT_EQ(Box_Of(Handles_Part(canvas, 0)), row.handles);
}

// The starting box is at (96, 46). Moving the group by (15, -5) gives (111, 41), while moving the
// widget by (10, 20) gives (86, 26), because the handles are placed relative to the widget. In the
// last row the box stays in its old group, so the new group's offset of (40, 25) must not be
// added: 110 - 4 = 106.
const Group_Change_Row group_changes[] = {
    {"group_moved", [](const Canvas& c, const Qv_Object&, const Qv_Object&) { c.group.Set(LEFT, 15).Set(TOP, -5); },
     {111, 41, 28, 18}},
    {"group_hidden", [](const Canvas& c, const Qv_Object&, const Qv_Object&) { c.group.Set(VISIBLE, false); },
     {0, 0, 0, 0}},
    {"group_shown_again",
     [](const Canvas& c, const Qv_Object&, const Qv_Object&) {
       c.group.Set(VISIBLE, false);
       // Settling in between makes the handles really shrink to nothing first; otherwise the two
       // changes could cancel out unseen.
       widget_scene::Settle();
       c.group.Set(VISIBLE, true);
     },
     {96, 46, 28, 18}},
    {"widget_moved", [](const Canvas& c, const Qv_Object&, const Qv_Object&) { c.widget.Set(LEFT, 10).Set(TOP, 20); },
     {86, 26, 28, 18}},
    {"object_moved_into_a_group_at_an_offset",
     [](const Canvas&, const Qv_Object& box, const Qv_Object& other) {
       // The box keeps its LEFT and TOP when it changes owners, so just the new group's offset of
       // (40, 25) moves its handles.
       box.Get_Owner_Object().Remove_Part(box);
       other.Add_Part(box);
     },
     {136, 71, 28, 18}},
    {"widget_operating_on_another_group",
     [](const Canvas& c, const Qv_Object& box, const Qv_Object& other) {
       c.widget.Set(OPERATES_ON, other);
       c.widget.Set(VALUE, List_Of({box}));
       box.Set(LEFT, 110);
     },
     {106, 46, 28, 18}},
};
INSTANTIATE_TEST_SUITE_P(Changes, Handle_Boxes_After_Group_Changes, ::testing::ValuesIn(group_changes),
                         quarvel_tests::Row_Name());

// Once the first box is gone, the handles of the second move up to part 0: 100 - 4 = 96 and 20 - 4
// = 16.
TEST(Handle_Parts, A_Hidden_Object_Leaves_The_Selection_At_Once) {
  Canvas canvas("hidden_handles");
  const Qv_Object a = canvas.Box(20, 20, 40, 30), b = canvas.Box(100, 20, 40, 30);
  canvas.widget.Set(VALUE, List_Of({a, b}));
  widget_scene::Settle();
  a.Set(VISIBLE, false);
  widget_scene::Settle();
  EXPECT_EQ(canvas.Selection(), std::vector<Qv_Object>{b});
  EXPECT_EQ(Box_Of(Handles_Part(canvas, 0)), (Box{96, 16, 48, 38}));
}

// Here the object itself stays visible and its group is hidden. That empties the handles' box but
// does not bring on a layout, so VALUE still holds the object. Setting its LEFT causes the layout
// that removes it.
TEST(Handle_Parts, Handles_Of_An_Object_In_A_Hidden_Group_Shrink_Until_The_Next_Layout_Drops_It) {
  Canvas canvas("hidden_group_handles");
  Qv_Object inner = Qv_Group.Create();
  inner.Set(LEFT, 10).Set(TOP, 10).Set(WIDTH, 200).Set(HEIGHT, 200);
  canvas.group.Add_Part(inner);
  const Qv_Object a = Canvas::Box_In(inner, 20, 20, 40, 30);
  canvas.widget.Set(VALUE, List_Of({a}));
  widget_scene::Settle();
  inner.Set(VISIBLE, false);
  widget_scene::Settle();
  EXPECT_EQ(Box_Of(Handles_Part(canvas, 0)), (Box{0, 0, 0, 0}));
  EXPECT_EQ(canvas.Selection(), std::vector<Qv_Object>{a});
  a.Set(LEFT, 25);
  widget_scene::Settle();
  EXPECT_EQ(canvas.Selection(), std::vector<Qv_Object>{});
}

TEST(Handle_Parts, The_Handles_Follow_A_Moved_Object) {
  Canvas canvas("following_handles");
  const Qv_Object a = canvas.Box(20, 20, 40, 30);
  canvas.widget.Set(VALUE, List_Of({a}));
  widget_scene::Settle();
  a.Set(LEFT, 70).Set(WIDTH, 10);
  widget_scene::Settle();
  EXPECT_EQ(Box_Of(Handles_Part(canvas, 0)), (Box{66, 16, 18, 38}));
}

// Follows the colours on the screen through a click, a shift-click, a click on empty space and a
// click on the line alone. A square is centred on its point: for the box's last pixel (159, 79) it
// starts at (155, 75).
TEST(Handle_Pixels, Squares_Are_Filled_With_The_Handle_Style_Outlined_In_White_And_The_Closest_Is_Highlighted) {
  using widget_scene::Colour_Of;
  using widget_scene::Pixel;
  Canvas canvas("handle_pixels");
  const Qv_Object box = canvas.Box(100, 50, 60, 30, Qv_Yellow);
  canvas.Line(20, 150, 120, 200);
  canvas.widget.Set(SELECT_CLOSEST_POINT_STYLE, Qv_Green);
  canvas.Click_At(155, 75);  // the box's south-east third
  const Qv_Object& w = canvas.window;
  EXPECT_EQ(Pixel(w, 100, 50), Colour_Of(Qv_Black));  // north-west square at (96, 46)
  EXPECT_EQ(Pixel(w, 96, 46), Colour_Of(Qv_White));   // its outline
  EXPECT_EQ(Pixel(w, 159, 79), Colour_Of(Qv_Green));  // south-east square at (155, 75)
  EXPECT_EQ(Pixel(w, 130, 60), Colour_Of(Qv_Yellow));  // the box between the squares
  // The shift-click adds the line to the selection and takes the highlight with it, so the box's
  // south-east square goes back to the handle style.
  canvas.Shift_Click_At(110, 195);  // on the line, near its second end
  EXPECT_EQ(Pixel(w, 159, 79), Colour_Of(Qv_Black));
  EXPECT_EQ(Pixel(w, 20, 150), Colour_Of(Qv_Black));   // first end
  EXPECT_EQ(Pixel(w, 121, 201), Colour_Of(Qv_Green));  // second end's square at (116, 196)
  EXPECT_EQ(canvas.Selection().size(), 2u);
  EXPECT_EQ(Pixel(w, 102, 52), Colour_Of(Qv_Black));  // inside the box and its north-west square
  // Clearing the selection must also repaint what the squares covered: (102, 52) shows the box
  // again, and (121, 201), just past the line's end, shows the background.
  canvas.Click_At(300, 100);  // empty space: the handles go
  EXPECT_EQ(Pixel(w, 102, 52), Colour_Of(Qv_Yellow));
  EXPECT_EQ(Pixel(w, 121, 201), Colour_Of(Qv_White));
  canvas.Click_At(110, 195);  // the line alone
  EXPECT_EQ(Pixel(w, 102, 52), Colour_Of(Qv_Yellow));
  EXPECT_EQ(Pixel(w, 20, 150), Colour_Of(Qv_Black));
  (void)box;
}

// A hidden buffered drawonable that draws every box of a Draw_Rects call
// the way handles were drawn before there was one: the box filled, then
// outlined, a Draw_Rect call each.
class One_Box_At_A_Time : public Qv_Drawonable {
 public:
  // Built without a window to belong to. The two flags are set after the base constructor and make
  // it a buffer to draw into and copy from.
  One_Box_At_A_Time(int width, int height)
      : Qv_Drawonable(0, 0, width, height, nullptr, nullptr, false, false, Qv_No_Style, false, 0, 0, 0, 0, false,
                      false, nullptr) {
    offscreen = true;
    buffered = true;
  }
  void Draw_Rects(const Qv_Style& line_style, const Qv_Style& fill_style, const Qv_Rect* boxes, int count,
                  int draw_function) override {
    for (int i = 0; i < count; ++i) {
      const int width = boxes[i].right - boxes[i].left, height = boxes[i].bottom - boxes[i].top;
      // Each box is filled and outlined before the next one starts, so a later box covers the
      // outline of an earlier one. This is the order that a single Draw_Rects call has to
      // reproduce where boxes overlap.
      Draw_Rect(Qv_No_Style, fill_style, boxes[i].left, boxes[i].top, width, height, draw_function);
      Draw_Rect(line_style, Qv_No_Style, boxes[i].left, boxes[i].top, width, height, draw_function);
    }
  }
};

// Puts the base drawonable's own Draw_Rects back in place. The two buffers then differ in that one
// method, and a difference between their images can come from nothing else.
class Boxes_In_One_Call : public One_Box_At_A_Time {
 public:
  using One_Box_At_A_Time::One_Box_At_A_Time;
  void Draw_Rects(const Qv_Style& line_style, const Qv_Style& fill_style, const Qv_Rect* boxes, int count,
                  int draw_function) override {
    Qv_Drawonable::Draw_Rects(line_style, fill_style, boxes, count, draw_function);
  }
};

// The handles parts drawn into the buffer, shown in the canvas's window.
Qv_Windows_Test::Image Handles_Drawn_Into(Qv_Drawonable& buffer, const Canvas& canvas) {
  // Draws the parts in list order, which decides what lies on top where handles of different
  // objects overlap.
  const Qv_Object map = canvas.widget.Get_Slot_Object(FEEDBACK_OBJECT);
  for (const Qv_Object& part : selection_scene::Objects_Of(map.Get(GRAPHICAL_PARTS))) Qv_Draw_Object(part, &buffer, 0, 0);
  Qv_Drawonable* window = Qv_Window_Drawonable(canvas.window);
  // The image is read from a window, so the buffer is copied there first. Both callers use buffers
  // of the same size, so the second copy covers all that the first one left.
  window->Copy_Area(0, 0, buffer.width, buffer.height, &buffer, 0, 0, 0);
  window->Flush();
  return Qv_Windows_Test::Window_Image(window->window);
}

TEST(Handle_Pixels, Overlapping_Squares_Drawn_In_One_Call_Match_Squares_Filled_And_Outlined_One_By_One) {
  Canvas canvas("handle_batches");
  std::vector<Qv_Object> selected;
  // The boxes are 6 wide and 9 apart. Their handles' boxes are 6 + 8 = 14 wide, so neighbours
  // overlap; the growing heights vary how they do so.
  for (int i = 0; i < 6; ++i) selected.push_back(canvas.Box(20 + 9 * i, 30 + 3 * i, 6, 6 + i));
  selected.push_back(canvas.Box(100, 40, 60, 30, Qv_Yellow));
  selected.push_back(canvas.Line(20, 150, 40, 152));
  canvas.widget.Set(VALUE, List_Of(selected));
  canvas.widget.Set(SELECT_CLOSEST_POINT_STYLE, Qv_Green);
  // The highlight is set directly, without a click, which puts it on the south handle of the third
  // box, in the midst of the overlapping ones.
  canvas.widget.Set(SELECT_CLOSEST_POINT_OBJ, selected[2], Qv_Set_May_Create | Qv_Set_May_Exist);
  canvas.widget.Set(SELECT_CLOSEST_POINT_WHERE, Qv_Value(Qv_Enum_Holder<Qv_Move_Grow_Where_Attach_Type>(Qv_ATTACH_S)),
                    Qv_Set_May_Create | Qv_Set_May_Exist);
  widget_scene::Settle();
  One_Box_At_A_Time one_by_one(200, 200);
  Boxes_In_One_Call batched(200, 200);
  const Qv_Windows_Test::Image expected = Handles_Drawn_Into(one_by_one, canvas);
  const Qv_Windows_Test::Image drawn = Handles_Drawn_Into(batched, canvas);
  EXPECT_EQ(drawn.pixels, expected.pixels);
  const auto count = [&](const Qv_Style& style) {
    return std::count(drawn.pixels.begin(), drawn.pixels.end(), widget_scene::Colour_Of(style));
  };
  // Two empty images would match as well. These counts show that highlighted, ordinary and outline
  // pixels were really drawn.
  EXPECT_GT(count(Qv_Green), 0);  // the south handle of the third box
  EXPECT_GT(count(Qv_Black), 0);
  EXPECT_GT(count(Qv_White), 0);
}

struct Handle_Hit_Row {
  const char* name;
  int x, y;       // in the handles part, which lies at (16, 16) and is 48 by 38
  bool handle;
};

class Handle_Hits : public ::testing::TestWithParam<Handle_Hit_Row> {};

// Calls the where test directly, without an interactor. A hit answers with the selected object,
// not with the handles part, and a miss with an empty handle.
TEST_P(Handle_Hits, Only_The_Corners_And_Edge_Middles_Of_The_Handles_Box_Are_Handles) {
  const Handle_Hit_Row& row = GetParam();
  Canvas canvas("handle_hits");
  const Qv_Object box = canvas.Box(20, 20, 40, 30);
  canvas.widget.Set(VALUE, List_Of({box}));
  widget_scene::Settle();
  const Qv_Where_Method hit(&selection_handles_where_function);
  // The part's corner is at 20 - 4 = 16 in both directions, so adding it turns the row's point
  // into one of the window.
  const Qv_Object found = hit(Qv_Object(), canvas.widget, canvas.window, 16 + row.x, 16 + row.y);
  EXPECT_EQ(found, row.handle ? box : Qv_Object());
}

// The part is 48 by 38, so x = 60 lies outside it. The middle of the box and the stretches between
// two squares are inside the part, yet they count as misses.
const Handle_Hit_Row handle_hits[] = {
    {"north_west", 2, 2, true},       {"north", 24, 3, true},         {"north_east", 45, 1, true},
    {"west", 1, 19, true},            {"middle_of_the_box", 24, 19, false}, {"east", 44, 19, true},
    {"south_west", 3, 36, true},      {"south", 20, 37, true},        {"south_east", 47, 37, true},
    {"between_corner_and_middle", 14, 3, false}, {"inside_off_the_handles", 12, 12, false},
    {"outside_the_box", 60, 19, false},
};
INSTANTIATE_TEST_SUITE_P(Points, Handle_Hits, ::testing::ValuesIn(handle_hits), quarvel_tests::Row_Name());

// The first two points are a few pixels off the ends (20, 150) and (120, 200) and still hit their
// squares. (70, 175) is the middle of the line, where a box would not have a handle either.
TEST(Handle_Hits_Of_Lines, A_Line_Has_A_Handle_On_Each_End_Point) {
  Canvas canvas("line_handle_hits");
  const Qv_Object line = canvas.Line(20, 150, 120, 200);
  canvas.widget.Set(VALUE, List_Of({line}));
  widget_scene::Settle();
  const Qv_Where_Method hit(&selection_handles_where_function);
  EXPECT_EQ(hit(Qv_Object(), canvas.widget, canvas.window, 24, 146), line);
  EXPECT_EQ(hit(Qv_Object(), canvas.widget, canvas.window, 117, 203), line);
  EXPECT_EQ(hit(Qv_Object(), canvas.widget, canvas.window, 70, 175), Qv_Object());
}

struct Closest_Row {
  const char* name;
  int x, y;  // in the owner's coordinates; the box is 90 by 60 at (30, 30)
  Qv_Move_Grow_Where_Attach where;
};

class Closest_Handles : public ::testing::TestWithParam<Closest_Row> {};

// The box is cut into cells of 30 by 20. The rows probe the cuts: x = 60 and x = 90 both belong to
// the middle column, and y = 50 and y = 70 to the middle row, so the middle cells include both of
// their limits. The middle cell has no handle of its own and answers with north-west.
TEST_P(Closest_Handles, The_Thirds_Of_The_Box_Name_The_Handle) {
  const Closest_Row& row = GetParam();
  Canvas canvas("closest_handles");
  const Qv_Object box = canvas.Box(30, 30, 90, 60);
  EXPECT_EQ(qv_closest_handle_of(box, row.x, row.y), row.where);
}

const Closest_Row closest_rows[] = {
    {"top_left", 31, 31, Qv_ATTACH_NW},       {"top_middle", 60, 49, Qv_ATTACH_N},
    {"top_right", 91, 31, Qv_ATTACH_NE},      {"middle_left", 59, 50, Qv_ATTACH_W},
    {"middle_cell_is_north_west", 75, 60, Qv_ATTACH_NW}, {"middle_right", 119, 70, Qv_ATTACH_E},
    {"bottom_left", 40, 71, Qv_ATTACH_SW},    {"bottom_middle", 90, 89, Qv_ATTACH_S},
    {"bottom_right", 110, 80, Qv_ATTACH_SE},
};
INSTANTIATE_TEST_SUITE_P(Cells, Closest_Handles, ::testing::ValuesIn(closest_rows), quarvel_tests::Row_Name());

// The point (30, 10) is 20 away from both ends, and the second end is the answer.
TEST(Closest_Handles_Of_Lines, The_Nearer_End_Wins_And_A_Tie_Gives_The_Second) {
  Canvas canvas("closest_line_ends");
  const Qv_Object line = canvas.Line(10, 10, 50, 10);
  EXPECT_EQ(qv_closest_handle_of(line, 12, 11), Qv_ATTACH_END_1);
  EXPECT_EQ(qv_closest_handle_of(line, 30, 10), Qv_ATTACH_END_2);
  EXPECT_EQ(qv_closest_handle_of(line, 49, 9), Qv_ATTACH_END_2);
}

// Built from the root object, so it has just the four slots added here. The missing AS_LINE has to
// be taken as "not a line", and (29, 29) then falls into the last third both ways. The object has
// no owner, so the test destroys it.
TEST(Closest_Handles_Of_Objects, An_Object_Without_An_As_Line_Slot_Is_A_Box) {
  Qv_Object plain = Qv_Root_Object.Create();
  plain.Add(LEFT, 0).Add(TOP, 0).Add(WIDTH, 30).Add(HEIGHT, 30);
  EXPECT_EQ(qv_closest_handle_of(plain, 29, 29), Qv_ATTACH_SE);
  plain.Destroy();
}

// (40, 40) is in the north-west cell and selects the box; (110, 80) is in the south-east cell and
// moves the highlight, which makes a second entry. (112, 82) falls into the same cell again, so
// neither the selection nor the highlight would change, and the history stays at 2.
TEST(Closest_Handle_Clicks, A_Click_On_Another_Handle_Is_Recorded_And_One_On_The_Same_Handle_Aborts) {
  Canvas canvas("closest_clicks");
  canvas.Box(30, 30, 90, 60);
  canvas.widget.Set(SELECT_CLOSEST_POINT_STYLE, Qv_Green);
  canvas.Click_At(40, 40);
  canvas.Click_At(110, 80);
  EXPECT_EQ(canvas.History_Length(), 2);
  const Qv_Enum_Holder<Qv_Move_Grow_Where_Attach_Type> where(canvas.widget.Get(SELECT_CLOSEST_POINT_WHERE));
  EXPECT_EQ(where, Qv_ATTACH_SE);
  canvas.Click_At(112, 82);
  EXPECT_EQ(canvas.History_Length(), 2);
}

}  // namespace
