// The prototypes of button panels: columns of buttons, radio buttons or
// check boxes made from the panel's ITEMS, one item per element, all served
// by the panel's one interactor "inter_in_button_panel".
//
// "Button Panel", from Widget_Map: VALUE (the chosen item's label-or-ID, or
// 0) and OLD_VALUE 0; the items are "Button_In_Panel_Proto" instances, all
// as wide as the widest (FIXED_WIDTH true, FIXED_HEIGHT false), laid out
// vertically and aligned left; they take their look, font, fill style,
// ITEM_OFFSET, fringe and feedback from the panel. HOW_SET choice set; its
// COMMAND part is "Command_In_Button_Panel" (LABEL "Panel Button").
// "Radio button Panel" and "Checkbox Panel", from Button Panel: items of
// their natural size with a box on the left, ITEM_OFFSET 3, V_SPACING 0,
// final feedback on; the check-box panel's VALUE is a list of the chosen
// items' labels-or-IDs (HOW_SET list toggle).
#pragma once

#include "values_objects/constraints/formula.h"
#include "values_objects/objects/object.h"

// Null before the start-up.
extern Qv_Object Qv_Button_Panel;
extern Qv_Object Qv_Radio_Button_Panel;
extern Qv_Object Qv_Checkbox_Panel;

// An item prototype for panels and menus: an instance of the prototype whose
// natural size comes from the two formulas, whose WIDTH, HEIGHT, ACTIVE,
// look, font, ITEM_OFFSET, fill style and feedback follow the panel, whose
// SELECTED the panel's interactor marks, with no interactor of its own and
// a COMMAND made from its ITEM.
Qv_Object qv_make_panel_item_prototype(const Qv_Object& prototype, const char* name, const Qv_Formula& real_width,
                                       const Qv_Formula& real_height);

// Makes the panel command, the item prototypes, the interactor and the three
// panels, in this order; the button prototypes must exist.
void Qv_Create_Button_Panels();
// Destroys the panel prototypes (unless already gone) and lets go of their
// handles.
void Qv_Destroy_Button_Panels();
