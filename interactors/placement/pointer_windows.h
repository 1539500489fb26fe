// The window under the mouse pointer, for interactors that drag an object or
// a feedback window across windows and must know where the drag ended.
#pragma once

#include "values_objects/objects/object.h"

// Brings the display up to date, then asks the window's drawonable for the
// window under the pointer; the null object when there is none (or the
// window has no drawonable).
Qv_Object Qv_Window_Under_Pointer(const Qv_Object& window);
// When the interactor's WINDOW is the given window, finds the window under
// the pointer and makes it the interactor's WINDOW, with INTERIM_X and
// INTERIM_Y converted into it; answers that window or the null object. When
// the interactor's WINDOW is another window, answers that one unchanged.
Qv_Object Qv_Move_To_Window_Under_Pointer(const Qv_Object& interactor, const Qv_Object& window);
// True when MULTI_OWNERS is not a nonempty list; otherwise whether the window
// under the pointer is the WINDOW of one of its entries.
bool Qv_Pointer_Over_Multi_Owner_Window(const Qv_Object& interactor);
