/*
 * Builds the prototype dialogs, the parts they are made of and the standard commands, and destroys
 * them again. An empty dialog window holds what the dialogs share: a command, a centred group with
 * the prompt lines, and formulas for size and VALUE. The alert, text input and choice dialogs are
 * created from it, and each adds its own buttons or field to its group. Spacing, alignment and
 * fill are set on the window and passed down by formulas. Qv_Set_Up_Dialogs must run before a
 * dialog is shown, and Qv_Clean_Up_Dialogs undoes its work in reverse order.
 */
#include "widgets/dialogs/dialog_prototypes.h"

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/method_types.h"
#include "graphics/core/standard_styles.h"
#include "graphics/groups/maps.h"
#include "graphics/layout/layout_formulas.h"
#include "graphics/text/text_objects.h"
#include "interactors/choice/choice_interactors.h"
#include "interactors/commands/command.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/constraints/parameterised_formulas.h"
#include "values_objects/lists/value_list.h"
#include "widgets/buttons/button_prototypes.h"
#include "widgets/dialogs/about_box.h"
#include "widgets/dialogs/dialog_calls.h"
#include "widgets/dialogs/dialog_formulas.h"
#include "widgets/dialogs/dialog_methods.h"
#include "widgets/foundation/widget_prototypes.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/looks/look_formulas.h"
#include "widgets/panels/panel_prototypes.h"
#include "widgets/text_input/text_input_prototypes.h"
#include "windows_layer/input/input_char.h"

// Assigned by Qv_Set_Up_Dialogs. The dialog calls create their alerts and text input dialogs from
// two of these, so they depend on that set-up.
Qv_Object Qv_Empty_Dialog_Window;
Qv_Object Qv_Alert_Dialog;
Qv_Object Qv_Text_Input_Dialog;
Qv_Object Qv_Choice_Dialog;
Qv_Object Qv_Standard_OK_Command;
Qv_Object Qv_Standard_Cancel_Command;
Qv_Object Qv_About_Quarvel_Command;

namespace {

constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;

// The RETURN key in the form a slot holds, used both as a button's ACCELERATOR and as an
// interactor's START_WHEN.
Qv_Value Return_Key() { return Qv_Input_Char("RETURN").Pack_As_Value(); }

// The prototypes that have no handle of their own, kept for the clean-up.
struct Inner_Prototypes {
  Qv_Object prompt_text, prompt_lines, group, dialog_command;
  Qv_Object alert_ok, text_cancel, text_okay, text_buttons, text_field, text_return;
  Qv_Object choice_cancel, choice_okay, choice_buttons;
};
Inner_Prototypes inner;

void Create_Dialog_Parts() {
  inner.prompt_text = Qv_Text.Create("Prompt_Text_Proto");
  // TEXT follows ITEM, so each line shows whatever ITEM it is given; the empty string stands in
  // until then.
  inner.prompt_text.Add(ITEM, "")
      .Set(TEXT, Qv_Same_As(ITEM).Make_Constraint(), create_or_set)
      .Set(X_OFFSET, 0, create_or_set);

  inner.prompt_lines = Qv_Map.Create("Dialog_Prompt_Text");
  inner.prompt_lines.Set_Part(ITEM_PROTOTYPE, inner.prompt_text, create_or_set);
  // V_SPACING and H_ALIGN come from the group, which takes them from the window in turn, so
  // setting them on the dialog reaches the prompt lines too.
  inner.prompt_lines.Set(LAYOUT, Qv_Vertical_Layout.Make_Constraint(), create_or_set)
      .Set(V_SPACING, Qv_From_Owner(V_SPACING).Make_Constraint(), create_or_set)
      .Set(H_ALIGN, Qv_From_Owner(H_ALIGN).Make_Constraint(), create_or_set)
      .Set(ITEMS, dialog_items.Make_Constraint(), create_or_set);

  inner.group = Qv_Widget_Group.Create("Group_In_Dialog");
  // Size passes upwards, from the parts to the group and on to the window, while position passes
  // downwards, from the window to the group. Making the group's WIDTH or HEIGHT depend on the
  // window would close a circle.
  inner.group.Set(LEFT, Qv_Center_X_Is_Center_Of_Owner.Make_Constraint(), create_or_set)
      .Set(TOP, Qv_Center_Y_Is_Center_Of_Owner.Make_Constraint(), create_or_set)
      .Set(WIDTH, Qv_Width_Of_Parts.Make_Constraint(), create_or_set)
      .Set(HEIGHT, Qv_Height_Of_Parts.Make_Constraint(), create_or_set)
      .Set(LAYOUT, Qv_Vertical_Layout.Make_Constraint(), create_or_set)
      .Set(V_SPACING, Qv_From_Owner(V_SPACING).Make_Constraint(), create_or_set)
      .Set(H_SPACING, Qv_From_Owner(H_SPACING).Make_Constraint(), create_or_set)
      .Set(H_ALIGN, Qv_From_Owner(H_ALIGN).Make_Constraint(), create_or_set)
      .Add(FILL_STYLE, Qv_From_Owner(FILL_STYLE).Make_Constraint());
  // The prompt lines go in first, so the vertical layout puts them above the field and buttons
  // that the dialogs add later.
  inner.group.Add_Part(inner.prompt_lines);

  inner.dialog_command = Qv_Command.Create("Command_In_Dialog");
  inner.dialog_command.Set(VALUE, "", create_or_set);
}

void Create_Empty_Dialog_Window() {
  Qv_Empty_Dialog_Window = Qv_Window.Create("empty_dialog_window");
  const Qv_Object& d = Qv_Empty_Dialog_Window;
  // These are defaults for the dialogs created from this window. The two offsets are the margins
  // that the size formulas count twice. ITEMS must exist because dialog_items reads it without a
  // fallback. VALUE gets a lasting formula because Qv_Ask_Text_In_Dialog and
  // Qv_Finish_Dialog_Method set VALUE directly, and a reused dialog must still receive its
  // command's next answer.
  d.Set(LEFT_OFFSET, 5, create_or_set)
      .Set(TOP_OFFSET, 5, create_or_set)
      .Set(WIDTH, width_of_layout.Make_Constraint(), create_or_set)
      .Set(HEIGHT, height_of_layout.Make_Constraint(), create_or_set)
      .Add(WIDGET_LOOK, Qv_Default_Widget_Look.Make_Constraint())
      .Set(FILL_STYLE, Qv_Motif_Gray, create_or_set)
      .Add(ITEMS, 0)
      .Set(V_SPACING, 5, create_or_set)
      .Set(H_SPACING, 10, create_or_set)
      .Set(H_ALIGN, Qv_Alignment_Value(Qv_CENTER_ALIGN), create_or_set)
      .Add(INTERNAL_WIDGET_START_METHOD, &Qv_Show_Dialog_Method)
      .Add(INTERNAL_WIDGET_ABORT_METHOD, &Qv_Abort_Dialog_Method)
      .Add(INTERNAL_WIDGET_STOP_METHOD, &Qv_Finish_Dialog_Method)
      .Add(VALUE, "")
      .Set(VALUE, value_from_command.Make_Lasting_Constraint(), create_or_set)
      .Set(INTERNAL_DESTROY_WINDOW_METHOD, &Qv_Default_Pop_Up_Window_Destroy_Method, create_or_set);
  // The key matters: value_from_command, cmd_from_dialog and the dialog calls all look for the
  // command under COMMAND.
  d.Add_Part(COMMAND, inner.dialog_command);
  // The text field is found through this key, both by value_from_text_part and by the methods that
  // stop or abort the field.
  d.Add_Part(INTERNAL_DIALOG_GROUP, inner.group);
  d.Get_Slot_Object(COMMAND).Set(VALUE, "", create_or_set);
}

void Create_Alert_Dialog() {
  inner.alert_ok = Qv_Button.Create("alert_dialog_ok");
  inner.alert_ok.Set(WIDTH, 50, create_or_set)
      .Set(FILL_STYLE, Qv_From_Owner(FILL_STYLE).Make_Constraint(), create_or_set)
      .Set(WIDGET_LOOK, Qv_From_Owner(WIDGET_LOOK).Make_Constraint(), create_or_set);
  // No DO_METHOD is set here. Pressing OK or RETURN ends the alert through the parent, the
  // dialog's own command, which Qv_Display_Alert gives its DO_METHOD before the alert is shown.
  inner.alert_ok.Get_Slot_Object(COMMAND)
      .Set(LABEL, "OK", create_or_set)
      .Set(DEFAULT, true, create_or_set)
      .Set(ACCELERATOR, Return_Key(), create_or_set)
      .Set(IMPLEMENTATION_PARENT, cmd_from_dialog.Make_Constraint(), create_or_set);

  Qv_Alert_Dialog = Qv_Empty_Dialog_Window.Create("alert_dialog");
  Qv_Alert_Dialog.Set(TITLE, "Alert", create_or_set).Set(ICON_TITLE, "Alert", create_or_set);
  // Added to the alert's own group, not to that of the empty window, so the other dialogs do not
  // get this button. It has no key, as nothing here looks it up.
  Qv_Alert_Dialog.Get_Slot_Object(INTERNAL_DIALOG_GROUP).Add_Part(inner.alert_ok);
}

// An OK and Cancel panel whose spacing, fill and look follow the group.
Qv_Object Make_Button_Row(const char* name, const Qv_Object& okay, const Qv_Object& cancel) {
  Qv_Value_List items;
  // The order of the list is the order in the row: OK first, then Cancel.
  items.Add(static_cast<Qv_Value>(okay));
  items.Add(static_cast<Qv_Value>(cancel));
  Qv_Object panel = Qv_Button_Panel.Create(name);
  // The row's H_SPACING comes through the group from the window, 10 by default. The commands in
  // ITEMS supply the buttons' labels and actions.
  panel.Set(FIXED_WIDTH, true, create_or_set)
      .Set(LAYOUT, Qv_Horizontal_Layout.Make_Constraint(), create_or_set)
      .Set(H_SPACING, Qv_From_Owner(H_SPACING).Make_Constraint(), create_or_set)
      .Set(FILL_STYLE, Qv_From_Owner(FILL_STYLE).Make_Constraint(), create_or_set)
      .Set(WIDGET_LOOK, Qv_From_Owner(WIDGET_LOOK).Make_Constraint(), create_or_set)
      .Set(ITEMS, items, create_or_set);
  return panel;
}

void Create_Text_Input_Dialog() {
  inner.text_cancel = Qv_Command.Create("text_input_cancel");
  // Unlike OK, Cancel is given no link to the dialog's command, because input_dialog_abort calls
  // that command's ABORT_DO_METHOD itself. Linking it as well would lead on to the DO_METHOD,
  // which ends the wait with the dialog's VALUE instead of 0.
  inner.text_cancel.Set(LABEL, "Cancel", create_or_set).Set(DO_METHOD, &input_dialog_abort, create_or_set);

  inner.text_okay = Qv_Command.Create("text_input_okay");
  // OK can be used only while the dialog's VALID_INPUT is non-zero. It has no ACCELERATOR, since
  // the interactor below handles RETURN for this dialog.
  inner.text_okay.Set(ACTIVE, valid_input.Make_Constraint(), create_or_set)
      .Set(LABEL, "OK", create_or_set)
      .Set(DEFAULT, true, create_or_set)
      .Set(IMPLEMENTATION_PARENT, cmd_from_dialog.Make_Constraint(), create_or_set)
      .Set(DO_METHOD, &input_dialog_stop, create_or_set);

  inner.text_buttons = Make_Button_Row("buttons_in_text_dialog", inner.text_okay, inner.text_cancel);

  inner.text_field = Qv_Text_Input_Widget.Create("text_input_in_dialog");
  // The field usually decides the window's width: when the prompt and buttons are narrower than
  // 200, the group is 200 wide and the window 200 + 2 * 5 = 210.
  inner.text_field.Set(LEFT, Qv_Center_X_Is_Center_Of_Owner.Make_Constraint(), create_or_set)
      .Set(WIDTH, 200, create_or_set)
      .Set(LEFT_OFFSET, 0, create_or_set)
      .Set(FILL_STYLE, Qv_From_Owner(FILL_STYLE).Make_Constraint(), create_or_set)
      .Set(WIDGET_LOOK, Qv_From_Owner(WIDGET_LOOK).Make_Constraint(), create_or_set);
  // The text shown follows the window's VALUE, which is how the initial text set by
  // Qv_Ask_Text_In_Dialog can appear in the field.
  inner.text_field.Get_Slot_Object(INTERNAL_TEXT_WIDGET_TEXT_OBJ)
      .Set(TEXT, value_from_dialog.Make_Constraint(), create_or_set);
  inner.text_field.Get_Slot_Object(COMMAND).Set(LABEL, "", create_or_set);

  // RETURN finishes the dialog wherever the pointer is: keys reach the
  // window that has the keyboard, not the one under the pointer.
  inner.text_return = Qv_One_Shot_Interactor.Create("text_catch_return");
  // ACTIVE uses the same formula as the OK button, so RETURN cannot accept input that OK would
  // refuse.
  inner.text_return.Set(START_WHEN, Return_Key(), create_or_set)
      .Set(START_WHERE_TEST, true, create_or_set)
      .Set(PRIORITY, 105.0f, create_or_set)
      .Set(ACTIVE, valid_input.Make_Constraint(), create_or_set);
  // Same method and same parent as the OK command, so RETURN and OK give the same result; a change
  // to one belongs in the other too.
  inner.text_return.Get_Slot_Object(COMMAND)
      .Set(IMPLEMENTATION_PARENT, cmd_from_dialog.Make_Constraint(), create_or_set)
      .Set(DO_METHOD, &input_dialog_stop, create_or_set);

  Qv_Text_Input_Dialog = Qv_Empty_Dialog_Window.Create("text_input_dialog");
  const Qv_Object& d = Qv_Text_Input_Dialog;
  // Input counts as valid from the start. A program that checks the text can set VALID_INPUT to
  // false on its dialog, which turns off both OK and RETURN.
  d.Set(TITLE, "Text Input Dialog", create_or_set)
      .Set(ICON_TITLE, "Text Input Dialog", create_or_set)
      .Add(VALID_INPUT, true);
  // The interactor is a part of the window itself, not of the group, so it takes no place in the
  // vertical layout.
  d.Add_Part(inner.text_return);
  const Qv_Object command = d.Get_Slot_Object(COMMAND);
  command.Set(VALUE, "", create_or_set);
  // Unlike the window's VALUE, this is an ordinary constraint, so code that sets the command's
  // VALUE must pass Qv_SET_KEEPS_FORMULA, as input_dialog_stop does. Without it the command would
  // no longer follow the field when the dialog is reused.
  command.Set(VALUE, value_from_text_part.Make_Constraint(), create_or_set);
  const Qv_Object group = d.Get_Slot_Object(INTERNAL_DIALOG_GROUP);
  // The field is added before the buttons so that it lies between them and the prompt lines. Its
  // key is the one the formulas and methods search for.
  group.Add_Part(INTERNAL_TEXT_WIDGET, inner.text_field);
  group.Add_Part(DIALOG_BUTTON_PANEL, inner.text_buttons);
}

void Create_Choice_Dialog() {
  inner.choice_cancel = Qv_Command.Create("choice_cancel");
  // Cancel takes the same path as OK here, so it does not end the wait with 0: the result is the
  // string "Cancel", or the command's ID if it has one, and the caller must compare it.
  inner.choice_cancel.Set(LABEL, "Cancel", create_or_set)
      .Set(IMPLEMENTATION_PARENT, cmd_from_dialog.Make_Constraint(), create_or_set)
      .Set(DO_METHOD, &choice_dialog_stop, create_or_set);

  inner.choice_okay = Qv_Command.Create("choice_okay");
  // RETURN is an ACCELERATOR of the command here, as this dialog has no interactor of its own for
  // the key. There is no validity check either, so OK is not tied to VALID_INPUT.
  inner.choice_okay.Set(LABEL, "OK", create_or_set)
      .Set(DEFAULT, true, create_or_set)
      .Set(ACCELERATOR, Return_Key(), create_or_set)
      .Set(IMPLEMENTATION_PARENT, cmd_from_dialog.Make_Constraint(), create_or_set)
      .Set(DO_METHOD, &choice_dialog_stop, create_or_set);

  inner.choice_buttons = Make_Button_Row("buttons_in_choice_dialog", inner.choice_okay, inner.choice_cancel);

  Qv_Choice_Dialog = Qv_Empty_Dialog_Window.Create("Choice_Dialog");
  Qv_Choice_Dialog.Set(TITLE, "Choice Dialog", create_or_set).Set(ICON_TITLE, "Choice Dialog", create_or_set);
  // The panel is stored under a key so that a program can reach it and give its dialog other
  // buttons.
  Qv_Choice_Dialog.Get_Slot_Object(INTERNAL_DIALOG_GROUP).Add_Part(DIALOG_BUTTON_PANEL, inner.choice_buttons);
}

void Create_Standard_Commands() {
  Qv_Standard_OK_Command = Qv_Command.Create("Qv_Standard_OK_Command");
  // VALUE is what standard_ok_method hands to the wait, so a window that uses this command gets
  // true for OK.
  Qv_Standard_OK_Command.Set(VALUE, true, create_or_set)
      .Set(DO_METHOD, &standard_ok_method, create_or_set)
      .Set(LABEL, "OK", create_or_set)
      .Set(DEFAULT, true, create_or_set)
      .Set(ACCELERATOR, Return_Key(), create_or_set);

  Qv_Standard_Cancel_Command = Qv_Command.Create("Qv_Standard_Cancel_Command");
  Qv_Standard_Cancel_Command.Set(VALUE, Qv_No_Value, create_or_set)
      .Set(DO_METHOD, &standard_cancel_method, create_or_set)
      .Set(LABEL, "Cancel", create_or_set);

  Qv_About_Quarvel_Command = Qv_Command.Create("Qv_About_Quarvel_Command");
  Qv_About_Quarvel_Command.Set(VALUE, Qv_No_Value, create_or_set)
      .Set(DO_METHOD, &standard_about_quarvel_method, create_or_set)
      .Set(LABEL, "About Quarvel", create_or_set)
      .Set(IMPLEMENTATION_PARENT, true, create_or_set);
}

}  // namespace

// The order matters: the empty window takes in the parts made first, and the three dialogs are
// created from that window. The button, panel and text input prototypes used here must already
// exist.
void Qv_Set_Up_Dialogs() {
  Create_Dialog_Parts();
  Create_Empty_Dialog_Window();
  Create_Alert_Dialog();
  Create_Text_Input_Dialog();
  Create_Choice_Dialog();
  Create_Standard_Commands();
}

void Qv_Clean_Up_Dialogs() {
  // Idle dialogs and the about window are let go before the prototypes, since the idle dialogs
  // were created from prototypes destroyed below.
  qv_release_dialog_free_lists();
  qv_release_about_quarvel_window();
  // This is the exact reverse of the order of creation, so each dialog goes before its parts and
  // before the window it was created from. A new prototype needs an entry here at the matching
  // place.
  for (Qv_Object* prototype :
       {&Qv_About_Quarvel_Command, &Qv_Standard_Cancel_Command, &Qv_Standard_OK_Command, &Qv_Choice_Dialog,
        &inner.choice_buttons, &inner.choice_okay, &inner.choice_cancel, &Qv_Text_Input_Dialog, &inner.text_return,
        &inner.text_field, &inner.text_buttons, &inner.text_okay, &inner.text_cancel, &Qv_Alert_Dialog,
        &inner.alert_ok, &Qv_Empty_Dialog_Window, &inner.dialog_command, &inner.group, &inner.prompt_lines,
        &inner.prompt_text}) {
    qv_destroy_prototype(*prototype);
  }
}
