// The pop-up window of option buttons and pop-up menus: a hidden title-less
// window from Pop_Up_Menu_From_Widget whose menu ("sub_menu_in_option_button")
// shows the ITEMS of the widget it serves (its ~FOR_ITEM~), runs that
// widget's COMMAND, and takes the choice with its own interactor
// "Inter_In_Option_PopUp" (a button-panel interactor that listens to the
// pop-up and to the served widget's window). A choice sets the menu's VALUE,
// chains to the chosen entry's command and hides the window; an abort hides
// it too.
//
// "Option_Sub_Window" (Qv_Option_Sub_Window) opens over its option button so
// that the entry of the button's current value lies over the button's label;
// without a button to serve it sits at (0, 0) with an empty menu.
#pragma once

#include "values_objects/objects/object.h"
#include "values_objects/objects/object_forward.h"

// Null before the start-up.
extern Qv_Object Qv_Option_Sub_Window;

// Makes Option_Sub_Window with its menu and interactor; the menu-bar
// prototypes must exist.
void Qv_Create_Option_Sub_Window();
void Qv_Destroy_Option_Sub_Window();

// The menu inside the served widget's pop-up window (its ~SUB_MENU~ window's
// ~SUB_MENU~ part), or the null object.
Qv_Object qv_pop_up_menu_of(const Qv_Object& widget);
// Puts a new hidden instance of the window prototype on the screen, serving
// the widget, and keeps it in the widget's ~SUB_MENU~.
void qv_make_pop_up_window(const Qv_Object& window_prototype, const Qv_Object& widget);
// Destroys the widget's pop-up window, when it has one.
void qv_destroy_pop_up_window(const Qv_Object& widget);

