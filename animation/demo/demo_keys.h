// What the animation demos share besides their command line
// (demo_options.h): keys that run a method when typed in a window, a script
// of keys typed on the virtual clock, and the run itself.
#pragma once

#include <string>

#include "values_objects/objects/object.h"
#include "values_objects/values/method_wrapper.h"

// A one-shot interactor on the window that runs the method (a
// Qv_Object_Method, given the command) when the key is typed anywhere in it.
void Demo_Add_Key(const Qv_Object& window, const char* key, const Qv_Method_Wrapper* method);

// Types each key of the script ("KEY@MS,KEY@MS,...") into the window that
// many milliseconds after now, on the virtual clock; an entry of another
// form is reported on the error stream and left out.
void Demo_Schedule_Keys(const std::string& script, const Qv_Object& window);

// Starts the toolkit (with a script, on the virtual clock, which moves on as
// a real one would), shows the window that make_window makes, types the
// script's keys, if any, and runs the main loop until a quit. Answers the
// window.
Qv_Object Demo_Run(const char* script, Qv_Object (*make_window)());

// 0 when nothing is expected or the final state is the one expected;
// otherwise prints "expected: " and the expected text and answers 1.
int Demo_Exit_Code(const std::string& final_state, const char* expected);
