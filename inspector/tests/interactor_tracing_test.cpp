// Interactor tracing and the animation clock chosen from a menu bar through
// the host queue: each trace item with the settings the input layer prints
// and the trace text a later click gives; tracing the selected interactor
// and one named; pausing, resuming and single stepping an animator on the
// virtual clock.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "animation/animator.h"
#include "animation/animator_slot_keys.h"
#include "graphics/loop/timers.h"
#include "graphics/core/graphics_slot_keys.h"
#include "inspector/inspector_slot_keys.h"
#include "interactors/animation/animation_slot_keys.h"
#include "graphics/shapes/standard_shapes.h"
#include "inspector/animation_control.h"
#include "inspector/inspector_window.h"
#include "inspector/interactor_tracing.h"
#include "interactors/choice/choice_interactors.h"
#include "interactors/core/inter_trace.h"
#include "tests/support/row_names.h"
#include "widgets/buttons/tests/button_test_scene.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/menus/menu_prototypes.h"
#include "widgets/panels/tests/panel_test_scene.h"
#include "windows_layer/testing/windows_test.h"

namespace {

using quarvel_tests::PrintTo;
using widget_scene::Stream_Capture;

using Do_Method = Qv_Registered_Method<Qv_Object_Method_Type>;

// Works the interactor tracing and animation clock commands mostly through pointer events on a
// real menu bar, then checks the printed text, the trace list or the position of a box.
// Item_Command and Menu_Command wrap the inspector's registered methods as menu entries, and
// Trace_Menus puts them in a window together with the box and its interactor. Choose plays the
// press, move and release that run a command; table rows say what to choose and what a later click
// on the box must print. Animation_Clock adds an animator that moves the same box under a virtual
// clock. Trace settings and clock mode are global, so ~Trace_Menus resets them for the next test.
Qv_Object Item_Command(const char* label, Do_Method& method) {
  Qv_Object command = Qv_Command.Create(label);
  // The two flags together let Set succeed whether or not the command already has a DO_METHOD of
  // its own.
  command.Set(LABEL, label).Set(DO_METHOD, &method, Qv_Set_May_Create | Qv_Set_May_Exist);
  return command;
}

Qv_Object Menu_Command(const char* label, const std::vector<Qv_Object>& items) {
  Qv_Value_List list;
  // The order of items becomes the order of ITEMS, and so the index by which Choose picks an
  // entry.
  for (const Qv_Object& item : items) list.Add(Qv_Value(item));
  Qv_Object command = Qv_Command.Create(label);
  command.Set(LABEL, label).Set(ITEMS, list, Qv_Set_May_Create | Qv_Set_May_Exist);
  return command;
}

// The items of the two menus, in order.
enum Trace_Item { Trace_Off, Trace_All, Trace_Next, Trace_Events, Trace_Set_Slots, Trace_Priorities, Trace_Short };
// Choose takes these values as item indices, so a command moved in the Trace_Menus constructor
// needs the same move here. Single_Step, for one, is 2 and picks the third entry.
enum Clock_Item { Pause, Resume, Single_Step };

int Int(const Qv_Object& object, Qv_Slot_Key key) { return static_cast<int>(object.Get(key)); }

// A window with a bar of Interactors and Animations menus holding the
// commands, and a box below it that a one-shot interactor, "traced_target",
// watches for clicks.
class Trace_Menus : public button_scene::Window_Of_Buttons {
 public:
  // The names given in this constructor are part of the expected output: trace text holds
  // <trace_menus>, <traced_box> and <traced_target>, so renaming one means changing the table rows
  // as well.
  Trace_Menus() : Window_Of_Buttons("trace_menus", 360, 200) {
    interactors_menu = Menu_Command(
        "Interactors", {Item_Command("Turn off Interactor Tracing", trace_no_interactors),
                        Item_Command("Trace All Interactors", trace_all_interactors),
                        Item_Command("Trace Next Interactor To Run", trace_next_interactor),
                        Item_Command("Trace Input Events", trace_input_events),
                        Item_Command("Trace Interactor Set Slots", trace_interactor_set_slots),
                        Item_Command("Trace Interactor Priorities", trace_interactor_priorities),
                        Item_Command("Short Trace Interactors", short_trace_interactors)});
    animations_menu = Menu_Command("Animations", {Item_Command("Pause", pause_animations),
                                                  Item_Command("Resume", resume_animations),
                                                  Item_Command("Single-step", single_step_animations)});
    Qv_Value_List top;
    // The place in the bar is the menu index that Choose_Trace and Choose_Clock pass: 0 for
    // Interactors, 1 for Animations.
    top.Add(Qv_Value(interactors_menu));
    top.Add(Qv_Value(animations_menu));
    bar = Qv_Menu_Bar.Create("trace_bar");
    bar.Set(ITEMS, top);
    window.Add_Part(bar);
    box = Qv_Rectangle.Create("traced_box");
    box.Set(LEFT, 100).Set(TOP, 100).Set(WIDTH, 40).Set(HEIGHT, 40);
    window.Add_Part(box);
    target = Qv_One_Shot_Interactor.Create("traced_target");
    // As a part of the box, the interactor also gets an item in the box's inspector view, which
    // the Trace_This_Interactor test looks for.
    box.Add_Part(target);
    widget_scene::Settle();
  }
  ~Trace_Menus() {
    // Lives until the end of the destructor body, so the message printed when tracing stops does
    // not reach the test output.
    Stream_Capture quiet(std::cout);
    Qv_Stop_Tracing_Interactors();
    // A request to trace the next interactor waits until one runs; left pending, it would start
    // tracing in the middle of a later test.
    Qv_Trace_Next_Pending = false;
    Qv_Set_Timer_Clock_Mode(Qv_Timer_Clock_Running);
    window.Destroy();
    for (Qv_Object menu : {interactors_menu, animations_menu}) {
      // The item commands have no members of their own and are reached only through ITEMS, so the
      // list must be read before its menu is destroyed. The window with the bar that shows them
      // has gone by then.
      const Qv_Value_List items(menu.Get(ITEMS));
      for (int i = 0; i < items.Length(); ++i) Qv_Object(items.Get_Nth(i)).Destroy();
      menu.Destroy();
    }
  }

  // Opens the menu's pop-down and releases on its item n.
  void Choose(int menu, int n) const {
    const Qv_Object top_item = panel_scene::Item(bar, menu);
    // An item's LEFT and TOP count from the bar's corner, so bar offset, item offset and half the
    // item's size add up to its middle. With the bar at 0 and an item at 50 that is 40 wide, x is
    // 0 + 50 + 20 = 70.
    Press_At(Int(bar, LEFT) + Int(top_item, LEFT) + Int(top_item, WIDTH) / 2,
             Int(bar, TOP) + Int(top_item, TOP) + Int(top_item, HEIGHT) / 2);
    // INTERNAL_SUB_MENU is followed twice: from the top item to its pop-down window, then from
    // that window to the menu inside it.
    const Qv_Object pop_down = top_item.Get_Slot_Object(INTERNAL_SUB_MENU);
    const Qv_Object sub_menu = pop_down.Get_Slot_Object(INTERNAL_SUB_MENU);
    const Qv_Object item = panel_scene::Item(sub_menu, n);
    // The button is still down from Press_At, so this is a drag. The pop-down has a host window of
    // its own, and the coordinates count from that window instead of the main one.
    Qv_Windows_Test::Move_Pointer_In(widget_scene::Host_Window(pop_down),
                                     Int(sub_menu, LEFT) + Int(item, LEFT) + Int(item, WIDTH) / 2,
                                     Int(sub_menu, TOP) + Int(item, TOP) + Int(item, HEIGHT) / 2);
    Qv_Windows_Test::Release(Qv_Windows_Test::Button::Left);
    // Delivering the release here means that the command has run when Choose returns, so a test
    // can check its output at once.
    widget_scene::Deliver_Queued_Input();
  }
  void Choose_Trace(Trace_Item item) const { Choose(0, item); }
  void Choose_Clock(Clock_Item item) const { Choose(1, item); }
  void Click_Box() const { Click(box); }

  Qv_Object interactors_menu, animations_menu, bar, box, target;
};

// The trace list as text: codes as numbers, objects by name.
std::string Trace_List() {
  std::string text;
  for (int i = 0; i < Qv_Inter_Trace_List.Length(); ++i) {
    const Qv_Value& entry = Qv_Inter_Trace_List.Get_Nth(i);
    // The list mixes integer codes and objects, so the type is checked before converting. Every
    // entry is followed by a space, the last one too: an object with codes 2 and 3 gives
    // "traced_box 2 3 ".
    text += (entry.Type() == Qv_INT_ID ? std::to_string(static_cast<int>(entry)) : Qv_Object(entry).Get_Name());
    text += " ";
  }
  return text;
}

bool Ends_With(const std::string& text, const std::string& end) {
  // The size check must come first: for a text shorter than end the subtraction would wrap to a
  // huge position, and compare would throw.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A null click_exactly means that the click's output is not compared as a whole, and click_holds
// names the lines to look for. An empty click_exactly is something else: it demands that the click
// print nothing.
struct Trace_Row {
  const char* name;
  std::vector<Trace_Item> chosen;
  const char* printed;  // how the output of the last choice ends
  const char* list;     // the trace list afterwards
  // The trace text of a click on the box: all of it, or lines it holds.
  const char* click_exactly;
  std::vector<const char*> click_holds;
};

class Trace_Menu_Items : public ::testing::TestWithParam<Trace_Row> {};

TEST_P(Trace_Menu_Items, PrintTheSettingsAndTraceTheNextClick) {
  const Trace_Row& row = GetParam();
  Trace_Menus menus;
  Stream_Capture out(std::cout);
  for (Trace_Item item : row.chosen) {
    // Clears what earlier choices printed, so that for {Trace_All, Trace_Off} only the output of
    // turning off is compared.
    out.Clear();
    menus.Choose_Trace(item);
  }
  // Only the end is compared, because with tracing already on, working the menu can itself print
  // trace text ahead of the message.
  EXPECT_TRUE(Ends_With(out.Text(), row.printed)) << out.Text();
  EXPECT_EQ(Trace_List(), row.list);
  out.Clear();
  menus.Click_Box();
  const std::string clicked = out.Text();
  if (row.click_exactly != nullptr) {
    EXPECT_EQ(clicked, row.click_exactly);
  }
  for (const char* line : row.click_holds) EXPECT_NE(clicked.find(line), std::string::npos) << line << "\nin\n" << clicked;
}

// Serves both as the whole output of a click and as lines within a longer trace. It is one string,
// so the two settings must follow each other directly and in this order.
const char* const Set_Slot_Lines =
    "++ Object <traced_target> setting Qv_INTERIM_SELECTED of <traced_box> to false\n"
    "++ Object <traced_target> setting Qv_SELECTED of <traced_box> to true\n";

// Choices add up: Events and then Priorities leave "2 4 ". Short instead replaces what was there,
// so the 3 from Set Slots is gone and "6 " remains. Next leaves the list empty, since it only
// waits; the settings appear when the click starts an interactor.
INSTANTIATE_TEST_SUITE_P(
    Inspector, Trace_Menu_Items,
    ::testing::Values(
        Trace_Row{"EverythingTracesTheClickedInteractor", {Trace_All}, ">>Now Tracing Interactors EVERYTHING\n", "1 ",
                  nullptr,
                  {"Enter GO for <traced_target>, state=0 priority = 1\nChecking start event = ANY_LEFT_DOWN * SUCCESS\n",
                   "Starting <traced_target>\n", Set_Slot_Lines}},
        Trace_Row{"TurningOffAfterEverythingTracesNothing", {Trace_All, Trace_Off}, ">>Tracing NO interactors\n", "", "",
                  {}},
        Trace_Row{"InputEventsAloneAreRecordedOnly", {Trace_Events}, ">>Now Tracing Interactors Events \n", "2 ", "",
                  {}},
        Trace_Row{"SetSlotsTracesTheSlotsTheClickSets", {Trace_Set_Slots}, ">>Now Tracing Interactors Setting Slots \n",
                  "3 ", Set_Slot_Lines, {}},
        Trace_Row{"PrioritiesListTheWindowsInteractors", {Trace_Priorities},
                  ">>Now Tracing Interactors Priorities \n", "4 ",
                  "----Interactors for window <trace_menus>\n----Interactors for window <trace_menus>\n", {}},
        Trace_Row{"AddedCodesAccumulate", {Trace_Events, Trace_Priorities},
                  ">>Now Tracing Interactors Events Priorities \n", "2 4 ", nullptr,
                  {"----Interactors for window <trace_menus>\n"}},
        Trace_Row{"ShortReplacesTheSettings", {Trace_Set_Slots, Trace_Short}, ">>Now Tracing Interactors Short \n",
                  "6 ", "Starting <traced_target>\n", {}},
        Trace_Row{"NextTracesTheInteractorThatRuns", {Trace_Next}, "\n>> Will trace the next Interactor to run\n\n", "",
                  nullptr,
                  {"\n>> ** Interactor <traced_target> started.  Starting tracing\n"
                   ">>Now Tracing Interactors <traced_target> Events Setting Slots \n",
                   Set_Slot_Lines}}),
    quarvel_tests::Row_Name());

TEST(Trace_This_Interactor, TracesTheSelectedObjectElseTheWindowsOwn) {
  Trace_Menus menus;
  Stream_Capture out(std::cout);
  Qv_Object window = make_inspector_window(menus.box, 400, 20, 0);
  // Nothing is selected yet, so the window's own object is taken. The box goes on the list
  // although it is no interactor, together with codes 2 and 3.
  trace_this_interactor(window);
  EXPECT_EQ(Trace_List(), "traced_box 2 3 ");
  // The box's view lists the interactor among its parts.
  Qv_Object target_item;
  const Qv_Value_List items(window.Get_Slot_Object(GROUP_OBJECT).Get(GRAPHICAL_PARTS));
  for (int i = 0; i < items.Length(); ++i) {
    const Qv_Object item(items.Get_Nth(i));
    // The flag makes a failed read come back as a value, so an item without INSPECTING_OBJECT does
    // not end the search.
    if (Qv_Object(item.Get(INSPECTING_OBJECT, Qv_Get_Errors_As_Values)) == menus.target) target_item = item;
  }
  ASSERT_TRUE(target_item.Valid());
  select_view_item(window, target_item);
  out.Clear();
  // The second call adds to the list: the box and both codes stay, and the selected interactor
  // comes after them.
  trace_this_interactor(window);
  EXPECT_EQ(out.Text(), ">>Now Tracing Interactors <traced_box> Events Setting Slots <traced_target> \n");
  out.Clear();
  menus.Click_Box();
  EXPECT_NE(out.Text().find("Choice starting over <traced_box>\n"), std::string::npos) << out.Text();
  // Closed while menus still exists, because the view shows the box that ~Trace_Menus will
  // destroy.
  kill_window(window);
}

// An empty error demands that nothing be written to std::cerr, and an empty list that a refused
// name add nothing to the trace.
struct Name_Row {
  const char* name;
  const char* typed;
  const char* error;
  const char* list;
};

class Trace_Interactor_By_Name : public ::testing::TestWithParam<Name_Row> {};

TEST_P(Trace_Interactor_By_Name, TracesOnlyAnInteractor) {
  const Name_Row& row = GetParam();
  Trace_Menus menus;
  // Keeps the settings message out of the test output; only err is compared.
  Stream_Capture out(std::cout);
  Stream_Capture err(std::cerr);
  trace_interactor_by_name(row.typed);
  EXPECT_EQ(err.Text(), row.error);
  EXPECT_EQ(Trace_List(), row.list);
}

INSTANTIATE_TEST_SUITE_P(
    Inspector, Trace_Interactor_By_Name,
    ::testing::Values(Name_Row{"AnInteractorIsTraced", "traced_target", "", "traced_target 2 3 "},
                      Name_Row{"AnotherObjectIsNoInteractor", "traced_box", "** Object <traced_box> is not an Interactor\n",
                               ""},
                      Name_Row{"AnUnknownNameIsNotValid", "no_such_object", " ** Object no_such_object is not valid\n",
                               ""}),
    quarvel_tests::Row_Name());

// An animator that moves the box's LEFT from 0 to 100 in 500 ms, ticking
// every 25 ms, with the virtual clock moved one millisecond at a time and a
// timer pass after each.
class Animation_Clock : public ::testing::Test {
 protected:
  void SetUp() override {
    // Drops timers left by earlier tests, which Run_For would otherwise fire along with the
    // animator's.
    Qv_Clear_Timers();
    animator = Qv_Animator.Create("inspected_mover");
    animator.Set(OPERATES_ON, menus.box).Set(SLOT_TO_ANIMATE, static_cast<int>(LEFT));
  }
  void TearDown() override {
    // The timers go before the animator, so that no pending tick is left for a destroyed object.
    // The box it moves lasts longer, as part of menus.
    Qv_Clear_Timers();
    animator.Destroy();
  }
  void Run_For(int milliseconds) {
    // Passing the timers after every millisecond lets each tick fire at its own time. One advance
    // of 100 ms would give a single pass where four ticks of 25 ms come due.
    for (int step = 0; step < milliseconds; ++step) {
      Qv_Windows_Test::Advance_Clock(1);
      Qv_Fire_Due_Timers();
    }
  }
  int Left() const { return Int(menus.box, LEFT); }

  Trace_Menus menus;
  Qv_Object animator;
};

TEST_F(Animation_Clock, PauseHoldsTheAnimationAndResumeGoesOnWithoutAJump) {
  Qv_Start_Animator(animator, 0, 100);
  Run_For(100);
  const int before_pause = Left();
  EXPECT_GT(before_pause, 0);
  menus.Choose_Clock(Pause);
  EXPECT_EQ(Qv_Timer_Clock_Mode(), Qv_Timer_Clock_Paused);
  // Twice the length of the whole run, so an animation that was still going would have reached 100
  // by now.
  Run_For(1000);
  EXPECT_EQ(Left(), before_pause);
  menus.Choose_Clock(Resume);
  EXPECT_EQ(Qv_Timer_Clock_Mode(), Qv_Timer_Clock_Running);
  // The margin of 5 in the check below is the distance of one tick: 25 of 500 ms, times 100.
  Run_For(100);
  // Another 100 ms of a 500 ms run: a fifth of the way further, not the end.
  EXPECT_NEAR(Left(), before_pause + 20, 5);
  // Makes 100 + 100 + 400 = 600 ms of running time, past the 500 ms of the run, so LEFT must stand
  // at its end value and not beyond.
  Run_For(400);
  EXPECT_EQ(Left(), 100);
}

TEST_F(Animation_Clock, SingleStepFiresOnePassAndStaysPaused) {
  Qv_Start_Animator(animator, 0, 100);
  Run_For(100);
  menus.Choose_Clock(Pause);
  Run_For(300);
  const int paused_at = Left();
  std::vector<int> steps;
  for (int step = 0; step < 3; ++step) {
    menus.Choose_Clock(Single_Step);
    Run_For(300);
    EXPECT_EQ(Qv_Timer_Clock_Mode(), Qv_Timer_Clock_Paused);
    steps.push_back(Left());
  }
  // Each step is one tick of the animation, however long the clock ran after it.
  EXPECT_GT(steps[0], paused_at);
  EXPECT_GT(steps[1], steps[0]);
  EXPECT_GT(steps[2], steps[1]);
  // One tick moves LEFT by 25 / 500 * 100 = 5, so three steps make about 15, and 6 a step leaves
  // room for rounding. If even one wait of 300 ms had counted, it would have added 60 and broken
  // the limit of 18.
  EXPECT_LE(steps[2] - paused_at, 3 * 6);
  menus.Choose_Clock(Resume);
  // As long as the whole run, so whatever was left of it after the three steps must now be
  // finished.
  Run_For(500);
  EXPECT_EQ(Left(), 100);
}

}  // namespace
