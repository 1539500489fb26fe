// The widget demo's second window, "Menu demo": a menu bar (File, Edit,
// View) over a button panel, a radio-button panel and a check-box panel,
// all in the Motif look. Each menu item, top-level item and panel prints
// "chose <label>" when chosen (a check-box panel prints its whole value,
// the chosen labels joined by commas); File and Edit items have
// accelerators, which print the same line when typed in the window. The
// window's undo handler records every choice.
#pragma once

#include <string>

#include "values_objects/objects/object.h"
#include "widgets/demo/script_steps.h"

// Makes the window and puts it on the screen.
Qv_Object Make_Menu_Demo_Window();

// Adds the scripted run on the headless host to the script, each step once
// the input of the step before has been delivered: a press on File, a drag
// to Edit and a release on Paste; Control+O; a click in each panel; then the
// window is closed. Each check is passed to `check` with what it checks.
void Script_Menu_Demo(const Qv_Object& window, Script_Steps& script, Script_Check check);

// The label of the last choice printed.
const std::string& Last_Menu_Demo_Choice();
