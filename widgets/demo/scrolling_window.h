// The widget demo's third window, "Scrolling demo": a Motif scrolling group
// over a grid of 400 coloured boxes, 800 by 800, whose scrolls are recorded
// in the window's undo history ("Scroll Vertical", "Scroll Horizontal").
#pragma once

#include <cstdint>

#include "values_objects/objects/object.h"

// Makes the window and puts it on the screen.
Qv_Object Make_Scrolling_Demo_Window();

// The scripted run on the headless host, from the virtual time `start` (ms)
// on: the vertical scroller's down arrow held for a second, a drag of its
// indicator, an undo of the drag; then the window is closed. Each check is
// passed to `check` with what it checks.
void Script_Scrolling_Demo(const Qv_Object& window, std::uint32_t start,
                           void (*check)(bool holds, const char* what));
