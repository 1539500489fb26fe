// Pop-up menus anywhere: "Qv_Pop_Up_Menu_Interactor", a one-shot interactor
// that applications add to a window or group with their own START_WHEN
// (a right press, say). When it starts it opens a menu of its ITEMS with the
// top-left corner under the pointer, hands the press over to that menu and
// aborts itself, so it records nothing of its own. Releasing on an active
// entry closes the menu, makes the entry its VALUE (as an option button's,
// the first usable entry before any choice) and runs the entry's command
// chained to the interactor's COMMAND; releasing elsewhere closes it and
// leaves VALUE. The menu takes the interactor's FILL_STYLE
// (Qv_Quarvel_Purple), WIDGET_LOOK (the default look) and FONT.
//
// Every instance (and copy) gets its own hidden "Pop_Up_Menu_Sub_Window",
// made with it and destroyed with it; a pop-up opened from a window under a
// modal wait joins the modal-window list while it is shown. Making a second
// window for one interactor stops the program with "create_popup_sub_menu
// called but already has a menu".
#pragma once

#include "values_objects/objects/object.h"

// Null before the start-up.
extern Qv_Object Qv_Pop_Up_Menu_Sub_Window;
extern Qv_Object Qv_Pop_Up_Menu_Interactor;

// Makes Pop_Up_Menu_Sub_Window and Qv_Pop_Up_Menu_Interactor; the option
// button prototypes must exist.
void Qv_Create_Pop_Up_Menu_Interactor();
void Qv_Destroy_Pop_Up_Menu_Interactor();
