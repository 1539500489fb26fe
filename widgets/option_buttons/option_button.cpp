/*
 * Builds the option button prototype and the formulas and methods that tie a button to its pop-up
 * menu. A formula makes the pop-up for each button, and the press method shows it and starts the
 * menu's interactor. The choice comes back by formula: the menu's VALUE becomes the button's, that
 * value is looked up as a menu entry, and the entry supplies what the button displays. The window
 * held in the button links these steps, and most of them return zero or no value while it is
 * absent.
 */
#include "widgets/option_buttons/option_button.h"

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "interactors/commands/command.h"
#include "interactors/core/interactor_prototype.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/interactor_types.h"
#include "interactors/dispatch/explicit_operations.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/support/fatal_error.h"
#include "widgets/buttons/button_draw_methods.h"
#include "widgets/buttons/button_prototypes.h"
#include "widgets/foundation/explicit_widget_run.h"
#include "widgets/foundation/widget_prototypes.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/looks/widget_look.h"
#include "widgets/menus/menu_geometry.h"
#include "widgets/menus/menu_prototypes.h"
#include "widgets/menus/pop_up_windows.h"
#include "widgets/option_buttons/option_button_draw.h"
#include "widgets/option_buttons/option_sub_window.h"
#include "widgets/panels/panel_formulas.h"

Qv_Object Qv_Option_Button;

namespace {

constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;
// For slots that may hold no object: a failed read counts as zero, and the callers then test
// Valid().
constexpr int missing_as_zero = Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero;

// An entry as a value: a separator becomes true, another command its ID
// (its LABEL without one). Returns whether the entry can be chosen: not a
// separator, and not an inactive command.
bool Usable_Entry(Qv_Value& entry) {
  // The entry is rewritten in place even when the answer is false, which option_value relies on
  // for its last resort. Strings and objects that are not commands pass through unchanged and
  // count as usable.
  const Qv_Object object = Qv_Object_In(entry);
  if (!object.Valid() || !object.Derives_From(Qv_Command)) return true;
  if (object.Derives_From(Qv_Menu_Line_Command)) {
    entry = Qv_Value(true);
    return false;
  }
  const Qv_Value& id = object.Get(ID, Qv_Get_Errors_As_Values);
  // A zero ID is treated like a missing one: a command with ID 0 and LABEL "Open" becomes "Open".
  entry = id.Is_Nonzero() ? id : object.Get(LABEL, Qv_Get_Errors_As_Values);
  return object.Get(ACTIVE, Qv_Get_Errors_As_Values).Is_Nonzero();
}

// A formula run for its effect: the -1 it returns carries no result, and the window is what
// matters.
int create_sub_menu(const Qv_Object& button) {
  // The prototype serves no one and keeps no window on the screen.
  if (button == Qv_Option_Button) return -1;
  if (Qv_Object_In(button, INTERNAL_SUB_MENU, missing_as_zero | Qv_Get_Bypass_Context).Valid()) {
    Qv_Fatal_Error("create_sub_menu called but already has a menu");
  }
  qv_make_pop_up_window(Qv_Option_Sub_Window, button);
  return -1;
}

// Turns the button's VALUE into the menu entry that stands for it. Without a menu the result is 0,
// which real_string_from_inter_value reads as no entry, so the prototype shows no label.
Qv_Value compute_inter_value(const Qv_Object& button) {
  const Qv_Object menu = qv_pop_up_menu_of(button);
  if (!menu.Valid()) return Qv_Value(0);
  return qv_inter_value_from_panel_value(button.Get(VALUE, Qv_Get_Errors_As_Values), menu);
}

Qv_Value real_string_from_inter_value(const Qv_Object& widget) {
  const Qv_Object entry = Qv_Object_In(widget, INTERNAL_COMPUTE_INTER_VALUE);
  if (!entry.Valid()) return Qv_No_Value;
  return entry.Get(INTERNAL_REAL_STRING_OR_OBJ, Qv_Get_Errors_As_Values);
}

// The room must hold the indicator that option_button_draw paints at the right end. In Motif a box
// 12 wide starts 24 pixels from the edge, within the 28; the Windows arrow fills its 16 exactly.
int Indicator_Room(Qv_Widget_Look look) {
  switch (look) {
    case Qv_MOTIF_LOOK: return 28;
    case Qv_WINDOWS_LOOK: return 16;
    case Qv_MACINTOSH_LOOK: return 23;
  }
  return 28;
}

// A pop-up 80 pixels wide gives a button of 108 in Motif, 96 in Windows and 103 in Macintosh.
// Without a pop-up only the indicator's room is left.
int width_of_option_button(const Qv_Object& button) {
  const Qv_Object window = Qv_Object_In(button, INTERNAL_SUB_MENU, missing_as_zero);
  const int menu_width = window.Valid() ? static_cast<int>(window.Get(WIDTH)) : 0;
  return menu_width + Indicator_Room(Qv_Checked_Look(button.Get(WIDGET_LOOK)));
}

// On the press: the pop-up opens over the button and its menu takes the
// drag, starting on the entry of the current value.
void start_do(Qv_Object interactor) {
  const Qv_Object button = interactor.Get_Owner_Object();
  const Qv_Object window = Qv_Object_In(button, INTERNAL_SUB_MENU, missing_as_zero);
  // A button without a pop-up, such as the prototype, has nothing to open.
  if (!window.Valid()) return;
  qv_show_or_hide_pop_up(window, true, Qv_Object_In(button, WINDOW));
  const Qv_Object menu_interactor = Qv_Object_In(qv_pop_up_menu_of(button), INTERNAL_INTERACTOR);
  Qv_Explicit_Start(menu_interactor, Qv_Object_In(button, INTERNAL_COMPUTE_INTER_VALUE), Qv_Default_Start_Char,
                    Qv_Object(), 0, 0, true);
  // The press hands over and ends here: aborted, it leaves nothing for the
  // undo handler (the registration after a do gives the interactor's own
  // record a parent of its own, whatever its IMPLEMENTATION_PARENT held).
  Qv_Explicit_Abort(interactor, false);
}

void abort_option_button(Qv_Object button) { Qv_Explicit_Widget_Abort(qv_pop_up_menu_of(button)); }

// Button's own destroy demon, saved by Qv_Create_Option_Button because the option button's demon
// takes its place and has to call it.
Qv_Object_Demon button_destroy_demon = nullptr;

void destroy_option_button(Qv_Object button) {
  // The pop-up is found through the button, so it has to go while the button is still whole; the
  // inherited demon runs afterwards.
  qv_destroy_pop_up_window(button);
  if (button_destroy_demon != nullptr) button_destroy_demon(button);
}

const Qv_Formula create_sub_menu_formula(create_sub_menu, "create_sub_menu");
const Qv_Formula option_button_width(width_of_option_button, "option_button_width");
const Qv_Formula compute_inter_value_formula(compute_inter_value, "compute_inter_value");
Qv_Registered_Method<Qv_Object_Method_Type> option_button_start_do(start_do, "option_button_start_do");
Qv_Registered_Method<Qv_Object_Method_Type> option_button_abort_method(abort_option_button,
                                                                       "option_button_abort_method");

// A nonzero choice in the menu wins; otherwise the default is worked out from ITEMS. With a
// separator, an inactive Print and then "Open", the default is "Open".
Qv_Value option_value(const Qv_Object& widget) {
  const Qv_Object menu = qv_pop_up_menu_of(widget);
  if (menu.Valid()) {
    const Qv_Value& chosen = menu.Get(VALUE, Qv_Get_Errors_As_Values);
    if (chosen.Is_Nonzero()) return chosen;
  }
  const Qv_Value& items_value = widget.Get(ITEMS, Qv_Get_Errors_As_Values);
  // The prototype's ITEMS is 0 and not a list, so it ends here without a value.
  if (!Qv_Value_List::Is_List(items_value)) return Qv_No_Value;
  Qv_Value_List items(items_value);
  if (items.Length() == 0) return Qv_No_Value;
  for (items.Move_First(); !items.No_Current_Item(); items.Move_Next()) {
    Qv_Value entry = items.Get();
    // A zero entry is passed over before conversion. The conversion works on a local copy, so
    // ITEMS keeps its commands.
    if (entry.Is_Nonzero() && Usable_Entry(entry)) return entry;
  }
  // Nothing could be chosen, so the first entry is converted and the answer about its use ignored:
  // a lone separator gives true, a lone inactive command its ID or LABEL.
  Qv_Value first = items.Get_Nth(0);
  Usable_Entry(first);
  return first;
}

}  // namespace

Qv_Formula option_button_value(option_value, "option_button_value");
Qv_Formula get_real_string_from_inter_val(real_string_from_inter_value, "get_real_string_from_inter_val");

void Qv_Create_Option_Button() {
  // The global is assigned before the sub-menu formula is installed, because create_sub_menu
  // recognises the prototype by comparing against it.
  Qv_Option_Button = Qv_Button.Create("Option_Button");
  const Qv_Object& b = Qv_Option_Button;
  b.Set(ITEMS, 0, create_or_set)
      .Set(WIDTH, option_button_width.Make_Constraint(), create_or_set)
      .Set(HEIGHT, button_height.Make_Constraint(), create_or_set)
      .Set(INTERNAL_DRAW_METHOD, &option_button_draw, create_or_set)
      .Set(INTERNAL_SUB_MENU, 0, create_or_set)
      .Set(INTERNAL_MENU_ITEM_LEFT_OFFSET, menu_item_left_offset.Make_Constraint(), create_or_set)
      .Set(INTERNAL_COMPUTE_INTER_VALUE, compute_inter_value_formula.Make_Constraint(), create_or_set)
      .Set(INTERNAL_REAL_STRING_OR_OBJ, get_real_string_from_inter_val.Make_Constraint(), create_or_set)
      .Set(INTERNAL_WIDGET_ABORT_METHOD, &option_button_abort_method, create_or_set)
      .Set(VALUE, option_button_value.Make_Lasting_Constraint(), create_or_set);
  // A window belongs to one button. If the slot were inherited, an instance of a button that has a
  // window would find that one and create_sub_menu would stop the program.
  b.Set_Inherit_Rule(INTERNAL_SUB_MENU, Qv_Inherit_Rule::LOCAL);
  b.Set(INTERNAL_FOR_ITEM, create_sub_menu_formula.Make_Constraint(), create_or_set);
  button_destroy_demon = Qv_Button.Get_Demons().Object_Demon(Qv_Destroy_Demon);
  // The demon is replaced in a copy of the set, so plain buttons keep their own destroy demon.
  Qv_Demon_Set demons = b.Get_Demons().Duplicate();
  demons.Install_Object_Demon(Qv_Destroy_Demon, destroy_option_button);
  b.Set_Demons(demons);

  const Qv_Object interactor = b.Get_Slot_Object(INTERNAL_INTERACTOR);
  interactor.Set_Name("inter_in_option_button");
  // The press is the whole interaction here: the drag that follows belongs to the menu's
  // interactor, which the do method starts.
  interactor.Set(CONTINUOUS, false, create_or_set).Set(DO_METHOD, &option_button_start_do, create_or_set);
  interactor.Remove_Part(COMMAND);
  interactor.Set(COMMAND, 0, create_or_set);
  interactor.Get_Slot_Object(IMPLEMENTATION_COMMAND).Set(IMPLEMENTATION_PARENT, -1, create_or_set);
}

void Qv_Destroy_Option_Button() { qv_destroy_prototype(Qv_Option_Button); }
