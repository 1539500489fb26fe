/*
 * Builds a modal window that ties a key to a command, and runs it. display_mark fills the window
 * for the chosen command, starts the key field's edit and then blocks in the pop-up wait. During
 * the wait the buttons run ok, cancel or remove, which find the dialog through the pressed
 * command, act on the command kept in the dialog's COMMAND slot, and end the wait through Finish.
 * The pieces of the window are made first, kept in one shared struct, and added as parts at the
 * end.
 */
#include "widgets/undo_dialog/mark_command/mark_command_dialog.h"

#include <sstream>
#include <string>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/standard_styles.h"
#include "graphics/layout/layout_formulas.h"
#include "graphics/shapes/shape_support.h"
#include "graphics/shapes/standard_shapes.h"
#include "graphics/text/text_objects.h"
#include "graphics/window/window_methods.h"
#include "interactors/commands/command.h"
#include "interactors/core/inter_state.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/dispatch/explicit_operations.h"
#include "interactors/dispatch/modal_wait.h"
#include "values_objects/constraints/parameterised_formulas.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/values/shared_string.h"
#include "widgets/accelerators/window_accelerators.h"
#include "widgets/dialogs/dialog_calls.h"
#include "widgets/foundation/explicit_widget_run.h"
#include "widgets/foundation/widget_prototypes.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/panels/panel_prototypes.h"
#include "widgets/text_input/text_input_prototypes.h"
#include "widgets/undo_dialog/mark_command/repeat_accelerators.h"
#include "widgets/undo_dialog/undo_dialog_helpers.h"
#include "widgets/undo_dialog/undo_dialog_slot_keys.h"
#include "widgets/undo_dialog/undo_menu_entries.h"
#include "windows_layer/input/input_char.h"
#include "windows_layer/styles/font.h"

Qv_Object Qv_Mark_Command_Dialog_Box;

namespace {

constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;
// Reading a slot with this mask gives zero instead of an error when the slot is missing, so the
// code below tests results with Valid or Is_Nonzero.
constexpr int missing_as_zero = Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero;
// The longest texts kept for the heading and the choice (199) and for the
// alert of a key in use (249).
constexpr std::size_t most_label_characters = 199;
constexpr std::size_t most_alert_characters = 249;
// The radio panel's VALUE: repeat on the same objects, or on the selection.
constexpr int repeat_on_same = 2;
constexpr int repeat_on_selection = 3;

// Keeps the first characters up to the limit: with 199, a text of 200 loses its last one and a
// text of 199 is unchanged.
std::string Cut(std::string text, std::size_t most) {
  if (text.size() > most) text.resize(most);
  return text;
}

// The Mark Command dialog holding the button panel that did the command:
// the OWNER of the command's SAVED_OLD_OWNER.
Qv_Object Mark_Dialog_Of(const Qv_Object& command) {
  // A missing or zero slot gives a null widget and so a null dialog, which the button methods take
  // as nothing to do.
  const Qv_Object widget = Qv_Object_In(command.Get(SAVED_OLD_OWNER, missing_as_zero));
  return widget.Valid() ? widget.Get_Owner_Object() : Qv_Object();
}

Qv_Object Part_Of(const Qv_Object& object, Qv_Slot_Key key) {
  return Qv_Object_In(object, key, missing_as_zero);
}

// Ends the dialog's wait with no value, and the key field's edit with it, so
// that the next showing starts the field afresh.
void Finish(const Qv_Object& dialog) {
  const Qv_Object interactor = Part_Of(Part_Of(dialog, ACCELERATOR), INTERNAL_INTERACTOR);
  // The field's interactor has no stop event, so its edit is still running when a button is
  // pressed and has to be aborted here; the state test skips an edit that is not running. ok reads
  // the field before it calls Finish, so the abort cannot affect the key it uses.
  if (interactor.Valid() && Qv_Get_Inter_State(interactor) != 0) Qv_Explicit_Abort(interactor, false);
  Qv_Finish_Pop_Up_Waiting(dialog, Qv_No_Value);
}

void Fill_For(const Qv_Object& dialog, const Qv_Object& chosen) {
  // ok and remove read the command back from this slot, so it must be set before the wait begins.
  dialog.Set(COMMAND, chosen, create_or_set);

  // Index 0 is the "same objects" choice because Create_Choice_And_Buttons lists it first. Its
  // label is rewritten at each filling to name the objects the command changed; without
  // OBJECT_MODIFIED it stays at "Repeat on ".
  const Qv_Value_List choices(Part_Of(dialog, INTERNAL_UNDO_OPTIONS).Get(ITEMS));
  std::ostringstream repeat_on;
  repeat_on << "Repeat on ";
  const Qv_Value modified = chosen.Get(OBJECT_MODIFIED, missing_as_zero);
  if (modified.Is_Nonzero()) qv_print_modified(repeat_on, modified);
  Qv_Object(choices.Get_Nth(0)).Set(LABEL, Cut(repeat_on.str(), most_label_characters).c_str(), create_or_set);

  std::ostringstream heading;
  heading << "Mark Command: ";
  qv_write_undo_entry(chosen, static_cast<int>(chosen.Get(INTERNAL_RANK, missing_as_zero)), heading, Qv_Value(0));
  Part_Of(dialog, INTERNAL_UNDO_LABEL).Set(TEXT, Cut(heading.str(), most_label_characters).c_str());

  qv_show_mark_choice(chosen, dialog);
}

void display_mark(Qv_Object command) {
  const Qv_Object undo_dialog = qv_undo_dialog_of(command);
  const Qv_Object chosen = qv_chosen_undo_command(command);
  const Qv_Object dialog = Part_Of(undo_dialog, INTERNAL_MARK_COMMAND_DIALOG_BOX);
  if (!chosen.Valid() || !dialog.Valid()) return;
  Fill_For(dialog, chosen);
  // A command that only carries marks copied from another gives a zero key here, so the other
  // command's key is not offered as its own.
  const std::string key_text = qv_mark_key_name(qv_mark_key_of(chosen));
  // Starting the edit from the program lets the user type a key without clicking the field first.
  // It has to come before the wait, which does not return until Finish ends it.
  Qv_Explicit_Widget_Start(Part_Of(dialog, ACCELERATOR), Qv_String(key_text.c_str()));
  // Finish passes no value, so the result tells nothing; the button methods have done their work
  // by the time the wait returns.
  Qv_Value result;
  Qv_Pop_Up_Window_And_Wait(dialog, result, true);
}

// Beeps and shows which command already has the key.
void Alert_Key_In_Use(const Qv_Object& dialog, const Qv_Input_Char& key, const Qv_Object& other) {
  std::ostringstream text;
  text << "Accelerator " << key.Name_Long_Form() << " already in use by " << other;
  Qv_Object_Beep(dialog);
  Qv_Display_Alert_Text(Qv_String(Cut(text.str(), most_alert_characters).c_str()), Qv_CENTER_DIALOG, Qv_CENTER_DIALOG,
                        true);
}

// The checks run from the cheapest outcome to the mark itself, and nothing is written until all
// have passed. The ways out that beep skip Finish, so the dialog stays up for another key; the
// others end the wait.
void ok(Qv_Object command) {
  const Qv_Object dialog = Mark_Dialog_Of(command);
  if (!dialog.Valid()) return;
  const Qv_Object undo_dialog = dialog.Get_Owner_Object();
  const Qv_Object marked = Part_Of(dialog, COMMAND);
  if (!marked.Valid()) {
    Finish(dialog);
    return;
  }
  // The edit is still going on, yet VALUE already holds the typed key, because its lasting formula
  // follows the TEXT that single_char sets.
  const Qv_String text(Part_Of(dialog, ACCELERATOR).Get(VALUE, missing_as_zero));
  // Both tests are needed: a missing VALUE can leave a null text, while a cleared field leaves an
  // empty one. Either way the mark is taken off.
  if (text.Text() == nullptr || text.Text()[0] == '\0') {
    qv_unmark_command(marked);
    Finish(dialog);
    return;
  }
  // A text that names no key shows up as code 0, tested below.
  const Qv_Input_Char key(text.Text(), false);
  // The repeat command goes into the selection widget's window; without
  // one there is nowhere to put it, as with a text that names no key.
  const Qv_Object selection_widget = Part_Of(undo_dialog, SELECTION_WIDGET);
  const Qv_Object window = Part_Of(selection_widget, WINDOW);
  if (key.Code() == 0 || !window.Valid()) {
    Qv_Object_Beep(dialog);
    return;
  }
  // Not const, since qv_mark_command stores a newly made repeat command in it.
  Qv_Object repeat = qv_repeat_command_of(marked);
  const Qv_Object other = qv_find_accelerator_command(key, window);
  // The command's own repeat command does not count as a conflict. If the command already has this
  // key, OK finds that same repeat command and goes on, which lets the user change only the repeat
  // choice.
  if (other.Valid() && other != repeat) {
    Alert_Key_In_Use(dialog, key, other);
    return;
  }
  // The key is kept on the command itself so that the next showing can offer it again. LOCAL keeps
  // it from passing to instances of the command, which have no repeat command of their own.
  marked.Set(INTERNAL_MARK_ACCELERATOR, key.Pack_As_Value(), create_or_set);
  marked.Set_Inherit_Rule(INTERNAL_MARK_ACCELERATOR, Qv_Inherit_Rule::LOCAL);
  // A missing VALUE reads as 0 and so counts as repeating on the same objects.
  const bool on_new =
      static_cast<int>(Part_Of(dialog, INTERNAL_UNDO_OPTIONS).Get(VALUE, missing_as_zero)) == repeat_on_selection;
  qv_mark_command(marked, key, window, on_new, selection_widget, repeat);
  Finish(dialog);
}

void cancel(Qv_Object command) {
  const Qv_Object dialog = Mark_Dialog_Of(command);
  if (dialog.Valid()) Finish(dialog);
}

void remove(Qv_Object command) {
  const Qv_Object dialog = Mark_Dialog_Of(command);
  if (!dialog.Valid()) return;
  const Qv_Object marked = Part_Of(dialog, COMMAND);
  // Unmarking comes before Finish, while the dialog is still waiting; with no command in the
  // dialog only the wait is ended.
  if (marked.Valid()) qv_unmark_command(marked);
  Finish(dialog);
}

// Setting TEXT outright, instead of inserting at the cursor, keeps the field at one key: if it
// shows "F5" and the next key's short name is "a", it then shows "a", not "F5a". A non-zero click
// count marks a mouse button.
void single_char(Qv_Object text, Qv_Input_Char character, Qv_Object) {
  if (character.Click_Count() != 0) return;
  text.Set(TEXT, character.Name_Short_Form().c_str(), create_or_set).Set(CURSOR_INDEX, 0, create_or_set);
}

// A close request while the dialog waits ends the wait as Cancel does: a
// dialog hidden while still waiting would stay first among the modal
// windows, and every other window would refuse input.
void close_mark_dialog(Qv_Object dialog) {
  const int waiting = static_cast<int>(dialog.Get(INTERNAL_WAITING_FOR_COMPLETION, missing_as_zero));
  if (waiting != 0) {
    Finish(dialog);
  } else {
    dialog.Set(VISIBLE, false);
  }
}

Qv_Registered_Method<Qv_Object_Method_Type> close_mark_dialog_method(close_mark_dialog, "close_mark_dialog");

void close_undo(Qv_Object undo_dialog) {
  const Qv_Object dialog = Part_Of(undo_dialog, INTERNAL_MARK_COMMAND_DIALOG_BOX);
  // Handles both states of the inner dialog: a waiting one has its wait ended, any other is just
  // made invisible.
  if (dialog.Valid()) close_mark_dialog(dialog);
  Qv_Window_Hide_Method(undo_dialog);
}

// The prototypes that have no handle of their own, kept for the clean-up.
struct Inner_Prototypes {
  // A handle added here also needs a place in the list in Qv_Clean_Up_Mark_Command, or its
  // prototype is never destroyed there.
  Qv_Object border, heading, field, this_choice, selection_choice, options, okay, cancel, remove, buttons;
};
Inner_Prototypes inner;

Qv_Object Command_Named(const char* name, const char* label) {
  Qv_Object command = Qv_Command.Create(name);
  command.Set(LABEL, label, create_or_set);
  return command;
}

// Keeps the order given, on which Fill_For depends when it takes the first choice by index.
Qv_Value_List List_Of(std::initializer_list<Qv_Object> objects) {
  Qv_Value_List list;
  for (const Qv_Object& object : objects) list.Add(static_cast<Qv_Value>(object));
  return list;
}

void Create_Border_And_Heading() {
  // WIDTH and HEIGHT follow the window, so the frame stays on its edge when the window's size
  // changes.
  inner.border = Qv_Rectangle.Create();
  inner.border.Set(WIDTH, Qv_From_Owner(WIDTH).Make_Constraint(), create_or_set)
      .Set(HEIGHT, Qv_From_Owner(HEIGHT).Make_Constraint(), create_or_set)
      .Set(LINE_STYLE, Qv_Line_2, create_or_set)
      .Set(FILL_STYLE, 0, create_or_set);

  inner.heading = Qv_Text.Create("Label");
  inner.heading.Set(FONT, Qv_Font(Qv_Font::SERIF, true, false, false, Qv_Font::LARGE), create_or_set)
      .Set(LEFT, 10)
      .Set(TOP, 10)
      .Set(TEXT, "Mark Command ");
}

void Create_Key_Field() {
  // Created from the text input prototype, so Qv_Set_Up_Text_Input_Widgets must have run before;
  // until then that handle is null.
  inner.field = Qv_Text_Input_Widget.Create("accel");
  inner.field.Set(LEFT, 10)
      .Set(TOP, 40)
      .Set(WIDTH, 300)
      .Set(FILL_STYLE, Qv_From_Owner(FILL_STYLE).Make_Constraint(), create_or_set)
      .Set(WIDGET_LOOK, Qv_From_Owner(WIDGET_LOOK).Make_Constraint(), create_or_set);
  // This command serves only as the field's label and has no DO_METHOD; the key takes effect when
  // OK is pressed.
  Qv_Object label = Qv_Command.Create();
  label.Set(LABEL, "Accelerator key:", create_or_set);
  inner.field.Set_Part(COMMAND, label);
  const Qv_Object interactor = inner.field.Get_Slot_Object(INTERNAL_INTERACTOR);
  interactor.Set_Name("Get_Accel_Key_Inter");
  // With STOP_WHEN 0 no key is reserved for ending the edit, so each one reaches single_char and
  // can be chosen. Finish ends the edit instead.
  interactor.Set(STOP_WHEN, 0, create_or_set).Set(TEXT_EDIT_METHOD, &single_char_method, create_or_set);
}

void Create_Choice_And_Buttons() {
  inner.this_choice = Command_Named("this", "Repeat on XXX");
  // The ID is what the panel's VALUE holds when this choice is on. It has to agree with the
  // constants used in ok and qv_show_mark_choice. The choices have no DO_METHOD, as ok reads the
  // panel only at the end.
  inner.this_choice.Set(ID, repeat_on_same, create_or_set);
  inner.selection_choice = Command_Named("sel", "Repeat on Current Selection");
  inner.selection_choice.Set(ID, repeat_on_selection, create_or_set);
  inner.options = Qv_Radio_Button_Panel.Create("this_or_new");
  inner.options.Set(TOP, 70)
      .Set(LEFT, 10)
      .Set(ITEM_OFFSET, 0, create_or_set)
      .Set(LAYOUT, Qv_Vertical_Layout.Make_Constraint(), create_or_set)
      .Set(FILL_STYLE, Qv_From_Owner(FILL_STYLE).Make_Constraint(), create_or_set)
      .Set(ITEMS, List_Of({inner.this_choice, inner.selection_choice}), create_or_set);

  inner.okay = Command_Named("OK", "OK");
  inner.okay.Set(DO_METHOD, &mark_ok, create_or_set);
  inner.cancel = Command_Named("Cancel", "Cancel");
  inner.cancel.Set(DO_METHOD, &mark_cancel, create_or_set);
  inner.remove = Command_Named("Remove", "Remove");
  inner.remove.Set(DO_METHOD, &mark_remove, create_or_set);
  // The panel must be a direct part of the dialog: Mark_Dialog_Of goes from the panel up by
  // exactly one owner.
  inner.buttons = Qv_Button_Panel.Create("ok");
  inner.buttons.Set(LEFT, Qv_Center_X_Is_Center_Of_Owner.Make_Constraint(), create_or_set)
      .Set(TOP, 120)
      .Set(ITEM_OFFSET, 0, create_or_set)
      .Set(LAYOUT, Qv_Horizontal_Layout.Make_Constraint(), create_or_set)
      .Set(FILL_STYLE, Qv_From_Owner(FILL_STYLE).Make_Constraint(), create_or_set)
      .Set(ITEMS, List_Of({inner.okay, inner.cancel, inner.remove}), create_or_set);
}

void Create_Dialog_Window() {
  Qv_Mark_Command_Dialog_Box = Qv_Window.Create("Mark Command Dialog Box");
  const Qv_Object& d = Qv_Mark_Command_Dialog_Box;
  d.Set(WIDTH, 400)
      .Set(HEIGHT, 150)
      .Set(VISIBLE, false)
      .Set(FONT, Qv_From_Owner(FONT).Make_Constraint(), create_or_set)
      .Set(FILL_STYLE, Qv_Motif_Light_Green, create_or_set)
      .Set(WIDGET_LOOK, Qv_From_Owner(WIDGET_LOOK).Make_Constraint(), create_or_set)
      .Set(LEFT, Qv_Center_X_Is_Center_Of_Owner.Make_Constraint(), create_or_set)
      .Set(TOP, Qv_Center_Y_Is_Center_Of_Owner.Make_Constraint(), create_or_set)
      .Set(COMMAND, 0, create_or_set)
      .Set(INTERNAL_DESTROY_WINDOW_METHOD, &close_mark_dialog_method, create_or_set);
  // The slot keys given here are the ones Part_Of looks up in the methods above, so a part added
  // under another key would not be found.
  d.Add_Part(INTERNAL_BORDER, inner.border);
  d.Add_Part(INTERNAL_UNDO_LABEL, inner.heading);
  d.Add_Part(ACCELERATOR, inner.field);
  d.Add_Part(INTERNAL_UNDO_OPTIONS, inner.options);
  d.Add_Part(INTERNAL_UNDO_BUTTON_PANEL, inner.buttons);
}

}  // namespace

Qv_Registered_Method<Qv_Object_Method_Type> display_mark_window(display_mark, "display_mark_window");
Qv_Registered_Method<Qv_Object_Method_Type> mark_ok(ok, "mark_ok");
Qv_Registered_Method<Qv_Object_Method_Type> mark_cancel(cancel, "mark_cancel");
Qv_Registered_Method<Qv_Object_Method_Type> mark_remove(remove, "mark_remove");
Qv_Registered_Method<Qv_Text_Edit_Method_Type> single_char_method(single_char, "single_char_method");
Qv_Registered_Method<Qv_Object_Method_Type> close_undo_dialog(close_undo, "close_undo_dialog");

void qv_show_mark_choice(const Qv_Object& command, const Qv_Object& dialog) {
  // A command without a repeat command of its own, or with one that lacks the flag, falls back to
  // the same objects.
  const Qv_Object repeat = qv_repeat_command_of(command);
  const bool on_new = repeat.Valid() && repeat.Get(INTERNAL_REPEAT_COMMAND_ON_NEW, missing_as_zero).Is_Nonzero();
  Part_Of(dialog, INTERNAL_UNDO_OPTIONS).Set(VALUE, on_new ? repeat_on_selection : repeat_on_same, create_or_set);
}

// The window comes last because it takes the pieces in inner as its parts.
void Qv_Set_Up_Mark_Command() {
  Qv_Create_Repeat_Other_Command();
  Create_Border_And_Heading();
  Create_Key_Field();
  Create_Choice_And_Buttons();
  Create_Dialog_Window();
}

void Qv_Clean_Up_Mark_Command() {
  // The window goes before its pieces, and the panels before the commands listed in them. A piece
  // already destroyed along with the window is passed over.
  qv_destroy_prototype(Qv_Mark_Command_Dialog_Box);
  for (Qv_Object* prototype : {&inner.buttons, &inner.remove, &inner.cancel, &inner.okay, &inner.options,
                               &inner.selection_choice, &inner.this_choice, &inner.field, &inner.heading,
                               &inner.border}) {
    qv_destroy_prototype(*prototype);
  }
  Qv_Destroy_Repeat_Other_Command();
}
