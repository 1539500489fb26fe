/*
 * Builds a window with a menu bar and three panels, and scripts pointer and key input against it.
 * Choices reach Print_Choice through two registered methods, one for menu commands and one for
 * panel commands, and it stores the text in last_choice so that a later script step can compare
 * it. Make_Menu_Demo_Window must run before the steps do, since it fills the file-wide handles bar
 * and panels from which the steps work out where to click. The last step empties those handles and
 * asks for the window to close.
 */
#include "widgets/demo/menu_window.h"

#include <iostream>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/window/window_update.h"
#include "interactors/commands/command.h"
#include "interactors/commands/undo_handlers.h"
#include "interactors/core/interactor_slot_keys.h"
#include "values_objects/lists/value_list.h"
#include "values_objects/values/method_wrapper.h"
#include "values_objects/values/shared_string.h"
#include "widgets/foundation/widget_slot_keys.h"
#include "widgets/looks/widget_look.h"
#include "widgets/menus/menu_bar.h"
#include "widgets/menus/menu_prototypes.h"
#include "widgets/panels/panel_prototypes.h"
#include "windows_layer/drawonable/drawonable.h"
#include "windows_layer/testing/windows_test.h"

namespace {

// Lets one Set call serve whether or not the object already has the slot; it is passed for the
// optional slots of a command (ACCELERATOR, CHECKED_ITEM, ITEMS).
constexpr int create_or_set = Qv_Set_May_Create | Qv_Set_May_Exist;
constexpr int panels_top = 60;
// One left edge per panel, in the order in which the panels are added; all three share panels_top.
constexpr int panel_lefts[] = {10, 90, 190};

// Each choice overwrites the one before, so a step has to check it before a later step chooses
// again.
std::string last_choice;

void Print_Choice(const std::string& label) {
  last_choice = label;
  std::cout << "chose " << label << std::endl;
}

// Gives a string's own text and joins a list's elements with commas, calling itself for each
// element: a list of Bold and Underline gives "Bold,Underline". An empty list, or a value that is
// neither string nor list, gives an empty text.
std::string Text_Of(const Qv_Value& value) {
  if (value.Type() == Qv_STRING_ID) return Qv_String(value).Text();
  if (!Qv_Value_List::Is_List(value)) return "";
  const Qv_Value_List list(value);
  std::string text;
  for (int i = 0; i < list.Length(); ++i) text += (i > 0 ? "," : "") + Text_Of(list.Get_Nth(i));
  return text;
}

// A menu command prints its own label.
void print_menu_choice(Qv_Object command) { Print_Choice(Text_Of(command.Get(LABEL))); }
// A panel's command prints the panel's value.
void print_panel_choice(Qv_Object command) {
  // The panel is reached through the command's SAVED_OLD_OWNER slot. Its VALUE may be one string
  // or a list of them, and Text_Of takes both.
  Print_Choice(Text_Of(command.Get_Slot_Object(SAVED_OLD_OWNER).Get(VALUE)));
}
// Commands are given the address of these wrappers, so they are file-wide objects and not locals
// of the functions that build the commands, which return while the commands are still in use.
Qv_Registered_Method<Qv_Object_Method_Type> print_menu_choice_wrapper(print_menu_choice, "demo_print_menu_choice");
Qv_Registered_Method<Qv_Object_Method_Type> print_panel_choice_wrapper(print_panel_choice,
                                                                       "demo_print_panel_choice");

// One line of a menu, written as a braced list whose last fields may be left out: {"Print",
// nullptr, false} is an inactive item with no accelerator and no check mark.
struct Entry {
  const char* label;       // null: a separator
  const char* accelerator;  // null: none
  bool active = true;
  bool checked = false;
};

// Makes a command for each entry, then a top-level command that carries them in ITEMS. The
// top-level command gets the same method, so choosing it prints its own label.
Qv_Object Menu_Command(const char* label, std::initializer_list<Entry> entries) {
  Qv_Value_List items;
  for (const Entry& entry : entries) {
    // A null label ends the work on this entry, so a separator's other fields are never read.
    if (entry.label == nullptr) {
      items.Add(Qv_Value(Qv_Menu_Line_Command.Create()));
      continue;
    }
    Qv_Object command = Qv_Command.Create();
    command.Set(LABEL, entry.label).Set(DO_METHOD, &print_menu_choice_wrapper).Set(ACTIVE, entry.active);
    if (entry.accelerator != nullptr) command.Set(ACCELERATOR, entry.accelerator, create_or_set);
    if (entry.checked) command.Set(CHECKED_ITEM, true, create_or_set);
    items.Add(Qv_Value(command));
  }
  Qv_Object command = Qv_Command.Create();
  command.Set(LABEL, label).Set(DO_METHOD, &print_menu_choice_wrapper).Set(ITEMS, items, create_or_set);
  return command;
}

Qv_Object Motif(Qv_Object widget) {
  widget.Set(WIDGET_LOOK, Qv_Widget_Look_Value(Qv_MOTIF_LOOK));
  return widget;
}

// Makes a panel from the prototype, gives it its items and adds it to the window. The returned
// handle is what the script later uses to find the panel's buttons.
Qv_Object Add_Panel(const Qv_Object& window, const Qv_Object& prototype, int left,
                    std::initializer_list<const char*> labels) {
  Qv_Value_List items;
  for (const char* label : labels) items.Add(label);
  Qv_Object panel = Motif(prototype.Create());
  panel.Set(LEFT, left).Set(TOP, panels_top).Set(ITEMS, items);
  // No command is made here: the one found in the panel's COMMAND slot is given the printing
  // method.
  panel.Get_Slot_Object(COMMAND).Set(DO_METHOD, &print_panel_choice_wrapper);
  window.Add_Part(panel);
  return panel;
}

// Filled by Make_Menu_Demo_Window and read by the script steps when they run, not when the script
// is built.
Qv_Object bar, panels[3];

int Int(const Qv_Object& object, Qv_Slot_Key key) { return static_cast<int>(object.Get(key)); }
// n counts from 0 and has to name an existing part, as nothing here checks it.
Qv_Object Part(const Qv_Object& group, int n) { return Qv_Object(Qv_Value_List(group.Get(GRAPHICAL_PARTS)).Get_Nth(n)); }
Qv_Host_Window Host(const Qv_Object& window) { return Qv_Window_Drawonable(window)->window; }
// The middle of part n of the group, in the group's window.
int Middle_X(const Qv_Object& group, int n) {
  // A part's LEFT counts from its group's edge, so the group's own LEFT is added: a group at 90
  // with a part at 4 that is 50 wide gives 90 + 4 + 25 = 119.
  return Int(group, LEFT) + Int(Part(group, n), LEFT) + Int(Part(group, n), WIDTH) / 2;
}
int Middle_Y(const Qv_Object& group, int n) {
  return Int(group, TOP) + Int(Part(group, n), TOP) + Int(Part(group, n), HEIGHT) / 2;
}
// Counts the commands held by the window's undo handler, so the window needs one in its
// UNDO_HANDLER slot.
int History_Length(const Qv_Object& window) {
  return Qv_Value_List(window.Get_Slot_Object(UNDO_HANDLER).Get(COMMAND)).Length();
}

}  // namespace

Qv_Object Make_Menu_Demo_Window() {
  Qv_Object window = Qv_Window.Create("menu_demo_window");
  window.Set(TITLE, "Menu demo").Set(LEFT, 490).Set(TOP, 60).Set(WIDTH, 300).Set(HEIGHT, 200);
  // The script counts the choices recorded in this object, so it has to be in place before the
  // first choice.
  window.Set(UNDO_HANDLER, Qv_Multiple_Undo_Object.Create("menu_demo_history"));
  Qv_Value_List top;
  top.Add(Qv_Value(Menu_Command("File", {{"New", "CONTROL_n"},
                                         {"Open", "CONTROL_o"},
                                         {nullptr, nullptr},
                                         {"Save", "CONTROL_s"},
                                         {"Print", nullptr, false}})));
  top.Add(Qv_Value(Menu_Command("Edit", {{"Cut", "CONTROL_x"}, {"Copy", "CONTROL_c"}, {"Paste", "CONTROL_v"}})));
  // Toolbar's fourth field gives it a check mark from the start.
  top.Add(Qv_Value(Menu_Command("View", {{"Toolbar", nullptr, true, true}, {"Status bar", nullptr}})));
  bar = Motif(Qv_Menu_Bar.Create("demo_menu_bar"));
  bar.Set(ITEMS, top);
  window.Add_Part(bar);
  panels[0] = Add_Panel(window, Qv_Button_Panel, panel_lefts[0], {"OK", "Apply", "Cancel"});
  panels[1] = Add_Panel(window, Qv_Radio_Button_Panel, panel_lefts[1], {"Small", "Medium", "Large"});
  panels[2] = Add_Panel(window, Qv_Checkbox_Panel, panel_lefts[2], {"Bold", "Italic", "Underline"});
  // The window goes on the screen only after the bar and the panels are in it.
  Qv_Screen.Add_Part(window);
  return window;
}

const std::string& Last_Menu_Demo_Choice() { return last_choice; }

// The host handle is taken once, while the script is built, so the window must already have its
// drawonable. The steps capture it by value because they run after this function has returned.
void Script_Menu_Demo(const Qv_Object& window, Script_Steps& script, Script_Check check) {
  const Qv_Host_Window host = Host(window);
  // File, then along the bar to Edit, then down onto its third item.
  script.Then([host] {
    Qv_Windows_Test::Move_Pointer_In(host, Middle_X(bar, 0), Middle_Y(bar, 0));
    Qv_Windows_Test::Press(Qv_Windows_Test::Button::Left);
    std::cout << "pressed on File" << std::endl;
  });
  script.Then([host, check] {
    check(static_cast<bool>(Part(bar, 0).Get_Slot_Object(INTERNAL_SUB_MENU).Get(VISIBLE)), "File's menu opened");
    // The left button is still down from the step before, so this move is a drag along the bar.
    Qv_Windows_Test::Move_Pointer_In(host, Middle_X(bar, 1), Middle_Y(bar, 1));
  });
  script.Then([check] {
    // INTERNAL_SUB_MENU is followed twice: from the bar's item to its pop-down window, then from
    // that window to the menu whose parts are the entries.
    const Qv_Object pop_down = Part(bar, 1).Get_Slot_Object(INTERNAL_SUB_MENU);
    check(static_cast<bool>(pop_down.Get(VISIBLE)), "dragging to Edit opened its menu");
    check(!static_cast<bool>(Part(bar, 0).Get_Slot_Object(INTERNAL_SUB_MENU).Get(VISIBLE)), "File's menu closed");
    const Qv_Object menu = pop_down.Get_Slot_Object(INTERNAL_SUB_MENU);
    // The pointer moves in the pop-down's own host window, because the menu's position is relative
    // to that window. Part 2 of Cut, Copy, Paste is Paste.
    Qv_Windows_Test::Move_Pointer_In(Host(pop_down), Middle_X(menu, 2), Middle_Y(menu, 2));
    Qv_Windows_Test::Release(Qv_Windows_Test::Button::Left);
    std::cout << "released on Paste" << std::endl;
  });
  script.Then([host, window, check] {
    check(last_choice == "Paste", "the release chose Paste");
    check(History_Length(window) == 1, "the choice was recorded");
    // This spot must choose nothing: the next count expects 2 records, Paste and the accelerated
    // Open.
    Qv_Windows_Test::Click(host, 290, 190);
  });
  // The click has made the window the one that takes the keys.
  script.Then([] {
    Qv_Windows_Test::Hold(Qv_Windows_Test::Key_Control);
    Qv_Windows_Test::Type("o");
    // Control is let go within the same step, so that the clicks that follow come without it.
    Qv_Windows_Test::Let_Go(Qv_Windows_Test::Key_Control);
    std::cout << "typed CONTROL_o" << std::endl;
  });
  script.Then([host, window, check] {
    check(last_choice == "Open", "Control+O chose Open");
    check(History_Length(window) == 2, "the accelerated choice was recorded");
    Qv_Windows_Test::Click(host, Middle_X(panels[1], 2), Middle_Y(panels[1], 2));
  });
  script.Then([host, check] {
    check(last_choice == "Large", "the radio-button panel chose Large");
    Qv_Windows_Test::Click(host, Middle_X(panels[2], 0), Middle_Y(panels[2], 0));
  });
  script.Then([host] {
    // The second box is clicked in a step of its own, after the first click has been delivered.
    // The next step then expects both labels, as the panel's value holds all its chosen boxes.
    Qv_Windows_Test::Click(host, Middle_X(panels[2], 2), Middle_Y(panels[2], 2));
  });
  script.Then([host, check] {
    check(last_choice == "Bold,Underline", "the check-box panel holds Bold and Underline");
    Qv_Windows_Test::Click(host, Middle_X(panels[0], 1), Middle_Y(panels[0], 1));
  });
  script.Then([host, window, check] {
    check(last_choice == "Apply", "the button panel chose Apply");
    // The six are Paste, Open, Large, Bold, then Bold with Underline, and Apply; each click on a
    // check box counts as a choice.
    check(History_Length(window) == 6, "every choice was recorded");
    // The file-wide handles are dropped before the close is requested, so that they don't hold on
    // to widgets of a closed window. No later step may use them.
    bar = Qv_Object();
    for (Qv_Object& panel : panels) panel = Qv_Object();
    std::cout << "closing the menu window" << std::endl;
    Qv_Windows_Test::Request_Close(host);
  });
}
