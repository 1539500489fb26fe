// The Break/Trace and View commands over slot tracing, chosen in the menus
// of an inspector window: tracing and breaking when the selected slot is
// set, switched on and off, the old values shown beside the value, breaking
// now, and what they say without a selected slot or a window.
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/standard_styles.h"
#include "inspector/inspector_slot_keys.h"
#include "inspector/inspector_window.h"
#include "inspector/menus/slot_trace_commands.h"
#include "inspector/slot_tracing.h"
#include "inspector/tests/inspector_menus.h"
#include "inspector/tests/view_lines.h"
#include "interactors/commands/command.h"
#include "tests/support/row_names.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/values/shared_string.h"

namespace {

using namespace inspector_menus;
using quarvel_tests::PrintTo;

// Each test gives a new object an integer slot and a list slot, opens an inspector window on it,
// selects an item by double click and chooses a menu entry. It then sets the slot and compares the
// text captured from std::cerr, or looks for the trace record and its flags. Items are found by
// their text in the current view, so the lookups follow what the window shows. The refusal tests
// share the fixture but hand the commands to Run_Command, which gets past a disabled menu entry.
// Trace records and the refresh setting belong to the whole program, so TearDown resets both.
const Qv_Slot_Key Watched = Qv_Register_Slot_Name("TRACED_COUNT");
const Qv_Slot_Key Listed = Qv_Register_Slot_Name("TRACED_LIST");

const char* const Trace_Entry = "Trace When This Slot Set";
const char* const Break_Entry = "Break Into Debugger When This Slot Set";

// The object and slot names are written out here, so they have to agree with SetUp and with the
// registration of Watched. Report(5) ends its first line in "has been set to 5", and the reason
// line follows.
std::string Report(int value) {
  return "%% Slot TRACED_COUNT in object <traced_thing> has been set to " + std::to_string(value) +
         "\n   Reason: the slot was set.\n";
}

class Slot_Trace_Commands : public ::testing::Test {
 protected:
  // Both slots exist before the window is made, so that its view has items for them. Watched
  // starts at 0, which the old values test later expects as the oldest value.
  void SetUp() override {
    object = Qv_Root_Object.Create("traced_thing");
    Qv_Value_List list;
    list.Add(1);
    object.Add(Watched, 0).Add(Listed, list);
    window = make_inspector_window(object, 10, 20, 0);
    widget_scene::Settle();
  }
  void TearDown() override {
    Qv_Set_Inspector_Auto_Refresh(true);
    Qv_Clear_Slot_Traces();
    // The window list is copied first, so that the loop does not depend on the list staying
    // unchanged while windows are closed. The object is destroyed after them, once no window shows
    // it.
    for (const Qv_Object& open : std::vector<Qv_Object>(Qv_Inspector_Windows())) kill_window(open);
    object.Destroy();
  }

  Qv_Object Item(const std::string& text) const { return view_lines::Item_Object(window, text); }
  Qv_Object Name_Item() const { return Item("TRACED_COUNT"); }
  // The value item is reached through the name item, so this works whatever text the value has at
  // the moment.
  Qv_Object Value_Item() const { return Name_Item().Get_Slot_Object(VALUE_STRING_OBJECT); }
  // Reads the flags kept on the name item, which is what the view knows of the trace; the record
  // itself is checked with find_slot_trace_record.
  int Tracing() const { return static_cast<int>(Name_Item().Get(TRACING_SLOT)); }
  // What setting the slot writes on the error stream.
  std::string Set_To(int value) const {
    widget_scene::Stream_Capture err(std::cerr);
    object.Set(Watched, value);
    return err.Text();
  }
  std::string Text_Of(const Qv_Object& item) const { return Qv_String(item.Get(TEXT)).Text(); }
  // Gets the command object behind an entry without choosing the entry, for tests that call
  // Run_Command themselves.
  Qv_Object Command(const char* menu, const char* entry) const { return Command_Of(Entry(window, menu, entry)); }

  Qv_Object object;
  Qv_Object window;
};

TEST_F(Slot_Trace_Commands, TraceReportsEachSetAndShowsItUntilSwitchedOff) {
  Double_Click_On(window, Name_Item());
  Choose(window, "Break/Trace", Trace_Entry);
  EXPECT_EQ(Tracing(), Qv_Trace_Active);
  // The value item follows even without the automatic refresh.
  Qv_Set_Inspector_Auto_Refresh(false);
  EXPECT_EQ(Set_To(5), Report(5));
  EXPECT_EQ(Text_Of(Value_Item()), "5");
  Choose(window, "Break/Trace", Trace_Entry);
  EXPECT_EQ(Tracing(), 0);
  // Silence alone could also come from an inactive record, so the next line checks that the record
  // is gone.
  EXPECT_EQ(Set_To(6), "");
  EXPECT_EQ(find_slot_trace_record(object, Watched, false), nullptr);
}

TEST_F(Slot_Trace_Commands, BreakReportsAndGoesOnWithoutADebugger) {
  Double_Click_On(window, Name_Item());
  Choose(window, "Break/Trace", Break_Entry);
  EXPECT_EQ(Tracing(), Qv_Trace_Active | Qv_Trace_Break);
  // The report has to come before the break line, since the whole text is compared in order.
  EXPECT_EQ(Set_To(7), Report(7) + "%% Break on slot set: no debugger is attached, going on.\n");
  Choose(window, "Break/Trace", Break_Entry);
  EXPECT_EQ(Tracing(), 0);
  EXPECT_EQ(Set_To(8), "");
}

// Either entry counts a plain record on the slot as switched on. Choosing Trace and then Break
// therefore ends with flags 0, and does not turn the trace into a break.
TEST_F(Slot_Trace_Commands, BreakChosenWhileTracingRemovesTheTraceAndAddsNothing) {
  Double_Click_On(window, Name_Item());
  Choose(window, "Break/Trace", Trace_Entry);
  Choose(window, "Break/Trace", Break_Entry);
  EXPECT_EQ(Tracing(), 0);
  EXPECT_EQ(find_slot_trace_record(object, Watched, false), nullptr);
  EXPECT_EQ(Set_To(9), "");
}

TEST_F(Slot_Trace_Commands, OldValuesShowNewestFirstInOrangeUntilSwitchedOff) {
  Double_Click_On(window, Name_Item());
  Choose(window, "View", "Show Old Slot Values");
  // Each set pushes the value it replaces to the front: 0, then 1, then 2. The list ends as 2, 1,
  // 0, while 3 stands in the value item itself.
  for (int value : {1, 2, 3}) Set_To(value);
  const Qv_Object value_item = Value_Item();
  EXPECT_EQ(Text_Of(value_item), "3");
  const Qv_Value_List old(value_item.Get(OLD_VALUE_STRINGS));
  std::string shown;
  for (int index = 0; index < old.Length(); ++index) {
    const Qv_Object item(old.Get_Nth(index));
    // "o" marks an orange item and "?" one of another style, so one string checks order, count and
    // colour together.
    shown += Text_Of(item) + (item.Get(LINE_STYLE) == Qv_Value(Qv_Orange) ? "o " : "? ");
  }
  EXPECT_EQ(shown, "2o 1o 0o ");
  Choose(window, "View", "Show Old Slot Values");
  EXPECT_EQ(Qv_Value_List(Value_Item().Get(OLD_VALUE_STRINGS)).Length(), 0);
  EXPECT_FALSE(Item("2").Valid());
}

TEST_F(Slot_Trace_Commands, OldValuesOfAListAreRefused) {
  Double_Click_On(window, Item("TRACED_LIST"));
  widget_scene::Stream_Capture err(std::cerr);
  Choose(window, "View", "Show Old Slot Values");
  EXPECT_EQ(err.Text(), "** You can't show old values of a list.\n");
  EXPECT_EQ(slot_trace_flags(object, Listed), 0);
}

// One row for a command that must refuse: the command to run, the menu entry whose command object
// is passed to it, and the full text expected on std::cerr. The name becomes the end of the test's
// name.
struct Refusal_Row {
  const char* name;
  Qv_Inspector_Command* command;
  const char* entry_menu;
  const char* entry;
  bool select_object_item;  // an item whose slot key is 0; else nothing is selected
  const char* said;
};

class Slot_Trace_Refusals : public Slot_Trace_Commands, public ::testing::WithParamInterface<Refusal_Row> {};

// Disabled in the menus without a selected slot, the commands run all the
// same say what is missing and change nothing.
TEST_P(Slot_Trace_Refusals, SayWhatIsMissing) {
  const Refusal_Row& row = GetParam();
  if (row.select_object_item) Double_Click_On(window, Item("NULL Object"));
  widget_scene::Stream_Capture err(std::cerr);
  Run_Command(*row.command, Command(row.entry_menu, row.entry));
  EXPECT_EQ(err.Text(), row.said);
  EXPECT_EQ(find_slot_trace_record(object, Watched, false), nullptr);
  EXPECT_EQ(slot_trace_flags(object, Watched), 0);
}

// Rows with no selection expect the selection message, and rows with a selected item of key 0
// expect the key message. The same command thus gives two different texts depending on how far its
// checks get. The old values command uses the wording of the trace command.
INSTANTIATE_TEST_SUITE_P(
    Inspector, Slot_Trace_Refusals,
    ::testing::Values(
        Refusal_Row{"TraceWithoutSelection", &trace_when_this_slot_set, "Break/Trace", Trace_Entry, false,
                    "** You must first select a slot to trace.\n"},
        Refusal_Row{"BreakWithoutSelection", &break_when_this_slot_set, "Break/Trace", Break_Entry, false,
                    "** You must first select a slot to break.\n"},
        Refusal_Row{"OldValuesWithoutSelection", &show_old_slot_values, "View", "Show Old Slot Values", false,
                    "** You must first select a slot to trace.\n"},
        Refusal_Row{"TraceWithoutKey", &trace_when_this_slot_set, "Break/Trace", Trace_Entry, true,
                    "** problem with slot key.\n"},
        Refusal_Row{"OldValuesWithoutKey", &show_old_slot_values, "View", "Show Old Slot Values", true,
                    "** problem with slot key.\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Slot_Trace_Commands, NothingHappensWhileTheWindowShowsNoValidObject) {
  Double_Click_On(window, Name_Item());
  // The slot stays selected while the window loses its object, so the silence comes from the
  // missing object and not from a missing selection, which would have been reported.
  window.Set(INSPECTING_OBJECT, 0);
  widget_scene::Stream_Capture err(std::cerr);
  Run_Command(trace_when_this_slot_set, Command("Break/Trace", Trace_Entry));
  EXPECT_EQ(err.Text(), "");
  EXPECT_EQ(find_slot_trace_record(object, Watched, false), nullptr);
}

// No slot is selected here: breaking now does not depend on a selection.
TEST_F(Slot_Trace_Commands, BreakNowGoesOnWithoutADebugger) {
  widget_scene::Stream_Capture err(std::cerr);
  Choose(window, "Break/Trace", "Break Into Debugger Now");
  EXPECT_EQ(err.Text(), "%% Break now: no debugger is attached, going on.\n");
}

// Stands outside the fixture, so no window is open, and the new command object belongs to none.
// EXPECT_DEATH runs each command in a child process, so the loop goes on to the next one after a
// stop.
TEST(Slot_Trace_Commands_Without_A_Window, StopTheProgram) {
  for (Qv_Inspector_Command* command :
       {&trace_when_this_slot_set, &break_when_this_slot_set, &show_old_slot_values, &break_now}) {
    EXPECT_DEATH(Run_Command(*command, Qv_Command.Create()), "inspector window not valid");
  }
}

}  // namespace
