// Moving the edit between the text input widgets of a window with Tab and
// Shift-Tab. An application adds an instance of the tab interactor to the
// window; its command finishes (or, when nothing changed, abandons) the edit
// of the widget being edited, and starts the next widget of the window's
// part order (the previous one for Shift-Tab), wrapping at the ends and
// skipping inactive widgets by searching forward. The widget moved to wears
// KEY_SELECTED and is remembered in the command's unnamed slot 468, so that
// a Tab with nothing being edited goes on from there.
#pragma once

#include "values_objects/constraints/formula.h"
#include "values_objects/objects/object.h"
#include "values_objects/values/method_wrapper.h"

// "Tab_To_Next_Widget_Cmd" (from Qv_Command) and
// "Tab_To_Next_Widget_Interactor" (a one-shot started by "ANY_TAB", priority
// 105, with an instance of the command as its COMMAND part); null before the
// text-input start-up.
extern Qv_Object Qv_Tab_To_Next_Widget_Command;
extern Qv_Object Qv_Tab_To_Next_Widget_Interactor;

// The command's slot for the widget moved to last.
inline constexpr Qv_Slot_Key INTERNAL_TAB_LAST_WIDGET = 468;

// "generate_list_of_text_widgets": the text input widgets among the
// GRAPHICAL_PARTS of the interactor's owner, in their order.
extern Qv_Formula generate_list_of_text_widgets;
// "tab_to_next_widget": the command's DO_METHOD.
extern Qv_Registered_Method<Qv_Object_Method_Type> tab_to_next_widget;

// Makes the two prototypes; the text input widget prototype must exist.
void Qv_Create_Tab_To_Next_Widget();
// Lets go of both handles (destroying what is still there).
void Qv_Destroy_Tab_To_Next_Widget();
