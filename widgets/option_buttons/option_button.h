// Option buttons: a button that shows one value out of its ITEMS and, when
// pressed, pops up a menu of all of them placed so that the current value
// lies over the button; releasing on an entry closes the menu and makes the
// entry the button's value (undoably), releasing elsewhere changes nothing.
//
// "Option_Button" (Qv_Option_Button), from Button: ITEMS (strings, objects
// or commands, as in a menu; 0 in the prototype). Each option button gets
// its own hidden "Option_Sub_Window" when it is made (an instance or a copy
// too; the prototype has none), held in ~SUB_MENU~ and destroyed with the
// button. VALUE is the menu's VALUE once a choice is made, else the first
// usable entry: separators and inactive commands are skipped, a command
// gives its ID (its LABEL without one); when none is usable, the first entry
// converted. It stays a formula when set from program code. The button is
// as wide as its pop-up plus 28 (Motif), 16 (Windows) or 23 (Macintosh)
// pixels for the indicator, shows what the chosen entry shows in the menu,
// and its press is not recorded for undo. Aborting it as a widget aborts the
// pop-up's menu. Making a second window for one button stops the program
// with "create_sub_menu called but already has a menu".
#pragma once

#include "values_objects/constraints/formula.h"
#include "values_objects/objects/object.h"

// Null before the start-up.
extern Qv_Object Qv_Option_Button;

// Makes Option_Button; Option_Sub_Window must exist.
void Qv_Create_Option_Button();
void Qv_Destroy_Option_Button();

// "option_button_value": the VALUE an option button (or pop-up menu
// interactor) takes from its pop-up's menu or its ITEMS.
extern Qv_Formula option_button_value;
// "get_real_string_from_inter_val": what the entry of the current value
// shows in the menu (~REAL_STRING_OR_OBJ~ of ~COMPUTE_INTER_VALUE~), or no
// value.
extern Qv_Formula get_real_string_from_inter_val;
