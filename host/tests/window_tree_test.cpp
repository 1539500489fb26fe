// The window tree: borders and geometry, creation and destruction messages,
// stacking, hit testing, showing and minimising, moving and resizing.
#include <algorithm>
#include <limits>

#include "host/tests/window_fixture.h"
#include "host/windows/metrics.h"
#include "tests/support/row_names.h"

namespace Qv_Host_Testing {
namespace {

using quarvel_tests::PrintTo;

// One row of the border table. The second number of the expected borders is the top one, the only
// side that a caption makes larger.
struct Border_Case {
  const char* name;
  std::uint32_t style;
  std::uint32_t extended_style;
  Qv_Host_Borders expected;
};

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class Borders : public Window_Test, public ::testing::WithParamInterface<Border_Case> {};

TEST_P(Borders, FollowTheStyleBitsAndMetrics) {
  const Border_Case& c = GetParam();
  EXPECT_EQ(Qv_Host_Borders_For(c.style, c.extended_style), c.expected);
  // The client area lies inside the frame by exactly those borders.
  const Qv_Host_Window window =
      Qv_Host_Create_Window("recorded", "", c.style & ~Qv_Host_Style_Child, c.extended_style, {10, 20}, {100, 80}, 0, nullptr);
  // The child bit was masked off for this window, because a child without a parent cannot be
  // created.
  ASSERT_NE(window, 0u);
  // The borders are read back from the window itself, so what follows checks that the geometry
  // agrees with them, whatever the style.
  const Qv_Host_Borders b = Qv_Host_Window_Borders(window);
  // For the overlapped row the client area is 100 - 4 - 4 = 92 wide and 80 - 23 - 4 = 53 high, and
  // its origin is at (14, 43) on the screen.
  EXPECT_EQ(Qv_Host_Client_Rect(window), (Qv_Host_Rect{0, 0, 100 - b.left - b.right, 80 - b.top - b.bottom}));
  EXPECT_EQ(Qv_Host_To_Screen(window, {0, 0}), (Qv_Host_Point{10 + b.left, 20 + b.top}));
}

// The caption adds 19 to the top border in both captioned rows: 4 + 19 = 23 with the thick frame
// and 3 + 19 = 22 without it.
INSTANTIATE_TEST_SUITE_P(
    Styles, Borders,
    ::testing::Values(Border_Case{"overlapped_window", Qv_Host_Style_Overlapped_Window, 0, {4, 23, 4, 4}},
                      Border_Case{"popup", Qv_Host_Style_Popup, 0, {0, 0, 0, 0}},
                      Border_Case{"bordered_child", Qv_Host_Style_Child | Qv_Host_Style_Border, 0, {1, 1, 1, 1}},
                      Border_Case{"caption_without_thick_frame", 0x00CB0000, 0, {3, 22, 3, 3}},
                      Border_Case{"modal_frame", Qv_Host_Style_Popup, Qv_Host_Extended_Dialog_Modal_Frame, {3, 3, 3, 3}},
                      Border_Case{"thick_frame_only", Qv_Host_Style_Thick_Frame, 0, {4, 4, 4, 4}}),
    quarvel_tests::Row_Name());

TEST_F(Window_Test, MetricsComeFromTheConfiguration) {
  Qv_Host_Test::Config config;
  config.frame = 6;
  config.caption = 30;
  config.desktop = {640, 480};
  config.pixels_per_inch = 120;
  // The configuration takes effect through the reset inside Start, so it has to be complete before
  // this call.
  Start(config);
  // The top border is the configured frame plus the caption, 6 + 30 = 36.
  EXPECT_EQ(Qv_Host_Borders_For(Qv_Host_Style_Overlapped_Window, 0), (Qv_Host_Borders{6, 36, 6, 6}));
  EXPECT_EQ(Qv_Host_Metric_Value(Qv_Host_Metric::Screen_Width), 640);
  EXPECT_EQ(Qv_Host_Frame_Rect(Qv_Host_Desktop()), (Qv_Host_Rect{0, 0, 640, 480}));
  EXPECT_EQ(Qv_Host_Display_Facts().pixels_per_inch_y, 120);
  // Only the product is checked, so the split between planes and bits per pixel is left open.
  EXPECT_EQ(Qv_Host_Display_Facts().planes * Qv_Host_Display_Facts().bits_per_pixel, 24);
}

TEST_F(Window_Test, CreationSendsItsMessagesInsideTheCall) {
  int marker = 0;
  const Qv_Host_Window window =
      Qv_Host_Create_Window("recorded", "title", Qv_Host_Style_Overlapped_Window, 0, {100, 50}, {200, 150}, 0, &marker);
  ASSERT_NE(window, 0u);
  // The tests below index the log by this order, so a message added to creation would shift them.
  EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Size_Limits, Kind::Created, Kind::Sized, Kind::Moved}));
  // The creation parameter arrives as the same pointer the caller passed.
  EXPECT_EQ(Log()[1].creation_parameter, &marker);
  EXPECT_EQ(Log()[2].size_type, Qv_Host_Size_Restored);
  // The sized message carries the client size, not the outer one: 200 - 4 - 4 = 192 and 150 - 23 -
  // 4 = 123.
  EXPECT_EQ(Log()[2].width, 192);
  EXPECT_EQ(Log()[2].height, 123);
  // The moved message carries the client origin on the screen, 100 + 4 and 50 + 23, not the frame
  // corner.
  EXPECT_EQ(Log()[3].x, 104);
  EXPECT_EQ(Log()[3].y, 73);
  EXPECT_EQ(Qv_Host_Text(window), "title");
  EXPECT_EQ(Qv_Host_Class_Of(window), "recorded");
  EXPECT_EQ(Qv_Host_Class_Style(window), Qv_Host_Class_Double_Clicks);
  EXPECT_FALSE(Qv_Host_Is_Visible(window));
  // An empty queue shows that the four messages went straight to the procedure.
  EXPECT_EQ(Qv_Host_Test::Queue_Length(), 0u);

  // A window made visible is shown inside the call as well.
  Log().clear();
  const Qv_Host_Window shown = Qv_Host_Create_Window("recorded", "", Qv_Host_Style_Overlapped_Window | Qv_Host_Style_Visible,
                                                     0, {0, 0}, {50, 50}, 0, nullptr);
  EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Size_Limits, Kind::Created, Kind::Sized, Kind::Moved, Kind::Shown}));
  EXPECT_TRUE(Qv_Host_Style(shown) & Qv_Host_Style_Visible);
}

TEST_F(Window_Test, CreationFailsWithoutSendingAnything) {
  // The helper clears the log after making the parent, so the emptiness check below covers the
  // failed calls alone.
  const Qv_Host_Window parent = Shown_Window();
  EXPECT_EQ(Qv_Host_Create_Window("no such class", "", 0, 0, {0, 0}, {10, 10}, 0, nullptr), 0u);
  // A child style needs a living parent. Neither 0 nor an id that names no window will do.
  EXPECT_EQ(Qv_Host_Create_Window("recorded", "", Qv_Host_Style_Child, 0, {0, 0}, {10, 10}, 0, nullptr), 0u);
  EXPECT_EQ(Qv_Host_Create_Window("recorded", "", Qv_Host_Style_Child, 0, {0, 0}, {10, 10}, 999, nullptr), 0u);
  // The arguments of the next call are valid, so only the injected fault can make it fail. The
  // same call succeeds further down, once the fault is used up.
  Qv_Host_Test::Fail_Next(Qv_Host_Test::Fault::Window_Creation);
  EXPECT_EQ(Qv_Host_Create_Window("recorded", "", Qv_Host_Style_Child, 0, {0, 0}, {10, 10}, parent, nullptr), 0u);
  EXPECT_TRUE(Log().empty());
  EXPECT_NE(Qv_Host_Create_Window("recorded", "", Qv_Host_Style_Child, 0, {0, 0}, {10, 10}, parent, nullptr), 0u);
  // The fixture has already registered this name, and a second registration is refused instead of
  // replacing the first.
  EXPECT_FALSE(Qv_Host_Register_Class("recorded", {}, &Record));
  EXPECT_FALSE(Qv_Host_Register_Class("", {}, &Record));
}

TEST_F(Window_Test, DestroyingTakesTheChildrenAndLeavesStaleIdsHarmless) {
  const Qv_Host_Window parent = Shown_Window();
  const Qv_Host_Window child =
      Qv_Host_Create_Window("recorded", "", Qv_Host_Style_Child | Qv_Host_Style_Visible, 0, {5, 5}, {20, 20}, parent, nullptr);
  const Qv_Host_Window grandchild =
      Qv_Host_Create_Window("recorded", "", Qv_Host_Style_Child | Qv_Host_Style_Visible, 0, {1, 1}, {5, 5}, child, nullptr);
  // Focus and capture are put on two different descendants, so destroying the parent must clear
  // both even though it holds neither.
  Qv_Host_Set_Focus(grandchild);
  Qv_Host_Set_Capture(child);
  Qv_Host_Test::Move_Pointer_In(child, 3, 3);  // queues a move for the child
  Log().clear();

  Qv_Host_Destroy_Window(parent);
  std::vector<Qv_Host_Window> destroyed;
  for (const Qv_Host_Message& message : Log())
    if (message.kind == Kind::Destroyed) destroyed.push_back(message.window);
  // Children are destroyed before their parents, from the deepest upwards.
  EXPECT_EQ(destroyed, (std::vector<Qv_Host_Window>{grandchild, child, parent}));
  for (Qv_Host_Window window : {parent, child, grandchild}) EXPECT_FALSE(Qv_Host_Is_Window(window));
  EXPECT_EQ(Qv_Host_Focus(), 0u);
  EXPECT_EQ(Qv_Host_Capture(), 0u);
  // The move queued for the child is gone as well, so no message is left for a dead window.
  EXPECT_EQ(Qv_Host_Test::Queue_Length(), 0u);

  // Operations on dead ids do nothing; a new window never reuses an id.
  Log().clear();
  Qv_Host_Move_Window(child, {0, 0});
  Qv_Host_Show_Window(parent, Qv_Host_Show::Show);
  Qv_Host_Set_Text(parent, "x");
  EXPECT_EQ(Qv_Host_Text(parent), "");
  EXPECT_EQ(Qv_Host_Frame_Rect(parent), Qv_Host_Rect{});
  EXPECT_TRUE(Log().empty());
  // Ids only grow, so a new window's id is greater than that of the last one made before.
  EXPECT_GT(Shown_Window(), grandchild);

  // The desktop cannot be destroyed; the call leaves it in place.
  Qv_Host_Destroy_Window(Qv_Host_Desktop());
  EXPECT_TRUE(Qv_Host_Is_Window(Qv_Host_Desktop()));
}

TEST_F(Window_Test, StackingAndHitTesting) {
  // Three overlapping windows; the last made is in front.
  const Qv_Host_Window a = Shown_Window({0, 0}, {100, 100});
  const Qv_Host_Window b = Shown_Window({50, 0}, {100, 100});
  const Qv_Host_Window c = Shown_Window({100, 0}, {100, 100});
  EXPECT_EQ(Qv_Host_Children(Qv_Host_Desktop()), (std::vector<Qv_Host_Window>{c, b, a}));
  EXPECT_EQ(Qv_Host_Window_At({120, 50}), c);
  EXPECT_EQ(Qv_Host_Window_At({75, 50}), b);

  // Placing a behind c and then c behind a leaves a directly above c.
  Qv_Host_Restack(a, Qv_Host_Stacking::Behind, c);
  Qv_Host_Restack(c, Qv_Host_Stacking::Behind, a);
  EXPECT_EQ(Qv_Host_Children(Qv_Host_Desktop()), (std::vector<Qv_Host_Window>{a, c, b}));
  EXPECT_EQ(Qv_Host_Window_At({75, 50}), a);
  Qv_Host_Restack(c, Qv_Host_Stacking::Bottom);
  EXPECT_EQ(Qv_Host_Window_At({120, 50}), b);
  // Ranks count from 0 at the front, so the last of three siblings has rank 2.
  EXPECT_EQ(Qv_Host_Test::Info(c).stacking_rank, 2);
  Qv_Host_Restack(b, Qv_Host_Stacking::Behind, b);  // not a sibling of itself
  EXPECT_EQ(Qv_Host_Children(Qv_Host_Desktop()), (std::vector<Qv_Host_Window>{a, b, c}));
  Qv_Host_Restack(c, Qv_Host_Stacking::Top);
  EXPECT_EQ(Qv_Host_Children(Qv_Host_Desktop()), (std::vector<Qv_Host_Window>{c, a, b}));

  // The deepest child under the point; a child's frame outside its parent's
  // client area is not hit; hidden and minimised windows are skipped.
  const Qv_Host_Window child =
      Qv_Host_Create_Window("recorded", "", Qv_Host_Style_Child | Qv_Host_Style_Visible, 0, {10, 10}, {20, 20}, a, nullptr);
  // The client area of a starts at (4, 23), which puts this borderless child's origin at (14, 33)
  // on the screen.
  EXPECT_EQ(Qv_Host_Window_At(Qv_Host_To_Screen(child, {0, 0})), child);
  EXPECT_EQ(Qv_Host_Window_At({1, 1}), a);  // a's frame
  // The point lies within the 4-pixel left border, so it hits the window but not its client area.
  EXPECT_FALSE(Qv_Host_In_Client_Area(a, {1, 1}));
  Qv_Host_Show_Window(a, Qv_Host_Show::Hide);
  EXPECT_EQ(Qv_Host_Window_At({120, 50}), c);
  Qv_Host_Minimise(c);
  EXPECT_EQ(Qv_Host_Window_At({120, 50}), b);
  // Where no other window lies under the point, the desktop is the answer.
  EXPECT_EQ(Qv_Host_Window_At({500, 500}), Qv_Host_Desktop());

  // Bringing a child to the top raises its top-level window and focuses it.
  Qv_Host_Show_Window(a, Qv_Host_Show::Show_No_Activate);
  // Clearing the focus first means that the focus checked below can only have come from the call
  // that raises the window.
  Qv_Host_Set_Focus(0);
  Qv_Host_Bring_To_Top(child);
  EXPECT_EQ(Qv_Host_Children(Qv_Host_Desktop()).front(), a);
  // The focus goes to the top-level window, not to the child that was named.
  EXPECT_EQ(Qv_Host_Focus(), a);
}

TEST_F(Window_Test, CoordinatesMapThroughParents) {
  const Qv_Host_Window top = Shown_Window({100, 50}, {200, 150});
  const Qv_Host_Window child =
      Qv_Host_Create_Window("recorded", "", Qv_Host_Style_Child | Qv_Host_Style_Border, 0, {10, 20}, {50, 40}, top, nullptr);
  // The client origin of the parent is (104, 73), so the child's frame starts at (114, 93). Its
  // 1-pixel border then puts its own client origin at (115, 94).
  EXPECT_EQ(Qv_Host_Frame_Rect(child), (Qv_Host_Rect{114, 93, 164, 133}));
  EXPECT_EQ(Qv_Host_To_Screen(child, {0, 0}), (Qv_Host_Point{115, 94}));
  // A point outside the client area still maps, with negative coordinates where it lies to the
  // left or above.
  EXPECT_EQ(Qv_Host_To_Client(child, {100, 100}), (Qv_Host_Point{-15, 6}));
  // The point (7, 8) in the child is (122, 102) on the screen, which is (18, 29) from the parent's
  // client origin.
  EXPECT_EQ(Qv_Host_To_Client(top, Qv_Host_To_Screen(child, {7, 8})), (Qv_Host_Point{18, 29}));
}

TEST_F(Window_Test, ShowingHidingAndMinimising) {
  const Qv_Host_Window window =
      Qv_Host_Create_Window("recorded", "", Qv_Host_Style_Overlapped_Window, 0, {100, 50}, {200, 150}, 0, nullptr);
  // Drops the creation messages, so that index 0 below is the first message sent by showing.
  Log().clear();

  Qv_Host_Show_Window(window, Qv_Host_Show::Show);
  EXPECT_EQ(Kinds(), std::vector<Kind>{Kind::Shown});
  EXPECT_TRUE(Log()[0].shown);
  EXPECT_EQ(Qv_Host_Update_Rect(window), (Qv_Host_Rect{0, 0, 192, 123}));
  EXPECT_EQ(Qv_Host_Focus(), window);
  Qv_Host_Show_Window(window, Qv_Host_Show::Show);  // already shown: no message
  EXPECT_EQ(Log().size(), 1u);

  Qv_Host_Show_Window(window, Qv_Host_Show::Hide);
  EXPECT_FALSE(Log().back().shown);
  // No other window is on screen to take the focus over, so nothing has it.
  EXPECT_EQ(Qv_Host_Focus(), 0u);
  EXPECT_FALSE(Qv_Host_Is_Visible(window));

  // Shown minimised: the size message says so; the frame stays where it was.
  Log().clear();
  Qv_Host_Show_Window(window, Qv_Host_Show::Show_Minimised);
  EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Shown, Kind::Sized}));
  EXPECT_EQ(Log()[1].size_type, Qv_Host_Size_Minimised);
  EXPECT_TRUE(Qv_Host_Style(window) & Qv_Host_Style_Minimised);
  EXPECT_EQ(Qv_Host_Frame_Rect(window), (Qv_Host_Rect{100, 50, 300, 200}));
  // A minimised window keeps its frame rectangle but does not count as being on screen.
  EXPECT_FALSE(Qv_Host_Is_On_Screen(window));

  // Clears any update area still pending, so the one found after restoring must come from the
  // restore itself.
  Qv_Host_Validate(window, nullptr);
  Log().clear();
  Qv_Host_Restore(window);
  EXPECT_EQ(Kinds(), std::vector<Kind>{Kind::Sized});
  EXPECT_EQ(Log()[0].size_type, Qv_Host_Size_Restored);
  EXPECT_EQ(Log()[0].width, 192);
  EXPECT_EQ(Qv_Host_Update_Rect(window), (Qv_Host_Rect{0, 0, 192, 123}));
  Qv_Host_Restore(window);  // not minimised: nothing
  EXPECT_EQ(Log().size(), 1u);
}

TEST_F(Window_Test, MovingAndResizingSendOnlyRealChanges) {
  const Qv_Host_Window window = Shown_Window({100, 50}, {200, 150});
  Qv_Host_Move_Window(window, {100, 50});
  Qv_Host_Resize_Window(window, {200, 150});
  // Moving or resizing to the present values sends nothing.
  EXPECT_TRUE(Log().empty());

  Qv_Host_Move_Window(window, {-30, 10});
  ASSERT_EQ(Kinds(), std::vector<Kind>{Kind::Moved});
  // The client origin follows the frame: -30 + 4 = -26 and 10 + 23 = 33.
  EXPECT_EQ(Log()[0].x, -26);
  EXPECT_EQ(Log()[0].y, 33);

  // Growing invalidates only the new strips; shrinking invalidates nothing.
  Log().clear();
  Qv_Host_Resize_Window(window, {210, 150});
  ASSERT_EQ(Kinds(), std::vector<Kind>{Kind::Sized});
  EXPECT_EQ(Log()[0].width, 202);
  // The client width grows from 192 to 202, and only those ten columns need painting. The move
  // before added nothing to the update area.
  EXPECT_EQ(Qv_Host_Update_Rect(window), (Qv_Host_Rect{192, 0, 202, 123}));
  Qv_Host_Validate(window, nullptr);
  Qv_Host_Resize_Window(window, {100, 100});
  EXPECT_EQ(Qv_Host_Update_Rect(window), Qv_Host_Rect{});
  EXPECT_EQ(Qv_Host_Frame_Rect(window), (Qv_Host_Rect{-30, 10, 70, 110}));
}

TEST_F(Window_Test, HostileGeometryIsClampedAndCostsNothing) {
  constexpr int huge = std::numeric_limits<int>::max();
  // Positions are held within this limit on both sides and sizes up to it, so the far edge is at
  // most 2^28 and still fits an int.
  constexpr int limit = 1 << 27;
  const Qv_Host_Window window = Qv_Host_Create_Window("recorded", "", Qv_Host_Style_Overlapped_Window, 0,
                                                      {huge, -huge}, {huge, huge}, 0, nullptr);
  ASSERT_NE(window, 0u);
  EXPECT_EQ(Qv_Host_Frame_Rect(window), (Qv_Host_Rect{limit, -limit, 2 * limit, 0}));
  Qv_Host_Move_Window(window, {-huge, -huge});
  Qv_Host_Resize_Window(window, {-5, huge});
  // The negative width becomes 0, so left and right are equal. The height is cut to the limit,
  // which puts the bottom at -limit + limit = 0.
  EXPECT_EQ(Qv_Host_Frame_Rect(window), (Qv_Host_Rect{-limit, -limit, -limit, 0}));
  Qv_Host_Resize_Window(window, {huge, huge});
  Qv_Host_Show_Window(window, Qv_Host_Show::Show);  // too large for a pixel store
  Run_Queue();
  Qv_Host_Context context = Qv_Host_Context_For_Window(window);
  // Drawing has to cope with a window that has no pixel store; the image width of 0 below shows
  // that none was made.
  context.Rectangle(0, 0, huge, huge);
  EXPECT_EQ(Qv_Host_Test::Window_Image(window).width, 0);
  EXPECT_EQ(Qv_Host_Test::Desktop_Image().width, 1024);
  // The window now reaches from -limit up to, but not including, 0 on both axes, so (-1, -1) is
  // its last pixel.
  EXPECT_EQ(Qv_Host_Window_At({-1, -1}), window);
}

}  // namespace
}  // namespace Qv_Host_Testing
