/*
 * Builds the main inspector windows and keeps their views in step with the objects they show.
 * make_inspector_window lays out a window and hands it to show_object_in_window, which sets the
 * titles, clears the selection, extends the history and rebuilds the view through
 * refresh_inspector_window. Slot changes arrive at refresh_on_slot_change, which either updates
 * one item's text or rebuilds the view. The window list, its flag and the refresh switches are
 * shared by the whole program; a window is refreshed only while it is in the list, and kill_window
 * takes it out before destroying it.
 */
#include "inspector/inspector_window.h"

#include <algorithm>
#include <iostream>
#include <sstream>
#include <string>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/slot_reading.h"
#include "graphics/shapes/shape_support.h"
#include "inspector/inspector_keys.h"
#include "inspector/inspector_mouse.h"
#include "inspector/inspector_slot_keys.h"
#include "inspector/menus/inspector_menu_bar.h"
#include "inspector/printed_text.h"
#include "interactors/text/text_edit_operations.h"
#include "values_objects/constraints/formula.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/values/shared_string.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/scrolling/scrolling_group_prototype.h"
#include "windows_layer/styles/style.h"

bool qv_inspector_windows_open = false;

namespace {

constexpr int Window_Width = 500;
constexpr int Group_Left = 4;
constexpr int Group_Top_Below_Bar = 15;
constexpr int Quiet_Read = Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero | Qv_Get_Bypass_Context;

// The vector is allocated once and not deleted, so no destructor runs on its handles while the
// program exits.
std::vector<Qv_Object>& Windows() {
  static auto* windows = new std::vector<Qv_Object>;
  return *windows;
}

// Has to follow each change to the list: the flag is a separate copy of whether the list is empty,
// and goes stale otherwise.
void Note_Windows_Changed() { qv_inspector_windows_open = !Windows().empty(); }

bool auto_refresh = true;
// True while refresh_on_slot_change is at work. Its own writes to items and groups are slot
// changes too, and would start it again.
bool refresh_busy = false;

// With the left edge at Group_Left, 8 less than the window leaves a margin of 4 on both sides: a
// window 500 wide gives 492, ending at 496.
int get_window_width(const Qv_Object& group) {
  return Qv_Quiet_Int(group.Get_Slot_Object(WINDOW, Qv_Get_Errors_As_Values), WIDTH) - 8;
}
// Takes off the group's own TOP and a margin of 4: in a window 600 high with TOP at 40, the group
// is 556 high and ends at 596.
int get_window_height(const Qv_Object& group) {
  return Qv_Quiet_Int(group.Get_Slot_Object(WINDOW, Qv_Get_Errors_As_Values), HEIGHT) -
         static_cast<int>(group.Get(TOP)) - 4;
}
const Qv_Formula get_window_width_formula(get_window_width, "get_window_width");
const Qv_Formula get_window_height_formula(get_window_height, "get_window_height");

void kill_window_procedure(Qv_Object window) { kill_window(window); }
Qv_Registered_Method<Qv_Object_Method_Type> kill_window_wrapper(kill_window_procedure, "kill_window");

Qv_Object Window_Object(const Qv_Object& window, Qv_Slot_Key key) { return Qv_Quiet_Object(window, key); }

// The menu bar on top, and below it the group of the view's items.
void Fill_Inspector_Window(const Qv_Object& window, const Qv_Object& object) {
  window.Set(INSPECTING_OBJECT, object);
  Qv_Object bar = Qv_Inspector_Menu_Bar.Create();
  window.Add_Part(bar);
  Qv_Object group = Qv_Scrolling_Group.Create();
  // TOP is worked out from the bar's height at this moment and stored as a plain number, so the
  // bar must exist first. Width and height are formulas instead.
  group.Set(INNER_FILL_STYLE, Qv_Inspector_Light_Grey())
      .Set(LEFT, Group_Left)
      .Set(TOP, static_cast<int>(bar.Get(HEIGHT)) + Group_Top_Below_Bar);
  group.Set(WIDTH, get_window_width_formula.Make_Constraint());
  group.Set(HEIGHT, get_window_height_formula.Make_Constraint());
  group.Set(V_SCROLL_BAR_ON_LEFT, true);
  window.Add_Part(GROUP_OBJECT, group);
}

// The first item of the group showing the value of the key.
Qv_Object Value_Item_Of(const Qv_Object& group, Qv_Slot_Key key) {
  Qv_Value_List items(group.Get(GRAPHICAL_PARTS, Quiet_Read));
  for (items.Move_First(); !items.No_Current_Item(); items.Move_Next()) {
    const Qv_Object item(items.Get());
    // The key alone is not enough: the item must also be marked as showing a value. Items without
    // these slots read as zero and are passed over.
    if (static_cast<int>(item.Get(INSPECTING_SLOT, Quiet_Read)) == key &&
        item.Get(INSPECTING_VALUE, Quiet_Read) == true) {
      return item;
    }
  }
  return Qv_Object();
}

}  // namespace

const Qv_Style& Qv_Inspector_Light_Grey() {
  static const Qv_Style grey(0.95f, 0.95f, 0.95f);
  return grey;
}

const std::vector<Qv_Object>& Qv_Inspector_Windows() { return Windows(); }
bool Qv_Inspector_Auto_Refresh() { return auto_refresh; }
void Qv_Set_Inspector_Auto_Refresh(bool on) { auto_refresh = on; }

Qv_Object make_inspector_window(const Qv_Object& object, int x, int y, Qv_Slot_Key key) {
  // The old setting is kept and put back at the end, rather than simply switching on, so that a
  // refresh turned off by the user stays off.
  const bool refreshing = auto_refresh;
  auto_refresh = false;
  Qv_Object window = Qv_Window.Create("Inspector Window");
  window.Set(FILL_STYLE, Qv_Inspector_Light_Grey()).Set(LEFT, x).Set(TOP, y).Set(WIDTH, Window_Width);
  // Leaves 40 below the window: on a screen 900 high with y at 100 the height is 760, and the
  // bottom edge lies at 860.
  window.Set(HEIGHT, Qv_Quiet_Int(Qv_Screen, HEIGHT) - y - 40).Set(TITLE, "Inspector");
  // Zero stands for no object: reading such a slot through Window_Object gives a handle that fails
  // Valid, which select_view_item and kill_window test for.
  window.Add(SELECTED_ANY, 0);
  for (Qv_Slot_Key detail : {SLOT_PROPS_WINDOW, CONSTRAINT_DEP_WINDOW, USE_SLOT_WINDOW, PROTOTYPES_OWNERS_WINDOW}) {
    window.Add(detail, 0);
  }
  window.Add(MAIN_INSPECTOR_WINDOW, 0);
  // Starts empty. The first show_object_in_window call below brings its length to 1, so
  // is_there_previous holds only once another object has been shown.
  window.Add(INSPECT_OBJ_LIST, Qv_Value_List());
  window.Set(INTERNAL_DESTROY_WINDOW_METHOD, &kill_window_wrapper);
  window.Add(SORT_BY_NAME, 1).Add(HIDE_INTERNAL, 0).Add(HIDE_INHERITED, 0);
  window.Add(SHOW_PARTS, true).Add(SHOW_INSTANCES, false);
  window.Add(INSPECTING_OBJECT, 0).Add(VALUE_STRING_OBJECT, 0);
  Windows().push_back(window);
  Note_Windows_Changed();
  Fill_Inspector_Window(window, object);
  Qv_Add_Inspector_Keyboard(window);
  Qv_Add_Inspector_Mouse(window, true);
  show_object_in_window(window, object, key);
  // Comes after the view is filled, so the window joins the screen with its contents in place.
  Qv_Screen.Add_Part(window);
  auto_refresh = refreshing;
  return window;
}

void show_object_in_window(const Qv_Object& window, const Qv_Object& object, Qv_Slot_Key key) {
  std::ostringstream title;
  title << "Inspecting ";
  Qv_Print_Object_With_Address(title, object);
  window.Set(TITLE, title.str().substr(0, Qv_Inspector_Text_Room).c_str());
  window.Set(ICON_TITLE, Qv_Inspector_Object_Text(object, Qv_Inspector_Text_Room).c_str());
  window.Set(INSPECTING_OBJECT, object);
  // Done before the rebuild because the view's items are reused: an item left selected would stay
  // inverted while showing something else.
  select_view_item(window, Qv_Object());
  Qv_Value_List history(window.Get(INSPECT_OBJ_LIST));
  history.Add(Qv_Value(object), false, false);
  // The list grew in place: what depends on it learns so here.
  window.Set(INSPECT_OBJ_LIST, history);
  window.Note_Changed(INSPECT_OBJ_LIST);
  refresh_inspector_window(window, object, key);
}

Qv_View_Size refresh_inspector_window(const Qv_Object& window, const Qv_Object& object, Qv_Slot_Key key) {
  const Qv_Object group = Window_Object(window, GROUP_OBJECT);
  const Qv_View_Size size = build_object_view(group, object, key);
  // Adds a little room beyond the content: a view 300 high and 480 wide gets an inner area of 305
  // by 500. The offsets then go back to zero, so each rebuild also scrolls to the top left.
  group.Set(INNER_HEIGHT, size.height + 5).Set(INNER_WIDTH, size.widest + 20);
  group.Set(X_OFFSET, 0).Set(Y_OFFSET, 0);
  return size;
}

void select_view_item(const Qv_Object& window, const Qv_Object& item) {
  const Qv_Object previous = Window_Object(window, SELECTED_ANY);
  // The old item is restored before the new one is inverted. Selecting the same item twice
  // therefore leaves it inverted; the other order would clear it.
  if (previous.Valid()) previous.Set(INVERT, false);
  if (item.Valid()) {
    window.Set(SELECTED_ANY, item);
    item.Set(INVERT, true);
    const Qv_String text(item.Get(TEXT));
    Qv_Set_System_Clipboard_Text(window, text.Text() != nullptr ? text.Text() : "");
  } else {
    window.Set(SELECTED_ANY, 0);
  }
}

Qv_Object selected_object(const Qv_Object& window) {
  if (!window.Valid()) return Qv_Object();
  const Qv_Object item = Window_Object(window, SELECTED_ANY);
  // Falls back to the window's object only when nothing is selected. A selected item without an
  // object gives an empty result.
  return item.Valid() ? Window_Object(item, INSPECTING_OBJECT) : Window_Object(window, INSPECTING_OBJECT);
}

void complain(const Qv_Object& window, const char* message) {
  Qv_Object_Beep(window);
  std::cerr << message << std::endl;
}

void kill_window(Qv_Object window) {
  // The detail windows are found through slots of this window, so they have to go before it does.
  for (Qv_Slot_Key detail : {SLOT_PROPS_WINDOW, CONSTRAINT_DEP_WINDOW, USE_SLOT_WINDOW, PROTOTYPES_OWNERS_WINDOW}) {
    Qv_Object detail_window = Window_Object(window, detail);
    if (detail_window.Valid()) detail_window.Destroy();
  }
  // The window leaves the list before Destroy, so slot changes during its destruction find no
  // entry to refresh. The handle is a parameter by value and outlives the erased entry.
  std::erase(Windows(), window);
  Note_Windows_Changed();
  window.Destroy();
}

void refresh_on_slot_change(Qv_Slot slot, int reason) {
  // The freed test comes before the slot is touched, since the code below reads its owner, key and
  // value.
  if (refresh_busy || !auto_refresh || (reason & Qv_Slot_Record_Freed) != 0) return;
  const Qv_Object changed = slot.Owning_Object();
  if (!changed.Valid()) return;
  refresh_busy = true;
  const Qv_Slot_Key key = slot.Key();
  const Qv_Value new_value = slot.Get();
  const bool holds_list = Qv_Value_List::Is_List(new_value);
  // Walks a copy, so the loop stays valid even if the list changes while a window is being
  // refreshed.
  const std::vector<Qv_Object> windows = Windows();
  for (const Qv_Object& window : windows) {
    if (!window.Valid() || Window_Object(window, INSPECTING_OBJECT) != changed) continue;
    // A list value skips the search and forces a rebuild. When a plain number goes from 10 to 20,
    // only the text of its value item changes; a newly added slot has no item yet and also leads
    // to a rebuild.
    const Qv_Object value_item = holds_list ? Qv_Object() : Value_Item_Of(Window_Object(window, GROUP_OBJECT), key);
    if (value_item.Valid()) {
      value_item.Set(TEXT, Qv_Inspector_Value_Text(new_value).c_str());
    } else {
      refresh_inspector_window(window, changed, 0);
    }
  }
  refresh_busy = false;
}

void Qv_Forget_Inspector_Windows() {
  Windows().clear();
  Note_Windows_Changed();
}
