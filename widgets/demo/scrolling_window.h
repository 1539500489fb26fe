// The widget demo's third window, "Scrolling demo": a Motif scrolling group
// over a grid of 400 coloured boxes, 800 by 800, whose scrolls are recorded
// in the window's undo history ("Scroll Vertical", "Scroll Horizontal").
#pragma once

#include "values_objects/objects/object.h"
#include "widgets/demo/script_steps.h"

// Makes the window and puts it on the screen.
Qv_Object Make_Scrolling_Demo_Window();

// Adds the scripted run on the headless host to the script, each step once
// the input of the step before has been delivered: the vertical scroller's
// down arrow held for a second and until it has scrolled by six steps, a
// drag of its indicator, an undo of the drag; then the window is closed.
// Each check is passed to `check` with what it checks.
void Script_Scrolling_Demo(const Qv_Object& window, Script_Steps& script, Script_Check check);
