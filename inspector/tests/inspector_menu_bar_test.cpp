// The menu bar of inspector windows: its menus, entries, separators and
// accelerators in short form, the view placed below it, and each window
// having commands of its own.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "inspector/inspector_slot_keys.h"
#include "inspector/inspector_window.h"
#include "inspector/menus/command_window.h"
#include "inspector/tests/inspector_menus.h"
#include "tests/support/row_names.h"
#include "values_objects/values/shared_string.h"

namespace {

using namespace inspector_menus;
using quarvel_tests::PrintTo;

// Every test gets a new inspector window, and the helpers of inspector_menus find its menus and
// entries by their labels. The tables compare a menu's labels joined into one string, so a
// missing, extra or moved entry fails the row. The remaining tests measure the bar against the
// view, and follow commands back to the window they belong to. TearDown closes whatever inspector
// windows are still open, from a copy of their list, before it destroys the object they show.
class Inspector_Menu_Bar : public ::testing::Test {
 protected:
  void SetUp() override {
    object = Qv_Root_Object.Create("menu_bar_thing");
    window = make_inspector_window(object, 10, 20, 0);
    widget_scene::Settle();
  }
  void TearDown() override {
    for (const Qv_Object& open : std::vector<Qv_Object>(Qv_Inspector_Windows())) kill_window(open);
    object.Destroy();
  }
  Qv_Object object;
  Qv_Object window;
};

// The whole menu is one expected string, so the order of entries and the places of separators are
// checked along with the labels.
struct Menu_Row {
  const char* name;
  const char* menu;
  const char* entries;  // labels joined by "|", "-" for a separator
};

// The parameter comes from a second base class, so the same fixture can serve both plain tests and
// tables.
class Inspector_Menus : public Inspector_Menu_Bar, public ::testing::WithParamInterface<Menu_Row> {};

TEST_P(Inspector_Menus, ListTheirEntriesWithSeparators) {
  EXPECT_EQ(Labels(window, GetParam().menu), GetParam().entries);
}

// These are the labels of a newly opened window. Entries of the View menu name what choosing them
// would do, so "Hide Parts" stands there while parts are shown.
INSTANTIATE_TEST_SUITE_P(
    Inspector, Inspector_Menus,
    ::testing::Values(
        Menu_Row{"Objects", "Objects",
                 "Inspect Object|Inspect in New Window|Inspect Object Named...|Inspect Previous|-|Refresh "
                 "display|Flash Object|-|Done|Done All|-|Quit Application"},
        Menu_Row{"Edit", "Edit", "Remove Slot"},
        Menu_Row{"View", "View",
                 "Hide Inherited Slots|Hide Internal Slots|Hide Parts|Show Instances|Manual Refresh|-|Show Old "
                 "Slot Values|-|Stop sorting by Name"},
        Menu_Row{"Windows", "Windows",
                 "Show Prototypes and Owners|Show Constraint Dependencies|Show Slot Properties|Show Slot Uses"},
        Menu_Row{"BreakTrace", "Break/Trace",
                 "Break Into Debugger Now|-|Trace When This Slot Set|Break Into Debugger When This Slot Set"},
        Menu_Row{"Interactors", "Interactors",
                 "Turn off Interactor Tracing|Trace This Interactor|Trace Interactor Named...|Trace All "
                 "Interactors|Trace Next Interactor To Run|Trace Input Events|Trace Interactor Set Slots|Trace "
                 "Interactor Priorities|Short Trace Interactors"},
        Menu_Row{"Animations", "Animations", "Pause|Resume|Single-step"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Inspector_Menu_Bar, TheMenusStandInTheBarInOrder) {
  // The bar's parts are its menus in the order of display, and each menu's title is the label of
  // the command behind it.
  const Qv_Value_List items(Bar_Of(window).Get(GRAPHICAL_PARTS));
  std::string titles;
  for (int index = 0; index < items.Length(); ++index) {
    // The separator goes in front of each title but the first: index 0 gives "Objects", index 1
    // adds "|Edit".
    titles += (index > 0 ? "|" : "") +
              std::string(Qv_String(Command_Of(Qv_Object(items.Get_Nth(index))).Get(LABEL)).Text());
  }
  EXPECT_EQ(titles, "Objects|Edit|View|Windows|Break/Trace|Interactors|Animations");
}

struct Accelerator_Row {
  const char* name;
  const char* menu;
  const char* entry;
  const char* shown;
};

class Inspector_Accelerators : public Inspector_Menu_Bar, public ::testing::WithParamInterface<Accelerator_Row> {};

TEST_P(Inspector_Accelerators, AreShownInShortForm) {
  const Qv_Object entry = Entry(window, GetParam().menu, GetParam().entry);
  // Stops the row when the menu has no such entry, before a slot of it is read.
  ASSERT_TRUE(entry.Valid());
  EXPECT_EQ(std::string(Qv_String(entry.Get(INTERNAL_ACCELERATOR_STRING)).Text()), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Inspector, Inspector_Accelerators,
                         ::testing::Values(Accelerator_Row{"InspectObject", "Objects", "Inspect Object", "^i"},
                                           Accelerator_Row{"InNewWindow", "Objects", "Inspect in New Window", "^I"},
                                           Accelerator_Row{"Previous", "Objects", "Inspect Previous", "^p"},
                                           Accelerator_Row{"Flash", "Objects", "Flash Object", "^f"},
                                           Accelerator_Row{"Done", "Objects", "Done", "^q"},
                                           Accelerator_Row{"TracingOff", "Interactors",
                                                           "Turn off Interactor Tracing", "^T"},
                                           Accelerator_Row{"TraceAll", "Interactors", "Trace All Interactors", "^t"},
                                           Accelerator_Row{"Pause", "Animations", "Pause", "^a"},
                                           Accelerator_Row{"Resume", "Animations", "Resume", "^A"},
                                           Accelerator_Row{"Step", "Animations", "Single-step", "^s"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Inspector_Menu_Bar, TheViewStandsBelowTheBar) {
  const Qv_Object bar = Bar_Of(window);
  ASSERT_TRUE(bar.Valid());
  EXPECT_EQ(static_cast<int>(bar.Get(WIDTH)), static_cast<int>(window.Get(WIDTH)));
  // Without this, a bar of height 0 would still satisfy the check of the view's place below.
  EXPECT_GT(static_cast<int>(bar.Get(HEIGHT)), 10);
  // The view starts 15 pixels under the bar: a bar 25 high puts it at 40.
  EXPECT_EQ(static_cast<int>(window.Get_Slot_Object(GROUP_OBJECT).Get(TOP)), static_cast<int>(bar.Get(HEIGHT)) + 15);
}

TEST_F(Inspector_Menu_Bar, EachWindowHasCommandsOfItsOwnThatFindIt) {
  // Both windows show the same object, so the object cannot be what tells their commands apart.
  Qv_Object other = make_inspector_window(object, 300, 20, 0);
  widget_scene::Settle();
  const Qv_Object mine = Command_Of(Entry(window, "View", "Hide Parts"));
  const Qv_Object theirs = Command_Of(Entry(other, "View", "Hide Parts"));
  ASSERT_TRUE(mine.Valid());
  ASSERT_TRUE(theirs.Valid());
  EXPECT_NE(mine, theirs);
  // Commands and windows are matched both ways round: a lookup that always gave the newest window
  // would fail here, one that gave the oldest would fail on the next line.
  EXPECT_EQ(command_inspector_window(mine), window);
  EXPECT_EQ(command_inspector_window(theirs), other);
  // Closing the first window leaves the second one's menus whole.
  kill_window(window);
  widget_scene::Settle();
  // The second window's command has to outlive the first window, which it would not if the two
  // shared their menus.
  EXPECT_TRUE(theirs.Valid());
  EXPECT_EQ(Labels(other, "Edit"), "Remove Slot");
}

// The prototype stands in no window: it puts no pop-down on the screen.
TEST(Inspector_Menu_Bar_Prototype, PutsNoWindowOnTheScreen) {
  // Top-level windows are parts of the screen, so walking its parts finds a pop-down wherever it
  // was put.
  Qv_Part_Iterator parts(Qv_Screen);
  for (parts.Move_First(); !parts.Past_End(); parts.Move_Next()) {
    // Most windows need not have this slot; the flags turn its absence into an object that is not
    // valid instead of an error.
    const Qv_Object served = parts.Get().Get_Slot_Object(INTERNAL_FOR_ITEM, Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero);
    // Pop-downs of real inspector windows may be present. Just one whose item is owned by the
    // prototype bar itself fails the test.
    EXPECT_FALSE(served.Valid() && served.Get_Owner_Object() == Qv_Inspector_Menu_Bar) << parts.Get();
  }
}

// The command has no owner to climb to a window from. The three lookups answer with an object that
// is not valid and do not stop the program.
TEST_F(Inspector_Menu_Bar, ACommandOutsideAnyWindowFindsNone) {
  Qv_Object loose = Qv_Command.Create();
  EXPECT_FALSE(command_inspector_window(loose).Valid());
  EXPECT_FALSE(selected_item_of_command(loose).Valid());
  EXPECT_FALSE(selected_object_of_command(loose).Valid());
  loose.Destroy();
}

}  // namespace
