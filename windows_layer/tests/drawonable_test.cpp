// Drawonables: window styles and classes, borders and outer sizes, the
// parent tree and re-creation, titles while iconified, stacking, the
// window-handle map, off-screen buffers, polygon bounds and the value type.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "tests/support/row_names.h"
#include "values_objects/lists/point_list.h"
#include "values_objects/values/value.h"
#include "windows_layer/drawing/clip_region.h"
#include "windows_layer/drawonable/window_handle_map.h"
#include "windows_layer/tests/drawonable_fixture.h"

namespace qv_drawonable_testing {
namespace {

using quarvel_tests::PrintTo;

using Lines = std::vector<std::string>;

// One row of the style table: where the window is made and how, and the host style bits expected
// for it. Row_Name builds the test names from these rows.
struct Style_Case {
  const char* name;
  bool under_root;
  bool title_bar;
  bool iconified;
  std::uint32_t style;  // without the visible bit
};

class Window_Styles : public Drawonable_Test, public ::testing::WithParamInterface<Style_Case> {};

// Makes one window per row and checks three views of it: the bits the host holds, the copy kept in
// the drawonable, and the entry in the window-handle map.
TEST_P(Window_Styles, FollowTheParentTitleBarAndIconifiedState) {
  const Style_Case& c = GetParam();
  Qv_Drawonable* parent = root;
  // A parent made by Window is itself top-level, so the new drawonable lies one level deeper and
  // must get child style bits instead of top-level ones.
  if (!c.under_root) parent = Window();
  Qv_Drawonable* drawonable = parent->Make_Child(10, 10, 40, 30, "t", "i", true, c.iconified, Qv_No_Style, false, 0,
                                                 0, 0, 0, c.title_bar, false, false, true, nullptr);
  made.push_back(drawonable);
  ASSERT_NE(drawonable->window, 0u);
  // The window is created visible, so that bit is masked out to match the table. The next check
  // compares the whole style, visible bit included.
  EXPECT_EQ(Qv_Host_Test::Info(drawonable->window).style & ~Qv_Host_Style_Visible, c.style);
  EXPECT_EQ(drawonable->style, Qv_Host_Style(drawonable->window));
  EXPECT_EQ(Qv_Drawonable_Of_Window(drawonable->window), drawonable);
}

// The iconified row differs from the first row by exactly 0x20000000. Both child rows differ from
// the top-level rows even where the title bar setting is the same, so the parent takes part in the
// choice.
INSTANTIATE_TEST_SUITE_P(
    Cases, Window_Styles,
    ::testing::Values(Style_Case{"top_level_with_title_bar", true, true, false, 0x02CF0000},
                      Style_Case{"top_level_without_title_bar", true, false, false, 0x82000000},
                      Style_Case{"top_level_iconified", true, true, true, 0x22CF0000},
                      Style_Case{"child_with_title_bar", false, true, false, 0x42800000},
                      Style_Case{"child_without_title_bar", false, false, false, 0x42000000}),
    quarvel_tests::Row_Name());

// The desktop root takes its geometry and style from the desktop window,
// which it finds through the window-handle map; the windows of both classes
// report double clicks, and only the save-bits class saves bits.
TEST_F(Drawonable_Test, TheDesktopRootAdoptsTheDesktopWindow) {
  // Asking again must return the object the fixture already holds, not a second root for the same
  // desktop window.
  EXPECT_EQ(Qv_Desktop_Drawonable(0), root);
  EXPECT_EQ(root->window, Qv_Host_Desktop());
  EXPECT_EQ(Qv_Drawonable_Of_Window(Qv_Host_Desktop()), root);
  const Qv_Host_Rect frame = Qv_Host_Frame_Rect(Qv_Host_Desktop());
  // The host gives a frame as edges while the drawonable stores a size, so the width and height
  // are derived from the edges before comparing.
  EXPECT_EQ((std::vector<int>{root->left, root->top, root->width, root->height}),
            (std::vector<int>{frame.left, frame.top, frame.Width(), frame.Height()}));
  EXPECT_EQ(root->style, Qv_Host_Style(Qv_Host_Desktop()));
  EXPECT_EQ(root->visible, Qv_Host_Is_Visible(Qv_Host_Desktop()));
  EXPECT_EQ(root->icon_title, nullptr);
  EXPECT_FALSE(Qv_Handle_Is_Set(root->background));
  EXPECT_EQ((std::vector<int>{root->min_width, root->min_height, root->max_width, root->max_height}),
            (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(root->parent, nullptr);

  Qv_Drawonable* plain = Window();
  // The tenth argument asks for saved bits; the window stays hidden, since the class is chosen at
  // creation and needs no painting to be checked.
  Qv_Drawonable* saving = root->Make_Child(0, 0, 10, 10, "s", nullptr, false, false, Qv_No_Style, true, 0, 0, 0, 0,
                                           true, false, false, true, nullptr);
  made.push_back(saving);
  EXPECT_EQ(Qv_Host_Class_Style(plain->window), Qv_Host_Class_Double_Clicks);
  EXPECT_EQ(Qv_Host_Class_Style(saving->window), Qv_Host_Class_Double_Clicks | Qv_Host_Class_Save_Bits);
  EXPECT_EQ(plain->parent_window, 0);  // the desktop is no parent window
}

// With a title bar the borders are 4 left, 23 top, 4 right and 4 bottom. A 64 by 48 client area
// therefore needs a frame of 4 + 64 + 4 = 72 by 23 + 48 + 4 = 75, and a window placed at 100, 50
// ends at 172, 125.
TEST_F(Drawonable_Test, ATopLevelFrameHoldsTheClientSizeInsideItsBorders) {
  Qv_Drawonable* window = Window(100, 50, 64, 48);
  int left, top, right, bottom, frame_left, frame_top;
  window->Window_Border_Sizes(left, top, right, bottom, frame_left, frame_top);
  EXPECT_EQ((std::vector<int>{left, top, right, bottom, frame_left, frame_top}),
            (std::vector<int>{4, 23, 4, 4, 100, 50}));
  const Qv_Host_Test::Window_Info info = Qv_Host_Test::Info(window->window);
  EXPECT_EQ(info.frame, (Qv_Host_Rect{100, 50, 172, 125}));
  EXPECT_EQ(info.client, (Qv_Host_Size{64, 48}));
  int outer_width, outer_height;
  // With both flags true the borders are added to the client size; with both false the size comes
  // back unchanged, as the second call shows.
  window->Outer_Size_For_Client_Size(64, 48, true, true, outer_width, outer_height);
  EXPECT_EQ(outer_width, 72);
  EXPECT_EQ(outer_height, 75);
  window->Outer_Size_For_Client_Size(64, 48, false, false, outer_width, outer_height);
  EXPECT_EQ(outer_width, 64);
  EXPECT_EQ(outer_height, 48);
  EXPECT_EQ(window->style, Qv_Host_Style(window->window));
}

// A child's title bar gives a border of 1 on each side, not the 4 and 23 of a top-level window.
// The size passed to Make_Child is still the client size, so 20 by 10 must survive the creation.
TEST_F(Drawonable_Test, AChildWithATitleBarKeepsItsClientSizeInsideItsBorder) {
  Qv_Drawonable* parent = Window();
  Qv_Drawonable* child = parent->Make_Child(3, 4, 20, 10, "c", nullptr, true, false, Qv_No_Style, false, 0, 0, 0, 0,
                                            true, false, false, true, &handler);
  made.push_back(child);
  Drain();
  EXPECT_EQ(Qv_Host_Test::Info(child->window).client, (Qv_Host_Size{20, 10}));
  EXPECT_EQ((std::vector<int>{child->left, child->top, child->width, child->height}),
            (std::vector<int>{3, 4, 20, 10}));
  // Parent and child share the handler, but Window has already settled the parent, so these lines
  // come from the child alone. The comparison is exact: a geometry line here would mean that
  // creation had altered the stored place or size.
  EXPECT_EQ(handler.Take(), (Lines{"borders 1 1 1 1", "exposed 0 0 20 10"}));  // no geometry change
}

TEST_F(Drawonable_Test, CreationReportsTheBordersAndAUserMoveAndResize) {
  // Made directly and not through Window, which would settle and so discard the border line this
  // test looks for.
  Qv_Drawonable* window = root->Make_Child(100, 50, 64, 48, "t", nullptr, true, false, Qv_No_Style, false, 0, 0, 0,
                                           0, true, false, false, true, &handler);
  made.push_back(window);
  Drain();
  EXPECT_EQ(handler.Take().front(), "borders 4 23 4 4");
  Qv_Host_Test::User_Move(window->window, {120, 60});
  // The size given here is the outer one: 122 by 85 less the borders of 8 and 27 leaves a client
  // area of 114 by 58.
  Qv_Host_Test::User_Resize(window->window, {122, 85});
  Qv_Host_Test::User_Move(window->window, {130, 70});
  Drain();
  // The last move replaces the queued geometry of the resize and the first move.
  Lines geometry;
  // Other kinds of line, such as exposures after the resize, are skipped; what counts is that a
  // single geometry line arrives.
  for (const std::string& line : handler.Take()) {
    if (line.rfind("geometry", 0) == 0) geometry.push_back(line);
  }
  // Position from the second move, size from the resize: replacing a queued record must not lose
  // the newer size, although the last step was a move.
  EXPECT_EQ(geometry, (Lines{"geometry 130 70 114 58"}));
}

// A move asked for by the program stores the position first, so its move
// message reports nothing; a resize stores the size after the window has
// changed, so its size message reports the new geometry once. Asking again
// for the same place and size does nothing.
TEST_F(Drawonable_Test, ProgramMovesAndResizesChangeTheWindow) {
  Qv_Drawonable* window = root->Make_Child(100, 50, 64, 48, "t", nullptr, true, false, Qv_No_Style, false, 0, 0, 0,
                                           0, true, false, false, true, &handler);
  made.push_back(window);
  Drain();
  handler.Take();
  // Taking the lines also forgets them, so each call sees just what was recorded since the one
  // before.
  const auto geometry = [&] {
    Lines lines;
    for (const std::string& line : handler.Take()) {
      if (line.rfind("geometry", 0) == 0) lines.push_back(line);
    }
    return lines;
  };
  window->Change_Position(110, 55);
  Drain();
  EXPECT_EQ(geometry(), Lines{});
  // The frame keeps its 72 by 75 outer size: 110 + 72 = 182 and 55 + 75 = 130.
  EXPECT_EQ(Qv_Host_Test::Info(window->window).frame, (Qv_Host_Rect{110, 55, 182, 130}));
  window->Change_Size(70, 40);
  Drain();
  EXPECT_EQ(geometry(), (Lines{"geometry 110 55 70 40"}));
  EXPECT_EQ(Qv_Host_Test::Info(window->window).client, (Qv_Host_Size{70, 40}));
  window->Change_Position(110, 55);
  window->Change_Size(70, 40);
  Drain();
  // This compares every recorded line, not just geometry, so an unneeded repaint would fail the
  // test as well.
  EXPECT_EQ(handler.Take(), Lines{});
  EXPECT_EQ((std::vector<int>{window->left, window->top, window->width, window->height}),
            (std::vector<int>{110, 55, 70, 40}));
}

// Changing the title bar replaces the host window, so a handle kept from before is dead afterwards
// while the drawonable pointer stays valid. Code that holds a Qv_Host_Window across this call must
// read it again from the drawonable.
TEST_F(Drawonable_Test, ChangingTheTitleBarRecreatesTheWindowWithoutSavingBits) {
  Qv_Drawonable* window = root->Make_Child(10, 10, 40, 30, "t", nullptr, true, false, Qv_No_Style, true, 0, 0, 0, 0,
                                           true, false, false, true, nullptr);
  made.push_back(window);
  Qv_Drawonable* child = window->Make_Child(2, 2, 10, 10, "c", nullptr, true, false, Qv_No_Style, false, 0, 0, 0, 0,
                                            false, false, false, true, nullptr);
  made.push_back(child);
  // Kept to show that the old handle is really destroyed and no longer leads to a drawonable
  // through the map.
  const Qv_Host_Window first = window->window;
  EXPECT_EQ(Qv_Host_Class_Of(first), "Qv_ZW_SBt_Window");
  window->Change_Title_Bar(false);
  EXPECT_NE(window->window, first);
  EXPECT_FALSE(Qv_Host_Is_Window(first));
  EXPECT_EQ(Qv_Drawonable_Of_Window(first), nullptr);
  // The window was made in the save-bits class; its replacement is in the plain class although the
  // drawonable was created asking for saved bits.
  EXPECT_EQ(Qv_Host_Class_Of(window->window), "Qv_ZW_Window");
  EXPECT_EQ(window->border_width, 0);
  // The child's window came back under the new window.
  EXPECT_EQ(Qv_Host_Parent(child->window), window->window);
  // The child's handle is read afresh from its field, so this checks that field and map were both
  // updated for the child.
  EXPECT_EQ(Qv_Drawonable_Of_Window(child->window), child);
}

TEST_F(Drawonable_Test, MovingToAnotherParentRecreatesOnlyThere) {
  Qv_Drawonable* first = Window(0, 0);
  Qv_Drawonable* second = Window(200, 0);
  Qv_Drawonable* child = first->Make_Child(2, 2, 10, 10, "c", nullptr, true, false, Qv_No_Style, false, 0, 0, 0, 0,
                                           false, false, false, true, nullptr);
  made.push_back(child);
  const Qv_Host_Window before = child->window;
  // Moving to the present parent, or to the drawonable itself, must leave the tree and the window
  // alone. The unchanged handle proves that nothing was re-created; accepting itself as parent
  // would make a loop in the tree.
  child->Move_To_Parent(first);
  child->Move_To_Parent(child);
  EXPECT_EQ(child->window, before);
  child->Move_To_Parent(second);
  EXPECT_EQ(child->parent, second);
  // A move has to update both child lists: the drawonable leaves the old parent's list and enters
  // the new one's.
  EXPECT_EQ(first->children.Count(), 0);
  EXPECT_EQ(second->children.Find(child) != nullptr, true);
  EXPECT_EQ(Qv_Host_Parent(child->window), second->window);
  // A null parent stands for the desktop root, so the drawonable becomes top-level and is never
  // left without a parent.
  child->Move_To_Parent(nullptr);
  EXPECT_EQ(child->parent, root);
  EXPECT_EQ(Qv_Host_Parent(child->window), Qv_Host_Desktop());
}

// The window has one host text but the drawonable keeps two titles. The iconified state decides
// which one is shown, and a change to the other is stored until the state changes.
TEST_F(Drawonable_Test, AnIconTitleStaysOnTheWindowWhileIconified) {
  Qv_Drawonable* window = Window();
  window->Change_Icon_Title("icon");
  EXPECT_EQ(Qv_Host_Text(window->window), "test");
  window->Change_Iconified(true);
  Drain();
  EXPECT_TRUE(window->iconified);
  EXPECT_EQ(handler.Take(), (Lines{"iconify 1"}));
  EXPECT_EQ(Qv_Host_Text(window->window), "icon");
  // The new title is stored but not shown yet; it appears when the window is restored below.
  window->Change_Title("renamed");
  EXPECT_EQ(Qv_Host_Text(window->window), "icon");
  window->Change_Iconified(false);
  Drain();
  const Lines restored = handler.Take();
  // Restoring may record other lines too, such as an exposure, so the line is searched for and not
  // compared with the whole list.
  EXPECT_NE(std::find(restored.begin(), restored.end(), "iconify 0"), restored.end());
  EXPECT_EQ(Qv_Host_Text(window->window), "renamed");
  EXPECT_FALSE(window->iconified);
}

TEST_F(Drawonable_Test, BringAboveAndSendBelowPlaceAgainstASibling) {
  Qv_Drawonable* a = Window(0, 0, 20, 20, false);
  Qv_Drawonable* b = Window(30, 0, 20, 20, false);
  Qv_Drawonable* c = Window(60, 0, 20, 20, false);
  // Lists the top-level windows from front to back as drawonables, translating each host handle
  // through the window-handle map.
  const auto order = [&] {
    std::vector<Qv_Drawonable*> front_first;
    for (Qv_Host_Window id : Qv_Host_Children(Qv_Host_Desktop())) front_first.push_back(Qv_Drawonable_Of_Window(id));
    return front_first;
  };
  // A newly made window goes in front, so the order starts as the reverse of creation.
  EXPECT_EQ(order(), (std::vector<Qv_Drawonable*>{c, b, a}));
  // With a sibling given, the window lands directly next to it: a moves between c and b, not to
  // the very top.
  a->Bring_Above(b);
  EXPECT_EQ(order(), (std::vector<Qv_Drawonable*>{c, a, b}));
  c->Send_Below(b);
  EXPECT_EQ(order(), (std::vector<Qv_Drawonable*>{a, b, c}));
  // A null sibling means the far end: the bottom for Send_Below and the top for Bring_Above.
  a->Send_Below(nullptr);
  EXPECT_EQ(order(), (std::vector<Qv_Drawonable*>{b, c, a}));
  a->Bring_Above(nullptr);
  EXPECT_EQ(order(), (std::vector<Qv_Drawonable*>{a, b, c}));
  // Without a title bar the window comes to the top without activation;
  // with one it is also activated.
  Qv_Host_Set_Focus(b->window);
  c->Bring_Above(nullptr);
  EXPECT_EQ(order().front(), c);
  EXPECT_EQ(Qv_Host_Focus(), b->window);
  Qv_Drawonable* titled = Window(90, 0, 20, 20, true);
  // The titled window is sent to the back and the focus returned to b, so that both the new order
  // and the new focus can come only from the Bring_Above call that follows.
  titled->Send_Below(nullptr);
  Qv_Host_Set_Focus(b->window);
  titled->Bring_Above(nullptr);
  EXPECT_EQ(order().front(), titled);
  EXPECT_EQ(Qv_Host_Focus(), titled->window);
}

TEST_F(Drawonable_Test, ADestroyedDrawonableGetsNoQueuedNotification) {
  Qv_Drawonable* window = Window();
  Qv_Host_Test::User_Move(window->window, {10, 10});
  Qv_Host_Test::Expose(window->window, {0, 0, 5, 5});
  // Forces the paint now, so that the exposure joins the move in the queue. The count of two
  // proves there was something to discard when the window is deleted.
  Qv_Host_Update_Now(window->window);
  EXPECT_EQ(Qv_Queued_Notification_Count(), 2);
  // The drawonable is deleted by hand next; leaving it in the list would make TearDown delete it a
  // second time.
  made.clear();
  window->Delete_Self();
  Drain();
  EXPECT_TRUE(handler.Take().empty());
  EXPECT_EQ(Qv_Queued_Notification_Count(), 0);
}

// Records are made only while a handler is attached and go to the handler
// the drawonable has when they are delivered.
TEST_F(Drawonable_Test, NotificationsGoToTheHandlerAttachedAtDelivery) {
  Qv_Drawonable* window = Window();
  Recording_Handler later;
  Qv_Host_Test::Expose(window->window, {0, 0, 5, 5});
  Qv_Host_Update_Now(window->window);
  // The handler is swapped after the record was made and before it is delivered. The record must
  // reach the new handler, so a record cannot be bound to the handler of the moment it was made.
  window->Attach_Event_Handler(&later);
  Drain();
  EXPECT_EQ(later.Take(), (Lines{"exposed 0 0 5 5"}));
  EXPECT_EQ(handler.Take(), Lines{});

  Qv_Host_Test::Expose(window->window, {1, 1, 3, 3});
  Qv_Host_Update_Now(window->window);
  window->Attach_Event_Handler(nullptr);
  // No handler is attached, so this move queues nothing. The earlier exposure stays queued and is
  // dropped at delivery, when there is no one to receive it.
  Qv_Host_Test::User_Move(window->window, {20, 20});
  EXPECT_EQ(Qv_Queued_Notification_Count(), 1);  // the exposure made while attached
  Drain();
  EXPECT_EQ(later.Take(), Lines{});
  EXPECT_EQ(Qv_Queued_Notification_Count(), 0);
  // Starts as a non-null pointer, so that a null afterwards shows that Event_Handler wrote its
  // result.
  Qv_Drawonable_Event_Handler* attached = &later;
  window->Event_Handler(attached);
  EXPECT_EQ(attached, nullptr);
}

TEST_F(Drawonable_Test, NotificationsRaisedWhileDeliveringArriveInTheSameFlush) {
  // A handler whose window is moved when it learns of an exposure.
  struct Mover : Recording_Handler {
    // Records first and moves afterwards, so the lines come out in the order of delivery. The move
    // queues a geometry record while an exposure is still being delivered; the queue must accept
    // that.
    void Area_Exposed(Qv_Drawonable* drawonable, int left, int top, int width, int height) override {
      Recording_Handler::Area_Exposed(drawonable, left, top, width, height);
      Qv_Host_Test::User_Move(drawonable->window, {drawonable->left + 1, drawonable->top});
    }
  } mover;
  Qv_Drawonable* window = Window();
  window->Attach_Event_Handler(&mover);
  Qv_Host_Test::Expose(window->window, {0, 0, 5, 5});
  Drain();
  // The window starts at 100, 100 and is moved one to the right, hence 101. Just one exposure is
  // recorded, so the move does not set off another and the exchange ends.
  EXPECT_EQ(mover.Take(), (Lines{"exposed 0 0 5 5", "geometry 101 100 64 48"}));
}

// The limits apply to the client area, not the frame: an outer size of 10 by 10 is raised to a
// client of 50 by 40, and 500 by 500 is cut to 80 by 60.
TEST_F(Drawonable_Test, SizeLimitsBoundAUserResize) {
  Qv_Drawonable* window = Window();
  window->Change_Min_Size(50, 40);
  window->Change_Max_Size(80, 60);
  Qv_Host_Test::User_Resize(window->window, {10, 10});
  EXPECT_EQ(Qv_Host_Test::Info(window->window).client, (Qv_Host_Size{50, 40}));
  Qv_Host_Test::User_Resize(window->window, {500, 500});
  EXPECT_EQ(Qv_Host_Test::Info(window->window).client, (Qv_Host_Size{80, 60}));
  Drain();
  EXPECT_EQ(window->width, 80);
  EXPECT_EQ(window->height, 60);
}

// A point goes from the source's client area to the screen and from there into the target's client
// area. The borders put the client origins at 4, 23 for the first window and 200 + 4, 10 + 23 =
// 204, 33 for the second, so 5, 6 becomes -195, -4. The root's origin is the screen's, so mapping
// to it gives 9, 29, and mapping back returns 5, 6.
TEST_F(Drawonable_Test, PointsMapBetweenDrawonablesThroughTheScreen) {
  Qv_Drawonable* first = Window(0, 0);
  Qv_Drawonable* second = Window(200, 10);
  int x, y;
  second->Map_Point_From(5, 6, first, x, y);
  EXPECT_EQ(x, 5 + 4 - 204);
  EXPECT_EQ(y, 6 + 23 - 33);
  root->Map_Point_From(5, 6, first, x, y);
  EXPECT_EQ(x, 9);
  EXPECT_EQ(y, 29);
  first->Map_Point_From(9, 29, root, x, y);
  EXPECT_EQ(x, 5);
  EXPECT_EQ(y, 6);
}

TEST_F(Drawonable_Test, TheDrawonableUnderThePointerComesFromTheMap) {
  Qv_Drawonable* window = Window();
  Qv_Host_Test::Move_Pointer_In(window->window, 5, 5);
  EXPECT_EQ(root->Drawonable_Under_Pointer(), window);
  // This point lies outside the window's frame, which ends at 172, 175, so the desktop is what the
  // pointer is over and the map gives the root.
  Qv_Host_Test::Move_Pointer({1000, 700});
  EXPECT_EQ(root->Drawonable_Under_Pointer(), root);
}

// One polygon with its line thickness and join, and the box expected around it. The width and
// height count both end pixels, so a single point gives 1 by 1.
struct Bounds_Case {
  const char* name;
  std::vector<std::pair<float, float>> points;
  int thickness;
  int join;
  std::vector<int> bounds;  // left, top, width, height
};

class Polygon_Bounds : public Drawonable_Test, public ::testing::WithParamInterface<Bounds_Case> {};

TEST_P(Polygon_Bounds, GrowByTheLineThicknessByJoin) {
  const Bounds_Case& c = GetParam();
  Qv_Point_List points;
  for (const auto& [x, y] : c.points) points.Add(x, y);
  Qv_Style_Properties properties;
  properties.thickness = c.thickness;
  properties.line_join = c.join;
  const Qv_Style style(0, 0, 0, properties);
  // Sized beforehand because Polygon_Bounds writes through references to the four elements.
  std::vector<int> bounds(4);
  root->Polygon_Bounds(points, style, bounds[0], bounds[1], bounds[2], bounds[3]);
  EXPECT_EQ(bounds, c.bounds);
}

// Join 0 grows the box by twice the thickness on each side: with thickness 3 the left edge goes
// from 0 to -6 and the width is 10 + 1 + 12 = 23. Join 1 grows it by half, rounded down to 1,
// giving -1 and 10 + 1 + 2 = 13. Points are rounded before measuring: 1.6 and 3.5 become 2 and 4,
// so the width is 3, and -0.5 becomes 0, not -1.
INSTANTIATE_TEST_SUITE_P(
    Cases, Polygon_Bounds,
    ::testing::Values(Bounds_Case{"one_point_thin", {{5, 7}}, 0, 0, {5, 7, 1, 1}},
                      Bounds_Case{"join_0_doubles", {{0, 0}, {10, 4}}, 3, 0, {-6, -6, 23, 17}},
                      Bounds_Case{"other_join_halves", {{0, 0}, {10, 4}}, 3, 1, {-1, -1, 13, 7}},
                      Bounds_Case{"rounded_points", {{1.6f, 2.4f}, {3.5f, -0.5f}}, 0, 0, {2, 0, 3, 3}}),
    quarvel_tests::Row_Name());

// Qv_No_Style must be accepted and add no thickness: the box of a single point stays 1 by 1.
TEST_F(Drawonable_Test, ANullLineStyleBoundsAsTheDefaultStyle) {
  Qv_Point_List points;
  points.Add(2, 3);
  int left, top, width, height;
  root->Polygon_Bounds(points, Qv_No_Style, left, top, width, height);
  EXPECT_EQ((std::vector<int>{left, top, width, height}), (std::vector<int>{2, 3, 1, 1}));
}

TEST_F(Drawonable_Test, ClipOperationsPushPopAndAsk) {
  Qv_Drawonable* window = Window();
  window->Clip_Push_Rect(0, 0, 20, 20);
  // A push narrows the clip to the overlap with the one before: 0 to 20 and 10 to 30 leave 10 to
  // 20. So 15, 15 is inside, while 5, 5 is outside until the pop brings the first rectangle back.
  window->Clip_Push_Rect(10, 10, 20, 20);
  EXPECT_TRUE(window->Clip_Has_Point(15, 15));
  EXPECT_FALSE(window->Clip_Has_Point(5, 5));
  bool inside = true;
  // The rectangle reaches from 18 to 23 and the clip ends at 20, so they meet but the rectangle is
  // not wholly inside. The flag starts as true to show that the call sets it.
  EXPECT_TRUE(window->Clip_Meets_Rect(18, 18, 5, 5, &inside));
  EXPECT_FALSE(inside);
  window->Clip_Pop();
  EXPECT_TRUE(window->Clip_Has_Point(5, 5));
  // Popping the last pushed rectangle removes the region altogether; a null clip_region means no
  // clip, which differs from an empty one.
  window->Clip_Pop();
  EXPECT_EQ(window->clip_region, nullptr);
  window->Clip_Set_Region(Qv_Clip_Region(1, 1, 2, 2));
  EXPECT_TRUE(window->Clip_Meets_Region(Qv_Clip_Region(0, 0, 2, 2), &inside));
  window->Clip_Clear();
  EXPECT_EQ(window->clip_region, nullptr);
}

TEST_F(Drawonable_Test, SettingTheClipAgainForgetsTheSavedRectangles) {
  Qv_Drawonable* window = Window();
  window->Clip_Set_Rect(0, 0, 20, 20);
  window->Clip_Push_Rect(10, 10, 20, 20);
  // Setting replaces the current clip and drops what the push had saved, so no older rectangle can
  // come back through a later pop.
  window->Clip_Set_Rect(30, 30, 5, 5);
  ASSERT_NE(window->clip_region, nullptr);
  EXPECT_EQ(window->clip_region->Saved_Count(), 0);
  EXPECT_TRUE(window->Clip_Has_Point(30, 30));
  EXPECT_FALSE(window->Clip_Has_Point(15, 15));
  // The right and bottom edges are outside: a clip from 30 with size 5 ends before 35.
  EXPECT_FALSE(window->Clip_Has_Point(35, 35));
  // Nothing saved is left to restore: the pop clears the clip.
  window->Clip_Pop();
  EXPECT_EQ(window->clip_region, nullptr);
}

TEST_F(Drawonable_Test, AskingTheClipWithoutOneIsAnError) {
  // The statement runs in a child process that must end with this message. The expected text is a
  // regular expression, hence the escaped asterisks.
  EXPECT_DEATH(root->Clip_Has_Point(1, 1),
               "\\*\\* Quarvel Error: Clip_Has_Point needs a clip region, and none is set");
}

TEST_F(Drawonable_Test, DroppingPendingInputEmptiesTheWindowsQueue) {
  Qv_Drawonable* window = Window();
  window->Want_Move_Events(true);
  Qv_Host_Test::Click(window->window, 3, 3);
  window->Drop_Pending_Input();
  EXPECT_EQ(Qv_Host_Test::Queue_Length(), 0u);
  // No area may be left waiting to be painted either, besides the empty message queue.
  EXPECT_EQ(Qv_Host_Update_Rect(window->window), Qv_Host_Rect{});
  bool enter_leave, moves, other;
  window->Event_Interests(enter_leave, moves, other);
  // Asking for moves turns on that interest alone; the other two keep their default of false.
  EXPECT_EQ((std::vector<bool>{enter_leave, moves, other}), (std::vector<bool>{false, true, false}));
}

TEST_F(Drawonable_Test, ValuesHoldTheDrawonableAndPrintIt) {
  Qv_Drawonable* window = Window();
  const Qv_Value value = Qv_Drawonable_Value(window);
  EXPECT_EQ(Qv_Drawonable_From_Value(value), window);
  // The zero value is accepted and gives null, unlike a value of another kind such as the number
  // below, which ends the program with an error.
  EXPECT_EQ(Qv_Drawonable_From_Value(Qv_Zero_Value), nullptr);
  std::ostringstream printed, expected;
  printed << value;
  // The printed form is the title, here the fixture's "test", followed by the drawonable's address
  // in hexadecimal.
  expected << "test(" << std::hex << reinterpret_cast<std::uintptr_t>(window) << ")";
  EXPECT_EQ(printed.str(), expected.str());
  EXPECT_DEATH(Qv_Drawonable_From_Value(Qv_Value(5)),
               "\\*\\* Tried to set a Qv_Qv_Drawonable pointer wrapper with a non Qv_Qv_Drawonable wrapper: ");
}

// Showing a window activates it only when it has a title bar; the visible
// field follows the show message.
TEST_F(Drawonable_Test, ShowingActivatesOnlyAWindowWithATitleBar) {
  Qv_Drawonable* focused = Window(0, 0, 20, 20);
  const auto hidden = [&](bool title_bar) {
    Qv_Drawonable* drawonable = root->Make_Child(50, 50, 20, 20, "h", nullptr, false, false, Qv_No_Style, false, 0, 0,
                                                 0, 0, title_bar, false, false, true, &handler);
    made.push_back(drawonable);
    return drawonable;
  };
  Qv_Drawonable* bare = hidden(false);
  Qv_Drawonable* titled = hidden(true);
  // Set after both hidden windows exist, so that a change of focus can come only from showing one
  // of them.
  Qv_Host_Set_Focus(focused->window);
  bare->Change_Visible(true);
  EXPECT_TRUE(bare->visible);
  EXPECT_EQ(Qv_Host_Focus(), focused->window);
  titled->Change_Visible(true);
  EXPECT_TRUE(titled->visible);
  EXPECT_EQ(Qv_Host_Focus(), titled->window);
  titled->Change_Visible(false);
  EXPECT_FALSE(titled->visible);
  EXPECT_FALSE(Qv_Host_Is_Visible(titled->window));
}

TEST_F(Drawonable_Test, AWindowThatCannotBeCreatedLeavesADrawonableWithoutOne) {
  // Makes the next window creation fail. Make_Child must still return a drawonable that is linked
  // to its parent, with a window of 0, so callers have to check the handle and not the pointer.
  Qv_Host_Test::Fail_Next(Qv_Host_Test::Fault::Window_Creation);
  Qv_Drawonable* drawonable = root->Make_Child(0, 0, 10, 10, "x", nullptr, true, false, Qv_No_Style, false, 0, 0, 0,
                                               0, true, false, false, true, &handler);
  made.push_back(drawonable);
  EXPECT_EQ(drawonable->window, 0u);
  EXPECT_EQ(drawonable->parent, root);
  // With no window there is no show message to follow, yet the field must still change and the
  // call must not fail.
  drawonable->Change_Visible(false);
  EXPECT_FALSE(drawonable->visible);
}

}  // namespace
}  // namespace qv_drawonable_testing
