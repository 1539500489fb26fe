/*
 * Binds control keys in an inspector window to closing it, stepping back, flashing the shown
 * object, refreshing, and tracing interactors. Qv_Add_Inspector_Keyboard hangs an interactor on
 * the window; its command calls inspector_key_handler, which finds the main window, compares the
 * start character and passes the work on. Stepping back rewrites the window's INSPECT_OBJ_LIST
 * before the older object is shown. The tracing flag is shared by the whole program, not kept per
 * window.
 */
#include "inspector/inspector_keys.h"

#include <iostream>

#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/slot_reading.h"
#include "inspector/flashing.h"
#include "inspector/inspector_slot_keys.h"
#include "inspector/inspector_window.h"
#include "interactors/choice/choice_interactors.h"
#include "interactors/core/interactor_slot_keys.h"
#include "interactors/core/inter_trace.h"
#include "values_objects/lists/value_list.h"
#include "windows_layer/input/input_char.h"

namespace {

constexpr int Trace_Everything = 1;

// One flag serves the whole program, so ^i in one inspector window switches off what ^i in another
// switched on. It records what this key did and is not read back from the interactors.
bool tracing_interactors = false;

void Switch_Interactor_Tracing() {
  if (tracing_interactors) {
    Qv_Stop_Tracing_Interactors();
  } else {
    Qv_Trace_Interactors(Trace_Everything);
  }
  tracing_interactors = !tracing_interactors;
}

// The main window a key or click in the window is meant for: a detail
// window stands for its main window.
Qv_Object Main_Window_Of(const Qv_Object& window) {
  const Qv_Object main_window = Qv_Quiet_Object(window, MAIN_INSPECTOR_WINDOW);
  return main_window.Valid() ? main_window : window;
}

// The command's owner is the interactor, whose WINDOW is where the key was pressed. A detail
// window is replaced by its main window first, so ^q pressed in a detail window passes the main
// window to kill_window.
void inspector_key_handler(Qv_Object command) {
  const Qv_Object interactor = command.Get_Owner_Object();
  const Qv_Object window = Main_Window_Of(Qv_Quiet_Object(interactor, WINDOW));
  const Qv_Input_Char key(interactor.Get(START_CHAR, Qv_Get_Errors_As_Values | Qv_Get_Errors_As_Zero));
  static const Qv_Input_Char quit("CONTROL_q");
  static const Qv_Input_Char previous("CONTROL_p");
  static const Qv_Input_Char flash("CONTROL_f");
  static const Qv_Input_Char rebuild("CONTROL_r");
  static const Qv_Input_Char trace("CONTROL_i");
  if (key == quit) {
    kill_window(window);
  } else if (key == previous) {
    inspect_previous(window);
  } else if (key == flash) {
    Qv_Flash_Graphical_Object(Qv_Quiet_Object(window, INSPECTING_OBJECT), std::cout);
  } else if (key == rebuild) {
    refresh_inspector_window(window, Qv_Quiet_Object(window, INSPECTING_OBJECT), 0);
  } else if (key == trace) {
    Switch_Interactor_Tracing();
  } else {
    std::cout << "** Commands = ^q for quit, ^p = previous, ^f = flash, ^r = refresh, ^i = inter debug\n" << std::flush;
  }
}
Qv_Registered_Method<Qv_Object_Method_Type> inspector_key_handler_wrapper(inspector_key_handler,
                                                                          "inspector_key_handler");

}  // namespace

void Qv_Add_Inspector_Keyboard(const Qv_Object& window) {
  Qv_Object keyboard = Qv_One_Shot_Interactor.Create("inspector_keyboard");
  keyboard.Set(START_WHEN, "ANY_KEYBOARD").Set(PRIORITY, Qv_Inspector_Keyboard_Priority);
  keyboard.Get_Slot_Object(COMMAND).Set(DO_METHOD, &inspector_key_handler_wrapper);
  window.Add_Part(keyboard);
}

// The list runs newest first. With A shown and B, C behind it, B becomes the target, the slot is
// set to C alone, and then B is shown. With A alone the list is left as it is and a message is
// given.
void inspect_previous(const Qv_Object& window) {
  Qv_Value_List history(window.Get(INSPECT_OBJ_LIST));
  if (history.Length() == 0) {
    complain(window, "** No current object");
    return;
  }
  if (history.Length() == 1) {
    complain(window, "** No previous object");
    return;
  }
  // The history without its first two entries, the shown object and the one
  // before, in one walk.
  Qv_Value_List shortened;
  history.Move_First();
  history.Move_Next();
  // Copied out as a value of its own, because the walk below moves past this entry before it is
  // used.
  const Qv_Value before = history.Get();
  for (history.Move_Next(); !history.No_Current_Item(); history.Move_Next()) shortened.Add(history.Get(), true, false);
  window.Set(INSPECT_OBJ_LIST, shortened);
  if (Qv_Object::Value_Is_Object(before) && Qv_Object(before).Valid()) {
    show_object_in_window(window, Qv_Object(before), 0);
  } else {
    complain(window, "** Previous object is empty");
  }
}

bool Qv_Inspector_Traces_Interactors() { return tracing_interactors; }
