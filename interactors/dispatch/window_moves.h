// The per-window count of outstanding requests for mouse-move events: every
// request switches the window's move events on, and only the release of the
// last one switches them off.
#pragma once

#include "values_objects/objects/object.h"

// Raises (want) or lowers, never below 0, the window's
// ~WINDOW_WANT_MOVE_CNT~, and passes a request, or a release that leaves no
// request, to the window's drawonable when it has one. A window that is not
// a valid object is left alone.
void Qv_Window_Want_Moves(const Qv_Object& window, bool want);
