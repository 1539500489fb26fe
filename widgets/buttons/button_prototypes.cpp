/*
 * Builds the prototype objects that buttons, check boxes and radio buttons are instances of, and
 * starts and ends the button family. The parts of a widget work together through slots: a press
 * runs the interactor, the DO_METHOD of its command writes the widget's VALUE, SELECTED is
 * computed from VALUE, and the demon bits on SELECTED bring about the redraw. The check box and
 * radio button are instances of Button with other size, draw and mask slots, so Button has to be
 * made first. Clean-up takes the prototypes down in roughly the reverse order.
 */
#include "widgets/buttons/button_prototypes.h"

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/method_types.h"
#include "graphics/core/standard_styles.h"
#include "graphics/groups/aggregates.h"
#include "graphics/shapes/shape_support.h"
#include "interactors/choice/choice_interactors.h"
#include "interactors/commands/command.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/interactor_types.h"
#include "interactors/core/state_methods.h"
#include "interactors/core/where_tests.h"
#include "values_objects/values/enum_type.h"
#include "widgets/accelerators/window_accelerators.h"
#include "widgets/buttons/button_draw_methods.h"
#include "widgets/buttons/button_painter.h"
#include "widgets/buttons/button_values.h"
#include "widgets/formulas/accelerator_text.h"
#include "widgets/formulas/command_state_formulas.h"
#include "widgets/formulas/label_formulas.h"
#include "widgets/foundation/explicit_widget_run.h"
#include "widgets/foundation/widget_prototypes.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/looks/look_formulas.h"
#include "widgets/menus/menu_bar.h"
#include "widgets/menus/menu_prototypes.h"
#include "widgets/menus/pop_up_windows.h"
#include "widgets/option_buttons/option_button.h"
#include "widgets/option_buttons/option_sub_window.h"
#include "widgets/option_buttons/pop_up_menu_interactor.h"
#include "widgets/panels/panel_prototypes.h"

Qv_Object Qv_Button;
Qv_Object Qv_Checkbox;
Qv_Object Qv_Radio_Button;

namespace {

constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;
// Reads made while a widget is being destroyed use these flags: a slot that cannot be read gives
// an error value, which the validity tests then reject, so the demon can go on.
constexpr int quiet = Qv_Get_Errors_As_Values | Qv_Get_Bypass_Context;
constexpr std::uint16_t redraw_in_place_bits = 0x1 | 0x8;

// The destroy demon of Qv_Aggregate, saved by Create_Button. Button's own demon takes its place in
// the demon set, so destroy_button has to call it; it is null until Create_Button has run.
Qv_Object_Demon aggregate_destroy_demon = nullptr;

// Runs in place of the aggregate's destroy demon and calls that one near its end. The label object
// and the command are detached before that call, so that they are no longer parts of the widget
// when the aggregate's demon deals with it.
void destroy_button(Qv_Object widget) {
  const Qv_Object attached = Qv_Object_In(widget.Get(INTERNAL_ATTACHED_OBJECT, quiet));
  if (attached.Valid()) attached.Detach_From_Owner();
  // The slot may hold something other than an object, so its type is tested before a handle is
  // made from it. The command is detached only while it is still the widget's COMMAND; one that
  // has since been replaced is left alone.
  const Qv_Value& attached_command = widget.Get(INTERNAL_ATTACHED_COMMAND, quiet);
  if (attached_command.Is_Nonzero() && Qv_Object::Value_Is_Object(attached_command)) {
    const Qv_Object command(attached_command);
    if (command.Valid() && Qv_Object_In(widget.Get(COMMAND, quiet)) == command) command.Detach_From_Owner();
  }
  Qv_Object sub_menu = Qv_Object_In(widget.Get(INTERNAL_SUB_MENU, quiet));
  if (sub_menu.Valid()) sub_menu.Destroy();
  // Both handles are read before the aggregate's demon runs, because the widget's slots cannot be
  // counted on after it. The registration itself is removed last, and only when both the
  // registered object and the interactor it was registered in are known.
  const Qv_Object registered = Qv_Object_In(widget.Get(INTERNAL_ACCELERATOR_LIST, quiet));
  const Qv_Object registered_in = Qv_Object_In(widget.Get(INTERNAL_ACCELERATOR_INTER, quiet));
  if (aggregate_destroy_demon != nullptr) aggregate_destroy_demon(widget);
  if (registered.Valid() && registered_in.Valid()) qv_remove_accelerator(registered, registered_in);
}

Qv_Object Make_Button_Interactor() {
  Qv_Object interactor = Choice_Interactor_Repeat_Same.Create("inter_in_button");
  // VALUE takes a lasting constraint, unlike ACTIVE, because it has two sources: the formula
  // mirrors the widget's VALUE, and the running choice puts its own result there, which
  // button_inter_command_do then reads.
  interactor.Set(HOW_SET, Qv_Value(Qv_Enum_Holder<Qv_Choice_How_Set_Type>(Qv_CHOICE_TOGGLE)), create_or_set)
      .Set(START_WHEN, Qv_Any_Left_Down.Pack_As_Value(), create_or_set)
      .Set(START_WHERE_TEST, Qv_Inter_In.Get_Wrapper(), create_or_set)
      .Set(ACTIVE, Qv_Active_And_Active2.Make_Constraint(), create_or_set)
      .Set(VALUE, get_button_widget_value.Make_Lasting_Constraint(), create_or_set);
  // The parent formula climbs from this command to the interactor and on to the widget, so it
  // gives the null object until the interactor has been added to a widget. Redo shares the undo
  // method because that method swaps two values, and a second swap restores the first state.
  const Qv_Object command = interactor.Get_Slot_Object(COMMAND);
  command.Set(IMPLEMENTATION_PARENT, Qv_Get_Owners_Command.Make_Constraint(), create_or_set)
      .Set(DO_METHOD, &button_inter_command_do, create_or_set)
      .Set(UNDO_METHOD, &Qv_Widget_Inter_Command_Undo, create_or_set)
      .Set(REDO_METHOD, &Qv_Widget_Inter_Command_Undo, create_or_set)
      .Set(SELECTIVE_UNDO_METHOD, &Qv_Widget_Inter_Command_Selective_Undo, create_or_set)
      .Set(SELECTIVE_REPEAT_SAME_METHOD, &Qv_Widget_Inter_Command_Selective_Repeat, create_or_set)
      .Set(SELECTIVE_REPEAT_ON_NEW_METHOD, 0, create_or_set);
  return interactor;
}

void Create_Button() {
  Qv_Object interactor = Make_Button_Interactor();
  Qv_Object command = Qv_Command.Create("Button_Command");
  command.Set(LABEL, "Button", create_or_set).Set(VALUE, 0, create_or_set);

  Qv_Button = Qv_Widget_Aggregate.Create("Button");
  const Qv_Object& b = Qv_Button;
  // SELECTED has a lasting constraint because button_abort_method also sets the slot directly;
  // later changes of VALUE must still reach it.
  b.Set(VALUE, 0, create_or_set)
      .Set(OLD_VALUE, 0, create_or_set)
      .Set(SELECTED, false, create_or_set)
      .Set(SELECTED, button_sel_from_value.Make_Lasting_Constraint(), create_or_set)
      .Set(ITEM_OFFSET, 0, create_or_set)
      .Set(INTERIM_SELECTED, false, create_or_set)
      .Set(ACTIVE, Qv_Active_From_Command.Make_Constraint(), create_or_set)
      .Set(ACTIVE_2, true, create_or_set)
      .Set(KEY_SELECTED, false, create_or_set)
      .Set(DEFAULT, Qv_Default_From_Command.Make_Constraint(), create_or_set)
      .Set(LEAVE_ROOM_FOR_FRINGE, true, create_or_set)
      .Set(FONT, Qv_Default_Font, create_or_set)
      .Set(FILL_STYLE, Qv_Quarvel_Purple, create_or_set)
      .Set(INTERNAL_STYLE_RECORD, Qv_Get_Computed_Colors_Record_Form.Make_Constraint(), create_or_set)
      .Set(FINAL_FEEDBACK_WANTED, false, create_or_set)
      .Set(INTERNAL_DRAW_METHOD, &button_draw, create_or_set)
      .Set(INTERNAL_MASK_METHOD, &button_mask, create_or_set)
      .Set(INTERNAL_REAL_STRING_OR_OBJ, Qv_Get_Real_String_Or_Obj.Make_Constraint(), create_or_set)
      .Set(WIDTH, button_width.Make_Constraint(), create_or_set)
      .Set(HEIGHT, button_height.Make_Constraint(), create_or_set)
      .Set(H_ALIGN, Qv_Alignment_Value(Qv_CENTER_ALIGN), create_or_set)
      .Set(INTERNAL_LABEL_OR_ID, Qv_Get_Label_Or_ID.Make_Constraint(), create_or_set)
      .Set(INTERNAL_SET_COMMAND_OLD_OWNER, Qv_Set_Old_Owner_To_Me.Make_Constraint(), create_or_set)
      .Set(INTERNAL_ACCELERATOR_STRING, check_accel_string.Make_Constraint(), create_or_set)
      .Set(INTERNAL_WIDGET_START_METHOD, &Qv_Standard_Widget_Start_Method, create_or_set)
      .Set(INTERNAL_WIDGET_ABORT_METHOD, &button_abort_method, create_or_set)
      .Set(INTERNAL_WIDGET_STOP_METHOD, &Qv_Standard_Widget_Stop_Method, create_or_set);
  // Adding the parts under these slots makes the owner chain that the formulas climb. Each
  // instance gets a command and interactor of its own, so a label set on one button's command does
  // not change another's.
  b.Add_Part(COMMAND, command);
  b.Add_Part(INTERNAL_INTERACTOR, interactor);

  // A change to one of these slots asks for a redraw. VALUE is not among them: its change reaches
  // the screen through SELECTED.
  for (Qv_Slot_Key key : {INTERNAL_REAL_STRING_OR_OBJ, SELECTED, INTERIM_SELECTED, KEY_SELECTED, ACTIVE, WIDGET_LOOK,
                          FINAL_FEEDBACK_WANTED, DEFAULT, FONT, FILL_STYLE, H_ALIGN, LEAVE_ROOM_FOR_FRINGE}) {
    b.Get_Slot(key).Set_Demon_Bits(Qv_Appearance_Demon_Bits);
  }
  // These slots hold the state of a single widget. With COPY, pressing or disabling a widget does
  // not show through in the instances made from it.
  for (Qv_Slot_Key key : {SELECTED, INTERIM_SELECTED, KEY_SELECTED, ACTIVE, ACTIVE_2}) {
    b.Set_Inherit_Rule(key, Qv_Inherit_Rule::COPY);
  }
  // The demon set is duplicated before destroy_button is installed, so that the change stays with
  // Button and does not reach objects that share the inherited set.
  aggregate_destroy_demon = Qv_Aggregate.Get_Demons().Object_Demon(Qv_Destroy_Demon);
  Qv_Demon_Set demons = b.Get_Demons().Duplicate();
  demons.Install_Object_Demon(Qv_Destroy_Demon, destroy_button);
  b.Set_Demons(demons);
}

// Check boxes and radio buttons: a box on the left of the label.
Qv_Object Create_Boxed(const char* name, const Qv_Formula& box_width, const Qv_Formula& box_height,
                       const Qv_Method_Wrapper* draw, const Qv_Method_Wrapper* mask) {
  // Whatever is not set below, such as the command, the interactor and the link from VALUE to
  // SELECTED, comes from Button. WIDTH and HEIGHT need other formulas because the box takes room
  // beside the label.
  Qv_Object widget = Qv_Button.Create(name);
  widget.Set(BOX_ON_LEFT, true, create_or_set)
      .Set(BOX_WIDTH, box_width.Make_Constraint(), create_or_set)
      .Set(BOX_HEIGHT, box_height.Make_Constraint(), create_or_set)
      .Set(WIDTH, checkbox_width.Make_Constraint(), create_or_set)
      .Set(HEIGHT, checkbox_height.Make_Constraint(), create_or_set)
      .Set(H_ALIGN, Qv_Align_From_Box_On_Left.Make_Constraint(), create_or_set)
      .Set(INTERNAL_DRAW_METHOD, draw, create_or_set)
      .Set(INTERNAL_MASK_METHOD, mask, create_or_set);
  // This is set on the new widget's own interactor, so plain buttons keep their setting.
  widget.Get_Slot_Object(INTERNAL_INTERACTOR).Set(FIRST_ONE_ONLY, true, create_or_set);
  widget.Get_Slot(BOX_ON_LEFT).Set_Demon_Bits(Qv_Appearance_Demon_Bits);
  widget.Get_Slot(BOX_WIDTH).Set_Demon_Bits(redraw_in_place_bits);
  widget.Get_Slot(BOX_HEIGHT).Set_Demon_Bits(redraw_in_place_bits);
  return widget;
}

}  // namespace

void Qv_Set_Up_Button_Widgets() {
  Qv_Create_Menu_Line_Command();
  Create_Button();
  Qv_Checkbox = Create_Boxed("Checkbox", checkbox_box_width, checkbox_box_height, &checkbox_draw, &checkbox_mask);
  // A widget is painted as selected only when SELECTED and FINAL_FEEDBACK_WANTED are both true. A
  // check box that is on therefore shows its mark, while a radio button, which keeps Button's
  // false, can have a non-zero VALUE and show no dot until the slot is set on it.
  Qv_Checkbox.Set(FINAL_FEEDBACK_WANTED, true, create_or_set);
  Qv_Radio_Button = Create_Boxed("Radio_Button", radio_button_diameter, radio_button_diameter, &radio_button_draw,
                                 &radio_button_mask);
  Qv_Radio_Button.Set(ITEM_OFFSET, 3, create_or_set);
  Qv_Create_Menu_Item();
  Qv_Create_Button_Panels();
  Qv_Create_Menu();
  Qv_Create_Pop_Up_Window_Prototypes();
  Qv_Create_Menu_Bar_Prototypes();
  Qv_Create_Option_Sub_Window();
  Qv_Create_Option_Button();
  Qv_Create_Pop_Up_Menu_Interactor();
}

// Instances go before the prototype they were made from, so Qv_Button is the last prototype
// destroyed. The painter's styles are released after the widgets whose draw methods use them.
void Qv_Clean_Up_Button_Widgets() {
  Qv_Destroy_Pop_Up_Menu_Interactor();
  Qv_Destroy_Option_Button();
  Qv_Destroy_Option_Sub_Window();
  Qv_Destroy_Menu_Bar_Prototypes();
  Qv_Destroy_Pop_Up_Window_Prototypes();
  Qv_Destroy_Menu_Prototypes();
  Qv_Destroy_Button_Panels();
  qv_destroy_prototype(Qv_Radio_Button);
  qv_destroy_prototype(Qv_Checkbox);
  qv_destroy_prototype(Qv_Button);
  qv_release_painter_styles();
}
