// The quit command: the standard command that ends the application without
// asking. A widget that runs it stops the main loop after the current turn.
// Its label follows the look of the widget that holds it: "Exit" under the
// Windows look, "Quit" under the others.
#pragma once

#include "values_objects/constraints/formula.h"
#include "values_objects/objects/object.h"

// "Quit_No_Ask_Command", from Qv_Command: LABEL the formula quit_or_exit,
// ACTIVE true, DO_METHOD quit_no_ask, ACCELERATOR CONTROL_q (in every
// look). Null before the editing-commands start-up.
extern Qv_Object Qv_Quit_No_Ask_Command;

// "quit_no_ask": stops the main loop; the command itself is not looked at,
// so running it twice in one turn is harmless.
extern Qv_Registered_Method<Qv_Object_Method_Type> quit_no_ask;

// Both formulas read the command's SAVED_OLD_OWNER (a dependency) and that
// widget's WIDGET_LOOK (no dependency: a look change alone computes
// nothing again). No holder, a holder without WIDGET_LOOK and a look other
// than Windows take the other branch; a WIDGET_LOOK of another type stops.
// "quit_or_exit": "Exit" under the Windows look, else "Quit".
extern Qv_Formula quit_or_exit;
// "control_q_or_none": no value under the Windows look, else CONTROL_q
// packed as a value. Offered to applications; no prototype installs it.
extern Qv_Formula control_q_or_none;

// Makes the prototype.
void Qv_Create_Quit_Command();
