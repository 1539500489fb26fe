// The prototypes of buttons, check boxes and radio buttons, and the start-up
// of the button family.
//
// "Button", from Widget_Aggregate: a widget that shows the label of its
// COMMAND part ("Button_Command", LABEL "Button") and owns the interactor
// "inter_in_button" under ~INTERACTOR~, a repeat-same choice that toggles
// on a left press inside the button. VALUE and OLD_VALUE 0; SELECTED
// follows VALUE; ACTIVE and DEFAULT follow the command; ACTIVE_2 true;
// LEAVE_ROOM_FOR_FRINGE true; ITEM_OFFSET 0; FILL_STYLE Qv_Quarvel_Purple;
// FINAL_FEEDBACK_WANTED false; WIDTH and HEIGHT from the label; H_ALIGN
// centred. The slots that change its appearance redraw it; SELECTED,
// INTERIM_SELECTED, KEY_SELECTED, ACTIVE and ACTIVE_2 are each instance's
// own. Its destroy demon detaches the label object and command it took,
// destroys its sub-menu and removes its accelerator registration.
//
// "Checkbox", from Button: a box on the left (BOX_ON_LEFT true), with a
// check mark while selected (FINAL_FEEDBACK_WANTED true).
// "Radio_Button", from Button: a round box on the left, ITEM_OFFSET 3,
// showing its dot only where FINAL_FEEDBACK_WANTED is set (button panels).
#pragma once

#include "values_objects/objects/object.h"

// Null before the start-up.
extern Qv_Object Qv_Button;
extern Qv_Object Qv_Checkbox;
extern Qv_Object Qv_Radio_Button;

// The start-up of the button family; later families add their prototypes.
void Qv_Set_Up_Button_Widgets();
// Destroys the prototypes (unless already gone) and lets go of their
// handles and of the painter's styles.
void Qv_Clean_Up_Button_Widgets();
