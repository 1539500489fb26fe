// The prototypes of menus: a menu is a button panel whose items are drawn
// as menu entries (a label, a check mark in the left margin, an accelerator
// text on the right, or a separator line).
//
// "Menu_Line_Command", from Qv_Command: LABEL "Menu_Line_Command", inactive,
// VALUE 0; placed among a menu's ITEMS it makes a separator.
// "Menu_Item", from Button: sized and drawn as a menu entry, its offsets by
// look, CHECKED_ITEM from its command, MENU_SELECTED_COLOR Qv_Yellow (the
// Windows highlight).
// "Menu", from Button Panel: its size from the items and the border,
// LEFT_OFFSET and TOP_OFFSET the border, no spacing, no final feedback, its
// items "Item_In_Menu_Proto" instances (from Menu_Item) all as wide as the
// widest.
#pragma once

#include "values_objects/objects/object.h"

// Null before the start-up.
extern Qv_Object Qv_Menu_Line_Command;
extern Qv_Object Qv_Menu_Item;
extern Qv_Object Qv_Menu;
// Items whose owner derives from it sit in a menu bar (menu_bar.h makes it).
extern Qv_Object Qv_Menu_Bar;

// The steps of the button family's start-up that belong to menus: the check
// mark styles, Menu_Line_Command, then (after the buttons) Menu_Item, then
// (after the panels) Menu with its item prototype.
void Qv_Create_Menu_Line_Command();
void Qv_Create_Menu_Item();
void Qv_Create_Menu();
// Destroys the menu prototypes (unless already gone), lets go of their
// handles and of the check mark styles.
void Qv_Destroy_Menu_Prototypes();
