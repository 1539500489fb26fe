/*
 * Builds the undo dialog, its parts and the command that opens it, and destroys them again at the
 * end. Parts are made first as separate prototypes, then joined to the window under slot keys,
 * which the helpers later use to find them. Constraints carry font, colour and look from the
 * window down to the parts, and formulas place them. The methods here handle showing, hiding and
 * the two recording boxes; the other buttons take their methods and ACTIVE formulas from
 * neighbouring files through a table.
 */
#include "widgets/undo_dialog/undo_dialog_prototypes.h"

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/standard_styles.h"
#include "graphics/layout/layout_formulas.h"
#include "graphics/redraw/stacking.h"
#include "graphics/text/text_objects.h"
#include "interactors/commands/command.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/interactor_types.h"
#include "values_objects/constraints/parameterised_formulas.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/values/enum_type.h"
#include "widgets/foundation/widget_prototypes.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/looks/look_formulas.h"
#include "widgets/menus/menu_prototypes.h"
#include "widgets/panels/panel_prototypes.h"
#include "widgets/scrolling/scrolling_group_prototype.h"
#include "widgets/undo_dialog/mark_command/mark_command_dialog.h"
#include "widgets/undo_dialog/undo_button_actions.h"
#include "widgets/undo_dialog/undo_button_states.h"
#include "widgets/undo_dialog/undo_dialog_helpers.h"
#include "widgets/undo_dialog/undo_dialog_slot_keys.h"
#include "widgets/undo_dialog/undo_layout_formulas.h"
#include "widgets/undo_dialog/undo_menu_entries.h"
#include "windows_layer/styles/font.h"

Qv_Object Qv_Undo_Dialog_Box;
Qv_Object Qv_Show_Undo_Dialog_Box_Command;

namespace {

// Passed where a slot may be new to the object or already there.
constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;
constexpr int missing_as_zero = Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero;

// The prototypes that have no handle of their own, kept for the clean-up.
struct Inner_Prototypes {
  Qv_Object heading, record_scrolling, record_selections, options;
  // The size must match the number of rows in the actions table and the bound of the loop in
  // Create_Actions.
  Qv_Object actions[9];
  Qv_Object menu, scroll_group, buttons;
};
Inner_Prototypes inner;

// The action commands in the button row's order. A command without a
// DO_METHOD changes nothing when pressed; one without an ACTIVE formula is
// always active.
struct Action {
  // The name is given to the command object, while the label is the text in its LABEL slot; they
  // can differ, as in "Flash" and "Flash Object".
  const char* name;
  const char* label;
  // Only addresses are kept here, so the table does not depend on the order in which the static
  // objects of different files are built. They are read at the start-up, in Create_Actions.
  const Qv_Method_Wrapper* do_method;
  const Qv_Formula* active;
};
const Action actions[] = {
    {"Undo Last", "Undo Last", &do_undo_last, &last_undoable},
    {"Redo undone command", "Redo Undone Command", &qv_do_redo, &redoable},
    {"Undo This", "Undo This", &do_undo_this, &selection_undoable},
    {"Repeat This", "Repeat This", &do_repeat_this, &selection_repeatable},
    {"Repeat This on Current Selection", "Repeat This on Current Selection", &do_repeat_this_on_new,
     &selection_repeatable_on_new},
    {"Flash", "Flash Object", &do_flash, &selection_flashable},
    {"Expand", "Expand", nullptr, &selection_is_multiple},
    {"Mark Command", "Mark Command...", &display_mark_window, &exists_selection},
    {"Done", "Done", &do_dismiss, nullptr},
};

// 0 (record) when the check box's command is ticked, else -1.
int Recording_Of(const Qv_Object& command) {
  return command.Get(VALUE, Qv_Get_Errors_As_Values).Is_Nonzero() ? 0 : -1;
}

// Reads the panel's WINDOW instead of taking its owner, so the panel need not be a direct part of
// the window. The window is hidden and not destroyed, so show_undo_box can show it again.
void dismiss(Qv_Object command) {
  const Qv_Object panel = Qv_Object_In(command.Get(SAVED_OLD_OWNER, missing_as_zero));
  const Qv_Object window = Qv_Object_In(panel, WINDOW, missing_as_zero);
  if (window.Valid()) window.Set(VISIBLE, false);
}

// The group's slot is 0 in the prototype, so the box has no effect until the application supplies
// a group. Ticking then puts 0 in the group's COMMAND, and unticking puts -1.
void record_scrolling(Qv_Object command) {
  const Qv_Object dialog = qv_undo_dialog_of(command);
  const Qv_Object group = Qv_Object_In(dialog, INTERNAL_SCROLLING_GROUP, missing_as_zero);
  if (group.Valid()) group.Set(COMMAND, Recording_Of(command), create_or_set);
}

// Goes one step deeper than record_scrolling: the value belongs on the selection widget's command,
// not on the widget, and replaces that command's IMPLEMENTATION_PARENT.
void record_selections(Qv_Object command) {
  const Qv_Object dialog = qv_undo_dialog_of(command);
  const Qv_Object widget = Qv_Object_In(dialog, SELECTION_WIDGET, missing_as_zero);
  const Qv_Object selecting = Qv_Object_In(widget, COMMAND, missing_as_zero);
  if (selecting.Valid()) selecting.Set(IMPLEMENTATION_PARENT, Recording_Of(command), create_or_set);
}

// A command whose UNDO_DIALOG_BOX was never set reads as zero here and does nothing.
void show_undo_box(Qv_Object command) {
  const Qv_Object dialog = Qv_Object_In(command.Get(UNDO_DIALOG_BOX, missing_as_zero));
  if (!dialog.Valid()) return;
  dialog.Set(VISIBLE, true);
  Qv_To_Top(dialog);
}

// The box starts unticked, but the method is not run here. The recording slots therefore keep the
// values they had until the user first presses the box.
Qv_Object Check_Box_Command(const char* label, Qv_Registered_Method<Qv_Object_Method_Type>& method) {
  Qv_Object command = Qv_Command.Create(label);
  command.Set(LABEL, label, create_or_set)
      .Set(DO_METHOD, &method, create_or_set)
      .Set(ACTIVE, true, create_or_set)
      .Set(VALUE, false, create_or_set);
  return command;
}

// Ties the part's slots to the slots with the same keys in its owner, so a later change in the
// owner reaches the part. The owner must have these slots for the values to arrive.
void From_Owner(const Qv_Object& part, std::initializer_list<Qv_Slot_Key> keys) {
  for (Qv_Slot_Key key : keys) part.Set(key, Qv_From_Owner(key).Make_Constraint(), create_or_set);
}

void Create_Heading_And_Options() {
  inner.heading = Qv_Text.Create("Label");
  inner.heading.Set(FONT, Qv_Font(Qv_Font::SERIF, true, false, false, Qv_Font::LARGE), create_or_set)
      .Set(LEFT, 5)
      .Set(TOP, 5)
      .Set(TEXT, "Select Command to Undo or Repeat:");

  inner.record_scrolling = Check_Box_Command("Record Scrolling", toggle_record_scrolling);
  inner.record_selections = Check_Box_Command("Record Selections", toggle_record_selections);

  // The panel takes its boxes from this list, so the order here counts and not the order in which
  // the commands were made.
  Qv_Value_List items;
  items.Add(static_cast<Qv_Value>(inner.record_selections));
  items.Add(static_cast<Qv_Value>(inner.record_scrolling));
  inner.options = Qv_Checkbox_Panel.Create("UNDO_OPTIONS");
  inner.options.Set(LEFT, check_panel_left.Make_Constraint(), create_or_set)
      .Set(TOP, check_panel_top.Make_Constraint(), create_or_set)
      .Set(FIXED_WIDTH, false, create_or_set)
      .Set(ITEMS, items, create_or_set);
  From_Owner(inner.options, {FONT, FILL_STYLE, WIDGET_LOOK});
}

// The heading and the options must exist by now, as they are added at the end. The slots set to 0
// are places for the application's own objects; while they are 0 the actions find no handler,
// selection widget or scrolling group to work on.
void Create_Dialog_Window() {
  Qv_Undo_Dialog_Box = Qv_Window.Create("Undo Dialog Box");
  const Qv_Object& d = Qv_Undo_Dialog_Box;
  d.Set(WIDTH, 425)
      .Set(HEIGHT, 400)
      .Set(TITLE, "Quarvel Selective Undo/Redo/Repeat")
      .Set(FONT, Qv_Default_Font, create_or_set)
      .Set(FILL_STYLE, Qv_Quarvel_Purple, create_or_set)
      .Set(WIDGET_LOOK, Qv_Default_Widget_Look.Make_Constraint(), create_or_set)
      .Set(INTERNAL_UNDO_HANDLER_TO_DISPLAY, 0, create_or_set)
      .Set(SELECTION_WIDGET, 0, create_or_set)
      .Set(INTERNAL_SCROLLING_GROUP, 0, create_or_set)
      .Set(UNDO_HANDLER, 0, create_or_set)
      .Set(INTERNAL_DESTROY_WINDOW_METHOD, &close_undo_dialog, create_or_set);
  // Adding a part under a key is what lets other code find it again through that slot of the
  // window.
  d.Add_Part(INTERNAL_MARK_COMMAND_DIALOG_BOX, Qv_Mark_Command_Dialog_Box);
  d.Add_Part(INTERNAL_UNDO_LABEL, inner.heading);
  d.Add_Part(INTERNAL_UNDO_OPTIONS, inner.options);
}

void Create_Actions() {
  // Row i of the table fills command i, and the button row later takes the commands in that order.
  for (int i = 0; i < 9; ++i) {
    const Action& action = actions[i];
    inner.actions[i] = Qv_Command.Create(action.name);
    const Qv_Object& command = inner.actions[i];
    command.Set(LABEL, action.label, create_or_set);
    if (action.do_method != nullptr) {
      command.Set(DO_METHOD, action.do_method, create_or_set);
    } else {
      // An explicit 0 is stored so that the command does not fall back on whatever DO_METHOD its
      // prototype Qv_Command has.
      command.Set(DO_METHOD, 0, create_or_set);
    }
    if (action.active != nullptr) {
      // The constraint sits on the command itself, which is why the formulas receive the button's
      // command as their starting point.
      command.Set(ACTIVE, action.active->Make_Constraint(), create_or_set);
    } else {
      command.Set(ACTIVE, true, create_or_set);
    }
  }
}

void Create_Menu_And_Scrolling_Group() {
  inner.menu = Qv_Menu.Create("Undo Menu");
  From_Owner(inner.menu, {FONT, FILL_STYLE, WIDGET_LOOK});
  // The menu sits at the top left corner of the scrolling group's inner area. Its items come from
  // a formula, so they are not filled in here. With the toggling choice, pressing the chosen item
  // again clears it, so having no chosen command is a normal state that the helpers must report.
  inner.menu.Set(LEFT, 0)
      .Set(TOP, 0)
      .Set(FINAL_FEEDBACK_WANTED, true, create_or_set)
      .Set(ITEMS, generate_undo_menu_items.Make_Constraint(), create_or_set)
      .Set(HOW_SET, Qv_Value(Qv_Enum_Holder<Qv_Choice_How_Set_Type>(Qv_CHOICE_TOGGLE)), create_or_set);

  inner.scroll_group = Qv_Scrolling_Group.Create("UNDO_SCROLL_GROUP");
  // The outer size comes from the dialog's layout formulas, but the inner size from the parts.
  // When the menu grows taller than the visible height, the inner area grows with it and can be
  // scrolled.
  inner.scroll_group.Set(LEFT, 5)
      .Set(TOP, scroll_group_top.Make_Constraint(), create_or_set)
      .Set(HEIGHT, scroll_group_height.Make_Constraint(), create_or_set)
      .Set(WIDTH, scroll_group_width.Make_Constraint(), create_or_set)
      .Set(INNER_WIDTH, Qv_Width_Of_Parts.Make_Constraint(), create_or_set)
      .Set(INNER_HEIGHT, Qv_Height_Of_Parts.Make_Constraint(), create_or_set);
  // The menu copies these slots from this group, its owner, and the group copies them from the
  // window. Leaving one out here would break the chain, and the menu would no longer follow the
  // window.
  From_Owner(inner.scroll_group, {FILL_STYLE, WIDGET_LOOK, FONT});
  inner.scroll_group.Add_Part(INTERNAL_UNDO_MENU_OF_COMMANDS, inner.menu);
}

void Create_Button_Row() {
  Qv_Value_List items;
  // Needs the commands that Create_Actions made; run earlier, it would list null objects.
  for (const Qv_Object& action : inner.actions) items.Add(static_cast<Qv_Value>(action));
  inner.buttons = Qv_Button_Panel.Create("UNDO_BUTTON_PANEL");
  // MAX_SIZE follows the window's width: it is 425 at first and changes when the window is
  // resized, so the row wraps at a different place.
  inner.buttons.Set(LEFT, 5)
      .Set(TOP, button_panel_top_formula.Make_Constraint(), create_or_set)
      .Set(MAX_SIZE, Qv_From_Owner(WIDTH).Make_Constraint(), create_or_set)
      .Set(FIXED_WIDTH, false, create_or_set)
      .Set(LAYOUT, Qv_Horizontal_Layout.Make_Constraint(), create_or_set)
      .Set(ITEMS, items, create_or_set);
  From_Owner(inner.buttons, {FONT, FILL_STYLE, WIDGET_LOOK});
  Qv_Undo_Dialog_Box.Add_Part(INTERNAL_UNDO_BUTTON_PANEL, inner.buttons);
  // The group was built earlier but joins the window only here. Menu_Of in the helpers looks for
  // it under this key, and then for the menu inside it.
  Qv_Undo_Dialog_Box.Add_Part(INTERNAL_UNDO_SCROLL_GROUP, inner.scroll_group);
}

// The -1 in IMPLEMENTATION_PARENT is the value Recording_Of gives for an unticked box, so opening
// the dialog is not recorded for undoing.
void Create_Show_Command() {
  Qv_Show_Undo_Dialog_Box_Command = Qv_Command.Create("Show_Undo_DB");
  Qv_Show_Undo_Dialog_Box_Command.Set(DO_METHOD, &qv_show_undo_box, create_or_set)
      .Set(LABEL, "Undo/Redo/Repeat...", create_or_set)
      .Set(IMPLEMENTATION_PARENT, -1, create_or_set);
}

}  // namespace

Qv_Registered_Method<Qv_Object_Method_Type> do_dismiss(dismiss, "do_dismiss");
Qv_Registered_Method<Qv_Object_Method_Type> toggle_record_scrolling(record_scrolling, "toggle_record_scrolling");
Qv_Registered_Method<Qv_Object_Method_Type> toggle_record_selections(record_selections, "toggle_record_selections");
Qv_Registered_Method<Qv_Object_Method_Type> qv_show_undo_box(show_undo_box, "qv_show_undo_box");

// The order matters: the mark dialog, the heading and the options become parts of the window, and
// the button row needs the window, the action commands and the scrolling group.
void Qv_Set_Up_Undo_Dialog() {
  Qv_Set_Up_Mark_Command();
  Create_Heading_And_Options();
  Create_Dialog_Window();
  Create_Actions();
  Create_Menu_And_Scrolling_Group();
  Create_Button_Row();
  Create_Show_Command();
}

// Goes roughly backwards through the start-up. The window goes before its parts, so some of these
// may already be gone when their turn comes, which qv_destroy_prototype has to accept. The mark
// command is cleaned up last because it was set up first.
void Qv_Clean_Up_Undo_Dialog() {
  qv_destroy_prototype(Qv_Show_Undo_Dialog_Box_Command);
  qv_destroy_prototype(Qv_Undo_Dialog_Box);
  for (Qv_Object* prototype : {&inner.buttons, &inner.scroll_group, &inner.menu}) qv_destroy_prototype(*prototype);
  for (Qv_Object& action : inner.actions) qv_destroy_prototype(action);
  for (Qv_Object* prototype : {&inner.options, &inner.record_selections, &inner.record_scrolling, &inner.heading}) {
    qv_destroy_prototype(*prototype);
  }
  Qv_Clean_Up_Mark_Command();
}
