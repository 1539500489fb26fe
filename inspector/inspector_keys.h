// The keyboard of inspector windows: one interactor per window that sees
// every key the window's menus leave over, with the window's commands
// bound to control keys and a help line for any other key.
#pragma once

#include "values_objects/objects/object.h"

// A priority below the menu accelerators', so that those act first.
inline constexpr double Qv_Inspector_Keyboard_Priority = 0.5;

// Adds the "inspector_keyboard" interactor to the window.
void Qv_Add_Inspector_Keyboard(const Qv_Object& window);

// Shows the object shown before the current one in the window, or
// complains that there is none.
void inspect_previous(const Qv_Object& window);

// Whether the keyboard's ^i has switched interactor tracing on.
bool Qv_Inspector_Traces_Interactors();
