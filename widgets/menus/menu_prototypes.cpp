/*
 * Builds the prototypes from which separators, menu items and menus are made, mostly by installing
 * the formulas and draw methods of the geometry and drawing code in their slots. The command,
 * button and button panel prototypes must exist first, and the menu item must be made before the
 * menu, which derives its item prototype from it. The check mark styles live as long as these
 * prototypes: the first step makes them and the destroy function releases them last.
 */
#include "widgets/menus/menu_prototypes.h"

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/method_types.h"
#include "graphics/core/standard_styles.h"
#include "graphics/shapes/shape_support.h"
#include "interactors/commands/command.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/interactor_types.h"
#include "values_objects/constraints/parameterised_formulas.h"
#include "values_objects/values/enum_type.h"
#include "widgets/buttons/button_prototypes.h"
#include "widgets/foundation/widget_prototypes.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/looks/look_formulas.h"
#include "widgets/menus/menu_drawing.h"
#include "widgets/menus/menu_geometry.h"
#include "widgets/panels/panel_prototypes.h"

Qv_Object Qv_Menu_Line_Command;
Qv_Object Qv_Menu_Item;
Qv_Object Qv_Menu;
// None of the functions below assigns this one, so the drawing and geometry code test it for null
// before using it.
Qv_Object Qv_Menu_Bar;

namespace {

// Lets one chain of calls both add slots that the parent lacks and override those it already has.
constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;

}  // namespace

void Qv_Create_Menu_Line_Command() {
  qv_make_check_mark_styles();
  Qv_Menu_Line_Command = Qv_Command.Create("Menu_Line_Command");
  // ACTIVE false makes a separator an inactive item, so a release on it runs no command.
  Qv_Menu_Line_Command.Set(LABEL, "Menu_Line_Command", create_or_set)
      .Set(ACTIVE, false, create_or_set)
      .Set(VALUE, 0, create_or_set);
}

void Qv_Create_Menu_Item() {
  // Only WIDTH is replaced here. The height formula for items comes in with the menu's item
  // prototype, so an item made directly from this one keeps the height rule of the button.
  Qv_Menu_Item = Qv_Button.Create("Menu_Item");
  Qv_Menu_Item.Set(WIDTH, menu_item_width.Make_Constraint(), create_or_set)
      .Set(INTERNAL_DRAW_METHOD, &menu_item_draw, create_or_set)
      .Set(INTERNAL_MENU_ITEM_LEFT_OFFSET, menu_item_left_offset.Make_Constraint(), create_or_set)
      .Set(INTERNAL_MENU_ITEM_ACCEL_OFFSET, menu_item_accel_offset.Make_Constraint(), create_or_set)
      .Set(INTERNAL_MENU_ITEM_RIGHT_OFFSET, menu_item_right_offset.Make_Constraint(), create_or_set)
      .Set(INTERNAL_MENU_ITEM_TOP_OFFSET, menu_item_top_offset.Make_Constraint(), create_or_set)
      .Set(INTERNAL_MENU_ITEM_BOT_OFFSET, menu_item_bot_offset.Make_Constraint(), create_or_set)
      .Set(CHECKED_ITEM, qv_checked_from_command.Make_Constraint(), create_or_set)
      .Set(MENU_SELECTED_COLOR, Qv_Yellow, create_or_set);
  // A change of either redraws the item; CHECKED_ITEM follows the command.
  Qv_Menu_Item.Get_Slot(MENU_SELECTED_COLOR).Set_Demon_Bits(Qv_Appearance_Demon_Bits);
  Qv_Menu_Item.Get_Slot(CHECKED_ITEM).Set_Demon_Bits(Qv_Appearance_Demon_Bits);
}

void Qv_Create_Menu() {
  Qv_Menu = Qv_Button_Panel.Create("Menu");
  // LEFT_OFFSET and TOP_OFFSET follow the border, so the items start just inside the frame;
  // menu_width and menu_height rely on this when they add the border only once. V_SPACING 0 lets
  // neighbouring items touch.
  Qv_Menu.Set(WIDTH, menu_width.Make_Constraint(), create_or_set)
      .Set(HEIGHT, menu_height.Make_Constraint(), create_or_set)
      .Set(HOW_SET, Qv_Value(Qv_Enum_Holder<Qv_Choice_How_Set_Type>(Qv_CHOICE_SET)), create_or_set)
      .Set(INTERNAL_MENU_BORDER, menu_border_size.Make_Constraint(), create_or_set)
      .Set(LEFT_OFFSET, Qv_Same_As(INTERNAL_MENU_BORDER).Make_Constraint(), create_or_set)
      .Set(TOP_OFFSET, Qv_Same_As(INTERNAL_MENU_BORDER).Make_Constraint(), create_or_set)
      .Set(V_SPACING, 0, create_or_set)
      .Set(INTERNAL_MENU_LINE_HEIGHT, menu_line_height.Make_Constraint(), create_or_set)
      .Set(KEY_SELECTED, false, create_or_set)
      .Set(FINAL_FEEDBACK_WANTED, false, create_or_set)
      .Set(INTERNAL_STYLE_RECORD, Qv_Get_Computed_Colors_Record_Form.Make_Constraint(), create_or_set)
      .Set(INTERNAL_DRAW_METHOD, &menu_draw, create_or_set)
      .Set(INTERNAL_MASK_METHOD, &menu_mask, create_or_set);
  // Inside a menu the two formulas give an item's own, real size, which is kept apart from its
  // WIDTH and HEIGHT slots.
  const Qv_Object item = qv_make_panel_item_prototype(Qv_Menu_Item, "Item_In_Menu_Proto", menu_item_width,
                                                      menu_item_height);
  Qv_Menu.Set_Part(ITEM_PROTOTYPE, item, create_or_set);
}

// Runs against the order of creation, so the menu, whose item prototype derives from Qv_Menu_Item,
// goes before Qv_Menu_Item itself.
void Qv_Destroy_Menu_Prototypes() {
  qv_destroy_prototype(Qv_Menu);
  qv_destroy_prototype(Qv_Menu_Item);
  qv_destroy_prototype(Qv_Menu_Line_Command);
  qv_release_check_mark_styles();
}
