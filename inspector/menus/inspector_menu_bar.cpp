/*
 * Builds the prototype menu bar from tables of rows. Make_Item turns a row into a command or a
 * separator, Make_Menu gathers the items of one menu, and Make_Menus lists the menus in bar order.
 * Everything made is also added to Commands_Holder, which must therefore exist before the first
 * row is processed. The functions near the top adapt calls that want a window to do-methods that
 * receive a command.
 */
#include "inspector/menus/inspector_menu_bar.h"

#include <initializer_list>

#include "graphics/core/graphics_slot_keys.h"
#include "inspector/animation_control.h"
#include "inspector/details/detail_views.h"
#include "inspector/interactor_tracing.h"
#include "inspector/menus/command_window.h"
#include "inspector/menus/name_dialogs.h"
#include "inspector/menus/object_commands.h"
#include "inspector/menus/slot_trace_commands.h"
#include "inspector/menus/view_commands.h"
#include "interactors/commands/command.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/lists/value_list.h"
#include "widgets/commands/quit_command.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/menus/menu_bar.h"
#include "widgets/menus/menu_prototypes.h"

Qv_Object Qv_Inspector_Menu_Bar;

namespace {

constexpr int Create_Or_Set = Qv_Set_May_Create | Qv_Set_May_Exist;

// Owner of the prototype commands; Make_Item and Make_Menu add to it, so it is set before they
// run.
Qv_Object Commands_Holder;

// The Windows menu opens the detail windows of the command's window.
void open_protos_and_owners(Qv_Object command) { inspect_protos_and_owners(command_inspector_window(command)); }
void open_constraint_tree(Qv_Object command) { inspect_constraints(command_inspector_window(command)); }
void open_slot_properties(Qv_Object command) { show_slot_properties(command_inspector_window(command)); }
void open_slot_uses(Qv_Object command) { show_slot_uses(command_inspector_window(command)); }
// One wrapper serves the bars of all inspector windows, because the window is looked up from the
// command at the moment it runs.
Qv_Inspector_Command inspect_protos_and_owners_command(open_protos_and_owners, "inspect_protos_and_owners");
Qv_Inspector_Command inspect_constraints_command(open_constraint_tree, "inspect_constraints");
Qv_Inspector_Command show_slot_properties_command(open_slot_properties, "show_slot_properties");
Qv_Inspector_Command show_slot_uses_command(open_slot_uses, "show_slot_uses");

void trace_selected_interactor(Qv_Object command) { trace_this_interactor(command_inspector_window(command)); }
// trace_this_interactor would accept the window's own object, but the menu item is enabled only
// while a selected item shows an interactor.
Qv_Inspector_Command trace_this_interactor_command(trace_selected_interactor, "trace_this_interactor");

// One row of a menu: an item command, or a separator when `name` is null.
struct Item_Row {
  // Fields left out at the end of a row stay null. A row that has an accelerator but no formula
  // must therefore write nullptr in the place of `active`.
  const char* name = nullptr;
  const char* label = nullptr;
  Qv_Inspector_Command* do_method = nullptr;
  const Qv_Formula* active = nullptr;    // null: always active
  const char* accelerator = nullptr;     // short form, null: none
};
// Its null name is what marks it as a separator; Make_Item looks at no other field of it.
const Item_Row Separator{};

Qv_Object Make_Item(const Item_Row& row) {
  // Has to come first: a separator has no label or method to set.
  if (row.name == nullptr) {
    Qv_Object line = Qv_Menu_Line_Command.Create();
    Commands_Holder.Add_Part(line);
    return line;
  }
  Qv_Object command = Qv_Command.Create(row.name);
  // Only the pointer to the wrapper is stored, so wrappers must outlive the commands; those used
  // in the tables are globals.
  command.Set(LABEL, row.label, Create_Or_Set).Set(DO_METHOD, row.do_method, Create_Or_Set);
  // Each command gets a constraint of its own from the shared formula, and is thus evaluated for
  // its own window.
  if (row.active != nullptr) command.Set(ACTIVE, row.active->Make_Constraint(), Create_Or_Set);
  if (row.accelerator != nullptr) command.Set(ACCELERATOR, row.accelerator, Create_Or_Set);
  Commands_Holder.Add_Part(command);
  return command;
}

Qv_Object Make_Menu(const char* name, const char* label, std::initializer_list<Item_Row> rows) {
  Qv_Value_List items;
  // Items keep the order of the rows. The Objects table, with 12 rows, gives nine commands and
  // three separators.
  for (const Item_Row& row : rows) items.Add(Qv_Value(Make_Item(row)), true, false);
  Qv_Object menu = Qv_Command.Create(name);
  // The menu is itself a command whose ITEMS list holds its entries, which is why it goes into the
  // holder just as they do.
  menu.Set(LABEL, label, Create_Or_Set).Set(ITEMS, Qv_Value(items), Create_Or_Set);
  Commands_Holder.Add_Part(menu);
  return menu;
}

Qv_Value_List Make_Menus() {
  Qv_Value_List menus;
  const auto add = [&menus](const Qv_Object& menu) { menus.Add(Qv_Value(menu), true, false); };
  // Letter case matters in the accelerators: "^i" inspects in this window and "^I" in a new one.
  // "^t" and "^T", and "^a" and "^A", are such pairs as well, so a new accelerator must differ
  // from those here in letter or case.
  add(Make_Menu("Objects", "Objects",
                {{"Inspect_Obj_This_Win", "Inspect Object", &inspect_obj_this_win, &object_selected, "^i"},
                 {"Inspect_Obj_New_Win", "Inspect in New Window", &inspect_obj_new_win, &object_selected, "^I"},
                 {"Inspect_Obj_Named", "Inspect Object Named...", &inspect_obj_named},
                 {"Inspect_previous", "Inspect Previous", &inspect_previous_command, &is_there_previous, "^p"},
                 Separator,
                 {"Refresh", "Refresh display", &refresh_display},
                 {"flash_object", "Flash Object", &flash_object, nullptr, "^f"},
                 Separator,
                 {"Done", "Done", &done_this, nullptr, "^q"},
                 {"Done_All", "Done All", &done_all},
                 Separator,
                 {"quit", "Quit Application", &quit_no_ask}}));
  add(Make_Menu("Edit_Command", "Edit", {{"Remove Slot", "Remove Slot", &remove_slot, &slot_selected}}));
  // Labels name what choosing the item will do next, so they must agree with the switches
  // make_inspector_window sets: SHOW_PARTS starts true, hence "Hide Parts", and SORT_BY_NAME
  // starts at 1, hence "Stop sorting by Name". Changing a starting value there means changing the
  // label here. The automatic refresh label is computed when the bar is built, since that switch
  // belongs to the program and not to a window.
  add(Make_Menu("View_Command", "View",
                {{"Hide Inherited Slots", "Hide Inherited Slots", &hide_inherited_slots},
                 {"Hide Internal Slots", "Hide Internal Slots", &hide_internal_slots},
                 {"Show Parts", "Hide Parts", &show_parts},
                 {"Show Instances", "Show Instances", &show_instances},
                 {"Automatic Refresh", Qv_Auto_Refresh_Label(), &update_when_values_change},
                 Separator,
                 {"Show Old Slot Values", "Show Old Slot Values", &show_old_slot_values, &slot_selected},
                 Separator,
                 {"Sort by Name", "Stop sorting by Name", &sort_by_name}}));
  // Prototypes and owners can be asked for without a selection; the other entries need a selected
  // slot or constraint to describe.
  add(Make_Menu("Windows_Command", "Windows",
                {{"Inspect_Protos and Owners", "Show Prototypes and Owners", &inspect_protos_and_owners_command},
                 {"Inspect_constraints", "Show Constraint Dependencies", &inspect_constraints_command,
                  &constraint_selected},
                 {"Show Slot Properties", "Show Slot Properties", &show_slot_properties_command, &slot_selected},
                 {"Show Uses of This Slot", "Show Slot Uses", &show_slot_uses_command, &slot_selected}}));
  // Breaking at once needs no slot, while the other two commands act on the selected slot and are
  // disabled without one.
  add(Make_Menu("Break_Command", "Break/Trace",
                {{"Break Into Debugger Now", "Break Into Debugger Now", &break_now},
                 Separator,
                 {"Trace When This Slot Set", "Trace When This Slot Set", &trace_when_this_slot_set, &slot_selected},
                 {"Break When This Slot Set", "Break Into Debugger When This Slot Set", &break_when_this_slot_set,
                  &slot_selected}}));
  // Only "Trace This Interactor" depends on the selection. The named one asks for its target in a
  // dialog, and the rest change settings that hold for the whole program.
  add(Make_Menu("Interactors_Command", "Interactors",
                {{"Trace No Interactors", "Turn off Interactor Tracing", &trace_no_interactors, nullptr, "^T"},
                 {"Trace This Interactor", "Trace This Interactor", &trace_this_interactor_command,
                  &inter_object_selected},
                 {"Trace Interactor Named...", "Trace Interactor Named...", &trace_inter_named},
                 {"Trace All Interactor", "Trace All Interactors", &trace_all_interactors, nullptr, "^t"},
                 {"Trace Next Interactor", "Trace Next Interactor To Run", &trace_next_interactor},
                 {"Trace Input Events", "Trace Input Events", &trace_input_events},
                 {"Trace Interactor Set Slots", "Trace Interactor Set Slots", &trace_interactor_set_slots},
                 {"Trace Interactor Priorities", "Trace Interactor Priorities", &trace_interactor_priorities},
                 {"Short Trace Interactors", "Short Trace Interactors", &short_trace_interactors}}));
  add(Make_Menu("Animations_Command", "Animations",
                {{"Pause Animations", "Pause", &pause_animations, nullptr, "^a"},
                 {"Resume Animations", "Resume", &resume_animations, nullptr, "^A"},
                 {"Single Step Animations", "Single-step", &single_step_animations, nullptr, "^s"}}));
  return menus;
}

}  // namespace

void Qv_Make_Inspector_Menu_Bar() {
  // A second call does nothing, so the commands and the bar are not made twice.
  if (Qv_Inspector_Menu_Bar.Valid()) return;
  // Comes before Make_Menus, which adds each command to this holder.
  Commands_Holder = Qv_Root_Object.Create("Inspector_Menu_Commands");
  Qv_Inspector_Menu_Bar = Qv_Menu_Bar.Create("Inspector_Menu_Bar");
  // Make_Menus runs here, after the bar exists; inspector windows created later take their bars
  // from this prototype.
  Qv_Inspector_Menu_Bar.Set(ITEMS, Qv_Value(Make_Menus()));
}

void Qv_Forget_Inspector_Menu_Bar() {
  // With the handle empty, the Valid test in Qv_Make_Inspector_Menu_Bar fails and a later call
  // builds everything again.
  Qv_Inspector_Menu_Bar = Qv_Object();
  Commands_Holder = Qv_Object();
}
