/*
 * Provides a one-shot interactor that opens a menu at the pointer. A formula in INTERNAL_FOR_ITEM
 * makes a window for each instance, reusing the option button's window prototype with the
 * interactor as the served widget. On a press, popup_start_do places and shows that window, starts
 * the menu's interactor and aborts its own. A destroy demon removes the window before the
 * inherited clean-up runs.
 */
#include "widgets/option_buttons/pop_up_menu_interactor.h"

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/point_in.h"
#include "graphics/core/standard_styles.h"
#include "interactors/choice/choice_interactors.h"
#include "interactors/core/interactor_prototype.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/interactor_types.h"
#include "interactors/dispatch/explicit_operations.h"
#include "values_objects/support/fatal_error.h"
#include "widgets/foundation/widget_prototypes.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/looks/look_formulas.h"
#include "widgets/menus/pop_up_windows.h"
#include "widgets/option_buttons/option_button.h"
#include "widgets/option_buttons/option_sub_window.h"

Qv_Object Qv_Pop_Up_Menu_Sub_Window;
Qv_Object Qv_Pop_Up_Menu_Interactor;

namespace {

constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;
constexpr int missing_as_zero = Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero;

int create_popup_sub_menu(const Qv_Object& interactor) {
  // The prototype serves no one and keeps no window on the screen.
  if (interactor == Qv_Pop_Up_Menu_Interactor) return -1;
  // A second run would overwrite the link to the first window and leave that window on the screen
  // with nobody to destroy it.
  if (interactor.Get(INTERNAL_SUB_MENU, Qv_Get_Errors_As_Values | Qv_Get_Bypass_Context).Is_Nonzero()) {
    Qv_Fatal_Error("create_popup_sub_menu called but already has a menu");
  }
  qv_make_pop_up_window(Qv_Pop_Up_Menu_Sub_Window, interactor);
  // The formula is run for the window it makes; both paths give the same -1.
  return -1;
}

// Opens the menu with its corner under the pointer and hands the press
// over to its interactor; this interactor ends at once.
void popup_start_do(Qv_Object interactor, int x, int y, Qv_Object window, Qv_Input_Char) {
  const Qv_Object pop_up = Qv_Object_In(interactor, INTERNAL_SUB_MENU, missing_as_zero);
  if (pop_up.Valid()) {
    int screen_x = x, screen_y = y;
    // The press comes in the coordinates of its window, but the pop-up is placed on the screen: a
    // press at (12, 8) in a window whose origin is at (100, 50) opens the menu at (112, 58).
    Qv_Convert_Coordinates(window, x, y, Qv_Screen, screen_x, screen_y);
    pop_up.Set(LEFT, screen_x, create_or_set).Set(TOP, screen_y, create_or_set);
    qv_show_or_hide_pop_up(pop_up, true, Qv_Object_In(interactor, WINDOW));
    const Qv_Object menu_interactor = Qv_Object_In(qv_pop_up_menu_of(interactor), INTERNAL_INTERACTOR);
    Qv_Explicit_Start(menu_interactor, Qv_Object(), Qv_Default_Start_Char, Qv_Object(), 0, 0, true);
  }
  // Reached with or without a pop-up, and only after the menu's interactor has been started.
  Qv_Explicit_Abort(interactor, true);
}

Qv_Object_Demon one_shot_destroy_demon = nullptr;

void destroy_pop_up_menu_interactor(Qv_Object interactor) {
  // The window goes first, while the interactor's slot can still be read to find it; then the
  // saved demon does the one-shot's own clean-up.
  qv_destroy_pop_up_window(interactor);
  if (one_shot_destroy_demon != nullptr) one_shot_destroy_demon(interactor);
}

const Qv_Formula create_popup_sub_menu_formula(create_popup_sub_menu, "create_popup_sub_menu");
Qv_Registered_Method<Qv_Mouse_Event_Method_Type> popup_inter_start_do(popup_start_do, "popup_inter_start_do");

}  // namespace

void Qv_Create_Pop_Up_Menu_Interactor() {
  Qv_Pop_Up_Menu_Sub_Window = Qv_Option_Sub_Window.Create("Pop_Up_Menu_Sub_Window");
  // Constants replace the inherited place formulas, which read a button's slots; popup_start_do
  // writes the real place before showing the window.
  Qv_Pop_Up_Menu_Sub_Window.Set(LEFT, 0, create_or_set).Set(TOP, 0, create_or_set);

  Qv_Pop_Up_Menu_Interactor = Qv_One_Shot_Interactor.Create("Qv_Pop_Up_Menu_Interactor");
  const Qv_Object& p = Qv_Pop_Up_Menu_Interactor;
  p.Set(ITEMS, 0, create_or_set)
      .Set(INTERNAL_SUB_MENU, 0, create_or_set)
      .Set(FILL_STYLE, Qv_Quarvel_Purple, create_or_set)
      .Set(WIDGET_LOOK, Qv_Default_Widget_Look.Make_Constraint(), create_or_set)
      .Set(VALUE, option_button_value.Make_Lasting_Constraint(), create_or_set)
      .Set(DO_METHOD, &popup_inter_start_do, create_or_set)
      .Set(INTERNAL_REAL_STRING_OR_OBJ, get_real_string_from_inter_val.Make_Constraint(),
           create_or_set);
  // An instance must not take its prototype's window, or create_popup_sub_menu would find one and
  // stop the program.
  p.Set_Inherit_Rule(INTERNAL_SUB_MENU, Qv_Inherit_Rule::LOCAL);
  // Installed after Qv_Pop_Up_Menu_Interactor is assigned, because the formula recognises the
  // prototype by comparing with it.
  p.Set(INTERNAL_FOR_ITEM, create_popup_sub_menu_formula.Make_Constraint(), create_or_set);
  one_shot_destroy_demon = Qv_One_Shot_Interactor.Get_Demons().Object_Demon(Qv_Destroy_Demon);
  // The demon is added to a duplicate, so the one-shot prototype's own set stays as it was.
  Qv_Demon_Set demons = p.Get_Demons().Duplicate();
  demons.Install_Object_Demon(Qv_Destroy_Demon, destroy_pop_up_menu_interactor);
  p.Set_Demons(demons);
}

void Qv_Destroy_Pop_Up_Menu_Interactor() {
  qv_destroy_prototype(Qv_Pop_Up_Menu_Interactor);
  qv_destroy_prototype(Qv_Pop_Up_Menu_Sub_Window);
}
