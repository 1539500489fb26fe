// The undo dialog on a shown window: where its parts sit, the entry text of
// a recorded command, and the menu of recorded commands built from the shown
// handler's history.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "graphics/core/core_prototypes.h"
#include "graphics/groups/aggregates.h"
#include "graphics/shapes/standard_shapes.h"
#include "interactors/commands/command.h"
#include "interactors/commands/undo_handlers.h"
#include "tests/support/row_names.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/values/shared_string.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/panels/tests/panel_test_scene.h"
#include "widgets/scrolling/scrolling_group_prototype.h"
#include "widgets/test_support/widget_scene.h"
#include "widgets/undo_dialog/undo_dialog_prototypes.h"
#include "widgets/undo_dialog/undo_dialog_slot_keys.h"
#include "widgets/undo_dialog/tests/undo_dialog_scene.h"
#include "widgets/undo_dialog/undo_menu_entries.h"
#include "windows_layer/testing/windows_test.h"
#include "windows_layer/input/input_char.h"

namespace {

using quarvel_tests::PrintTo;

int Int(const Qv_Object& object, Qv_Slot_Key key) { return static_cast<int>(object.Get(key)); }

// Expected texts are built with the value's own stream output, so the tests hold whatever form an
// object or a list prints in.
std::string Printed(const Qv_Value& value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

// The caller owns the command returned: it destroys it itself or hands it to Dialog_Scene::Record.
// A modified value of 0 stands for a command that changed no object.
Qv_Object Recorded(const char* label, const Qv_Value& modified, const Qv_Value& value) {
  Qv_Object command = Qv_Command.Create();
  command.Set(LABEL, label).Set(OBJECT_MODIFIED, modified, Qv_Set_May_Create | Qv_Set_May_Exist);
  command.Set(VALUE, value);
  return command;
}

Qv_Value_List List_Of(const std::vector<Qv_Value>& values) {
  Qv_Value_List list;
  for (const Qv_Value& value : values) list.Add(value, true, false);
  return list;
}

// A shown undo dialog whose handler's history the test sets.
struct Dialog_Scene : undo_dialog_scene::Shown_Undo_Dialog {
  Qv_Object handler;
  std::vector<Qv_Object> recorded;

  // The base is constructed before the member handler, so it has to be given the parameter; the
  // member holds nothing usable yet at that point. The default argument makes a new handler for
  // each scene.
  explicit Dialog_Scene(Qv_Object history_handler = Qv_Multiple_Undo_Object.Create("undo_dialog_handler"))
      : Shown_Undo_Dialog("undo_dialog_under_test", history_handler), handler(history_handler) {
    // Starts from an empty history: 0 in COMMAND yields no entries, which the menu tests rely on
    // before their first Record.
    handler.Set(COMMAND, 0, Qv_Set_May_Create | Qv_Set_May_Exist);
    widget_scene::Settle();
  }
  // The dialog goes first, while the handler and the commands it shows still exist. The base
  // destructor runs after this one and tests Valid() before it destroys the dialog. Commands
  // passed to Record are destroyed here, so a test must not destroy them as well.
  ~Dialog_Scene() {
    dialog.Destroy();
    handler.Destroy();
    for (Qv_Object& command : recorded) command.Destroy();
  }
  Dialog_Scene(const Dialog_Scene&) = delete;
  Dialog_Scene& operator=(const Dialog_Scene&) = delete;

  // Records the command as the newest of the history.
  void Record(const Qv_Object& command) {
    // The vector keeps the commands oldest first, so recorded[n - 1] is the command with entry
    // number n.
    recorded.push_back(command);
    Qv_Value_List history;
    // The history runs newest first, so the vector is walked backwards: after First, Second and
    // Third the list is Third, Second, First.
    for (auto it = recorded.rbegin(); it != recorded.rend(); ++it) history.Add(static_cast<Qv_Value>(*it));
    // Setting the slot directly goes round the handler's register method, so the history holds the
    // very objects in recorded, and tests can mark them or compare with them.
    handler.Set(COMMAND, history);
    widget_scene::Settle();
  }
};

struct Layout_Row {
  const char* name;
  int width, height;
};

class Undo_Dialog_Layout : public ::testing::TestWithParam<Layout_Row> {};

// Resizes a dialog that is already shown and compares the parts' slots with each other, so the
// heights of the heading and the button row need not be known. Only the fixed margins and the
// window's size appear as numbers.
TEST_P(Undo_Dialog_Layout, PartsSitAsTheFormulasPlaceThem) {
  Dialog_Scene scene;
  scene.dialog.Set(WIDTH, GetParam().width).Set(HEIGHT, GetParam().height);
  widget_scene::Settle();
  const Qv_Object heading = scene.Part(INTERNAL_UNDO_LABEL);
  const Qv_Object group = scene.Part(INTERNAL_UNDO_SCROLL_GROUP);
  const Qv_Object options = scene.Part(INTERNAL_UNDO_OPTIONS);
  const Qv_Object buttons = scene.Part(INTERNAL_UNDO_BUTTON_PANEL);
  EXPECT_EQ(Int(heading, LEFT), 5);
  EXPECT_EQ(Int(heading, TOP), 5);
  EXPECT_EQ(Int(group, LEFT), 5);
  EXPECT_EQ(Int(group, TOP), Int(heading, TOP) + Int(heading, HEIGHT) + 5);
  EXPECT_EQ(Int(group, LEFT) + Int(group, WIDTH), Int(options, LEFT) - 5);
  // The options panel ends 2 pixels from the right edge: at 423 in a window 425 wide, at 298 in
  // one 300 wide.
  EXPECT_EQ(Int(options, LEFT) + Int(options, WIDTH), GetParam().width - 2);
  EXPECT_EQ(Int(options, TOP) + Int(options, HEIGHT), Int(group, TOP) + Int(group, HEIGHT));
  EXPECT_EQ(Int(buttons, LEFT), 5);
  // The button row is placed from the bottom up, ending at 395 in a window 400 high, whatever
  // height its wrapped rows take.
  EXPECT_EQ(Int(buttons, TOP) + Int(buttons, HEIGHT), GetParam().height - 5);
  // The group leaves 15 pixels above the row less the row's 5 from the bottom edge.
  EXPECT_EQ(Int(group, TOP) + Int(group, HEIGHT), Int(buttons, TOP) - 10);
  // The row of nine buttons wraps at the window's width.
  EXPECT_LE(Int(buttons, WIDTH), GetParam().width);
  // Wrapping shows in the tops: the ninth button must lie lower than the first. This is expected
  // even at 520, the widest size tested.
  const Qv_Object first = panel_scene::Item(buttons, 0);
  const Qv_Object last = panel_scene::Item(buttons, 8);
  EXPECT_GT(Int(last, TOP), Int(first, TOP));
}

INSTANTIATE_TEST_SUITE_P(Sizes, Undo_Dialog_Layout,
                         ::testing::Values(Layout_Row{"as_made", 425, 400}, Layout_Row{"narrow", 300, 320},
                                           Layout_Row{"wide_and_tall", 520, 500}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Undo_Dialog_Prototype, HoldsItsTitleHeadingAndNineButtonsInOrder) {
  // The title is read from the prototype itself; the heading and the buttons are read from the
  // instance the scene shows.
  EXPECT_EQ(Qv_String(Qv_Undo_Dialog_Box.Get(TITLE)).Text(), std::string("Quarvel Selective Undo/Redo/Repeat"));
  Dialog_Scene scene;
  EXPECT_EQ(Qv_String(scene.Part(INTERNAL_UNDO_LABEL).Get(TEXT)).Text(),
            std::string("Select Command to Undo or Repeat:"));
  const Qv_Object buttons = scene.Part(INTERNAL_UNDO_BUTTON_PANEL);
  const char* labels[] = {"Undo Last",    "Redo Undone Command", "Undo This", "Repeat This",
                          "Repeat This on Current Selection", "Flash Object", "Expand", "Mark Command...", "Done"};
  // An assertion, so that a wrong count ends the test before the loop asks for items that are not
  // there.
  ASSERT_EQ(panel_scene::Item_Count(buttons), 9);
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(Qv_String(panel_scene::Item(buttons, i).Get_Slot_Object(COMMAND).Get(LABEL)).Text(),
              std::string(labels[i]));
  }
  // The same -1 is what the switches test finds on the selecting command while its recording is
  // unticked.
  EXPECT_EQ(Int(Qv_Show_Undo_Dialog_Box_Command, IMPLEMENTATION_PARENT), -1);
}

struct Entry_Row {
  const char* name;
  const char* short_label;  // nullptr: none
  int modified;             // 0 none, 1 a list of the box, 2 a list of both shapes
  // When false, the command's value is the number 20.
  bool value_is_box;
  const char* accelerator;  // nullptr: not marked
};

class Undo_Entry_Text : public ::testing::TestWithParam<Entry_Row> {};

// Calls the entry writer directly, with no dialog or menu, and rebuilds the expected text piece by
// piece. The marked row gives "7*(F5). Move " and then the box as printed.
TEST_P(Undo_Entry_Text, ShowsNumberMarkLabelObjectsAndValue) {
  const Entry_Row& row = GetParam();
  Qv_Object box = Qv_Rectangle.Create("entry_box");
  Qv_Object ring = Qv_Rectangle.Create("entry_ring");
  const Qv_Value_List single = List_Of({box});
  const Qv_Value_List both = List_Of({box, ring});
  const Qv_Value modified = row.modified == 0 ? Qv_Value(0) : row.modified == 1 ? Qv_Value(single) : Qv_Value(both);
  const Qv_Value value = row.value_is_box ? Qv_Value(box) : Qv_Value(20);
  Qv_Object command = Recorded("Move", modified, value);
  if (row.short_label != nullptr) command.Set(SHORT_LABEL, row.short_label, Qv_Set_May_Create | Qv_Set_May_Exist);
  // A key of 0 means the command is not marked, and the entry then has no "*(...)" part.
  const Qv_Value key = row.accelerator ? Qv_Input_Char(row.accelerator).Pack_As_Value() : Qv_Value(0);

  std::ostringstream text;
  qv_write_undo_entry(command, 7, text, key);

  std::string expected = "7";
  if (row.accelerator) expected += std::string("*(") + row.accelerator + ")";
  expected += std::string(". ") + (row.short_label ? row.short_label : "Move") + " ";
  if (row.modified == 1) expected += Printed(box);
  if (row.modified == 2) expected += Printed(both);
  // The value is left out only when it is the single modified object, which would otherwise appear
  // twice. With two objects the list is printed and the box still follows as the value. With
  // nothing modified the label's space and the one before the equals sign meet, giving "7. Move",
  // two spaces and "= 20".
  if (!(row.modified == 1 && row.value_is_box)) expected += " = " + Printed(value);
  EXPECT_EQ(text.str(), expected);
  command.Destroy();
  box.Destroy();
  ring.Destroy();
}

INSTANTIATE_TEST_SUITE_P(
    Commands, Undo_Entry_Text,
    ::testing::Values(Entry_Row{"value_is_the_object_shown_once", nullptr, 1, true, nullptr},
                      Entry_Row{"one_object_and_a_value", nullptr, 1, false, nullptr},
                      Entry_Row{"two_objects_print_the_list", nullptr, 2, true, nullptr},
                      Entry_Row{"nothing_modified", nullptr, 0, false, nullptr},
                      Entry_Row{"short_label_wins", "Mv", 1, false, nullptr},
                      Entry_Row{"marked_with_a_key", nullptr, 1, true, "F5"}),
    [](const auto& info) { return std::string(info.param.name); });

// Building the menu also writes each command's number into its INTERNAL_RANK slot, so the test
// checks both the texts and the commands.
TEST(Undo_Menu, NumbersNewestFirstAndSetsEachRank) {
  Dialog_Scene scene;
  EXPECT_TRUE(scene.Entry_Labels().empty());
  const char* labels[] = {"First", "Second", "Third"};
  for (const char* label : labels) scene.Record(Recorded(label, 0, 1));
  const std::vector<std::string> entries = scene.Entry_Labels();
  ASSERT_EQ(entries.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    // Entry 0 is the newest: i = 0 gives number 3, label "Third" and recorded[2]; i = 2 gives
    // number 1 and "First".
    const int number = 3 - i;
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the printed value open.
    EXPECT_EQ(entries[i].rfind(std::to_string(number) + ". " + labels[number - 1] + " ", 0), 0u) << entries[i];
    EXPECT_EQ(Int(scene.recorded[number - 1], INTERNAL_RANK), number);
  }
  // The entries stand one below the other in the scrolling group.
  const Qv_Object menu = scene.Menu();
  for (int i = 1; i < 3; ++i) {
    EXPECT_EQ(Int(panel_scene::Item(menu, i), LEFT), Int(panel_scene::Item(menu, 0), LEFT));
    // Each entry starts exactly where the one above ends, with no gap.
    EXPECT_EQ(Int(panel_scene::Item(menu, i), TOP),
              Int(panel_scene::Item(menu, i - 1), TOP) + Int(panel_scene::Item(menu, i - 1), HEIGHT));
  }
}

TEST(Undo_Menu, CutsALongEntryAt199Characters) {
  Dialog_Scene scene;
  const std::string label(300, 'x');
  scene.Record(Recorded(label.c_str(), 0, 1));
  const std::vector<std::string> entries = scene.Entry_Labels();
  ASSERT_EQ(entries.size(), 1u);
  // The limit counts the whole entry, number included: "1. " takes 3 characters, which leaves 196
  // of the 300 x's.
  EXPECT_EQ(entries[0], ("1. " + label).substr(0, 199));
}

TEST(Undo_Menu, IsEmptyWhileHiddenAndRebuiltWhenShownOrMarked) {
  Dialog_Scene scene;
  scene.Record(Recorded("Move", 0, 1));
  scene.Record(Recorded("Grow", 0, 2));
  scene.dialog.Set(VISIBLE, false);
  widget_scene::Settle();
  EXPECT_TRUE(scene.Entry_Labels().empty());
  // The history grows while the dialog is hidden, but the menu stays empty; showing the dialog
  // must then bring up all three commands, not just the two it had before.
  scene.Record(Recorded("Color", 0, 3));
  EXPECT_TRUE(scene.Entry_Labels().empty());
  scene.dialog.Set(VISIBLE, true);
  widget_scene::Settle();
  std::vector<std::string> entries = scene.Entry_Labels();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].rfind("3. Color ", 0), 0u) << entries[0];

  // Marking changes a slot of a command, not the history list, and the menu must still be rebuilt.
  // The oldest command is marked, so the mark appears in the last entry.
  scene.recorded[0].Set(INTERNAL_MARK_ACCELERATOR, Qv_Input_Char("F5").Pack_As_Value(),
                        Qv_Set_May_Create | Qv_Set_May_Exist);
  widget_scene::Settle();
  entries = scene.Entry_Labels();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[2].rfind("1*(F5). Move ", 0), 0u) << entries[2];
}

TEST(Undo_Menu, KeepsTheChosenCommandAcrossRebuilds) {
  Dialog_Scene scene;
  scene.Record(Recorded("Move", 0, 1));
  scene.Record(Recorded("Grow", 0, 2));
  const Qv_Object menu = scene.Menu();
  // The choice is kept as the command object, not as a position, so it can survive entries moving
  // down.
  menu.Set(VALUE, scene.recorded[0]);
  widget_scene::Settle();
  scene.Record(Recorded("Color", 0, 3));
  ASSERT_EQ(scene.Entry_Labels().size(), 3u);
  EXPECT_EQ(Qv_Object(menu.Get(VALUE)), scene.recorded[0]);
  // The oldest entry, now the third, shows as chosen; the others do not.
  for (int i = 0; i < 3; ++i) {
    // The chosen command stood at index 1 of two entries; the newer "Color" pushes it to index 2.
    EXPECT_EQ(panel_scene::Item(menu, i).Get(SELECTED).Is_Nonzero(), i == 2) << i;
  }
}

TEST(Undo_Dialog_Switches, TickingRecordsScrollingAndSelectingUntickingStops) {
  Dialog_Scene scene;
  Qv_Object scrolling = Qv_Scrolling_Group.Create("recorded_scrolling");
  Qv_Object selecting = Qv_Command.Create("selecting_command");
  Qv_Object selection = Qv_Aggregate.Create("selection_stand_in");
  // The command becomes the COMMAND part of the selection object, which is where the dialog's
  // switch has to find it.
  selection.Add_Part(COMMAND, selecting);
  scene.dialog.Set(INTERNAL_SCROLLING_GROUP, scrolling).Set(SELECTION_WIDGET, selection);
  struct Step {
    int item;  // 0 Record Selections, 1 Record Scrolling
    int scrolling_command, selecting_parent;
  };
  // Gives the selecting command the unrecorded state to start from, so the first step can show
  // that ticking Record Scrolling leaves it alone.
  selecting.Set(IMPLEMENTATION_PARENT, -1, Qv_Set_May_Create | Qv_Set_May_Exist);
  // Each click toggles one box, and both slots are checked after it: 0 while recording, -1 when
  // not. Scrolling goes on, then selecting, then scrolling goes off while selecting stays at 0,
  // and last selecting goes off, which shows that the two switches do not affect each other.
  const Step steps[] = {{1, 0, -1}, {0, 0, 0}, {1, -1, 0}, {0, -1, -1}};
  for (const Step& step : steps) {
    scene.Click_Item(INTERNAL_UNDO_OPTIONS, step.item);
    EXPECT_EQ(Int(scrolling, COMMAND), step.scrolling_command) << step.item;
    EXPECT_EQ(Int(selecting, IMPLEMENTATION_PARENT), step.selecting_parent) << step.item;
  }
  // The dialog outlives these two objects, as the scene destroys it only at the end of the test,
  // so its references to them are cleared first.
  scene.dialog.Set(INTERNAL_SCROLLING_GROUP, 0).Set(SELECTION_WIDGET, 0);
  scrolling.Destroy();
  selection.Destroy();
}

TEST(Undo_Dialog_Visibility, DoneHidesTheDialogAndTheShowCommandBringsItBack) {
  Dialog_Scene scene;
  // Item 8 is Done, the last of the nine buttons. It only hides the dialog, so the same object can
  // be shown again below.
  scene.Click_Item(INTERNAL_UNDO_BUTTON_PANEL, 8);
  EXPECT_FALSE(scene.dialog.Get(VISIBLE).Is_Nonzero());
  Qv_Object show = Qv_Show_Undo_Dialog_Box_Command.Create("show_under_test");
  // The command finds the dialog to show through this slot, so it must be set before the method
  // runs.
  show.Set(UNDO_DIALOG_BOX, scene.dialog, Qv_Set_May_Create | Qv_Set_May_Exist);
  const Qv_Object_Method show_method(&qv_show_undo_box);
  show_method(show);
  widget_scene::Settle();
  EXPECT_TRUE(scene.dialog.Get(VISIBLE).Is_Nonzero());
  show.Destroy();
}

}  // namespace
