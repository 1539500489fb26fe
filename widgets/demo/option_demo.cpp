/*
 * Adds an option button and a pop-up menu to a window it is given, and scripts one choice from
 * each. Add_Option_Demo keeps both widgets in file-wide handles, so it must run before the steps
 * of Script_Option_Demo do. The choices print through a command method for each widget, while the
 * steps check the widgets' own values and the growth of the window's undo history. The last step
 * empties the handles.
 */
#include "widgets/demo/option_demo.h"

#include <iostream>
#include <string>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/point_in.h"
#include "graphics/window/window_update.h"
#include "interactors/commands/command.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/values/method_wrapper.h"
#include "values_objects/values/shared_string.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/option_buttons/option_button.h"
#include "widgets/option_buttons/pop_up_menu_interactor.h"
#include "windows_layer/drawonable/drawonable.h"
#include "windows_layer/input/input_char.h"
#include "windows_layer/testing/windows_test.h"

namespace {

Qv_Object option_button;
Qv_Object pop_up;
// The history may already hold other commands when these steps begin, so the final check compares
// against this count and not against zero.
int recorded_before = 0;

int Recorded(const Qv_Object& window) {
  return Qv_Value_List(window.Get_Slot_Object(UNDO_HANDLER).Get(COMMAND)).Length();
}

// A value that is not a string gives an empty text, so a check against a label fails instead of
// reading the value as a string.
std::string Text_Of(const Qv_Value& value) { return value.Type() == Qv_STRING_ID ? Qv_String(value).Text() : ""; }

// The commands print the value chosen, which the menu's do gave them.
void print_option_choice(Qv_Object command) {
  std::cout << "option button chose " << Text_Of(command.Get(VALUE)) << std::endl;
}
void print_pop_up_choice(Qv_Object command) {
  std::cout << "pop-up chose " << Text_Of(command.Get(VALUE)) << std::endl;
}
Qv_Registered_Method<Qv_Object_Method_Type> print_option_choice_wrapper(print_option_choice,
                                                                        "demo_print_option_choice");
Qv_Registered_Method<Qv_Object_Method_Type> print_pop_up_choice_wrapper(print_pop_up_choice,
                                                                        "demo_print_pop_up_choice");

Qv_Value_List Entries(std::initializer_list<const char*> labels) {
  Qv_Value_List items;
  for (const char* label : labels) items.Add(label);
  return items;
}

int Int(const Qv_Object& object, Qv_Slot_Key key) { return static_cast<int>(object.Get(key)); }
Qv_Host_Window Host(const Qv_Object& window) { return Qv_Window_Drawonable(window)->window; }
// Gives the window in which the widget's menu pops up, not the menu itself; the menu is in the
// same slot of that window.
Qv_Object Window_Of(const Qv_Object& widget) { return widget.Get_Slot_Object(INTERNAL_SUB_MENU); }

// Moves onto entry n of the widget's pop-up and releases the button.
void Release_On_Entry(const Qv_Object& widget, int n, Qv_Windows_Test::Button button) {
  // Goes from widget to pop-up window to menu to entry, where n counts from 0. The middle of the
  // entry is worked out in the pop-up window's coordinates, so the pointer must be moved in that
  // window's host and not in the demo window's.
  const Qv_Object window = Window_Of(widget);
  const Qv_Object menu = window.Get_Slot_Object(INTERNAL_SUB_MENU);
  const Qv_Object entry(Qv_Value_List(menu.Get(GRAPHICAL_PARTS)).Get_Nth(n));
  Qv_Windows_Test::Move_Pointer_In(Host(window), Int(menu, LEFT) + Int(entry, LEFT) + Int(entry, WIDTH) / 2,
                                   Int(menu, TOP) + Int(entry, TOP) + Int(entry, HEIGHT) / 2);
  Qv_Windows_Test::Release(button);
}

}  // namespace

void Add_Option_Demo(const Qv_Object& window) {
  option_button = Qv_Option_Button.Create("demo_option_button");
  option_button.Set(LEFT, option_demo_left).Set(TOP, option_demo_top).Set(ITEMS, Entries({"Red", "Green", "Blue"}));
  // The option button's own command is given the printing method, whereas the pop-up below gets a
  // command made for it.
  option_button.Get_Slot_Object(COMMAND).Set(DO_METHOD, &print_option_choice_wrapper);
  window.Add_Part(option_button);

  pop_up = Qv_Pop_Up_Menu_Interactor.Create("demo_pop_up_menu");
  // The menu starts on the right button, which is why the script presses and releases the right
  // button for it and the left one for the option button.
  pop_up.Set(START_WHEN, Qv_Input_Char("ANY_RIGHT_DOWN").Pack_As_Value()).Set(ITEMS, Entries({"Cut", "Copy", "Paste"}));
  Qv_Object command = Qv_Command.Create("demo_pop_up_command");
  command.Set(DO_METHOD, &print_pop_up_choice_wrapper);
  pop_up.Set(COMMAND, command);
  window.Add_Part(pop_up);
  window.Add_Part(command);
}

void Script_Option_Demo(const Qv_Object& window, Script_Steps& script, Script_Check check) {
  const Qv_Host_Window host = Host(window);
  script.Then([host, window] {
    // Read when the step runs, not when the script is built, so that commands recorded by earlier
    // steps are counted in.
    recorded_before = Recorded(window);
    Qv_Windows_Test::Move_Pointer_In(host, pop_up_demo_x, pop_up_demo_y);
    Qv_Windows_Test::Press(Qv_Windows_Test::Button::Right);
    std::cout << "right-pressed in the window" << std::endl;
  });
  script.Then([window, check] {
    const Qv_Object menu_window = Window_Of(pop_up);
    int x = 0, y = 0;
    // The pop-up window's LEFT and TOP are on the screen, while the press was given in the demo
    // window's coordinates, so the point is converted before the two are compared.
    Qv_Convert_Coordinates(window, pop_up_demo_x, pop_up_demo_y, Qv_Screen, x, y);
    check(static_cast<bool>(menu_window.Get(VISIBLE)), "the right press opened the pop-up");
    check(Int(menu_window, LEFT) == x && Int(menu_window, TOP) == y, "the pop-up opened under the pointer");
    // Entry 1 of Cut, Copy, Paste is Copy. The button released has to be the one that was pressed.
    Release_On_Entry(pop_up, 1, Qv_Windows_Test::Button::Right);
    std::cout << "released on Copy" << std::endl;
  });
  script.Then([host, check] {
    check(!static_cast<bool>(Window_Of(pop_up).Get(VISIBLE)), "the release closed the pop-up");
    check(Text_Of(pop_up.Get(VALUE)) == "Copy", "the pop-up's value is Copy");
    // The width and height are read from the button at this moment, because Add_Option_Demo sets
    // only its position.
    Qv_Windows_Test::Move_Pointer_In(host, option_demo_left + Int(option_button, WIDTH) / 2,
                                     option_demo_top + Int(option_button, HEIGHT) / 2);
    Qv_Windows_Test::Press(Qv_Windows_Test::Button::Left);
    std::cout << "pressed on the option button" << std::endl;
  });
  script.Then([check] {
    check(static_cast<bool>(Window_Of(option_button).Get(VISIBLE)), "the press opened the option button's pop-up");
    Release_On_Entry(option_button, 2, Qv_Windows_Test::Button::Left);
    std::cout << "released on Blue" << std::endl;
  });
  script.Then([window, check] {
    check(Text_Of(option_button.Get(VALUE)) == "Blue", "the option button's value is Blue");
    // The value and the text on the button's face are in separate slots, so each is checked.
    check(Text_Of(option_button.Get(INTERNAL_REAL_STRING_OR_OBJ)) == "Blue", "the option button shows Blue");
    // One record for Copy and one for Blue: with 3 commands recorded before, the count must now be
    // 5.
    check(Recorded(window) == recorded_before + 2, "the window's undo handler recorded both choices");
    // Drops the file-wide references to the widgets; no later step may use them.
    option_button = Qv_Object();
    pop_up = Qv_Object();
  });
}
