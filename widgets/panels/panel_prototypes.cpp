/*
 * Builds the prototypes of the three panels and takes them down again. An item prototype is
 * derived from a single button by replacing its own behaviour with formulas that look to the
 * owner, and is then stored in the panel as ITEM_PROTOTYPE. The button panel carries the
 * interactor, its command and the default slots; the radio and checkbox panels derive from it and
 * change what differs, so it has to be created before them and destroyed after them.
 */
#include "widgets/panels/panel_prototypes.h"

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/method_types.h"
#include "graphics/core/standard_styles.h"
#include "graphics/layout/layout_formulas.h"
#include "interactors/choice/choice_interactors.h"
#include "interactors/commands/command.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/interactor_types.h"
#include "values_objects/constraints/parameterised_formulas.h"
#include "values_objects/values/enum_type.h"
#include "widgets/buttons/button_draw_methods.h"
#include "widgets/buttons/button_prototypes.h"
#include "widgets/buttons/button_values.h"
#include "widgets/formulas/command_state_formulas.h"
#include "widgets/formulas/label_formulas.h"
#include "widgets/foundation/explicit_widget_run.h"
#include "widgets/foundation/widget_prototypes.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/panels/panel_formulas.h"
#include "widgets/panels/panel_interaction.h"

// These handles stay null until Qv_Create_Button_Panels has run.
Qv_Object Qv_Button_Panel;
Qv_Object Qv_Radio_Button_Panel;
Qv_Object Qv_Checkbox_Panel;

namespace {

constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;

// Wraps the enum in its holder type so that it can be stored as a slot value.
Qv_Value How_Set(Qv_Choice_How_Set how) { return Qv_Value(Qv_Enum_Holder<Qv_Choice_How_Set_Type>(how)); }

}  // namespace

Qv_Object qv_make_panel_item_prototype(const Qv_Object& prototype, const char* name, const Qv_Formula& real_width,
                                       const Qv_Formula& real_height) {
  Qv_Object item = prototype.Create(name);
  // The natural size gets slots of its own because WIDTH and HEIGHT now depend on the panel. If
  // the panel formulas read the item's WIDTH for its natural width, the slot would depend on
  // itself.
  item.Set(INTERNAL_REAL_WIDTH, real_width.Make_Constraint(), create_or_set)
      .Set(INTERNAL_REAL_HEIGHT, real_height.Make_Constraint(), create_or_set)
      .Set(WIDTH, panel_item_width.Make_Constraint(), create_or_set)
      .Set(HEIGHT, panel_item_height.Make_Constraint(), create_or_set)
      .Set(ACTIVE, active_from_command_panel.Make_Constraint(), create_or_set)
      .Set(WIDGET_LOOK, look_from_owner.Make_Constraint(), create_or_set)
      .Set(FONT, Qv_Font_From_Owner.Make_Constraint(), create_or_set)
      .Set(ITEM_OFFSET, Qv_From_Owner(ITEM_OFFSET).Make_Constraint(), create_or_set)
      .Set(FILL_STYLE, Qv_From_Owner(FILL_STYLE).Make_Constraint(), create_or_set)
      .Set(FINAL_FEEDBACK_WANTED, final_feedback_from_owner.Make_Constraint(), create_or_set)
      .Set(INTERNAL_SET_COMMAND_OLD_OWNER, 0, create_or_set);
  // The panel's interactor marks SELECTED; the button's own rule (SELECTED
  // from VALUE) does not apply to items.
  item.Remove_Slot(SELECTED);
  // A plain false takes the place of the removed rule, so the slot exists even before the panel's
  // interactor formula has first marked the item.
  item.Set(SELECTED, false, create_or_set);
  // The panel's single interactor serves the items, so the button's own one is taken out; left in,
  // it would act on the same press.
  item.Remove_Part(INTERNAL_INTERACTOR);
  // The button's command is saved as ITEM before the formula that turns ITEM into COMMAND is
  // installed, so an item that is given nothing else still has a command to start from.
  item.Set(ITEM, item.Get(COMMAND), create_or_set)
      .Set(INTERNAL_ITEM_TO_COMMAND, Qv_Copy_Item_To_Command.Make_Constraint(), create_or_set);
  return item;
}

namespace {

Qv_Object Make_Boxed_Item_Prototype(const Qv_Object& prototype, const char* name) {
  Qv_Object item = qv_make_panel_item_prototype(prototype, name, checkbox_width, checkbox_height);
  // The box settings come from the panel, so changing BOX_ON_LEFT there moves the box in its items
  // without touching them one by one.
  item.Set(BOX_ON_LEFT, box_on_left_from_owner.Make_Constraint(), create_or_set)
      .Set(BOX_WIDTH, box_width_from_owner.Make_Constraint(), create_or_set)
      .Set(BOX_HEIGHT, box_height_from_owner.Make_Constraint(), create_or_set);
  return item;
}

Qv_Object Make_Panel_Interactor() {
  Qv_Object interactor = Choice_Interactor_Repeat_Same.Create("inter_in_button_panel");
  // HOW_SET and VALUE both follow the panel. VALUE needs a lasting constraint because the
  // interactor also stores its choice in that slot, and later changes of the panel's VALUE must
  // still reach it.
  interactor.Set(HOW_SET, Qv_How_Set_From_Owner.Make_Constraint(), create_or_set)
      .Set(START_WHEN, Qv_Any_Left_Down.Pack_As_Value(), create_or_set)
      .Set(START_WHERE_TEST, &Qv_In_Active_Widget_Part, create_or_set)
      .Set(ACTIVE, Qv_Active_And_Active2.Make_Constraint(), create_or_set)
      .Set(VALUE, inter_value_from_panel_value.Make_Lasting_Constraint(), create_or_set);
  Qv_Object command = interactor.Get_Slot_Object(COMMAND);
  // This command belongs to the interactor and is a different object from the panel's COMMAND,
  // which the do-method uses as a possible parent. Undo and redo share one method, and repeating
  // on a new object gets 0 in place of a method.
  command.Set(DO_METHOD, &Qv_Inter_For_Panel_Do, create_or_set)
      .Set(UNDO_METHOD, &Qv_Widget_Inter_Command_Undo, create_or_set)
      .Set(REDO_METHOD, &Qv_Widget_Inter_Command_Undo, create_or_set)
      .Set(SELECTIVE_UNDO_METHOD, &Qv_Widget_Inter_Command_Selective_Undo, create_or_set)
      .Set(SELECTIVE_REPEAT_SAME_METHOD, &Qv_Widget_Inter_Command_Selective_Repeat, create_or_set)
      .Set(SELECTIVE_REPEAT_ON_NEW_METHOD, 0, create_or_set);
  return interactor;
}

void Create_Button_Panel(const Qv_Object& item_prototype) {
  Qv_Object command = Qv_Command.Create("Command_In_Button_Panel");
  command.Set(LABEL, "Panel Button", create_or_set);
  Qv_Object interactor = Make_Panel_Interactor();
  Qv_Button_Panel = Qv_Widget_Map.Create("Button Panel");
  // A reference to the global handle, so the settings below go into the prototype that the other
  // panels derive from.
  const Qv_Object& p = Qv_Button_Panel;
  // With FIXED_WIDTH true and FIXED_HEIGHT false the buttons line up in width but keep their own
  // heights: if MAX_WIDTH comes to 70, a button with a natural width of 40 is made 70 wide. ITEMS
  // starts at 0, and so does VALUE, which means that nothing is chosen.
  p.Set(VALUE, 0, create_or_set)
      .Set(OLD_VALUE, 0, create_or_set)
      .Set(ITEM_OFFSET, 0, create_or_set)
      .Set(FIXED_WIDTH, true, create_or_set)
      .Set(FIXED_HEIGHT, false, create_or_set)
      .Set(KEY_SELECTED, false, create_or_set)
      .Set(MAX_WIDTH, max_item_width.Make_Constraint(), create_or_set)
      .Set(MAX_HEIGHT, max_item_height.Make_Constraint(), create_or_set)
      .Set(WIDTH, Qv_Width_Of_Parts.Make_Constraint(), create_or_set)
      .Set(HEIGHT, Qv_Height_Of_Parts.Make_Constraint(), create_or_set)
      .Set(ACTIVE, Qv_Active_From_Command.Make_Constraint(), create_or_set)
      .Set(ACTIVE_2, true, create_or_set)
      .Set(FONT, Qv_Default_Font, create_or_set)
      .Set(LEAVE_ROOM_FOR_FRINGE, false, create_or_set)
      .Set(FILL_STYLE, Qv_Quarvel_Purple, create_or_set)
      .Set(FINAL_FEEDBACK_WANTED, false, create_or_set)
      .Set(HOW_SET, How_Set(Qv_CHOICE_SET), create_or_set)
      .Set(LAYOUT, Qv_Vertical_Layout.Make_Constraint(), create_or_set)
      .Set(H_ALIGN, Qv_Alignment_Value(Qv_LEFT_ALIGN), create_or_set)
      .Set(ITEMS, 0, create_or_set)
      .Set(INTERNAL_SET_COMMAND_OLD_OWNER, Qv_Panel_Set_Old_Owner_To_Me.Make_Constraint(), create_or_set)
      .Set(INTERNAL_WIDGET_START_METHOD, &widget_first_member_start_method, create_or_set)
      .Set(INTERNAL_WIDGET_ABORT_METHOD, &button_panel_abort_method, create_or_set)
      .Set(INTERNAL_WIDGET_STOP_METHOD, &Qv_Standard_Widget_Stop_Method, create_or_set);
  // The abort and start methods find the interactor under this key, as does Create_Boxed_Panel, so
  // the part must be added under it.
  p.Add_Part(INTERNAL_INTERACTOR, interactor);
  p.Set_Part(ITEM_PROTOTYPE, item_prototype, create_or_set);
  // Added as a part, so the panel becomes the command's owner.
  p.Add_Part(COMMAND, command);
}

// The radio-button and check-box panels: items of their natural size with
// the box on the left.
Qv_Object Create_Boxed_Panel(const char* name, const Qv_Object& item_prototype, const Qv_Formula& box_width,
                             const Qv_Formula& box_height) {
  Qv_Object panel = Qv_Button_Panel.Create(name);
  // H_ALIGN is a formula and not a fixed side, so the alignment can follow when an application
  // changes BOX_ON_LEFT.
  panel.Set(BOX_ON_LEFT, true, create_or_set)
      .Set(BOX_WIDTH, box_width.Make_Constraint(), create_or_set)
      .Set(BOX_HEIGHT, box_height.Make_Constraint(), create_or_set)
      .Set(ITEM_OFFSET, 3, create_or_set)
      .Set(H_ALIGN, Qv_Align_From_Box_On_Left.Make_Constraint(), create_or_set)
      .Set(V_SPACING, 0, create_or_set)
      .Set(FIXED_WIDTH, false, create_or_set)
      .Set(FINAL_FEEDBACK_WANTED, true, create_or_set);
  // Replaces the push-button item that came with Qv_Button_Panel; without this the new panel would
  // still make plain buttons.
  panel.Set_Part(ITEM_PROTOTYPE, item_prototype, create_or_set);
  // Set on the interactor inside the new panel; Qv_Button_Panel does not set this slot.
  panel.Get_Slot_Object(INTERNAL_INTERACTOR).Set(FIRST_ONE_ONLY, true, create_or_set);
  return panel;
}

}  // namespace

void Qv_Create_Button_Panels() {
  const Qv_Object button_item =
      qv_make_panel_item_prototype(Qv_Button, "Button_In_Panel_Proto", button_width, button_height);
  // Push-button items alone take this slot from the panel; the boxed items are made without it.
  button_item.Set(LEAVE_ROOM_FOR_FRINGE, Qv_From_Owner(LEAVE_ROOM_FOR_FRINGE).Make_Constraint(), create_or_set);
  // Has to come before both calls of Create_Boxed_Panel, which create their panels from
  // Qv_Button_Panel.
  Create_Button_Panel(button_item);
  Qv_Radio_Button_Panel =
      Create_Boxed_Panel("Radio button Panel", Make_Boxed_Item_Prototype(Qv_Radio_Button, "Radio_Button_In_Panel_Proto"),
                         radio_button_diameter, radio_button_diameter);
  Qv_Checkbox_Panel =
      Create_Boxed_Panel("Checkbox Panel", Make_Boxed_Item_Prototype(Qv_Checkbox, "Checkbox_In_Panel_Proto"),
                         checkbox_box_width, checkbox_box_height);
  // Checkboxes switch on and off independently, so the choice is a list: pressing Bold and then
  // Italic gives the VALUE (Bold, Italic), and pressing Bold again leaves (Italic). The radio
  // panel keeps the inherited Qv_CHOICE_SET.
  Qv_Checkbox_Panel.Set(HOW_SET, How_Set(Qv_CHOICE_LIST_TOGGLE), create_or_set);
}

void Qv_Destroy_Button_Panels() {
  // The derived panels go first, so that neither outlives the prototype it was created from.
  qv_destroy_prototype(Qv_Checkbox_Panel);
  qv_destroy_prototype(Qv_Radio_Button_Panel);
  qv_destroy_prototype(Qv_Button_Panel);
}
