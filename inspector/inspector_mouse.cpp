/*
 * Turns mouse presses in an inspector window into showing, selecting or editing what an item
 * stands for. Qv_Add_Inspector_Mouse adds interactors that pair a where test, which picks the item
 * under the pointer or returns an invalid object, with a command method that acts on it. The item
 * reaches the method through the command's VALUE, or through OBJECT_MODIFIED for an edit. Showing
 * and selecting work on the main window even when the press was in a detail window. A double click
 * also ends a running edit and refills the detail windows that are open.
 */
#include "inspector/inspector_mouse.h"

#include <iostream>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/point_in.h"
#include "graphics/core/slot_reading.h"
#include "inspector/details/detail_views.h"
#include "inspector/inspector_slot_keys.h"
#include "inspector/inspector_window.h"
#include "inspector/value_editing.h"
#include "interactors/choice/choice_interactors.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/interactor_types.h"
#include "interactors/dispatch/explicit_operations.h"
#include "interactors/text/text_interactor.h"
#include "values_objects/support/fatal_error.h"
#include "values_objects/values/enum_type.h"
#include "windows_layer/input/input_char.h"

namespace {

// Far above the inspector keyboard's 0.5 but below the 300 of the F1 to F3 hot keys.
constexpr double Select_Any_Priority = 200.0;
constexpr int New_Window_Offset = 50;
// With both flags a missing slot gives a value instead of an error, so tests such as "== true"
// below simply fail on items that lack the slot.
constexpr int Quiet_Read = Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero;

Qv_Value Choice_Set() { return Qv_Enum_Holder<Qv_Choice_How_Set_Type>(Qv_CHOICE_SET); }

bool Holds_Valid_Object(const Qv_Object& item, Qv_Slot_Key key) { return Qv_Quiet_Object(item, key).Valid(); }

// A detail window that was made and is on show; a closed one is only
// hidden, and refilling it would show it again.
bool Detail_Window_Open(const Qv_Object& main_window, Qv_Slot_Key kind) {
  const Qv_Object detail = Qv_Quiet_Object(main_window, kind);
  return detail.Valid() && detail.Get(VISIBLE, Quiet_Read) == true;
}

// The topmost item of the event window's group under the point.
Qv_Object Item_Under(const Qv_Object& window, int x, int y) {
  const Qv_Object group = Qv_Quiet_Object(window, GROUP_OBJECT);
  if (!group.Valid()) Qv_Fatal_Error("where did the group go?");
  return Qv_Hit_Test_Part(group, x, y, window, false, true);
}

// Accepts an item only when it shows an object that is still valid. An item left over from a
// destroyed object therefore does not start the interactor, just like empty space.
Qv_Object inter_over_object(Qv_Object, Qv_Object, Qv_Object window, int x, int y) {
  const Qv_Object item = Item_Under(window, x, y);
  return item.Valid() && Holds_Valid_Object(item, INSPECTING_OBJECT) ? item : Qv_Object();
}
Qv_Object inter_over_any(Qv_Object, Qv_Object, Qv_Object window, int x, int y) { return Item_Under(window, x, y); }
Qv_Object inter_over_value(Qv_Object, Qv_Object, Qv_Object window, int x, int y) {
  const Qv_Object item = Item_Under(window, x, y);
  return item.Valid() && item.Get(INSPECTING_VALUE, Quiet_Read) == true ? item : Qv_Object();
}
// A where test with a side effect: once a value item is found, the window's selection is cleared
// before the edit begins. A press that misses the value items leaves the selection alone.
Qv_Object inter_over_value_for_edit(Qv_Object interactor, Qv_Object object, Qv_Object window, int x, int y) {
  const Qv_Object item = inter_over_value(interactor, object, window, x, y);
  if (item.Valid()) select_view_item(window, Qv_Object());
  return item;
}

using Where_Wrapper = Qv_Registered_Method<Qv_Where_Method_Type>;
// The interactors store the addresses of these wrappers in their slots, so the wrappers live at
// namespace scope and outlast the windows that use them.
Where_Wrapper inter_over_object_wrapper(inter_over_object, "inter_over_object");
Where_Wrapper inter_over_any_wrapper(inter_over_any, "inter_over_any");
Where_Wrapper inter_over_value_wrapper(inter_over_value, "inter_over_value");
Where_Wrapper inter_over_value_for_edit_wrapper(inter_over_value_for_edit, "inter_over_value_for_edit");

// The main window an item is in: a detail window stands for its main window.
Qv_Object Main_Window_Of_Item(const Qv_Object& item) {
  const Qv_Object window = Qv_Quiet_Object(item, WINDOW);
  const Qv_Object main_window = Qv_Quiet_Object(window, MAIN_INSPECTOR_WINDOW);
  return main_window.Valid() ? main_window : window;
}

// The chosen item's object, or a message why there is none.
Qv_Object Chosen_Object(const Qv_Object& item) {
  if (!item.Valid()) {
    std::cout << "** Nothing selected?\n" << std::flush;
    return Qv_Object();
  }
  const Qv_Object object = Qv_Quiet_Object(item, INSPECTING_OBJECT);
  if (!object.Valid()) std::cout << "** Not an object\n" << std::flush;
  return object;
}

void inspector_refill_with_object(Qv_Object command) {
  const Qv_Object item = Qv_Quiet_Object(command, VALUE);
  const Qv_Object object = Chosen_Object(item);
  if (object.Valid()) show_object_in_window(Main_Window_Of_Item(item), object, 0);
}

// The new window is placed relative to the main window, even if the press was in a detail window.
// With the main window at left 100 and top 80, the new one opens at 150, 130.
void inspector_new_win_for_object(Qv_Object command) {
  const Qv_Object item = Qv_Quiet_Object(command, VALUE);
  const Qv_Object object = Chosen_Object(item);
  if (!object.Valid()) return;
  const Qv_Object window = Main_Window_Of_Item(item);
  make_inspector_window(object, Qv_Quiet_Int(window, LEFT) + New_Window_Offset,
                        Qv_Quiet_Int(window, TOP) + New_Window_Offset, 0);
}

// The order matters: a running edit is aborted first, then the item is selected, then the detail
// windows are refilled. The refill functions are given just the main window and not the item, so
// the selection has to be in place by then. In a window without an editor EDIT_INTER holds 0,
// which reads as an invalid object, and the abort is skipped.
void inspector_select_any(Qv_Object command) {
  const Qv_Object interactor = command.Get_Owner_Object();
  const Qv_Object editor = Qv_Quiet_Object(interactor, EDIT_INTER);
  if (editor.Valid()) Qv_Explicit_Abort(editor, true);
  const Qv_Object item = Qv_Quiet_Object(command, VALUE);
  const Qv_Object window = Main_Window_Of_Item(item);
  select_view_item(window, item);
  refresh_detail_windows(window, item);
}

void inspector_edit_value(Qv_Object command) { inspector_edit_item_value(Qv_Quiet_Object(command, OBJECT_MODIFIED)); }

using Do_Wrapper = Qv_Registered_Method<Qv_Object_Method_Type>;
Do_Wrapper inspector_refill_with_object_wrapper(inspector_refill_with_object, "inspector_refill_with_object");
Do_Wrapper inspector_new_win_for_object_wrapper(inspector_new_win_for_object, "inspector_new_win_for_object");
Do_Wrapper inspector_select_any_wrapper(inspector_select_any, "inspector_select_any");
Do_Wrapper inspector_edit_value_wrapper(inspector_edit_value, "inspector_edit_value");

// Sets the where test and the action before the interactor joins the window. The handle is
// returned so that the caller can go on to set the start key and other slots on the same object.
Qv_Object Add_Interactor(const Qv_Object& window, const Qv_Object& prototype, const char* name,
                         Where_Wrapper& where, Do_Wrapper& action) {
  Qv_Object interactor = prototype.Create(name);
  interactor.Set(START_WHERE_TEST, &where);
  interactor.Get_Slot_Object(COMMAND).Set(DO_METHOD, &action);
  window.Add_Part(interactor);
  return interactor;
}

}  // namespace

void Qv_Add_Inspector_Mouse(const Qv_Object& window, bool editing) {
  Add_Interactor(window, Qv_Choice_Interactor, "choose_object", inter_over_object_wrapper,
                 inspector_refill_with_object_wrapper)
      .Set(START_WHEN, Qv_Input_Char("RIGHT_DOWN").Pack_As_Value())
      .Set(HOW_SET, Choice_Set());
  // Stays invalid when editing is off. It is made before "choose_any" because that interactor
  // stores the handle, which is how a double click finds the edit to abort.
  Qv_Object editor;
  if (editing) {
    editor = Add_Interactor(window, Qv_Text_Interactor, "edit_value", inter_over_value_for_edit_wrapper,
                            inspector_edit_value_wrapper);
  }
  Add_Interactor(window, Qv_Choice_Interactor, "choose_object_new_win", inter_over_object_wrapper,
                 inspector_new_win_for_object_wrapper)
      .Set(START_WHEN, Qv_Input_Char("SHIFT_RIGHT_DOWN").Pack_As_Value());
  // EDIT_INTER is a slot of the inspector's own, so the last Set needs leave to create it. The
  // others set slots without that flag.
  Add_Interactor(window, Qv_One_Shot_Interactor, "choose_any", inter_over_any_wrapper, inspector_select_any_wrapper)
      .Set(START_WHEN, Qv_Input_Char("DOUBLE_LEFT_DOWN").Pack_As_Value())
      .Set(HOW_SET, Choice_Set())
      .Set(PRIORITY, Select_Any_Priority)
      .Set(EDIT_INTER, editor.Valid() ? Qv_Value(editor) : Qv_Value(0), Qv_Set_May_Create);
}

// The tests are independent, so one item can refill several windows. For instance, an item showing
// a valid object and also carrying a constraint refills both the constraint and the prototypes
// window, if both are open.
void refresh_detail_windows(const Qv_Object& main_window, const Qv_Object& item) {
  if (item.Get(INSPECTING_SLOT_KEY, Quiet_Read) == true) {
    if (Detail_Window_Open(main_window, SLOT_PROPS_WINDOW)) show_slot_properties(main_window);
    if (Detail_Window_Open(main_window, USE_SLOT_WINDOW)) show_slot_uses(main_window);
  }
  // The slot may hold 0 or nothing instead of a constraint, so both the type and a payload other
  // than zero are checked before the constraint window is refilled.
  const Qv_Value& constraint = item.Get(INSPECTING_CONSTRAINT, Quiet_Read);
  if (Detail_Window_Open(main_window, CONSTRAINT_DEP_WINDOW) && constraint.Type() == Qv_VOID_POINTER_ID &&
      constraint.Payload() != 0) {
    inspect_constraints(main_window);
  }
  if (Detail_Window_Open(main_window, PROTOTYPES_OWNERS_WINDOW) && Holds_Valid_Object(item, INSPECTING_OBJECT)) {
    inspect_protos_and_owners(main_window);
  }
}
