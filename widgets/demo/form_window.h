// The widget demo's third window, "Form demo": a name, a password and an
// age (a number from 1 to 130) field, between which Tab and Shift-Tab move;
// an "Ask" button that asks for a line of text in a dialog (starting with
// the name) and shows the answer in an alert; and an "About" button that
// shows the about box. Each committed field prints "<label> = <value>", the
// Ask button "asked: <answer>" (or "asked: nothing" after Cancel or a
// close), and an age out of range brings up the alert "Value must be between
// 1 and 130".
#pragma once

#include "values_objects/objects/object.h"
#include "widgets/demo/script_steps.h"

// Makes the window and puts it on the screen.
Qv_Object Make_Form_Demo_Window();

// Adds the scripted run on the headless host to the script, each step
// waiting for what the one before did: typing into the fields
// with Tab between them, a bad age and its alert dismissed by RETURN, a good
// age, the Ask dialog answered and its alert, the about box dismissed by a
// press; then the window is closed. Each check is passed to `check` with
// what it checks.
void Script_Form_Demo(const Qv_Object& window, Script_Steps& script, Script_Check check);
