/*
 * Lets a demo be driven by typed keys, live or from a script. Demo_Run calls make_window, which
 * can bind keys with Demo_Add_Key, and then queues the script's keys as timed actions that fire
 * while the main loop runs. After the loop the caller compares its final text through
 * Demo_Exit_Code.
 */
#include "animation/demo/demo_keys.h"

#include <cstdint>
#include <iostream>
#include <sstream>

#include "animation/demo/demo_options.h"
#include "graphics/core/core_prototypes.h"
#include "graphics/loop/main_loop.h"
#include "graphics/window/window_update.h"
#include "interactors/choice/choice_interactors.h"
#include "interactors/core/interactor_slot_keys.h"
#include "toolkit/start_up.h"
#include "windows_layer/drawonable/drawonable.h"
#include "windows_layer/input/input_char.h"
#include "windows_layer/testing/windows_test.h"
#include "windows_layer/time/time_value.h"

void Demo_Add_Key(const Qv_Object& window, const char* key, const Qv_Method_Wrapper* method) {
  const Qv_Object interactor = Qv_One_Shot_Interactor.Create();
  interactor.Set(START_WHEN, Qv_Input_Char(key).Pack_As_Value());
  interactor.Set(START_WHERE_TEST, true);
  interactor.Get_Slot_Object(COMMAND).Set(DO_METHOD, method);
  window.Add_Part(interactor);
}

void Demo_Schedule_Keys(const std::string& script, const Qv_Object& window) {
  const Qv_Host_Window host = Qv_Window_Drawonable(window)->window;
  // Read once, so that all entries count from the same moment; the virtual clock moves on at each
  // read.
  const std::uint32_t start = Qv_Time::Current().Millisecond_Count();
  std::istringstream entries(script);
  for (std::string entry; std::getline(entries, entry, ',');) {
    const std::size_t at = entry.find('@');
    // The key is exactly one character: "s@500" types s after 500 ms, while "ab@5", "@5" and "s5"
    // are left out.
    if (at != 1) {
      std::cerr << "a script entry is KEY@MS, not " << entry << std::endl;
      continue;
    }
    const std::string key = entry.substr(0, 1);
    const std::uint32_t time = static_cast<std::uint32_t>(std::stoul(entry.substr(2)));
    // Captured by value, because the action runs after this loop's variables are gone.
    Qv_Windows_Test::At(start + time, [host, key] {
      Qv_Windows_Test::Move_Pointer_In(host, 5, 5);
      Qv_Windows_Test::Type(key);
    });
  }
}

Qv_Object Demo_Run(const char* script, Qv_Object (*make_window)()) {
  // Before the start-up, which then runs on the fresh headless window system.
  if (script != nullptr) Demo_Use_Virtual_Clock();
  Qv_Start_Up();
  Qv_Object window = make_window();
  Qv_Screen.Add_Part(window);
  Qv_Update_Display();
  if (script != nullptr) Demo_Schedule_Keys(script, window);
  Qv_Run_Main_Loop();
  return window;
}

int Demo_Exit_Code(const std::string& final_state, const char* expected) {
  if (expected == nullptr || final_state == expected) return 0;
  std::cout << "expected: " << expected << std::endl;
  return 1;
}
