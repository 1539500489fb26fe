// The commands of the inspector's Objects, Edit, View and Windows menus,
// chosen in the menus and typed as accelerators through the host queue: the
// entries enabled as the selection and the history change, inspecting here
// and in a new window, going back with its complaints, removing a slot,
// the View switches that rename themselves and rebuild, the detail windows,
// closing one or every window, and the registered commands that are not
// implemented.
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/loop/main_loop.h"
#include "inspector/inspector_keys.h"
#include "inspector/inspector_slot_keys.h"
#include "inspector/inspector_window.h"
#include "inspector/menus/command_window.h"
#include "inspector/menus/object_commands.h"
#include "inspector/tests/console_answer.h"
#include "inspector/tests/inspector_menus.h"
#include "inspector/tests/view_lines.h"
#include "interactors/commands/command.h"
#include "tests/support/row_names.h"
#include "values_objects/constraints/formula.h"
#include "values_objects/values/shared_string.h"
#include "windows_layer/time/time_value.h"

namespace {

using namespace inspector_menus;
using quarvel_tests::PrintTo;

// Each test starts with a prototype, an object made from it and an inspector window on that
// object. It selects a line of the view by double click, chooses an entry or types its key, and
// reads the outcome from the view's lines, the window's slots or the captured streams. Selecting
// comes first because the selection decides which entries are active and what they act on. The
// table rows receive the fixture itself and work through its public helpers. Some commands are run
// directly, past the menu, to reach the complaints a disabled entry would hide.
Qv_Slot_Key Key(const char* name) { return Qv_Register_Slot_Name(name); }

// With CMD_COUNT at 3 this gives 4. Its purpose in the tests is to give the view a constraint that
// can be selected.
int one_more_than_count(const Qv_Object& self) { return 1 + static_cast<int>(self.Get(Key("CMD_COUNT"))); }
// The name given here begins the constraint's text in the view, by which Item_Starting finds it.
const Qv_Formula one_more_than_count_formula(one_more_than_count, "one_more_than_count");

class Menu_Commands : public ::testing::Test {
 protected:
  void SetUp() override {
    prototype = Qv_Root_Object.Create("cmd_proto");
    // Set on the prototype alone, so the object shows this slot as inherited; the switch for
    // inherited slots is tested on it.
    prototype.Add(Key("CMD_INHERITED"), 7);
    object = prototype.Create("cmd_thing");
    // The slot with tildes in its name is the internal one for the View switch. CMD_SPARE is read
    // by no formula here, so it can be removed without upsetting CMD_NEXT.
    object.Add(Key("CMD_COUNT"), 3).Add(Key("CMD_SPARE"), 2).Add(Key("~CMD_SECRET~"), 1);
    object.Add(Key("CMD_NEXT"), one_more_than_count_formula.Make_Constraint());
    // A named part shows up both as a part and as the value of a slot.
    object.Add_Part(Key("CMD_PART"), Qv_Root_Object.Create("cmd_part"));
    window = make_inspector_window(object, 10, 20, 0);
    widget_scene::Settle();
  }
  void TearDown() override {
    // The list is copied because closing windows changes it.
    for (const Qv_Object& open : std::vector<Qv_Object>(Qv_Inspector_Windows())) kill_window(open);
    prototype.Destroy();
  }

 public:
  // The helpers from here on are public because the lambdas in the tables are not members of the
  // fixture.
  void Double_Click(const Qv_Object& item) { Double_Click_On(window, item); }
  Qv_Object Item(const std::string& text) const { return view_lines::Item_Object(window, text); }
  // For items whose text goes on after a known beginning, such as a constraint's. Gives an object
  // that is not valid when nothing matches.
  Qv_Object Item_Starting(const std::string& prefix) const {
    // The pointer found below points into this vector, so the vector has to stay alive until the
    // object is copied out.
    const std::vector<view_lines::Item> items = view_lines::Items(window);
    const view_lines::Item* found = view_lines::Find_Item_With_Prefix(items, prefix);
    return found != nullptr ? found->object : Qv_Object();
  }
  // The whole line has to match, with any number and bar in front of it: "28|CMD_LATE : 5", not
  // just the slot's text.
  bool Has_Line(const std::string& line) const {
    for (const std::string& shown : view_lines::Lines(window)) {
      if (shown == line) return true;
    }
    return false;
  }
  // The object on show counts too, so a new window has a history of 1.
  int History() const { return Qv_Value_List(window.Get(INSPECT_OBJ_LIST)).Length(); }
  Qv_Object Shown_Object() const { return window.Get_Slot_Object(INSPECTING_OBJECT); }

  Qv_Object prototype;
  Qv_Object object;
  Qv_Object window;
};

// ---- enabling -----------------------------------------------------------------

struct Enabling_Row {
  // One situation: arrange brings the window into it, and active tells which entries are then
  // usable.
  const char* name;
  std::function<void(Menu_Commands&)> arrange;
  const char* active;  // one digit per entry of Entries below
};

// The order here fixes the meaning of the digits: "00010111" says that Remove Slot, Show Slot
// Properties, Trace When This Slot Set and Show Old Slot Values are active and the other four are
// not.
const char* const Checked_Entries[][2] = {
    {"Objects", "Inspect Object"},       {"Objects", "Inspect in New Window"},
    {"Objects", "Inspect Previous"},     {"Edit", "Remove Slot"},
    {"Windows", "Show Constraint Dependencies"}, {"Windows", "Show Slot Properties"},
    {"Break/Trace", "Trace When This Slot Set"}, {"View", "Show Old Slot Values"},
};

class Enabling : public Menu_Commands, public ::testing::WithParamInterface<Enabling_Row> {};

TEST_P(Enabling, FollowsTheSelectionAndTheHistory) {
  GetParam().arrange(*this);
  std::string active;
  // Gathering the digits before comparing shows the state of all eight entries in one failure
  // message.
  for (const auto& entry : Checked_Entries) active += Active(Entry(window, entry[0], entry[1])) ? '1' : '0';
  EXPECT_EQ(active, GetParam().active);
}

INSTANTIATE_TEST_SUITE_P(
    Inspector, Enabling,
    ::testing::Values(
        Enabling_Row{"NothingSelected", [](Menu_Commands&) {}, "00000000"},
        Enabling_Row{"SlotNameSelected",
                     [](Menu_Commands& scene) {
                       // A slot's name stands for the slot, not for an object, so the entries that
                       // inspect an object stay inactive.
                       scene.Double_Click(scene.Item("CMD_COUNT"));
                     },
                     "00010111"},
        Enabling_Row{"ObjectItemSelected",
                     [](Menu_Commands& scene) {
                       scene.Double_Click(scene.Item("<cmd_proto>"));
                     },
                     "11000000"},
        Enabling_Row{"ConstraintSelected",
                     [](Menu_Commands& scene) {
                       // Enables the dependency window alone; the entries for slots need the
                       // slot's name to be selected.
                       scene.Double_Click(scene.Item_Starting("one_more_than_count"));
                     },
                     "00001000"},
        Enabling_Row{"SecondObjectShown",
                     [](Menu_Commands& scene) { show_object_in_window(scene.window, scene.prototype, 0); },
                     "00100000"},
        Enabling_Row{"SelectionCleared",
                     [](Menu_Commands& scene) {
                       // The entries are switched on first, so the row shows that clearing the
                       // selection switches them off again.
                       scene.Double_Click(scene.Item("CMD_COUNT"));
                       select_view_item(scene.window, Qv_Object());
                     },
                     "00000000"}),
    [](const auto& info) { return std::string(info.param.name); });

// No entry uses it: evaluated on an entry's command, it follows whether the
// selected value item's slot holds a method.
TEST_F(Menu_Commands, MethodSlotSelectedFollowsTheSelectedValue) {
  // The slot's value is the address of one of the menu commands, which counts as a method.
  object.Add(Key("CMD_METHOD"), &done_all);
  // Builds the view anew, so that the added slot has a line to click before it is looked up.
  refresh_inspector_window(window, object, 0);
  // Which entry is used does not matter: the command is needed just to lead the formula to its
  // window.
  const Qv_Object command = Command_Of(Entry(window, "Edit", "Remove Slot"));
  EXPECT_FALSE(static_cast<bool>(method_slot_selected.Evaluate_For(command)));
  // A slot's line carries a separate item for the value. Selecting that one, not the name, is what
  // the formula responds to.
  Double_Click(Item("CMD_METHOD").Get_Slot_Object(VALUE_STRING_OBJECT));
  EXPECT_TRUE(static_cast<bool>(method_slot_selected.Evaluate_For(command)));
  Double_Click(Item("CMD_COUNT").Get_Slot_Object(VALUE_STRING_OBJECT));
  EXPECT_FALSE(static_cast<bool>(method_slot_selected.Evaluate_For(command)));
  // The same slot selected by its name gives false, although it still holds the method.
  Double_Click(Item("CMD_METHOD"));
  EXPECT_FALSE(static_cast<bool>(method_slot_selected.Evaluate_For(command)));
}

// ---- Objects --------------------------------------------------------------------

TEST_F(Menu_Commands, InspectObjectShowsTheSelectedObjectAndPreviousGoesBack) {
  // The history grows from 1 to 2 with the inspection and shrinks back to 1 with the step back.
  Double_Click_On(window, Item("<cmd_proto>"));
  Choose(window, "Objects", "Inspect Object");
  EXPECT_EQ(Shown_Object(), prototype);
  EXPECT_EQ(History(), 2);
  Choose(window, "Objects", "Inspect Previous");
  EXPECT_EQ(Shown_Object(), object);
  EXPECT_EQ(History(), 1);
  // With a single object left in the history there is nothing to go back to.
  EXPECT_FALSE(Active(Entry(window, "Objects", "Inspect Previous")));
}

TEST_F(Menu_Commands, InspectInNewWindowOpensOneLowerRightAndKeepsThisOne) {
  Double_Click_On(window, Item("<cmd_part>"));
  Choose(window, "Objects", "Inspect in New Window");
  ASSERT_EQ(Qv_Inspector_Windows().size(), 2u);
  // A new window is put at the end of the list.
  const Qv_Object opened = Qv_Inspector_Windows().back();
  EXPECT_EQ(opened.Get_Slot_Object(INSPECTING_OBJECT), object.Get_Slot_Object(Key("CMD_PART")));
  // The first window stands at 10, 20; the new one opens 50 pixels further right and down, at 60,
  // 70.
  EXPECT_EQ(static_cast<int>(opened.Get(LEFT)), 60);
  EXPECT_EQ(static_cast<int>(opened.Get(TOP)), 70);
  EXPECT_EQ(Shown_Object(), object);
}

TEST_F(Menu_Commands, InspectPreviousComplainsAndKeepsTheHistory) {
  // Disabled in the menu, the command run all the same complains.
  const Qv_Object command = Command_Of(Entry(window, "Objects", "Inspect Previous"));
  widget_scene::Stream_Capture err(std::cerr);
  const int beeps = Qv_Windows_Test::Beeps();
  // Run_Command calls the command without asking whether its entry is active.
  Run_Command(inspect_previous_command, command);
  EXPECT_EQ(err.Text(), "** No previous object\n");
  EXPECT_EQ(Qv_Windows_Test::Beeps() - beeps, 1);
  EXPECT_EQ(History(), 1);
  // An empty history is a different case from one with a single entry, and has a message of its
  // own.
  window.Set(INSPECT_OBJ_LIST, Qv_Value_List());
  err.Clear();
  Run_Command(inspect_previous_command, command);
  EXPECT_EQ(err.Text(), "** No current object\n");
}

TEST_F(Menu_Commands, InspectObjectWithoutASelectionComplains) {
  widget_scene::Stream_Capture err(std::cerr);
  Run_Command(inspect_obj_new_win, Command_Of(Entry(window, "Objects", "Inspect in New Window")));
  // Without a selected item the window's own object is the one picked.
  EXPECT_EQ(Qv_Inspector_Windows().size(), 2u);
  EXPECT_EQ(err.Text(), "");
  // With the shown object gone and nothing selected, there is neither a selected object nor a
  // window's own one to fall back on.
  object.Destroy();
  Run_Command(inspect_obj_this_win, Command_Of(Entry(window, "Objects", "Inspect Object")));
  EXPECT_EQ(err.Text(), "** No object selected\n");
}

// A typed key, whether an object's line is selected beforehand, and what must hold afterwards.
struct Accelerator_Row {
  const char* name;
  const char* key;  // typed with Control
  bool select_object_item;
  std::function<void(Menu_Commands&)> check;
};

class Accelerators : public Menu_Commands, public ::testing::WithParamInterface<Accelerator_Row> {};

TEST_P(Accelerators, RunTheirEntries) {
  // The object entries are active just while an object is selected, so the rows that rely on them
  // select one first.
  if (GetParam().select_object_item) Double_Click_On(window, Item("<cmd_proto>"));
  Type_Control(window, GetParam().key);
  GetParam().check(*this);
}

INSTANTIATE_TEST_SUITE_P(
    Inspector, Accelerators,
    ::testing::Values(
        Accelerator_Row{"InspectObject", "i", true,
                        [](Menu_Commands& scene) { EXPECT_EQ(scene.Shown_Object(), scene.prototype); }},
        Accelerator_Row{"InNewWindow", "I", true,
                        [](Menu_Commands& scene) {
                          // The assertion leaves the lambda if no window was opened, before the
                          // last window of the list is taken for the new one.
                          ASSERT_EQ(Qv_Inspector_Windows().size(), 2u);
                          EXPECT_EQ(Qv_Inspector_Windows().back().Get_Slot_Object(INSPECTING_OBJECT),
                                    scene.prototype);
                        }},
        // Inactive without a selected object, the accelerator leaves ^i to
        // the window's keyboard, which switches interactor tracing.
        Accelerator_Row{"InactiveInspectLeavesTheKeyToTheKeyboard", "i", false,
                        [](Menu_Commands& scene) {
                          EXPECT_EQ(scene.Shown_Object(), scene.object);
                          EXPECT_TRUE(Qv_Inspector_Traces_Interactors());
                          // Tracing is switched for the whole program, so it is turned off again
                          // for the tests that follow.
                          widget_scene::Type_With("i", true);
                          EXPECT_FALSE(Qv_Inspector_Traces_Interactors());
                        }},
        Accelerator_Row{"Previous", "p", true,
                        [](Menu_Commands& scene) {
                          // The test body has already typed ^p with nothing to go back to. The
                          // selection is still there, so ^i now shows the prototype and the next
                          // ^p has an earlier object to return to.
                          widget_scene::Type_With("i", true);
                          EXPECT_EQ(scene.Shown_Object(), scene.prototype);
                          widget_scene::Type_With("p", true);
                          EXPECT_EQ(scene.Shown_Object(), scene.object);
                        }},
        Accelerator_Row{"Done", "q", false, [](Menu_Commands& scene) { EXPECT_FALSE(scene.window.Valid()); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Menu_Commands, FlashObjectFlashesTheSelectedObject) {
  Double_Click_On(window, Item("<cmd_proto>"));
  widget_scene::Stream_Capture out(std::cout);
  Choose(window, "Objects", "Flash Object");
  // The prototype is not a graphical object, so what is printed is an explanation and not a flash;
  // its name shows that the selected object was the one passed on.
  EXPECT_NE(out.Text().find("<cmd_proto>"), std::string::npos) << out.Text();
}

TEST_F(Menu_Commands, RefreshRebuildsTheView) {
  // With automatic refreshing off, the two changes leave the view as it was. Switching it on again
  // does not catch up on them, as the first check below confirms.
  Qv_Set_Inspector_Auto_Refresh(false);
  object.Add(Key("CMD_LATE"), 5);
  object.Set(Key("CMD_COUNT"), 4);
  Qv_Set_Inspector_Auto_Refresh(true);
  EXPECT_FALSE(Has_Line("28|CMD_LATE : 5"));
  Choose(window, "Objects", "Refresh display");
  // One rebuild brings in both the slot added and the value changed in the meantime.
  EXPECT_TRUE(Has_Line("28|CMD_LATE : 5"));
  EXPECT_TRUE(Has_Line("28|CMD_COUNT : 4"));
}

TEST_F(Menu_Commands, DoneClosesTheWindowAndDoneAllEveryWindow) {
  // Together with the fixture's window there are three, so Done must leave two.
  Qv_Object second = make_inspector_window(prototype, 200, 20, 0);
  make_inspector_window(object, 300, 20, 0);
  widget_scene::Settle();
  Choose(second, "Objects", "Done");
  EXPECT_FALSE(second.Valid());
  EXPECT_EQ(Qv_Inspector_Windows().size(), 2u);
  // Done All closes every window, the one it was chosen in included.
  Choose(window, "Objects", "Done All");
  EXPECT_TRUE(Qv_Inspector_Windows().empty());
  EXPECT_FALSE(window.Valid());
}

TEST_F(Menu_Commands, QuitStopsTheMainLoop) {
  // The choice has to be arranged before the loop starts, since the call that runs the loop
  // returns only when something stops it.
  Choose_In_Loop(window, "Objects", "Quit Application");
  // Set in case an earlier quit left the loop marked as stopped.
  Qv_Main_Loop_Running = true;
  Qv_Run_Main_Loop();
  // The loop ended with the windows still open.
  EXPECT_TRUE(window.Valid());
  // Put back so that later tests do not find the loop marked as stopped.
  Qv_Main_Loop_Running = true;
}

// Entered from an object error, the inspector runs a loop of its own: its
// Quit ends that loop, and the program then stops as the error would have.
TEST(Quit_From_An_Error, EndsTheNestedLoopAndTheProgramStops) {
  Qv_Object troubled = Qv_Root_Object.Create("quit_troubled");
  // The block runs in a child process that has to die. The answer to the question and the two
  // mouse steps, at 300 and 400 ms, are prepared before the error is reported, because reporting
  // it enters the inspector's loop. The pattern fixes the order: the inspector starts, Quit is
  // chosen, the program aborts.
  EXPECT_DEATH(
      {
        console_answer::Answer_With("y");
        const std::uint32_t now = Qv_Time::Current().Millisecond_Count();
        Qv_Windows_Test::At(now + 300, [] { Queue_Press_On_Menu(Qv_Inspector_Windows().back(), "Objects"); });
        Qv_Windows_Test::At(now + 400, [] {
          Queue_Release_On(Qv_Inspector_Windows().back(), "Objects", "Quit Application");
          // Marks the moment of the choice in the output, so an abort that came before it would
          // not match.
          std::cerr << "Quit chosen" << std::endl;
        });
        Qv_Report_Object_Error("trouble", troubled, 0);
      },
      "Starting Inspector...\n(.|\n)*Quit chosen\n(.|\n)*Program aborted");
  // The parent process still has its own object, which the child's end did not touch.
  troubled.Destroy();
}

// ---- Edit -----------------------------------------------------------------------

TEST_F(Menu_Commands, RemoveSlotRemovesTheSelectedSlotAndRebuilds) {
  Double_Click_On(window, Item("CMD_SPARE"));
  Choose(window, "Edit", "Remove Slot");
  // Reading a missing slot with this flag gives an error value, so the check sees that the slot
  // itself is gone and not just its line.
  EXPECT_FALSE(object.Get(Key("CMD_SPARE"), Qv_Get_Errors_As_Values).Is_Not_Error());
  EXPECT_FALSE(Item("CMD_SPARE").Valid());
  // A slot that was not selected keeps its line, so the view was rebuilt and not emptied.
  EXPECT_TRUE(Item("CMD_COUNT").Valid());
}

// ---- View -----------------------------------------------------------------------

struct View_Row {
  // The entry carries the label offer at first and other after one choice. The function tells from
  // the view, or from the program's setting, whether the switch has taken effect.
  const char* name;
  const char* offer;  // the label before
  const char* other;  // the label after one choice
  std::function<bool(Menu_Commands&)> switched;  // whether the view shows the switch
};

class View_Switches : public Menu_Commands, public ::testing::WithParamInterface<View_Row> {};

TEST_P(View_Switches, RenameThemselvesAndRebuild) {
  const View_Row& row = GetParam();
  // Checked before anything is chosen, so a condition that holds from the start cannot pass for
  // the effect of the switch.
  EXPECT_FALSE(row.switched(*this));
  Choose(window, "View", row.offer);
  EXPECT_TRUE(row.switched(*this));
  // The new label must be there and the old one gone: the entry is renamed, not joined by a second
  // one.
  EXPECT_TRUE(Entry(window, "View", row.other).Valid());
  EXPECT_FALSE(Entry(window, "View", row.offer).Valid());
  // The way back is tested too, and it restores the refresh setting, which belongs to the whole
  // program and would otherwise carry over into later tests.
  Choose(window, "View", row.other);
  EXPECT_FALSE(row.switched(*this));
  EXPECT_TRUE(Entry(window, "View", row.offer).Valid());
}

INSTANTIATE_TEST_SUITE_P(
    Inspector, View_Switches,
    ::testing::Values(
        View_Row{"HideInherited", "Hide Inherited Slots", "Show Inherited Slots",
                 [](Menu_Commands& scene) {
                   // Two signs are required: the slot's line has gone, and the heading says that
                   // such slots are hidden.
                   return !scene.Item("CMD_INHERITED").Valid() &&
                          scene.Has_Line("Slots: Sorted by name. Inherited slots hidden.");
                 }},
        View_Row{"HideInternal", "Hide Internal Slots", "Show Internal Slots",
                 [](Menu_Commands& scene) {
                   return !scene.Item("~CMD_SECRET~").Valid() &&
                          scene.Has_Line("Slots: Sorted by name. Internal slots hidden.");
                 }},
        View_Row{"HideParts", "Hide Parts", "Show Parts",
                 [](Menu_Commands& scene) { return !scene.Has_Line(" Parts:"); }},
        View_Row{"ShowInstances", "Show Instances", "Hide Instances",
                 [](Menu_Commands& scene) { return scene.Has_Line(" Instances:"); }},
        View_Row{"StopSorting", "Stop sorting by Name", "Sort by Name",
                 [](Menu_Commands& scene) { return scene.Has_Line("Slots:"); }},
        View_Row{"ManualRefresh", "Manual Refresh", "Automatic Refresh",
                 [](Menu_Commands&) { return !Qv_Inspector_Auto_Refresh(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Menu_Commands, AViewSwitchInOneWindowLeavesAnotherAlone) {
  Qv_Object other = make_inspector_window(object, 300, 20, 0);
  widget_scene::Settle();
  Choose(window, "View", "Hide Parts");
  EXPECT_TRUE(Entry(window, "View", "Show Parts").Valid());
  EXPECT_TRUE(Entry(other, "View", "Hide Parts").Valid());
  // Each window has its own SHOW_PARTS slot, so the choice made in the first window leaves this
  // one true.
  EXPECT_TRUE(static_cast<bool>(other.Get(SHOW_PARTS)));
}

// ---- Windows --------------------------------------------------------------------

TEST_F(Menu_Commands, TheWindowsMenuOpensTheDetailWindows) {
  Choose(window, "Windows", "Show Prototypes and Owners");
  // The main window keeps each detail window in a slot named after its kind.
  const Qv_Object owners = window.Get_Slot_Object(PROTOTYPES_OWNERS_WINDOW);
  ASSERT_TRUE(owners.Valid());
  EXPECT_TRUE(Shown(owners));
  // The window of prototypes and owners opened without a selection; the one for slot properties
  // needs a slot selected, or its entry is inactive.
  Double_Click_On(window, Item("CMD_COUNT"));
  Choose(window, "Windows", "Show Slot Properties");
  const Qv_Object properties = window.Get_Slot_Object(SLOT_PROPS_WINDOW);
  ASSERT_TRUE(properties.Valid());
  EXPECT_TRUE(Shown(properties));
}

// ---- not implemented ----------------------------------------------------------------

struct Not_Implemented_Row {
  const char* name;
  Qv_Inspector_Command* command;
};

class Not_Implemented : public Menu_Commands, public ::testing::WithParamInterface<Not_Implemented_Row> {};

TEST_P(Not_Implemented, ComplainOnTheWindowAndStopWithoutOne) {
  {
    // The inner scope ends the capture before the death test, which reads the child's standard
    // error itself.
    widget_scene::Stream_Capture err(std::cerr);
    const int beeps = Qv_Windows_Test::Beeps();
    // The command of an unrelated entry serves here, since it just has to lead to the window on
    // which the complaint is made.
    Run_Command(*GetParam().command, Command_Of(Entry(window, "Objects", "Done All")));
    EXPECT_EQ(err.Text(), "** Sorry, not implemented yet\n");
    EXPECT_EQ(Qv_Windows_Test::Beeps() - beeps, 1);
  }
  // A new command stands in no window, and that stops the program where a missing feature only
  // complains.
  EXPECT_DEATH(Run_Command(*GetParam().command, Qv_Command.Create()), "window not valid");
}

INSTANTIATE_TEST_SUITE_P(Inspector, Not_Implemented,
                         ::testing::Values(Not_Implemented_Row{"FindSlot", &find_slot},
                                           Not_Implemented_Row{"AddNewSlot", &add_new_slot},
                                           Not_Implemented_Row{"SortByRecentlySet", &sort_by_recently_set},
                                           Not_Implemented_Row{"TraceMethodCalls", &trace_when_this_method_called},
                                           Not_Implemented_Row{"BreakMethodCalls", &break_when_this_method_called},
                                           Not_Implemented_Row{"MoreChoices", &trace_break_more_choices}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each death test runs its command in a child process of its own, so the loop goes on to the next
// one after a stop.
TEST(Menu_Commands_Without_A_Window, StopTheProgram) {
  for (Qv_Inspector_Command* command : {&inspect_obj_this_win, &inspect_obj_new_win, &inspect_previous_command,
                                        &flash_object, &done_this}) {
    EXPECT_DEATH(Run_Command(*command, Qv_Command.Create()), "window not valid");
  }
}

}  // namespace
