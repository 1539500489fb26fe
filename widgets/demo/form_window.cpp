/*
 * Builds a small form window with three text fields and two buttons, and scripts a run through it.
 * A committed field runs print_field through its command, while the Ask button runs ask, which
 * puts up a text dialog and then an alert. The window's parts, the last answer and a history count
 * are kept in globals, which the script reads to aim its clicks and check results. The scripted
 * steps wait on visible state, such as a field being edited or a dialog in front, before they send
 * input that depends on it. The form must be made and on the screen before its script is added.
 */
#include "widgets/demo/form_window.h"

#include <iostream>
#include <string>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/window/window_update.h"
#include "interactors/commands/command.h"
#include "interactors/commands/undo_handlers.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/dispatch/modal_wait.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/values/method_wrapper.h"
#include "values_objects/values/shared_string.h"
#include "widgets/buttons/button_prototypes.h"
#include "widgets/dialogs/about_box.h"
#include "widgets/dialogs/dialog_calls.h"
#include "widgets/dialogs/dialog_prototypes.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/text_input/tab_traversal.h"
#include "widgets/text_input/text_input_prototypes.h"
#include "windows_layer/drawonable/drawonable.h"
#include "windows_layer/testing/windows_test.h"

namespace {

constexpr int field_left = 10;
constexpr int field_tops[] = {10, 40, 70};
constexpr int field_width = 230;
constexpr int buttons_top = 100;

Qv_Object fields[3];  // name, password, age
Qv_Object ask_button, about_button;
std::string last_answer;
// Read just before the click, so that a length one greater shows that Ask has been recorded.
int history_before_ask = 0;  // the form's undo history before the click on Ask

std::string Text_Of(const Qv_Value& value) {
  if (value.Type() == Qv_STRING_ID) return Qv_String(value).Text();
  if (value.Type() == Qv_LONG_ID || value.Type() == Qv_INT_ID) return std::to_string(static_cast<long>(value));
  if (value.Type() == Qv_FLOAT_ID || value.Type() == Qv_DOUBLE_ID) return std::to_string(static_cast<double>(value));
  return "";
}

// A committed field gives its command the value.
void print_field(Qv_Object command) {
  std::cout << Text_Of(command.Get(LABEL)) << " = " << Text_Of(command.Get(VALUE)) << std::endl;
}
Qv_Registered_Method<Qv_Object_Method_Type> print_field_wrapper(print_field, "demo_print_field");

void ask(Qv_Object) {
  Qv_Value_List prompt;
  prompt.Add("What shall the demo say?");
  // The name field's committed value is the dialog's starting text.
  const Qv_Value answer = Qv_Ask_Text_In_Dialog(prompt, Qv_String(Text_Of(fields[0].Get(VALUE)).c_str()),
                                                Qv_CENTER_DIALOG, Qv_CENTER_DIALOG, true);
  // An answer that is not a string means no text was given; the old answer is cleared so that it
  // cannot pass for a new one.
  if (answer.Type() != Qv_STRING_ID) {
    last_answer.clear();
    std::cout << "asked: nothing" << std::endl;
    return;
  }
  // Stored before the alert goes up, because the alert's wait holds this method and the script
  // reads the answer while the alert is still showing.
  last_answer = Text_Of(answer);
  std::cout << "asked: " << last_answer << std::endl;
  Qv_Display_Alert_Text(Qv_String(("You said: " + last_answer).c_str()), Qv_CENTER_DIALOG, Qv_CENTER_DIALOG, true);
}
Qv_Registered_Method<Qv_Object_Method_Type> ask_wrapper(ask, "demo_ask");

Qv_Object Add_Field(const Qv_Object& window, const Qv_Object& prototype, const char* label, int top) {
  Qv_Object field = prototype.Create();
  field.Set(LEFT, field_left).Set(TOP, top).Set(WIDTH, field_width);
  // The command's LABEL is what print_field prints before the equals sign. The wrapper is passed
  // by address, and as a global it outlives the commands made here.
  field.Get_Slot_Object(COMMAND).Set(LABEL, label).Set(DO_METHOD, &print_field_wrapper);
  window.Add_Part(field);
  return field;
}

Qv_Object Add_Button(const Qv_Object& window, const Qv_Object& command, int left) {
  Qv_Object button = Qv_Button.Create();
  button.Set(LEFT, left).Set(TOP, buttons_top);
  button.Set_Part(COMMAND, command);
  window.Add_Part(button);
  return button;
}

// Follows the drawonable without a test, so the window must have one; Dialog_Is_Up makes sure of
// that for dialogs.
Qv_Host_Window Host(const Qv_Object& window) { return Qv_Window_Drawonable(window)->window; }

int Int(const Qv_Object& object, Qv_Slot_Key key) { return static_cast<int>(object.Get(key)); }

// A click in the entry box of the field, right of its label.
void Click_In_Field(Qv_Host_Window host, const Qv_Object& field) {
  // The field is a direct part of the window, so its LEFT and TOP serve as window coordinates
  // without conversion. The 8 pixels put the click inside the box and not on its edge.
  Qv_Windows_Test::Click(host, Int(field, LEFT) + Int(field, INTERNAL_TEXT_WIDGET_BOX_LEFT) + 8,
                         Int(field, TOP) + Int(field, HEIGHT) / 2);
}
void Click_On(Qv_Host_Window host, const Qv_Object& button) {
  Qv_Windows_Test::Click(host, Int(button, LEFT) + Int(button, WIDTH) / 2, Int(button, TOP) + Int(button, HEIGHT) / 2);
}

// The prompt lines of the dialog waited for in front, joined by "|".
std::string Front_Dialog_Prompt() {
  if (Qv_Modal_Window_List.Length() == 0) return "";
  const Qv_Object dialog(Qv_Modal_Window_List.Get_Nth(0));
  // A dialog whose ITEMS is missing or not a list gives an empty prompt, which matches none of the
  // texts the script waits for or checks.
  const Qv_Value& items = dialog.Get(ITEMS, Qv_Get_Errors_As_Values);
  if (!Qv_Value_List::Is_List(items)) return "";
  const Qv_Value_List lines(items);
  std::string joined;
  // The bar goes before each line but the first: "a" and "b" give "a|b", and a single line stays
  // as it is.
  for (int i = 0; i < lines.Length(); ++i) joined += (i > 0 ? "|" : "") + Text_Of(lines.Get_Nth(i));
  return joined;
}

Qv_Object Front_Dialog() {
  return Qv_Modal_Window_List.Length() > 0 ? Qv_Object(Qv_Modal_Window_List.Get_Nth(0)) : Qv_Object();
}

bool Is_Editing(const Qv_Object& field) {
  // The field's text interactor is in state 1 while an edit is under way; the script uses this
  // both to know that typing can start and that an edit has ended.
  return static_cast<int>(field.Get_Slot_Object(INTERNAL_INTERACTOR).Get(INTERNAL_CURRENT_STATE)) == 1;
}
// The text shown in the field's entry box, typed or committed.
std::string Shown_Text(const Qv_Object& field) {
  // Reads the text object inside the field and not VALUE, so it can differ from the committed
  // value during an edit.
  return Text_Of(field.Get_Slot_Object(INTERNAL_TEXT_WIDGET_TEXT_OBJ).Get(TEXT));
}

// The number of commands the window's undo handler holds.
int History_Length(const Qv_Object& window) {
  return Qv_Value_List(window.Get_Slot_Object(UNDO_HANDLER).Get(COMMAND)).Length();
}

// A dialog waited for in front and on the screen.
bool Dialog_Is_Up() { return Front_Dialog().Valid() && Qv_Window_Drawonable(Front_Dialog()) != nullptr; }

}  // namespace

Qv_Object Make_Form_Demo_Window() {
  Qv_Object window = Qv_Window.Create("form_demo_window");
  // Below the first window's right half, left of the scrolling window, within
  // an 800 by 600 display.
  window.Set(TITLE, "Form demo").Set(LEFT, 240).Set(TOP, 400).Set(WIDTH, 250).Set(HEIGHT, 140);
  // The form gets a history of its own, whose length the script compares before and after Ask.
  window.Set(UNDO_HANDLER, Qv_Multiple_Undo_Object.Create("form_demo_history"));
  fields[0] = Add_Field(window, Qv_Text_Input_Widget, "Name", field_tops[0]);
  fields[1] = Add_Field(window, Qv_Password_Input_Widget, "Password", field_tops[1]);
  fields[2] = Add_Field(window, Qv_Number_Input_Widget, "Age", field_tops[2]);
  // These are the lowest and highest ages accepted; 130 passes and 500 brings up the alert.
  fields[2].Set(VALUE_1, 1).Set(VALUE_2, 130);
  window.Add_Part(Qv_Tab_To_Next_Widget_Interactor.Create());
  Qv_Object ask_command = Qv_Command.Create();
  ask_command.Set(LABEL, "Ask").Set(DO_METHOD, &ask_wrapper);
  ask_button = Add_Button(window, ask_command, field_left);
  about_button = Add_Button(window, Qv_About_Quarvel_Command.Create(), field_left + 80);
  Qv_Screen.Add_Part(window);
  return window;
}

void Script_Form_Demo(const Qv_Object& window, Script_Steps& script, Script_Check check) {
  // Taken when the steps are added and not when they run, which is why the window must be on the
  // screen by then.
  const Qv_Host_Window host = Host(window);
  // Keys go to the window that has the keyboard when they are typed, so the
  // typing waits until the click that gives it has started the field.
  script.Then([host] { Click_In_Field(host, fields[0]); });
  script.When([] { return Is_Editing(fields[0]); }, [] {
    // Each Tab commits its field and moves on; the last one commits 500, which is out of range and
    // brings up the alert the next step waits for.
    Qv_Windows_Test::Type("Ada\tsecret\t500\t");
    std::cout << "typed Ada, secret and 500 with Tab between" << std::endl;
  });
  script.When(Dialog_Is_Up, [check] {
    check(Text_Of(fields[0].Get(VALUE)) == "Ada", "the name field holds Ada");
    check(Text_Of(fields[1].Get(VALUE)) == "secret", "the password field holds secret");
    check(Front_Dialog_Prompt() == "Value must be between 1 and 130", "the bad age brought up its alert");
    Qv_Windows_Test::Type("\n");
  });
  // The text check that showed the alert answers once the alert's wait has
  // returned, and the rejected text's edit is aborted then.
  script.When(
      "the alert has gone and the age field's edit is aborted",
      [] { return !Front_Dialog().Valid() && !Is_Editing(fields[2]); },
      [host, check] {
        // The field still holds 0, its value from before the edit, and the box has gone back from
        // the rejected 500 to match it.
        check(static_cast<int>(fields[2].Get(VALUE)) == 0 && Shown_Text(fields[2]) == "0",
              "the bad age did not reach the field, which shows its value again");
        Click_In_Field(host, fields[2]);
      });
  // The backspaces clear the old text, so that 42 is not added to it, and RETURN commits the new
  // age.
  script.When([] { return Is_Editing(fields[2]); }, [] { Qv_Windows_Test::Type("\b\b\b42\n"); });
  script.When([] { return !Is_Editing(fields[2]); }, [host, check, window] {
    check(Text_Of(fields[2].Get(VALUE)) == "42", "the age field holds 42");
    history_before_ask = History_Length(window);
    Click_On(host, ask_button);
  });
  script.When(Dialog_Is_Up, [check] {
    check(Front_Dialog_Prompt() == "What shall the demo say?", "Ask brought up the text dialog");
    Qv_Windows_Test::Type("Hello\n");
  });
  // The text dialog and the alert are both modal, so a dialog in front is not proof enough; a
  // changed prompt shows that the alert has taken over.
  script.When([] { return Dialog_Is_Up() && Front_Dialog_Prompt() != "What shall the demo say?"; }, [check] {
    check(last_answer == "Hello", "the dialog gave the typed text");
    check(Front_Dialog_Prompt() == "You said: Hello", "the answer is shown in an alert");
    Qv_Windows_Test::Type("\n");
  });
  // Ask is recorded once its alert's wait has returned and the command is done.
  script.When(
      "the alert has gone and the Ask command is done and recorded",
      [window] { return !Front_Dialog().Valid() && History_Length(window) == history_before_ask + 1; },
      [host] { Click_On(host, about_button); });
  script.When(Dialog_Is_Up, [check] {
    const Qv_Object about = qv_about_quarvel_window();
    check(about.Valid() && Front_Dialog() == about, "About showed the about box");
    Qv_Windows_Test::Click(Host(Front_Dialog()), 30, 30);
  });
  script.When([] { return !Front_Dialog().Valid(); }, [host] {
    // The globals let go of the form's parts before the close is requested, so they do not refer
    // to them after the window is gone.
    for (Qv_Object& field : fields) field = Qv_Object();
    ask_button = about_button = Qv_Object();
    std::cout << "closing the form window" << std::endl;
    Qv_Windows_Test::Request_Close(host);
  });
}
