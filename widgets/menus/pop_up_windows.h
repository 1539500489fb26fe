// Pop-up windows that serve a widget (the pop-downs of menu bars, and later
// option buttons and pop-up menus): a title-less hidden top-level window
// holding one menu, "Sub_Menu", whose items are the ITEMS of the served
// widget's command and which takes its look, font and fill from that
// widget. The window's ~FOR_ITEM~ is the widget it serves; commands chosen
// in it are recorded by the undo handler of the widget's window.
#pragma once

#include "values_objects/objects/object.h"

// Null before the start-up.
extern Qv_Object Qv_Sub_Menu;
extern Qv_Object Qv_Pop_Up_Menu_From_Widget;

// Makes Sub_Menu, then Pop_Up_Menu_From_Widget holding it; Menu must exist.
void Qv_Create_Pop_Up_Window_Prototypes();
void Qv_Destroy_Pop_Up_Window_Prototypes();

// Shows (raising it above the others) or hides the pop-up. While the source
// window is waited on modally (its ~WAITING_FOR_COMPLETION~ is 1; a window
// that never waited has no such slot) the shown pop-up joins the modal-window
// list, so that it takes input during the wait, and leaves it when hidden.
void qv_show_or_hide_pop_up(const Qv_Object& window, bool show, const Qv_Object& source_window);
// The same, then the served widget is highlighted exactly while its pop-up
// is open.
void qv_show_or_hide_sub_menu(const Qv_Object& window, bool show, const Qv_Object& source_window);
