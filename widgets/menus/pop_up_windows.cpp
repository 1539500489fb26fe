/*
 * Builds the two pop-up prototypes and opens and closes their windows. Data enters through one
 * slot, the window's INTERNAL_FOR_ITEM: the window's formulas read the served widget from it
 * directly, while the menu's formulas first go up to their window. Items, look and font flow down
 * from the widget to the menu, and the menu's width and height flow back up to the window. Showing
 * a pop-up stores the source window's waiting state in the pop-up, and hiding it reads that stored
 * state, so the two calls belong together as a pair.
 */
#include "widgets/menus/pop_up_windows.h"

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/standard_styles.h"
#include "graphics/redraw/stacking.h"
#include "interactors/commands/command.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/dispatch/modal_wait.h"
#include "values_objects/constraints/parameterised_formulas.h"
#include "values_objects/lists/value_list.h"
#include "widgets/buttons/button_values.h"
#include "widgets/foundation/widget_prototypes.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/looks/widget_look.h"
#include "widgets/menus/menu_prototypes.h"

Qv_Object Qv_Sub_Menu;
Qv_Object Qv_Pop_Up_Menu_From_Widget;

namespace {

constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;
// For slots that may be absent: the read gives a zero value in place of an error.
constexpr int missing_as_zero = Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero;

bool Is_Command(const Qv_Object& object) { return object.Valid() && object.Derives_From(Qv_Command); }

// The widget a menu's window serves.
Qv_Object Served_Widget(const Qv_Object& menu) { return Qv_Object_In(Qv_Object_In(menu, WINDOW), INTERNAL_FOR_ITEM); }

// Climbs from the menu to its window, to the item served and to that item's owner, the bar, then
// hands the bar on as old owner for the commands of the menu's parts. A command chosen in File's
// pop-down thus refers back to the bar and not to the Sub_Menu. The value is the number of parts
// that hold a command; a part without one adds nothing.
int set_sub_menu_old_owner(const Qv_Object& menu) {
  const Qv_Object window = menu.Get_Owner_Object();
  const Qv_Object item = Qv_Object_In(window, INTERNAL_FOR_ITEM);
  const Qv_Object bar = item.Valid() ? item.Get_Owner_Object() : Qv_Object();
  // A broken chain gives 0 and leaves the commands untouched. The prototypes take this way out, as
  // their INTERNAL_FOR_ITEM is a null object.
  if (!window.Valid() || !item.Valid() || !bar.Valid()) return 0;
  Qv_Value_List parts(menu.Get(GRAPHICAL_PARTS));
  qv_set_parts_commands_old_owner(parts, bar);
  int count = 0;
  for (parts.Move_First(); !parts.No_Current_Item(); parts.Move_Next()) {
    count += Is_Command(Qv_Object_In(Qv_Object(parts.Get()), COMMAND));
  }
  return count;
}

// A served widget without a command, or a command without ITEMS, gives 0 and not an error.
Qv_Value sub_menu_items(const Qv_Object& menu) {
  const Qv_Object command = Qv_Object_In(Served_Widget(menu), ITEM);
  if (!command.Valid()) return Qv_Value(0);
  const Qv_Value& items = command.Get(ITEMS, Qv_Get_Errors_As_Values);
  return items.Is_Nonzero() ? items : Qv_Value(0);
}

// With no served widget, or one without a look of its own, the Motif look stands in, so the menu
// has a look even in the prototype.
Qv_Value look_from_served_widget(const Qv_Object& menu) {
  const Qv_Object widget = Served_Widget(menu);
  const Qv_Value look = widget.Valid() ? widget.Get(WIDGET_LOOK, Qv_Get_Errors_As_Values) : Qv_Value(0);
  return look.Is_Nonzero() ? look : Qv_Widget_Look_Value(Qv_MOTIF_LOOK);
}

Qv_Value font_from_served_widget(const Qv_Object& menu) {
  const Qv_Object widget = Served_Widget(menu);
  const Qv_Value font = widget.Valid() ? widget.Get(FONT, Qv_Get_Errors_As_Values) : Qv_Value(0);
  return font.Is_Nonzero() ? font : Qv_Value(Qv_Default_Font);
}

// Runs on the window, one step from the widget. The menu takes its FILL_STYLE from its owner, so
// the colour passes from widget to window to menu.
Qv_Value fill_from_served_widget(const Qv_Object& window) {
  const Qv_Object widget = Qv_Object_In(window, INTERNAL_FOR_ITEM);
  const Qv_Value fill = widget.Valid() ? widget.Get(FILL_STYLE, Qv_Get_Errors_As_Values) : Qv_Value(0);
  return fill.Is_Nonzero() ? fill : Qv_Value(Qv_Motif_Light_Blue);
}

// Goes two steps, to the served widget and then to the window that widget is in. A null object is
// the answer when that window has no handler.
Qv_Value undo_handler_of_served_window(const Qv_Object& window) {
  const Qv_Object served_window = Qv_Object_In(Qv_Object_In(window, INTERNAL_FOR_ITEM), WINDOW);
  const Qv_Object handler = Qv_Object_In(served_window, UNDO_HANDLER);
  return handler.Valid() ? Qv_Value(handler) : Qv_Value(Qv_Object());
}

int sub_menu_width(const Qv_Object& window) {
  return static_cast<int>(Qv_Object_In(window, INTERNAL_SUB_MENU).Get(WIDTH));
}
int sub_menu_height(const Qv_Object& window) {
  return static_cast<int>(Qv_Object_In(window, INTERNAL_SUB_MENU).Get(HEIGHT));
}

// An item is active only if its menu, the served widget and its own command all are, asked in that
// order. An item whose COMMAND is not a command object, such as a plain string, depends on the
// first two alone.
bool sub_item_active(const Qv_Object& item) {
  const Qv_Object menu = item.Get_Owner_Object();
  if (menu.Valid() && !static_cast<bool>(menu.Get(ACTIVE))) return false;
  const Qv_Object widget = Qv_Object_In(Qv_Object_In(item, WINDOW), INTERNAL_FOR_ITEM);
  if (widget.Valid() && !static_cast<bool>(widget.Get(ACTIVE))) return false;
  // The value is dropped: the read is there to bring this slot up to date before COMMAND is read
  // below.
  item.Get(INTERNAL_ITEM_TO_COMMAND, Qv_Get_Errors_As_Values);
  const Qv_Object command = Qv_Object_In(item, COMMAND);
  return Is_Command(command) ? static_cast<bool>(command.Get(ACTIVE)) : true;
}

const Qv_Formula sub_menu_set_old_owner(set_sub_menu_old_owner, "sub_menu_set_old_owner");
const Qv_Formula sub_menu_items_formula(sub_menu_items, "sub_menu_items");
const Qv_Formula sub_menu_look_from_win_for_item(look_from_served_widget, "sub_menu_look_from_win_for_item");
const Qv_Formula sub_menu_font_from_win_for_item(font_from_served_widget, "sub_menu_font_from_win_for_item");
const Qv_Formula popup_fill_from_for_item(fill_from_served_widget, "popup_fill_from_for_item");
const Qv_Formula popup_sub_win_undo_handler(undo_handler_of_served_window, "popup_sub_win_undo_handler");
const Qv_Formula popup_sub_win_width(sub_menu_width, "popup_sub_win_width");
const Qv_Formula popup_sub_win_height(sub_menu_height, "popup_sub_win_height");
const Qv_Formula menu_bar_sub_item_active(sub_item_active, "menu_bar_sub_item_active");

}  // namespace

void Qv_Create_Pop_Up_Window_Prototypes() {
  // Sub_Menu comes first because the window prototype takes it as a part at the end.
  Qv_Sub_Menu = Qv_Menu.Create("Sub_Menu");
  Qv_Sub_Menu.Set(ITEMS, sub_menu_items_formula.Make_Constraint(), create_or_set)
      .Set(FILL_STYLE, Qv_From_Owner(FILL_STYLE).Make_Constraint(), create_or_set)
      .Set(WIDGET_LOOK, sub_menu_look_from_win_for_item.Make_Constraint(), create_or_set)
      .Set(FONT, sub_menu_font_from_win_for_item.Make_Constraint(), create_or_set)
      .Set(INTERNAL_SET_COMMAND_OLD_OWNER, sub_menu_set_old_owner.Make_Constraint(), create_or_set);
  // Takes away the interactor that comes from Menu, so whatever opens the pop-up has to follow the
  // pointer into it.
  Qv_Sub_Menu.Remove_Part(INTERNAL_INTERACTOR);
  // A derived item prototype keeps the new ACTIVE formula out of ordinary menus, which go on using
  // Menu's own.
  Qv_Object item = Qv_Object(Qv_Menu.Get(ITEM_PROTOTYPE)).Create("popup_sub_item");
  item.Set(ACTIVE, menu_bar_sub_item_active.Make_Constraint(), create_or_set);
  Qv_Sub_Menu.Set_Part(ITEM_PROTOTYPE, item, create_or_set);

  Qv_Pop_Up_Menu_From_Widget = Qv_Window.Create("Pop_Up_Menu_From_Widget");
  Qv_Pop_Up_Menu_From_Widget.Set(OMIT_TITLE_BAR, true, create_or_set)
      .Set(SAVE_UNDER, true, create_or_set)
      .Set(INTERNAL_FOR_ITEM, Qv_Object(), create_or_set)
      .Set(LEFT, 0, create_or_set)
      .Set(TOP, 0, create_or_set)
      .Set(WIDTH, popup_sub_win_width.Make_Lasting_Constraint(), create_or_set)
      .Set(HEIGHT, popup_sub_win_height.Make_Lasting_Constraint(), create_or_set)
      .Set(VISIBLE, false, create_or_set)
      .Set(FILL_STYLE, popup_fill_from_for_item.Make_Constraint(), create_or_set)
      .Set(UNDO_HANDLER, popup_sub_win_undo_handler.Make_Constraint(), create_or_set);
  // The window's WIDTH and HEIGHT formulas look for the menu under this key, so they have nothing
  // to measure until it is added.
  Qv_Pop_Up_Menu_From_Widget.Add_Part(INTERNAL_SUB_MENU, Qv_Sub_Menu);
}

void Qv_Destroy_Pop_Up_Window_Prototypes() {
  // The window goes first because it holds an instance of Sub_Menu.
  qv_destroy_prototype(Qv_Pop_Up_Menu_From_Widget);
  qv_destroy_prototype(Qv_Sub_Menu);
}

void qv_show_or_hide_pop_up(const Qv_Object& window, bool show, const Qv_Object& source_window) {
  if (show) {
    window.Set(VISIBLE, true, create_or_set);
    Qv_To_Top(window);
    const Qv_Value waiting =
        source_window.Valid() ? source_window.Get(INTERNAL_WAITING_FOR_COMPLETION, missing_as_zero) : Qv_Value(0);
    // Written at each showing, even when it is 0, so that a 1 left from an earlier wait cannot put
    // the pop-up on the modal list again.
    window.Set(INTERNAL_WAITING_FOR_COMPLETION, waiting, create_or_set);
    // The type is tested before the cast; only the integer 1 counts as a modal wait.
    if (waiting.Type() == Qv_INT_ID && static_cast<int>(waiting) == 1) Qv_Add_Modal_Window(window);
    return;
  }
  window.Set(VISIBLE, false, create_or_set);
  // Reads the pop-up's own copy and ignores source_window, so the pop-up leaves the list even if
  // the source's wait has ended meanwhile. A pop-up never shown may lack the slot; the error value
  // is no integer and nothing is removed.
  const Qv_Value& waiting = window.Get(INTERNAL_WAITING_FOR_COMPLETION, Qv_Get_Errors_As_Values);
  if (waiting.Type() == Qv_INT_ID && static_cast<int>(waiting) == 1) Qv_Remove_Modal_Window(window);
}

void qv_show_or_hide_sub_menu(const Qv_Object& window, bool show, const Qv_Object& source_window) {
  qv_show_or_hide_pop_up(window, show, source_window);
  const Qv_Object item = Qv_Object_In(window, INTERNAL_FOR_ITEM);
  if (item.Valid()) item.Set(INTERIM_SELECTED, show, create_or_set);
}
