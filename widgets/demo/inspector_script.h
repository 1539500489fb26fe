// The demos' scripted run of the inspector on the headless host, once F1
// has opened an inspector window: the View menu hides the inherited slots
// and renames its entry, a double click selects a slot, the Windows menu
// opens that slot's properties in a second window, Control+I shows the
// object of a selected object item and Control+P goes back to the first,
// and Control+Q closes the inspector window with its detail window.
#pragma once

#include "widgets/demo/script_steps.h"

// Adds the steps; each check is passed to `check` with what it checks.
void Script_Inspector_Menus(Script_Steps& script, Script_Check check);
