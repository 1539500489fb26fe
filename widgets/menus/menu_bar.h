// Menu bars: a horizontal menu whose top-level items are commands, each
// with a hidden pop-down window ("Sub_Menu_Window", from
// Pop_Up_Menu_From_Widget) that shows the ITEMS of its command and opens
// under the item, overlapping the bar by 5, 3 or 1 pixels by look.
//
// "Menu_Bar" (Qv_Menu_Bar), from Menu: as wide as its window, items laid
// out horizontally, each as wide as its label and as high as the highest.
// A press on the bar opens the pop-down of the item under the pointer;
// moving along the bar switches pop-downs; a release on an active pop-down
// item runs that item's command (with the bar as its SAVED_OLD_OWNER,
// recorded by the bar window's undo handler), on a top-level item runs that
// item's own command; a release elsewhere or on an inactive item aborts.
// Destroying a bar destroys its pop-down windows. A top-level element that
// is not a command stops the program with a message naming its position.
#pragma once

#include "values_objects/objects/object.h"

// Null before the start-up.
extern Qv_Object Qv_Sub_Menu_Window;

// Makes Sub_Menu_Window and Menu_Bar; the pop-up prototypes must exist.
void Qv_Create_Menu_Bar_Prototypes();
void Qv_Destroy_Menu_Bar_Prototypes();
