// The prototypes of the text input widgets and the start-up of the family.
//
// "Text_Input_Widget", from Widget_Aggregate: a label (the COMMAND part's
// LABEL, "Text_Input"), then a sunken entry box holding the text part
// ~TEXT_WIDGET_TEXT_OBJ~ ("Value Text in Text_Widget", a Qv_Text) that the
// ~INTERACTOR~ part ("inter_in_text_input", a text interactor started by a
// left press in the box) edits. VALUE and the text's TEXT are two lasting
// formulas reading each other, so typing changes VALUE and setting VALUE
// shows it. A committed edit gives the COMMAND the value, and the command
// chain records it (undo puts the old text back). WIDTH 150, HEIGHT from the
// fonts, LABEL_FONT bold fixed-width, WANT_PENDING_DELETE true (a start from
// program code selects the whole text). Its aggregate parts stay out of
// GRAPHICAL_PARTS: the draw method draws the text part itself.
//
// "Qv_Password_Input_Widget", from Text_Input_Widget: the text part is a
// Qv_Hidden_Text showing replacement characters; command "Password".
//
// "Qv_Number_Input_Widget", from Text_Input_Widget: VALUE is the int 0 and
// is written only by its text check Qv_Number_Input_Filter_Method; VALUE_1
// and VALUE_2 (no range by default) bound it; USE_ERROR_DIALOG true;
// command "Number_Input".
#pragma once

#include "values_objects/objects/object.h"

// Null before the start-up.
extern Qv_Object Qv_Text_Input_Widget;
extern Qv_Object Qv_Password_Input_Widget;
extern Qv_Object Qv_Number_Input_Widget;

// Makes the three prototypes, then the tab interactor and its command.
void Qv_Set_Up_Text_Input_Widgets();
// Destroys what the start-up made (unless already gone) and lets go of the
// handles.
void Qv_Clean_Up_Text_Input_Widgets();
