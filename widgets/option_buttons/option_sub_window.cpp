/*
 * Builds the pop-up window prototype behind option buttons and makes, finds and destroys the
 * window of a single widget. The two are linked both ways: the window's INTERNAL_FOR_ITEM names
 * the widget, and the widget's INTERNAL_SUB_MENU names the window. Position, entries and command
 * are formulas that follow these links and fall back to zero or the null object when no widget is
 * served, so the prototype can be evaluated too. A choice arrives as the interactor's command,
 * runs the panel's own do method and then hides the window.
 */
#include "widgets/option_buttons/option_sub_window.h"

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/point_in.h"
#include "interactors/commands/command.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/interactor_types.h"
#include "values_objects/lists/value_list.h"
#include "widgets/buttons/button_painter.h"
#include "widgets/buttons/button_values.h"
#include "widgets/foundation/widget_prototypes.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/looks/widget_look.h"
#include "widgets/menus/pop_up_windows.h"
#include "widgets/panels/panel_interaction.h"
#include "widgets/panels/panel_prototypes.h"

Qv_Object Qv_Option_Sub_Window;

namespace {

constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;
// A lookup with these flags turns an absent slot into zero, so chained lookups end in the null
// object instead of an error.
constexpr int missing_as_zero = Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero;

// Validity is tested first, so Derives_From is not asked of a null object.
bool Is_Command(const Qv_Object& object) { return object.Valid() && object.Derives_From(Qv_Command); }

// The widget the menu's window serves.
Qv_Object Served_Widget(const Qv_Object& menu) { return Qv_Object_In(Qv_Object_In(menu, WINDOW), INTERNAL_FOR_ITEM); }

// Gives 0, which the menu shows as no entries, both when no widget is served and when its ITEMS
// hold no value.
Qv_Value option_items(const Qv_Object& menu) {
  const Qv_Object widget = Served_Widget(menu);
  if (!widget.Valid()) return Qv_Value(0);
  const Qv_Value& items = widget.Get(ITEMS, Qv_Get_Errors_As_Values);
  return items.Has_Value() ? items : Qv_Value(0);
}

// Reaches the widget through the menu's owner, which is the pop-up window, and gives a null object
// when the window serves no one.
Qv_Value command_of_served_widget(const Qv_Object& menu) {
  const Qv_Object widget = Qv_Object_In(menu.Get_Owner_Object(), INTERNAL_FOR_ITEM);
  return widget.Valid() ? Qv_Value(widget.Get(COMMAND, Qv_Get_Errors_As_Values)) : Qv_Value(Qv_Object());
}

// Run as a formula for its side effect: it hands the menu's parts and the served widget to
// qv_set_parts_commands_old_owner. The result only counts parts whose COMMAND is a command object;
// three parts, two of them with one, give 2.
int set_entries_old_owner(const Qv_Object& menu) {
  const Qv_Object window = menu.Get_Owner_Object();
  const Qv_Object widget = Qv_Object_In(window, INTERNAL_FOR_ITEM);
  if (!window.Valid() || !widget.Valid()) return 0;
  const Qv_Value_List parts(menu.Get(GRAPHICAL_PARTS));
  qv_set_parts_commands_old_owner(parts, widget);
  int count = 0;
  for (int i = 0; i < parts.Length(); ++i) count += Is_Command(Qv_Object_In(Qv_Object(parts.Get_Nth(i)), COMMAND));
  return count;
}

// Walks from the interactor to its menu, the menu's window, the widget that window serves, and
// finally the window that widget is in.
Qv_Value window_list(const Qv_Object& interactor) {
  const Qv_Object pop_up = Qv_Object_In(interactor.Get_Owner_Object(), WINDOW);
  const Qv_Object widget = Qv_Object_In(pop_up, INTERNAL_FOR_ITEM);
  const Qv_Object widget_window = Qv_Object_In(widget, WINDOW);
  // Without both windows there is nothing to listen to.
  if (!pop_up.Valid() || !widget.Valid() || !widget_window.Valid()) return Qv_Value(0);
  // The press starts in the widget's window and the drag goes on over the pop-up, so the
  // interactor needs both.
  Qv_Value_List windows;
  windows.Add(Qv_Value(pop_up), true, false);
  windows.Add(Qv_Value(widget_window), true, false);
  return Qv_Value(windows);
}

// Half of the button's fringe: how far inside the button its face starts.
int Inset(const Qv_Object& button) {
  const Qv_Widget_Look look = Qv_Checked_Look(button.Get(WIDGET_LOOK));
  // The fringe size covers two sides, so one side is half of it; a size of 14 puts the face 7
  // pixels in. An odd size rounds down.
  return qv_button_fringe_size(look, static_cast<bool>(button.Get(LEAVE_ROOM_FOR_FRINGE)),
                               static_cast<bool>(button.Get(KEY_SELECTED)), static_cast<bool>(button.Get(DEFAULT))) /
         2;
}

// Screen x of the button's face; 0 when there is no button or its place cannot be converted to
// screen coordinates.
int window_left(const Qv_Object& window) {
  const Qv_Object button = Qv_Object_In(window, INTERNAL_FOR_ITEM);
  int x = 0, y = 0;
  if (button.Valid() && Qv_Convert_Coordinates(button, Inset(button), 0, Qv_Screen, x, y)) return x;
  return 0;
}

// The entry of the current value lies over the button's label. The place
// follows the entry's TOP too, which moves when the look, the font or the
// entries change.
int window_top(const Qv_Object& window) {
  const Qv_Object button = Qv_Object_In(window, INTERNAL_FOR_ITEM);
  if (!button.Valid()) return 0;
  // Without an entry for the current value the offset stays 0, and the top of the menu takes the
  // place over the label.
  const Qv_Object entry = Qv_Object_In(button, INTERNAL_COMPUTE_INTER_VALUE);
  const int entry_top = entry.Valid() ? static_cast<int>(entry.Get(TOP)) : 0;
  int x = 0, y = 0;
  // With an inset of 7 and an entry 40 pixels down, the offset is 7 - 40 + 1 = -32: the window
  // starts 32 pixels above the button's top and the entry lands 8 below it.
  if (Qv_Convert_Coordinates(button, 0, Inset(button) - entry_top + 1, Qv_Screen, x, y)) return y;
  return 0;
}

// Hides the pop-up whose menu's interactor owns the command.
void Hide_Pop_Up_Of(const Qv_Object& command) {
  const Qv_Object interactor = command.Get_Owner_Object();
  // The owner is asked for only on a valid interactor; a command without one ends in a null window
  // and nothing is hidden.
  const Qv_Object menu = interactor.Valid() ? interactor.Get_Owner_Object() : Qv_Object();
  const Qv_Object window = Qv_Object_In(menu, WINDOW);
  if (window.Valid()) qv_show_or_hide_pop_up(window, false, Qv_Object());
}

// The panel's do method runs first, while the pop-up is still up; hiding is the last step.
void sub_menu_do(Qv_Object command) {
  const Qv_Object_Method panel_do(&Qv_Inter_For_Panel_Do);
  panel_do(command);
  Hide_Pop_Up_Of(command);
}

// An abort skips the panel's do method, so no choice is taken.
void hide_sub_menu(Qv_Object command) { Hide_Pop_Up_Of(command); }

const Qv_Formula option_button_items(option_items, "option_button_items");
const Qv_Formula command_from_for_item(command_of_served_widget, "command_from_for_item");
const Qv_Formula option_sub_menu_set_old_owner(set_entries_old_owner, "option_sub_menu_set_old_owner");
const Qv_Formula option_button_window_list(window_list, "option_button_window_list");
const Qv_Formula option_sub_win_left(window_left, "option_sub_win_left");
const Qv_Formula option_sub_win_top(window_top, "option_sub_win_top");
Qv_Registered_Method<Qv_Object_Method_Type> option_sub_menu_do(sub_menu_do, "option_sub_menu_do");
Qv_Registered_Method<Qv_Object_Method_Type> option_hide_sub_menu(hide_sub_menu, "option_hide_sub_menu");

}  // namespace

void Qv_Create_Option_Sub_Window() {
  Qv_Option_Sub_Window = Qv_Pop_Up_Menu_From_Widget.Create("Option_Sub_Window");
  // Serving no one, the prototype gets (0, 0) from both place formulas; instances are given their
  // widget later.
  Qv_Option_Sub_Window.Set(INTERNAL_FOR_ITEM, 0, create_or_set)
      .Set(LEFT, option_sub_win_left.Make_Constraint(), create_or_set)
      .Set(TOP, option_sub_win_top.Make_Constraint(), create_or_set)
      .Set(VISIBLE, false, create_or_set);
  const Qv_Object menu = Qv_Option_Sub_Window.Get_Slot_Object(INTERNAL_SUB_MENU);
  menu.Set_Name("sub_menu_in_option_button");
  menu.Set(ITEMS, option_button_items.Make_Constraint(), create_or_set)
      .Set(INTERNAL_SET_COMMAND_OLD_OWNER, option_sub_menu_set_old_owner.Make_Constraint(), create_or_set);
  Qv_Object interactor = Qv_Button_Panel.Get_Slot_Object(INTERNAL_INTERACTOR).Create("Inter_In_Option_PopUp");
  // The list is a formula, so an instance's interactor finds its own pop-up and widget.
  interactor.Set(MULTI_OWNERS, option_button_window_list.Make_Constraint(), create_or_set);
  interactor.Get_Slot_Object(COMMAND)
      .Set(DO_METHOD, &option_sub_menu_do, create_or_set)
      .Set(ABORT_DO_METHOD, &option_hide_sub_menu, create_or_set);
  menu.Set_Part(INTERNAL_INTERACTOR, interactor, create_or_set);
  // The menu's own command part has to go before the slot can hold the formula that yields the
  // served widget's command.
  menu.Remove_Part(COMMAND);
  menu.Set(COMMAND, command_from_for_item.Make_Constraint(), create_or_set);
  menu.Set_Inherit_Rule(COMMAND, Qv_Inherit_Rule::INHERIT);
}

void Qv_Destroy_Option_Sub_Window() { qv_destroy_prototype(Qv_Option_Sub_Window); }

// The same key is read twice: on the widget it holds the window, on the window it holds the menu.
Qv_Object qv_pop_up_menu_of(const Qv_Object& widget) {
  return Qv_Object_In(Qv_Object_In(widget, INTERNAL_SUB_MENU, missing_as_zero), INTERNAL_SUB_MENU,
                        missing_as_zero);
}

void qv_make_pop_up_window(const Qv_Object& window_prototype, const Qv_Object& widget) {
  Qv_Object window = window_prototype.Create();
  // The widget is set before the window joins the screen, so the formulas already have something
  // to serve there.
  window.Set(INTERNAL_FOR_ITEM, widget, create_or_set);
  Qv_Screen.Add_Part(window);
  // Stored as a plain value, not as a part: the screen owns the window, so destroying the widget
  // needs a call of qv_destroy_pop_up_window.
  widget.Set(INTERNAL_SUB_MENU, window, create_or_set);
}

void qv_destroy_pop_up_window(const Qv_Object& widget) {
  Qv_Object window = Qv_Object_In(widget, INTERNAL_SUB_MENU, missing_as_zero | Qv_Get_Bypass_Context);
  if (window.Valid()) window.Destroy();
}
