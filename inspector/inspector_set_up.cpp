/*
 * Connects the inspector to the running application through hot keys, an error hook and a flashing
 * hook. Qv_Set_Up_Inspector builds the hot-key prototypes once and puts instances on the screen;
 * their commands find an object by position or by typed name. Inspection requests then meet in
 * Qv_Open_Inspector, which makes the window. An object error takes a longer way: the hook asks on
 * the console, and on a yes a main loop is run from inside the hook. Qv_Clean_Up_Inspector drops
 * the handles, so a later set-up builds the prototypes again.
 */
#include "inspector/inspector_set_up.h"

#include <iostream>
#include <string>

#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/point_in.h"
#include "graphics/core/slot_reading.h"
#include "graphics/loop/main_loop.h"
#include "inspector/flashing.h"
#include "inspector/inspector_window.h"
#include "inspector/menus/inspector_menu_bar.h"
#include "inspector/menus/name_dialogs.h"
#include "inspector/printed_text.h"
#include "inspector/slot_tracing.h"
#include "interactors/choice/choice_interactors.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/dispatch/modal_wait.h"
#include "widgets/undo_dialog/undo_button_actions.h"
#include "windows_layer/input/input_char.h"

namespace {

// Above the 200 of the inspector's double click and the 0.5 of its keyboard, which would otherwise
// take F1 to F3 as unknown keys and answer with its help line.
constexpr double Hot_Key_Priority = 300.0;
constexpr std::size_t Object_Name_Room = 199;

// Prototypes of the hot keys. Inspector_Inter also serves as the mark that the one-time part of
// the set-up is done, so the three must be filled and emptied together.
Qv_Object Inspector_Inter;
Qv_Object Show_Position_Inter;
Qv_Object Ask_Inspect_Inter;

std::ostream& Write_Object_Or_Invalid(std::ostream& stream, const Qv_Object& object) {
  if (object.Valid()) return stream << object;
  return stream << "INVALID OBJECT";
}

// The object under the key press of the command's interactor: the
// innermost leaf, else a group or the window itself.
Qv_Object find_object_at_event(const Qv_Object& command) {
  const Qv_Object interactor = command.Get_Owner_Object();
  const Qv_Object window = Qv_Quiet_Object(interactor, WINDOW);
  const int x = Qv_Quiet_Int(interactor, FIRST_X);
  const int y = Qv_Quiet_Int(interactor, FIRST_Y);
  std::cout << "~~~ Looking for object at (" << x << "," << y << ") in window ";
  // Written before the validity test, so the console line is complete even when there is no
  // window.
  Write_Object_Or_Invalid(std::cout, window) << std::endl;
  if (!window.Valid()) return Qv_Object();
  // The second search, with both flags turned on, runs only if this one finds nothing, so a leaf
  // wins over the group or window around it.
  Qv_Object found = Qv_Hit_Test_Leaf(window, x, y, window, false, false);
  if (!found.Valid()) found = Qv_Hit_Test_Leaf(window, x, y, window, true, true);
  return found;
}

void inspect_object_at_point(Qv_Object command) {
  const Qv_Object found = find_object_at_event(command);
  if (found.Valid()) {
    Qv_Open_Inspector(found, 0);
  } else {
    std::cout << "~~~ No object found" << std::endl;
  }
}

void show_position_at_point(Qv_Object command) {
  const Qv_Object found = find_object_at_event(command);
  if (found.Valid()) {
    std::cout << "~~~ Found " << found << std::endl;
  } else {
    std::cout << "~~~ No object found" << std::endl;
  }
}

// Blocks the application until a word arrives on standard input. Reading stops at white space: for
// "my button" the name looked up is "my", and "button" stays unread. At end of input the word is
// empty, the lookup is skipped and the message is printed.
void ask_inspect(Qv_Object) {
  std::cout << "\nInspect which object? " << std::flush;
  std::string word;
  std::cin >> word;
  // A longer word is cut, not refused: of 250 characters the first 199 are looked up.
  word = word.substr(0, Object_Name_Room);
  const Qv_Value named = word.empty() ? Qv_Value() : Qv_Root_Object.Lookup_Name(word.c_str());
  if (Qv_Object::Value_Is_Object(named) && Qv_Object(named).Valid()) {
    Qv_Open_Inspector(Qv_Object(named), 0);
  } else {
    std::cout << "** Sorry, can't find an object with that name" << std::endl;
  }
}

using Do_Method = Qv_Registered_Method<Qv_Object_Method_Type>;
Do_Method inspect_object_at_point_wrapper(inspect_object_at_point, "inspect_object_at_point");
Do_Method show_position_at_point_wrapper(show_position_at_point, "show_position_at_point");
Do_Method ask_inspect_wrapper(ask_inspect, "ask_inspect");

// Makes a prototype, not a working key: it belongs to no window until Qv_Set_Up_Inspector adds an
// instance to the screen. The method is taken by reference because its address is stored in the
// command.
Qv_Object Make_Hot_Key(const char* name, const char* key, const char* command_name, Do_Method& method) {
  Qv_Object inter = Qv_One_Shot_Interactor.Create(name);
  inter.Set(START_WHEN, Qv_Input_Char(key).Pack_As_Value())
      .Set(PRIORITY, Hot_Key_Priority)
      .Set(MULTI_OWNERS, true);
  const Qv_Object command = inter.Get_Slot_Object(COMMAND);
  command.Set(DO_METHOD, &method).Set(IMPLEMENTATION_PARENT, true);
  command.Set_Name(command_name);
  return inter;
}

}  // namespace

void Qv_Set_Up_Inspector() {
  Qv_Install_Slot_Set_Hook();
  if (!Inspector_Inter.Valid()) {
    Inspector_Inter = Make_Hot_Key("Inspector_Inter", "F1", "Inspect_Object_At_Point", inspect_object_at_point_wrapper);
    Show_Position_Inter =
        Make_Hot_Key("Show_Position_Inter", "F2", "Show_Position_At_Point", show_position_at_point_wrapper);
    Ask_Inspect_Inter = Make_Hot_Key("Ask_Inspect_Inter", "F3", "Ask_Object_To_Inspect", ask_inspect_wrapper);
    Qv_Make_Inspector_Menu_Bar();
  }
  // Outside the test above, so each call adds three more instances, made from the prototypes that
  // the first call left behind.
  for (const Qv_Object* prototype : {&Inspector_Inter, &Show_Position_Inter, &Ask_Inspect_Inter}) {
    Qv_Screen.Add_Part(prototype->Create());
  }
  Qv_Object_Error_Hook = Qv_Ask_To_Inspect_On_Error;
  Qv_Undo_Dialog_Flash_Hook = Qv_Flash_Graphical_Object;
}

void Qv_Clean_Up_Inspector() {
  // The hooks go first, so an object error during the rest of the clean-up does not ask to open an
  // inspector that is being taken apart.
  Qv_Object_Error_Hook = nullptr;
  Qv_Undo_Dialog_Flash_Hook = nullptr;
  Qv_Clear_Slot_Traces();
  Qv_Forget_Inspector_Windows();
  Qv_Forget_Inspector_Menu_Bar();
  Qv_Forget_Name_Dialogs();
  Inspector_Inter = Qv_Object();
  Show_Position_Inter = Qv_Object();
  Ask_Inspect_Inter = Qv_Object();
}

void Qv_Open_Inspector(const Qv_Object& object, Qv_Slot_Key key) {
  std::cout << "~~~ Inspecting object ";
  Write_Object_Or_Invalid(std::cout, object) << std::endl;
  // Emptied before the window is made, so that a modal dialog on show does not keep input from the
  // inspector.
  Qv_Modal_Window_List.Make_Empty();
  // Placed from the right edge of the screen: at a width of 1280 the left side is at 760.
  make_inspector_window(object, Qv_Quiet_Int(Qv_Screen, WIDTH) - 520, 45, key);
}

void Qv_Open_Inspector_And_Run(const Qv_Object& object, Qv_Slot_Key key) {
  Qv_Graphics_Demon_Queue.Clear();
  Qv_Main_Loop_Running = true;
  if (object.Valid()) {
    Qv_Open_Inspector(object, key);
  } else {
    // The key is replaced by 0, because it named a slot of the object that is not valid and not
    // one of the screen.
    Qv_Open_Inspector(Qv_Screen, 0);
  }
  Qv_Run_Main_Loop();
}

void Qv_Ask_To_Inspect_On_Error(Qv_Object object, Qv_Slot_Key key) {
  std::cerr << "**  Do you want to enter the Inspector";
  if (object.Valid()) std::cerr << " viewing object " << object;
  std::cerr << "? (type `y' or `n'): " << std::flush;
  char answer = 0;
  // Takes one character after any white space, so "yes" counts as "y" and leaves "es" in the
  // input. A failed read returns without starting the inspector.
  if (!(std::cin >> answer)) {
    std::cerr << "No answer (end of input)." << std::endl;
    return;
  }
  if (answer != 'y' && answer != 'Y') {
    std::cerr << "Answer was `" << answer << "'." << std::endl;
    return;
  }
  std::cerr << "Answer was `" << answer << "'.  Starting Inspector..." << std::endl;
  Qv_Open_Inspector_And_Run(object.Valid() ? object : Qv_Object(), key);
}
