// The mouse in inspector windows: which item lies under the pointer for
// each interactor, and what a right press (show the object here), a shifted
// right press (show it in a new window), a double click (select any item)
// and an edit of a value item do.
#pragma once

#include "values_objects/objects/object.h"

// Adds the mouse interactors to the window; the value editor only where
// editing is allowed (main windows).
void Qv_Add_Inspector_Mouse(const Qv_Object& window, bool editing);

// Refills the main window's open detail windows for the item: slot
// properties and uses for a slot name, the tree for a constraint, the
// prototypes and owners for an object. None is opened, and a closed one
// stays closed.
void refresh_detail_windows(const Qv_Object& main_window, const Qv_Object& item);
