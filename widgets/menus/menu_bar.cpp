/*
 * Builds the menu bar prototype, whose top-level items are commands that each open a pop-down
 * window. A constraint on the item copies its command and, as a side effect, creates the pop-down
 * on the screen. One interactor listens to the bar's window and all the pop-downs: its where test
 * finds the item and swaps the open pop-down, and its methods move the highlight, abort or carry
 * out the choice. INTERNAL_SUB_MENU links all this: on an item it holds the pop-down, on the
 * interactor the open pop-down, and on a pop-down the menu inside.
 */
#include "widgets/menus/menu_bar.h"

#include <iostream>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/point_in.h"
#include "graphics/layout/layout_formulas.h"
#include "graphics/shapes/shape_support.h"
#include "interactors/choice/choice_value.h"
#include "interactors/commands/command.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/interactor_types.h"
#include "interactors/dispatch/explicit_operations.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/values/enum_type.h"
#include "widgets/buttons/button_values.h"
#include "widgets/formulas/label_formulas.h"
#include "widgets/foundation/widget_prototypes.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/looks/widget_look.h"
#include "widgets/menus/menu_prototypes.h"
#include "widgets/menus/pop_up_windows.h"

Qv_Object Qv_Sub_Menu_Window;

namespace {

// Lets one call add a missing slot or overwrite one that is there, so the code below need not know
// which case it has.
constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;

bool Is_Command(const Qv_Object& object) { return object.Valid() && object.Derives_From(Qv_Command); }
int Int(const Qv_Object& object, Qv_Slot_Key key) { return static_cast<int>(object.Get(key)); }
// Reads the look through the checked conversion, so a bar whose look is invalid stops the program
// here.
bool Is_Motif(const Qv_Object& object) { return Qv_Checked_Look(object.Get(WIDGET_LOOK)) == Qv_MOTIF_LOOK; }
// Whether the slot holds a value that is false (a missing slot is not).
bool Explicitly_False(const Qv_Object& object, Qv_Slot_Key key) {
  const Qv_Value& value = object.Get(key, Qv_Get_Errors_As_Values);
  return value.Has_Value() && !value.Is_Nonzero();
}
// Gives an empty list when the slot is missing or holds no list, so loops over the parts simply do
// not run.
Qv_Value_List Parts_Of(const Qv_Object& group) {
  const Qv_Value& parts = group.Get(GRAPHICAL_PARTS, Qv_Get_Errors_As_Values);
  return Qv_Value_List::Is_List(parts) ? Qv_Value_List(parts) : Qv_Value_List();
}

// How many pixels a pop-down reaches up over the bar's lower edge. With the Motif look and a bar
// 30 high, its top lies 25 below the bar's top.
int Overlap(const Qv_Object& bar) {
  switch (Qv_Checked_Look(bar.Get(WIDGET_LOOK))) {
    case Qv_MOTIF_LOOK: return 5;
    case Qv_WINDOWS_LOOK: return 3;
    case Qv_MACINTOSH_LOOK: return 1;
  }
  // The checked look is one of the three cases, so this line only gives the function a return on
  // every path.
  return 5;
}

// A bar is as wide as its owner, and 0 wide while it has none.
int bar_width(const Qv_Object& bar) {
  const Qv_Object owner = bar.Get_Owner_Object();
  return owner.Valid() ? Int(owner, WIDTH) : 0;
}
// Takes the lowest bottom edge of the parts and adds the border, plus 3 in the Motif look. Two
// Motif items with top 5 and heights 20 and 24 and a border of 2 give 29 + 2 + 3 = 34. Without
// parts only the border and the 3 remain.
int bar_height(const Qv_Object& bar) {
  Qv_Value_List parts = Parts_Of(bar);
  int lowest = 0;
  for (parts.Move_First(); !parts.No_Current_Item(); parts.Move_Next()) {
    const Qv_Object part(parts.Get());
    lowest = std::max(lowest, Int(part, TOP) + Int(part, HEIGHT));
  }
  return lowest + Int(bar, INTERNAL_MENU_BORDER) + (Is_Motif(bar) ? 3 : 0);
}
// Serves as both the left and the top offset. It is the same amount that bar_height adds below the
// lowest item, so the two have to change together.
int bar_offset(const Qv_Object& bar) { return Int(bar, INTERNAL_MENU_BORDER) + (Is_Motif(bar) ? 3 : 0); }
// The negative spacing of the Macintosh look lets neighbouring items overlap by 4 pixels.
int bar_spacing(const Qv_Object& bar) {
  return Qv_Checked_Look(bar.Get(WIDGET_LOOK)) == Qv_MACINTOSH_LOOK ? -4 : 0;
}

// The conversion to the screen reads owners without depending on them, so
// the corner depends here on the item's window and on where that window
// belongs: a bar built before its window goes onto the screen then follows.
void Depend_On_Window_Placement(const Qv_Object& object) { Qv_Object_In(Qv_Object_In(object, WINDOW), OWNER); }

// The pop-down's corner on the screen: under its item, overlapping the bar.
int sub_window_left(const Qv_Object& window) {
  const Qv_Object item = Qv_Object_In(window, INTERNAL_FOR_ITEM);
  Depend_On_Window_Placement(item);
  int x = 0, y = 0;
  // The conversion fails while the item has no place on the screen. The corner is then 0 until the
  // placement read above changes and the formula runs again.
  if (item.Valid() && Qv_Convert_Coordinates(item, 0, 0, Qv_Screen, x, y)) return x;
  return 0;
}
// Measures from the bar's lower edge and not from the item's, so all pop-downs of a bar open at
// the same height even when its items differ in height.
int sub_window_top(const Qv_Object& window) {
  const Qv_Object item = Qv_Object_In(window, INTERNAL_FOR_ITEM);
  const Qv_Object bar = item.Valid() ? item.Get_Owner_Object() : Qv_Object();
  if (!bar.Valid()) return 0;
  Depend_On_Window_Placement(bar);
  int x = 0, y = 0;
  if (Qv_Convert_Coordinates(bar, 0, Int(bar, HEIGHT) - Overlap(bar), Qv_Screen, x, y)) return y;
  return 0;
}

// The window learns its item before it goes onto the screen, because both corner formulas start
// from that slot. Item and window then point at each other, and copy_top_level_item uses the link
// back to tell an item's own pop-down from an inherited one.
void Create_Pop_Down(const Qv_Object& item) {
  Qv_Object window = Qv_Sub_Menu_Window.Create();
  window.Set(INTERNAL_FOR_ITEM, item, create_or_set);
  Qv_Screen.Add_Part(window);
  item.Set(INTERNAL_SUB_MENU, window, create_or_set);
}

Qv_Value copy_top_level_item(const Qv_Object& item) {
  const Qv_Value value = item.Get(ITEM, Qv_Get_Errors_As_Values);
  // A top-level item has to be a command, since its pop-down and its action are taken from it.
  // Anything else is reported with the item's position, counted from 1 although the rank starts at
  // 0, and then the program aborts on the object.
  if (!Is_Command(Qv_Object_In(value))) {
    std::cerr << "** Quarvel_Error: " << "In a menu_bar, the top-level items must be\n"
              << "command objects, but for " << item << " item # "
              << static_cast<int>(item.Get(INTERNAL_RANK, Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero)) + 1
              << " is " << value << std::endl;
    Qv_Abort_On_Object(item, ITEM);
  }
  qv_item_to_command(item, value);
  // Only items of a bar that belongs somewhere get a window; the bar's item
  // prototype (its part under ITEM_PROTOTYPE) and the items of a bar that is
  // a prototype of bars, standing in no window, stay without one, so that
  // no stray window goes onto the screen. The bar's owner is read with a
  // dependency: a bar given an owner later gets its windows then. An item of
  // an instance of a bar that has items of its own inherits their pop-down:
  // it gets one that serves it instead.
  const Qv_Object bar = item.Get_Owner_Object();
  const bool in_bar = bar.Valid() && Qv_Object_In(bar, ITEM_PROTOTYPE) != item && Qv_Object_In(bar, OWNER).Valid();
  // The formula can run many times, so it creates a window only when the present one does not name
  // this item. An empty slot and an inherited pop-down, which names the item it was made for, both
  // fail the comparison. After the first creation the links agree and no second window is made.
  if (in_bar && Qv_Object_In(Qv_Object_In(item, INTERNAL_SUB_MENU), INTERNAL_FOR_ITEM) != item) Create_Pop_Down(item);
  return value;
}

// The pointer moves from the bar into a pop-down, which is a window of its own, so the interactor
// has to listen in all of them. The list holds the bar's window, if there is one, and the pop-down
// of each item that has one.
Qv_Value bar_window_list(const Qv_Object& interactor) {
  const Qv_Object bar = interactor.Get_Owner_Object();
  Qv_Value_List windows;
  if (!bar.Valid()) return Qv_Value(0);
  const Qv_Object bar_window = Qv_Object_In(bar, WINDOW);
  if (bar_window.Valid()) windows.Add(Qv_Value(bar_window), true, false);
  Qv_Value_List parts = Parts_Of(bar);
  for (parts.Move_First(); !parts.No_Current_Item(); parts.Move_Next()) {
    const Qv_Object pop_down = Qv_Object_In(Qv_Object(parts.Get()), INTERNAL_SUB_MENU);
    if (pop_down.Valid()) windows.Add(Qv_Value(pop_down), true, false);
  }
  // A bar outside any window has no windows to listen to.
  return windows.Length() > 0 ? Qv_Value(windows) : Qv_Value(0);
}

Qv_Object Bar_Window(const Qv_Object& interactor) { return Qv_Object_In(interactor.Get_Owner_Object(), WINDOW); }

// Runs for each pointer position and also opens pop-downs. Over the bar it returns the item hit,
// and if that item has another pop-down than the open one, the open one is hidden before the new
// one is shown. Over the bar but off its items nothing is hidden, so the open pop-down stays. In
// another window it looks for an item in that window's menu.
Qv_Object in_menu_bar_item(Qv_Object interactor, Qv_Object /*object*/, Qv_Object window, int x, int y) {
  const Qv_Object open = Qv_Object_In(interactor, INTERNAL_SUB_MENU);
  const Qv_Object bar = interactor.Get_Owner_Object();
  const Qv_Object bar_window = Bar_Window(interactor);
  if (window == bar_window) {
    const Qv_Object item = Qv_Hit_Test_Part(bar, x, y, window, false, true);
    const Qv_Object pop_down = Qv_Object_In(item, INTERNAL_SUB_MENU);
    if (pop_down.Valid() && pop_down != open) {
      if (open.Valid()) qv_show_or_hide_sub_menu(open, false, bar_window);
      qv_show_or_hide_sub_menu(pop_down, true, bar_window);
      // Remembers what is open, for the next comparison and for closing at the end.
      interactor.Set(INTERNAL_SUB_MENU, pop_down, create_or_set);
    }
    return item;
  }
  const Qv_Object menu = Qv_Object_In(window, INTERNAL_SUB_MENU);
  if (!menu.Valid()) return Qv_Object();
  const Qv_Object item = Qv_Hit_Test_Part(menu, x, y, window, false, true);
  // An inactive item of a pop-down counts as no hit, so it is never highlighted or chosen.
  // Top-level items skip this test and open their pop-down even when inactive; bar_do deals with
  // those.
  if (item.Valid() && Explicitly_False(item, ACTIVE)) return Qv_Object();
  return item;
}

void bar_interim_do(Qv_Object interactor) {
  const Qv_Object chosen = Qv_Object_In(interactor, INTERIM_VALUE);
  const Qv_Object before = Qv_Object_In(interactor, OLD_INTERIM_VALUE);
  if (chosen.Valid()) chosen.Set(INTERIM_SELECTED, true, create_or_set);
  // Takes the highlight off the item left behind only if it lies in a pop-down. A top-level item
  // thus stays lit while the pointer moves down into its pop-down.
  if (before.Valid() && Qv_Object_In(before, WINDOW) != Bar_Window(interactor)) {
    before.Set(INTERIM_SELECTED, false, create_or_set);
  }
}

// Un-highlights the choice; a pop-down item also un-highlights its
// top-level item, which is returned instead.
Qv_Object Clear_Choice(const Qv_Object& choice, const Qv_Object& bar_window) {
  if (!choice.Valid()) return choice;
  choice.Set(INTERIM_SELECTED, false, create_or_set);
  const Qv_Object window = Qv_Object_In(choice, WINDOW);
  // A choice in another window than the bar's belongs to a pop-down, whose window knows the
  // top-level item it hangs from. For a choice in the bar the item itself is returned, and a null
  // choice comes back as null.
  if (window.Valid() && window != bar_window) {
    const Qv_Object top_level = Qv_Object_In(window, INTERNAL_FOR_ITEM);
    if (top_level.Valid()) {
      top_level.Set(INTERIM_SELECTED, false, create_or_set);
      return top_level;
    }
  }
  return choice;
}

void Close_Open_Pop_Down(const Qv_Object& interactor) {
  const Qv_Object open = Qv_Object_In(interactor, INTERNAL_SUB_MENU);
  if (open.Valid()) qv_show_or_hide_sub_menu(open, false, Bar_Window(interactor));
  // Must be emptied along with the hiding. The where test opens a pop-down only if it differs from
  // this slot, so a stale value would keep the same item from opening its pop-down next time.
  interactor.Set(INTERNAL_SUB_MENU, Qv_Object(), create_or_set);
}

// Clears both the earlier and the present interim choice, since either may still be lit, and their
// top-level items with them.
void bar_abort(Qv_Object interactor) {
  const Qv_Object bar_window = Bar_Window(interactor);
  Clear_Choice(Qv_Object_In(interactor, OLD_INTERIM_VALUE), bar_window);
  Clear_Choice(Qv_Object_In(interactor, INTERIM_VALUE), bar_window);
  Close_Open_Pop_Down(interactor);
}

// Finishes a choice in a fixed order: close the pop-down, turn an inactive choice into an abort,
// clear the highlights, store the value, and last pass it to the command.
void bar_do(Qv_Object interactor) {
  const Qv_Object choice = Qv_Object_In(interactor, INTERIM_VALUE);
  Close_Open_Pop_Down(interactor);
  // Reached by an inactive top-level item, which the where test lets through. It returns before
  // any value or command is touched.
  if (choice.Valid() && Explicitly_False(choice, ACTIVE)) {
    Qv_Explicit_Abort(interactor, true);
    return;
  }
  const Qv_Object top_level = Clear_Choice(choice, Bar_Window(interactor));
  Qv_Choice_Set_Value(interactor, true);
  interactor.Set(OBJECT_MODIFIED, choice, create_or_set);
  // The chosen item's own command comes first, then that of its top-level item. If neither is a
  // command the parent is null, and no item value is passed on.
  Qv_Object parent = Qv_Object_In(choice, COMMAND);
  if (!Is_Command(parent)) parent = Qv_Object_In(top_level, COMMAND);
  if (!Is_Command(parent)) parent = Qv_Object();
  if (parent.Valid()) qv_set_value_from_item(parent, choice);
  const Qv_Object command = Qv_Object_In(interactor, COMMAND);
  // Written even when the parent is null, so that a command from an earlier choice does not stay
  // linked.
  if (Is_Command(command)) command.Set(IMPLEMENTATION_PARENT, parent, create_or_set);
}

// The destroy demon of the plain menu, kept when the prototypes are created so that the bar's own
// demon can call it at the end.
Qv_Object_Demon menu_destroy_demon = nullptr;

// The pop-downs are parts of the screen and not of the bar, so they have to be destroyed here.
// This comes before the menu's demon, while the bar's parts can still be listed.
void destroy_menu_bar(Qv_Object bar) {
  Qv_Value_List parts = Parts_Of(bar);
  for (parts.Move_First(); !parts.No_Current_Item(); parts.Move_Next()) {
    Qv_Object pop_down = Qv_Object_In(Qv_Object(parts.Get()), INTERNAL_SUB_MENU);
    if (pop_down.Valid()) pop_down.Destroy();
  }
  if (menu_destroy_demon != nullptr) menu_destroy_demon(bar);
}

const Qv_Formula menu_bar_width(bar_width, "menu_bar_width");
const Qv_Formula menu_bar_height(bar_height, "menu_bar_height");
const Qv_Formula menu_bar_x_offset(bar_offset, "menu_bar_x_offset");
const Qv_Formula menu_bar_y_offset(bar_offset, "menu_bar_y_offset");
const Qv_Formula menu_bar_h_spacing(bar_spacing, "menu_bar_h_spacing");
const Qv_Formula menu_bar_sub_win_left(sub_window_left, "menu_bar_sub_win_left");
const Qv_Formula menu_bar_sub_win_top(sub_window_top, "menu_bar_sub_win_top");
const Qv_Formula menu_bar_copy_item_to_command(copy_top_level_item, "menu_bar_copy_item_to_command");
const Qv_Formula menu_bar_window_list(bar_window_list, "menu_bar_window_list");
// The slots of the interactor hold the addresses of these objects, so they live at file level and
// outlast the prototypes.
Qv_Registered_Method<Qv_Where_Method_Type> in_menu_bar_item_method(in_menu_bar_item, "in_menu_bar_item");
Qv_Registered_Method<Qv_Object_Method_Type> menu_bar_inter_interim_do(bar_interim_do, "menu_bar_inter_interim_do");
Qv_Registered_Method<Qv_Object_Method_Type> menu_bar_inter_abort(bar_abort, "menu_bar_inter_abort");
Qv_Registered_Method<Qv_Object_Method_Type> menu_bar_inter_do(bar_do, "menu_bar_inter_do");

}  // namespace

// Needs the menu and pop-up prototypes to exist already, as both prototypes here are made from
// them. The pop-down window comes before the bar, because an item's constraint creates instances
// of it.
void Qv_Create_Menu_Bar_Prototypes() {
  Qv_Sub_Menu_Window = Qv_Pop_Up_Menu_From_Widget.Create("Sub_Menu_Window");
  Qv_Sub_Menu_Window.Set(LEFT, menu_bar_sub_win_left.Make_Lasting_Constraint(), create_or_set)
      .Set(TOP, menu_bar_sub_win_top.Make_Lasting_Constraint(), create_or_set);

  Qv_Menu_Bar = Qv_Menu.Create("Menu_Bar");
  const Qv_Object& bar = Qv_Menu_Bar;
  bar.Set(WIDTH, menu_bar_width.Make_Constraint(), create_or_set)
      .Set(HEIGHT, menu_bar_height.Make_Constraint(), create_or_set)
      .Set(HOW_SET, Qv_Value(Qv_Enum_Holder<Qv_Choice_How_Set_Type>(Qv_CHOICE_SET)), create_or_set)
      .Set(FIXED_WIDTH, false, create_or_set)
      .Set(FIXED_HEIGHT, true, create_or_set)
      .Set(LEFT_OFFSET, menu_bar_x_offset.Make_Constraint(), create_or_set)
      .Set(TOP_OFFSET, menu_bar_y_offset.Make_Constraint(), create_or_set)
      .Set(LAYOUT, Qv_Horizontal_Layout.Make_Constraint(), create_or_set)
      .Set(H_SPACING, menu_bar_h_spacing.Make_Constraint(), create_or_set)
      .Set(ITEMS, 0, create_or_set)
      .Set(SELECTION_WIDGET, Qv_Object(), create_or_set);
  bar.Get_Slot(FILL_STYLE).Set_Demon_Bits(Qv_Appearance_Demon_Bits);
  // Taken from the menu before the bar's set is changed. The new demon goes into a duplicate, so
  // plain menus keep the set they have.
  menu_destroy_demon = Qv_Menu.Get_Demons().Object_Demon(Qv_Destroy_Demon);
  Qv_Demon_Set demons = bar.Get_Demons().Duplicate();
  demons.Install_Object_Demon(Qv_Destroy_Demon, destroy_menu_bar);
  bar.Set_Demons(demons);

  const Qv_Object item = bar.Get_Slot_Object(ITEM_PROTOTYPE);
  // Takes away the slot as the menu set it up, so that the bar's formula, which also creates the
  // pop-downs, is the one that fills it.
  item.Remove_Slot(INTERNAL_ITEM_TO_COMMAND);
  item.Set(INTERNAL_ITEM_TO_COMMAND, menu_bar_copy_item_to_command.Make_Constraint(), create_or_set)
      .Set(INTERNAL_SUB_MENU, Qv_Object(), create_or_set);
  item.Set_Inherit_Rule(INTERNAL_SUB_MENU, Qv_Inherit_Rule::LOCAL);

  const Qv_Object interactor = bar.Get_Slot_Object(INTERNAL_INTERACTOR);
  interactor.Set(START_WHERE_TEST, &in_menu_bar_item_method, create_or_set)
      .Set(MULTI_OWNERS, menu_bar_window_list.Make_Constraint(), create_or_set)
      .Set(INTERIM_DO_METHOD, &menu_bar_inter_interim_do, create_or_set)
      .Set(ABORT_DO_METHOD, &menu_bar_inter_abort, create_or_set)
      .Set(DO_METHOD, &menu_bar_inter_do, create_or_set);
  const Qv_Object command = interactor.Get_Slot_Object(COMMAND);
  // Zero stands in place of any method these slots would inherit. The interactor's command has no
  // action of its own; bar_do links it to the chosen item's command instead.
  for (Qv_Slot_Key key : {DO_METHOD, UNDO_METHOD, REDO_METHOD, SELECTIVE_UNDO_METHOD, SELECTIVE_REPEAT_SAME_METHOD,
                          SELECTIVE_REPEAT_ON_NEW_METHOD}) {
    command.Set(key, 0, create_or_set);
  }
}

// Goes in the reverse order of creation: the bar, whose items use the pop-down prototype, is
// destroyed before that prototype.
void Qv_Destroy_Menu_Bar_Prototypes() {
  qv_destroy_prototype(Qv_Menu_Bar);
  qv_destroy_prototype(Qv_Sub_Menu_Window);
}
