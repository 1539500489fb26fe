/*
 * Builds three prototype objects for entry fields at start-up and destroys them at the end. The
 * plain text widget carries the shared slots, formulas and parts; the password and number widgets
 * are created from it and change only what differs, so it has to be made first and destroyed last.
 * Two helpers make the text part and the interactor, whose formulas read the owner and so give
 * useful values only once the object is part of a widget.
 */
#include "widgets/text_input/text_input_prototypes.h"

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/standard_styles.h"
#include "graphics/shapes/shape_support.h"
#include "graphics/text/text_objects.h"
#include "interactors/commands/command.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/state_methods.h"
#include "interactors/text/text_interactor.h"
#include "values_objects/constraints/parameterised_formulas.h"
#include "widgets/buttons/button_values.h"
#include "widgets/formulas/command_state_formulas.h"
#include "widgets/formulas/label_formulas.h"
#include "widgets/foundation/explicit_widget_run.h"
#include "widgets/foundation/widget_prototypes.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/looks/look_formulas.h"
#include "widgets/text_input/number_filter.h"
#include "widgets/text_input/tab_traversal.h"
#include "widgets/text_input/text_input_methods.h"
#include "windows_layer/styles/font.h"

Qv_Object Qv_Text_Input_Widget;
Qv_Object Qv_Password_Input_Widget;
Qv_Object Qv_Number_Input_Widget;

namespace {

constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;

// Geometry follows the owner, so the part fits whatever WIDTH the widget gets. Outside Motif, a
// label 70 wide puts the box's left edge at 72: LEFT is 75, WIDTH is 150 - 72 - 6 = 72, and the
// text ends at 147, 3 short of the widget's edge. TEXT needs a lasting formula because editing
// writes TEXT directly and the tie to VALUE must survive that.
Qv_Object Make_Text_Part(const Qv_Object& text_prototype) {
  Qv_Object text = text_prototype.Create("Value Text in Text_Widget");
  text.Set(LEFT, text_widget_value_left.Make_Constraint(), create_or_set)
      .Set(TOP, text_widget_value_top.Make_Constraint(), create_or_set)
      .Set(WIDTH, text_widget_value_width.Make_Constraint(), create_or_set)
      .Set(FONT, Qv_From_Owner(FONT).Make_Constraint(), create_or_set)
      .Set(LINE_STYLE, text_widget_value_style.Make_Constraint(), create_or_set)
      .Set(TEXT, get_text_widget_value.Make_Lasting_Constraint(), create_or_set);
  return text;
}

Qv_Object Make_Interactor() {
  Qv_Object interactor = Qv_Text_Interactor.Create("inter_in_text_input");
  // WANT_PENDING_DELETE and TEXT_CHECK_LEGAL_METHOD are read from the widget, so setting them
  // there is enough to change the edit; the number widget installs its filter this way.
  interactor.Set(START_WHEN, Qv_Any_Left_Down.Pack_As_Value(), create_or_set)
      .Set(START_WHERE_TEST, &text_input_in, create_or_set)
      .Set(WANT_PENDING_DELETE, Qv_From_Owner(WANT_PENDING_DELETE).Make_Constraint(), create_or_set)
      .Set(TEXT_CHECK_LEGAL_METHOD, Qv_From_Owner(TEXT_CHECK_LEGAL_METHOD).Make_Constraint(), create_or_set)
      .Set(ACTIVE, Qv_Active_And_Active2.Make_Constraint(), create_or_set);
  const Qv_Object command = interactor.Get_Slot_Object(COMMAND);
  command.Set_Name("Command_In_Text_Input_Widget");
  // IMPLEMENTATION_PARENT leads from this command to the widget's COMMAND. Undo and redo share one
  // method, so it has to work in both directions.
  command.Set(IMPLEMENTATION_PARENT, Qv_Get_Owners_Command.Make_Constraint(), create_or_set)
      .Set(DO_METHOD, &text_input_command_inter_do, create_or_set)
      .Set(UNDO_METHOD, Qv_Text_Command_Undo.Get_Wrapper(), create_or_set)
      .Set(REDO_METHOD, Qv_Text_Command_Undo.Get_Wrapper(), create_or_set)
      .Set(SELECTIVE_UNDO_METHOD, Qv_Text_Command_Selective_Undo.Get_Wrapper(), create_or_set)
      .Set(SELECTIVE_REPEAT_SAME_METHOD, Qv_Text_Command_Repeat_Same.Get_Wrapper(), create_or_set);
  return interactor;
}

void Create_Text_Input_Widget() {
  Qv_Object command = Qv_Command.Create("Text_Input_Command");
  command.Set(LABEL, "Text_Input", create_or_set).Set(VALUE, "", create_or_set);

  Qv_Text_Input_Widget = Qv_Widget_Aggregate.Create("Text_Input_Widget");
  const Qv_Object& w = Qv_Text_Input_Widget;
  // VALUE starts as a plain string and then gets the lasting formula on top. Until the text part
  // is added further down, the formula gives "".
  w.Set(VALUE, "", create_or_set)
      .Set(VALUE, get_text_part_value.Make_Lasting_Constraint(), create_or_set)
      .Set(ACTIVE, Qv_Active_From_Command.Make_Constraint(), create_or_set)
      .Set(ACTIVE_2, true, create_or_set)
      .Set(KEY_SELECTED, false, create_or_set)
      .Set(FONT, Qv_Default_Font, create_or_set)
      .Set(LABEL_FONT, Qv_Font(Qv_Font::FIXED, true, false, false, Qv_Font::MEDIUM), create_or_set)
      .Set(TEXT_CHECK_LEGAL_METHOD, 0, create_or_set)
      .Set(FILL_STYLE, Qv_Quarvel_Purple, create_or_set)
      .Set(INTERNAL_STYLE_RECORD, Qv_Get_Computed_Colors_Record_Form.Make_Constraint(), create_or_set)
      .Set(INTERNAL_DRAW_METHOD, &text_input_draw, create_or_set)
      .Set(WIDTH, 150, create_or_set)
      .Set(HEIGHT, get_text_input_height.Make_Constraint(), create_or_set)
      .Set(WANT_PENDING_DELETE, true, create_or_set)
      .Set(INTERNAL_TEXT_WIDGET_BOX_LEFT, text_widget_box_left.Make_Constraint(), create_or_set)
      .Set(INTERNAL_SET_COMMAND_OLD_OWNER, Qv_Set_Old_Owner_To_Me.Make_Constraint(), create_or_set)
      .Set(INTERNAL_WIDGET_START_METHOD, &text_widget_start_method, create_or_set)
      .Set(INTERNAL_WIDGET_ABORT_METHOD, &Qv_Standard_Widget_Abort_Method, create_or_set)
      .Set(INTERNAL_WIDGET_STOP_METHOD, &Qv_Standard_Widget_Stop_Method, create_or_set)
      .Set(INTERNAL_REAL_STRING_OR_OBJ, Qv_Get_Real_String_Or_Obj.Make_Constraint(), create_or_set);
  for (Qv_Slot_Key key : {INTERNAL_REAL_STRING_OR_OBJ, KEY_SELECTED, ACTIVE, WIDGET_LOOK, FONT, FILL_STYLE}) {
    w.Get_Slot(key).Set_Demon_Bits(Qv_Appearance_Demon_Bits);
  }
  // These slots hold the state of a single widget, so an instance gets its own copy instead of
  // sharing the prototype's value.
  for (Qv_Slot_Key key : {ACTIVE, ACTIVE_2, KEY_SELECTED}) w.Set_Inherit_Rule(key, Qv_Inherit_Rule::COPY);
  w.Add_Part(COMMAND, command);
  w.Add_Part(INTERNAL_TEXT_WIDGET_TEXT_OBJ, Make_Text_Part(Qv_Text));
  w.Add_Part(INTERNAL_INTERACTOR, Make_Interactor());
  // Set again now that the text part exists, so that both sides start from the empty string; the
  // lasting formulas stay in place.
  w.Set(VALUE, "", create_or_set);
}

void Create_Password_Input_Widget() {
  Qv_Password_Input_Widget = Qv_Text_Input_Widget.Create("Qv_Password_Input_Widget");
  const Qv_Object& w = Qv_Password_Input_Widget;
  // The hidden text has another prototype, so the part is built anew with the same owner formulas
  // and replaces the inherited one.
  w.Set_Part(INTERNAL_TEXT_WIDGET_TEXT_OBJ, Make_Text_Part(Qv_Hidden_Text));
  const Qv_Object command = w.Get_Slot_Object(COMMAND);
  command.Set_Name("Password_Input_Command");
  command.Set(LABEL, "Password", create_or_set);
}

void Create_Number_Input_Widget() {
  Qv_Number_Input_Widget = Qv_Text_Input_Widget.Create("Qv_Number_Input_Widget");
  const Qv_Object& w = Qv_Number_Input_Widget;
  w.Set(VALUE_1, Qv_No_Value, create_or_set)
      .Set(VALUE_2, Qv_No_Value, create_or_set)
      .Set(USE_ERROR_DIALOG, true, create_or_set)
      .Set(TEXT_CHECK_LEGAL_METHOD, &Qv_Number_Input_Filter_Method, create_or_set);
  const Qv_Object command = w.Get_Slot_Object(COMMAND);
  command.Set_Name("Number_Input_Command");
  command.Set(LABEL, "Number_Input", create_or_set);
  // The inherited VALUE carries a lasting formula that a plain Set would leave in place, and the
  // text part's string would take over again. Removing the slot first makes VALUE an ordinary int.
  w.Remove_Slot(VALUE);
  w.Set(VALUE, 0, create_or_set);
}

void Destroy(Qv_Object& object) {
  // Resetting the handle afterwards makes a second clean-up do nothing.
  if (object.Valid()) object.Destroy();
  object = Qv_Object();
}

}  // namespace

void Qv_Set_Up_Text_Input_Widgets() {
  Create_Text_Input_Widget();
  Create_Password_Input_Widget();
  Create_Number_Input_Widget();
  Qv_Create_Tab_To_Next_Widget();
}

void Qv_Clean_Up_Text_Input_Widgets() {
  Qv_Destroy_Tab_To_Next_Widget();
  Destroy(Qv_Number_Input_Widget);
  Destroy(Qv_Password_Input_Widget);
  Destroy(Qv_Text_Input_Widget);
}
