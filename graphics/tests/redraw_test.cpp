// Redraw on the pixels of headless windows: canary pixels painted straight
// onto a window's surface show which pixels an update repainted.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "graphics/core/slot_reading.h"
#include "graphics/core/standard_styles.h"
#include "graphics/groups/aggregates.h"
#include "graphics/redraw/drawn_state.h"
#include "graphics/redraw/stacking.h"
#include "graphics/shapes/standard_shapes.h"
#include "graphics/text/text_objects.h"
#include "graphics/window/window_events.h"
#include "graphics/window/window_update.h"
#include "scene.h"
#include "tests/support/row_names.h"
#include "values_objects/lists/value_list.h"

namespace {

using quarvel_tests::PrintTo;

using scene::Pixel;

class Redraw : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = scene::Window("canvas", 20, 20, 120, 100);
    scene::Settle();
    scene::Draw_Log().clear();
  }
  void TearDown() override { window_.Destroy(); }

  Qv_Window_Update_Record& Record() { return *Qv_Update_Record_Of(window_); }

  Qv_Object window_;
};

TEST_F(Redraw, AMoveRepaintsTheBoundingBoxOfTheOldAndNewExtentsOnly) {
  Qv_Object box = scene::Box("mover", 10, 10, 10, 10);
  window_.Add_Part(box);
  scene::Settle();
  ASSERT_EQ(Pixel(window_, 15, 15), scene::Red);

  // Inside the box from (10,10) to (60,60) but outside both extents; and outside it.
  scene::Paint_Canaries(window_, {{35, 35}, {12, 55}, {5, 5}, {61, 61}, {100, 20}});
  box.Set(LEFT, 50).Set(TOP, 50);
  Qv_Update_Display();

  EXPECT_EQ(Pixel(window_, 15, 15), scene::White);
  EXPECT_EQ(Pixel(window_, 55, 55), scene::Red);
  EXPECT_EQ(Pixel(window_, 35, 35), scene::White);
  EXPECT_EQ(Pixel(window_, 12, 55), scene::White);
  EXPECT_EQ(Pixel(window_, 5, 5), scene::Green);
  EXPECT_EQ(Pixel(window_, 61, 61), scene::Green);
  EXPECT_EQ(Pixel(window_, 100, 20), scene::Green);
  box.Destroy();
}

TEST_F(Redraw, AnAppearanceChangeRepaintsOnlyTheCurrentExtent) {
  Qv_Object box = scene::Box("tinted", 30, 30, 20, 20);
  Qv_Object other = scene::Box("far", 80, 60, 10, 10);
  window_.Add_Part(box);
  window_.Add_Part(other);
  scene::Settle();
  scene::Paint_Canaries(window_, {{29, 29}, {50, 50}, {85, 65}});
  scene::Draw_Log().clear();

  box.Set(FILL_STYLE, Qv_Blue);
  Qv_Update_Display();

  EXPECT_EQ(Pixel(window_, 30, 30), scene::Blue);
  EXPECT_EQ(Pixel(window_, 49, 49), scene::Blue);
  EXPECT_EQ(Pixel(window_, 29, 29), scene::Green);
  EXPECT_EQ(Pixel(window_, 50, 50), scene::Green);
  EXPECT_EQ(Pixel(window_, 85, 65), scene::Green);
  EXPECT_THAT(scene::Draw_Log(), ::testing::ElementsAre("tinted"));  // the far box misses the clip
  box.Destroy();
  other.Destroy();
}

TEST_F(Redraw, PartsAreDrawnBottomToTopAndOnlyWhereTheyMeetTheArea) {
  Qv_Object bottom = scene::Box("bottom", 10, 10, 40, 40);
  Qv_Object top = scene::Box("top", 30, 30, 40, 40);
  top.Set(FILL_STYLE, Qv_Blue);
  window_.Add_Part(bottom);
  window_.Add_Part(top);
  scene::Settle();
  EXPECT_EQ(Pixel(window_, 40, 40), scene::Blue);
  EXPECT_EQ(Pixel(window_, 20, 20), scene::Red);

  scene::Draw_Log().clear();
  Qv_Invalidate_Area(window_, Qv_Object(), 35, 35, 5, 5);
  Qv_Update_Display();
  EXPECT_THAT(scene::Draw_Log(), ::testing::ElementsAre("bottom", "top"));
  bottom.Destroy();
  top.Destroy();
}

// The walk keeps the parts' drawn states between updates; restacking,
// removing and destroying parts must reach the next walk.
TEST_F(Redraw, TheWalkFollowsRestackedRemovedAndDestroyedParts) {
  Qv_Object lower = scene::Box("lower", 10, 10, 40, 40);
  Qv_Object upper = scene::Box("upper", 30, 30, 40, 40);
  upper.Set(FILL_STYLE, Qv_Blue);
  window_.Add_Part(lower);
  window_.Add_Part(upper);
  scene::Settle();
  EXPECT_EQ(Pixel(window_, 40, 40), scene::Blue);

  Qv_To_Top(lower);
  scene::Settle();
  EXPECT_EQ(Pixel(window_, 40, 40), scene::Red);

  window_.Remove_Part(lower);
  scene::Settle();
  EXPECT_EQ(Pixel(window_, 40, 40), scene::Blue);
  EXPECT_EQ(Pixel(window_, 15, 15), scene::White);

  upper.Destroy();
  Qv_Invalidate_Area(window_, Qv_Object(), 0, 0, 120, 100);
  scene::Draw_Log().clear();
  scene::Settle();
  EXPECT_TRUE(scene::Draw_Log().empty());
  EXPECT_EQ(Pixel(window_, 40, 40), scene::White);
  lower.Destroy();
}

// A window of more parts than the walk looks at one by one: the redraw of a
// small area finds the parts near it and draws exactly those that meet it,
// bottom first, after moves within, into and out of the area, a part larger
// than the grid keeps for one area, and restacking.
TEST_F(Redraw, ManyPartsRedrawASmallAreaWithExactlyThePartsThatMeetItInStackingOrder) {
  std::vector<Qv_Object> stack = {scene::Box("backdrop", -100, -100, 400, 400)};
  stack[0].Set(FILL_STYLE, Qv_Blue);
  for (int i = 0; i < 400; ++i) {
    stack.push_back(scene::Box(("b" + std::to_string(i)).c_str(), (i % 20) * 6, (i / 20) * 6, 3, 3));
  }
  for (const Qv_Object& part : stack) window_.Add_Part(part);
  scene::Settle();

  auto expect_drawn_in = [&](int left, int top, int width, int height) {
    std::vector<std::string> meeting;
    for (const Qv_Object& part : stack) {
      const int part_left = part.Get(LEFT), part_top = part.Get(TOP);
      if (part_left < left + width && left < part_left + int(part.Get(WIDTH)) && part_top < top + height &&
          top < part_top + int(part.Get(HEIGHT))) {
        meeting.push_back(part.Get_Name());
      }
    }
    scene::Draw_Log().clear();
    Qv_Invalidate_Area(window_, Qv_Object(), left, top, width, height);
    Qv_Update_Display();
    EXPECT_EQ(scene::Draw_Log(), meeting) << "area at " << left << ", " << top;
  };
  const Qv_Object& mover = stack[25];
  expect_drawn_in(30, 6, 8, 8);
  for (int step = 0; step < 6; ++step) {
    mover.Set(LEFT, 70 + 9 * step).Set(TOP, 50 + 4 * step);
    scene::Settle();
    EXPECT_EQ(Pixel(window_, 71 + 9 * step, 51 + 4 * step), scene::Red);
    expect_drawn_in(68 + 9 * step, 48 + 4 * step, 6, 6);
    expect_drawn_in(30, 6, 8, 8);  // where it was at first
  }
  Qv_To_Top(stack[40]);
  stack.push_back(stack[40]);
  stack.erase(stack.begin() + 40);
  stack.back().Set(LEFT, 71).Set(TOP, 51);
  scene::Settle();
  expect_drawn_in(68, 48, 10, 10);
  for (Qv_Object& part : stack) part.Destroy();
}

// Queued drawn states leave the queue from its middle, its front or its end
// when their objects are destroyed before the update; the others are still
// flushed.
TEST_F(Redraw, DestroyingQueuedObjectsLeavesTheOthersQueued) {
  std::vector<Qv_Object> boxes;
  for (int i = 0; i < 5; ++i) boxes.push_back(scene::Box(("q" + std::to_string(i)).c_str(), 5 + 20 * i, 5, 10, 10));
  for (const Qv_Object& box : boxes) window_.Add_Part(box);
  scene::Settle();
  for (const Qv_Object& box : boxes) box.Set(TOP, 50);
  for (int gone : {2, 0, 4}) boxes[static_cast<std::size_t>(gone)].Destroy();
  scene::Settle();
  for (int i = 0; i < 5; ++i) {
    const bool kept = i == 1 || i == 3;
    EXPECT_EQ(Pixel(window_, 10 + 20 * i, 55), kept ? scene::Red : scene::White) << i;
    EXPECT_EQ(Pixel(window_, 10 + 20 * i, 10), scene::White) << i;
  }
  for (Qv_Object& box : boxes) box.Destroy();
}

// Owners that keep, in order, the rectangles their parts report.
struct Reported_Area {
  std::string owner;
  int left, top, width, height;
  bool operator==(const Reported_Area&) const = default;
};
std::vector<Reported_Area> reported_areas;
void record_area(Qv_Object owner, Qv_Object, int left, int top, int width, int height) {
  reported_areas.push_back({owner.Get_Name(), left, top, width, height});
}
Qv_Registered_Method<Qv_Invalid_Method_Type> record_area_wrapper(record_area, "redraw_test_record_area");

Qv_Object Recording_Owner(const char* name) {
  Qv_Object owner = Qv_Aggregate.Create(name);
  owner.Set(INTERNAL_INVALID_METHOD, &record_area_wrapper);
  return owner;
}

void PrintTo(const Reported_Area& area, std::ostream* out) {
  *out << area.owner << " (" << area.left << ", " << area.top << ") " << area.width << " by " << area.height;
}

TEST(New_Parts_Invalidation, NewPartsOfOneOwnerReachItAsTheRectangleAroundThem) {
  Qv_Object owner = Recording_Owner("one_owner");
  owner.Add_Part(scene::Box("first", 0, 0, 10, 10));
  owner.Add_Part(scene::Box("second", 30, 5, 10, 10));
  owner.Add_Part(scene::Box("third", 10, 40, 5, 5));
  reported_areas.clear();
  Qv_Update_Display();
  EXPECT_THAT(reported_areas, ::testing::ElementsAre(Reported_Area{"one_owner", 0, 0, 40, 45}));
  owner.Destroy();
}

// Records are flushed the most recently queued first; a run of new parts
// ends where another owner's part or a part shown before comes between.
TEST(New_Parts_Invalidation, ARunEndsAtAnotherOwnerOrAPartShownBefore) {
  Qv_Object a = Recording_Owner("owner_a");
  Qv_Object b = Recording_Owner("owner_b");
  Qv_Object shown_before = scene::Box("shown_before", 50, 50, 10, 10);
  a.Add_Part(shown_before);
  Qv_Update_Display();
  a.Add_Part(scene::Box("a1", 0, 0, 10, 10));
  a.Add_Part(scene::Box("a2", 20, 0, 10, 10));
  Qv_Drawn_State_Of(shown_before)->Queue_Change(0);
  a.Add_Part(scene::Box("a3", 40, 0, 10, 10));
  b.Add_Part(scene::Box("b1", 0, 20, 10, 10));
  a.Add_Part(scene::Box("a4", 60, 0, 10, 10));
  reported_areas.clear();
  Qv_Update_Display();
  EXPECT_THAT(reported_areas, ::testing::ElementsAre(Reported_Area{"owner_a", 60, 0, 10, 10},
                                                     Reported_Area{"owner_b", 0, 20, 10, 10},
                                                     Reported_Area{"owner_a", 40, 0, 10, 10},
                                                     Reported_Area{"owner_a", 50, 50, 10, 10},
                                                     Reported_Area{"owner_a", 0, 0, 30, 10}));
  a.Destroy();
  b.Destroy();
}

// Direct drawing and the shared off-screen buffer give the same pixels.
TEST_F(Redraw, DoubleBufferedAndDirectDrawingAgree) {
  Qv_Object direct = scene::Window("direct", 200, 20, 120, 100);
  direct.Set(DOUBLE_BUFFER, 0);
  for (const Qv_Object& window : {window_, direct}) {
    window.Add_Part(scene::Box("a", 10, 10, 50, 30));
    Qv_Object b = scene::Box("b", 40, 20, 30, 60);
    b.Set(FILL_STYLE, Qv_Blue);
    window.Add_Part(b);
  }
  scene::Settle();
  const auto buffered = Qv_Windows_Test::Window_Image(scene::Host_Window_Of(window_));
  const auto plain = Qv_Windows_Test::Window_Image(scene::Host_Window_Of(direct));
  EXPECT_EQ(buffered.pixels, plain.pixels);
  EXPECT_EQ(buffered.At(20, 20), scene::Red);
  EXPECT_EQ(buffered.At(50, 50), scene::Blue);
  direct.Destroy();
}

struct Invalid_Case {
  const char* name;
  int left, top, width, height;
  int expected_left, expected_width;  // width 0: nothing pending
};

class Window_Invalid : public Redraw, public ::testing::WithParamInterface<Invalid_Case> {};

// The window is 120 by 100.
TEST_P(Window_Invalid, ClipsToTheWindow) {
  const Invalid_Case& c = GetParam();
  Qv_Invalidate_Area(window_, Qv_Object(), c.left, c.top, c.width, c.height);
  EXPECT_EQ(Record().width, c.expected_width);
  if (c.expected_width != 0) {
    EXPECT_EQ(Record().left, c.expected_left);
  }
  Qv_Update_Display();
}

INSTANTIATE_TEST_SUITE_P(
    Rectangles, Window_Invalid,
    ::testing::Values(Invalid_Case{"NegativeLeftShrinksTheWidth", -5, 0, 20, 10, 0, 15},
                      Invalid_Case{"WhollyLeftOfTheWindowIsDropped", -5, 0, 3, 10, 0, 0},
                      Invalid_Case{"PastTheRightEdgeIsCut", 100, 0, 200, 10, 100, 20},
                      Invalid_Case{"WhollyRightOfTheWindowIsDropped", 120, 0, 5, 10, 0, 0},
                      Invalid_Case{"WhollyBelowTheWindowIsDropped", 0, 100, 5, 10, 0, 0},
                      Invalid_Case{"FromFarLeftToFarRightIsTheWholeWidth", -2000000000, 0, 2100000000, 10, 0, 120},
                      Invalid_Case{"PastTheIntRangeIsDropped", 2000000000, 0, 2000000000, 10, 0, 0}),
    quarvel_tests::Row_Name());

// Until the drawonable follows a resize, an area is cut at the larger of the
// window's size and the drawonable's: the new size when the window grew,
// the drawonable's when it shrank.
TEST_F(Redraw, AnAreaIsCutAtTheLargerOfTheWindowsAndItsDrawonablesSize) {
  // The pending width and height after invalidating from (100, 80) on.
  const auto pending_after_invalidating = [this] {
    Qv_Invalidate_Area(window_, Qv_Object(), 100, 80, 200, 200);
    return std::vector<int>{Record().width, Record().height};
  };
  window_.Set(WIDTH, 150).Set(HEIGHT, 130);
  EXPECT_EQ(pending_after_invalidating(), (std::vector<int>{50, 50}));
  scene::Settle();
  window_.Set(WIDTH, 90).Set(HEIGHT, 70);
  EXPECT_EQ(pending_after_invalidating(), (std::vector<int>{50, 50}));
  scene::Settle();
  EXPECT_EQ(pending_after_invalidating(), (std::vector<int>{0, 0}));
  window_.Set(WIDTH, 120).Set(HEIGHT, 100);
  scene::Settle();
}

// Oversized first paints of a double-buffered window: a text of 2,400
// characters, a long diagonal line and a large rectangle. The shared
// buffer stays within the window and later windows still draw.
struct Oversized_Case {
  const char* name;
  Qv_Object (*make)();
};

class Oversized_First_Paint : public ::testing::TestWithParam<Oversized_Case> {
 protected:
  void SetUp() override { scene::Restart_Host(Qv_Windows_Test::Config()); }
  void TearDown() override { scene::Restart_Host(Qv_Windows_Test::Config()); }
};

TEST_P(Oversized_First_Paint, LeavesTheSharedBufferWithinTheWindowAndWindowsDrawing) {
  // The part arrives once the window has its drawonable, before its first
  // repaint.
  Qv_Object first = scene::Window("first", 10, 10, 200, 100);
  Qv_Update_Display();
  first.Add_Part(GetParam().make());
  scene::Settle();
  const Qv_Drawonable* buffer = Qv_Drawonable_In(Qv_Screen, INTERNAL_OFFSCREEN_DRAWONABLE);
  ASSERT_NE(buffer, nullptr);
  EXPECT_LE(buffer->width, 200);
  EXPECT_LE(buffer->height, 100);
  Qv_Object second = scene::Window("second", 300, 10, 100, 100);
  second.Add_Part(scene::Box("drawn", 10, 10, 30, 30));
  scene::Settle();
  EXPECT_EQ(Pixel(second, 20, 20), scene::Red);
  second.Destroy();
  first.Destroy();
  scene::Settle();
}

Qv_Object Long_Text() {
  Qv_Object text = Qv_Text.Create("long_text");
  text.Set(TEXT, std::string(2400, 'w').c_str());
  return text;
}
Qv_Object Long_Line() {
  Qv_Object line = Qv_Line.Create("long_line");
  line.Set(X1, -9000).Set(Y1, -9000).Set(X2, 9000).Set(Y2, 9000);
  return line;
}
Qv_Object Large_Rectangle() {
  Qv_Object rectangle = Qv_Rectangle.Create("large_rectangle");
  rectangle.Set(LEFT, 0).Set(TOP, 0).Set(WIDTH, 30000).Set(HEIGHT, 30000);
  return rectangle;
}

INSTANTIATE_TEST_SUITE_P(Parts, Oversized_First_Paint,
                         ::testing::Values(Oversized_Case{"TextOf2400Characters", Long_Text},
                                           Oversized_Case{"LineFarBeyondTheWindow", Long_Line},
                                           Oversized_Case{"LargeRectangle", Large_Rectangle}),
                         quarvel_tests::Row_Name());

// A shared buffer whose pixels cannot be made leaves the window drawn
// directly, and the next update makes the buffer again.
TEST_F(Redraw, ASharedBufferThatCannotBeMadeIsMadeAgainAtTheNextUpdate) {
  Qv_Object box = scene::Box("box", 10, 10, 30, 30);
  window_.Add_Part(box);
  scene::Settle();
  box.Set(FILL_STYLE, Qv_Blue);
  Qv_Drawonable* shared = Qv_Drawonable_In(Qv_Screen, INTERNAL_OFFSCREEN_DRAWONABLE);
  ASSERT_NE(shared, nullptr);
  shared->Delete_Self();
  Qv_Screen.Set(INTERNAL_OFFSCREEN_DRAWONABLE, 0);
  Qv_Windows_Test::Fail_Next(Qv_Windows_Test::Fault::Bitmap);
  scene::Settle();
  EXPECT_EQ(Pixel(window_, 20, 20), scene::Blue);
  box.Set(FILL_STYLE, Qv_Green);
  scene::Settle();
  EXPECT_EQ(Pixel(window_, 20, 20), scene::Green);
  EXPECT_NE(Qv_Drawonable_In(Qv_Screen, INTERNAL_OFFSCREEN_DRAWONABLE), nullptr);
}

TEST_F(Redraw, AHiddenWindowCollectsNoArea) {
  window_.Set(VISIBLE, false);
  scene::Settle();
  Qv_Invalidate_Area(window_, Qv_Object(), 0, 0, 10, 10);
  EXPECT_EQ(Record().width, 0);
}

TEST_F(Redraw, AnExposureEntersThePendingAreaUnclipped) {
  Qv_Window_Event_Handler.Area_Exposed(Qv_Window_Drawonable(window_), -5, -5, 20, 20);
  EXPECT_EQ(Record().left, -5);
  EXPECT_EQ(Record().width, 20);
  EXPECT_NE(Record().flags & Qv_Update_Repaint, 0u);
  Qv_Update_Display();
}

TEST_F(Redraw, ChangesOnlyAddBitsToAQueuedRecordAndAMissingDrawnStateIsNotDrawn) {
  Qv_Object plain = Qv_Root_Object.Create("not_graphical");
  Qv_Object box = scene::Box("listed", 0, 0, 10, 10);
  window_.Add_Part(box);
  scene::Settle();
  // An entry without a drawn state in the parts list is skipped, not drawn.
  Qv_Value_List parts(window_.Get(GRAPHICAL_PARTS));
  parts.Add(Qv_Value(plain), true, false);
  window_.Note_Changed(GRAPHICAL_PARTS);
  scene::Draw_Log().clear();
  Qv_Invalidate_Area(window_, Qv_Object(), 0, 0, 50, 50);
  Qv_Update_Display();
  EXPECT_THAT(scene::Draw_Log(), ::testing::ElementsAre("listed"));
  parts.Move_First();
  parts.Find(Qv_Value(plain));
  parts.Delete(false);
  plain.Destroy();
  box.Destroy();
}

// A mark left by a flush or draw that never returned (a failure turned into a
// nested main loop) makes later updates pass over the object.
TEST_F(Redraw, AnObjectOrWindowStillMarkedInProgressIsSkippedWithAMessage) {
  Qv_Object box = scene::Box("crashed", 0, 0, 10, 10);
  window_.Add_Part(box);
  scene::Settle();
  box.Set(INTERNAL_OBJECT_IN_PROGRESS, 1, Qv_Set_May_Create);
  box.Set(LEFT, 30);
  ::testing::internal::CaptureStderr();
  Qv_Update_Display();
  EXPECT_THAT(::testing::internal::GetCapturedStderr(),
              ::testing::MatchesRegex("\\*\\* Invalidate on object .*crashed.* but crashed last time, so skipping it.\n"));
  EXPECT_EQ(Pixel(window_, 35, 5), scene::White);  // the move was not repainted

  window_.Set(INTERNAL_OBJECT_IN_PROGRESS, 1, Qv_Set_May_Create);
  Qv_Invalidate_Area(window_, Qv_Object(), 0, 0, 50, 50);
  scene::Draw_Log().clear();
  for (int update = 0; update < 2; ++update) {
    Qv_Update_Record_Of(window_)->Queue();
    ::testing::internal::CaptureStderr();
    Qv_Update_Display();
    EXPECT_THAT(::testing::internal::GetCapturedStderr(),
                ::testing::MatchesRegex("\\*\\* Draw on window .*canvas.* but crashed last time, so skipping it.\n"));
  }
  EXPECT_TRUE(scene::Draw_Log().empty());
  window_.Set(INTERNAL_OBJECT_IN_PROGRESS, 0);
  box.Destroy();
}

// An invalid method that runs the display update, as a failure turned into a
// nested main loop would: the flush that called it has not returned, so its
// object reads as in progress there, and as done once the flush returns.
struct Nested_Update_Probe {
  static inline Qv_Object watched;
  static inline std::vector<int> marks_seen;
};

void invalidate_with_nested_update(Qv_Object group, Qv_Object, int left, int top, int width, int height) {
  Qv_Update_Display();
  Nested_Update_Probe::marks_seen.push_back(Qv_Quiet_Int(Nested_Update_Probe::watched, INTERNAL_OBJECT_IN_PROGRESS));
  Qv_Invalidate_Area(Qv_Quiet_Object(group, OWNER), group, left, top, width, height);
}

TEST_F(Redraw, AnObjectWhoseFlushRunsANestedUpdateReadsAsInProgressUntilTheFlushReturns) {
  static Qv_Registered_Method<Qv_Invalid_Method_Type> nested(invalidate_with_nested_update,
                                                             "test_invalidate_with_nested_update");
  Qv_Object group = Qv_Group.Create("nesting");
  group.Set(LEFT, 0).Set(TOP, 0).Set(WIDTH, 100).Set(HEIGHT, 80);
  Qv_Object box = scene::Box("nested mover", 10, 10, 10, 10);
  group.Add_Part(box);
  window_.Add_Part(group);
  scene::Settle();
  group.Set(INTERNAL_INVALID_METHOD, &nested);
  Nested_Update_Probe::watched = box;
  Nested_Update_Probe::marks_seen.clear();

  box.Set(LEFT, 40);
  Qv_Update_Display();
  // Once for the old place and once for the new.
  EXPECT_THAT(Nested_Update_Probe::marks_seen, ::testing::ElementsAre(1, 1));
  EXPECT_EQ(Qv_Quiet_Int(box, INTERNAL_OBJECT_IN_PROGRESS), 0);
  group.Set(INTERNAL_INVALID_METHOD, Qv_Group.Get(INTERNAL_INVALID_METHOD));
  scene::Settle();
  EXPECT_EQ(Pixel(window_, 45, 15), scene::Red);
  EXPECT_EQ(Pixel(window_, 15, 15), scene::White);

  Nested_Update_Probe::watched = Qv_Object();
  group.Destroy();
}

// A part whose drawing runs the display update: its window reads as in
// progress there, and the nested update passes over the window queued
// again; once the drawing returns, the mark is gone and other bits of the
// slot (a dispatch mark) stay as they were.
void draw_with_nested_update(Qv_Object box, Qv_Drawonable* drawonable, int x_offset, int y_offset) {
  const Qv_Object window = Nested_Update_Probe::watched;
  Qv_Update_Record_Of(window)->Queue();
  Qv_Update_Display();
  Nested_Update_Probe::marks_seen.push_back(Qv_Quiet_Int(window, INTERNAL_OBJECT_IN_PROGRESS));
  drawonable->Draw_Rect(Qv_No_Style, Qv_Style(box.Get(FILL_STYLE)), static_cast<int>(box.Get(LEFT)) + x_offset,
                        static_cast<int>(box.Get(TOP)) + y_offset, static_cast<int>(box.Get(WIDTH)),
                        static_cast<int>(box.Get(HEIGHT)), 0);
}

TEST_F(Redraw, AWindowWhoseDrawingRunsANestedUpdateReadsAsInProgressUntilTheDrawingReturns) {
  static Qv_Registered_Method<Qv_Draw_Method_Type> nested(draw_with_nested_update, "test_draw_with_nested_update");
  constexpr int dispatch_bit = 0x2;
  Qv_Object box = scene::Box("nested drawer", 10, 10, 10, 10);
  window_.Add_Part(box);
  scene::Settle();
  box.Set(INTERNAL_DRAW_METHOD, &nested);
  Nested_Update_Probe::watched = window_;
  Nested_Update_Probe::marks_seen.clear();
  window_.Set(INTERNAL_OBJECT_IN_PROGRESS, dispatch_bit, Qv_Set_May_Create);

  box.Set(FILL_STYLE, Qv_Blue);
  ::testing::internal::CaptureStderr();
  Qv_Update_Display();
  EXPECT_THAT(::testing::internal::GetCapturedStderr(),
              ::testing::MatchesRegex("\\*\\* Draw on window .*canvas.* but crashed last time, so skipping it.\n"));
  EXPECT_THAT(Nested_Update_Probe::marks_seen, ::testing::ElementsAre(dispatch_bit | 0x1));
  EXPECT_EQ(Qv_Quiet_Int(window_, INTERNAL_OBJECT_IN_PROGRESS), dispatch_bit);
  EXPECT_EQ(Pixel(window_, 15, 15), scene::Blue);

  window_.Set(INTERNAL_OBJECT_IN_PROGRESS, 0);
  Nested_Update_Probe::watched = Qv_Object();
  box.Destroy();
}

using Redraw_Death = Redraw;

TEST_F(Redraw_Death, APartOfAPlainGraphicalObjectStopsAtTheNextUpdate) {
  Qv_Object box = scene::Box("holder", 0, 0, 10, 10);
  window_.Add_Part(box);
  scene::Settle();
  EXPECT_DEATH(
      {
        box.Add_Part(scene::Box("inner", 0, 0, 5, 5));
        Qv_Update_Display();
      },
      "\\*\\* Quarvel_Error: Apparently added a part .*inner.* to a non-group-type object .*holder");
}

TEST_F(Redraw_Death, ADrawMethodOfAnotherTypeStops) {
  static Qv_Registered_Method<Qv_Timer_Method_Type> ticking([](Qv_Object, Qv_Time) {}, "ticking");
  Qv_Object box = scene::Box("mistyped", 0, 0, 10, 10);
  box.Set(INTERNAL_DRAW_METHOD, &ticking);
  window_.Add_Part(box);
  EXPECT_DEATH(scene::Settle(),
               "\\*\\* Tried to assign a Qv_Draw_Method method with a non Qv_Draw_Method wrapper: ticking");
  box.Destroy();
}

}  // namespace
