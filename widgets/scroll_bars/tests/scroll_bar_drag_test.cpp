// Dragging the indicator through the host queue, the interactors'
// priorities, aborts, the chain's mark, and the undo family of a finished
// scroll through the window's history.
#include <gtest/gtest.h>

#include "animation/animation_constraint.h"
#include "interactors/animation/animation_slot_keys.h"
#include "interactors/core/interactor_types.h"
#include "interactors/dispatch/explicit_operations.h"
#include "tests/support/row_names.h"
#include "widgets/scroll_bars/scroll_bar_prototypes.h"
#include "widgets/scroll_bars/tests/scroll_bar_input.h"

namespace {

using quarvel_tests::PrintTo;
using scroll_bar_input::Bar_Under_The_Mouse;

// The indicator of a Motif bar 200 long lies at 83..115 at VALUE 50 and
// travels from 17 (SCROLL_AREA_MIN) to 150 (SCROLL_AREA_MAX); the press
// grabs it 7 pixels from its start.
constexpr int grab = 7;

// One drag and its expected result. indicator_to is not the mouse position: the mouse goes to
// indicator_to + grab, so a target of 100 means a move to 107.
struct Drag_Row {
  const char* name;
  bool horizontal;
  bool float_ends;
  int indicator_to;  // where the drag takes the indicator's start
  float value;
};

class Indicator_Drag : public testing::TestWithParam<Drag_Row> {};

// The expected value is (place - 17) / (150 - 17) of the range. Place 100 gives 83 / 133, or
// 62.406 with float ends and 62 with whole ones; place 40 gives 23 / 133, cut to 17.
TEST_P(Indicator_Drag, Maps_The_Place_Back_Onto_The_Range_Held_At_The_Ends) {
  const Drag_Row& row = GetParam();
  Bar_Under_The_Mouse scene("drag", row.horizontal ? Qv_Horizontal_Scroll_Bar : Qv_Vertical_Scroll_Bar);
  // The ends are set before the press because their type decides whether the drag writes floats or
  // whole numbers.
  if (row.float_ends) scene.bar.Set(VALUE_1, 0.0f).Set(VALUE_2, 100.0f).Set(VALUE, 50.0f);
  widget_scene::Settle();
  // Turns a distance along the bar into window coordinates; the fixed 10 is the middle of the 20
  // pixel narrow side, so the press lands on the indicator in both directions.
  auto point = [&](int along, int& x, int& y) {
    x = row.horizontal ? along : 10;
    y = row.horizontal ? 10 : along;
  };
  int x = 0, y = 0;
  point(83 + grab, x, y);
  scene.Press_At(x, y);
  point(row.indicator_to + grab, x, y);
  scene.Move_To(x, y);

  const Qv_Value& value = scene.bar.Get(VALUE);
  EXPECT_EQ(value.Type(), row.float_ends ? Qv_FLOAT_ID : Qv_LONG_ID);
  EXPECT_FLOAT_EQ(static_cast<float>(value), row.value);
  // The bar's command and the interactor's get every value.
  EXPECT_FLOAT_EQ(static_cast<float>(scene.Command().Get(VALUE)), row.value);
  const Qv_Object interactor_command = scene.bar.Get_Slot_Object(INTERNAL_INTERACTOR).Get_Slot_Object(COMMAND);
  EXPECT_FLOAT_EQ(static_cast<float>(interactor_command.Get(VALUE)), row.value);
  // The top of the command chain reads -2 while the drag is running and must be back at 0 after
  // the release.
  EXPECT_EQ(static_cast<int>(scene.Command().Get(IMPLEMENTATION_PARENT)), -2);
  scene.Release();
  EXPECT_EQ(static_cast<int>(scene.Command().Get(IMPLEMENTATION_PARENT)), 0);
  // A whole drag counts as one step in the history, however many interim values it wrote.
  EXPECT_EQ(scene.History_Length(), 1);
}

// Places 2, 0 and 175 lie outside 17..150, so those rows expect the value of the nearer end.
const Drag_Row drag_rows[] = {
    {"vertical_to_the_first_end", false, false, 17, 0},
    {"vertical_beyond_the_first_end", false, false, 2, 0},
    {"vertical_to_the_second_end", false, false, 150, 100},
    {"vertical_beyond_the_second_end", false, false, 175, 100},
    {"vertical_inside_truncates", false, false, 100, 62},
    {"horizontal_to_the_second_end", true, false, 150, 100},
    {"horizontal_inside", true, false, 40, 17},
    {"vertical_float_inside", false, true, 100, 62.406017f},
    {"horizontal_float_beyond_the_first_end", true, true, 0, 0},
};
INSTANTIATE_TEST_SUITE_P(Places, Indicator_Drag, testing::ValuesIn(drag_rows), quarvel_tests::Row_Name{});

TEST(Indicator_Drag, The_Indicator_Follows_The_Value_And_A_Press_On_It_Never_Pages) {
  Bar_Under_The_Mouse scene("indicator_priority", Qv_Vertical_Scroll_Bar);
  const Qv_Object indicator = scene.bar.Get_Slot_Object(INTERNAL_SCROLL_INDICATOR);
  scene.Press_At(10, 83 + grab);
  // Longer than the 500 ms initial delay plus several 50 ms repeats, so a pager started by mistake
  // would have moved the value by now.
  scene.Run_For(700);
  // Not paged (that gives 60, 70, 80), and the press without a move leaves
  // the value the indicator's place shows.
  EXPECT_EQ(static_cast<int>(scene.bar.Get(VALUE)), 50);
  scene.Move_To(10, 150 + grab);
  // Place 150 maps to VALUE 100, and the constraint on TOP maps that back to 150, so the indicator
  // stays under the mouse.
  EXPECT_EQ(static_cast<int>(indicator.Get(TOP)), 150);
  scene.Release();
  // A drag writes VALUE directly and must leave no repeat timer on the slot's animator.
  EXPECT_FALSE(Qv_Has_Timer(Qv_Get_Slot_Animator(scene.bar, VALUE), ANIMATION_METHOD));
}

struct Still_Press_Row {
  const char* name;
  bool horizontal;
  bool float_ends;
};

class Indicator_Press : public testing::TestWithParam<Still_Press_Row> {};

// The indicator's place at VALUE 50 maps back onto 49 (49.6 with float
// ends), truncated; a press and release that do not move the indicator keep
// 50.
TEST_P(Indicator_Press, Without_A_Move_Leaves_The_Value) {
  const Still_Press_Row& row = GetParam();
  Bar_Under_The_Mouse scene("still_press", row.horizontal ? Qv_Horizontal_Scroll_Bar : Qv_Vertical_Scroll_Bar);
  if (row.float_ends) scene.bar.Set(VALUE_1, 0.0f).Set(VALUE_2, 100.0f).Set(VALUE, 50.0f);
  widget_scene::Settle();
  const int along = 83 + grab;
  scene.Press_At(row.horizontal ? along : 10, row.horizontal ? 10 : along);
  // Checked both before and after the release, since the start method and the do method could each
  // write the mapped 49.
  EXPECT_FLOAT_EQ(static_cast<float>(scene.bar.Get(VALUE)), 50.0f);
  scene.Release();
  EXPECT_FLOAT_EQ(static_cast<float>(scene.bar.Get(VALUE)), 50.0f);
  EXPECT_FLOAT_EQ(static_cast<float>(scene.Command().Get(VALUE)), 50.0f);
  // The type is compared too, because a float 50 and a whole 50 would pass the comparisons above
  // alike.
  EXPECT_EQ(scene.bar.Get(VALUE).Type(), row.float_ends ? Qv_FLOAT_ID : Qv_LONG_ID);
}

const Still_Press_Row still_press_rows[] = {
    {"vertical", false, false},
    {"horizontal", true, false},
    {"vertical_float", false, true},
};
INSTANTIATE_TEST_SUITE_P(Bars, Indicator_Press, testing::ValuesIn(still_press_rows), quarvel_tests::Row_Name{});

TEST(Indicator_Drag, An_Abort_Restores_The_Value_From_Before_The_Press) {
  Bar_Under_The_Mouse scene("drag_abort", Qv_Vertical_Scroll_Bar);
  scene.Press_At(10, 83 + grab);
  scene.Move_To(10, 150 + grab);
  // Makes sure that the drag has really changed the value; otherwise the 50 expected after the
  // abort would prove nothing.
  ASSERT_EQ(static_cast<int>(scene.bar.Get(VALUE)), 100);
  Qv_Explicit_Abort(scene.bar.Get_Slot_Object(INTERNAL_INTERACTOR), true);
  widget_scene::Settle();
  EXPECT_EQ(static_cast<int>(scene.bar.Get(VALUE)), 50);
  EXPECT_EQ(static_cast<int>(scene.Command().Get(IMPLEMENTATION_PARENT)), 0);
  // The button is still down after the abort. Its release must not finish the scroll a second time
  // or add a history entry.
  scene.Release();
  EXPECT_EQ(scene.History_Length(), 0);
}

TEST(Scroll_Bar_Repeat, An_Abort_Stops_The_Repeat_And_Restores_The_Value) {
  Bar_Under_The_Mouse scene("repeat_abort", Qv_Vertical_Scroll_Bar);
  // 160 lies past the indicator's 83..115 and before the second arrow, which starts at 17 + 166 =
  // 183, so the press pages toward the second end.
  scene.Press_At(10, 160);
  // Pages come at the press (60), at 500 ms (70) and at 550 ms (80); 560 ms stops short of the
  // next one at 600 ms.
  scene.Run_For(560);
  ASSERT_EQ(static_cast<int>(scene.bar.Get(VALUE)), 80);
  Qv_Explicit_Abort(scene.bar.Get_Slot_Object(INTERNAL_BACKGROUND_INTERACTOR), true);
  // Spans four repeat intervals, so a timer that survived the abort would show as a value other
  // than 50.
  scene.Run_For(200);
  EXPECT_EQ(static_cast<int>(scene.bar.Get(VALUE)), 50);
  EXPECT_FALSE(Qv_Has_Timer(Qv_Get_Slot_Animator(scene.bar, VALUE), ANIMATION_METHOD));
  scene.Release();
  EXPECT_EQ(scene.History_Length(), 0);
}

TEST(Scroll_Bar_Chain, A_Chain_Topped_By_Minus_One_Is_Neither_Marked_Nor_Recorded) {
  Bar_Under_The_Mouse scene("never_recorded", Qv_Vertical_Scroll_Bar);
  scene.Command().Set(IMPLEMENTATION_PARENT, -1);
  scene.Press_At(10, 190);
  scene.Run_For(600);
  // Read while the arrow is still held and repeating, when a chain that can be recorded would show
  // -2 here.
  EXPECT_EQ(static_cast<int>(scene.Command().Get(IMPLEMENTATION_PARENT)), -1);
  scene.Release();
  EXPECT_EQ(static_cast<int>(scene.Command().Get(IMPLEMENTATION_PARENT)), -1);
  EXPECT_EQ(scene.History_Length(), 0);
}

TEST(Scroll_Bar_Chain, A_Parent_Command_Is_Marked_At_The_Top_And_Recorded_Once) {
  Bar_Under_The_Mouse scene("parent_command", Qv_Vertical_Scroll_Bar);
  Qv_Object parent = Qv_Command.Create("scroll_parent");
  // The bar's command now has an object as its parent, so the top of the chain, where the mark
  // belongs, is one level further up.
  scene.Command().Set(IMPLEMENTATION_PARENT, parent);
  scene.Press_At(10, 190);
  scene.Run_For(600);
  EXPECT_EQ(static_cast<int>(parent.Get(IMPLEMENTATION_PARENT)), -2);
  // The link from the bar's command to its parent must survive the marking; overwriting it with -2
  // would cut the chain.
  EXPECT_EQ(Qv_Object(scene.Command().Get(IMPLEMENTATION_PARENT)), parent);
  scene.Release();
  EXPECT_EQ(static_cast<int>(parent.Get(IMPLEMENTATION_PARENT)), 0);
  EXPECT_EQ(scene.History_Length(), 1);
  // Not added to the window or the bar, so the test destroys it itself.
  parent.Destroy();
}

enum class Undo_Step { undo, undo_then_redo, selective_undo, selective_repeat_after_undo };

struct Undo_Row {
  const char* name;
  Undo_Step step;
  int value;
};

class Scroll_Bar_Undo : public testing::TestWithParam<Undo_Row> {};

// A click on the second arrow takes the bar from 50 to 51.
TEST_P(Scroll_Bar_Undo, Gives_Back_Or_Repeats_The_Scroll) {
  const Undo_Row& row = GetParam();
  Bar_Under_The_Mouse scene("scroll_undo", Qv_Vertical_Scroll_Bar);
  // Pressed and released without letting the 500 ms initial delay pass, so only the immediate step
  // of SMALL_INCREMENT happens.
  scene.Press_At(10, 190);
  scene.Release();
  ASSERT_EQ(scene.History_Length(), 1);
  // The assertion above guarantees exactly one entry, so index 0 is this scroll's command.
  const Qv_Object entry(Qv_Value_List(scene.history.Get(COMMAND)).Get_Nth(0));
  auto perform = [&](Qv_Slot_Key key) {
    Qv_Object_Method(scene.history.Get(key))(scene.history);
    widget_scene::Settle();
  };
  // Unlike the plain undo and redo methods, the selective ones also take the history entry they
  // are to act on.
  auto selective = [&](Qv_Slot_Key key) {
    Qv_Handler_Selective_Undo_Method(scene.history.Get(key))(scene.history, entry);
    widget_scene::Settle();
  };
  switch (row.step) {
    case Undo_Step::undo: perform(PERFORM_UNDO); break;
    case Undo_Step::undo_then_redo: perform(PERFORM_UNDO); perform(PERFORM_REDO); break;
    case Undo_Step::selective_undo: selective(SELECTIVE_UNDO_METHOD); break;
    case Undo_Step::selective_repeat_after_undo:
      // Undoing first brings the bar back to 50, so the expected 51 can come only from the repeat.
      selective(SELECTIVE_UNDO_METHOD);
      selective(SELECTIVE_REPEAT_SAME_METHOD);
      break;
  }
  // Going through float accepts a VALUE of either number type before it is cut to a whole number.
  EXPECT_EQ(static_cast<int>(static_cast<float>(scene.bar.Get(VALUE))), row.value);
}

const Undo_Row undo_rows[] = {
    {"undo", Undo_Step::undo, 50},
    {"redo", Undo_Step::undo_then_redo, 51},
    {"selective_undo", Undo_Step::selective_undo, 50},
    {"selective_repeat", Undo_Step::selective_repeat_after_undo, 51},
};
INSTANTIATE_TEST_SUITE_P(Undo_Family, Scroll_Bar_Undo, testing::ValuesIn(undo_rows), quarvel_tests::Row_Name{});

}  // namespace
